#include "platform/db/RecordsetBinder.h"

#include "platform/db/Error.h"
#include "platform/db/RecordsetTableModel.h"

#include <algorithm>

namespace db {

RecordsetBinder::RecordsetBinder(QItemSelectionModel* selection, Recordset* recordset, QObject* parent)
    : QObject(parent), selection_(selection), recordset_(recordset)
{
    connect(recordset, &Recordset::currentChanged, this, &RecordsetBinder::selectCurrentRow);
    connect(selection, &QItemSelectionModel::currentRowChanged, this, &RecordsetBinder::followView);
    // A click makes its row current before it selects it: the row is chosen once selected.
    connect(selection, &QItemSelectionModel::selectionChanged, this, &RecordsetBinder::followChoice);
    selectCurrentRow();
}

bool RecordsetBinder::changingRows() const
{
    const auto* model = qobject_cast<const RecordsetTableModel*>(selection_->model());
    return model && model->isChangingRows();
}

// Whether row is shown chosen, and no other row: the current index on it and the
// selection that row alone.
bool RecordsetBinder::shownAlone(int row) const
{
    const QModelIndex current = selection_->currentIndex();
    const QItemSelection chosen = selection_->selection();
    return current.isValid() && current.row() == row && chosen.size() == 1 && chosen.first().top() == row
           && chosen.first().bottom() == row;
}

void RecordsetBinder::selectCurrentRow()
{
    if (!selection_ || !recordset_ || syncing_)
        return;
    syncing_ = true;
    const int row = recordset_->currentIndex();
    if (row < 0)
        selection_->clear();
    else if (!shownAlone(row))
        selection_->setCurrentIndex(selection_->model()->index(row, std::max(selection_->currentIndex().column(), 0)),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
}

void RecordsetBinder::followView(const QModelIndex& current)
{
    // A row the view makes current without selecting it (the focus coming to the grid by Tab
    // or with its window) is shown as nobody's choice, and nobody chose it.
    if (syncing_ || !recordset_ || changingRows() || !current.isValid() || !selection_->isSelected(current)
        || current.row() == recordset_->currentIndex())
        return;
    syncing_ = true;
    try {
        recordset_->setAbsolutePosition(current.row() + 1);
        syncing_ = false;
    } catch (const Error& error) {
        syncing_ = false;
        selectCurrentRow();
        Q_EMIT moveFailed(error.number(), error.source(), error.description());
    }
}

void RecordsetBinder::followChoice()
{
    if (syncing_ || !recordset_ || changingRows())
        return;
    const QModelIndex current = selection_->currentIndex();
    if (current.isValid() && selection_->isSelected(current)) {
        followView(current);
        // A click with Ctrl or Shift adds rows to the choice: the clicked row alone stays.
        selectCurrentRow();
        return;
    }
    const int row = recordset_->currentIndex();
    if (row < 0 || selection_->rowIntersectsSelection(row))
        return;
    // The view took the highlight from the chosen row: no row is chosen, none is current.
    try {
        recordset_->moveBeforeFirst();
    } catch (const Error& error) {
        selectCurrentRow();
        Q_EMIT moveFailed(error.number(), error.source(), error.description());
    }
}

}  // namespace db
