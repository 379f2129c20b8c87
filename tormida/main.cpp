// Tormida, the finder.

#include "common/app/ProgramFrame.h"
#include "platform/cad/DesktopConnector.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/startup/Main.h"
#include "tormida/startup/TormidaState.h"

#include <memory>

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Tormida"));
    cad::DesktopConnector solidEdge;
    TormidaState state;
    state.ui = &frame.ui();
    state.solidEdge = &solidEdge;
    std::unique_ptr<MDIForm1> window;
    const bool started = startup::Main(state, [&] {
        window = std::make_unique<MDIForm1>(state);
        window->load();
        window->show();
    });
    return started ? frame.exec(window.get()) : 1;
}
