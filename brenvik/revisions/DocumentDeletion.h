#pragma once
// The workbench's deletions in the pop-up of "Extras": the shown document's database entry
// alone, or its file (with an assembly's configuration file) and then its entry.

class FormDozezazAZ;
struct BrenvikState;

namespace revisions {

// Connects the two labels of the "Extras" pop-up to the deletions.
void connectDocumentDeletion(BrenvikState& state, FormDozezazAZ& workbench);

// Deletes the shown document's entry, without a question; the document stays shown as one
// without a row. Without a file name only the warning. The pop-up closes.
void LblDeleteRecordDB_Click(BrenvikState& state, FormDozezazAZ& workbench);

// Deletes the shown document's file with its entry, after the checks (the file exists, no
// one else works on it, the owner, the confirmation): both go or neither (a file that
// stays keeps its entry, a refused entry keeps its file); a file without a row of its own
// goes alone, and the user is told there was none. An owner or in-work holders that
// changed while the questions were open are told and the checks made again. After the
// deletion the workbench is emptied and shows the file browser. The pop-up closes; a
// failure is reported.
void LblDeleteDateiAndDB_Click(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace revisions
