/*
 * Keeps a table's column sections at least as wide as their captions, on top of optional designed
 * widths. A new model, a reset and new designed widths run the same two steps: the designed widths
 * are applied first, then narrow sections are widened. Inserted columns and changed captions run
 * the second step alone.
 */
#include "platform/ui/WholeCaptionHeader.h"

#include "platform/ui/Twips.h"

#include <QTableView>

#include <algorithm>

namespace ui {

WholeCaptionHeader::WholeCaptionHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

void WholeCaptionHeader::setModel(QAbstractItemModel* model)
{
    // Without this the old model would go on triggering fits, and setting the same model again
    // would connect it twice.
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
    // Either side may be longer: surplus widths wait unused, surplus sections keep their size.
    // Before a model is set there are no sections, and the stored widths apply later.
    for (int section = 0; section < std::min(int(designWidths_.size()), count()); ++section)
        resizeSection(section, designWidths_[section]);
    fitCaptions();
}

void WholeCaptionHeader::fitCaptions()
{
    for (int section = 0; section < count(); ++section) {
        const int needed = sectionSizeFromContents(section).width();
        // Sections are only ever widened here, so a wider designed or hand-set width stays.
        if (sectionSize(section) < needed)
            resizeSection(section, needed);
    }
}

void showColumnCaptionsWhole(QTableView& view)
{
    auto* header = new WholeCaptionHeader(&view);
    // The view's own header's settings carry over.
    header->setSectionsClickable(view.horizontalHeader()->sectionsClickable());
    // Read before the next call, in which the view deletes its own old header.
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
    // For example, 1500 twips become 100 pixels.
    QList<int> pixels;
    for (int width : twips)
        pixels.append(twipsToPixels(width));
    header->setDesignWidths(pixels);
}

}  // namespace ui
