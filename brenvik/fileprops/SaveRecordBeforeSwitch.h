#pragma once
// The database half of a save: the workbench's document row, its user-defined-property
// rows, its additional-document links and the change time of its table.

struct BrenvikState;

namespace fileprops {

// Collects the workbench into EditedDocument and writes its row into CurrentTableName,
// then the user-defined properties and additional documents of the workbench's lists
// (rows of empty lists deleted) and the change time. Without a complete key on the
// workbench it empties the key and file boxes, hides the drawing-frame option, sets
// NoDocumentBound and writes nothing; a refused row clears NewDocTaskPending and ends.
// Other failures are reported and end the save; what was written stays.
void SaveDocumentRecordBeforeSwitch(BrenvikState& state);

}  // namespace fileprops
