/*
 * Presents an order recordset in a table view through one model that lives as long as the grid
 * object, while the recordset beneath it can be swapped. showIn has to run before bind, because a
 * QTableView has no selection model until it is given a model, and bind creates a binder only when
 * it finds one.
 */
#include "common/ordermanager/OrderGrid.h"

#include "common/ordermanager/OrderOverview.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/WholeCaptionHeader.h"

#include <QTableView>

namespace ordermanager {

OrderGrid::OrderGrid(QObject* parent) : QObject(parent), model_(new db::RecordsetTableModel(this))
{
    model_->setColumns({{QString::fromLatin1(kDateNo), QStringLiteral("Datum/Uhrzeit")},
                        {QString::fromLatin1(kOrderName), QStringLiteral("Dateiname")},
                        {QString::fromLatin1(kOrderStatus), QStringLiteral("Status")},
                        {QString::fromLatin1(kOrderfilename), QStringLiteral("Pfad- u. Dateiname")}});
}

OrderGrid::~OrderGrid() = default;

QAbstractItemModel* OrderGrid::model() const
{
    return model_;
}

void OrderGrid::showIn(QTableView& grid)
{
    grid.setModel(model_);
    ui::showColumnsAsDesigned(grid, {1350, 2850, 1500, 10995});
    // Date, name and status show whole at each fill; the path has the rest of the row.
    ui::fitColumnsToValues(grid, ui::ColumnWidths::Widen, ui::listedColumns({0, 1, 2}));
}

void OrderGrid::bind(db::Recordset* rsOrders, QTableView& grid)
{
    // The old binder is tied to the previous recordset, so it goes before the model changes over;
    // with a null rsOrders none replaces it.
    delete binder_;
    binder_ = nullptr;
    model_->setRecordset(rsOrders);
    if (rsOrders && grid.selectionModel())
        binder_ = new db::RecordsetBinder(grid.selectionModel(), rsOrders, this);
}

}  // namespace ordermanager
