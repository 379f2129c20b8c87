#include "platform/ui/ColumnFitter.h"

#include "platform/ui/CutCellToolTips.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// The last column shown, by its place in the header; -1 without one.
int lastShownColumn(const QHeaderView& header)
{
    for (int visual = header.count() - 1; visual >= 0; --visual)
        if (!header.isSectionHidden(header.logicalIndex(visual)))
            return header.logicalIndex(visual);
    return -1;
}

// The rows view shows, by their places: [first, last]; empty (last < first) without rows.
std::pair<int, int> shownPlaces(const QTableView& view)
{
    const QHeaderView& rows = *view.verticalHeader();
    const int first = std::max(0, rows.visualIndexAt(0));
    const int bottom = rows.visualIndexAt(view.viewport()->height() - 1);
    const int last = std::min(bottom < 0 ? rows.count() - 1 : bottom, first + kSampledRows - 1);
    return {first, last};
}

// The sampled rows of view (model rows, hidden ones left out): those it shows, at most
// kSampledRows of them.
QList<int> sampledRows(const QTableView& view)
{
    const QHeaderView& rows = *view.verticalHeader();
    const auto [first, last] = shownPlaces(view);
    QList<int> sample;
    for (int visual = first; visual <= last; ++visual)
        if (const int row = rows.logicalIndex(visual); !rows.isSectionHidden(row))
            sample.append(row);
    return sample;
}

}  // namespace

ColumnFitter::ColumnFitter(QTableView& view, ColumnWidths widths, ColumnChoice choice)
    : QObject(&view)
    , view_(view)
    , widths_(widths)
    , choice_(std::move(choice))
{
    view.installEventFilter(this);
    // A value that still does not fit shows whole as its cell's tooltip; a delegate of the
    // view's own stays.
    if (view.itemDelegate() && view.itemDelegate()->metaObject() == &QStyledItemDelegate::staticMetaObject)
        view.setItemDelegate(new CutCellToolTips(&view));
}

void ColumnFitter::follow()
{
    if (model_)
        disconnect(model_, nullptr, this, nullptr);
    model_ = view_.model();
    if (model_) {
        connect(model_, &QAbstractItemModel::modelReset, this, &ColumnFitter::fill);
        connect(model_, &QAbstractItemModel::layoutChanged, this, &ColumnFitter::fill);
        connect(model_, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex&, int first, int last) { rowsAdded(first, last); });
    }
    fill();
}

void ColumnFitter::fill()
{
    pending_ = true;
    // A shown list is fitted when it is laid out next, once for the fills until then (a
    // filter's reset and the bind after it).
    if (view_.isVisible() && !posted_) {
        posted_ = true;
        QCoreApplication::postEvent(&view_, new QEvent(QEvent::LayoutRequest));
    }
}

bool ColumnFitter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &view_) {
        if (event->type() == QEvent::LayoutRequest)
            posted_ = false;
        if ((event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) && pending_ && view_.isVisible())
            fit();
    }
    return QObject::eventFilter(watched, event);
}

bool ColumnFitter::chosen(int column) const
{
    return !view_.isColumnHidden(column) && (!choice_ || choice_(view_, column));
}

int ColumnFitter::captionWidth(int column) const
{
    const QHeaderView& header = *view_.horizontalHeader();
    return header.isHidden() ? 0 : header.sectionSizeHint(column);
}

int ColumnFitter::valuesWidth(int column, const QList<int>& rows) const
{
    int width = 0;
    for (int row : rows)
        width = std::max(width, view_.sizeHintForIndex(view_.model()->index(row, column)).width());
    // The grid line takes a pixel of each cell.
    return width > 0 && view_.showGrid() ? width + 1 : width;
}

void ColumnFitter::fit()
{
    pending_ = false;
    if (!view_.model())
        return;
    QHeaderView& header = *view_.horizontalHeader();
    const QList<int> rows = sampledRows(view_);
    const int last = lastShownColumn(header);
    int room = 0;
    if (widths_ == ColumnWidths::Share) {
        header.setStretchLastSection(true);
        if (last < 0)
            return;
        room = view_.viewport()->width() - captionWidth(last);
    }
    for (int visual = 0; visual < header.count(); ++visual) {
        const int column = header.logicalIndex(visual);
        if (!chosen(column) || (widths_ == ColumnWidths::Share && column == last))
            continue;
        const int caption = captionWidth(column);
        const int needed = std::max(caption, valuesWidth(column, rows));
        switch (widths_) {
        case ColumnWidths::Widen:
            view_.setColumnWidth(column, std::max(view_.columnWidth(column), needed));
            break;
        case ColumnWidths::Fit:
            view_.setColumnWidth(column, needed);
            break;
        case ColumnWidths::Share: {
            const int width = std::max(caption, std::min(needed, room));
            view_.setColumnWidth(column, width);
            room -= width;
            break;
        }
        }
    }
}

void ColumnFitter::rowsAdded(int first, int last)
{
    if (!view_.isVisible()) {
        pending_ = true;
        return;
    }
    // The last column of a shared width takes the rest; the others are shared again at the
    // fill's end.
    if (widths_ == ColumnWidths::Share)
        return;
    // Only the added rows among those shown are measured, each once.
    const auto [top, bottom] = shownPlaces(view_);
    QList<int> rows;
    for (int row = first; row <= last && rows.size() < kSampledRows; ++row)
        if (const int visual = view_.verticalHeader()->visualIndex(row); visual >= top && visual <= bottom)
            rows.append(row);
    if (rows.isEmpty())
        return;
    for (int column = 0; column < view_.model()->columnCount(); ++column)
        if (chosen(column))
            view_.setColumnWidth(column, std::max(view_.columnWidth(column), valuesWidth(column, rows)));
}

void fitColumnsToValues(QTableView& view, ColumnWidths widths, ColumnChoice choice)
{
    delete view.findChild<ColumnFitter*>(QString(), Qt::FindDirectChildrenOnly);
    (new ColumnFitter(view, widths, std::move(choice)))->follow();
}

void columnsFilled(QTableView& view)
{
    if (auto* fitter = view.findChild<ColumnFitter*>(QString(), Qt::FindDirectChildrenOnly))
        fitter->fill();
}

ColumnChoice columnsButLast()
{
    return [](const QTableView& view, int column) { return column != lastShownColumn(*view.horizontalHeader()); };
}

ColumnChoice listedColumns(std::initializer_list<int> columns)
{
    return [listed = QList<int>(columns)](const QTableView&, int column) { return listed.contains(column); };
}

ColumnChoice dateColumns()
{
    return [](const QTableView& view, int column) {
        for (int row : sampledRows(view))
            if (const QVariant value = view.model()->index(row, column).data(Qt::EditRole); !value.isNull())
                return value.typeId() == QMetaType::QDateTime || value.typeId() == QMetaType::QDate;
        return false;
    };
}

}  // namespace ui
