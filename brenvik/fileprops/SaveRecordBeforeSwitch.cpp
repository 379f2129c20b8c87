#include "brenvik/fileprops/SaveRecordBeforeSwitch.h"

#include "brenvik/fileprops/CollectFormProperties.h"
#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/WarningTitles.h"
#include "brenvik/records/ConflictLines.h"
#include "brenvik/records/UserPropertyRows.h"
#include "brenvik/records/WriteDocumentRecord.h"
#include "brenvik/records/ZusDokuLinks.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/WriteChangeTime.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/ValueErrors.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"

#include <QGroupBox>
#include <QLineEdit>

namespace fileprops {

namespace {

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
    edited.BenutzDef.fill({});
    state.CustomPropsBusy = true;
    if (db::Recordset* list = state.CustomPropsRecordset.get(); list && list->recordCount() > 0) {
        int i = 0;
        for (list->moveFirst(); !list->eof(); list->moveNext()) {
            if (i == records::kBenutzDefEntries)
                failOutOfRange();
            edited.BenutzDef[i++] = {(*list)["Name"].text(), (*list)["Wert"].text(), (*list)["Type"].text()};
        }
    }
    state.CustomPropsBusy = false;
}

}  // namespace

void SaveDocumentRecordBeforeSwitch(BrenvikState& state)
{
    records::DocumentRecord& edited = state.EditedDocument;
    try {
        FormDozezazAZ& form = loadedWorkbench(state);
        records::ClearDocumentRecord(edited);
        edited.DokuBez = (state.DocumentInDatabase ? form.TxtDokuBezVorh : form.TxtDokuBezNeu)->text();
        edited.RevBez = (state.DocumentInDatabase ? form.TxtRevBezVorh : form.TxtRevBezNeu)->text();
        if (edited.RevBez.isEmpty() || edited.DokuBez.isEmpty()) {
            emptyWorkbench(state, form);
            return;
        }
        CollectFormProperties(state);
        if (!records::WriteDocumentRecord(state, state.CurrentTableName, edited, true)) {
            state.NewDocTaskPending = false;
            return;
        }
        edited.ZusDoku.fill(QString());
        zusDokuListIntoRecord(state, edited);
        fillBenutzDefList(state, edited);
        const int additional = rowsOf(state.ZusDokuRecordset);
        const int custom = rowsOf(state.CustomPropsRecordset);
        if (additional > 0 || custom > 0)
            records::WriteUserPropsAndZusDoku(state, edited, edited.filename);
        if (custom == 0)
            records::DeleteUserProps(state, form.Txtfilename->text(), edited.DokuBez, edited.RevBez);
        if (additional == 0)
            records::DeleteZusDokuLinks(state, form.Txtfilename->text());
        startup::WriteChangeTime(state, int16_t(edited.DocType));
    } catch (const std::exception& caught) {
        state.ZusDokuListBusy = false;
        state.CustomPropsBusy = false;
        startup::reportFailure(*state.ui, state.MainWindow, kMainFormErrorTitle,
                               QStringLiteral("Fehler beim Speichern der Eigenschaften in die Datenbank")
                                   + records::kLineBreak + QStringLiteral("vor dem Wechsel zu einer anderen Datei!"),
                               caught);
    }
}

}  // namespace fileprops
