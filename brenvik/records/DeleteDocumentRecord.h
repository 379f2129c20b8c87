#pragma once
// Removing the workbench's document from the database: its row, and in the same
// transaction its user-defined properties, additional-document links, structure links
// and (with forwarding on) its workflow rows. The file is not touched.

struct BrenvikState;

namespace records {

// What DeleteDocumentRecord did; the workbench shows a deleted document's key as a new
// entry.
enum class DeleteOutcome {
    NothingSelected,  // the current document has no key and no file name (box shown)
    Deleted,          // the row is gone; DocumentInDatabase is false
    NotFound,         // no row by key or path (box shown); the links of the path are gone
    Failed,           // reported; nothing deleted
};

// Deletes the row of state.CurrentDocument from state.CurrentTableName, found by its key
// or else by its full path, with its satellite rows, all in one transaction.
DeleteOutcome DeleteDocumentRecord(BrenvikState& state);

}  // namespace records
