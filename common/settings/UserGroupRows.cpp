#include "common/settings/UserGroupRows.h"

#include <QVariantList>

namespace settings {

namespace {

QString groupQuery(bool withKey)
{
    return QStringLiteral("SELECT MIN(rowid) AS id, Feld3 FROM Ini WHERE Feld1 = ? AND Feld2 = ?")
           + (withKey ? QStringLiteral(" AND Feld3 = ?") : QString())
           + QStringLiteral(" GROUP BY Feld1, Feld2, Feld3, Feld4, Feld5 ORDER BY MIN(rowid)");
}

QVariantList groupValues(const QString& userName, const QString& group, const QString& key)
{
    QVariantList values{userName, group};
    if (!key.isEmpty())
        values << key;
    return values;
}

}  // namespace

UserGroupRows::UserGroupRows(const db::Connection& connection, const QString& userName, const QString& group,
                             const QString& key)
    : connection_(connection), transaction_(connection),
      rows_(connection, groupQuery(!key.isEmpty()), groupValues(userName, group, key), db::LockType::ReadOnly)
{
}

void UserGroupRows::set(const QList<db::ColumnValue>& fields)
{
    // Read under the lock it is written under, so the number is still this row's; its key as
    // read travels with it all the same.
    db::updateWhileHolding(connection_, QStringLiteral("Ini"), rows_[QStringLiteral("id")].integer(),
                           {{QStringLiteral("Feld3"), rows_[QStringLiteral("Feld3")].value()}}, fields);
}

}  // namespace settings
