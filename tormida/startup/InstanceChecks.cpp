#include "tormida/startup/InstanceChecks.h"

#include "common/startup/SecondStart.h"
#include "common/startup/WindowTitle.h"
#include "platform/os/WindowTitles.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <exception>

namespace startup {

namespace {

    bool userOpensAgain(TormidaState& state)
    {
        state.ui->focus(state.MainWindow);
        return state.ui->askYesNo(QStringLiteral("'Tormida' ist bereits gestartet"),
                                  QStringLiteral("'Tormida' ist bereits gestartet!\r\n\r\n"
                                                 "Möchten Sie 'Tormida' erneut öffnen?."));
    }

}  // namespace

void CheckAlreadyRunning(TormidaState& state)
{
    try {
        bool firstSeen = false;
        for (const QString& title : os::topLevelWindowTitles()) {
            if (!title.contains(searchText(QStringLiteral("Tormida")), Qt::CaseSensitive))
                continue;
            if (!firstSeen) {
                firstSeen = true;
                continue;
            }
            if (userOpensAgain(state))
                return;
            closeMainWindowAndEnd(*state.ui, state.MainWindow);
        }
    } catch (const std::exception&) {
        state.ui->inform(QStringLiteral("'Tormida' bereits geöffnet?"),
                         QStringLiteral("Fehler beim Prüfen, ob 'Tormida' bereits geöffnet ist!"), ui::Icon::Warning);
    }
}

bool IsCreatorRunning()
{
    try {
        for (const QString& title : os::topLevelWindowTitles())
            if (title.contains(searchText(QStringLiteral("Brenvik")), Qt::CaseSensitive))
                return true;
        return false;
    } catch (const std::exception&) {
        return true;
    }
}

}  // namespace startup
