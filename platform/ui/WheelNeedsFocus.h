#pragma once
// Choice lists take the mouse wheel only when they have the focus: a wheel turned over a
// list in passing scrolls the window around it instead of changing the choice.

class QCoreApplication;

namespace ui {

// Installs the rule for every window of the application.
void installWheelNeedsFocus(QCoreApplication& application);

}  // namespace ui
