#pragma once
// Brenvik's start as its main runs it, for the program and for drivers that start it the
// same way.

#include <memory>

class MDIBrenvik;
struct BrenvikState;

namespace mainwindow {

// Runs startup::Main on state with the main window made into window, connected to the
// document procedures, loaded and shown; false when the start failed.
bool StartBrenvik(BrenvikState& state, std::unique_ptr<MDIBrenvik>& window);

}  // namespace mainwindow
