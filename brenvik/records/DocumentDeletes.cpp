/*
 * Deletes rows from a document table by key or by file name and tells whether any went. The public
 * functions supply a condition, its values and a warning text; deleteRows runs the statement and
 * turns an exception into a report and false.
 */
#include "brenvik/records/DocumentDeletes.h"

#include "brenvik/records/DocumentRows.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"

#include <QVariantList>

namespace records {

namespace {

const QString kDeleteFailure = QStringLiteral("Fehler beim Löschen aus Datenbank!");

// Runs the delete statement on the document table, which takes its placeholder %1.
bool deleteRows(BrenvikState& state, const QString& table, const QString& statement, const QVariantList& values,
                const QString& warningText)
{
    try {
        // Only the table name is put into the text; the values are bound to the question marks in
        // order. The table name is resolved inside the try, so a name that is no document table is
        // reported too.
        return state.DbConnection.execute(statement.arg(documentTableSql(table)), values) > 0;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle, warningText, caught);
        return false;
    }
}

}  // namespace

bool DeleteRecordByDokuBez(BrenvikState& state, const QString& table, const QString& dokuBez, const QString& revBez)
{
    return deleteRows(state, table, QStringLiteral("DELETE FROM %1 WHERE ") + kKeyCondition, {dokuBez, revBez},
                      kDeleteFailure);
}

bool DeleteRecordByDateiname(BrenvikState& state, const QString& table, const QString& dateiname)
{
    // Matches the name without its folder, so rows of different documents can go in one call.
    return deleteRows(state, table, QStringLiteral("DELETE FROM %1 WHERE Dateiname = ?"), {dateiname}, kDeleteFailure);
}

bool DeleteReservation(BrenvikState& state, const QString& table, const QString& dokuBez, const QString& revBez)
{
    // Same condition as DeleteRecordByDokuBez; the warning text is what differs.
    return deleteRows(state, table, QStringLiteral("DELETE FROM %1 WHERE ") + kKeyCondition, {dokuBez, revBez},
                      QStringLiteral("Fehler beim Löschen der Reservierung aus Datenbank!"));
}

}  // namespace records
