#pragma once
// Quandor's check of the other running programs of the suite, by the main windows they
// have registered.

struct QuandorState;

namespace shell {

// Walks the main windows of the other running programs. Another Quandor: the refusal
// box, the main window closed and the program ended (in both modes). Brenvik: in query
// mode true at once, without a box; otherwise the question whether to leave, whose Yes
// closes the main window and ends the program. Tormida counts for nothing. False when
// Quandor may go on, also after a warning when the walk fails.
bool CheckAlreadyRunning(QuandorState& state, bool queryMode);

}  // namespace shell
