#pragma once
// Writes to one row by its number for a caller that kept what it read as values: each goes
// through only while the row still holds those values (texts letter for letter, Null as
// Null), so a row changed meanwhile, or another user's row that took the number of one
// deleted meanwhile, is left alone.

#include <QList>
#include <QString>
#include <QVariant>

namespace db {

class Connection;

// A column of the row and its value.
struct ColumnValue {
    QString column;
    QVariant value;
};

// Sets the changes in the table's row with the number while every column of held holds its
// value; false, writing nothing, when the row no longer does. Names are checked against the
// catalogue; failures, and an empty held (which would check nothing), throw db::Error.
bool updateWhileHolding(const Connection& connection, const QString& table, qint64 rowKey,
                        const QList<ColumnValue>& held, const QList<ColumnValue>& changes);

// Deletes the table's row with the number while every column of held holds its value;
// false, deleting nothing, when it no longer does; an empty held throws db::Error.
bool deleteWhileHolding(const Connection& connection, const QString& table, qint64 rowKey,
                        const QList<ColumnValue>& held);

}  // namespace db
