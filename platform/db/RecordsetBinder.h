#pragma once
// Keeps a grid's current row and a recordset's current row in step, both ways: moving the
// recordset selects its row in the selection model, and choosing a row in the view (making it
// current and selected) moves the recordset there (which saves a pending edit first); a row
// only current, not shown chosen, leaves the recordset where it is. The selection model's model is
// a RecordsetTableModel over the same recordset.

#include "platform/db/Recordset.h"

#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>

namespace db {

class RecordsetBinder : public QObject {
    Q_OBJECT

public:
    // Binds the selection to the recordset and selects the recordset's current row.
    RecordsetBinder(QItemSelectionModel* selection, Recordset* recordset, QObject* parent = nullptr);

Q_SIGNALS:
    // Moving the recordset to the chosen row failed; the view went back to the current row.
    void moveFailed(int number, const QString& source, const QString& description);

private:
    void selectCurrentRow();
    void followView(const QModelIndex& current);

    QPointer<QItemSelectionModel> selection_;
    QPointer<Recordset> recordset_;
    bool syncing_ = false;
};

}  // namespace db
