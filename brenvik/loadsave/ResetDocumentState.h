#pragma once
// The document state cleared when the user opens another database.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Clears the open tasks, hand-overs, the shown document's flags, the save and grid
// guards and the marks of filled value lists; unticks and enables ChDokuEqualDatei.
void ResetDocumentState(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
