#pragma once
// The finder's checks by the titles of the top-level windows: against a second copy of
// itself and for a running Brenvik.

struct TormidaState;

namespace startup {

// Walks the top-level windows, this program's own included: the first finder window is
// only counted; at the second the user is asked whether to open the finder again. No
// closes the main window and ends the program; Yes ends the check. A failing walk shows
// its warning and returns.
void CheckAlreadyRunning(TormidaState& state);

// True when a window title holds Brenvik's search text, and also when the walk fails.
bool IsCreatorRunning();

}  // namespace startup
