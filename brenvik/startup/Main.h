#pragma once
// Brenvik's start, from the program's entry to the shown main window.

#include <functional>

struct BrenvikState;

namespace startup {

// Runs the start sequence on state: CAD version and attachment, the presence tests of the
// CAD automation objects (a missing one ends the program with its message), paper names,
// computer and user name, the local folder tree, the database path and, when there is
// one, the database with all settings, the reference times of the change watch; then
// loadMainWindow loads and shows the main window. Returns true when it did; false after
// the failure warning and the error box.
bool Main(BrenvikState& state, const std::function<void()>& loadMainWindow);

}  // namespace startup
