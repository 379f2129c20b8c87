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
    connect(selection, &QItemSelectionModel::selectionChanged, this,
            [this] { followView(selection_->currentIndex()); });
    selectCurrentRow();
}

void RecordsetBinder::selectCurrentRow()
{
    if (!selection_ || !recordset_ || syncing_)
        return;
    syncing_ = true;
    const int row = recordset_->currentIndex();
    const QModelIndex current = selection_->currentIndex();
    if (row < 0)
        selection_->clear();
    else if (current.row() != row || !current.isValid())
        selection_->setCurrentIndex(selection_->model()->index(row, std::max(current.column(), 0)),
                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    syncing_ = false;
}

void RecordsetBinder::followView(const QModelIndex& current)
{
    const auto* model = qobject_cast<const RecordsetTableModel*>(selection_->model());
    // A row the view makes current without selecting it (the focus coming to the grid by Tab
    // or with its window) is shown as nobody's choice, and nobody chose it.
    if (syncing_ || !recordset_ || (model && model->isChangingRows()) || !current.isValid()
        || !selection_->isSelected(current) || current.row() == recordset_->currentIndex())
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

}  // namespace db
