#pragma once
// The filter module's error box: the suite's error box without the advice to end the
// program, after the pointer is set back to normal.

#include <QString>

#include <exception>

class QWidget;
namespace runtime {
class Error;
}
namespace ui {
class Ui;
}

namespace filterengine {

// Sets the normal pointer and shows the box; returns on OK, ends the program on Cancel.
void ShowModuleErrorBox(ui::Ui& ui, const runtime::Error& error);

// A filter-module procedure's failure: the focus to mainWindow, its warning box, then
// ShowModuleErrorBox for caught.
void reportModuleFailure(ui::Ui& ui, QWidget* mainWindow, const QString& title, const QString& text,
                         const std::exception& caught);

}  // namespace filterengine
