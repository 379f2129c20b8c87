#include "brenvik/records/DeleteDocumentRecord.h"

#include "brenvik/records/ConflictLines.h"
#include "brenvik/records/DocumentRows.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentSatellites.h"
#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"

#include <optional>

namespace records {

namespace {

void deleteWhere(const db::Connection& connection, const QString& table, const QString& condition,
                 const QVariantList& values)
{
    connection.execute(QStringLiteral("DELETE FROM ") + db::Connection::quoteIdentifier(table)
                           + QStringLiteral(" WHERE ") + condition,
                       values);
}

// Deletes in one transaction; true when the document's row was found.
bool deleteWithSatellites(BrenvikState& state)
{
    const db::Connection& connection = state.DbConnection;
    const DocumentRecord& document = state.CurrentDocument;
    const QString table = documentTableSql(state.CurrentTableName);
    db::Transaction transaction(connection);
    if (state.ForwardOn != 0)
        deleteWhere(connection, kCheckInOut, QStringLiteral("ADNutzer > 4 AND filenameNutzer = ?"),
                    {document.filename});
    std::optional<StoredDocument> row;
    if (connection.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + kKeyCondition,
                           {document.DokuBez, document.RevBez})
        > 0)
        row = StoredDocument{document.DokuBez, document.RevBez, document.Dateiname};
    else if (!document.filename.isEmpty()
             && (row = documentAtPath(connection, state.CurrentTableName, document.filename)))
        connection.execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + kPathCondition,
                           {document.filename});
    if (row)
        deleteUserPropertyRows(connection, state.CurrentTableName, row->DokuBez, row->RevBez);
    if (!document.filename.isEmpty())
        deletePathSatellites(connection, document.filename);
    transaction.commit();
    return row.has_value();
}

}  // namespace

DeleteOutcome DeleteDocumentRecord(BrenvikState& state)
{
    const DocumentRecord& document = state.CurrentDocument;
    if (document.DokuBez.isEmpty() && document.RevBez.isEmpty() && document.Dateiname.isEmpty()) {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Es ist kein Dokument ausgewählt!"),
                         ui::Icon::Warning);
        return DeleteOutcome::NothingSelected;
    }
    bool found = false;
    try {
        found = deleteWithSatellites(state);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Löschen Datensatz aus der Datenbank!"), caught);
        return DeleteOutcome::Failed;
    }
    if (!found) {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("DozezazAZ: Fehler"),
                         QStringLiteral("Dokument wurde in der Datenbank nicht gefunden!") + kLineBreak + kLineBreak
                             + QStringLiteral("Hinweis:") + kLineBreak
                             + QStringLiteral("Sofern der Dokumentname und Revision als Eingabefeld zu") + kLineBreak
                             + QStringLiteral("sehen sind, wurde der Eintrag in der Datenbank bereits gelöscht.")
                             + kLineBreak + kLineBreak + QStringLiteral("Der Dokumentname und Revision kann editiert werden."),
                         ui::Icon::Warning);
        return DeleteOutcome::NotFound;
    }
    state.DocumentInDatabase = false;
    return DeleteOutcome::Deleted;
}

}  // namespace records
