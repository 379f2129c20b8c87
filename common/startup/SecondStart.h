#pragma once
// What the programs' start checks say and do when another instance, or a program that
// must not run beside them, is found.

#include <QString>

class QWidget;
namespace ui {
class Ui;
}

namespace startup {

// Closes mainWindow, when there is one, and ends the program at once.
void closeMainWindowAndEnd(ui::Ui& ui, QWidget* mainWindow);

// Tells the user that program is running already and must not be opened twice, then
// closes mainWindow and ends the program.
void refuseSecondStart(ui::Ui& ui, QWidget* mainWindow, const QString& program);

// Asks under title whether to leave the start, as program should not be used beside the
// open other; true for Yes.
bool userLeavesBeside(ui::Ui& ui, QWidget* mainWindow, const QString& title, const QString& program,
                      const QString& other);

}  // namespace startup
