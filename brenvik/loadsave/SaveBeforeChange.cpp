/*
 * Writes the workbench's edits back into the document's file. saveSteps fills EditedDocument from
 * the form, compares it with CurrentDocument and writes the differences through a file-properties
 * object or through the open document, depending on DocumentSource. SaveBeforeChange wraps these
 * steps and turns an exception into a reported failure. WriteDataToSolidEdge decides between a
 * save in the CAD system, whose event handler does the writing, and SaveBeforeChange.
 */
#include "brenvik/loadsave/SaveBeforeChange.h"

#include "brenvik/fileprops/CollectFormProperties.h"
#include "brenvik/fileprops/CustomRewrite.h"
#include "brenvik/fileprops/SaveFileProperties.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/PropertyTarget.h"
#include "common/startup/Failure.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>

#include <memory>

namespace loadsave {

namespace savebeforechange {

const QString kWorkbenchErrorTitle = QStringLiteral("DA-Zada: Fehler");

// The returned object belongs to the caller, which keeps it just for the block that writes. An
// exception from the open travels up to SaveBeforeChange and is reported there.
std::unique_ptr<cad::FileProperties> openForWriting(BrenvikState& state, const QString& path)
{
    std::unique_ptr<cad::FileProperties> file = state.automation->createFileProperties();
    file->open(path, false);
    return file;
}

bool saveSteps(BrenvikState& state, FormDozezazAZ& workbench)
{
    records::DocumentRecord& edited = state.EditedDocument;
    // Has to come before the boxes are read, or it would wipe the name and revision just taken
    // from them.
    records::ClearDocumentRecord(edited);
    const bool registered = state.DocumentInDatabase;
    // A registered document has its key in the Vorh boxes, one not yet in the database in the Neu
    // boxes; name and revision must come from the same pair.
    edited.DokuBez = (registered ? workbench.TxtDokuBezVorh : workbench.TxtDokuBezNeu)->text();
    edited.RevBez = (registered ? workbench.TxtRevBezVorh : workbench.TxtRevBezNeu)->text();
    // Without a complete key there is nothing to save, which counts as success so that the caller
    // can go on. CustomPropsChanged keeps its value.
    if (edited.DokuBez.isEmpty() || edited.RevBez.isEmpty())
        return true;
    if (!fileprops::CollectFormProperties(state))
        return false;
    // Asked only after CollectFormProperties, since the record was cleared at the top.
    const bool closedFile = edited.DocumentSource == 1;
    // A true comparison means that nothing differs, and TakesPropertyWrites is then not asked.
    // When this block is skipped, the user-defined properties below still get their turn.
    if (!fileprops::ComparePropertiesInOut(state) && fileprops::TakesPropertyWrites(state, state.CurrentDocument)) {
        // A write the file refuses has told why; the document stays as it was and nothing
        // else is written.
        bool saved = false;
        if (closedFile) {
            const auto file = openForWriting(state, edited.filename);
            saved = fileprops::SaveFileProperties(state, fileprops::fileTarget(*file), state.CurrentDocument, edited);
        } else {
            // Only into the shown document: another active one is refused with the guard's box.
            const auto document = workbench::ShownActiveDocument(state, workbench);
            saved = document && fileprops::SaveFileProperties(state, fileprops::documentTarget(*document),
                                                              state.CurrentDocument, edited);
        }
        if (!saved)
            return false;
    }
    // User-defined properties are tracked by this flag instead of the comparison above, so they
    // are written even when no other value differs.
    if (state.CustomPropsChanged) {
        fileprops::ReadCustomRecordset(state, edited);
        if (closedFile) {
            const auto file = openForWriting(state, edited.filename);
            fileprops::RewriteCustomPropertiesInFile(state, fileprops::fileTarget(*file), edited);
        } else {
            const auto document = workbench::ShownActiveDocument(state, workbench);
            if (!document)
                return false;
            fileprops::RewriteCustomProperties(state, fileprops::documentTarget(*document), edited);
        }
    }
    // Reached only when no step returned early or threw. After a refusal or an exception the flag
    // stays set, and the next save tries these properties again.
    state.CustomPropsChanged = false;
    return true;
}

}  // namespace savebeforechange

bool SaveBeforeChange(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        return savebeforechange::saveSteps(state, workbench);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, savebeforechange::kWorkbenchErrorTitle,
                               QStringLiteral("Fehler beim Speichern der Eigenschaften (SaveBeforeChange)!"), caught);
        return false;
    }
}

bool WriteDataToSolidEdge(BrenvikState& state, FormDozezazAZ& workbench)
{
    try {
        const int source = state.CurrentDocument.DocumentSource;
        // Any other source, such as 0, means that no document is loaded.
        if (source != 1 && source != 2) {
            state.ui->message({QStringLiteral("Eintrag SE"), QStringLiteral("Es sind keine Daten zur Speicherung vorhanden!"),
                               ui::Icon::Warning, ui::Buttons::Ok, 0});
            return false;
        }
        if (source == 2 && state.EventsActive == 1) {
            // The before-save handler writes the workbench's data into the file and the database.
            const auto document = workbench::ShownActiveDocument(state, workbench);
            if (!document)
                return false;
            if (!document->readOnly())
                document->save();
            state.WorkbenchTaskPending = false;
            return true;
        }
        // saveSteps asks its guard only for an open document. This check also covers a closed
        // file's data, which must not be written while another document is active.
        if (!workbench::CheckActiveDocumentMatches(state, workbench))
            return false;
        // On failure WorkbenchTaskPending keeps its value, so the task still counts as open.
        if (!SaveBeforeChange(state, workbench))
            return false;
        state.WorkbenchTaskPending = false;
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, savebeforechange::kWorkbenchErrorTitle,
                               QStringLiteral("Fehler beim Eintragen der Daten in die Solid Edge-Datei!"), caught);
        return false;
    }
}

bool CheckDocNameAndRevision(BrenvikState& state, FormDozezazAZ& workbench)
{
    const auto refuse = [&](const QString& title, const QString& text) {
        state.ui->focus(&workbench);
        state.ui->message({title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
        return false;
    };
    // Tests the record, not the boxes. The name comes first, so with both values empty a single
    // box about the name appears.
    if (state.CurrentDocument.DokuBez.isEmpty())
        return refuse(QStringLiteral("DA-Zada: Dokumentname"), QStringLiteral("Der Dokumentname fehlt!"));
    if (state.CurrentDocument.RevBez.isEmpty())
        return refuse(QStringLiteral("DA-Zada: Revision"), QStringLiteral("Die Revision fehlt!"));
    return true;
}

}  // namespace loadsave
