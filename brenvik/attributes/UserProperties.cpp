// User-defined properties of register "Benutzerdefin.": the name and value lists from the
// predefined or the used properties of a type, adding, replacing and deleting the
// document's properties in memory, and the dispatch stamps among them.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/attributes/RegisterTypes.h"
#include "brenvik/fileprops/CustomRewrite.h"
#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/attributes/AuswahlListeEigen.h"
#include "common/orders/AddressTable.h"
#include "common/startup/Failure.h"
#include "platform/db/FieldType.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Text.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>

#include <algorithm>
#include <exception>
#include <memory>

namespace attributes {

namespace {

const QString kUserPropertyErrorTitle = QStringLiteral("DA-Zada: Fehler");
// The two captions also carry state: CmAddBenutzDef_Click compares the button's text with
// kChangeCaption to choose between replacing and adding. Code that sets the caption has to use
// these constants.
const QString kChangeCaption = QStringLiteral("Ändern");
const QString kAddCaption = QStringLiteral("Hinzufügen");

// Binds rows to list showing column and keeps the text the box showed before.
void bindKeepingText(QComboBox* list, QLabel* count, std::unique_ptr<db::Recordset> rows, const QString& column)
{
    const QString shown = list->currentText();
    // The recordset is handed on here, so rows must not be used after this line.
    bindValueList(list, count, std::move(rows), column);
    list->setEditText(shown);
}

}  // namespace

void AttributeRegisters::BenutzerDefNameTabelle(int docType)
{
    const int option = optionOfDocType(docType);
    // Types 0 and 5 have no option, so the name list and BenutzDefListTable stay as they were.
    if (option < 0)
        return;
    const QString table = auxTable(state_, startup::BenutzDefMerkmale, option);
    // Stored before the query runs, because the value lookups for a chosen name read the table
    // from this member.
    BenutzDefListTable = table;
    try {
        bindKeepingText(ComboBenutzDefName, LblAnzBenutzDefName,
                        std::make_unique<db::Recordset>(
                            state_.DbConnection,
                            QStringLiteral("SELECT DISTINCT Name FROM ") + db::Connection::quoteIdentifier(table),
                            QVariantList(), db::LockType::ReadOnly),
                        QStringLiteral("Name"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, kUserPropertyErrorTitle,
                               QStringLiteral("Fehler beim Erstellen der Namen für ") + table + u'!', caught);
    }
}

// Offers the names found in the documents' own property table. They have to be filtered one by
// one, so they are copied into a recordset built in memory instead of binding the query itself.
void AttributeRegisters::BenutzerDefUsedTabelle(int docType)
{
    const int option = optionOfDocType(docType);
    if (option < 0)
        return;
    const QString table = tableOfOption(option) + QStringLiteral("BenutzDef");
    BenutzDefListTable = table;
    try {
        auto kept = std::make_unique<db::Recordset>();
        // The recordset has no connection, so its single field is declared before it is opened;
        // the loop below writes that field as index 0.
        kept->appendField(QStringLiteral("Name"), db::FieldType::Text);
        kept->open();
        const db::Recordset names(state_.DbConnection,
                                  QStringLiteral("SELECT DISTINCT Name FROM ") + db::Connection::quoteIdentifier(table),
                                  QVariantList(), db::LockType::ReadOnly);
        // Built once ahead of the loop and used for the test of every name.
        orders::OrderContext context = orderfiles::orderContext(state_);
        // The recipients' keys of dispatch stamps are no names to offer.
        for (int row = 0; row < names.recordCount(); ++row) {
            const QString name = names.valueAt(row, 0).toString();
            if (!orders::KennungExists(context, name)) {
                kept->addNew();
                kept->setValue(0, name);
                kept->update();
            }
        }
        if (kept->recordCount() > 0)
            kept->moveLast();
        bindKeepingText(ComboBenutzDefName, LblAnzBenutzDefName, std::move(kept), QStringLiteral("Name"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, kUserPropertyErrorTitle,
                               QStringLiteral("Fehler beim Erstellen der Namen für ") + table + u'!', caught);
    }
}

// Fills the value box with the values stored for one name in the given table. The name is bound as
// a parameter, and only the table name, which cannot be bound, goes into the text as a quoted
// identifier. Empty values, single blanks and nulls are not offered; a null drops out because NOT
// LIKE on it does not yield true.
void AttributeRegisters::BenutzerDefWertTabelle(const QString& table, const QString& name)
{
    try {
        bindKeepingText(ComboBenutzDefWert, LblAnzBenutzDefWert,
                        std::make_unique<db::Recordset>(
                            state_.DbConnection,
                            QStringLiteral("SELECT DISTINCT Wert FROM %1 WHERE Name = ? AND Wert NOT LIKE '' "
                                           "AND Wert NOT LIKE ' '")
                                .arg(db::Connection::quoteIdentifier(table)),
                            QVariantList{name}, db::LockType::ReadOnly),
                        QStringLiteral("Wert"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, kUserPropertyErrorTitle,
                               QStringLiteral("Fehler beim Erstellen der Werte für\r\nbenutzerdefinierte Merkmale!"),
                               caught);
    }
}

// Chooses the source of the names for the shown document: 0 takes the predefined ones, any other
// index the used ones. For a document type without an option no list is read, but the boxes and
// buttons are still reset.
void AttributeRegisters::OpBenutzDefTable_Click(int i)
{
    try {
        const int docType = state_.CurrentDocument.DocType;
        const int option = optionOfDocType(docType);
        if (option >= 0) {
            if (i == 0)
                BenutzerDefNameTabelle(docType);
            else
                BenutzerDefUsedTabelle(docType);
            OpBenutzDefTabelle[size_t(option)]->setChecked(true);
        }
        // The boxes are emptied only after the list is bound, since bindKeepingText puts the
        // former text back.
        setUserPropertyName(QString());
        ComboBenutzDefWert->setEditText(QString());
        CmViewOrder->setEnabled(false);
        CmAddBenutzDef->setText(kAddCaption);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Auswahl der Tabelle benutzerdef. Eigenschaften"),
                               QStringLiteral("Fehler bei Auswahl der Tabelle benutzerdef. Eigenschaften!"), caught);
    }
}

// Switches the lists to the table of option i, independent of the type of the shown document. The
// first radio button of OpBenutzDefTable tells whether predefined or used names are read.
void AttributeRegisters::OpBenutzDefTabelle_Click(int i)
{
    try {
        // Here the boxes are emptied before binding, so the text that bindKeepingText saves and
        // restores is already empty.
        setUserPropertyName(QString());
        ComboBenutzDefWert->setEditText(QString());
        if (OpBenutzDefTable[0]->isChecked())
            BenutzerDefNameTabelle(docTypeOfOption(i));
        else
            BenutzerDefUsedTabelle(docTypeOfOption(i));
        if (!BenutzDefListTable.isEmpty())
            BenutzerDefWertTabelle(BenutzDefListTable, ComboBenutzDefName->currentText());
        ComboBenutzDefWert->setEditText(QString());
        CmViewOrder->setEnabled(false);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, kUserPropertyErrorTitle,
                               QStringLiteral("Fehler beim Wechsel der Tabelle für\r\nbenutzerdefinierte Eigenschaften!"),
                               caught);
    }
}

void AttributeRegisters::setUserPropertyName(const QString& name)
{
    ComboBenutzDefName->setEditText(name);
    // The handler is called directly, so its reset of value list and buttons also runs when the
    // new text equals the old one, a case in which Qt signals no change.
    ComboBenutzDefName_Change();
}

// Brings value list and buttons in line with the name in the box. The values offered so far
// belonged to the former name and are dropped; a new list is read only if the document already has
// a property of this name. The same search decides whether the button changes that property or
// adds one.
void AttributeRegisters::ComboBenutzDefName_Change()
{
    try {
        const QString value = ComboBenutzDefWert->currentText();
        // The combo box is the parent of the empty model and so frees it. The text is saved before
        // and set again after, because a change of model can alter what the box shows.
        ComboBenutzDefWert->setModel(new QStandardItemModel(ComboBenutzDefWert));
        ComboBenutzDefWert->setEditText(value);
        LblAnzBenutzDefWert->clear();
        if (CmViewOrder->isEnabled()) {
            // A dispatch stamp was shown: its name is not edited, the box starts empty.
            CmViewOrder->setEnabled(false);
            // The button is already disabled at this point, so a further run of this handler
            // caused by the new text does not enter this branch again.
            ComboBenutzDefName->setEditText(QString());
        }
        const QString name = ComboBenutzDefName->currentText();
        if (name.isEmpty()) {
            CmAddBenutzDef->setEnabled(false);
            CmViewOrder->setEnabled(false);
            return;
        }
        // This holds for a new name as well as a known one: a read-only document takes neither.
        CmAddBenutzDef->setEnabled(!state_.CurrentReadOnly);
        db::Recordset* rows = state_.CustomPropsRecordset.get();
        bool found = false;
        if (rows && rows->recordCount() > 0) {
            // The flag covers the time in which the search moves the cursor of the shared
            // recordset. The catch below clears it too, so an error in the search does not leave
            // it set.
            state_.CustomPropsBusy = true;
            rows->moveFirst();
            // The comparison ignores case, so "farbe" finds "Farbe". On a match the cursor stays
            // on that row, and this is the row CmAddBenutzDef_Click replaces.
            while (!rows->eof() && !runtime::equalsNoCase(rows->field(QStringLiteral("Name")).textOrEmpty(), name))
                rows->moveNext();
            found = !rows->eof();
            state_.CustomPropsBusy = false;
        }
        if (found && !BenutzDefListTable.isEmpty())
            BenutzerDefWertTabelle(BenutzDefListTable, name);
        CmAddBenutzDef->setText(found ? kChangeCaption : kAddCaption);
    } catch (const std::exception& caught) {
        state_.CustomPropsBusy = false;
        startup::reportFailure(*state_.ui, &form_, kUserPropertyErrorTitle,
                               QStringLiteral("Fehler bei der Eingabe benutzerdefinierter Eigenschaften!"), caught);
    }
}

void AttributeRegisters::ComboBenutzDefName_Click(int area)
{
    // A click on the arrow part has not chosen a name yet, so nothing is reset.
    if (area == ui::ComboButton)
        return;
    try {
        // While a dispatch stamp is shown the name is emptied, and the value lookup further down
        // is then skipped.
        if (CmViewOrder->isEnabled())
            ComboBenutzDefName->setEditText(QString());
        CmAddBenutzDef->setEnabled(true);
        ComboBenutzDefWert->setEditText(QString());
        CmViewOrder->setEnabled(false);
        const QString name = ComboBenutzDefName->currentText();
        if (!name.isEmpty())
            BenutzerDefWertTabelle(BenutzDefListTable, name);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, kUserPropertyErrorTitle,
                               QStringLiteral("Fehler beim Erstellen der Namen für\r\nbenutzerdefinierte Merkmale!"),
                               caught);
    }
}

void AttributeRegisters::CmAddBenutzDef_Click()
{
    // Both texts are copied at the start, because deleting the replaced row empties the two boxes
    // before the new row is written.
    const QString name = ComboBenutzDefName->currentText();
    const QString value = ComboBenutzDefWert->currentText();
    if (name.isEmpty() || value.isEmpty()) {
        CmViewOrder->setEnabled(false);
        state_.ui->inform(kUserPropertyErrorTitle, QStringLiteral("Angaben sind unvollständig!"), ui::Icon::Warning);
        return;
    }
    // A name the document's file cannot store is refused before the list takes it.
    if (!fileprops::DocumentTakesCustomName(state_, name)) {
        state_.ui->inform(kUserPropertyErrorTitle,
                          QStringLiteral("Der Name '%1' kann in der Solid Edge-Datei nicht gespeichert werden:\r\n"
                                         "ihr Zeichensatz für benutzerdefinierte Eigenschaften enthält nicht alle "
                                         "seine Zeichen.")
                              .arg(name),
                          ui::Icon::Warning);
        return;
    }
    try {
        auto& slots = state_.EditedDocument.BenutzDef;
        db::Recordset* rows = state_.CustomPropsRecordset.get();
        // Replacing takes the caption and a current row together; if either is lacking, the entry
        // is added as a new one.
        const bool replacing = CmAddBenutzDef->text() == kChangeCaption && rows && rows->currentIndex() >= 0;
        const QString replaced = replacing ? rows->field(QStringLiteral("Name")).textOrEmpty() : QString();
        // The save holds 100 names: without a free slot (or the one the replaced row frees)
        // nothing is added.
        const bool room = std::any_of(slots.begin(), slots.end(), [&](const records::BenutzDefEntry& slot) {
            return slot.Name.isEmpty() || (replacing && runtime::equalsNoCase(slot.Name, replaced));
        });
        // Tested before anything is deleted, so a refusal leaves the old row in place. With all
        // 100 slots used, changing "Farbe" still passes, as its own slot becomes free, while a new
        // name is refused.
        if (!room) {
            state_.ui->inform(QStringLiteral("DA-Zada: Speicher gefüllt"),
                              QStringLiteral("Der Speicher für 'Name' ist gefüllt!"), ui::Icon::Warning);
            return;
        }
        // A change is a deletion followed by an addition. The deletion also clears the slot of the
        // old name, which the search for a free slot below relies on.
        if (replacing)
            CmDeleteBenutzDef_Click();
        if (!state_.CustomPropsRecordset)
            state_.CustomPropsRecordset = fileprops::newCustomPropsList();
        // Read again, since the recordset may have been created just now and rows would still be
        // null.
        rows = state_.CustomPropsRecordset.get();
        rows->addNew();
        rows->setValue(rows->fieldIndex(QStringLiteral("Name")), name);
        rows->setValue(rows->fieldIndex(QStringLiteral("Wert")), value);
        // The value comes from a text box and is stored as text whatever it looks like, so 12 is
        // not turned into a number.
        rows->setValue(rows->fieldIndex(QStringLiteral("Type")), QStringLiteral("Text"));
        rows->update();
        showUserProperties();
        state_.CustomPropsChanged = true;
        const auto free = std::find_if(slots.begin(), slots.end(),
                                       [](const records::BenutzDefEntry& slot) { return slot.Name.isEmpty(); });
        free->Name = name;
        setUserPropertyName(QString());
        ComboBenutzDefWert->setEditText(QString());
        CmAddBenutzDef->setEnabled(false);
        state_.EntriesChanged = true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, kUserPropertyErrorTitle,
                               QStringLiteral("Fehler beim Hinzufügen 'Benutzerdefiniert'!"), caught);
    }
}

// Deletes the current row and its entry in the slots of the edited document; without a current row
// nothing happens. CmAddBenutzDef_Click also uses it as the first half of a change, so what is
// reset here is reset there too.
void AttributeRegisters::CmDeleteBenutzDef_Click()
{
    db::Recordset* rows = state_.CustomPropsRecordset.get();
    if (!rows || rows->currentIndex() < 0)
        return;
    try {
        // The name has to be read before the row is gone, as the slots are matched by it.
        const QString name = rows->field(QStringLiteral("Name")).textOrEmpty();
        rows->deleteRow();
        showUserProperties();
        state_.CustomPropsChanged = true;
        // The loop goes on after a match, so all slots holding this name in any case are freed.
        for (records::BenutzDefEntry& slot : state_.EditedDocument.BenutzDef)
            if (runtime::equalsNoCase(slot.Name, name))
                slot.Name.clear();
        // The flag is set just while the two boxes are emptied, and the catch clears it as well,
        // so it does not outlast a failed deletion.
        state_.BenutzDefDeleting = true;
        setUserPropertyName(QString());
        ComboBenutzDefWert->setEditText(QString());
        state_.BenutzDefDeleting = false;
        CmAddBenutzDef->setEnabled(false);
        const bool rowsLeft = rows->recordCount() > 0;
        CmDeleteBenutzDef->setEnabled(rowsLeft);
        if (rowsLeft)
            rows->moveFirst();
        // Shown a second time because the cursor has moved to the first remaining row since the
        // call above.
        showUserProperties();
        state_.EntriesChanged = true;
    } catch (const std::exception& caught) {
        state_.BenutzDefDeleting = false;
        startup::reportFailure(*state_.ui, &form_, kUserPropertyErrorTitle,
                               QStringLiteral("Fehler beim Löschen 'Benutzerdefiniert'!"), caught);
    }
}

// Copies the current row of the property list into the two boxes and sets the buttons for it.
// Ordinary properties can be changed, while dispatch stamps can only be viewed.
void AttributeRegisters::SelectBenutzDefRow()
{
    try {
        // Must come before the name is set: ComboBenutzDefName_Change takes an enabled button as
        // the sign of a shown stamp and would empty the name just entered.
        CmViewOrder->setEnabled(false);
        CmAddBenutzDef->setEnabled(true);
        db::Recordset* rows = state_.CustomPropsRecordset.get();
        if (!rows || rows->currentIndex() < 0)
            return;
        CmDeleteBenutzDef->setEnabled(!state_.CurrentReadOnly);
        setUserPropertyName(rows->field(QStringLiteral("Name")).textOrEmpty());
        const QString name = ComboBenutzDefName->currentText();
        // Setting the name has run the search in ComboBenutzDefName_Change, which moves the
        // cursor, so the index is tested again before the value is read.
        ComboBenutzDefWert->setEditText(rows->currentIndex() >= 0 ? rows->field(QStringLiteral("Wert")).textOrEmpty()
                                                                  : QString());
        CmAddBenutzDef->setText(kChangeCaption);
        orders::OrderContext context = orderfiles::orderContext(state_);
        if (orders::KennungExists(context, name)) {
            // The enabled button also serves as the mark of a stamp, which the double click and
            // the two handlers of the name box test.
            CmViewOrder->setEnabled(true);
            CmAddBenutzDef->setEnabled(false);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("Auswahl einer benutzerdef. Eigenschaft"),
                               QStringLiteral("Fehler bei Auswahl einer benutzerdef. Eigenschaft!"), caught);
    }
}

void AttributeRegisters::DataGridBenutzDef_DblClick()
{
    if (CmViewOrder->isEnabled())
        CmViewOrder_Click();
}

void AttributeRegisters::showUserProperties()
{
    // The cast is unchecked, so the grid's model has to be a RecordsetTableModel. It gets a plain
    // pointer while the state keeps ownership, so this call is needed again whenever the recordset
    // is replaced.
    static_cast<db::RecordsetTableModel*>(form_.DataGridBenutzDef->model())
        ->setRecordset(state_.CustomPropsRecordset.get());
}

}  // namespace attributes
