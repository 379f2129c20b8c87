#pragma once
// Bringing a document onto the workbench: the CAD application's active document, or a
// file named by its path.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// What becomes of the values the workbench shows when it reads the active document.
enum class ShownValues {
    Store,  // written into the shown document first; a write refused or failed stops the read
    Drop,   // stored already or discarded by the user: nothing is written
};

// "Aktive Doku": closes the selection toolbar's side panels, stores or drops what was shown,
// empties the records and loads the active document (a never saved one is refused
// towards the new-document page). Reports why nothing was loaded.
void ReadActiveDocument(BrenvikState& state, FormDozezazAZ& workbench, ShownValues shown = ShownValues::Store);

// Loads the file named by CurrentDocument's filename: opened in the CAD system when it
// has an active document (and then read, unless the events load it), else read from the
// closed file. A missing file or one that is no CAD document is refused and filename emptied.
void ReadDocumentFile(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
