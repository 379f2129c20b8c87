#pragma once
// The order overview rsOrders: one row per listed order protocol, built from an order-file
// list by its kind groups, the owner test of the user view and the status view. The first
// line of a protocol is read by one reader for both programs.

#include "common/orders/OrderFileLists.h"

#include <QDateTime>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>

namespace db { class Recordset; }

namespace ordermanager {

struct OrderManagerProfile;

// Field names of OrderOverviewRow, in their order.
inline constexpr auto kDateNo = "DateNo";
inline constexpr auto kOrderName = "OrderName";
inline constexpr auto kOrderStatus = "OrderStatus";
inline constexpr auto kOrderfilename = "Orderfilename";
inline constexpr auto kOrderPlotSendTo = "OrderPlotSendTo";
inline constexpr auto kOrderSendTypeOn = "OrderSendTypeOn";
inline constexpr auto kOrderSendTypeIN = "OrderSendTypeIN";

// The first line of a protocol: its "/"-separated fields and the status value of its last
// character (the digit, 0 for a non-digit or an empty line).
struct OrderHeader {
    QStringList fields;
    int status = 0;
    QString line;
    // Field n counted from 1; empty when the line lacks it.
    QString field(int n) const { return n >= 1 && n <= fields.size() ? fields[n - 1] : QString(); }
    // True when the status (done, faulty) keeps the order out of the view of open orders.
    bool closed() const { return status > 0; }
};

// The first line of the protocol at path; nothing when it cannot be opened or that line
// (with its line end) is longer than 64 KiB.
std::optional<OrderHeader> readOrderHeader(const QString& path);

// What a build takes from the window: the ticked kind groups, the scope and the status view.
struct OverviewView {
    std::array<bool, 2> groups{true, true};  // ChPlotVersand(0), (1)
    bool allUsers = false;                   // ChPlotVersand(2)
    bool openView = true;                    // OptOrderStatus(0)
    QString ComputerName;
    QString UserName;
    QSet<QString> claimed{};  // upper-cased released names an executor runs (orders::runningReleasedNames)
};

// The status text of an open offline order whose released file an executor runs.
inline const QString kRunningStatus = QStringLiteral("In Bearbeitung");

// A new, empty rsOrders with the seven fields of OrderOverviewRow.
std::unique_ptr<db::Recordset> newOrderOverview();

// Appends a row for each of the first count entries of list that passes the tests, then
// sorts by "DateNo ASC". Files that cannot be read are left out; an open offline order
// whose released file an executor runs shows kRunningStatus.
void fillOrderOverview(db::Recordset& rsOrders, const orders::OrderFileList& list, qsizetype count,
                       const OrderManagerProfile& profile, const OverviewView& view);

// The order's time stamp: the twelve characters before the last four of the file name, the
// year 2000 + yy; invalid when they denote no date and time.
QDateTime DateNoOfName(const QString& fileName);

// The stamp of the file name as "dd.mm.yy  hh:mm:ss" (two blanks), taken character by character.
QString stampTextOfName(const QString& fileName);

// The status text of a status value: "Erledigt" 1, "Fehler" 9, "Offen" otherwise.
QString statusText(int status);

}  // namespace ordermanager
