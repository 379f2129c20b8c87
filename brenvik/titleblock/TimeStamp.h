#pragma once
// The author time stamp of the title-block task: the user and the date written into the
// CAD system's active document (its author and creation date, or its last change line)
// and into the workbench; the database row and the file time follow at "Schließen".

class FormDozezazAZ;
struct BrenvikState;

namespace titleblock {

// Stamps the active document once the workbench's guard found it to be the shown one:
// author mode without change lines, else the last change line, which must belong to the
// document's revision. Refusals and failures are told;
// a refusal or failure writes nothing, and a read-only document drops a pending stamp.
void CmChangeAutor_Click(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace titleblock
