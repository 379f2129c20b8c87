/*
 * Fills the Ini table for tests and reads its rows back as short text that can be compared in one
 * step. All of it goes through the fixture's connection, which must be open.
 */
#include "testing/database/IniTest.h"

#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"

void IniTest::addRow(const QVariant& feld1, const QVariant& feld2, const QVariant& feld3, const QVariant& feld4,
                     const QVariant& feld5)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)",
                       {feld1, feld2, feld3, feld4, feld5});
}

void IniTest::addFullRights(const QString& userName)
{
    // Writes six rows, from "0_Status" to "5_Status", each with "1" in Feld4 and "0" in Feld5.
    for (int status = 0; status <= 5; ++status)
        addRow(userName, "Berechtigung", QString(QString::number(status) + "_Status"), "1", "0");
}

QStringList IniTest::groupRows(const QString& group)
{
    QStringList rows;
    db::Recordset all(connection, QStringLiteral("SELECT * FROM Ini WHERE Feld2 = ? ORDER BY ") + db::kRowKey, {group},
                      db::LockType::ReadOnly);
    for (; !all.eof(); all.moveNext()) {
        QStringList fields;
        // Feld2 is left out, as it equals group in every row. Null becomes "-", so a row may read
        // "x|3_Status|1|-"; a stored "-" looks the same.
        for (const char* name : {"Feld1", "Feld3", "Feld4", "Feld5"})
            fields.append(all[name].isNull() ? QStringLiteral("-") : all[name].text());
        rows.append(fields.join(u'|'));
    }
    return rows;
}
