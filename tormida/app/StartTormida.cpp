#include "tormida/app/StartTormida.h"

#include "tormida/app/FinderWindows.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/startup/Main.h"

namespace app {

bool StartTormida(TormidaState& state, std::unique_ptr<FinderWindows>& windows)
{
    return startup::Main(state, [&] {
        windows = std::make_unique<FinderWindows>(state);
        windows->mainWindow().load();
        windows->mainWindow().show();
    });
}

}  // namespace app
