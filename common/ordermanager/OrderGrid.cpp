#include "common/ordermanager/OrderGrid.h"

#include "common/ordermanager/OrderOverview.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"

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

void OrderGrid::bind(db::Recordset* rsOrders, QItemSelectionModel* selection)
{
    delete binder_;
    binder_ = nullptr;
    model_->setRecordset(rsOrders);
    if (rsOrders && selection)
        binder_ = new db::RecordsetBinder(selection, rsOrders, this);
}

}  // namespace ordermanager
