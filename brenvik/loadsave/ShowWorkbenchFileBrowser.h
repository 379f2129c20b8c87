#pragma once
// The workbench opened on its file browser with no document, for the user to pick an
// existing document to work on.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Empties the key boxes, both document records and the revision list, binds no
// document, shows the selection toolbar with its browser button pressed and the
// browser frame, leaves only the first attribute register enabled and shows the workbench.
void ShowWorkbenchFileBrowser(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
