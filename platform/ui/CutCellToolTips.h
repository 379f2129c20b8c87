#pragma once
// A grid's cell whose column cuts its text shows the whole text as its tooltip; a cell
// shown whole, or one whose model gives a tooltip of its own, keeps the usual behaviour.

#include <QStyledItemDelegate>

namespace ui {

class CutCellToolTips : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Shows the whole text of a cut cell on a tooltip request; other requests as usual.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};

}  // namespace ui
