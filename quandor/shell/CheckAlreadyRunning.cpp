/*
 * Goes through the windows of the other processes and decides for each by its program name. A
 * second Quandor is refused in either mode, while Brenvik depends on queryMode. Names other than
 * these two pass without effect. An exception during the walk ends in a warning and counts as no
 * objection, so the start goes on.
 */
#include "quandor/shell/CheckAlreadyRunning.h"

#include "common/startup/SecondStart.h"
#include "platform/os/WindowTitles.h"
#include "platform/ui/Ui.h"
#include "quandor/shell/QuandorState.h"

#include <exception>

namespace shell {

bool CheckAlreadyRunning(QuandorState& state, bool queryMode)
{
    try {
        for (const os::WindowEntry& window : os::windowsOfOtherProcesses()) {
            if (window.program == u"Quandor") {
                startup::refuseSecondStart(*state.ui, state.MainWindow, QStringLiteral("Quandor"));
            } else if (window.program == u"Brenvik") {
                // Query mode answers at the first Brenvik entry and asks nothing; entries after it
                // are not looked at.
                if (queryMode)
                    return true;
                if (startup::userLeavesBeside(*state.ui, state.MainWindow,
                                              QStringLiteral("Anwendung 'Quandor' zusammen mit 'Brenvik'"),
                                              QStringLiteral("Quandor"), QStringLiteral("Brenvik")))
                    startup::closeMainWindowAndEnd(*state.ui, state.MainWindow);
            }
        }
    } catch (const std::exception&) {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("'Quandor' bereits geöffnet?"),
                         QStringLiteral("Fehler beim Prüfen, ob 'Quandor' bereits geöffnet ist!"), ui::Icon::Warning);
    }
    return false;
}

}  // namespace shell
