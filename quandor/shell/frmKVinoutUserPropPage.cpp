// The user-defined property page of "Verweise / Inhalt": the table choice, the names and
// values the database holds (receivers only on request), and the checks of the two
// deletion ticks.

#include "quandor/shell/frmKVinout.h"

#include "common/orders/AddressTable.h"
#include "common/orders/OrderContext.h"
#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "platform/db/Connection.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/Ui.h"
#include "quandor/shell/DeletionMark.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>

namespace user_prop_page {

// Title shared by the failure reports of the name and value lists.
const QString kUserPageTitle = QStringLiteral("Editieren benutzerdef. Eigenschaften");
const QString kColumnsDiffer = QStringLiteral("Name der linken Spalte ist NICHT gleich Name der rechten Spalte!");

// Open: editable on the window background; closed: locked on the button face.
void setTextBoxOpen(QLineEdit* box, bool open, const QString& text)
{
    // Read-only instead of disabled, so the text can still be selected and the box can still take
    // the focus.
    box->setReadOnly(!open);
    QPalette colours = box->palette();
    // The colour comes from the application's palette and not from the box, so opening a box again
    // restores the normal background whatever colour it had while closed. The other colours of the
    // box stay as they are.
    colours.setColor(QPalette::Base, QApplication::palette().color(open ? QPalette::Base : QPalette::Button));
    box->setPalette(colours);
    box->setText(text);
}

// Empty, missing or one blank: a value the value list leaves out.
bool listedValue(const QVariant& value)
{
    // Exactly one blank is left out; a value of two blanks would be listed.
    return !value.isNull() && !value.toString().isEmpty() && value.toString() != QStringLiteral(" ");
}

}  // namespace user_prop_page

using namespace user_prop_page;

// Makes the chosen table the page's subject: the document table, its word for messages and its
// property table are set together, then the names are read anew.
void frmKVinout::OpBenutzDefTabelle_Click(int index)
{
    try {
        // Both arrays must keep the same order, which is also that of the option buttons: index 3
        // gives "Zeichnungen" here and the draft table below.
        const QString words[] = {QStringLiteral("Bauteile"), QStringLiteral("Blechteile"), QStringLiteral("Baugruppen"),
                                 QStringLiteral("Zeichnungen"), QStringLiteral("Schweißteile")};
        const QString tables[] = {records::kPartTabelle, records::kSheetMTabelle, records::kAssembTabelle,
                                  records::kDraftTabelle, records::kWeldTabelle};
        if (index < 5) {
            PropertyDocTable = tables[index];
            PropertyTableWord = words[index];
        } else {
            // Special tables follow the five fixed ones, so button 5 is entry 0 and button 7 is
            // entry 2. The word shown for them comes from the state and not from the code.
            PropertyDocTable = records::specialTables().at(index - 5);
            PropertyTableWord = state_.SpecialTableNames[size_t(index - 5)];
        }
        UserPropertyTable = records::userPropertyTableOf(PropertyDocTable);
        Label[80]->setText(QStringLiteral("Achtung: Vorgang gilt für die Dokumente der ") + PropertyTableWord + u'!');
        // Comes last, because it reads PropertyDocTable for its query and PropertyTableWord for
        // its failure text.
        FillUserPropNames();
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("DA-Zada: Fehler"),
                             QStringLiteral("Fehler beim Wechsel der Tabelle für Eigenschaften!"), caught);
    }
}

// Rebuilds the list of names for PropertyDocTable and puts the page back to its start: no name or
// value chosen, the name open for editing, the value locked. With the database closed the same
// happens with an empty list.
void frmKVinout::FillUserPropNames()
{
    try {
        DCBenutzDefName->clear();
        DCBenutzDefName->setEditText(QString());
        if (state_.DatabaseOpen) {
            // A table name cannot be bound as a parameter, so it is quoted and put into the
            // statement.
            const QString table = db::Connection::quoteIdentifier(records::userPropertyTableOf(PropertyDocTable));
            const QList<QVariantList> names =
                state_.DbConnection.allRows(QStringLiteral("SELECT DISTINCT Name FROM %1").arg(table));
            orders::OrderContext context{*state_.ui, this, &state_.DbConnection, orders::Program::Quandor,
                                         state_.ComputerName, state_.UserName, state_.OrderDirectory, QString()};
            // Without the receiver tick the look-up is not made at all. With it a name stays if it
            // exists as a Kennung in the address table: of Farbe, Leer and Lieferant, with an
            // address for Lieferant alone, one name is left.
            for (const QVariantList& name : names)
                if (!ChReceiver->isChecked() || orders::KennungExists(context, name.at(0).toString()))
                    DCBenutzDefName->addItem(name.at(0).toString());
            // Qt makes the first entry added to an empty combo box the current one and shows its
            // text. Blanking it keeps that name from looking chosen.
            DCBenutzDefName->setEditText(QString());
        }
        // Counts what was listed after the receiver filter, not what the query returned.
        Label[110]->setText(QString::number(DCBenutzDefName->count()));
        DCBenutzDefWert->clear();
        DCBenutzDefWert->setEditText(QString());
        // Blank and not 0, because 0 is what a chosen name without listed values shows.
        Label[111]->setText(QString());
        setTextBoxOpen(TxtBenutzDefName, true, QString());
        CmEditBenutzDef->setText(QStringLiteral("Editieren Name"));
        setTextBoxOpen(TxtBenutzDefWert, false, QString());
        TxtBenutzDefName->setFocus();
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kUserPageTitle,
                             QStringLiteral("Fehler beim Erstellen der Namen für ") + PropertyTableWord + u'!', caught);
    }
}

// Takes a picked or typed name: opens it for editing and loads its values. Pressing the drop-down
// button alone arrives with ComboButton and changes nothing, and neither does an empty name.
void frmKVinout::DCBenutzDefName_Click(int area)
{
    const QString name = DCBenutzDefName->currentText();
    if (area == ui::ComboButton || name.isEmpty())
        return;
    try {
        Label[115]->setText(QStringLiteral("0"));
        // The pairs belong to the former name. They are cleared here because
        // BenutzerDefWertTabelle does so only when receivers are listed and values were found.
        ReceiverValuePairs.clear();
        // Must come before the deletion tick below, whose handler refuses an empty box or one that
        // differs from the list.
        setTextBoxOpen(TxtBenutzDefName, true, name);
        CmEditBenutzDef->setText(QStringLiteral("Editieren Name"));
        DCBenutzDefWert->setEditText(QString());
        BenutzerDefWertTabelle();
        // A receiver is proposed for deletion at once; the tick's own handler then checks and
        // marks the box.
        if (ChReceiver->isChecked())
            ChDeletBenutzDef[0]->setChecked(true);
        setTextBoxOpen(TxtBenutzDefWert, false, QString());
        // A tick left from the former value would refer to an entry no longer shown.
        ChDeletBenutzDef[1]->setChecked(false);
        TxtBenutzDefName->setFocus();
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kUserPageTitle,
                             QStringLiteral("Fehler beim Erstellen der Namen für benutzerdefinierte Merkmale!"), caught);
    }
}

// Fills the value list for the name now shown in the name list. Receivers have paths as values;
// these are listed by file name, and ReceiverValuePairs keeps the way back to the full path.
void frmKVinout::BenutzerDefWertTabelle()
{
    try {
        const QString table = db::Connection::quoteIdentifier(records::userPropertyTableOf(PropertyDocTable));
        QStringList values;
        // The name is bound as a parameter, so quotes in it do no harm to the statement. Of the
        // values rot, blau, an empty one and a single blank, two remain.
        for (const QVariantList& row :
             state_.DbConnection.allRows(QStringLiteral("SELECT DISTINCT Wert FROM %1 WHERE Name = ?").arg(table),
                                         {DCBenutzDefName->currentText()}))
            if (listedValue(row.at(0)))
                values.append(row.at(0).toString());
        Label[111]->setText(QString::number(values.size()));
        DCBenutzDefWert->clear();
        if (!ChReceiver->isChecked()) {
            DCBenutzDefWert->addItems(values);
        } else if (!values.isEmpty()) {
            // One pair is added for each list entry, in the same order. Two paths ending in the
            // same file name, such as /a/x.txt and /b/x.txt, give two equal entries, told apart by
            // position.
            ReceiverValuePairs.clear();
            for (const QString& value : values) {
                DCBenutzDefWert->addItem(records::FileNameOfPath(value));
                ReceiverValuePairs.append({records::FileNameOfPath(value), value});
            }
        }
        DCBenutzDefWert->setEditText(QString());
        TxtBenutzDefWert->clear();
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kUserPageTitle,
                             QStringLiteral("Fehler beim Erstellen der Werte für benutzerdefinierte Merkmale!"), caught);
    }
}

// Switches the page from editing the name to editing the value. The name stays chosen in its list,
// where the value still needs it; its text box is emptied. For a receiver the text taken over is
// the file name and not the path.
void frmKVinout::DCBenutzDefWert_Click(int area)
{
    const QString value = DCBenutzDefWert->currentText();
    if (area == ui::ComboButton || value.isEmpty())
        return;
    try {
        Label[115]->setText(QStringLiteral("0"));
        setTextBoxOpen(TxtBenutzDefName, false, QString());
        ChDeletBenutzDef[0]->setChecked(false);
        CmEditBenutzDef->setText(QStringLiteral("Editieren Wert"));
        setTextBoxOpen(TxtBenutzDefWert, true, value);
        TxtBenutzDefWert->setFocus();
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kUserPageTitle,
                             QStringLiteral("Fehler beim Erstellen der Namen für benutzerdefinierte Merkmale!"), caught);
    }
}

// Index 0 is the tick for the name, 1 the one for the value. A tick is accepted when its text box
// still holds exactly what the list shows, so an edited text cannot be marked for deletion.
void frmKVinout::ChDeletBenutzDef_Click(int index)
{
    QCheckBox* tick = ChDeletBenutzDef[size_t(index)];
    QLineEdit* box = index == 0 ? TxtBenutzDefName : TxtBenutzDefWert;
    if (!tick->isChecked()) {
        shell::showDeletionMark(*box, false);
        return;
    }
    const QString chosen = index == 0 ? DCBenutzDefName->currentText() : DCBenutzDefWert->currentText();
    const QString title =
        index == 0 ? QStringLiteral("Benutzerdef. Eigenschaft löschen") : QStringLiteral("Benutzerdef. Wert löschen");
    QString refusal;
    // The empty box is tested first, since it would otherwise be reported as differing from the
    // list. The comparison heeds case: "farbe" against "Farbe" is refused.
    if (box->text().isEmpty())
        refusal = index == 0 ? QStringLiteral("Es ist keine benutzerdef. Eigenschaft zum Löschen ausgewählt!")
                             : QStringLiteral("Es ist kein benutzerdef. Wert zum Löschen ausgewählt!");
    else if (box->text() != chosen)
        refusal = kColumnsDiffer;
    if (!refusal.isEmpty()) {
        state_.ui->inform(title, refusal, ui::Icon::Warning);
        // Changing the tick calls this handler again, which then leaves through the branch for a
        // cleared tick and shows no second box.
        tick->setChecked(false);
        return;
    }
    shell::showDeletionMark(*box, true);
    if (index == 1)
        tick->setFocus();
}

void frmKVinout::OpWorkOnFileBenutzDef_Click(int index)
{
    // Buttons from 5 on stand for the special tables and can be chosen with index 1 only.
    // Disabling a button does not clear it, so a special table chosen before remains the page's
    // table.
    for (size_t i = 5; i < OpBenutzDefTabelle.size(); ++i)
        OpBenutzDefTabelle[i]->setEnabled(index == 1);
}
