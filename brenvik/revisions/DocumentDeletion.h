#pragma once
// The workbench's deletions in the pop-up of "Extras": the shown document's database entry
// alone, or its file (with an assembly's configuration file) and then its entry.

class FormDozezazAZ;
struct BrenvikState;

namespace revisions {

// Connects "Extras" of the top toolbar to the pop-up and its two labels to the deletions.
void connectDocumentDeletion(BrenvikState& state, FormDozezazAZ& workbench);

// "Extras": opens the pop-up with the button pressed, or closes it when it is open.
void Extras_Click(FormDozezazAZ& workbench);

// Deletes the shown document's entry, without a question; the document stays shown as one
// without a row. Without a file name only the warning. The pop-up closes.
void LblDeleteRecordDB_Click(BrenvikState& state, FormDozezazAZ& workbench);

// Deletes the shown document's file and then its entry, after the checks (the file exists,
// no one else works on it, the owner, the confirmation); a file that stays keeps its
// entry. After the confirmation the workbench is emptied and shows the file browser.
// The pop-up closes; a failure is reported.
void LblDeleteDateiAndDB_Click(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace revisions
