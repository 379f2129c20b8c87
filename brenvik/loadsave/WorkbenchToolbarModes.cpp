/*
 * Switches buttons of the two workbench toolbars by index, starting at 1. The mode text picks the
 * basic set, and for the top toolbar the target table and the forwarding switch in the state then
 * change it. The two Show functions catch standard exceptions and report them, while the task
 * button functions let them pass to the caller.
 */
#include "brenvik/loadsave/WorkbenchToolbarModes.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/ui/ToolBar.h"

#include <QIcon>

#include <exception>

namespace workbenchtoolbarmodes {

// Both ends are included; with first greater than last nothing changes.
void setRange(ui::ToolBar& bar, int first, int last, bool visible)
{
    for (int index = first; index <= last; ++index)
        bar.setButtonVisible(index, visible);
}

// The steps overwrite one another, so their order decides the result. With "YES" and TargetTable
// 2, buttons 1 to 13 are shown, then 4 to 13 hidden again, which leaves 1 2 3.
void showTop(const BrenvikState& state, ui::ToolBar& bar, const QString& mode)
{
    setRange(bar, 1, 13, mode == QLatin1String("YES"));
    if (state.TargetTable > 0)
        setRange(bar, 4, 13, false);
    setRange(bar, 14, 18, false);
    if (mode == QLatin1String("NO"))
        setRange(bar, 14, 18, true);
    // Runs after the target table's rule and so overrides it: 6, 7, 8, 9 and 12 show even with
    // TargetTable above 0.
    if (mode == QLatin1String("YESNO")) {
        for (int index : {1, 2, 3, 6, 7, 8, 9, 12, 15, 16, 17, 18})
            bar.setButtonVisible(index, true);
    }
    // Comes last so that no mode can bring 13 or 14 back while forwarding is off.
    if (state.ForwardOn == 0) {
        bar.setButtonVisible(13, false);
        bar.setButtonVisible(14, false);
    }
}

}  // namespace workbenchtoolbarmodes

namespace loadsave {

void SetTaskMenuButton(FormDozezazAZ& workbench, const QString& caption, bool pressed)
{
    constexpr int kTaskMenuButton = 5;
    constexpr int kTaskMenuPicture = 7;
    ui::ToolBar& top = *workbench.ToolbarBestandTop;
    // Pictures are numbered from 1 but the list from 0, so picture 7 is read at position 6.
    top.setButtonIcon(kTaskMenuButton, QIcon(workbench.ImageList[1].value(kTaskMenuPicture - 1)));
    top.setCaption(kTaskMenuButton, caption);
    top.setStyle(kTaskMenuButton, ui::ButtonStyle::DropDown);
    top.setValue(kTaskMenuButton, pressed);
}

void ShowToolbarBestandTop(BrenvikState& state, FormDozezazAZ& workbench, const QString& mode)
{
    try {
        workbenchtoolbarmodes::showTop(state, *workbench.ToolbarBestandTop, mode);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Fehler ToolbatTop"),
                               QStringLiteral("Fehler bei Ein/Aus ToolbarTop!"), caught);
    }
}

void ShowToolbarBestandB(BrenvikState& state, FormDozezazAZ& workbench, const QString& mode)
{
    try {
        ui::ToolBar& bar = *workbench.ToolbarBestandB;
        // This branch only hides; a button hidden earlier stays hidden.
        if (mode == QLatin1String("NO")) {
            for (int index : {3, 4, 9, 10})
                bar.setButtonVisible(index, false);
        } else {
            workbenchtoolbarmodes::setRange(bar, 1, 15, true);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Fehler ToolbarBestandB"),
                               QStringLiteral("Fehler bei Ein/Aus ToolbarBestandB!"), caught);
    }
}

void ResetTopToolbarButtons(FormDozezazAZ& workbench)
{
    ui::ToolBar& bar = *workbench.ToolbarBestandTop;
    bar.setStyle(5, ui::ButtonStyle::DropDown);
    bar.setValue(5, false);
    for (int index : {7, 9, 13}) {
        bar.setStyle(index, ui::ButtonStyle::Default);
        bar.setValue(index, false);
    }
}

}  // namespace loadsave
