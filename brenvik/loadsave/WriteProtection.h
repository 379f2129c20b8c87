#pragma once
// The workbench switched between write-protected and editable, and the check that the
// CAD application's active document is the one the workbench shows.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Locks (protect) or unlocks every control through which the shown document's data
// could be changed; visibility stays. CmEditChange and its label are enabled only when
// the revision history holds a row. A failure stops the switching and is reported.
void ApplyWriteProtection(BrenvikState& state, FormDozezazAZ& workbench, bool protect);

// True when the workbench may act on its document: the active document is the one in
// Txtfilename (letter case, network form and "!Master" ignored), or there is no active
// document and the data did not come from one. Otherwise, and after a reported
// failure, the user is told why and the answer is false.
bool CheckActiveDocumentMatches(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
