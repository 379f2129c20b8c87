/*
 * Drives the settings tab through its own controls and compares what the window, the shared state,
 * the message boxes and the protocol file show afterwards. Tests that need a connection prepare
 * the database and then start the window; the first one starts without and so begins in
 * database-choice mode. Answers to boxes and dialogs are queued before the action that opens them.
 * Several tests end by asking for further boxes, so an unexpected message fails them too.
 */
#include "quandor/shell/frmKVinout.h"

#include "platform/db/Recordset.h"
#include "platform/ui/FileListBox.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "quandor/shell/frmOptionen.h"
#include "testing/core/CutTexts.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>

namespace {

using SettingsTabTest = FrmKVinoutTest;

// Without a connection, choosing the Solid Edge type must warn, log the warning and leave the file
// list as it was.
TEST_F(SettingsTabTest, SolidEdgeFileTypeNeedsAConnection)
{
    ui.queueAnswer(ui::Answer::Ok);  // the path file's warning at the start
    start();  // no path file: database-choice mode
    ASSERT_FALSE(state.DbConnected);
    ui.queueAnswer(ui::Answer::Ok);
    // The protocol is opened by hand, as no run is there to do it, and closed again before the
    // file is read.
    ASSERT_TRUE(dbimport::OpenEventProtocol(state.events, dbimport::ProtocolHead::Short));
    window->OpDateiTyp[0]->setChecked(true);
    // The handler returns before it sets a pattern, so the database files stay listed although
    // another button is now checked.
    EXPECT_EQ(window->FileCurrent->pattern(), "*.kvdb");
    EXPECT_FALSE(window->FrameSE0->isEnabled());
    dbimport::CloseEventProtocol(state.events);
    QFile protocol(state.events.EventProtocolPath);
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    // The file is written in Latin-1, where \xDF is the ß. The second line end at the close comes
    // from the empty line added to the message.
    EXPECT_TRUE(protocol.readAll().endsWith("Es mu\xDF zuerst eine Verbindung zur\r\nDatenbank hergestellt werden!\r\n\r\n"));
    const QList<ui::Box>& boxes = ui.boxes();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(boxes.last().title, "Verbindung zur Datenbank");
    EXPECT_EQ(boxes.last().text, "Es muß zuerst eine Verbindung zur\r\nDatenbank hergestellt werden!");
}

TEST_F(SettingsTabTest, FileTypesSetThePatternAndTheDatabaseTypeLeavesWorkMode)
{
    prepareDatabase();
    start();
    // Type 0 comes last: setChecked acts on a change, and by then button 6 is the checked one. It
    // also leaves the five type boxes ticked for the steps below.
    const std::pair<int, const char*> cases[] = {
        {2, "*.x_t;*.stp;*.xgl;*.igs;*.sat;*.jt;*.stl"}, {3, "*.igs;*.dgn;*.dwg;*.dxf"}, {4, "*.*"},
        {5, "*.txt"}, {6, "*.zip"}, {0, "*.par;*.dft;*.asm;*.psm;*.pwd"}};
    for (const auto& [option, pattern] : cases) {
        window->OpDateiTyp[size_t(option)]->setChecked(true);
        EXPECT_EQ(window->FileCurrent->pattern(), pattern) << option;
    }
    // Unticked so that the database type has something to tick again. Ticking it rebuilds the
    // Solid Edge pattern, so the test also shows that "*.kvdb" is set after that.
    window->CheckPar0->setChecked(false);
    // Enabled first, so that finding the button disabled below is the doing of the database type.
    window->CmEintragDB->setEnabled(true);
    window->OpDateiTyp[1]->setChecked(true);
    EXPECT_EQ(window->FileCurrent->pattern(), "*.kvdb");
    EXPECT_TRUE(window->CheckPar0->isChecked());
    EXPECT_FALSE(state.DbConnected);
    EXPECT_FALSE(window->CmEintragDB->isEnabled());
    EXPECT_TRUE(window->Label[83]->text().isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(SettingsTabTest, TypeBoxesBuildThePatternAndTheOptionsMirrorIntoTheState)
{
    prepareDatabase();
    start();
    // Three of five boxes go off, which leaves part and sheet metal and the pattern "*.par;*.psm".
    for (QCheckBox* box : {window->CheckDft0, window->CheckAsm0, window->CheckPwd0})
        box->setChecked(false);
    EXPECT_EQ(state.SolidEdgePattern, "*.par;*.psm");
    EXPECT_EQ(window->FileCurrent->pattern(), "*.par;*.psm");
    window->CheckPar0->setChecked(false);
    window->CheckPsm0->setChecked(false);
    // With nothing ticked the state and the list differ on purpose: the state holds no pattern,
    // the list shows all files.
    EXPECT_EQ(state.SolidEdgePattern, "");
    EXPECT_EQ(window->FileCurrent->pattern(), "*.*");

    window->ChDatumSE->setChecked(true);
    window->ChLinkedDocu->setChecked(true);
    window->OpEreignisB[2]->setChecked(true);
    // The flag in the state is the reverse of the box: ticking the date check makes DateCheckOff
    // false.
    EXPECT_FALSE(state.DateCheckOff);
    EXPECT_EQ(state.CheckDuplicateLinks, 1);
    EXPECT_EQ(state.events.EventMode, 2);
}

TEST_F(SettingsTabTest, OneCharacterFieldsWarnAndKeepTheFirstCharacter)
{
    prepareDatabase();
    start();
    const std::pair<QLineEdit*, const char*> fields[] = {
        {window->TxtDoppelt, "Trennzeichen bei doppeltem Dateinamen"},
        {window->TxtRevision, "Zeichen für Revision bei Ursprungsdatei."}};
    for (const auto& [field, title] : fields) {
        // The fields start with one character each, "#" and "0", so this is also what must remain
        // after the cut.
        const QString first = field->text();
        ui.queueAnswer(ui::Answer::Ok);
        field->setText(first + "x");
        EXPECT_TRUE(boxShown(QString::fromUtf8(title), "Es ist nur ein Zeichen zugelassen!"));
        EXPECT_EQ(field->text(), first);
        // Emptying a field must not warn; the check for further boxes after the loop covers this.
        field->clear();
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(SettingsTabTest, SummaryShowsTheChoicesAndOnlyOkConfirms)
{
    prepareDatabase();
    start();
    // Emptied so that the summary has to put the "#" back, which is checked both in the dialog and
    // in the window's field.
    window->TxtDoppelt->clear();
    window->OpDokuName[1]->setChecked(true);
    // One type switched off is enough to turn the row for all file types to "Nein".
    window->CheckPwd0->setChecked(false);
    window->OpSaveTable[1]->setChecked(true);
    OptionSummary shown;
    QString title;
    // This runs in place of the user while the dialog is open. It copies the texts out, since the
    // dialog is gone once showOptionSummary returns, and its return value becomes the dialog's
    // result.
    ui.queueModal([&](QDialog& dialog) {
        auto& summary = static_cast<frmOptionen&>(dialog);
        title = summary.windowTitle();
        for (size_t row = 0; row < 10; ++row) {
            // The dialog's value fields are not numbered by row: row 0 uses field 0, row 1 field
            // 10, and rows 2 to 9 use fields 1 to 8.
            const size_t index = row == 0 ? 0 : row == 1 ? 10 : row - 1;
            shown.values[row] = summary.TxtOptionOption[index]->text();
            EXPECT_EQ(summary.TxtOptionNo[index]->text(), QString::number(row + 1));
        }
        shown.fileCount = summary.LabelAnzahlDateien->text().toInt();
        // The dialog is shown before it is measured, so that its layout has given the fields their
        // real widths.
        summary.show();
        EXPECT_EQ(testing_layout::cutTextReport(summary), "");
        // Every box shows its text whole: the caption "Option/ Einstellung" and the bold values.
        for (const QLineEdit* box : summary.findChildren<QLineEdit*>()) {
            // A field needs the width of its text, its frame on both sides and 4 pixels more.
            const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box);
            EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()) + 2 * frame + 4, box->width())
                << box->text().toStdString();
        }
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(window->showOptionSummary());
    EXPECT_EQ(title, "Einstellungen u. Optionen für Normteile");
    EXPECT_EQ(window->TxtDoppelt->text(), "#");
    // The "_" and the "2" are not set by this test, and the tab builds their fields empty, so they
    // were filled in while the window started.
    EXPECT_EQ(shown.values, (std::array<QString, 10>{" Option2   #", "Option 1", "0", "_", window->TxtRevZchn->text(),
                                                     "Nein", "Nein", "Nein", "2", "Nein"}));
    EXPECT_EQ(shown.fileCount, 0);

    ui.queueModal(int(QDialog::Rejected));  // Abbrechen, or the title bar's close button
    EXPECT_FALSE(window->showOptionSummary());
    // The first dialog left the flag true, so this shows that cancelling takes the confirmation
    // back.
    EXPECT_FALSE(state.OptionsConfirmed);
}

TEST_F(SettingsTabTest, ViewerListsTheTablesAndShowsOneReadOnly)
{
    prepareDatabase();
    start();
    // Changing to the sub-tab is what fills the list; nothing else in this test asks for it.
    window->SSTab2->setCurrentIndex(2);
    const int tables = window->listTables->count();
    EXPECT_GT(tables, 20);
    EXPECT_EQ(window->Label[82]->text(), QStringLiteral("Liste der Tabellen (%1)").arg(tables));
    EXPECT_TRUE(window->listTables->findItems("MSys", Qt::MatchStartsWith).isEmpty());

    // Making an item current also selects it in this list, and CmTableView_Click demands both.
    window->listTables->setCurrentItem(window->listTables->findItems("Ini", Qt::MatchExactly).constFirst());
    window->CmTableView->click();
    // The records are counted by a separate query, so the caption and the grid are compared with
    // the database and not with each other.
    const int rows = db::Recordset(connection, "SELECT * FROM Ini").recordCount();
    EXPECT_EQ(window->Label[103]->text(), QStringLiteral("  Datensätze von: Ini - Anzahl: %1").arg(rows));
    EXPECT_EQ(window->Grid->model()->rowCount(), rows);
    EXPECT_FALSE(window->Grid->model()->flags(window->Grid->model()->index(0, 0)) & Qt::ItemIsEditable);
    EXPECT_TRUE(noFurtherBoxes());
}

// Each page of the tab shows its texts whole, the viewer with a table of the office's long
// paths included.
TEST_F(SettingsTabTest, EveryPageShowsItsTextsWhole)
{
    prepareDatabase();
    addRow("!KV_Ini", "Pfade", "Baugruppen", QVariant(),
           QStringLiteral("/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C/"
           "Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par"));
    start();
    // The window is shown and the settings tab opened first, because a hidden page has no final
    // sizes to measure.
    window->show();
    window->TabMain->setCurrentIndex(5);
    window->SSTab2->setCurrentIndex(2);
    // The table is loaded while the viewer page is open; the loop then comes back to that page and
    // measures it with the rows in the grid.
    window->listTables->setCurrentItem(window->listTables->findItems("Ini", Qt::MatchExactly).constFirst());
    window->CmTableView->click();
    for (int page = 0; page < window->SSTab2->count(); ++page) {
        window->SSTab2->setCurrentIndex(page);
        QCoreApplication::processEvents();  // the page's layout request
        EXPECT_EQ(testing_layout::cutTextReport(*window, *window->FrameBasis[5]), "")
            << window->SSTab2->tabText(page).toStdString();
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// The tab names the files' places with this platform's folder separator.
TEST_F(SettingsTabTest, ThePathsShowThePlatformsSeparator)
{
    prepareDatabase();
    start();
    window->TabMain->setCurrentIndex(5);
    // The search covers the labels at any depth, including those on sub-pages that are not in
    // front.
    for (QLabel* label : window->FrameBasis[5]->findChildren<QLabel*>())
        EXPECT_FALSE(label->text().contains(u'\\')) << label->text().toStdString();
    EXPECT_EQ(window->LblEreigProtokoll[0]->text(), "Ereignisprotokoll: Dokumente_Prio/Quandor_Protokoll.txt");
}

}  // namespace
