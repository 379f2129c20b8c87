#pragma once
// The full write of a document's row: inserted for a document without a row, updated
// otherwise, after the field-length check and the checks that keep the row and the file
// in step (stored file name, stored path, a path entered under another key).

#include <QString>

struct BrenvikState;
namespace records { struct DocumentRecord; }

namespace records {

// Stores the record as the row of its key in the table; true when stored. False when the
// length check refused, after a conflict message (focusMainWindow: the main window gets
// the focus before the file-name and path conflicts) and after a reported failure. A new
// row writes the file's creation time into the record's Erstellt. The row is written in
// one transaction, which has ended before any message shows.
bool WriteDocumentRecord(BrenvikState& state, const QString& table, DocumentRecord& record, bool focusMainWindow);

}  // namespace records
