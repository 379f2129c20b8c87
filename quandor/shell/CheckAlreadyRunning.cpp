#include "quandor/shell/CheckAlreadyRunning.h"

#include "platform/os/WindowTitles.h"
#include "platform/ui/Ui.h"
#include "quandor/shell/QuandorState.h"

#include <QWidget>

#include <exception>

namespace shell {

namespace check_already_running {

    void closeMainWindowAndEnd(QuandorState& state)
    {
        if (state.MainWindow)
            state.MainWindow->close();
        state.ui->endProgram();
    }

    void refuseSecondStart(QuandorState& state)
    {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("'Quandor' ist bereits gestartet"),
                         QStringLiteral("'Quandor' ist bereits gestartet!\r\n\r\n"
                                        "Die Anwendung 'Quandor' darf aus programmtechnischen Gründen\r\n"
                                        "nicht doppelt geöffnet sein. Dies führt zu Fehlern.\r\n\r\n"
                                        "Der Programmaufruf wird abgebrochen."),
                         ui::Icon::Warning);
        closeMainWindowAndEnd(state);
    }

    bool userLeavesBesideBrenvik(QuandorState& state)
    {
        state.ui->focus(state.MainWindow);
        return state.ui->askYesNo(QStringLiteral("Anwendung 'Quandor' zusammen mit 'Brenvik'"),
                                  QStringLiteral("'Brenvik' ist geöffnet!\r\n\r\n"
                                                 "'Quandor' sollte nicht zusammen mit 'Brenvik' angewendet werden.\r\n"
                                                 "Dies kann zu Fehlern führen.\r\n\r\n"
                                                 "Möchten Sie den Vorgang verlassen?"));
    }

}  // namespace check_already_running

using namespace check_already_running;

bool CheckAlreadyRunning(QuandorState& state, bool queryMode)
{
    try {
        for (const os::WindowEntry& window : os::windowsOfOtherProcesses()) {
            if (window.program == u"Quandor") {
                refuseSecondStart(state);
            } else if (window.program == u"Brenvik") {
                if (queryMode)
                    return true;
                if (userLeavesBesideBrenvik(state))
                    closeMainWindowAndEnd(state);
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
