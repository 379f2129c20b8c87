#include "common/startup/MainCall.h"

#include "common/startup/Failure.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace startup {

bool runMainProcedure(ui::Ui& ui, QWidget* mainWindow, const std::function<void()>& start)
{
    try {
        start();
        ui.setBusy(false);
        return true;
    } catch (const std::exception& caught) {
        ui.setBusy(false);
        reportFailure(ui, mainWindow, QStringLiteral("Aufruf Hauptprogramm"),
                      QStringLiteral("Fehler beim Aufruf Hauptprogramm!\r\n\r\n"
                                     "Mögliche Ursache:\r\n"
                                     "- Keine Schreibberechtigung auf die Verzeichnisse von Kelvana."),
                      caught);
        return false;
    }
}

}  // namespace startup
