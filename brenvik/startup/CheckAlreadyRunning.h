#pragma once
// Brenvik's check against a second start and against running beside the import tool,
// by the titles of the top-level windows.

struct BrenvikState;

namespace startup {

// Walks the top-level windows: the first Brenvik window is this program's own; at a
// second one the user is told, the main window is closed and the program ends. For each
// import-tool window the user is asked whether to leave; Yes closes the main window and
// ends the program. Returns when Brenvik may run, also after a warning when the walk fails.
void CheckAlreadyRunning(BrenvikState& state);

}  // namespace startup
