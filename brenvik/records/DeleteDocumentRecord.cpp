/*
 * Deletes the database entry of the current document and turns the result into an outcome for the
 * caller. An empty selection is refused before the database is touched, and exceptions from the
 * delete end here as a report. The shared state is changed on success alone: DocumentInDatabase
 * becomes false, while CurrentDocument keeps its values.
 */
#include "brenvik/records/DeleteDocumentRecord.h"

#include "brenvik/records/ConflictLines.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DeleteDocumentEntry.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/ui/Ui.h"

namespace records {

DeleteOutcome DeleteDocumentRecord(BrenvikState& state)
{
    const DocumentRecord& document = state.CurrentDocument;
    // All three must be empty to count as nothing selected; a document with just a DokuBez goes on
    // to the delete.
    if (document.DokuBez.isEmpty() && document.RevBez.isEmpty() && document.Dateiname.isEmpty()) {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("DA-Zada: Fehler"), QStringLiteral("Es ist kein Dokument ausgewählt!"),
                         ui::Icon::Warning);
        return DeleteOutcome::NothingSelected;
    }
    bool found = false;
    try {
        // An empty result means that no entry was found, which is not an error; failures arrive as
        // exceptions. The stored path goes along with the key so that a row of the same key naming
        // another file is not taken.
        found = DeleteDocumentEntry(state.DbConnection,
                                    {state.CurrentTableName, document.DokuBez, document.RevBez, document.filename},
                                    EntryLookUp::OfFile, state.ForwardOn != 0)
                    .has_value();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Löschen Datensatz aus der Datenbank!"), caught);
        return DeleteOutcome::Failed;
    }
    if (!found) {
        TellDocumentNotFound(state);
        return DeleteOutcome::NotFound;
    }
    // Reached only after a delete, so the other outcomes leave the flag as it was.
    state.DocumentInDatabase = false;
    return DeleteOutcome::Deleted;
}

void TellDocumentNotFound(BrenvikState& state)
{
    state.ui->focus(state.MainWindow);
    state.ui->inform(QStringLiteral("DozezazAZ: Fehler"),
                     QStringLiteral("Dokument wurde in der Datenbank nicht gefunden!") + kLineBreak + kLineBreak
                         + QStringLiteral("Hinweis:") + kLineBreak
                         + QStringLiteral("Sofern der Dokumentname und Revision als Eingabefeld zu") + kLineBreak
                         + QStringLiteral("sehen sind, wurde der Eintrag in der Datenbank bereits gelöscht.")
                         + kLineBreak + kLineBreak + QStringLiteral("Der Dokumentname und Revision kann editiert werden."),
                     ui::Icon::Warning);
}

}  // namespace records
