#pragma once
// The finder's start, from the program's entry to the shown main window.

#include <functional>

struct TormidaState;

namespace startup {

// Runs the start on state: main-window height, computer and user name, the empty plot
// list, the main-value bounds at 0, the local folder tree, the database path and, when
// there is one, the database with all settings; then loadMainWindow loads and shows the
// main window. True when it did; false after the failure warning and the error box.
bool Main(TormidaState& state, const std::function<void()>& loadMainWindow);

}  // namespace startup
