#pragma once
// Attachment to the running CAD application: whether it runs, and its active document's
// type, object and whether it has a path. Safe to call at any time; reports nothing.

struct BrenvikState;

namespace startup {

// Sets SEApplication, SERunning, SEActiveDocType, SEHasActiveDocument, ActiveSEDocument,
// SEActiveDocHasPath and SheetInfoText from the running application (made visible, its
// alerts on afterwards); hides the workbench's drawing-frame option and shows it again,
// with the drawing's frame and size on its captions, for an active drawing.
void AttachSolidEdge(BrenvikState& state);

}  // namespace startup
