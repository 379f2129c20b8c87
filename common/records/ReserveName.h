#pragma once
// The one way a new name enters a document table: its check and its row in one write
// transaction, so that of two workstations taking one name at once exactly one row stands.

#include "common/records/NameIsFree.h"

#include <QList>
#include <QPair>
#include <QVariant>

namespace records {

// The columns of a new row besides DokuBez, RevBez and Dateiname, with their values.
using ColumnValues = QList<QPair<QString, QVariant>>;

// What a reservation did.
struct ReservedName {
    NameCheck check;  // the name's answer; Free when the row was added or its add failed
    std::optional<runtime::Error> addFailure;  // the add's failure after a free answer

    bool added() const { return check.free() && !addFailure; }
};

// In one write transaction begun before the first read (a savepoint inside the caller's
// transaction), checks the name as NameIsFree does and, when it is free, adds the row of
// the request's table with its key, its file name and the columns. A taken name or a
// failure leaves the table as it was. Never shows a box.
ReservedName ReserveName(const db::Connection& connection, const NameRequest& request, const ColumnValues& columns);

}  // namespace records
