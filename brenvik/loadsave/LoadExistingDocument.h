#pragma once
// The CAD application's active document read onto the workbench.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Loads the active document named by CurrentDocument (filename, Folder, DocType) onto the
// workbench: refuses a special-table target, a document of a special table and an
// unsupported type; reads its properties and status, checks its key against the
// database, registers an editable document "In Arbeit" or protects the workbench, and
// shows the workbench. True when it shows the document; false after a refusal, without
// a database or after a reported failure.
bool LoadExistingDocument(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
