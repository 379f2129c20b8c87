/*
 * Gathers the list-like custom properties of a model and puts them into the workbench's three
 * lists. Revision items are only collected at first and become list rows in finish(), while
 * additional documents and user-defined properties go straight into their recordsets in state. The
 * mode and the row counts given to the constructor decide which lists are filled. finish() has to
 * run after the last item, because it also ends the busy state of the user-defined properties and
 * connects the grids to the current recordsets.
 */
#include "brenvik/titleblock/ModelLists.h"

#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/titleblock/ModelTakeOver.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/fileprops/PropertyNames.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include <exception>

namespace titleblock {

namespace modellists {

// The grid's model must already be a RecordsetTableModel, as the cast does not check it; list may
// be null when no recordset has been created.
void show(QTableView* grid, db::Recordset* list)
{
    static_cast<db::RecordsetTableModel*>(grid->model())->setRecordset(list);
}

// The revision date as the list shows it: day without leading zero, "d.mm.yy".
QString listDate(const QString& value)
{
    // 5 March 2024 becomes "5.03.24"; text that is not a date is kept unchanged.
    const std::optional<QDateTime> date = runtime::parseDateTime(value);
    return date ? date->toString(QStringLiteral("d.MM.yy")) : value;
}

}  // namespace modellists

ModelLists::ModelLists(BrenvikState& state, FormDozezazAZ& workbench, int mode, ModelListCounts counts,
                       bool onlyWithValue)
    : state_(state), workbench_(workbench), mode_(mode), counts_(counts), onlyWithValue_(onlyWithValue)
{
}

bool ModelLists::takesRevisions() const
{
    // When everything is taken, existing revisions are kept unless the count is 0, either because
    // the list was empty or because the user agreed to its deletion.
    return mode_ == TakeRevisions || (mode_ == TakeAll && counts_.revisions == 0);
}

bool ModelLists::takesDocuments() const
{
    return mode_ == TakeAdditionalDocuments || (mode_ == TakeAll && counts_.additionalDocuments == 0);
}

bool ModelLists::takesUserProperties() const
{
    // No count is asked here: existing user-defined properties are merged by name, not kept or
    // replaced as a whole.
    return mode_ == TakeUserProperties || mode_ == TakeAll;
}

void ModelLists::collectRevision(const QString& name, const QString& value)
{
    const qsizetype prefix = fileprops::kRevisionPrefix.size();
    // With one-digit designations, "Revision_3_Datum" gives the number "3" and the remaining part
    // "_Datum"; with RevTwoDigit two characters are cut out instead.
    const QString number = name.mid(prefix, state_.RevTwoDigit ? 2 : 1);
    const int row = fileprops::revisionSlot(number);
    // The check must come before the subtraction below, which would turn row 0 into a huge index.
    // The error ends the whole take-over in GetModelData.
    if (row < 1 || row > records::kRevisionEntries)
        throw runtime::Error(9, QStringLiteral("Brenvik"), QStringLiteral("Index außerhalb des gültigen Bereichs"));
    records::RevisionEntry& entry = revisions_.at(size_t(row - 1));
    entry.Nr = number;
    const QString part = name.mid(prefix + number.size());
    if (part.startsWith(u"_Datum"))
        entry.Datum = value;
    else if (part.startsWith(u"_Name"))
        entry.Name = value;
    else if (part.startsWith(u"_Text"))
        entry.Text = value;
}

void ModelLists::addDocument(const QString& name, const QString& value)
{
    const qsizetype prefix = fileprops::kZusDokuPrefix.size();
    const QString number = name.mid(prefix, 2);
    if (!takesDocuments() || !runtime::isNumeric(number))
        return;
    const QString path = fileprops::withoutSendFlag(value);
    if (!state_.ZusDokuRecordset)
        state_.ZusDokuRecordset = fileprops::newZusDokuList();
    db::Recordset& list = *state_.ZusDokuRecordset;
    // The flag covers the walk through the list and the new row; if something throws in between,
    // GetModelData's handler clears it.
    state_.ZusDokuListBusy = true;
    bool listed = false;
    if (list.recordCount() > 0)
        for (list.moveFirst(); !list.eof() && !listed; list.moveNext())
            listed = list["filename"].textOrEmpty() == path;
    if (!listed)
        fileprops::addZusDokuRow(list, number, path);
    state_.ZusDokuListBusy = false;
}

bool ModelLists::isRecipient(const QString& name) const
{
    try {
        return state_.DbConnection
            .firstRow(QStringLiteral("SELECT 1 FROM Adresstabelle WHERE Kennung = ?"), {name})
            .has_value();
    } catch (const std::exception&) {
        // A failed lookup counts as "no recipient", so the property is taken over rather than the
        // whole run ended.
        return false;
    }
}

void ModelLists::takeUserProperty(const QString& name, const QString& value)
{
    // Set even when the item is then skipped, and left set between items; finish() clears it for
    // the same modes in which this method is called.
    state_.CustomPropsBusy = true;
    if ((onlyWithValue_ && fileprops::trimBlanks(value).isEmpty()) || isRecipient(name))
        return;
    if (!state_.CustomPropsRecordset)
        state_.CustomPropsRecordset = fileprops::newCustomPropsList();
    db::Recordset& list = *state_.CustomPropsRecordset;
    bool found = false;
    if (list.recordCount() > 0)
        for (list.moveFirst(); !list.eof(); list.moveNext())
            if (list["Name"].textOrEmpty() == name) {
                found = true;
                // Leaving the loop at once keeps the cursor on the matching row, so the values
                // below go into it; otherwise addNew has made a new row the current one.
                break;
            }
    if (!found) {
        list.addNew();
        list["Name"].setValue(name);
    }
    list["Wert"].setValue(value);
    list["Type"].setValue(QStringLiteral("Text"));
    list.update();
    state_.CustomPropsChanged = true;
}

void ModelLists::finish()
{
    using namespace modellists;
    if (takesRevisions()) {
        state_.RevisionRecordset = fileprops::newRevisionList();
        db::Recordset& list = *state_.RevisionRecordset;
        // n is the fixed slot, not the list row: with only slots 1 and 3 collected the list gets
        // two rows, but the entries go to Revisions[0] and Revisions[2].
        for (size_t n = 0; n < revisions_.size(); ++n) {
            const records::RevisionEntry& entry = revisions_[n];
            if (entry.Nr.isEmpty())
                continue;
            list.addNew();
            list["Nr"].setValue(entry.Nr);
            list["Datum"].setValue(listDate(entry.Datum));
            list["Name"].setValue(entry.Name);
            list["Text"].setValue(entry.Text);
            list.update();
            state_.EditedDocument.Revisions[n] = {entry.Nr, listDate(entry.Datum), entry.Name, entry.Text};
        }
    }
    // Wider than takesRevisions(): the grid and buttons are refreshed even when the existing
    // revisions were kept.
    if (mode_ == TakeRevisions || mode_ == TakeAll) {
        db::Recordset* list = state_.RevisionRecordset.get();
        const bool rows = list && list->recordCount() > 0;
        if (rows)
            list->moveLast();
        workbench_.LabelDoku[68]->setEnabled(rows);
        workbench_.CmEditChange->setEnabled(rows);
        show(workbench_.DataGridRevision, list);
    }
    if (takesUserProperties()) {
        state_.CustomPropsBusy = false;
        db::Recordset* list = state_.CustomPropsRecordset.get();
        if (list && list->recordCount() > 0)
            list->moveFirst();
        show(workbench_.DataGridBenutzDef, list);
    }
    if (mode_ == TakeAdditionalDocuments || mode_ == TakeAll) {
        db::Recordset* list = state_.ZusDokuRecordset.get();
        if (list && list->recordCount() > 0)
            list->moveFirst();
        // Needed even when no document was added, because askAboutLists may have replaced the
        // recordset the grid was showing.
        show(workbench_.DataGridZusDoku, list);
    }
}

}  // namespace titleblock
