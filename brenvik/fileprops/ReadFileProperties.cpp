/*
 * Fills a DocumentRecord from a file's property sets through readProperties and shows what was
 * found in the three recordsets held by the state. One entry point serves a document open in CAD,
 * the other a closed file. Both create the lists before adding rows, because the row helpers work
 * on the recordsets the state points to at that moment. An exception on the way is reported by
 * reportReadFailure and becomes the result false; lists already replaced by then stay in place
 * with the rows added so far.
 */
#include "brenvik/fileprops/ReadFileProperties.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/records/ConflictLines.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/PropertyReader.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QLabel>
#include <QPushButton>

namespace fileprops {

namespace {

const QString kReadFailure = QStringLiteral("Lesen der Eigenschaften einer Solid Edge-Datei in DozezazAZ.!");
const QString kReadCleanFailure = QStringLiteral("Fehler beim Lesen der Eigenschaften einer") + records::kLineBreak
                                  + QStringLiteral("Solid Edge-Datei in DozezazAZ!");

// Does nothing while no workbench is loaded, so a document can be read without the form.
void enableChangeText(BrenvikState& state, bool enabled)
{
    if (!state.Workbench)
        return;
    state.Workbench->LabelDoku[68]->setEnabled(enabled);
    state.Workbench->CmEditChange->setEnabled(enabled);
}

void newLists(BrenvikState& state)
{
    state.RevisionRecordset = newRevisionList();
    // The new revision list has no row yet, so the change text starts disabled; fillRevisionRows
    // enables it again once a row was added.
    enableChangeText(state, false);
    state.ZusDokuRecordset = newZusDokuList();
    state.CustomPropsRecordset = newCustomPropsList();
}

void fillRevisionRows(BrenvikState& state, const records::DocumentRecord& record, const QString& datePattern)
{
    if (addRevisionRows(*state.RevisionRecordset, record, datePattern))
        enableChangeText(state, true);
}

void reportReadFailure(BrenvikState& state, const QString& text, const std::exception& caught)
{
    state.ui->setBusy(false);
    startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle, text, caught);
}

// A dispatch stamp: the name is a recipient's Kennung and the value a protocol path.
bool isDispatchStamp(const BrenvikState& state, const QString& name, const QString& value)
{
    // The suffix test comes first, so the address table is queried only for values that end in
    // ".txt", ignoring letter case and outer blanks.
    if (!value.trimmed().toLower().endsWith(QLatin1String(".txt")))
        return false;
    db::Recordset rows(state.DbConnection, QStringLiteral("SELECT DISTINCT Kennung FROM Adresstabelle WHERE Kennung = ?"),
                       {name}, db::LockType::ReadOnly);
    return !rows.eof();
}

}  // namespace

bool ReadFileProperties(BrenvikState& state, cad::PropertySets& sets, records::DocumentRecord& record, int docType)
{
    try {
        newLists(state);
        state.CustomPropsChanged = false;
        // The record is not emptied before the read, so a main value the file lacks would
        // otherwise keep the number of the previous document.
        record.Hauptwert.fill(0);
        record.DocumentSource = 2;
        const ReadResult read = readProperties(
            sets, record, {.docType = docType, .solidEdgeVersion = state.SolidEdgeVersion, .revTwoDigit = state.RevTwoDigit});
        for (const ZusDokuItem& item : read.zusDoku)
            addZusDokuRow(*state.ZusDokuRecordset, item.numberText, item.value);
        for (const records::BenutzDefEntry& entry : read.custom)
            addCustomPropsRow(*state.CustomPropsRecordset, entry);
        // Two-digit days here, so 5 March 2004 is listed as "05.03.04"; the closed-file read lists
        // it as "5.03.04".
        fillRevisionRows(state, record, QStringLiteral("dd.MM.yy"));
        return true;
    } catch (const std::exception& caught) {
        reportReadFailure(state, kReadFailure, caught);
        return false;
    }
}

bool ReadFilePropertiesClean(BrenvikState& state, cad::FileProperties& file, records::DocumentRecord& record,
                             int docType, bool clean)
{
    try {
        if (!clean)
            newLists(state);
        state.CustomPropsChanged = false;
        ReadOptions options{.closedFile = true, .docType = docType, .revTwoDigit = state.RevTwoDigit};
        if (clean) {
            options.isDispatchStamp = [&](const QString& name, const QString& value) {
                return isDispatchStamp(state, name, value);
            };
            options.saveSets = [&] { file.save(); };
        }
        readProperties(file.propertySets(), record, options);
        // Leaves before the list steps: newLists was not called, so the recordsets may be old ones
        // or null.
        if (clean)
            return true;
        fillRevisionRows(state, record, QStringLiteral("d.MM.yy"));
        // The rows come from the record's slots here, not from the read result, so unfilled slots
        // must be skipped.
        for (const records::BenutzDefEntry& entry : record.BenutzDef) {
            if (!entry.Name.isEmpty())
                addCustomPropsRow(*state.CustomPropsRecordset, entry);
        }
        for (int n = 0; n < records::kZusDokuSlots; ++n) {
            // The slot index itself becomes the number, so slot 5 is listed as "5" and not as
            // "05".
            if (!record.ZusDoku[n].isEmpty())
                addZusDokuRow(*state.ZusDokuRecordset, QString::number(n), record.ZusDoku[n]);
        }
        return true;
    } catch (const std::exception& caught) {
        reportReadFailure(state, kReadCleanFailure, caught);
        return false;
    }
}

}  // namespace fileprops
