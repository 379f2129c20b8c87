/*
 * Drives the filter toolbar of a loaded browser and checks what its handlers leave behind: button
 * styles and values, visible panels, the tabs' place, and the filter mode of the part table. Each
 * test starts with two parts and a filter that lets one through, so a lifted filter shows in the
 * mode and the row count. Presses go either straight to the handler by caption or through the
 * toolbar widget by index. Hooks are replaced where a test needs saved filters, and their recorded
 * calls prove the order.
 */
#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

using ui::ButtonStyle;
using ui::twipsToPixels;

// The loaded browser on two parts, the part table filtered to one of them.
class FilterToolbarTest : public BrowserTest {
protected:
    // The documents must be in the table before load reads it, and the filter is set on the loaded
    // recordset, so it comes after.
    void SetUp() override
    {
        BrowserTest::SetUp();
        addDocument("PartTabelle", "KV-1000", "01", 0);
        addDocument("PartTabelle", "KV-2000", "01", 0);
        browser().load();
        filterParts();
        bar = browser().ToolbarSEDok2;
    }
    // Sets the recordset's filter and the mode together without a filter run of the browser. Tests
    // call it again after a press has lifted the filter.
    void filterParts()
    {
        state.TypeRecordset[0]->setFilter("DokuBez = 'KV-2000'");
        state.TypeMode[0] = kModeFiltered;
    }
    // Calls the handler directly and bypasses the widget, so button changes seen afterwards come
    // from the handler alone.
    void press(const QString& caption) { browser().ToolbarSEDok2ButtonClick(bar->indexOf(caption)); }
    // Top and height of the tab control and the height of the first grid, in pixels.
    std::array<int, 3> tabsPlace()
    {
        return {browser().SSTabDGDoku->y(), browser().SSTabDGDoku->height(), browser().DataGrid[0]->height()};
    }
    // Converts the expected twips with the same function as the browser, so rounding cannot make
    // the two sides differ.
    static std::array<int, 3> place(int top, int height, int grid)
    {
        return {twipsToPixels(top), twipsToPixels(height), twipsToPixels(grid)};
    }
    int filterValuesTop() { return browser().CmShowFilterwerte->y(); }

    ui::ToolBar* bar = nullptr;
};

TEST_F(FilterToolbarTest, TheSearchAndDatePanelsOpenInOnePlaceAndEveryPressLiftsTheFilters)
{
    // Put in beforehand so that the empty text checked below proves the press cleared it.
    browser().CombSuchStr->setEditText("KV");
    press("Suche/Filtern");
    EXPECT_EQ(state.TypeMode[0], kModeRows) << "the filters of all tables are lifted";
    EXPECT_EQ(state.TypeRecordset[0]->recordCount(), 2);
    EXPECT_EQ(browser().CombSuchStr->currentText(), "");
    EXPECT_EQ(tabsPlace(), place(2790, 5005, 4300));
    EXPECT_EQ(bar->style(2), ButtonStyle::Check);
    EXPECT_TRUE(bar->value(2));
    EXPECT_FALSE(browser().FrmSuchenFiltern->isHidden());

    // Pressed while the search panel is open: the place stays the same, and only the button and
    // panel change over.
    press("Filtern Datum");
    EXPECT_EQ(bar->style(2), ButtonStyle::Default);
    EXPECT_FALSE(bar->value(2));
    EXPECT_EQ(bar->style(4), ButtonStyle::Check);
    EXPECT_TRUE(bar->value(4));
    EXPECT_EQ(tabsPlace(), place(2790, 5005, 4300));
    EXPECT_FALSE(browser().FrmFilternDatum->isHidden());
    EXPECT_TRUE(browser().FrmSuchenFiltern->isHidden());

    // The second press on the same button takes the closing path and gives the tabs their full
    // height back.
    press("Filtern Datum");
    EXPECT_EQ(bar->style(4), ButtonStyle::Default);
    EXPECT_EQ(tabsPlace(), place(675, 7120, 6420));

    // The earlier presses lifted the filter, so it is put back to give the next two something to
    // lift.
    filterParts();
    press("Suche/Filtern");
    press("Suche/Filtern");
    EXPECT_EQ(state.TypeMode[0], kModeRows);
    EXPECT_EQ(bar->style(2), ButtonStyle::Default);
    EXPECT_FALSE(bar->value(2));
    EXPECT_EQ(tabsPlace(), place(675, 7120, 6420));
    EXPECT_TRUE(browser().FrmSuchenFiltern->isHidden());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FilterToolbarTest, TheFilterValuesShortenTheTabsAndComeBackWithThePanelsLayout)
{
    press("Suche/Filtern");
    // The search panel is still open here, so the tabs keep their top at 2790 and only become
    // shorter.
    browser().CmShowFilterwerteClick();
    EXPECT_EQ(filterValuesTop(), twipsToPixels(5640));
    EXPECT_EQ(browser().CmShowFilterwerte->text(), "Ausblenden der Filterwerte <<");
    EXPECT_EQ(tabsPlace(), place(2790, 2850, 2130));
    EXPECT_FALSE(browser().FrmFilterInfoDoku->isHidden());
    browser().CmShowFilterwerteClick();
    EXPECT_EQ(tabsPlace(), place(2790, 5005, 4285)) << "hiding them sets the grids to 4285";
    EXPECT_EQ(browser().CmShowFilterwerte->text(), "Anzeigen der Filterwerte >>");

    browser().CmShowFilterwerteClick();
    // The search button still has its Check style, so this press closes the panel; the filter
    // values shown just before must vanish with it.
    press("Suche/Filtern");
    EXPECT_EQ(tabsPlace(), place(675, 7120, 6420)) << "the search closes, the filter values are hidden too";
    EXPECT_EQ(filterValuesTop(), twipsToPixels(7780));
    EXPECT_TRUE(browser().FrmFilterInfoDoku->isHidden());

    // Now without a filter panel, which covers the other pair of measures.
    browser().CmShowFilterwerteClick();
    EXPECT_EQ(tabsPlace(), place(675, 4980, 4310));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FilterToolbarTest, TheSavedFilterListLiftsTheTablesFiltersAndNamesATableWithoutAny)
{
    // Announced before the press, because the box comes up while the press is being handled.
    ui.expectBox("Gespeicherte Filter", "Es sind keine gespeicherten Filter für Bauteile vorhanden!");
    press("Filtern Favo.");
    EXPECT_TRUE(boxShown("Gespeicherte Filter", "Es sind keine gespeicherten Filter für Bauteile vorhanden!"));
    EXPECT_EQ(state.TypeMode[0], kModeRows) << "the table's filters are lifted all the same";
    EXPECT_FALSE(bar->value(6));
    EXPECT_TRUE(browser().FrmInfoFilter->isHidden());

    browser().LoadSTbl2Table();
    // Tab 6 belongs to the special tables and takes entry 1 of their names, so this covers the
    // other source of the table's name in the message.
    browser().SSTabDGDoku->setCurrentIndex(6);
    ui.expectBox("Gespeicherte Filter", "Es sind keine gespeicherten Filter für Sondertabelle2 vorhanden!");
    // Goes through the drop-down handler instead of the click handler; both must end in the same
    // toggle.
    bar->clickArrow(6);
    EXPECT_TRUE(boxShown("Gespeicherte Filter", "Es sind keine gespeicherten Filter für Sondertabelle2 vorhanden!"));

    browser().SSTabDGDoku->setCurrentIndex(0);
    // Reports saved filters for table 1 alone, which is tab 0, so the test also fails if the
    // zero-based tab index is passed.
    browser().hooks.ListSavedFilters = [](int tableIndex) { return tableIndex == 1; };
    bar->click(6);
    EXPECT_TRUE(bar->value(6));
    EXPECT_EQ(bar->style(6), ButtonStyle::DropDown);
    EXPECT_FALSE(browser().FrmInfoFilter->isHidden());
    EXPECT_EQ(browser().FrmInfoFilter->pos(), QPoint(twipsToPixels(840), twipsToPixels(270)));

    // Filtered again so that the closing click could be caught lifting it.
    filterParts();
    bar->click(6);
    EXPECT_FALSE(bar->value(6)) << "a second click hides the list";
    EXPECT_TRUE(browser().FrmInfoFilter->isHidden());
    EXPECT_EQ(state.TypeMode[0], kModeFiltered) << "hiding the list leaves the filter alone";

    bar->clickArrow(6);
    EXPECT_TRUE(bar->value(6)) << "the arrow works as the button";
    browser().SSTabDGDoku->setCurrentIndex(1);
    EXPECT_FALSE(bar->value(6));
    EXPECT_TRUE(browser().FrmInfoFilter->isHidden()) << "a tab switch hides the list";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FilterToolbarTest, ASavedFilterIsRestoredAndAppliedThroughTheHiddenDialog)
{
    // Only entry 0 gets a name. Entry 1 stays without text and serves for the message about a
    // missing name.
    browser().LblFilter[0]->setText("Gewicht");
    // Records its arguments and returns a fixed string, which must turn up unchanged in the
    // restore call that follows.
    browser().hooks.FilterStringOfName = [this](int tableIndex, const QString& name) {
        browser().hooks.calls.append(QStringLiteral("FilterStringOfName(%1,%2)").arg(tableIndex).arg(name));
        return QStringLiteral("Gewicht\\125\\0\\Gewicht|");
    };
    browser().hooks.calls.clear();
    ui.expectBox("Filterfavoriten", "Es ist kein Filtername eingetragen!");
    browser().LblFilterClick(1);
    // The form is loaded although the name is empty, and nothing after the name check has run.
    EXPECT_EQ(browser().hooks.calls, QStringList({"LoadFormSEFiltern"}));
    EXPECT_TRUE(boxShown("Filterfavoriten", "Es ist kein Filtername eingetragen!"));

    // Set by hand so that the next click skips the loading; the expected calls below therefore
    // start with the lookup.
    state.Filter.windows.FormSEFilternLoaded = true;
    browser().hooks.calls.clear();
    browser().LblFilterClick(0);
    EXPECT_EQ(browser().hooks.calls,
              QStringList({"FilterStringOfName(1,Gewicht)", "RestoreFilterFromString(Gewicht\\125\\0\\Gewicht|)",
                           "CmFilterEigenMerkBenutzDef"}));
    EXPECT_TRUE(noFurtherBoxes());

    browser().hooks.calls.clear();
    browser().ToolbarSEDok2ButtonClick(1);  // a separator, no caption of the four
    EXPECT_TRUE(browser().hooks.calls.isEmpty());
}

}  // namespace
