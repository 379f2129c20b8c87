#include "brenvik/loadsave/ShowWorkbenchFileBrowser.h"

#include "brenvik/loadsave/EmptyWorkbench.h"
#include "brenvik/loadsave/SwitchTaskFrame.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QTabWidget>

namespace loadsave {

namespace showworkbenchfilebrowser {

constexpr int kBrowserButton = 2;    // ToolbarBestandA
constexpr int kSelectionButton = 5;  // ToolbarBestandTop
constexpr int kToolbarTop = 360;     // twips

}  // namespace showworkbenchfilebrowser

void ShowWorkbenchFileBrowser(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace showworkbenchfilebrowser;
    workbench.ToolbarBestandA->move(0, ui::twipsToPixels(kToolbarTop));
    workbench.ToolbarBestandA->raise();
    workbench.ToolbarBestandB->hide();
    workbench.ToolbarBestandA->show();
    workbench.show();
    SwitchTaskFrame(workbench, QStringLiteral("BearbeitenVon"));
    workbench.ToolbarBestandA->setStyle(kBrowserButton, ui::ButtonStyle::Check);
    workbench.ToolbarBestandA->setValue(kBrowserButton, true);
    workbench.ToolbarBestandTop->setStyle(kSelectionButton, ui::ButtonStyle::DropDown);
    EmptyWorkbench(state, &workbench);
    workbench.SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, false);
    workbench.show();
}

}  // namespace loadsave
