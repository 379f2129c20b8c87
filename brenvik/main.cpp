// Brenvik, the creator.

#include "brenvik/mainwindow/ConnectDocumentProcedures.h"
#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/Main.h"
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
    std::unique_ptr<MDIBrenvik> window;
    const bool started = startup::Main(state, [&] {
        window = std::make_unique<MDIBrenvik>(state);
        mainwindow::connectDocumentProcedures(*window);
        window->load();
        window->show();
    });
    return started ? frame.exec(window.get()) : 1;
}
