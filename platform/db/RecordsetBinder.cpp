#include "platform/db/RecordsetBinder.h"

#include "platform/db/Error.h"
#include "platform/db/RecordsetTableModel.h"

#include <algorithm>

namespace db {

int chosenRow(const QItemSelectionModel& selection)
{
    const QModelIndex current = selection.currentIndex();
    return current.isValid() && selection.isSelected(current) ? current.row() : -1;
}

bool standsOn(const Recordset* rows, const QModelIndex& current)
{
    return rows && current.isValid() && rows->recordCount() > 0 && rows->currentIndex() == current.row();
}

RecordsetBinder::RecordsetBinder(QItemSelectionModel* selection, Recordset* recordset, QObject* parent)
    : QObject(parent), selection_(selection)
{
    connect(selection, &QItemSelectionModel::currentRowChanged, this, &RecordsetBinder::followView);
    // A click makes its row current before it selects it: the row is chosen once selected.
    connect(selection, &QItemSelectionModel::selectionChanged, this, &RecordsetBinder::followChoice);
    bind(recordset);
}

RecordsetBinder::RecordsetBinder(QItemSelectionModel* selection, QObject* parent)
    : RecordsetBinder(selection, nullptr, parent)
{
    auto* model = qobject_cast<RecordsetTableModel*>(selection->model());
    if (!model)
        return;
    // A reset empties the selection: the recordset's row is shown chosen again.
    connect(model, &QAbstractItemModel::modelReset, this, [this, model] {
        bind(model->recordset());
        selectCurrentRow();
    });
    bind(model->recordset());
}

void RecordsetBinder::bind(Recordset* recordset)
{
    if (recordset == recordset_)
        return;
    if (recordset_)
        disconnect(recordset_, nullptr, this, nullptr);
    recordset_ = recordset;
    if (recordset)
        connect(recordset, &Recordset::currentChanged, this, &RecordsetBinder::selectCurrentRow);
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
    if (syncing_ || !recordset_ || changingRows() || !current.isValid() || chosenRow(*selection_) != current.row()
        || current.row() == recordset_->currentIndex())
        return;
    syncing_ = true;
    try {
        recordset_->setAbsolutePosition(current.row() + 1);
        syncing_ = false;
        Q_EMIT chosenInView();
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
    if (chosenRow(*selection_) >= 0) {
        followView(selection_->currentIndex());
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
        Q_EMIT chosenInView();
    } catch (const Error& error) {
        selectCurrentRow();
        Q_EMIT moveFailed(error.number(), error.source(), error.description());
    }
}

}  // namespace db
