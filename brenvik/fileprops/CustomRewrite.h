#pragma once
// The user-defined properties edited on the workbench brought back into the file's
// custom set: the list copied into a record, then every user item the list no longer
// holds (or holds with another value) deleted and every row the file lacks added,
// while the suite's own families stay.

#include "common/fileprops/PropertyTarget.h"
#include "common/records/DocumentRecord.h"

struct BrenvikState;

namespace fileprops {

// Copies the rows of CustomPropsRecordset into rows 1, 2, … of record's BenutzDef; an
// empty list changes nothing. A 101st row is reported after 100 were stored.
void ReadCustomRecordset(BrenvikState& state, records::DocumentRecord& record);

// True when the custom set of the loaded document (open in the CAD system, or the closed
// file) can store a new item of that name; true too while there is no document file to
// ask, whose store then reports its own failure.
bool DocumentTakesCustomName(BrenvikState& state, const QString& name);

// Rewrites the custom set of an open document's sets to record's BenutzDef and hands
// them to the document. False after a reported failure. The list keeps only the rows
// that were added.
bool RewriteCustomProperties(BrenvikState& state, const PropertyTarget& target, records::DocumentRecord& record);

// The same on a closed file; false without writing while CurrentReadOnly is set or the
// record's status is above 2.
bool RewriteCustomPropertiesInFile(BrenvikState& state, const PropertyTarget& target, records::DocumentRecord& record);

}  // namespace fileprops
