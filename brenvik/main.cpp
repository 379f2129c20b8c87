// Brenvik, the creator.

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/mainwindow/StartBrenvik.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/app/ProgramFrame.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DesktopConnector.h"

#include <memory>

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Brenvik"));
    const cad::AutomationFactory automation;
    cad::DesktopConnector solidEdge;
    BrenvikState state;
    state.ui = &frame.ui();
    state.automation = &automation;
    state.solidEdge = &solidEdge;
    // Declared last and so destroyed first, while the state, the connector and the frame it may
    // use still exist. StartBrenvik fills it; when that returns false, the process ends with exit
    // code 1.
    std::unique_ptr<MDIBrenvik> window;
    return mainwindow::StartBrenvik(state, window) ? frame.exec(window.get()) : 1;
}
