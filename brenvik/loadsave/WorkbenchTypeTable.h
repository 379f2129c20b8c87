#pragma once
// The workbench prepared for a document's type: document table, type word, toolbar
// pictures, the task menu's entries and lines, the drawing's take-over box, and the copy
// captions and working folder of the type. Every way onto the workbench takes this step.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Applies the column of docType (1 Part, 2 Draft, 3 Assemb, 4 SheetM, 6 Weld) and the
// type's captions to the workbench and sets CurrentTableName; false, with nothing
// changed, for any other type.
bool WorkbenchTypeTable(BrenvikState& state, FormDozezazAZ& workbench, int docType);

}  // namespace loadsave
