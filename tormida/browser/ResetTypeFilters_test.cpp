/*
 * Checks that resetting one table's filters leaves the other tables alone, and when that reset
 * reads the table again. The fixture fixes the clock, fills three tables and replaces the dialog
 * and the update panels by an array and a map that the tests write directly. Each test brings a
 * table into a certain mode, calls ResetTypeFilters and then looks at rows, current document,
 * labels, flags and recorded hook calls. The last test covers a table without a recordset, where
 * the call ends in message boxes.
 */
#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"
#include "tormida/startup/AccessCaption.h"

#include <QLabel>

namespace {

// The browser on three parts, two sheet-metal parts and two rows of the first special
// table, with a stand-in for the dialog's status boxes whose tick runs their click.
class ResetTypeFiltersTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        // A fixed time lets the next check be compared exactly with now plus 60 seconds.
        runtime::Clock::set(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
        state.AccessCaption = QStringLiteral("Zugriff: alle Stati");
        for (const char* name : {"B-1", "B-2", "B-3"})
            addDocument("PartTabelle", name, "01", 0);
        for (const char* name : {"K-1", "K-2"}) {
            addDocument("SheetMTabelle", name, "01", 0);
            addDocument("STbl1Tabelle", name, "01", 0);
        }
        state.Filter.windows.FormSEFilternLoaded = true;
        state.Filter.windows.statusBoxTicked = [this](int box) { return boxes.at(size_t(box)); };
        // Setting a box also builds the clause of its tab, as a click would: box 13 leads to tab
        // 1. A reset that did not suppress these events would therefore leave a status clause
        // behind, which the first test would notice.
        state.Filter.windows.setStatusBox = [this](int box, bool ticked) {
            boxes.at(size_t(box)) = ticked;
            browser().BuildStatusClause(box / 10);
        };
        browser().load();
        // A panel without an entry in the map gives an empty text, which means that no newer write
        // is known.
        browser().hooks.UpdatePanelText = [this](int panel) { return updatePanels.value(panel); };
    }
    // Filters a loaded table to the rows of the criterion, its current row the last.
    void filterTable(int tableIndex, const QString& criterion)
    {
        const size_t entry = size_t(tableIndex - 1);
        // The filter is set before the move, so the current row is the last of the filtered rows.
        // The table must have been loaded, because its recordset is used without a check.
        state.TypeRecordset[entry]->setFilter(criterion);
        state.TypeRecordset[entry]->moveLast();
        state.TypeMode[entry] = kModeFiltered;
        state.Filter.FilterCount[entry] = 2;
        state.Filter.TypeFilterCriterion[entry] = criterion;
    }
    QString currentName(int tableIndex) { return (*state.TypeRecordset[size_t(tableIndex - 1)])["DokuBez"].text(); }

    // The highest index is 75, status 5 of tab 7; at() in the setter throws for anything beyond
    // it.
    std::array<bool, 76> boxes{};  // ChFilterStat(10·tab + status)
    QMap<int, QString> updatePanels;  // texts of the main window's change panels
};

TEST_F(ResetTypeFiltersTest, TheTableIsUnfilteredOnItsDocumentAndOnlyItsShareOfTheModelIsEmptied)
{
    browser().LoadSheetMTable();
    // This leaves B-2 and B-3 with B-3 current. After the reset three rows are back and B-3 must
    // still be current, although an unfiltered start would be at B-1.
    filterTable(1, "DokuBez <> 'B-1'");
    filterTable(2, "DokuBez = 'K-2'");
    // Written straight into the array, not through the setter, so no clause is built here. Boxes 2
    // and 3 belong to table 1, box 13 to table 2.
    boxes[2] = boxes[3] = boxes[13] = true;
    state.Filter.QuickFilterArray[0] = {"Dateiname", "*12*", 11};
    state.Filter.StatusFilterClause = " ( Status = 2)";
    // Both flags are given the opposite of their reset value, so that the checks below can tell
    // whether the reset touched them.
    state.Filter.windows.StructureTabPrepared = true;
    state.Filter.windows.MaterialFirmUnlocked = false;

    browser().ResetTypeFilters(1);

    EXPECT_EQ(state.TypeMode[0], kModeRows);
    EXPECT_EQ(state.TypeRecordset[0]->recordCount(), 3);
    EXPECT_EQ(currentName(1), "B-3") << "the document shown while filtered";
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Bauteile, Anzahl: 3");
    EXPECT_EQ(browser().LblZugriffDAZada->text(), state.AccessCaption);
    EXPECT_EQ(browser().ToolbarSEDok2->buttonToolTip(8), "Zum Anfang der Tabelle");
    EXPECT_EQ(state.Filter.FilterCount[0], 0);
    EXPECT_EQ(state.Filter.TypeFilterCriterion[0], "");
    EXPECT_EQ(state.Filter.CurrentTableIndex, 1);
    EXPECT_FALSE(boxes[2] || boxes[3]) << "the table's status boxes unticked";
    EXPECT_TRUE(boxes[13]) << "another table's boxes stay";
    EXPECT_EQ(state.Filter.QuickFilterArray[0].kind, 0);
    EXPECT_EQ(state.Filter.StatusFilterClause, "") << "the suppressed box clicks built no clause";
    EXPECT_FALSE(state.Filter.windows.StructureTabPrepared);
    EXPECT_TRUE(state.Filter.windows.MaterialFirmUnlocked);
    EXPECT_FALSE(state.Filter.FilterChanging || state.Filter.FilterEventsSuppressed);

    EXPECT_EQ(state.TypeMode[1], kModeFiltered) << "the other table keeps its filter";
    EXPECT_EQ(state.TypeRecordset[1]->recordCount(), 1);
    EXPECT_EQ(state.Filter.FilterCount[1], 2);
    EXPECT_EQ(state.Filter.TypeFilterCriterion[1], "DokuBez = 'K-2'");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ResetTypeFiltersTest, AChangeShownInTheTablesOwnPanelReadsItAgain)
{
    browser().LoadSheetMTable();
    // K-0 is added after the table was loaded, so the open recordset does not have it. Two rows
    // mean the table was not read again, three mean it was.
    addDocument("SheetMTabelle", "K-0", "01", 0);
    // Panel 3 belongs to the part table and panel 5 to the sheet-metal table, so this text must
    // not affect table 2.
    updatePanels[3] = "02.03.26 08:59:00";
    browser().hooks.calls.clear();
    browser().ResetTypeFilters(2);
    EXPECT_EQ(state.TypeRecordset[1]->recordCount(), 2) << "a date in the part table's panel alone reads nothing";
    EXPECT_EQ(browser().hooks.calls, QStringList({"ShowTypeRow(2)"}));

    updatePanels[5] = "02.03.26 09:00:00";
    state.TypeMode[1] = kModeChanged;
    // The current row is moved to the last one, K-2, so that ending on K-0 proves the old document
    // was not restored.
    state.TypeRecordset[1]->moveLast();
    browser().hooks.calls.clear();
    browser().ResetTypeFilters(2);
    EXPECT_EQ(state.TypeRecordset[1]->recordCount(), 3);
    EXPECT_EQ(state.TypeMode[1], kModeRows);
    EXPECT_EQ(currentName(2), "K-0") << "a table read again starts at its first row";
    EXPECT_EQ(state.NextCheckTimes[CheckSheetM], runtime::Clock::now().addSecs(60));
    // The order shows the course: rereading empties the panel first, then the row is shown.
    EXPECT_EQ(browser().hooks.calls, QStringList({"SetUpdatePanelText(5,)", "ShowTypeRow(2)"}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ResetTypeFiltersTest, ASpecialTableIsNeverReadAgainAndNamesEveryStatus)
{
    browser().LoadSTbl1Table();
    updatePanels[3] = "02.03.26 09:00:00";
    // This mode is not a filter on the table itself, so the reset does not return to the document:
    // the row moved to the end, K-2, gives way to K-1.
    state.TypeMode[5] = kModeUserDefResult;
    state.TypeRecordset[5]->moveLast();
    browser().ResetTypeFilters(6);
    EXPECT_EQ(state.TypeMode[5], kModeRows);
    EXPECT_EQ(currentName(6), "K-1") << "not filtered: the first row";
    EXPECT_EQ(browser().LblZugriffDAZada->text(), startup::kAllStatesCaption);
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Sondertabelle1, Anzahl: 2");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ResetTypeFiltersTest, ATableNeverOpenedEndsInTheBoxesWithNoGuardRaised)
{
    // Table 5 was never loaded, so the reset finds no recordset and throws. The report shows the
    // module's box and a second one with the text of the exception.
    state.TypeMode[4] = kModeFiltered;
    ui.expectBox("Zurücksetzen der Filter für Dateityp", "Fehler beim Zurücksetzen der Filter für Dateityp!");
    ui.queueAnswer(ui::Answer::Ok);
    browser().ResetTypeFilters(5);
    EXPECT_TRUE(boxShown("Zurücksetzen der Filter für Dateityp", "Fehler beim Zurücksetzen der Filter für Dateityp!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "nicht geöffnet"));
    EXPECT_FALSE(state.Filter.FilterChanging || state.Filter.FilterEventsSuppressed);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
