#pragma once
// The workbench switched between write-protected and editable.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Locks (protect) or unlocks every control through which the shown document's data
// could be changed; visibility stays. CmEditChange and its label are enabled only when
// the revision history holds a row. A failure stops the switching and is reported.
void ApplyWriteProtection(BrenvikState& state, FormDozezazAZ& workbench, bool protect);

}  // namespace loadsave
