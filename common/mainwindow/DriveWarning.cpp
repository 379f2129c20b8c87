/*
 * Shows one fixed warning box for an unreadable drive; it returns nothing, so callers decide
 * themselves how to go on.
 */
#include "common/mainwindow/DriveWarning.h"

#include "platform/ui/Ui.h"

namespace mainwindow {

void ShowDriveNotReady(ui::Ui& ui)
{
    ui.inform(QStringLiteral("Fehler mit Laufwerk"),
              QStringLiteral("Das Laufwerk ist nicht eingerichtet oder\r\n"
                             "es ist wahrscheinlich kein Datenträger im Laufwerk!"),
              ui::Icon::Warning);
}

}  // namespace mainwindow
