/*
 * Gathers the workbench's boxes and lists into the edited record and compares that record with the
 * loaded one. What the window does not offer for editing, such as author, creation date and
 * template, is copied from the loaded record. CollectFormProperties has to run first, since
 * ComparePropertiesInOut looks only at the two records in the state and never at the window.
 * Errors while collecting are caught in one place and reported there.
 */
#include "brenvik/fileprops/CollectFormProperties.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/WarningTitles.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/PropertyNames.h"
#include "common/fileprops/ValueErrors.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"

#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace fileprops {

namespace {

void collectRevisions(BrenvikState& state, records::DocumentRecord& edited)
{
    // Without a list or rows the revision entries and Aenderung stay as the caller left them.
    db::Recordset* list = state.RevisionRecordset.get();
    if (!list || list->recordCount() == 0)
        return;
    list->moveFirst();
    const int count = list->recordCount();
    for (int r = 1; r <= count; ++r) {
        // Checked before the entry is touched, so a surplus row never writes past the array; the
        // rows before it are already stored.
        if (r > records::kRevisionEntries)
            failOutOfRange();
        records::RevisionEntry& entry = edited.Revisions[r - 1];
        entry.Nr = (*list)["Nr"].textOrEmpty();
        entry.Datum = (*list)["Datum"].textOrEmpty();
        entry.Name = (*list)["Name"].textOrEmpty();
        entry.Text = (*list)["Text"].textOrEmpty();
        list->moveNext();
    }
    // The change text is that of the last row: with three rows it comes from Revisions[2]. The
    // empty list has returned above, so count - 1 is not negative.
    edited.Aenderung = edited.Revisions[count - 1].Text;
}

}  // namespace

bool CollectFormProperties(BrenvikState& state)
{
    records::DocumentRecord& edited = state.EditedDocument;
    const records::DocumentRecord& current = state.CurrentDocument;
    try {
        FormDozezazAZ& form = loadedWorkbench(state);
        edited.DocumentSource = current.DocumentSource;
        edited.DocType = current.DocType;
        edited.filename = form.Txtfilename->text();
        // Derived from the file name just read, so it has to follow that line.
        edited.Folder = records::PathOfFile(edited.filename);
        edited.Dateiname = form.TxtDateiName->text();
        // The button's index is the status number. If no button is checked, Status keeps the value
        // it had.
        for (int i = 0; i < 6; ++i) {
            if (form.OpStatusBestand[i]->isChecked())
                edited.Status = i;
        }
        edited.Autor = current.Autor;
        edited.Erstellt = current.Erstellt;
        // The order must match the numbering of the TxtEigenSE boxes: box 0 fills Projekt, box 6
        // Kategorie.
        QString* const standard[] = {&edited.Projekt, &edited.Material, &edited.Titel, &edited.Thema,
                                     &edited.Manager, &edited.Firma,    &edited.Kategorie};
        for (int i = 0; i < 7; ++i) {
            // The trimmed text goes back into the box first, so window and record hold the same
            // value.
            form.TxtEigenSE[i]->setText(trimBlanks(form.TxtEigenSE[i]->text()));
            *standard[i] = form.TxtEigenSE[i]->text();
        }
        edited.Vorlage = current.Vorlage;
        edited.Stichwoerter = form.TxtStich->text();
        edited.Kommentar = form.TxtKomm->text();
        for (int i = 0; i < records::kMainValues; ++i)
            edited.Hauptmerkmal[i] = form.TxtMerkA_G5[i]->text();
        for (int i = 0; i < records::kMainValues; ++i)
            edited.Hauptwert[i] = mainValueOfBox(*form.TxtHW[i]);
        for (int i = 0; i < records::kMainValues; ++i)
            edited.Alias[i] = form.TxtDimName[i]->text();
        collectRevisions(state, edited);
        zusDokuListIntoRecord(state, edited);
        return true;
    } catch (const std::exception& caught) {
        // Cleared on failure too, so that an interrupted collection does not leave the list marked
        // as busy.
        state.ZusDokuListBusy = false;
        startup::reportFailure(*state.ui, state.MainWindow, kMainFormErrorTitle,
                               QStringLiteral("Fehler beim Lesen der Eigenschaften aus Formular!"), caught);
        return false;
    }
}

bool ComparePropertiesInOut(BrenvikState& state)
{
    const records::DocumentRecord& edited = state.EditedDocument;
    const records::DocumentRecord& current = state.CurrentDocument;
    // A text field missing from this table could be edited without the comparison noticing it.
    const QString records::DocumentRecord::*const texts[] = {
        &records::DocumentRecord::DokuBez,   &records::DocumentRecord::RevBez,   &records::DocumentRecord::Projekt,
        &records::DocumentRecord::Material,  &records::DocumentRecord::Titel,    &records::DocumentRecord::Thema,
        &records::DocumentRecord::Manager,   &records::DocumentRecord::Firma,    &records::DocumentRecord::Kategorie,
        &records::DocumentRecord::Stichwoerter, &records::DocumentRecord::Kommentar};
    for (const auto field : texts) {
        if (edited.*field != current.*field)
            return false;
    }
    // This form of std::equal takes its length from the edited values, so the current ones must be
    // at least as many.
    if (edited.Hauptmerkmal != current.Hauptmerkmal || edited.Alias != current.Alias
        || !std::equal(edited.Hauptwert.begin(), edited.Hauptwert.end(), current.Hauptwert.begin(), sameMainValue))
        return false;
    for (int r = 0; r < records::kRevisionEntries; ++r) {
        const records::RevisionEntry& a = edited.Revisions[r];
        const records::RevisionEntry& b = current.Revisions[r];
        // sameRevisionDate takes the loaded date first and the edited one second, the reverse of
        // the comparisons beside it.
        if (a.Nr != b.Nr || !sameRevisionDate(b.Datum, a.Datum) || a.Name != b.Name || a.Text != b.Text)
            return false;
    }
    return edited.ZusDoku == current.ZusDoku;
}

}  // namespace fileprops
