#pragma once
// Emptying the workbench's text entries.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Empties the name, revision, property, keyword, comment, characteristic, main-value and
// main-value-name boxes and the shown text of the name lists, and selects status 0
// without running the status change.
void ClearTextEntries(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
