#pragma once
// Keeps a grid's current row and a recordset's current row in step, both ways, so that the
// row shown chosen is the one the commands act on: moving the recordset selects its row
// alone in the selection model; choosing a row in the view (making it current and
// selected) moves the recordset there (which saves a pending edit first), and the view
// keeps only that row chosen; taking the choice away in the view (Ctrl+click on the chosen
// row) moves the recordset before its first row, so that no row is current. A row only
// current, not shown chosen, leaves the recordset where it is. The selection model's model
// is a RecordsetTableModel over the same recordset.

#include "platform/db/Recordset.h"

#include <QItemSelectionModel>
#include <QObject>
#include <QPointer>

namespace db {

// The row a view shows chosen: its current row while that row is selected; -1 for none.
int chosenRow(const QItemSelectionModel& selection);
// Whether rows stand on the row of the view's current index, as its binder moves them to a
// row the user chooses; false for a row only made current (the focus coming by Tab).
bool standsOn(const Recordset* rows, const QModelIndex& current);

class RecordsetBinder : public QObject {
    Q_OBJECT

public:
    // Binds the selection to the recordset and selects the recordset's current row.
    RecordsetBinder(QItemSelectionModel* selection, Recordset* recordset, QObject* parent = nullptr);
    // Binds the selection to the recordset its model shows, and to each one the model is
    // given later (none while the model shows none).
    explicit RecordsetBinder(QItemSelectionModel* selection, QObject* parent = nullptr);

Q_SIGNALS:
    // The user chose a row in the view, or took the choice away: the recordset stands on
    // that row, or before its first.
    void chosenInView();
    // Moving the recordset to the chosen row, or off the row whose choice was taken away,
    // failed (a pending edit could not be saved); the view shows the current row again.
    void moveFailed(int number, const QString& source, const QString& description);

private:
    void bind(Recordset* recordset);
    void selectCurrentRow();
    void followView(const QModelIndex& current);
    void followChoice();
    bool changingRows() const;
    bool shownAlone(int row) const;

    QPointer<QItemSelectionModel> selection_;
    QPointer<Recordset> recordset_;
    bool syncing_ = false;
};

}  // namespace db
