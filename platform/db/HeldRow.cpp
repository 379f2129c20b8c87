#include "platform/db/HeldRow.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/RowKey.h"

#include <QStringList>
#include <QVariantList>

namespace db {

namespace {

// " WHERE rowid = ? AND column IS ? …" for the row and its held values; the values are appended.
// Nothing held would check nothing: that write is refused.
QString heldCondition(const Connection& connection, const QString& table, qint64 rowKey,
                      const QList<ColumnValue>& held, QVariantList& values)
{
    if (held.isEmpty())
        throw Error(Error::Kind::NotUpdatable,
                    QStringLiteral("Eine Zeile der Tabelle '%1' wird nur mit den gelesenen Werten über ihre Nummer geändert.")
                        .arg(table));
    QString where = QStringLiteral(" WHERE ") + kRowKey + QStringLiteral(" = ?");
    values.append(rowKey);
    for (const ColumnValue& cell : held) {
        // BINARY: a value another user changed only in letter case is a changed value.
        where += QStringLiteral(" AND ") + connection.column(table, cell.column) + QStringLiteral(" IS ? COLLATE BINARY");
        values.append(cell.value);
    }
    return where;
}

}  // namespace

bool updateWhileHolding(const Connection& connection, const QString& table, qint64 rowKey,
                        const QList<ColumnValue>& held, const QList<ColumnValue>& changes)
{
    QStringList assignments;
    QVariantList values;
    for (const ColumnValue& change : changes) {
        assignments.append(connection.column(table, change.column) + QStringLiteral(" = ?"));
        values.append(change.value);
    }
    const QString where = heldCondition(connection, table, rowKey, held, values);
    return connection.execute(QStringLiteral("UPDATE ") + connection.table(table) + QStringLiteral(" SET ")
                                  + assignments.join(QStringLiteral(", ")) + where,
                              values)
           > 0;
}

bool deleteWhileHolding(const Connection& connection, const QString& table, qint64 rowKey,
                        const QList<ColumnValue>& held)
{
    QVariantList values;
    const QString where = heldCondition(connection, table, rowKey, held, values);
    return connection.execute(QStringLiteral("DELETE FROM ") + connection.table(table) + where, values) > 0;
}

}  // namespace db
