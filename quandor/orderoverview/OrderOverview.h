#pragma once
// The order overview rsOrders: one row per copy or dispatch protocol of the chosen state,
// built from the first lines of the collected protocols.

#include "common/orders/OrderFileLists.h"

#include <QString>

#include <memory>

namespace db { class Recordset; }

namespace orderoverview {

// The fields of rsOrders.
inline const QString kSendToDatum = QStringLiteral("SendToDatum");
inline const QString kRechner = QStringLiteral("Rechner");
inline const QString kAnwender = QStringLiteral("Anwender");
inline const QString kOrderName = QStringLiteral("OrderName");
inline const QString kOrderStatus = QStringLiteral("OrderStatus");
inline const QString kOrderfilename = QStringLiteral("Orderfilename");
inline const QString kOrderPlotSendTo = QStringLiteral("OrderPlotSendTo");
inline const QString kOrderSendTypeOn = QStringLiteral("OrderSendTypeOn");
inline const QString kOrderSendTypeIN = QStringLiteral("OrderSendTypeIN");

// The state choice of the overview.
enum class OrderState { Open = 0, Done = 1, Archive = 2 };

// The login filter of "Nur Aufträge vom Login 'Rechner' /  'Anwender' anzeigen.": with it
// on only headers whose computer and user both equal these (ignoring case) pass.
struct LoginFilter {
    bool active = false;
    QString computer;
    QString user;
};

// A new, empty, open rsOrders with its nine fields.
std::unique_ptr<db::Recordset> newOrderOverview();
// Adds a row for each of list's first count protocols whose name is a copy or dispatch
// order's and whose status digit is the state's (archive: done); unreadable files are
// passed over. Sorts the rows "SendToDatum ASC".
void fillOrderOverview(db::Recordset& rsOrders, const orders::OrderFileList& list, qsizetype count,
                       OrderState state, const LoginFilter& login);

}  // namespace orderoverview
