#pragma once
// Choice lists and tab strips take the mouse wheel only when they have the focus: a wheel
// turned over one in passing scrolls the window around it instead of changing the choice
// or turning the page.

class QCoreApplication;

namespace ui {

// Installs the rule for every window of the application.
void installWheelNeedsFocus(QCoreApplication& application);

}  // namespace ui
