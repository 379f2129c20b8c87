/*
 * Checks the toolbar functions on a loaded workbench by reading back visible indexes, styles,
 * values and button geometry. Tests first bring the toolbar or state into a known or opposite
 * condition, so that a step left out by the code shows in the result.
 */
#include "brenvik/loadsave/WorkbenchToolbarModes.h"

#include "brenvik/loadsave/WorkbenchStateTest.h"
#include "platform/ui/ToolBar.h"

#include <QApplication>
#include <QFont>

namespace {

using WorkbenchToolbarModesTest = WorkbenchStateTest;

// Runs each combination on the same workbench; the state is read anew at every call, so changing
// its two fields between calls is enough.
TEST_F(WorkbenchToolbarModesTest, TopToolbarShowsTheButtonsOfModeTargetAndForwarding)
{
    struct Case {
        const char* mode;
        int16_t target;
        int16_t forward;
        const char* shown;
    };
    // The rows with target 2 and 3 differ on purpose: "YES" loses buttons 4 to 13 to the target
    // rule, while "YESNO" shows its own set after that rule. The lower-case "yes" pins the exact
    // comparison.
    const Case cases[] = {
        {"YES", 0, 1, "1 2 3 4 5 6 7 8 9 10 11 12 13"},
        {"YES", 2, 1, "1 2 3"},
        {"YES", 0, 0, "1 2 3 4 5 6 7 8 9 10 11 12"},
        {"NO", 0, 1, "14 15 16 17 18"},
        {"NO", 1, 1, "14 15 16 17 18"},
        {"NO", 0, 0, "15 16 17 18"},
        {"YESNO", 0, 1, "1 2 3 6 7 8 9 12 15 16 17 18"},
        {"YESNO", 3, 1, "1 2 3 6 7 8 9 12 15 16 17 18"},  // shown again after the special-table rule
        {"YESNO", 0, 0, "1 2 3 6 7 8 9 12 15 16 17 18"},
        {"yes", 0, 1, ""},
        {"", 0, 1, ""},
    };
    FormDozezazAZ& w = workbench();
    for (const Case& c : cases) {
        state.TargetTable = c.target;
        state.ForwardOn = c.forward;
        // Everything starts visible, so a button the call fails to hide appears in the result and
        // nothing carries over from the case before.
        for (int i = 1; i <= 18; ++i)
            w.ToolbarBestandTop->setButtonVisible(i, true);
        loadsave::ShowToolbarBestandTop(state, w, c.mode);
        EXPECT_EQ(shownIndexes(*w.ToolbarBestandTop), c.shown) << c.mode << " " << c.target << " " << c.forward;
    }
}

// With a document's buttons and forwarding shown, the top toolbar keeps every button in
// view at the page's width, none behind the overflow arrow.
TEST_F(WorkbenchToolbarModesTest, TopToolbarShowsEveryButtonOfADocumentInItsWidth)
{
    // A font a point larger than the default, as desktops often have.
    const QFont before = QApplication::font();
    QFont larger = before;
    larger.setPointSizeF(before.pointSizeF() + 1);
    // The font holds for the whole application, which is why the old one is set again at the end.
    QApplication::setFont(larger);
    FormDozezazAZ& w = workbench();
    state.TargetTable = 0;
    state.ForwardOn = 1;
    w.show();
    loadsave::ShowToolbarBestandTop(state, w, "YES");
    // Delivers the pending layout requests now; without this the geometry read below could still
    // be the one from before the buttons changed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const ui::ToolBar& bar = *w.ToolbarBestandTop;
    for (int index = 1; index <= bar.buttonCount(); ++index) {
        if (!bar.buttonVisible(index))
            continue;
        // Actions are counted from 0 and buttons from 1. The button's widget is asked as well,
        // because a toolbar hides widgets that do not fit although their actions stay visible.
        const QWidget* button = bar.widgetForAction(bar.actions().at(index - 1));
        EXPECT_TRUE(button->isVisible()) << bar.caption(index).toStdString();
        EXPECT_LE(button->geometry().right(), bar.width()) << bar.caption(index).toStdString();
    }
    QApplication::setFont(before);
}

TEST_F(WorkbenchToolbarModesTest, ActionToolbarNoHidesTheFileButtonsAndShowsNothingElse)
{
    FormDozezazAZ& w = workbench();
    ui::ToolBar& bar = *w.ToolbarBestandB;
    // Button 12 is not among those "NO" touches, so its absence from the first result proves that
    // nothing is shown again. "YES" then brings it back with the rest.
    bar.setButtonVisible(12, false);
    loadsave::ShowToolbarBestandB(state, w, "NO");
    EXPECT_EQ(shownIndexes(bar), "1 2 5 6 7 8 11 13 14 15");
    loadsave::ShowToolbarBestandB(state, w, "YES");
    EXPECT_EQ(shownIndexes(bar), "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
    EXPECT_EQ(bar.caption(4), "Lesen SE");
    EXPECT_EQ(bar.caption(10), "Eintrag SE");
}

TEST_F(WorkbenchToolbarModesTest, ResetReleasesTheTaskButtons)
{
    FormDozezazAZ& w = workbench();
    ui::ToolBar& bar = *w.ToolbarBestandTop;
    // Check style and pressed are the opposite of what the reset must leave.
    for (int i : {5, 7, 9, 13}) {
        bar.setStyle(i, ui::ButtonStyle::Check);
        bar.setValue(i, true);
    }
    loadsave::ResetTopToolbarButtons(w);
    EXPECT_EQ(bar.style(5), ui::ButtonStyle::DropDown);
    for (int i : {7, 9, 13})
        EXPECT_EQ(bar.style(i), ui::ButtonStyle::Default) << i;
    for (int i : {5, 7, 9, 13})
        EXPECT_FALSE(bar.value(i)) << i;
}

}  // namespace
