#pragma once
// The action toolbar ToolbarBestandB of the workbench: the commands on the loaded
// document, above all "Schließen", which stores it into its file and the database and
// closes it.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// A click on button index: after the common steps (the running-task guard of
// "Verlassen", the task menu hidden, the information frame, "Bearbeiten von" released)
// the command of its caption runs; a failure is reported with the step it was at, and
// one out of the CAD system's own save ends the program.
void ToolbarBestandB_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index);

// Connects the action toolbar's clicks to ToolbarBestandB_ButtonClick.
void connectActionToolbar(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
