/*
 * Stamps the active document that the workbench shows with the user's name and the current date.
 * The click handler chooses the way: if the change list has rows, the last one is stamped,
 * otherwise the document's author and creation date are set. Both ways fill the two author boxes,
 * save the file's properties and then bring the lists and records in line, marking the stamp as
 * pending and the entries as changed. A failure on either way is thrown and ends in the handler's
 * single message.
 */
#include "brenvik/titleblock/TimeStamp.h"

#include "brenvik/fileprops/CustomRewrite.h"
#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/PropertyNames.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySets.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>
#include <QTableView>

#include <exception>

namespace titleblock {

namespace timestamp {

// Positions within the Summary set; stampAuthor addresses both items by number instead of by name.
constexpr int kAuthorPosition = 3;
constexpr int kCreationDatePosition = 11;

void warn(BrenvikState& state, FormDozezazAZ& workbench, const QString& title, const QString& text)
{
    state.ui->focus(&workbench);
    state.ui->inform(title, text, ui::Icon::Warning);
}

// The text given here does not reach the user, as the click handler shows its own fixed message.
// Since this never returns, the code after a check can use the found items without testing them
// again.
[[noreturn]] void failMissing(const QString& what)
{
    throw runtime::Error(5, QStringLiteral("Brenvik"), what);
}

// The last change line gets the user and today's date, in the list, the edited record and
// the file's custom set; everything is checked before anything is written.
void stampRevision(BrenvikState& state, FormDozezazAZ& workbench, cad::Document& document)
{
    db::Recordset& lines = *state.RevisionRecordset;
    // Needs at least one row, which the click handler has checked. The list stays on this row, and
    // the values set further down go into it.
    lines.moveLast();
    const QString designation = lines["Nr"].textOrEmpty();
    // Letter case does not matter, so "a" matches "A". On a mismatch the user is told and nothing
    // has been changed yet.
    if (runtime::upper(designation) != runtime::upper(state.CurrentDocument.RevBez)) {
        warn(state, workbench, QStringLiteral("Keine Übereinstimmung bei der Revision"),
             QStringLiteral("Keine Übereinstimmung bei der Revision!\r\n\r\n"
                            "Revisionsnummer <> Revisionsnummer der Änderungszeile."));
        return;
    }
    const int n = lines.recordCount();
    // Checked before n - 1 serves as an index into the record's entries: nine rows give index 8, a
    // tenth would point past the end.
    if (n > records::kRevisionEntries)
        failMissing(QStringLiteral("Mehr als neun Änderungszeilen"));
    cad::PropertySet& custom = document.properties().item(fileprops::kCustomSet);
    cad::PropertyItem* nameItem = custom.find(fileprops::revisionItemName(designation, QStringLiteral("_Name")));
    cad::PropertyItem* dateItem = custom.find(fileprops::revisionItemName(designation, QStringLiteral("_Datum")));
    if (!nameItem || !dateItem)
        failMissing(QStringLiteral("Die Revisionseigenschaften fehlen in der Datei"));

    workbench.txtAutor[0]->setText(state.UserName);
    workbench.txtAutor[1]->setText(runtime::Clock::now().toString(QStringLiteral("dd.MM.yy")));
    // Read back from the boxes, so that file, list and record receive exactly what the user sees.
    const QString date = workbench.txtAutor[1]->text();
    const QString name = workbench.txtAutor[0]->text();
    nameItem->setValue(name);
    dateItem->setValue(date);
    document.saveProperties();
    // The list and the record follow the file only once it took the stamp.
    lines["Datum"].setValue(date);
    lines["Name"].setValue(name);
    lines.update();
    records::RevisionEntry& entry = state.EditedDocument.Revisions[size_t(n - 1)];
    entry.Datum = date;
    entry.Name = name;
    state.TimeStampPending = true;
    state.EntriesChanged = true;
}

// Sets the row of that exact name in the user-defined list, or adds it.
void setListRow(db::Recordset& list, const QString& name, const QString& value)
{
    bool found = false;
    // An empty list has no first row to move to, so the search is skipped. On a hit the loop stops
    // at once, which leaves the list on that row for the value written below; names must agree in
    // letter case.
    if (list.recordCount() > 0)
        for (list.moveFirst(); !list.eof(); list.moveNext())
            if (list["Name"].textOrEmpty() == name) {
                found = true;
                break;
            }
    if (!found) {
        list.addNew();
        list["Name"].setValue(name);
        list["Type"].setValue(QStringLiteral("Text"));
    }
    list["Wert"].setValue(value);
    list.update();
}

// The user becomes the author and now the creation date, in the file's summary and
// custom sets, the records and the user-defined list.
void stampAuthor(BrenvikState& state, FormDozezazAZ& workbench, cad::Document& document)
{
    // The clock is read once, so the boxes, the file and the records cannot fall on different
    // minutes.
    const QDateTime now = runtime::Clock::now();
    workbench.txtAutor[0]->setText(state.UserName);
    workbench.txtAutor[1]->setText(now.toString(QStringLiteral("dd.MM.yy hh:mm")));
    const QString author = workbench.txtAutor[0]->text();
    const QString created = workbench.txtAutor[1]->text();
    cad::PropertySets& sets = document.properties();
    cad::PropertySet& summary = sets.item(QString::fromUtf16(cad::sets::Summary));
    summary.item(kAuthorPosition).setValue(state.UserName);
    // The summary gets the full time, while the text in the boxes and the custom set stops at the
    // minute.
    summary.item(kCreationDatePosition).setValue(now);
    cad::PropertySet& custom = sets.item(fileprops::kCustomSet);
    custom.add(fileprops::kCreatedName, author);
    custom.add(fileprops::kCreatedDate, created);
    document.saveProperties();
    // Seconds are dropped so that the records agree with the displayed text: 14:07:35 becomes
    // 14:07:00.
    const QDateTime createdValue(now.date(), QTime(now.time().hour(), now.time().minute()));
    for (records::DocumentRecord* record : {&state.CurrentDocument, &state.EditedDocument}) {
        record->Autor = author;
        record->Erstellt = createdValue;
    }
    state.TimeStampPending = true;
    // Set while the code itself changes the list and cleared after the last row; if something
    // throws in between, the click handler clears it.
    state.CustomPropsBusy = true;
    if (!state.CustomPropsRecordset) {
        state.CustomPropsRecordset = fileprops::newCustomPropsList();
        // A new list has to be given to the grid before rows go in, or the grid would not show
        // them. The cast is unchecked and requires the grid's model to be a RecordsetTableModel.
        static_cast<db::RecordsetTableModel*>(workbench.DataGridBenutzDef->model())
            ->setRecordset(state.CustomPropsRecordset.get());
    }
    setListRow(*state.CustomPropsRecordset, fileprops::kCreatedName, author);
    setListRow(*state.CustomPropsRecordset, fileprops::kCreatedDate, created);
    state.CustomPropsBusy = false;
    // Called once both rows are in the list, so the edited record is read from its finished state.
    fileprops::ReadCustomRecordset(state, state.EditedDocument);
    state.EntriesChanged = true;
}

}  // namespace timestamp

void CmChangeAutor_Click(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace timestamp;
    try {
        // The stamp goes into the file the workbench shows, never into another active one.
        const std::shared_ptr<cad::Document> document = workbench::ShownActiveDocument(state, workbench);
        if (!document)
            return;
        if (document->readOnly()) {
            warn(state, workbench, QStringLiteral("Zeitstempel"),
                 QStringLiteral("Das Dokument ist schreibgeschützt!\r\n\r\nDer Zeitstempel kann nicht angebracht werden."));
            state.TimeStampPending = false;
            return;
        }
        // A list that is absent and one without rows are treated alike: both lead to the author
        // stamp.
        if (state.RevisionRecordset && state.RevisionRecordset->recordCount() > 0)
            stampRevision(state, workbench, *document);
        else
            stampAuthor(state, workbench, *document);
    } catch (const std::exception&) {
        // The exception may have left stampAuthor before it reset this flag, so it is cleared
        // here; after other failures this changes nothing that stampAuthor had set.
        state.CustomPropsBusy = false;
        warn(state, workbench, QStringLiteral("Ändern Autor"),
             QStringLiteral("Fehler beim Ändern des Autors!\r\n\r\nAutor und Erstelldatum konnte nicht geändert werden."));
    }
}

}  // namespace titleblock
