#pragma once
// The database half of a save: the workbench's document row, its user-defined-property
// rows, its additional-document links and the change time of its table.

#include "brenvik/records/WriteDocumentRecord.h"

#include <optional>

struct BrenvikState;

namespace fileprops {

// Collects the workbench into EditedDocument, then writes its row into CurrentTableName,
// the user-defined properties and additional documents of the workbench's lists (rows of
// empty lists deleted) and the change time, all in one transaction after the checks that
// may show a box. Without a complete key on the workbench it empties the key and file
// boxes, hides the drawing-frame option, sets NoDocumentBound and writes nothing; after
// a failed collection (reported) it writes nothing either; a refused or failed row
// clears NewDocTaskPending. A failure rolls every write back and is reported after;
// EditedDocument's Erstellt and user-defined properties are then as before the write.
void SaveDocumentRecordBeforeSwitch(BrenvikState& state);

// The first half of SaveDocumentRecordBeforeSwitch: the key, the collection and the checks
// (field lengths, conflicts) without any write. The row to write, or nothing when nothing
// is to be written (the same cases as above, already handled).
std::optional<records::DocumentRowWrite> PrepareDocumentRecordBeforeSwitch(BrenvikState& state);

// The second half: writes the prepared row, its satellite rows and the change time in one
// transaction, as SaveDocumentRecordBeforeSwitch does; true when they were committed.
bool WritePreparedDocumentRecord(BrenvikState& state, const records::DocumentRowWrite& row);

}  // namespace fileprops
