// Tormida, the finder.

#include "common/app/ProgramFrame.h"
#include "platform/cad/DesktopConnector.h"
#include "tormida/app/FinderWindows.h"
#include "tormida/app/StartTormida.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/startup/TormidaState.h"

#include <memory>

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Tormida"));
    cad::DesktopConnector solidEdge;
    TormidaState state;
    state.ui = &frame.ui();
    state.solidEdge = &solidEdge;
    std::unique_ptr<app::FinderWindows> windows;
    const bool started = app::StartTormida(state, windows);
    return started ? frame.exec(windows ? &windows->mainWindow() : nullptr) : 1;
}
