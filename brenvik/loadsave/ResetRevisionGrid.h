#pragma once
// A new, empty revision list for the workbench's revision grid.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Replaces RevisionRecordset by an empty in-memory list of the text fields Nr, Datum,
// Name, Text, binds DataGridRevision to it and disables the change text's label and
// button; each step is carried out even when the one before failed.
void ResetRevisionGrid(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
