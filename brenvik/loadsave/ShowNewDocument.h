#pragma once
// The workbench taking over a document just created on the new-document page.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Shows CurrentDocument (already read) on the workbench as a writable new document:
// toolbars and register 0, the type's pictures (imageNo on the close button), the key
// boxes, the header after the type word it holds, status 0 and the status bar's file
// and folder; the workbench is shown.
void ShowNewDocument(BrenvikState& state, FormDozezazAZ& workbench, int imageNo, int docType);

}  // namespace loadsave
