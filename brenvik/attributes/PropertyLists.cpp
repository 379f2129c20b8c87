// The property value lists of register "Eigenschaften" and the characteristics A and B
// of register "Hauptmerkmale": distinct values read from the database, picked into the
// document's boxes.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/attributes/RegisterTypes.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/attributes/AuswahlListeEigen.h"
#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/db/FieldType.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <exception>
#include <memory>

namespace attributes {

namespace {

// The position is also the index of the check box, combo box, count label and text box of a
// property, so the order must not change. Index 1, Material, is treated separately in
// buildPropertyList.
const char* const kPropertyColumns[] = {"Projekt", "Material", "Titel", "Thema", "Manager", "Firma", "Kategorie"};

const QString kErrorTitle = QStringLiteral("DA-Zada: Fehler");

// The distinct values of column in table, without the empty text and a single blank.
std::unique_ptr<db::Recordset> distinctValues(const db::Connection& connection, const QString& column,
                                              const QString& table)
{
    // Column and table names cannot be bound as parameters, so they are quoted and put into the
    // text. Rows with NULL drop out too, because NOT LIKE is not true for them.
    const QString quotedColumn = db::Connection::quoteIdentifier(column);
    return std::make_unique<db::Recordset>(
        connection,
        QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 NOT LIKE '' AND %1 NOT LIKE ' '")
            .arg(quotedColumn, db::Connection::quoteIdentifier(table)),
        QVariantList(), db::LockType::ReadOnly);
}

}  // namespace

// Reports only a failed fill. An error from the query itself passes to the caller, which names the
// table in its message.
void AttributeRegisters::buildPropertyList(int i, const QString& table)
{
    const QString column = QString::fromLatin1(kPropertyColumns[i]);
    std::unique_ptr<db::Recordset> list;
    if (form_.ChEigen[size_t(i)]->checkState() == Qt::Checked) {
        // Material values come from the table Material whatever table was passed in; the other six
        // columns are read from the given table.
        list = distinctValues(state_.DbConnection, column, i == 1 ? QStringLiteral("Material") : table);
    } else {
        // With the box unchecked no query is run. An open recordset with the one text column and
        // no rows takes its place, so the fill below works the same way for both cases.
        list = std::make_unique<db::Recordset>();
        list->appendField(column, db::FieldType::Text);
        list->open();
    }
    try {
        AuswahlListeEigen(form_.DataComboEigen[size_t(i)], LblAnzEigen[size_t(i)], std::move(list), column);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, kErrorTitle,
                               QStringLiteral("Fehler beim Erstellen der Auswahllisten für Eigenschaften!"), caught);
    }
}

void AttributeRegisters::ComboListenEigenschaft(const QString& table)
{
    // A failed query leaves the loop, and the lists after it keep their earlier content. A failed
    // fill is handled inside buildPropertyList and does not stop the others.
    try {
        for (int i = 0; i < 7; ++i)
            buildPropertyList(i, table);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, kErrorTitle,
                               QStringLiteral("Fehler beim Erstellen der Auswahllisten für\r\nEigenschaften aus ")
                                   + table + u'!',
                               caught);
    }
}

void AttributeRegisters::ChEigen_Click(int i)
{
    const int option = optionOfDocType(state_.CurrentDocument.DocType);
    // A type without an option falls back to option 0, since tableOfOption needs a valid index.
    const QString table = tableOfOption(option < 0 ? 0 : option);
    try {
        buildPropertyList(i, table);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("Erstellen der Auswahllisten"),
                               QStringLiteral("Fehler beim Erstellen der Auswahllisten für\r\nEigenschaften aus ")
                                   + table + u'!',
                               caught);
    }
}

void AttributeRegisters::OpEigenTabelle_Click(int i)
{
    if (state_.SuppressTableOptionClick)
        return;
    ComboListenEigenschaft(tableOfOption(i));
    // The seven lists hold the values of one table at a time, so the flags are rewritten as a set:
    // i = 2 leaves only flag 2 true, and preparePropertyRegister rebuilds when a document of
    // another option is shown.
    for (int k = 0; k < kOptions; ++k)
        state_.PropertyListsLoaded[size_t(k)] = k == i;
}

void AttributeRegisters::DataComboEigen_Click(int i, int area)
{
    // Copies the picked value into the document's box. A click on the button part or an empty
    // choice changes nothing and does not mark the entries as changed.
    const QString value = form_.DataComboEigen[size_t(i)]->currentText();
    if (area == ui::ComboButton || value.isEmpty())
        return;
    form_.TxtEigenSE[size_t(i)]->setText(value);
    state_.EntriesChanged = true;
}

void AttributeRegisters::ComboMerkmaleAB(const QString& tableA, const QString& tableB)
{
    try {
        // Tables and columns are paired by index, as A and B may have separate tables. Index 0 is
        // A, index 1 is B.
        const QString tables[] = {tableA, tableB};
        const QString columns[] = {QStringLiteral("HauptMerkmalA"), QStringLiteral("HauptMerkmalB")};
        for (size_t i = 0; i < 2; ++i) {
            // Outside the inner try: if the query for A fails, B is not queried. If only the fill
            // for A fails, B is still built.
            auto list = std::make_unique<db::Recordset>(
                state_.DbConnection,
                QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(columns[i], db::Connection::quoteIdentifier(tables[i])),
                QVariantList(), db::LockType::ReadOnly);
            try {
                // Read before the move, because list is null once bindValueList has taken it. An
                // empty table yields an empty text.
                QString last;
                if (list->recordCount() > 0) {
                    list->moveLast();
                    last = list->field(columns[i]).textOrEmpty();
                }
                bindValueList(DataComboMerkAB[i], LblAnzMerkAB[i], std::move(list), columns[i]);
                DataComboMerkAB[i]->setEditText(last);
            } catch (const std::exception& caught) {
                startup::reportFailure(*state_.ui, &form_, kErrorTitle,
                                       QStringLiteral("Fehler beim Füllen der ComboBoxen für Merkmale 'A' oder 'B'!"),
                                       caught);
            }
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, kErrorTitle,
                               QStringLiteral("Fehler beim Erstellen der Merkmale 'A' u. 'B'!"), caught);
    }
}

void AttributeRegisters::DataComboMerkAB_Click(int i, int area)
{
    const QString value = DataComboMerkAB[size_t(i)]->currentText();
    if (area == ui::ComboButton || value.isEmpty())
        return;
    // Indexes 0 and 1 of TxtMerkA_G5 are A and B. The structure levels start at index 2 of the
    // same array, so i must stay below 2 here.
    form_.TxtMerkA_G5[size_t(i)]->setText(value);
    state_.EntriesChanged = true;
}

void AttributeRegisters::CmDeleteMerkAB_Click()
{
    // Only A and B are cleared; the structure levels from index 2 on keep their texts.
    form_.TxtMerkA_G5[0]->clear();
    form_.TxtMerkA_G5[1]->clear();
    state_.EntriesChanged = true;
}

}  // namespace attributes
