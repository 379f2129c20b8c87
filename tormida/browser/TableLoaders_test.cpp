/*
 * The tests run the table loaders against a real test database and read the result from the shared
 * state, the grid models, the toolbar and the recorded hook calls. Table indexes passed to the
 * browser start at 1, while the arrays of the state start at 0, so table 2 is entry 1. Documents
 * and rights are set up before a load, because a loader opens its recordset at that moment. A
 * failing load is followed through its message boxes to the emptied tree and selection.
 */
#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"

#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

namespace {

class TableLoadersTest : public BrowserTest {};

TEST_F(TableLoadersTest, AnEmptyTableIsModeOneWithCountZeroAndABoundGrid)
{
    browser().LoadSheetMTable();
    EXPECT_EQ(state.TypeMode[1], 1);
    EXPECT_EQ(state.TypeRecordCount[1], 0);
    // The model points at the very recordset the state owns, so the grid and the code working on
    // the state share one current row.
    EXPECT_EQ(browser().gridModel(2)->recordset(), state.TypeRecordset[1].get());
    EXPECT_EQ(browser().gridModel(2)->rowCount(), 0);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(TableLoadersTest, RowsUnderTheRightsWithTheHighestRevisionFirst)
{
    addDocument("DraftTabelle", "Z-1", "01", 3);
    addDocument("DraftTabelle", "Z-1", "02", 3);
    addDocument("DraftTabelle", "Z-2", "01", 1);
    // Z-2 has status 1 and falls outside these rights, so two of the three rows are left. Both
    // belong to Z-1, and revision 02 comes first.
    seeStates({3});
    state.AccessCaption = "Zugriffsberechtigung:             3=Freigegeben";
    browser().LoadDraftTable();
    EXPECT_EQ(state.TypeMode[3], 2);
    EXPECT_EQ(state.TypeRecordCount[3], 2);
    EXPECT_EQ((*state.TypeRecordset[3])["RevBez"].text(), "02");
    EXPECT_EQ(browser().gridModel(4)->rowCount(), 2);
    EXPECT_EQ(browser().LblZugriffDAZada->text(), state.AccessCaption);
    EXPECT_EQ(browser().ToolbarSEDok2->buttonToolTip(8), "Zum Anfang der Tabelle");
    // Copies of one QIcon share a cache key, so equal keys prove that the button carries icon 15
    // of the list and not just a similar picture.
    EXPECT_EQ(browser().ToolbarSEDok2->buttonIcon(8).cacheKey(), browser().images.ImgListDoku.icon(15).cacheKey());
    EXPECT_EQ(browser().hooks.calls, QStringList({"SetUpdatePanelText(9,)"}));
}

TEST_F(TableLoadersTest, ASpecialTableListsEveryStatusUnderItsFixedHeader)
{
    for (int status = 0; status < 6; ++status)
        addDocument("STbl2Tabelle", QStringLiteral("S-%1").arg(status), "01", status);
    // With these rights an ordinary table would list one of the six rows. A special table is
    // opened with an empty rights clause, so the count of 6 shows that they are not applied.
    seeStates({3});
    state.Filter.StatusFilterClause = "Status = 3";
    browser().LoadSTbl2Table();
    EXPECT_EQ(state.TypeRecordCount[6], 6);
    EXPECT_EQ(browser().LblZugriffDAZada->text(), "Zugriffsberechtigung:             Alle Stati von 0 bis 5");
    EXPECT_TRUE(state.Filter.StatusFilterClause.isEmpty());
    // A special table has no watch slot, so its load empties no update panel and calls no hook.
    EXPECT_TRUE(browser().hooks.calls.isEmpty());
}

TEST_F(TableLoadersTest, AMissingTableClearsTreePageAndSelection)
{
    connection.execute("DROP TABLE AssembTabelle");
    browser().TreeView[2]->addTopLevelItem(new QTreeWidgetItem(QStringList("alt")));
    state.SelectedDocument.FileType = 3;
    state.SelectedDocument.DokuBez = "G-1";
    // Three boxes come up in this failure and each needs an answer: two while the recordset is
    // opened and one from the loader's own catch block.
    for (int i = 0; i < 3; ++i)
        ui.queueAnswer(ui::Answer::Ok);
    browser().LoadAssembTable();
    EXPECT_EQ(state.TypeMode[2], 0);
    EXPECT_TRUE(boxShown("Erstellen Recordset für Tabellen eines Dateityps",
                         "Fehler beim Erstellen Recordset für Tabellen eines Dateityps!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. "));
    EXPECT_TRUE(boxShown("Erstellen der Tabelle", "Tabelle AssembTabelle kann nicht erzeugt werden!"));
    EXPECT_EQ(browser().TreeView[2]->topLevelItemCount(), 0);
    // The load fails before the step that empties the update panel, so clearing the general page
    // is the one hook call.
    EXPECT_EQ(browser().hooks.calls, QStringList({"ClearGeneralPage"}));
    EXPECT_EQ(state.SelectedDocument.FileType, 0);
    EXPECT_TRUE(state.SelectedDocument.DokuBez.isEmpty());
    // The design of the assembly table asks for the focus ahead of the failure box; part and weld
    // tables do not.
    EXPECT_EQ(ui.focusCalls().constLast(), &browser());
    EXPECT_EQ(ui.busyCalls().constLast(), false);
}

TEST_F(TableLoadersTest, TheLoadTimePlusOneMinuteIsKeptForTheChangeWatch)
{
    const QDateTime loadTime(QDate(2026, 3, 5), QTime(10, 0, 0));
    // The clock is fixed, so the expected time is exact: a load at 10:00:00 stores 10:01:00.
    runtime::Clock::set(loadTime);
    browser().LoadWeldTable();
    browser().LoadPartTable();
    browser().LoadSTbl1Table();
    EXPECT_EQ(state.NextCheckTimes[CheckWeld], loadTime.addSecs(60));
    EXPECT_EQ(state.NextCheckTimes[CheckPart], loadTime.addSecs(60));
    // The drawing table was not loaded here, and its slot stays an invalid time; a load writes its
    // own slot alone.
    EXPECT_FALSE(state.NextCheckTimes[CheckDraft].isValid());
    EXPECT_EQ(browser().hooks.calls, QStringList({"SetUpdatePanelText(11,)", "SetUpdatePanelText(3,)"}));
}

TEST_F(TableLoadersTest, AFilteredOrChangedTableResetsItsOwnFiltersFirst)
{
    struct Case {
        int tableIndex;
        int16_t mode;
        bool reset;
    };
    // Mode 3 resets the filters of both kinds of table, mode 4 those of ordinary tables only, and
    // mode 11 resets nothing. Tables 6 and 7 are special tables, which is why the last two cases
    // differ.
    const Case cases[] = {{1, 3, true}, {2, 4, true}, {1, 11, false}, {6, 3, true}, {7, 4, false}};
    // Tab 3 belongs to none of the cases, so a reset aimed at the shown tab instead of the loaded
    // table would show up in FilterCount[3].
    browser().SSTabDGDoku->setCurrentIndex(3);
    for (const Case& c : cases) {
        const size_t entry = size_t(c.tableIndex - 1);
        // This first load comes before the filter count and mode are set, because a load ends by
        // writing the mode itself.
        browser().loadTable(c.tableIndex);
        state.Filter.FilterCount[entry] = 3;
        state.Filter.FilterCount[3] = 2;
        state.TypeMode[entry] = c.mode;
        browser().loadTable(c.tableIndex);
        EXPECT_EQ(state.Filter.FilterCount[entry], c.reset ? 0 : 3) << c.tableIndex << " " << c.mode;
        EXPECT_EQ(state.Filter.FilterCount[3], 2) << "the shown tab's table keeps its filter";
        EXPECT_EQ(state.TypeMode[entry], 1);
    }
}

TEST_F(TableLoadersTest, WithTheFilterDialogLoadedTheStatusHeaderIsBuiltForTheShownTab)
{
    state.Filter.windows.FormSEFilternLoaded = true;
    // Box 35 stands for status 5 on tab 3. Table 1 is loaded below, yet the clause is built from
    // the shown tab's index, so this box still decides it.
    state.Filter.windows.statusBoxTicked = [](int box) { return box == 35; };
    browser().SSTabDGDoku->setCurrentIndex(3);
    browser().LoadPartTable();
    EXPECT_EQ(state.Filter.StatusFilterClause, " ( Status = 5)") << "the boxes of tab 3";
    EXPECT_EQ(browser().LblZugriffDAZada->text(), "             Status = 5");
}

TEST_F(TableLoadersTest, FortyThousandRowsAreCountedWhole)
{
    // 40000 lies above 32767, the largest signed 16-bit number, so a count kept in the type used
    // for the modes could not hold it.
    connection.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40000) "
                       "INSERT INTO PartTabelle (DokuBez, RevBez, Status) SELECT 'D' || i, '01', 0 FROM n");
    browser().LoadPartTable();
    EXPECT_EQ(state.TypeRecordCount[0], 40000);
    EXPECT_EQ(browser().gridModel(1)->rowCount(), 40000);
}

}  // namespace
