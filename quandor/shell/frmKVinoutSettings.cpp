// The settings tab of frmKVinout: the file type of the file list, the CAD file pattern
// of the type boxes, the one-character fields and the viewer of the database's tables.

#include "quandor/shell/frmKVinout.h"

#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmOptionen.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace kvinout_settings {

// The sub-tab of SSTab2 that lists the database's tables.
constexpr int kViewerSubTab = 2;
const QString kViewerTitle = QStringLiteral("Viewer Datenbank");

// The patterns of the file types 2 to 6 of the file list.
const QString kTypePatterns[] = {
    QStringLiteral("*.x_t;*.stp;*.xgl;*.igs;*.sat;*.jt;*.stl"), QStringLiteral("*.igs;*.dgn;*.dwg;*.dxf"),
    QStringLiteral("*.*"), QStringLiteral("*.txt"), QStringLiteral("*.zip"),
};

}  // namespace kvinout_settings

using namespace kvinout_settings;

// Switches the file list to the file type of the chosen button: 0 for Solid Edge files, 1 for
// database files, 2 to 6 for the fixed patterns. Types 0 and 1 also change what the window lets
// the user do; the others change the pattern alone.
void frmKVinout::OpDateiTyp_Click(int option)
{
    try {
        switch (option) {
        case 0: {
            // Refused before any control is touched, so the file list keeps its pattern, for
            // example "*.kvdb", and FrameSE0 stays as it was.
            if (!state_.DbConnected) {
                const QStringList lines{QStringLiteral("Es muß zuerst eine Verbindung zur"),
                                        QStringLiteral("Datenbank hergestellt werden!")};
                state_.ui->inform(QStringLiteral("Verbindung zur Datenbank"), lines.join(QStringLiteral("\r\n")),
                                  ui::Icon::Warning);
                // The protocol gets the same two lines as the box, and the empty string adds a
                // blank line after them.
                dbimport::writeProtocolLines(state_.events, lines + QStringList{QString()});
                return;
            }
            FrameSE0->setEnabled(true);
            OpDateiTyp[0]->setChecked(true);
            // The pattern is set here as well as through the type boxes: a box that is already
            // ticked sends no change signal, so with all five ticked nothing else would replace
            // the former pattern.
            FileCurrent->setPattern(worklist::kSolidEdgeFiles);
            filList->setPattern(worklist::kSolidEdgeFiles);
            for (QCheckBox* box : {CheckPar0, CheckDft0, CheckAsm0, CheckPsm0, CheckPwd0})
                box->setChecked(true);
            break;
        }
        case 1:
            FileCurrent->setEnabled(true);
            // Choosing a database file leaves work mode: the import buttons and the work list's
            // tool bar are disabled, and the connection counts as gone, so type 0 is refused until
            // DbConnected is set again.
            CmEintragDB->setEnabled(false);
            CmEintragDBZw->setEnabled(false);
            tbrInputZT->setEnabled(false);
            OpDateiTyp[1]->setChecked(true);
            state_.DbConnected = false;
            Label[83]->clear();
            // The part box first, so that the database files stay the pattern listed.
            CheckPar0->setChecked(true);
            FileCurrent->setPattern(QStringLiteral("*.kvdb"));
            break;
        default:
            // Option 2 takes entry 0 and option 6 entry 4. The table has five entries, so a new
            // button needs a new pattern here.
            FileCurrent->setPattern(kTypePatterns[option - 2]);
            break;
        }
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Auswahl Dateifilter"),
                             QStringLiteral("Fehler bei Auswahl Dateifilter!"), caught);
    }
}

// Builds the file pattern from the ticked type boxes and gives it to both file lists. The flags go
// in the order draft, part, assembly, sheet metal, weldment, which is not the order of the boxes
// on the tab.
void frmKVinout::CheckFormat()
{
    state_.SolidEdgePattern = worklist::solidEdgePattern({CheckDft0->isChecked(), CheckPar0->isChecked(),
                                                          CheckAsm0->isChecked(), CheckPsm0->isChecked(),
                                                          CheckPwd0->isChecked()});
    // With no box ticked the state keeps the empty pattern while the lists show "*.*". With the
    // part and sheet metal boxes ticked both get "*.par;*.psm".
    const QString pattern = state_.SolidEdgePattern.isEmpty() ? QStringLiteral("*.*") : state_.SolidEdgePattern;
    FileCurrent->setPattern(pattern);
    filList->setPattern(pattern);
}

// Cuts a field back to its first character after a warning: "#x" becomes "#". An empty field
// passes, and showOptionSummary later fills the two fields that need a value.
void frmKVinout::oneCharacterField(QLineEdit* field, const QString& title)
{
    if (field->text().size() <= 1)
        return;
    state_.ui->inform(title, QStringLiteral("Es ist nur ein Zeichen zugelassen!"), ui::Icon::Warning);
    // If this change brings the field back here, its one character ends the call at the first
    // check, so the warning appears once.
    field->setText(field->text().left(1));
}

// Fills the table list when the viewer sub-tab is opened and does nothing for the other sub-tabs.
// The list is read anew at each opening, so tables added in the meantime appear.
void frmKVinout::SSTab2_Click(int subTab)
{
    if (subTab != kViewerSubTab)
        return;
    try {
        getData_.reset();
        tableViewModel_->setRecordset(nullptr);
        // The list has its own connection to the database file, apart from state_.DbConnection,
        // through which CmTableView_Click reads a table.
        tableListDatabase_ = std::make_unique<db::Connection>(db::Connection::open(state_.DbPath));
        listTables->clear();
        // Access keeps its system tables under names starting with MSys; they are left out here,
        // and so also out of the number shown in the caption.
        for (const QString& table : tableListDatabase_->tables())
            if (!table.startsWith(QLatin1String("MSys"), Qt::CaseInsensitive))
                listTables->addItem(table);
        Label[82]->setText(QStringLiteral("Liste der Tabellen (") + QString::number(listTables->count()) + u')');
    } catch (const std::exception& caught) {
        tableListDatabase_.reset();
        shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, startup::errorOf(caught, state_.ui->programName()));
    }
}

// Shows the selected table in the grid, read-only, with its name and number of records below.
void frmKVinout::CmTableView_Click()
{
    const QListWidgetItem* item = listTables->currentItem();
    // A list can have a current item that is not selected, so both are asked for.
    if (!item || !item->isSelected()) {
        state_.ui->inform(kViewerTitle, QStringLiteral("Es ist keine Tabelle ausgewählt!"), ui::Icon::Warning);
        return;
    }
    try {
        // The model was given a plain pointer to the recordset, so it has to let go before
        // getData_ is replaced and the old recordset destroyed.
        tableViewModel_->setRecordset(nullptr);
        getData_ = std::make_unique<db::Recordset>();
        getData_->openTable(state_.DbConnection, item->text(), db::LockType::ReadOnly);
        tableViewModel_->setRecordset(getData_.get());
        Label[103]->setText(QStringLiteral("  Datensätze von: ") + item->text() + QStringLiteral(" - Anzahl: ") +
                            QString::number(getData_->recordCount()));
    } catch (const std::exception& caught) {
        getData_.reset();
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kViewerTitle,
                             QStringLiteral("Fehler beim Öffnen der Tabelle!"), caught);
    }
}

// Shows the chosen options for confirmation and returns true when the user accepts them. The
// answer also stays in state_.OptionsConfirmed, where a refusal overwrites an earlier acceptance.
bool frmKVinout::showOptionSummary()
{
    // The defaults go into the window's own fields and not just into the summary, so they remain
    // there even if the dialog is cancelled.
    if (TxtDoppelt->text().isEmpty())
        TxtDoppelt->setText(QStringLiteral("#"));
    if (TxtRevision->text().isEmpty())
        TxtRevision->setText(QStringLiteral("0"));
    const auto yesNo = [](bool ticked) { return ticked ? QStringLiteral("Ja") : QStringLiteral("Nein"); };
    OptionSummary summary;
    if (OpSaveTable[0]->isChecked()) {
        summary.title = QStringLiteral("Einstellungen u. Optionen für Standardtabellen");
    } else {
        // Buttons 1 to 3 stand for special tables 0 to 2. The third is the fallback and is not
        // asked for itself.
        const size_t special = OpSaveTable[1]->isChecked() ? 0 : OpSaveTable[2]->isChecked() ? 1 : 2;
        summary.title = QStringLiteral("Einstellungen u. Optionen für ") + state_.SpecialTableNames[special];
    }
    const bool allTypes = CheckPar0->isChecked() && CheckDft0->isChecked() && CheckAsm0->isChecked() &&
                          CheckPsm0->isChecked() && CheckPwd0->isChecked();
    // The order is that of the summary's ten rows, so a value moved here would appear beside
    // another row's caption. The first row joins the naming option and the separator, for example
    // " Option2   #".
    summary.values = {
        (OpDokuName[0]->isChecked() ? QStringLiteral(" Option1") : QStringLiteral(" Option2")) + QStringLiteral("   ") +
            TxtDoppelt->text(),
        OpEreignisB[1]->isChecked() ? QStringLiteral("Option 1") : QStringLiteral("Option 2"),
        TxtRevision->text(),
        TxtRevTrenn->text(),
        TxtRevZchn->text(),
        yesNo(ChDokuBezRevBez->isChecked()),
        yesNo(ChDatumSE->isChecked()),
        yesNo(allTypes),
        TxtBearbStatus->text(),
        yesNo(ChSolidEdgeDraft->isChecked()),
    };
    summary.fileCount = workListRows();
    const ui::ImageList& images = commandPictures();
    frmOptionen dialog(summary, images.icon(12), images.icon(13), this);
    // Only OK confirms: Abbrechen and the title bar's close button both break off.
    state_.OptionsConfirmed = state_.ui->runModal(dialog) == QDialog::Accepted;
    return state_.OptionsConfirmed;
}
