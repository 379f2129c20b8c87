#pragma once
// A document file that is not open in the CAD application read onto the workbench.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Loads the closed file named by CurrentDocument.filename (folder in Folder) onto the
// workbench: into the special table chosen on the start page or the standard table of
// its type (refusing what does not belong there, and the CAD application's active
// document); reads its properties through the file-properties object, checks its key
// against the table, decides write protection (read-only attribute, status, another
// user's work) and registers only an editable document "In Arbeit". A locked file or
// unreadable properties show the row's key alone; a refusal is told in a box and leaves
// the workbench cleaned up. Failures before the file is opened are reported and end it;
// later failing steps are skipped.
void LoadDocumentFromFile(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
