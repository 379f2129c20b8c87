#include "common/startup/SecondStart.h"

#include "platform/ui/Ui.h"

#include <QWidget>

namespace startup {

void closeMainWindowAndEnd(ui::Ui& ui, QWidget* mainWindow)
{
    if (mainWindow)
        mainWindow->close();
    ui.endProgram();
}

void refuseSecondStart(ui::Ui& ui, QWidget* mainWindow, const QString& program)
{
    ui.focus(mainWindow);
    ui.inform(QStringLiteral("'%1' ist bereits gestartet").arg(program),
              QStringLiteral("'%1' ist bereits gestartet!\r\n\r\n"
                             "Die Anwendung '%1' darf aus programmtechnischen Gründen\r\n"
                             "nicht doppelt geöffnet sein. Dies führt zu Fehlern.\r\n\r\n"
                             "Der Programmaufruf wird abgebrochen.")
                  .arg(program),
              ui::Icon::Warning);
    closeMainWindowAndEnd(ui, mainWindow);
}

bool userLeavesBeside(ui::Ui& ui, QWidget* mainWindow, const QString& title, const QString& program,
                      const QString& other)
{
    ui.focus(mainWindow);
    return ui.askYesNo(title, QStringLiteral("'%2' ist geöffnet!\r\n\r\n"
                                             "'%1' sollte nicht zusammen mit '%2' angewendet werden.\r\n"
                                             "Dies kann zu Fehlern führen.\r\n\r\n"
                                             "Möchten Sie den Vorgang verlassen?")
                                  .arg(program, other));
}

}  // namespace startup
