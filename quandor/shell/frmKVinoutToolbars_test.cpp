/*
 * Drives the work list's toolbars through the window and checks what reaches the table, the
 * labels, the message boxes and the exported sheet. Each test starts from a prepared database and
 * a started window, and the function that opens files on the desktop is replaced by one that
 * records the path. An export that ran to its end therefore shows as one more entry in opened, and
 * a refused or failed one leaves that list as it was. Answers to message boxes are queued before
 * the action, because the boxes come up while the action runs.
 */
#include "quandor/shell/frmKVinout.h"

#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "quandor/shell/frmKVinoutFixture.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/RowClicks.h"
#include "testing/core/ToolBarFaces.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/spreadsheet/XlsxReader.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

class WorkListToolbarsTest : public FrmKVinoutTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, and the database is prepared before start() brings the
        // program up on it.
        FrmKVinoutTest::SetUp();
        prepareDatabase();
        start();
        state.openWithDesktop = [this](const QString& path) {
            opened.append(path);
            return os::OpenResult::Started;
        };
        // Built once from the folder valid at this point. A test that changes PrioDocumentsFolder
        // later has to form its own path.
        sheetPath = state.PrioDocumentsFolder + "/Prio_Zw-Tabelle.xlsx";
    }

    void listRows(int count)
    {
        // Numbering restarts at t0 with each call, so listRows(500) followed by listRows(1) holds
        // t0.par twice. The list still counts 501 rows, which is what the row limit looks at.
        for (int i = 0; i < count; ++i)
            worklist::appendWorkListRow(*state.IntermediateTable, QStringLiteral("t%1.par").arg(i),
                                        QStringLiteral("/cad/t%1.par").arg(i));
    }
    void writeOldSheet()
    {
        // Three bytes that are no workbook: finding them again later proves that the export did
        // not touch the file.
        QFile old(sheetPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("alt");
    }
    QByteArray sheetBytes() const
    {
        // A file that cannot be opened yields an empty array, so a deleted sheet also fails a
        // comparison with "alt".
        QFile sheet(sheetPath);
        return sheet.open(QIODevice::ReadOnly) ? sheet.readAll() : QByteArray();
    }

    // A click on the face of button index of bar, as the user clicks it.
    static void clickButton(ui::ToolBar& bar, int index)
    {
        // The face has to be visible, so the window must be shown before a button is clicked. On
        // tbrInputZT index 2 exports; on tbrDeleteZT index 1 deletes all and index 2 deletes the
        // chosen row.
        QWidget* face = testing_toolbar::buttonFace(bar, index);
        ASSERT_TRUE(face && face->isVisible());
        QTest::mouseClick(face, Qt::LeftButton);
    }

    QStringList opened;
    QString sheetPath;
};

TEST_F(WorkListToolbarsTest, DatabaseSourceFillsTheListAndTheToolbarListsIt)
{
    // Two documents share the file name a.par but lie in different folders, so they count as two
    // entries for the first source and as one group of duplicates for the second.
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) VALUES ('1', '0', 'a.par', "
                       "'/cad/a.par'), ('2', '0', 'a.par', '/alt/a.par')");
    window->show();
    window->OpNoUseDrawing->setChecked(true);
    clickButton(*window->tbrInputZT, 1);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 2);
    EXPECT_EQ(window->Label[81]->text(), "2");

    window->OpDoubleFileName->setChecked(true);
    // The second fill replaces the first: two files and one separator make 3 records, where
    // appending to the former two would give 5. The label shows the one group, not the records.
    window->tbrInputZT_ButtonClick("InputZT");
    EXPECT_EQ(state.IntermediateTable->recordCount(), 3);  // one group and its separator
    EXPECT_EQ(window->Label[81]->text(), "1");

    clickButton(*window->tbrInputZT, 2);
    EXPECT_EQ(opened, QStringList({sheetPath}));
    const XlsxSheet sheet = readXlsx(sheetPath);
    // The heading in A8 follows the source chosen last. Entries begin in row 11, so the two files
    // fill rows 11 and 12.
    EXPECT_EQ(sheet.cell("A8").text, "Doppelter oder mehrfacher Dateiname");
    EXPECT_EQ(sheet.cell("A4").text, "Ersteller:  mueller");
    EXPECT_EQ(sheet.cell("A11").text, "a.par");
    EXPECT_FALSE(sheet.cell("B12").text.isEmpty());
    EXPECT_EQ(sheet.lastRow, 12);  // the separator row 13 holds empty cells only
}

// The texts the user reads on the roads named, as shown: German, whole, and calling a file a
// file.
TEST_F(WorkListToolbarsTest, TheTextsOnTheWayReadAsMeant)
{
    window->show();
    listRows(1);
    // shown is a function so that each text is fetched when the loop reaches its case; the second
    // one has to click a button first to bring its text about.
    struct Case {
        const char* road;
        std::function<QString()> shown;
        QString expected;
    };
    const Case cases[] = {
        {"the viewer's count before a table is viewed", [this]() -> QString { return window->Label[103]->text(); },
         QStringLiteral("Datensätze")},
        {"a spreadsheet list no program opens",
         [this]() -> QString {
             // Replaces the recording opener of the fixture: the sheet is written, but opening it
             // fails, and that failure raises the box read below.
             state.openWithDesktop = [](const QString&) { return os::OpenResult::NotStarted; };
             ui.queueAnswer(ui::Answer::Ok);
             clickButton(*window->tbrInputZT, 2);
             const ui::Box& box = ui.boxes().constLast();
             return box.title + QStringLiteral("|") + box.text;
         },
         QStringLiteral("Starten der zugehörigen Anwendung|Die Anwendung zur Datei ") + sheetPath
             + QStringLiteral(" konnte nicht gestartet werden.\r\nEs gibt kein zugehöriges Programm zu diesem Datei-Typ.")},
    };
    // Compared as std::string, which GoogleTest prints as readable text when the two differ.
    for (const Case& c : cases)
        EXPECT_EQ(c.shown().toStdString(), c.expected.toStdString()) << c.road;
}

TEST_F(WorkListToolbarsTest, QuestionAbove500RowsAndNoToOverwritingKeepsTheOldFile)
{
    // Exactly 500 rows is the largest list exported without a question; the one row added
    // afterwards makes 501 and brings it up.
    listRows(500);
    window->ExportIntermediateTableToExcel();  // 500 rows ask nothing
    EXPECT_EQ(opened.size(), 1);

    listRows(1);
    ui.expectBox("Prio_Zw-Tabelle.xlsx erstellen",
                 "Die Zwischentabelle enthält mehr als 500 Zeilen!\r\n\r\nMöchten Sie fortfahren?\r\n",
                 ui::Answer::No);
    window->ExportIntermediateTableToExcel();
    EXPECT_EQ(opened.size(), 1);

    // Takes the place of the sheet the first export left at this path.
    writeOldSheet();
    // Two questions follow each other: this Yes passes the one about the row count, and the No
    // below answers the one about overwriting.
    ui.queueAnswer(ui::Answer::Yes);
    ui.expectBox("Prio_Zw-Tabelle.xlsx überschreiben",
                 "Die Datei ist im Verzeichnis bereits vorhanden!\r\n\r\nDateiname:  Prio_Zw-Tabelle.xlsx\r\n"
                 "Pfadname:    " + state.PrioDocumentsFolder + "\r\n\r\nSoll sie überschrieben werden?\r\n",
                 ui::Answer::No);
    window->ExportIntermediateTableToExcel();
    EXPECT_EQ(sheetBytes(), "alt");
    EXPECT_EQ(opened.size(), 1);

    ui.queueAnswer(ui::Answer::Yes);
    ui.queueAnswer(ui::Answer::Yes);
    window->ExportIntermediateTableToExcel();
    // Entries start in row 11, so 501 of them end in row 10 + 501 = 511.
    EXPECT_EQ(readXlsx(sheetPath).lastRow, 511);
    EXPECT_EQ(opened.size(), 2);
}

// A sheet that cannot be written (its folder missing, its disk full) is reported naming why,
// keeps nothing and opens nothing.
TEST_F(WorkListToolbarsTest, AFailedWriteIsReportedKeepsNothingAndOpensNothing)
{
    listRows(1);
    SmallFileSystem disk(root() + "/voll", 1 << 20);
    struct Case {
        QString folder;
        QString cause;
    };
    // The first folder is not created, so opening the file fails; the second exists but is filled
    // up, so the writing itself fails.
    const Case cases[] = {{root() + "/fehlt", "Datei oder Verzeichnis nicht gefunden"},
                          {disk.path(), "Kein Speicherplatz auf dem Gerät"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        if (c.folder == disk.path()) {
            // Without the mounted file system the full disk cannot be produced. The skip leaves
            // the whole test, so the check of the empty list at the end is not run either.
            if (!disk.mounted())
                GTEST_SKIP() << qPrintable(disk.whyNot());
            disk.fill(0);
        }
        // sheetPath still names the former folder, which is why the check below puts the path
        // together from c.folder.
        state.PrioDocumentsFolder = c.folder;
        ui.expectBox("Exceliste", "Fehler bei der Erstellung der Excel-Tabelle! (" + c.cause
                                      + ")\r\n\r\nEmpfehlung:\r\nÜberprüfen Sie den Task-Manager auf EXCEL.EXE.");
        ui.expectBoxContaining("Fehlermeldung", "(" + c.cause + ")");
        window->ExportIntermediateTableToExcel();
        EXPECT_TRUE(opened.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(c.folder + "/Prio_Zw-Tabelle.xlsx"));
    }

    state.IntermediateTable = worklist::newWorkList();
    window->ExportIntermediateTableToExcel();  // an empty list: nothing at all
    // Two boxes for each of the two failures make 4; the empty list has added none.
    EXPECT_EQ(ui.boxes().size(), 4);
}

TEST_F(WorkListToolbarsTest, DeleteAllAndDeleteRow)
{
    listRows(3);
    // Set to match the three .par rows, so that the deletion can be seen taking one from the first
    // count.
    state.Progress.CachedTypeCount = {3, 0, 0, 0, 0};
    window->show();
    // Row 1 counted from 0 is t1.par. Once it is gone t2.par moves up to position 1, which the
    // check on textAt(1, 1) relies on.
    window->DataGridZT->setCurrentIndex(window->DataGridZT->model()->index(1, 0));
    clickButton(*window->tbrDeleteZT, 2);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 2);
    EXPECT_EQ(state.IntermediateTable->textAt(1, 1), "/cad/t2.par");
    EXPECT_EQ(state.Progress.CachedTypeCount[0], 2);
    EXPECT_EQ(window->LblZwSpInfo[0]->text(), "2");
    EXPECT_EQ(window->Label[81]->text(), "2");

    // A row the grid does not show chosen is not deleted, wherever the work list stands.
    worklist::appendWorkListRow(*state.IntermediateTable, "liste.txt", "/cad/liste.txt");
    // The recordset stands on a row while the grid has no current one, so a deletion that went by
    // the recordset's position would remove liste.txt and be noticed.
    state.IntermediateTable->moveLast();
    window->DataGridZT->setCurrentIndex({});
    window->tbrDeleteZT_ButtonClick("DeleteRow");
    EXPECT_EQ(state.Progress.CachedTypeCount[0], 2);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 3);
    // Nor one whose highlight a Ctrl+click took away.
    window->show();
    ASSERT_TRUE(testing_focus::activated(*window));
    clickRow(*window->DataGridZT, 0);
    // Ctrl+click takes the highlight away, yet in Qt the row can remain the current index. The
    // deletion must therefore go by the selection and not by the current index alone.
    clickRow(*window->DataGridZT, 0, Qt::ControlModifier);
    window->tbrDeleteZT_ButtonClick("DeleteRow");
    EXPECT_EQ(state.IntermediateTable->recordCount(), 3);

    // These settings are moved away from the values Delete All has to restore; otherwise the
    // checks after the click would hold without it doing anything.
    state.ZtHoldsMissingEntries = true;
    window->OpDateiTyp[5]->setChecked(true);
    window->CmEintragDB->setEnabled(true);
    ui.expectBox("Filter für Solid Edge-Dokumente", "Der Filter wird wieder auf Solid Edge-Dokumente eingestellt!");
    clickButton(*window->tbrDeleteZT, 1);
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
    EXPECT_FALSE(state.ZtHoldsMissingEntries);
    EXPECT_TRUE(window->OpDateiTyp[0]->isChecked());
    EXPECT_FALSE(window->CmEintragDB->isEnabled());
    EXPECT_TRUE(window->ChOnlySolidEdge->isChecked());
    EXPECT_EQ(window->Label[81]->text(), "0");

    window->tbrDeleteZT_ButtonClick("DeleteAll");  // an empty list: no message
    // A key the toolbar does not know is passed over without a box or an error.
    window->tbrDeleteZT_ButtonClick("Unbekannt");
    EXPECT_EQ(state.IntermediateTable->recordCount(), 0);
}

}  // namespace
