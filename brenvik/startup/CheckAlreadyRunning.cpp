#include "brenvik/startup/CheckAlreadyRunning.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/WindowTitle.h"
#include "platform/os/WindowTitles.h"
#include "platform/ui/Ui.h"

#include <QWidget>

#include <exception>

namespace startup {

namespace {

void closeMainWindowAndEnd(BrenvikState& state)
{
    if (state.MainWindow)
        state.MainWindow->close();
    state.ui->endProgram();
}

void refuseSecondStart(BrenvikState& state)
{
    state.ui->focus(state.MainWindow);
    state.ui->inform(QStringLiteral("'Brenvik' ist bereits gestartet"),
                     QStringLiteral("'Brenvik' ist bereits gestartet!\r\n\r\n"
                                    "Die Anwendung 'Brenvik' darf aus programmtechnischen Gründen\r\n"
                                    "nicht doppelt geöffnet sein. Dies führt zu Fehlern.\r\n\r\n"
                                    "Der Programmaufruf wird abgebrochen."),
                     ui::Icon::Warning);
    closeMainWindowAndEnd(state);
}

bool userLeavesBesideQuandor(BrenvikState& state)
{
    state.ui->focus(state.MainWindow);
    return state.ui->askYesNo(QStringLiteral("'Quandor' zusammen mit 'Brenvik' anwenden?"),
                              QStringLiteral("'Quandor' ist geöffnet!\r\n\r\n"
                                             "'Brenvik' sollte nicht zusammen mit 'Quandor' angewendet werden.\r\n"
                                             "Dies kann zu Fehlern führen.\r\n\r\n"
                                             "Möchten Sie den Vorgang verlassen?"));
}

}  // namespace

void CheckAlreadyRunning(BrenvikState& state)
{
    try {
        bool ownWindowSeen = false;
        for (const QString& title : os::topLevelWindowTitles()) {
            if (title.contains(searchText(QStringLiteral("Brenvik")), Qt::CaseSensitive)) {
                if (ownWindowSeen)
                    refuseSecondStart(state);
                ownWindowSeen = true;
            } else if (title.contains(searchText(QStringLiteral("Quandor")), Qt::CaseSensitive)) {
                if (userLeavesBesideQuandor(state))
                    closeMainWindowAndEnd(state);
            }
        }
    } catch (const std::exception&) {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("'Brenvik' oder 'Quandor' bereits geöffnet?"),
                         QStringLiteral("Fehler beim Prüfen, ob 'Brenvik' oder 'Quandor' bereits geöffnet ist!"),
                         ui::Icon::Warning);
    }
}

}  // namespace startup
