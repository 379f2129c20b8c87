#pragma once
// The failure handling of the programs' main procedures.

#include <functional>

class QWidget;
namespace ui {
class Ui;
}

namespace startup {

// Runs start, then ends the busy pointer; true. After an exception: the busy pointer
// ended, the box "Aufruf Hauptprogramm" (no write access to the suite's folders) with
// focus on mainWindow, the error box, and false.
bool runMainProcedure(ui::Ui& ui, QWidget* mainWindow, const std::function<void()>& start);

}  // namespace startup
