#include "tormida/mainwindow/MDIForm1.h"

#include "common/startup/WindowTitle.h"
#include "platform/os/WindowTitleWatcher.h"
#include "platform/ui/Twips.h"
#include "tormida/startup/InstanceChecks.h"
#include "tormida/startup/TormidaState.h"

#include <QMdiArea>

namespace {

constexpr int kWidthTwips = 14085;

}  // namespace

MDIForm1::MDIForm1(TormidaState& state, QWidget* parent)
    : QMainWindow(parent)
    , state_(state)
    , mdiArea_(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setCentralWidget(mdiArea_);
    recordHookCalls(hooks);
    state_.MainWindow = this;
    state_.Filter.MainWindow = this;
    updateCaption();
    new os::WindowTitleWatcher(this, QStringLiteral("Tormida"));
}

void MDIForm1::load()
{
    resize(ui::twipsToPixels(kWidthTwips), ui::twipsToPixels(state_.MdiHeight));
    if (!state_.DatabaseOpen) {
        state_.DbPath.clear();
        hooks.ShowFormDB();
    } else {
        hooks.ShowFormDAZada();
    }
    updateCaption();
    startup::CheckAlreadyRunning(state_);
}

void MDIForm1::updateCaption()
{
    setWindowTitle(startup::mainWindowTitle(state_.DbPath, QStringLiteral("Tormida")));
}
