#pragma once
// The user's settings rows of one group as the store buttons write them, read inside a
// write transaction that stays open until commit(): a row is written by its number only
// under the lock it was read under, so no other workstation can delete it and write
// another row under that number in between.

#include "platform/db/HeldRow.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QList>
#include <QString>

namespace settings {

class UserGroupRows {
public:
    // Begins the transaction and reads the user's rows of group (and key, when given): rowid
    // as "id" and Feld3, each distinct row once, in the order they were written.
    UserGroupRows(const db::Connection& connection, const QString& userName, const QString& group,
                  const QString& key = QString());

    // The rows read; the first is current.
    db::Recordset& rows() { return rows_; }
    // Sets the columns of the current row to the values.
    void set(const QList<db::ColumnValue>& fields);
    // Makes the writes permanent; without it they are rolled back.
    void commit() { transaction_.commit(); }

private:
    db::Connection connection_;
    db::Transaction transaction_;
    db::Recordset rows_;
};

}  // namespace settings
