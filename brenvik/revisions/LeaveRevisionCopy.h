#pragma once
// Leaving the revision or copy frame without creating anything.

class FormDozezazAZ;
struct BrenvikState;

namespace revisions {

// "Verlassen" of the revision frame (revision true) or the copy frame: the copy first
// deletes the naming assistant's reservation row; both restore the loaded document's key
// from the workbench, empty the frame's entries, end the task, release the toolbar
// button and show the information frame.
void LeaveRevisionOrCopy(BrenvikState& state, FormDozezazAZ& workbench, bool revision);

}  // namespace revisions
