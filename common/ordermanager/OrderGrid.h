#pragma once
// The model of the grid DGOrders over rsOrders: the overview's four shown columns, and the
// binder that keeps the grid's row and the current row of rsOrders in step.

#include <QObject>

class QAbstractItemModel;
class QTableView;
namespace db {
class Recordset;
class RecordsetBinder;
class RecordsetTableModel;
}  // namespace db

namespace ordermanager {

class OrderGrid : public QObject {
    Q_OBJECT

public:
    explicit OrderGrid(QObject* parent = nullptr);
    ~OrderGrid() override;

    // The model to give the grid: "Datum/Uhrzeit", "Dateiname", "Status", "Pfad- u. Dateiname".
    QAbstractItemModel* model() const;
    // Gives grid the model with the columns' designed widths, each at least as wide as its
    // caption, the date, name and status columns widened to show their values whole.
    void showIn(QTableView& grid);
    // Shows rsOrders (null: nothing) in grid and binds the grid's selection to its current row.
    void bind(db::Recordset* rsOrders, QTableView& grid);

private:
    db::RecordsetTableModel* model_;
    db::RecordsetBinder* binder_ = nullptr;
};

}  // namespace ordermanager
