// Main values a to g of register "Hauptwerte" with their names: the key filter and the
// "0,000" form of the number boxes, the values from the CAD variables, and the name lists
// from the structure table under the document's classification or from the settings.

#include "brenvik/attributes/AttributeRegisters.h"

#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/attributes/AuswahlListeEigen.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

#include <exception>
#include <memory>

namespace attributes {

// Runs on key release, when the character is already in the box. A wrong key is therefore not held
// back but undone by rejectMainValue, which shows the last stored number again.
void AttributeRegisters::TxtHW_KeyUp(int i, int key, Qt::KeyboardModifiers modifiers)
{
    // Editing and cursor keys pass without a message and without reading the box. A deletion
    // reaches MainValueNumbers with the next digit or in TxtHW_LostFocus.
    if (key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Left || key == Qt::Key_Right
        || key == Qt::Key_Up || key == Qt::Key_Down)
        return;
    // The keypad modifier is left out of held on purpose of the test below: keypad digits carry it
    // and must pass, while Shift+7 is rejected.
    const Qt::KeyboardModifiers held = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // The decimal key of the keypad may arrive as comma or period. A period from the main keyboard
    // has no keypad modifier and is rejected.
    const bool keypadDecimal = (modifiers & Qt::KeypadModifier) && (key == Qt::Key_Comma || key == Qt::Key_Period);
    if (held || !((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Comma || keypadDecimal)) {
        rejectMainValue(i);
        return;
    }
    QLineEdit* box = form_.TxtHW[size_t(i)];
    if (box->text().isEmpty())
        box->setText(QStringLiteral("0"));
    // Text that does not parse as a number leaves the stored one unchanged, so there is still a
    // value to go back to.
    if (const std::optional<double> number = runtime::parseNumber(box->text()))
        state_.MainValueNumbers[size_t(i)] = *number;
}

void AttributeRegisters::rejectMainValue(int i)
{
    state_.ui->inform(QStringLiteral("Eingabe Hauptwert"),
                      QStringLiteral("Es sind nur Zahlenwerte oder ein Komma zulässig!"), ui::Icon::Warning);
    // The stored number replaces the whole text: after 1, 2 and a letter the box shows 12 again in
    // its number form.
    fileprops::showMainValue(*form_.TxtHW[size_t(i)], state_.MainValueNumbers[size_t(i)]);
}

void AttributeRegisters::TxtHW_LostFocus(int i)
{
    QLineEdit* box = form_.TxtHW[size_t(i)];
    // The text becomes a number and is written back from that number, so box and MainValueNumbers
    // agree once the box is left, including after deletions or pasted text.
    state_.MainValueNumbers[size_t(i)] = fileprops::mainValueOfBox(*box);
    fileprops::showMainValue(*box, state_.MainValueNumbers[size_t(i)]);
    state_.EntriesChanged = true;
}

void AttributeRegisters::CmVarWerte_Click()
{
    // The variables are read from the active document: it must be the shown one.
    if (!form_.hooks.CheckActiveDocumentMatches())
        return;
    // The old numbers are dropped before the variables are read. Afterwards the numbers are taken
    // from the boxes, so they match what is shown even where a variable brought no value.
    state_.MainValueNumbers = {};
    fileprops::ReadDraftVariables(state_);
    for (size_t i = 0; i < 7; ++i)
        state_.MainValueNumbers[i] = fileprops::mainValueOfBox(*form_.TxtHW[i]);
    state_.EntriesChanged = true;
}

// Removes names together with values. The boxes end up blank while the stored numbers are 0.
void AttributeRegisters::CmDeleteVarWerte_Click()
{
    for (size_t i = 0; i < 7; ++i) {
        form_.TxtHW[i]->clear();
        state_.MainValueNumbers[i] = 0;
        form_.TxtDimName[i]->clear();
    }
    state_.EntriesChanged = true;
}

void AttributeRegisters::ComboListenDimIni()
{
    try {
        const QString sql = QStringLiteral("SELECT DISTINCT Feld3 FROM Ini WHERE Feld1 = ? AND Feld2 = ?");
        const QVariantList keys{QStringLiteral("!KV_Ini"), QStringLiteral("Dimension")};
        // Counts the rows once beforehand, so missing entries in the Ini table give one message
        // instead of seven empty lists.
        db::Recordset probe(state_.DbConnection, sql, keys, db::LockType::ReadOnly);
        if (probe.recordCount() == 0) {
            state_.ui->focus(&form_);
            state_.ui->inform(QStringLiteral("Modul: Falscher Eintrag Ini-Tabelle"),
                              QStringLiteral("Falscher Eintrag bei 'Dimension' in der Ini-Tabelle!\r\nEs können keine "
                                             "Dimensionen ausgewählt werden."),
                              ui::Icon::Warning);
            return;
        }
        for (size_t i = 0; i < 7; ++i) {
            // One try for each list: a failure at one of the seven boxes is reported and the loop
            // goes on with the next.
            try {
                bindValueList(DcDimNameIni[i], LblAnzDimIni[i],
                              std::make_unique<db::Recordset>(state_.DbConnection, sql, keys, db::LockType::ReadOnly),
                              QStringLiteral("Feld3"));
            } catch (const std::exception& caught) {
                startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Fehler"),
                                       QStringLiteral("Fehler beim Füllen der Auswahllisten für Dimensionen aus Ini!"),
                                       caught);
            }
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Erstellen der Auswahllisten für Dimensionen aus Ini!"),
                               caught);
    }
}

void AttributeRegisters::ComboListenDimMerk(const QString& table)
{
    try {
        // Terms and values are collected in the same pass because the placeholders are matched by
        // position: two pairs give two "= ?" terms and two values in the same order.
        QStringList terms;
        QVariantList values;
        for (const auto& [column, value] : state_.StructurePathPairs) {
            terms << db::Connection::quoteIdentifier(column) + QStringLiteral(" = ?");
            values << value;
        }
        for (size_t i = 0; i < 7; ++i) {
            // The index becomes the column letter: 0 gives Benennung_a, 6 gives Benennung_g.
            const QString column = QStringLiteral("Benennung_") + QChar(char16_t(u'a' + i));
            QString sql = QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 NOT LIKE ''")
                              .arg(column, db::Connection::quoteIdentifier(table));
            // The query already has a WHERE clause, so the path conditions can simply be added
            // with AND. An empty path adds none, and the names of the whole table are listed.
            if (!terms.isEmpty())
                sql += QStringLiteral(" AND ") + terms.join(QStringLiteral(" AND "));
            // Stands outside the inner try: a failed query ends the loop with the outer message,
            // whereas a failed fill costs just that one list.
            auto rows = std::make_unique<db::Recordset>(state_.DbConnection, sql, values, db::LockType::ReadOnly);
            try {
                bindValueList(DcDimNameMerk[i], LblAnzDimMerk[i], std::move(rows), column);
            } catch (const std::exception& caught) {
                startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Fehler"),
                                       QStringLiteral("Fehler beim Füllen der Auswahllisten\r\nfür Dimensionen aus "
                                                      "Strukturmerkmale!"),
                                       caught);
            }
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &form_, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Erstellen der Auswahllisten für\r\nDimensionen aus "
                                              "Strukturkmerkmale!"),
                               caught);
    }
}

void AttributeRegisters::DcDimName_Click(int i, bool general, int area)
{
    // general chooses between the names from the settings and those from the structure table. Both
    // kinds of list write to the same name box i.
    const QString name = (general ? DcDimNameIni : DcDimNameMerk)[size_t(i)]->currentText();
    if (area == ui::ComboButton || name.isEmpty())
        return;
    form_.TxtDimName[size_t(i)]->setText(name);
    state_.EntriesChanged = true;
}

// Both sets are switched in the same pass with opposite values, so one of the two name lists is
// visible for each main value and never both.
void AttributeRegisters::showNameSet(bool characteristic)
{
    for (size_t i = 0; i < 7; ++i) {
        DcDimNameMerk[i]->setVisible(characteristic);
        LblAnzDimMerk[i]->setVisible(characteristic);
        DcDimNameIni[i]->setVisible(!characteristic);
        LblAnzDimIni[i]->setVisible(!characteristic);
    }
}

}  // namespace attributes
