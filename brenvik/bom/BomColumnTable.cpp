/*
 * Reads the layout of a bill of materials from one of four column tables. The name check comes
 * first on both reading paths: openBomSection throws on a refused name, while
 * LoadBomUserPropertyNames tells the user and returns false. The property names are taken from the
 * model section that openBomSection returns, so both follow the same filter and order.
 */
#include "brenvik/bom/BomColumnTable.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

namespace bom {

bool isBomColumnTable(const db::Connection& connection, const QString& name)
{
    // The comparison is exact in letter case, and a name off this list, such as "Stückliste05", is
    // refused without asking the database.
    for (const char* number : {"01", "02", "03", "04"})
        if (name == QStringLiteral("Stückliste") + QLatin1String(number))
            return connection.tableExists(name);
    return false;
}

QString missingColumnTableText(const QString& name)
{
    return name + QStringLiteral(" ist in der Datenbank nicht vorhanden!");
}

std::unique_ptr<db::Recordset> openBomSection(const db::Connection& connection, const QString& table,
                                              BomSection section)
{
    // A table name cannot be bound as a parameter and has to go into the SQL text, so it is
    // checked here and quoted below.
    if (!isBomColumnTable(connection, table))
        throw db::Error(db::Error::Kind::NoSuchTable, missingColumnTableText(table));
    QString sql = QStringLiteral("SELECT DISTINCT * FROM ") + db::Connection::quoteIdentifier(table)
                  + QStringLiteral(" WHERE Feld1 = ?");
    QVariantList parameters;
    switch (section) {
    case BomSection::Model:
        parameters = {QStringLiteral("Modell"), -1};
        break;
    case BomSection::LastRevision:
        parameters = {QStringLiteral("Letzte Revision")};
        break;
    case BomSection::Drawing:
        parameters = {QStringLiteral("Zeichnung"), -1};
        break;
    }
    // Only the model and drawing sections carry a second parameter; the last revision has one, so
    // its rows are read whatever their Feld3 holds.
    if (parameters.size() > 1)
        sql += QStringLiteral(" AND Feld3 = ?");
    auto rows = std::make_unique<db::Recordset>(connection, sql + QStringLiteral(" ORDER BY Feld0"), parameters);
    return rows;
}

bool LoadBomUserPropertyNames(const db::Connection& connection, const QString& table, UserPropertyNames& names,
                              ui::Ui& ui)
{
    // Cleared before the table check, so no names of an earlier table remain after a refusal.
    names.fill(QString());
    if (!isBomColumnTable(connection, table)) {
        ui.inform(QStringLiteral("Stückliste"), missingColumnTableText(table), ui::Icon::Warning);
        return false;
    }
    const std::unique_ptr<db::Recordset> rows = openBomSection(connection, table, BomSection::Model);
    size_t position = 0;
    for (rows->moveFirst(); !rows->eof() && position < names.size(); rows->moveNext()) {
        const QString name = rows->field(QStringLiteral("Feld4")).textOrEmpty();
        // The prefix has nine characters and at least one more must follow. What follows is not
        // used for the position: if "BenutzDef3" is the first match, its caption goes to position
        // 0.
        if (name.size() > 9 && name.left(9).compare(QStringLiteral("BenutzDef"), Qt::CaseInsensitive) == 0)
            names[position++] = rows->field(QStringLiteral("Feld2")).textOrEmpty();
    }
    return true;
}

}  // namespace bom
