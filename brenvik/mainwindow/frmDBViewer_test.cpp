/*
 * Drives the table viewer the way a user reaches it: the start page's "DB Viewer" button lists the
 * tables, one is selected, and the view command opens the dialog on it. The fixture's two helpers
 * cover these steps, listAndSelect first and viewSelected after it. The tests check the table
 * list, the header with its row count, the messages when no table or no database is there, and
 * that long texts are shown whole.
 */
#include "brenvik/mainwindow/frmDBViewer.h"

#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/mainwindow/MainWindowTest.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/CutTexts.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QListWidget>
#include <QTableView>

namespace {

class DatabaseViewerTest : public MainWindowTest {
protected:
    // Lists the tables with "DB Viewer" and selects table.
    FormStart& listAndSelect(const QString& table)
    {
        // Works on the start page of the main window, so a test has to call open() first.
        FormStart& start = window->formStart();
        start.ToolbarDB_ButtonClick(start.ToolbarDB->indexOf("DB Viewer"));
        const QList<QListWidgetItem*> found = start.listTables->findItems(table, Qt::MatchExactly);
        // A name missing from the list leaves the selection as it was and fails nothing here; the
        // caller's own expectations have to notice it.
        if (!found.isEmpty())
            start.listTables->setCurrentItem(found.constFirst());
        return start;
    }

    // Opens the viewer on the selected table; its header line, or "" when none opened.
    QString viewSelected(FormStart& start)
    {
        QString header;
        // Queued before the click, because the handler has to run while CmTableView_Click is still
        // busy: header is captured by reference and returned right after it. The cast is
        // unchecked, so the next dialog to open must be the viewer.
        ui.queueModal([&header](QDialog& dialog) {
            auto& viewer = static_cast<frmDBViewer&>(dialog);
            header = viewer.lblRecords->text();
            const QAbstractItemModel* model = viewer.Grid->model();
            // An empty table has no cell to ask, so the read-only check runs only when there are
            // rows: for Ini with two, not for CheckInOut with none.
            if (model->rowCount() > 0) {
                EXPECT_FALSE(model->flags(model->index(0, 0)).testFlag(Qt::ItemIsEditable));
            }
            return 0;
        });
        start.CmTableView_Click();
        return header;
    }
};

TEST_F(DatabaseViewerTest, ListsTheTablesOfTheDatabaseInUseWithoutTheSystemTables)
{
    withDatabase();
    MDIBrenvik& main = open();
    FormStart& start = listAndSelect("Ini");
    EXPECT_FALSE(start.FrameDBViewer->isHidden());
    EXPECT_TRUE(start.ToolbarDB->value(start.ToolbarDB->indexOf("DB Viewer")));
    QStringList names;
    for (int row = 0; row < start.listTables->count(); ++row)
        names.append(start.listTables->item(row)->text());
    EXPECT_TRUE(names.contains("CheckInOut"));
    EXPECT_TRUE(names.filter("sqlite_").isEmpty());
    // The caption is compared with the number of names listed, not a fixed figure, so a new table
    // in the schema does not break the test.
    EXPECT_EQ(start.lbl[0]->text(), QString("Liste der Tabellen (%1)").arg(names.size()));

    // The same button works as a toggle: a second click hides the frame and closes the connection
    // used for the list.
    start.ToolbarDB_ButtonClick(start.ToolbarDB->indexOf("DB Viewer"));
    EXPECT_TRUE(start.FrameDBViewer->isHidden());
    EXPECT_FALSE(start.TableListDatabase.isOpen());
    (void)main;
}

TEST_F(DatabaseViewerTest, ViewerNamesTheTableAndItsNumberOfRows)
{
    withDatabase();
    // These two rows are the whole of Ini, hence the count of 2 below; CheckInOut gets none and
    // shows 0.
    addIniRow("!KV_Ini", "Plot", "Offline", "Quandor");
    addIniRow("!KV_Ini", "Plot", "Pfadname", "", "/data/orders");
    open();
    EXPECT_EQ(viewSelected(listAndSelect("CheckInOut")), "  Datensätze von: CheckInOut - Anzahl: 0");
    EXPECT_EQ(viewSelected(listAndSelect("Ini")), "  Datensätze von: Ini - Anzahl: 2");
}

TEST_F(DatabaseViewerTest, NoTableChosenOrNoDatabase)
{
    // No withDatabase() call precedes this, so the "DB Viewer" button further down ends in the
    // start error and the frame stays hidden.
    open();
    FormStart& start = window->formStart();
    ui.expectBox("Datenbank-Viewer", "Es ist keine Tabelle ausgewählt!");
    start.CmTableView_Click();

    ui.expectBox("Start: Fehler", "Fehler bei den Starteinstellungen");
    ui.expectBoxContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!");
    start.ToolbarDB_ButtonClick(start.ToolbarDB->indexOf("DB Viewer"));
    EXPECT_TRUE(start.FrameDBViewer->isHidden());
}

// The viewer shows every text whole with the office's long paths in the table: its header
// line, the columns' captions, the cells (the grid scrolls sideways for a long one).
TEST_F(DatabaseViewerTest, TheViewerShowsItsTextsWholeWithLongPaths)
{
    withDatabase();
    addIniRow("mueller", "Verzeichnisse", "Baugruppen", "....",
              "/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C/"
              "Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang.par");
    open();
    FormStart& start = listAndSelect("Ini");
    // Starts with a text that fails the comparison below, so a viewer that never opens cannot pass
    // as one without cut texts.
    std::string report = "not shown";
    ui.queueModal(testing_layout::reportOfModal(report));
    start.CmTableView_Click();
    EXPECT_EQ(report, "");
}

}  // namespace
