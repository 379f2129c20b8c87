#pragma once
// "Verlassen": the workbench back to its selection state without storing anything.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Closes the companion windows, gives back a pending reservation, reconciles this
// computer's check-outs ("Out"), empties the records, boxes, revision grid and status
// and shows ToolbarBestandA with the information frame. The last-used list stays. A
// failure is reported.
void LeaveExistingDocument(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
