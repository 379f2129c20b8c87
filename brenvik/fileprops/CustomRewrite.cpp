/*
 * Brings the custom property set of a document into line with the rows of a record.
 * ReadCustomRecordset fills the record from the workbench list, and one of the two public rewrites
 * then applies it, to an open document or to a closed file. Both share rewrite, which removes
 * items without a matching row, adds the rows left over and saves last. They differ in how they
 * report an error and in the closed file's check of read-only flag and status.
 */
#include "brenvik/fileprops/CustomRewrite.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/fileprops/PropertyNames.h"
#include "common/fileprops/ValueErrors.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Ui.h"


#include <exception>
#include <memory>

namespace fileprops {

namespace {

const QString kRewriteFailure = QStringLiteral("Fehler beim Eintrag 'Benutzerdefiniert' in Solid Edge-Datei!");

// A row matches an item of its name whose value the list showed as the row holds it (an
// open document's list shows it trimmed), or, for a date item, a value that reads as the
// same date: such an item stays as the file holds it.
bool matches(const records::BenutzDefEntry& row, const QString& name, const QVariant& value)
{
    // Names are compared exactly, including upper and lower case.
    if (row.Name != name)
        return false;
    const QString text = valueText(value);
    if (row.Wert == text || row.Wert == trimBlanks(text))
        return true;
    if (value.typeId() != QMetaType::QDateTime)
        return false;
    // A row showing "02.01.2005" thus matches a date item of 2 January 2005, 00:00. Text that
    // cannot be read as a date matches nothing.
    const std::optional<QDateTime> rowDate = runtime::parseDateTime(row.Wert);
    return rowDate && *rowDate == value.toDateTime();
}

// Uses up the record: matched rows lose their names. A second call with the same record would find
// no row for those items and delete them, so fill it anew before each rewrite.
void rewrite(const PropertyTarget& target, records::DocumentRecord& record)
{
    cad::PropertySets& sets = target.sets;
    cad::PropertySet& custom = sets.item(kCustomSet);
    // Numbering starts where the sets say, and the end is worked out anew on each pass because
    // remove shrinks the set. After a removal number stays, as the next item moves into its place:
    // from 0 with three items, removing 1 brings the former item 2 to 1, and the loop ends at 2.
    for (int number = sets.firstIndex(); number < sets.firstIndex() + custom.count();) {
        const cad::PropertyItem& item = custom.item(number);
        const QString name = item.name();
        if (name.isEmpty() || isSuiteFamilyName(name)) {
            ++number;
            continue;
        }
        records::BenutzDefEntry* found = nullptr;
        for (records::BenutzDefEntry& row : record.BenutzDef) {
            if (matches(row, name, item.value())) {
                found = &row;
                break;
            }
        }
        if (found) {
            // An emptied name marks the row as done: it can match no second item, and the loop
            // that adds rows passes over it.
            found->Name.clear();
            ++number;
        } else {
            custom.remove(number);
        }
    }
    // What is left is new or has a changed value; in the second case the old item has been removed
    // above, so no name is doubled.
    for (const records::BenutzDefEntry& row : record.BenutzDef) {
        if (!row.Name.isEmpty())
            custom.add(row.Name, row.Wert);
    }
    // Reached only when all removals and additions went through; an exception before it skips the
    // save.
    target.save();
}

}  // namespace

bool DocumentTakesCustomName(BrenvikState& state, const QString& name)
{
    const records::DocumentRecord& loaded = state.CurrentDocument;
    try {
        if (loaded.DocumentSource == 1 && state.automation) {
            const std::unique_ptr<cad::FileProperties> file = state.automation->createFileProperties();
            file->open(loaded.filename, true);
            return file->item(kCustomSet).takesName(name);
        }
        if (loaded.DocumentSource == 2 && state.SEApplication)
            return state.SEApplication->activeDocument()->properties().item(kCustomSet).takesName(name);
    } catch (const std::exception&) {
    }
    // Also reached when the question itself throws, so a document that cannot be asked does not
    // block the name.
    return true;
}

void ReadCustomRecordset(BrenvikState& state, records::DocumentRecord& record)
{
    db::Recordset* list = state.CustomPropsRecordset.get();
    if (!list || list->recordCount() == 0)
        return;
    // Marks the list as busy while its cursor moves. It is cleared on both ways out, in the
    // failure case before the box opens.
    state.CustomPropsBusy = true;
    try {
        int k = 0;
        for (list->moveFirst(); !list->eof(); list->moveNext()) {
            if (k == records::kBenutzDefEntries)
                failOutOfRange();
            // Entries beyond the last row keep their contents, so the record should come with
            // BenutzDef emptied.
            record.BenutzDef[k++] = {(*list)["Name"].textOrEmpty(), (*list)["Wert"].textOrEmpty(),
                                     (*list)["Type"].textOrEmpty()};
        }
    } catch (const std::exception& caught) {
        state.CustomPropsBusy = false;
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Lesen Recordset 'Benutzerdefiniert'!"), caught);
    }
    state.CustomPropsBusy = false;
}

bool RewriteCustomProperties(BrenvikState& state, const PropertyTarget& target, records::DocumentRecord& record)
{
    try {
        rewrite(target, record);
        return true;
    } catch (const std::exception& caught) {
        state.ui->focus(state.MainWindow);
        state.ui->message({QString(), kRewriteFailure});
        startup::ShowErrorBox(*state.ui, startup::errorOf(caught, state.ui->programName()));
        return false;
    }
}

bool RewriteCustomPropertiesInFile(BrenvikState& state, const PropertyTarget& target, records::DocumentRecord& record)
{
    // Tested before rewrite, so neither file nor record changes, and this false comes without a
    // box.
    if (state.CurrentReadOnly || record.Status > 2)
        return false;
    try {
        rewrite(target, record);
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle, kRewriteFailure, caught);
        return false;
    }
}

}  // namespace fileprops
