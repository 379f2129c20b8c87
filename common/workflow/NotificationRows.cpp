/*
 * Reads and switches single rows of the Ini table, found by user, the fixed word 'Nachricht', kind
 * and program.
 */
#include "common/workflow/NotificationRows.h"

namespace workflow {

std::optional<int> readNotification(const db::Connection& connection, const QString& user, const QString& kindWord,
                                    const QString& program)
{
    const std::optional<QVariantList> row = connection.firstRow(
        QStringLiteral("SELECT Feld5 FROM Ini WHERE Feld1 = ? AND Feld2 = 'Nachricht' AND Feld3 = ? AND Feld4 = ?"),
        {user, kindWord, program});
    if (!row)
        return std::nullopt;
    bool whole = false;
    const int value = row->at(0).toString().trimmed().toInt(&whole);
    // Blanks around the number are allowed, so " 1 " gives 1; a text such as "ja" gives 0, which
    // differs from the missing row's empty result.
    return whole ? value : 0;
}

bool writeNotification(const db::Connection& connection, const QString& user, const QString& kindWord,
                       const QString& program, bool on)
{
    // An UPDATE inserts nothing, so a count of 0 means that no such row exists.
    return connection.execute(QStringLiteral("UPDATE Ini SET Feld5 = ? WHERE Feld1 = ? AND Feld2 = 'Nachricht' "
                                             "AND Feld3 = ? AND Feld4 = ?"),
                              {on ? QStringLiteral("1") : QStringLiteral("0"), user, kindWord, program})
           > 0;
}

}  // namespace workflow
