#include "platform/ui/WholeCaptionHeader.h"

#include "platform/ui/Twips.h"

#include <QTableView>

#include <algorithm>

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
    takeDesignWidths();
}

void WholeCaptionHeader::reset()
{
    QHeaderView::reset();
    takeDesignWidths();
}

void WholeCaptionHeader::setDesignWidths(const QList<int>& pixels)
{
    designWidths_ = pixels;
    takeDesignWidths();
}

void WholeCaptionHeader::takeDesignWidths()
{
    for (int section = 0; section < std::min(int(designWidths_.size()), count()); ++section)
        resizeSection(section, designWidths_[section]);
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

void showColumnsAsDesigned(QTableView& view, const QList<int>& twips)
{
    auto* header = qobject_cast<WholeCaptionHeader*>(view.horizontalHeader());
    if (!header) {
        showColumnCaptionsWhole(view);
        header = static_cast<WholeCaptionHeader*>(view.horizontalHeader());
    }
    QList<int> pixels;
    for (int width : twips)
        pixels.append(twipsToPixels(width));
    header->setDesignWidths(pixels);
}

void shareWidthByContents(QTableView& view)
{
    QHeaderView* header = view.horizontalHeader();
    header->setStretchLastSection(true);
    int last = -1;
    for (int visual = header->count() - 1; visual >= 0 && last < 0; --visual)
        if (!header->isSectionHidden(header->logicalIndex(visual)))
            last = header->logicalIndex(visual);
    if (last < 0)
        return;
    int room = view.viewport()->width() - header->sectionSizeHint(last);
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (column == last || header->isSectionHidden(column))
            continue;
        view.resizeColumnToContents(column);
        const int width = std::max(header->sectionSizeHint(column), std::min(view.columnWidth(column), room));
        view.setColumnWidth(column, width);
        room -= width;
    }
}

void showContentsWhole(QTableView& view, int column)
{
    const int designed = view.columnWidth(column);
    view.resizeColumnToContents(column);
    view.setColumnWidth(column, std::max(designed, view.columnWidth(column)));
}

void showDatesWhole(QTableView& view)
{
    const QAbstractItemModel* model = view.model();
    if (!model)
        return;
    for (int column = 0; column < model->columnCount(); ++column) {
        QVariant first;
        for (int row = 0; row < model->rowCount() && first.isNull(); ++row)
            first = model->index(row, column).data(Qt::EditRole);
        if (first.typeId() == QMetaType::QDateTime || first.typeId() == QMetaType::QDate)
            showContentsWhole(view, column);
    }
}

}  // namespace ui
