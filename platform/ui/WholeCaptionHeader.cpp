#include "platform/ui/WholeCaptionHeader.h"

#include <QTableView>

namespace ui {

WholeCaptionHeader::WholeCaptionHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void WholeCaptionHeader::setModel(QAbstractItemModel* model)
{
    if (QAbstractItemModel* old = this->model()) {
        disconnect(old, &QAbstractItemModel::columnsInserted, this, &WholeCaptionHeader::fitCaptions);
        disconnect(old, &QAbstractItemModel::headerDataChanged, this, &WholeCaptionHeader::fitCaptions);
    }
    QHeaderView::setModel(model);
    if (model) {
        connect(model, &QAbstractItemModel::columnsInserted, this, &WholeCaptionHeader::fitCaptions);
        connect(model, &QAbstractItemModel::headerDataChanged, this, &WholeCaptionHeader::fitCaptions);
    }
    fitCaptions();
}

void WholeCaptionHeader::reset()
{
    QHeaderView::reset();
    fitCaptions();
}

void WholeCaptionHeader::fitCaptions()
{
    for (int section = 0; section < count(); ++section) {
        const int needed = sectionSizeFromContents(section).width();
        if (sectionSize(section) < needed)
            resizeSection(section, needed);
    }
}

void showColumnCaptionsWhole(QTableView& view)
{
    auto* header = new WholeCaptionHeader(&view);
    // The view's own header's settings carry over.
    header->setSectionsClickable(view.horizontalHeader()->sectionsClickable());
    header->setHighlightSections(view.horizontalHeader()->highlightSections());
    view.setHorizontalHeader(header);
}

}  // namespace ui
