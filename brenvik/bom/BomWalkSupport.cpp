/*
 * Connects the structure walks to Brenvik's workbench. One function wraps the program state for a
 * walk and adds the progress display, and the others tell the user about a refusal or a failure.
 * The workbench may be absent, in which case the display and the menu handling are left out.
 */
#include "brenvik/bom/BomWalkSupport.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QFrame>

namespace bom {

namespace bomwalksupport {

constexpr int kTaskMenuButton = 5;  // "Auswahl" of the workbench's top toolbar
constexpr size_t kBomFrame = 7;     // the workbench's bill-of-materials task frame

}  // namespace bomwalksupport

BomWalkContext brenvikContext(BrenvikState& state)
{
    BomWalkContext context{state.BomItems, BomKind(state.BomKind), state.BomAbortFlag, state.BomUserPropertyNames,
                           *state.ui, state.MainWindow, {}};
    // Without a workbench the progress function stays empty. With one, the pointer is captured, so
    // the form has to live as long as the context.
    FormDozezazAZ* workbench = state.Workbench;
    if (workbench != nullptr)
        context.progress = [workbench](int count) {
            QFrame* frame = workbench->FrmTask[bomwalksupport::kBomFrame];
            if (!frame->isVisible())
                frame->raise();
            workbench->StatusBarBOM->setPanelText(2, QString::number(count));
        };
    return context;
}

// The constant false lets a walk refuse and leave in one statement. An empty text is for cases
// where the user has already been told.
bool refuseBom(BrenvikState& state, const QString& text)
{
    using namespace bomwalksupport;
    if (!text.isEmpty())
        state.ui->inform(QStringLiteral("Stückliste"), text, ui::Icon::Warning);
    FormDozezazAZ* workbench = state.Workbench;
    if (workbench != nullptr && !workbench->FrmTask[kBomFrame]->isVisible()) {
        workbench->ToolbarBestandTop->setStyle(kTaskMenuButton, ui::ButtonStyle::DropDown);
        workbench->ToolbarBestandTop->setValue(kTaskMenuButton, false);
    }
    return false;
}

void reportWalkFailure(BrenvikState& state, const QString& text, const std::exception& caught)
{
    startup::reportFailure(*state.ui, nullptr, startup::kModuleErrorTitle, text, caught);
}

}  // namespace bom
