#include "brenvik/startup/CheckAlreadyRunning.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/SecondStart.h"
#include "common/startup/WindowTitle.h"
#include "platform/os/WindowTitles.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace startup {

void CheckAlreadyRunning(BrenvikState& state)
{
    try {
        bool ownWindowSeen = false;
        for (const QString& title : os::topLevelWindowTitles()) {
            if (title.contains(searchText(QStringLiteral("Brenvik")), Qt::CaseSensitive)) {
                if (ownWindowSeen)
                    refuseSecondStart(*state.ui, state.MainWindow, QStringLiteral("Brenvik"));
                ownWindowSeen = true;
            } else if (title.contains(searchText(QStringLiteral("Quandor")), Qt::CaseSensitive)) {
                if (userLeavesBeside(*state.ui, state.MainWindow,
                                     QStringLiteral("'Quandor' zusammen mit 'Brenvik' anwenden?"),
                                     QStringLiteral("Brenvik"), QStringLiteral("Quandor")))
                    closeMainWindowAndEnd(*state.ui, state.MainWindow);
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
