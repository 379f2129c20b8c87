#include "common/startup/InstanceDetection.h"

#include "common/startup/WindowTitle.h"
#include "platform/os/WindowTitles.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace startup {

namespace {

void refuseSwitch(ui::Ui& ui, QWidget* mainWindow, const QString& program)
{
    ui.focus(mainWindow);
    ui.inform(QStringLiteral("'%1' ist gestartet").arg(program),
              QStringLiteral("'%1' ist gestartet!\r\n\r\nVor dem Wechsel der Datenbank muss '%1' beendet werden.")
                  .arg(program),
              ui::Icon::Warning);
}

}  // namespace

bool CheckOthersBeforeDbSwitch(ui::Ui& ui, QWidget* mainWindow, const QString& firstOther,
                               const QString& secondOther)
{
    try {
        for (const QString& title : os::topLevelWindowTitles()) {
            for (const QString& program : {firstOther, secondOther}) {
                if (title.contains(searchText(program), Qt::CaseSensitive)) {
                    refuseSwitch(ui, mainWindow, program);
                    return true;
                }
            }
        }
        return false;
    } catch (const std::exception&) {
        ui.focus(mainWindow);
        ui.inform(QStringLiteral("'%1' oder '%2' geöffnet").arg(firstOther, secondOther),
                  QStringLiteral("Fehler beim Prüfen, ob '%1' oder '%2' geöffnet ist!").arg(firstOther, secondOther),
                  ui::Icon::Warning);
        return false;
    }
}

}  // namespace startup
