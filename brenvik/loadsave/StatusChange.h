#pragma once
// The status change of the workbench's document through its six status options, with
// the approval workflow's requests and answers.

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// The option of status index was chosen: after the confirmations and, in workflow mode,
// the review request or answer, the status is written into the active CAD document and
// saved, and the option, records, label and write protection show the status the CAD
// system keeps. A refusal puts the option back on the previous status and writes nothing;
// a save that does not take leaves the document on the status its file holds and, when
// that is the previous one, changes nothing else but the option's return and its one box;
// a document from a closed file, a status chosen by code or the document's own status
// changes nothing.
void OpStatusBestand_Click(BrenvikState& state, FormDozezazAZ& workbench, int index);

// Connects the status options to OpStatusBestand_Click.
void connectStatusOptions(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
