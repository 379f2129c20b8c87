/*
 * Checks how the status boxes of the filter dialog become a range clause, and how ResetFilters
 * returns the browser's tables to unfiltered rows. The dialog is replaced by callbacks over an
 * array of flags, through which the browser reads and sets boxes as it would in the real window.
 * The clause, the header label and the status row are compared after each step, and each call
 * builds on the ticks and clause left by the one before. The last test makes the reset fail at two
 * different points and looks at the guard flags afterwards.
 */
#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"

#include <QLabel>
#include <QTabWidget>

#include <stdexcept>

namespace {

// The browser with a stand-in for the filter dialog's 48 status boxes ChFilterStat(10·tab
// + status), whose tick runs the box's click (BuildStatusClause of the box's tab).
class StatusFilterTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        // The header label falls back to this caption when no status restriction is in force.
        state.AccessCaption = QStringLiteral("Zugriff: alle Stati");
        filterWindows().FormSEFilternLoaded = true;
        filterWindows().statusBoxTicked = [this](int box) { return boxes.at(size_t(box)); };
        // As with a real click, setting a box calls BuildStatusClause again, even while an outer
        // call is still ticking boxes. The tab comes from integer division: box 25 belongs to tab
        // 2.
        filterWindows().setStatusBox = [this](int box, bool ticked) {
            boxes.at(size_t(box)) = ticked;
            browser().BuildStatusClause(box / 10);
        };
        // A null list stands for a hidden grid and gives an empty text. That differs from the
        // initial "unset", which would mean the callback never ran.
        filterWindows().showStatusGrid = [this](db::Recordset* list) {
            statusRow = list ? (*list)["Benennung"].text() + u'|' + (*list)["Wert"].text() : QString();
        };
    }
    filterengine::FilterWindows& filterWindows() { return state.Filter.windows; }
    // Replaces the ticks of one tab directly in the array, without the click, so a test decides
    // itself when BuildStatusClause runs.
    void tick(int tab, std::initializer_list<int> states)
    {
        for (int status = 0; status < 6; ++status)
            boxes[size_t(10 * tab + status)] = false;
        for (int status : states)
            boxes[size_t(10 * tab + status)] = true;
    }
    // Lists the ticked states in ascending order as digits: boxes 1, 2 and 4 give "124".
    QString tickedOf(int tab) const
    {
        QString ticked;
        for (int status = 0; status < 6; ++status)
            if (boxes[size_t(10 * tab + status)])
                ticked += QString::number(status);
        return ticked;
    }

    // Tabs 0 to 7 with states 0 to 5 make 75 the highest index, hence 76 places; the numbers
    // ending in 6 to 9 stay unused.
    std::array<bool, 76> boxes{};  // ChFilterStat(10·tab + status)
    QString statusRow = QStringLiteral("unset");
};

TEST_F(StatusFilterTest, TheBoxesOfTheTabGiveTheClauseTheHeaderAndTheStatusRow)
{
    browser().load();
    // The lowest and the highest tick set the range. Here they are 0 and 5, so the browser ticks 1
    // to 4 itself.
    tick(2, {0, 5});
    browser().BuildStatusClause(2);
    EXPECT_EQ(tickedOf(2), "012345") << "the boxes inside the range are ticked";
    EXPECT_EQ(state.Filter.StatusFilterClause, " ( Status >= 0  AND Status <= 5)");
    // The same condition with a leading AND, ready to follow another condition.
    EXPECT_EQ(state.Filter.StatusFilterAndClause, " AND ( Status >= 0  AND Status <= 5)");
    EXPECT_EQ(browser().LblZugriffDAZada->text(), "             Status >= 0 und <= 5");
    EXPECT_EQ(browser().LblZugriffDAZada->palette().color(QPalette::Window),
              browser().palette().color(QPalette::ToolTipBase));
    EXPECT_EQ(statusRow, "Status| >= 0 und <= 5");
    EXPECT_FALSE(state.Filter.StatusClauseBusy);

    // The first call left all six boxes ticked, and starting from that state gives no clause,
    // unlike starting from 0 and 5 alone.
    browser().BuildStatusClause(2);
    EXPECT_EQ(state.Filter.StatusFilterClause, "") << "six ticked boxes restrict nothing";
    EXPECT_EQ(state.Filter.StatusFilterAndClause, "");
    EXPECT_EQ(browser().LblZugriffDAZada->text(), state.AccessCaption);
    EXPECT_EQ(statusRow, "") << "the status grid is hidden";

    // Box 3 lies between the ends 1 and 4 and is ticked again, so a gap in the middle cannot be
    // kept.
    tick(2, {1, 2, 4});
    browser().BuildStatusClause(2);
    EXPECT_EQ(tickedOf(2), "1234") << "a range narrows only from its ends";

    state.Filter.FilterEventsSuppressed = true;
    // Without the suppression this tick would change the range to 5 alone; the clause of the
    // previous step must remain.
    tick(2, {5});
    browser().BuildStatusClause(2);
    EXPECT_EQ(state.Filter.StatusFilterClause, " ( Status >= 1  AND Status <= 4)") << "suppressed: nothing changes";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(StatusFilterTest, ResetFiltersLiftsEveryFilterAndKeepsEachTablesDocument)
{
    // The clock is fixed so that the next check time can be compared exactly: 09:00:00 plus 60
    // seconds.
    runtime::Clock::set(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
    for (const char* name : {"B-1", "B-2", "B-3"})
        addDocument("PartTabelle", name, "01", 1);
    addDocument("DraftTabelle", "Z-5", "02", 0);
    addDocument("DraftTabelle", "Z-7", "01", 0);
    browser().load();
    browser().LoadDraftTable();
    browser().LoadAssembTable();

    // The filter leaves B-2 and B-3, with B-3 current as the second row. After the reset it must
    // still be current, now as the third of three.
    state.TypeRecordset[0]->setFilter("DokuBez <> 'B-1'");
    state.TypeRecordset[0]->moveLast();
    state.TypeMode[0] = kModeFiltered;
    state.TypeRecordset[3]->moveLast();  // Z-7
    state.TypeMode[3] = kModeChanged;
    // The open recordset holds Z-5 and Z-7, with Z-7 second. Read again it holds Z-5, Z-6 and Z-7,
    // so restoring by position would end on Z-6.
    addDocument("DraftTabelle", "Z-6", "01", 0);  // another workstation writes a row before it
    state.TypeMode[2] = kModeUserDefResult;
    tick(1, {2, 3});
    state.Filter.QuickFilterArray[0] = {"DokuBez", "B*", 1};
    state.Filter.StatusFilterClause = " ( Status = 2)";
    // Drops the calls made while loading, so that the later comparison sees only those of the
    // reset.
    browser().hooks.calls.clear();

    browser().ResetFilters();

    EXPECT_EQ(tickedOf(1), "") << "every status box unticked";
    EXPECT_FALSE(state.Filter.FilterEventsSuppressed);
    EXPECT_FALSE(state.Filter.FilterChanging);
    EXPECT_EQ(state.Filter.QuickFilterArray[0].kind, 0);
    EXPECT_EQ(state.Filter.StatusFilterClause, "");
    EXPECT_EQ(state.TypeMode[0], kModeRows);
    EXPECT_EQ(state.TypeRecordset[0]->recordCount(), 3);
    EXPECT_EQ((*state.TypeRecordset[0])["DokuBez"].text(), "B-3");
    EXPECT_EQ(state.TypeMode[3], kModeRows);
    EXPECT_EQ(state.TypeRecordset[3]->recordCount(), 3) << "the changed table is read again";
    EXPECT_EQ((*state.TypeRecordset[3])["DokuBez"].text(), "Z-7") << "the same document, not the same position";
    EXPECT_EQ(state.NextCheckTimes[CheckDraft], runtime::Clock::now().addSecs(60));
    EXPECT_EQ(browser().hooks.calls, QStringList({"SetUpdatePanelText(9,)"}));
    // Grid models are numbered from 1 and recordsets from 0, so both refer to the drafts. The grid
    // must show the recordset now held in the state.
    EXPECT_EQ(browser().gridModel(4)->recordset(), state.TypeRecordset[3].get());
    EXPECT_EQ(state.TypeMode[2], kModeUserDefResult) << "the characteristic result is left alone";
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Zeichnungen, Anzahl: 3");
    EXPECT_EQ(browser().LblZugriffDAZada->text(), state.AccessCaption);
    EXPECT_EQ(browser().ToolbarSEDok2->buttonToolTip(8), "Zum Anfang der Tabelle");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(StatusFilterTest, AFailureShowsItsBoxesAndLeavesNoGuardRaised)
{
    browser().load();
    // The exception arises in the middle of the reset, while boxes are being cleared. The
    // suppression flag must be down afterwards, or later ticks would be ignored.
    filterWindows().setStatusBox = [](int, bool) { throw std::runtime_error("Kontrollkästchen fehlt"); };
    ui.expectBox("Zurücksetzen der Filter", "Fehler beim Zurücksetzen der Filter!");
    ui.expectBoxContaining("Fehlermeldung", "Kontrollkästchen fehlt");
    browser().ResetFilters();
    EXPECT_TRUE(boxShown("Zurücksetzen der Filter", "Fehler beim Zurücksetzen der Filter!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Kontrollkästchen fehlt"));
    EXPECT_FALSE(state.Filter.FilterEventsSuppressed);

    // With no callback the box step no longer fails, so the reset gets as far as the tables and
    // fails there.
    filterWindows().setStatusBox = nullptr;
    state.TypeMode[1] = kModeFiltered;  // never opened
    ui.expectBox("Zurücksetzen der Filter", "Fehler beim Zurücksetzen der Filter!");
    ui.expectBoxContaining("Fehlermeldung", "nicht geöffnet");
    browser().ResetFilters();
    EXPECT_TRUE(boxShown("Zurücksetzen der Filter", "Fehler beim Zurücksetzen der Filter!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "nicht geöffnet"));
    // If this flag stayed up, GridRowChange would return at once and the display would no longer
    // follow the current row.
    EXPECT_FALSE(state.Filter.FilterChanging);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
