#pragma once
// Removing the workbench's document from the database as every program deletes a
// document entry (its row: the row of its key whose stored path is the shown file, or
// else the first row of that path; with its satellite rows, the forwarding rows with
// forwarding on). A row of its key that names another file stays. The file is not touched.

struct BrenvikState;

namespace records {

// What DeleteDocumentRecord did; the workbench shows a deleted document's key as a new
// entry.
enum class DeleteOutcome {
    NothingSelected,  // the current document has no key and no file name (box shown)
    Deleted,          // the row is gone; DocumentInDatabase is false
    NotFound,         // no row of the file (box shown); nothing deleted
    Failed,           // reported; nothing deleted
};

// Deletes the entry of state.CurrentDocument from state.CurrentTableName.
DeleteOutcome DeleteDocumentRecord(BrenvikState& state);

// Tells that the shown document has no row ("Dokument wurde in der Datenbank nicht gefunden!").
void TellDocumentNotFound(BrenvikState& state);

}  // namespace records
