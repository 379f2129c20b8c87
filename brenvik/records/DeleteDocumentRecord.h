#pragma once
// Removing the workbench's document from the database as every program deletes a
// document entry (its row, found by key or else by full path, with its satellite rows,
// the forwarding rows with forwarding on). The file is not touched.

struct BrenvikState;

namespace records {

// What DeleteDocumentRecord did; the workbench shows a deleted document's key as a new
// entry.
enum class DeleteOutcome {
    NothingSelected,  // the current document has no key and no file name (box shown)
    Deleted,          // the row is gone; DocumentInDatabase is false
    NotFound,         // no row by key or path (box shown); nothing deleted
    Failed,           // reported; nothing deleted
};

// Deletes the entry of state.CurrentDocument from state.CurrentTableName.
DeleteOutcome DeleteDocumentRecord(BrenvikState& state);

}  // namespace records
