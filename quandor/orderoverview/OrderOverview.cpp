#include "quandor/orderoverview/OrderOverview.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"
#include "quandor/orderoverview/OrderProtocol.h"

#include <algorithm>

namespace orderoverview {

namespace order_overview {

    bool passesLogin(const QStringList& fields, const LoginFilter& login)
    {
        if (!login.active)
            return true;
        return fields.size() >= 2 && runtime::equalsNoCase(fields[0], login.computer)
               && runtime::equalsNoCase(fields[1], login.user);
    }

    QString fieldOf(const QStringList& fields, int index)
    {
        return index < fields.size() ? fields[index] : QString();
    }

}  // namespace order_overview

std::unique_ptr<db::Recordset> newOrderOverview()
{
    auto rsOrders = std::make_unique<db::Recordset>();
    rsOrders->appendField(kSendToDatum, db::FieldType::DateTime);
    for (const QString& name : {kRechner, kAnwender, kOrderName, kOrderStatus, kOrderfilename, kOrderPlotSendTo,
                                kOrderSendTypeOn, kOrderSendTypeIN})
        rsOrders->appendField(name, db::FieldType::Text);
    rsOrders->open();
    return rsOrders;
}

void fillOrderOverview(db::Recordset& rsOrders, const orders::OrderFileList& list, qsizetype count,
                       OrderState state, const LoginFilter& login)
{
    const int wanted = state == OrderState::Open ? 0 : 1;
    const qsizetype rows = std::min(count, list.size());
    for (qsizetype i = 0; i < rows; ++i) {
        const orders::OrderFileRow& file = list[i];
        if (!isCopyOrDispatchName(file.fileName))
            continue;
        const std::optional<QString> header = readHeaderLine(file.path);
        if (!header)
            continue;
        const QStringList fields = header->split(QLatin1Char('/'));
        if (!order_overview::passesLogin(fields, login))
            continue;
        const std::optional<int> digit = headerStatus(*header);
        if (!digit || *digit != wanted)
            continue;
        rsOrders.addNew();
        const QDateTime stamp = stampOfFileName(file.fileName);
        if (stamp.isValid())
            rsOrders[kSendToDatum].setValue(stamp);
        rsOrders[kRechner].setValue(order_overview::fieldOf(fields, 0));
        rsOrders[kAnwender].setValue(order_overview::fieldOf(fields, 1));
        rsOrders[kOrderName].setValue(file.fileName.left(file.fileName.size() - 4));
        rsOrders[kOrderStatus].setValue(*digit == 1 ? QStringLiteral("Erledigt") : QStringLiteral("Offen"));
        rsOrders[kOrderfilename].setValue(file.path);
        rsOrders[kOrderPlotSendTo].setValue(order_overview::fieldOf(fields, 2));
        rsOrders[kOrderSendTypeIN].setValue(order_overview::fieldOf(fields, 3));
        rsOrders[kOrderSendTypeOn].setValue(order_overview::fieldOf(fields, 4));
        rsOrders.update();
    }
    rsOrders.setSort(QStringLiteral("SendToDatum ASC"));
}

}  // namespace orderoverview
