/*
 * Moves the workbench into the database in two halves. The first fills EditedDocument from the
 * boxes and lists and checks it without writing; the second writes the document row, its satellite
 * rows and the change time in one transaction. Only the checked row is handed from one to the
 * other, while the record and the lists stay in state, so neither may change between the two
 * calls. Failures end in a report and an empty or false result.
 */
#include "brenvik/fileprops/SaveRecordBeforeSwitch.h"

#include "brenvik/fileprops/CollectFormProperties.h"
#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/WarningTitles.h"
#include "brenvik/records/ConflictLines.h"
#include "brenvik/records/UserPropertyRows.h"
#include "brenvik/records/WriteDocumentRecord.h"
#include "brenvik/records/WriteSteps.h"
#include "brenvik/records/ZusDokuLinks.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/ValueErrors.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"

#include <QGroupBox>
#include <QLineEdit>

#include <optional>
#include <vector>

namespace fileprops {

namespace {

const QString kSaveFailure = QStringLiteral("Fehler beim Speichern der Eigenschaften in die Datenbank")
                             + records::kLineBreak + QStringLiteral("vor dem Wechsel zu einer anderen Datei!");

// A list that does not exist counts as empty, so its stored rows are deleted just like those of an
// emptied list.
int rowsOf(const std::shared_ptr<db::Recordset>& list)
{
    return list ? list->recordCount() : 0;
}

void emptyWorkbench(BrenvikState& state, FormDozezazAZ& form)
{
    for (QLineEdit* box : {form.TxtDokuBezVorh, form.TxtRevBezVorh, form.TxtDokuBezNeu, form.TxtRevBezNeu,
                           form.TxtDateiName, form.Txtfilename})
        box->clear();
    form.FrmSaveImg[8]->setVisible(false);
    state.NoDocumentBound = true;
}

void fillBenutzDefList(BrenvikState& state, records::DocumentRecord& edited)
{
    // Entries past the end of the list must be empty, not left over from an earlier collection.
    edited.BenutzDef.fill({});
    // An exception inside the loop skips the reset at the end; the catch block of
    // PrepareDocumentRecordBeforeSwitch clears the flag then.
    state.CustomPropsBusy = true;
    if (db::Recordset* list = state.CustomPropsRecordset.get(); list && list->recordCount() > 0) {
        int i = 0;
        for (list->moveFirst(); !list->eof(); list->moveNext()) {
            // Tested before the entry is stored: exactly kBenutzDefEntries rows fit, and one more
            // fails before the array is overrun.
            if (i == records::kBenutzDefEntries)
                failOutOfRange();
            edited.BenutzDef[i++] = {(*list)["Name"].text(), (*list)["Wert"].text(), (*list)["Type"].text()};
        }
    }
    state.CustomPropsBusy = false;
}

// Writes the checked row, its satellite rows and the change time in one transaction;
// the deletes empty the satellites whose workbench list has no row.
bool writeRows(BrenvikState& state, const records::DocumentRowWrite& row, const QString& workbenchPath)
{
    records::DocumentRecord& edited = state.EditedDocument;
    const bool additional = rowsOf(state.ZusDokuRecordset) > 0;
    const bool custom = rowsOf(state.CustomPropsRecordset) > 0;
    // Done ahead of the transaction, so the links are settled before any row changes.
    const std::vector<records::PreparedLink> links =
        records::PrepareUserPropsAndZusDoku(state, edited, edited.filename);
    // Separates a failure of the document row from a later one. NewDocTaskPending is cleared only
    // for the former; a failing satellite or change time leaves it set.
    bool rowWritten = false;
    // The writers fill in Erstellt and work the user-defined list in place; a rollback gives both back.
    const QDateTime erstellt = edited.Erstellt;
    const auto benutzDef = edited.BenutzDef;
    const bool written = records::writeInOneTransaction(state, kMainFormErrorTitle, kSaveFailure, [&] {
        records::WriteDocumentRow(state, row, edited);
        rowWritten = true;
        // One filled list is enough to run the common writer. With one link and no properties it
        // runs for the link, and the delete below then removes the stored properties.
        if (additional || custom)
            records::WriteUserPropsAndZusDokuRows(state, edited, edited.filename, links);
        if (!custom)
            records::DeleteUserPropRows(state, workbenchPath, edited.DokuBez, edited.RevBez);
        if (!additional)
            records::DeleteZusDokuLinkRows(state, workbenchPath);
        // Inside the transaction, so no change time remains for a row that was rolled back.
        startup::WriteChangeTimeRow(state, int16_t(edited.DocType));
    });
    if (written) {
        state.TimeStampPending = false;
        return true;
    }
    edited.Erstellt = erstellt;
    edited.BenutzDef = benutzDef;
    if (!rowWritten)
        state.NewDocTaskPending = false;
    return false;
}

}  // namespace

std::optional<records::DocumentRowWrite> PrepareDocumentRecordBeforeSwitch(BrenvikState& state)
{
    records::DocumentRecord& edited = state.EditedDocument;
    try {
        FormDozezazAZ& form = loadedWorkbench(state);
        records::ClearDocumentRecord(edited);
        // The pair is chosen as a whole: a complete key in the other two boxes does not help when
        // the chosen pair has a gap.
        edited.DokuBez = (state.DocumentInDatabase ? form.TxtDokuBezVorh : form.TxtDokuBezNeu)->text();
        edited.RevBez = (state.DocumentInDatabase ? form.TxtRevBezVorh : form.TxtRevBezNeu)->text();
        if (edited.RevBez.isEmpty() || edited.DokuBez.isEmpty()) {
            emptyWorkbench(state, form);
            return std::nullopt;
        }
        if (!CollectFormProperties(state))
            return std::nullopt;
        // The list fills slots by number, so slots without a row have to be emptied first.
        edited.ZusDoku.fill(QString());
        zusDokuListIntoRecord(state, edited);
        fillBenutzDefList(state, edited);
        std::optional<records::DocumentRowWrite> row =
            records::CheckDocumentRecord(state, state.CurrentTableName, edited, true);
        if (!row)
            state.NewDocTaskPending = false;
        return row;
    } catch (const std::exception& caught) {
        // Either list may have been in progress when the exception came, so both flags are
        // cleared.
        state.ZusDokuListBusy = false;
        state.CustomPropsBusy = false;
        startup::reportFailure(*state.ui, state.MainWindow, kMainFormErrorTitle, kSaveFailure, caught);
        return std::nullopt;
    }
}

bool WritePreparedDocumentRecord(BrenvikState& state, const records::DocumentRowWrite& row)
{
    try {
        // ui::ProgramEnded, thrown when the user ends the program at an error box, is not caught
        // here and reaches the caller.
        return writeRows(state, row, loadedWorkbench(state).Txtfilename->text());
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, kMainFormErrorTitle, kSaveFailure, caught);
        return false;
    }
}

void SaveDocumentRecordBeforeSwitch(BrenvikState& state)
{
    if (const std::optional<records::DocumentRowWrite> row = PrepareDocumentRecordBeforeSwitch(state))
        WritePreparedDocumentRecord(state, *row);
}

}  // namespace fileprops
