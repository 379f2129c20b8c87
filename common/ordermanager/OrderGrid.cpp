#include "common/ordermanager/OrderGrid.h"

#include "common/ordermanager/OrderOverview.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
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
}

void OrderGrid::bind(db::Recordset* rsOrders, QTableView& grid)
{
    delete binder_;
    binder_ = nullptr;
    model_->setRecordset(rsOrders);
    if (rsOrders && grid.selectionModel())
        binder_ = new db::RecordsetBinder(grid.selectionModel(), rsOrders, this);
    // Date, name and status show whole; the path has the rest of the row.
    for (int column = 0; column < 3; ++column)
        ui::showContentsWhole(grid, column);
}

}  // namespace ordermanager
