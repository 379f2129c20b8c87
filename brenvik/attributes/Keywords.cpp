// Keywords of register "Stichw./Komm.": the keyword list from the type's keyword table or
// from the keyword texts used in its document table, and adding and deleting keywords.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/attributes/RegisterTypes.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/attributes/AuswahlListeEigen.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ComboChoice.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <exception>
#include <memory>

namespace attributes {

namespace {

// Lists the keyword texts of table in list with its count in count; a failure is reported.
void listKeywords(BrenvikState& state, QWidget* form, QComboBox* list, QLabel* count, const QString& table)
{
    // Declared ahead of both try blocks because the recordset outlives the first: a failed query
    // is reported with the table name and ends here, while a failed fill gets its own message.
    std::unique_ptr<db::Recordset> rows;
    try {
        rows = std::make_unique<db::Recordset>(
            state.DbConnection,
            QStringLiteral("SELECT DISTINCT Stichwoerter FROM %1 WHERE Stichwoerter NOT LIKE '' AND Stichwoerter "
                           "NOT LIKE ' '")
                .arg(db::Connection::quoteIdentifier(table)),
            QVariantList(), db::LockType::ReadOnly);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, form, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Erstellen der Auswahllisten für\r\nStichwörter aus ") + table
                                   + u'!',
                               caught);
        return;
    }
    try {
        // The text of the last row has to be read before the recordset is moved into
        // bindValueList, since rows is null afterwards. With no rows, last stays empty.
        QString last;
        if (rows->recordCount() > 0) {
            rows->moveLast();
            last = rows->field(QStringLiteral("Stichwoerter")).textOrEmpty();
        }
        bindValueList(list, count, std::move(rows), QStringLiteral("Stichwoerter"));
        // Set after the binding, so the box shows the last keyword found, or nothing for an empty
        // result.
        list->setEditText(last);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, form, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Füllen der ComboBoxen für Stichwörter!"), caught);
    }
}

}  // namespace

// Lists keywords from the type's own keyword table. A type without an option (negative result)
// leaves the list and its count as they are.
void AttributeRegisters::CbLstStichwortTabelle(int docType)
{
    const int option = optionOfDocType(docType);
    if (option >= 0)
        listKeywords(state_, &form_, DataComboStichw, LblAnzStichw, auxTable(state_, startup::Stichwoerter, option));
}

// Counterpart of CbLstStichwortTabelle: the same query runs on the document table, so it offers
// texts already entered in documents.
void AttributeRegisters::ComboListenStichwoerter(int docType)
{
    const int option = optionOfDocType(docType);
    if (option >= 0)
        listKeywords(state_, &form_, DataComboStichw, LblAnzStichw, tableOfOption(option));
}

// Clears the box only when its whole content is a leftover blank or separator: "; " is cleared,
// "Welle; " stays as it is.
void AttributeRegisters::tidyKeywords()
{
    const QString text = form_.TxtStich->text();
    if (text.isEmpty() || text == QLatin1String(" ") || text == QLatin1String(";") || text == QLatin1String("; "))
        form_.TxtStich->clear();
}

void AttributeRegisters::DataComboStichw_Click(int area)
{
    // A click on the button part of the combo box picks nothing, so it is passed over, as is an
    // empty choice.
    if (area != ui::ComboButton && !DataComboStichw->currentText().isEmpty())
        tidyKeywords();
}

void AttributeRegisters::CmStichwAdd_Click()
{
    const QString keyword = DataComboStichw->currentText();
    if (keyword.isEmpty())
        return;
    const QString text = form_.TxtStich->text();
    // The first keyword stands alone, later ones follow separator and blank: with ";" as
    // separator, "Welle" and the choice "Bolzen" give "Welle; Bolzen". A keyword already in the
    // text is appended again.
    form_.TxtStich->setText(text.isEmpty() ? keyword : text + state_.KeywordSeparator + u' ' + keyword);
    state_.EntriesChanged = true;
}

void AttributeRegisters::CmStichwDelete_Click()
{
    form_.TxtStich->clear();
    state_.EntriesChanged = true;
}

void AttributeRegisters::OpStichTabelle_Click(int i)
{
    // prepareKeywordRegister raises this flag while it marks the option itself. The list is
    // already built then, and running on would query the database a second time.
    if (state_.SuppressTableOptionClick)
        return;
    // Emptied before the rebuild, so the previous table's keyword does not stay in the box if the
    // new list cannot be read.
    DataComboStichw->setEditText(QString());
    tidyKeywords();
    // The two option groups work together: i picks the document type, OpKeywordTable picks whether
    // its keyword table or its document table is read.
    if (OpKeywordTable[0]->isChecked())
        CbLstStichwortTabelle(docTypeOfOption(i));
    else
        ComboListenStichwoerter(docTypeOfOption(i));
}

// Changes the source for the current document's type, 0 being the keyword table, and marks that
// type's table option. A type without an option only has its keyword box tidied.
void AttributeRegisters::OpKeywordTable_Click(int i)
{
    const int docType = state_.CurrentDocument.DocType;
    const int option = optionOfDocType(docType);
    if (option >= 0) {
        if (i == 0)
            CbLstStichwortTabelle(docType);
        else
            ComboListenStichwoerter(docType);
        OpStichTabelle[size_t(option)]->setChecked(true);
    }
    tidyKeywords();
}

}  // namespace attributes
