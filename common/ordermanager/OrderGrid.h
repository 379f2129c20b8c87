#pragma once
// The model of the grid DGOrders over rsOrders: the overview's four shown columns, and the
// binder that keeps the grid's row and the current row of rsOrders in step.

#include <QObject>

class QAbstractItemModel;
class QItemSelectionModel;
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
    // Shows rsOrders (null: nothing) and binds the grid's selection to its current row.
    void bind(db::Recordset* rsOrders, QItemSelectionModel* selection);

private:
    db::RecordsetTableModel* model_;
    db::RecordsetBinder* binder_ = nullptr;
};

}  // namespace ordermanager
