#pragma once
// Writing the workbench's edited values back into the document's file, and the guards
// of that write.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Collects the workbench into EditedDocument and writes the values that differ from
// CurrentDocument into the closed file (DocumentSource 1) or, through the active-document
// guard, into the shown document open in the CAD system, then the user-defined properties
// when they were changed. True when written, when nothing differed or when the name or
// revision box is empty; false after a reported failure or the guard's refusal (another
// document is active), which writes nothing.
bool SaveBeforeChange(BrenvikState& state, FormDozezazAZ& workbench);

// "Eintrag SE": with nothing loaded a warning; after the match check, an active document
// followed by the events is saved in the CAD system (unless read-only), anything else is
// written by SaveBeforeChange. A write that ran clears WorkbenchTaskPending. True when the
// data were written; false after a box that told why not.
bool WriteDataToSolidEdge(BrenvikState& state, FormDozezazAZ& workbench);

// True when CurrentDocument has a name and a revision; otherwise a warning and false.
bool CheckDocNameAndRevision(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
