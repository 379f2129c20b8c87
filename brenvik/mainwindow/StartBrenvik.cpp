/*
 * Gives startup::Main a callback that builds the main window and passes on Main's result.
 */
#include "brenvik/mainwindow/StartBrenvik.h"

#include "brenvik/mainwindow/ConnectDocumentProcedures.h"
#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/startup/Main.h"

namespace mainwindow {

bool StartBrenvik(BrenvikState& state, std::unique_ptr<MDIBrenvik>& window)
{
    return startup::Main(state, [&] {
        window = std::make_unique<MDIBrenvik>(state);
        // Connected before load, so the procedures are in place when loading needs them.
        connectDocumentProcedures(*window);
        window->load();
        window->show();
    });
}

}  // namespace mainwindow
