/*
 * Builds the SELECT for one document table and opens it as a read-only list. The table name and
 * the condition become part of the SQL text, since neither can be bound as a parameter, so both
 * are checked first and a refusal is thrown as db::Error. The check runs inside the try block of
 * the opening function, so refusals and database errors end in the same report.
 */
#include "tormida/mainwindow/OpenTypeRecordset.h"

#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QRegularExpression>

#include <exception>

namespace mainwindow {

namespace {

// The rights clause as the settings loader builds it: " WHERE (", then "Status = n" terms
// joined by " OR ", then ")"; status -1 when no status is shown.
bool isRightsClause(const QString& clause)
{
    // " WHERE (Status = 0 OR Status = 3)" matches, with or without a blank after the parenthesis;
    // " WHERE 1=1" does not. -1 fits only as the first term.
    static const QRegularExpression form(QStringLiteral(R"(^ WHERE \( ?Status = (-1|[0-5])( OR Status = [0-5])*\)$)"));
    return clause.isEmpty() || form.match(clause).hasMatch();
}

}  // namespace

QString typeRecordsetSql(const QString& table, const QString& clause)
{
    const QString known = records::knownDocumentTable(table);
    if (known.isEmpty())
        throw db::Error(db::Error::Kind::NoSuchTable, QStringLiteral("Unbekannte Dokumenttabelle: %1").arg(table));
    if (!isRightsClause(clause))
        throw db::Error(db::Error::Kind::BadCriteria, QStringLiteral("Unzulässige Bedingung: %1").arg(clause));
    return QStringLiteral("Select * From ") + known + clause + QStringLiteral(" ORDER BY DokuBez, RevBez DESC");
}

void OpenTypeRecordset(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow, int16_t& mode,
                       const QString& table, db::Recordset& recordset, int32_t& count, const QString& clause)
{
    ui.setBusy(true);
    try {
        recordset.open(connection, typeRecordsetSql(table, clause), {}, db::LockType::ReadOnly);
        mode = 1;
        // Both ends at once mean an empty result, which has no first row to move to.
        if (!(recordset.bof() && recordset.eof())) {
            recordset.moveFirst();
            count = recordset.recordCount();
            mode = 2;
        } else {
            count = 0;
        }
        ui.setBusy(false);
    } catch (const std::exception& caught) {
        // Cleared before the report, so the boxes do not open under the busy pointer.
        ui.setBusy(false);
        startup::reportFailure(ui, mainWindow, QStringLiteral("Erstellen Recordset für Tabellen eines Dateityps"),
                               QStringLiteral("Fehler beim Erstellen Recordset für Tabellen eines Dateityps!"), caught);
    }
}

}  // namespace mainwindow
