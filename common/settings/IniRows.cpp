#include "common/settings/IniRows.h"

#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"

#include <QStringList>

namespace settings {

namespace {

    const QStringList kIniColumns{"Feld1", "Feld2", "Feld3", "Feld4", "Feld5"};

}  // namespace

void openIniRows(db::Recordset& rows, const db::Connection& connection, const QString& columns,
                 const QVariantList& values, db::LockType lock)
{
    QStringList conditions;
    for (qsizetype i = 0; i < values.size(); ++i)
        conditions.append(kIniColumns.at(i) + QStringLiteral(" = ?"));
    rows.open(connection,
              QStringLiteral("SELECT DISTINCT ") + columns + QStringLiteral(" FROM Ini WHERE ")
                  + conditions.join(QStringLiteral(" AND ")) + QStringLiteral(" ORDER BY ") + db::kRowKey,
              values, lock);
}

void insertIniRow(const db::Connection& connection, const QVariantList& fields)
{
    QStringList marks;
    for (qsizetype i = 0; i < fields.size(); ++i)
        marks.append(QStringLiteral("?"));
    connection.execute(QStringLiteral("INSERT INTO Ini (") + kIniColumns.mid(0, fields.size()).join(u',') +
                           QStringLiteral(") VALUES (") + marks.join(u',') + u')',
                       fields);
}

void insertUnlessPresent(const db::Connection& connection, const QVariantList& queryValues, const QVariantList& fields)
{
    db::Transaction transaction(connection);
    db::Recordset present;
    openIniRows(present, connection, QStringLiteral("Feld1"), queryValues, db::LockType::ReadOnly);
    if (present.recordCount() == 0)
        insertIniRow(connection, fields);
    transaction.commit();
}

void warnWrongEntry(ui::Ui& ui, const QString& text)
{
    ui.inform(QStringLiteral("Modul: Falscher Eintrag Ini-Tabelle"), text, ui::Icon::Warning);
}

QString defaultsTakenText(const QString& group)
{
    return QStringLiteral("Falscher Eintrag bei '") + group +
           QStringLiteral("'in der Ini-Tabelle!\r\nEs werden die Defaultwerte eingetragen.");
}

}  // namespace settings
