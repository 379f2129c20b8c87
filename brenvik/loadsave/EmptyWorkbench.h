#pragma once
// The workbench lets go of its document: what every way of leaving, storing or losing the
// document empties.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Empties both document records (source, file and names included), sets NoDocumentBound,
// clears WorkbenchTaskPending and, when a workbench is given, empties its key boxes
// (name, revision, file name, path), the footer's file and folder and the status label,
// hides the save-picture frame and empties the revision grid.
void EmptyWorkbench(BrenvikState& state, FormDozezazAZ* workbench);

}  // namespace loadsave
