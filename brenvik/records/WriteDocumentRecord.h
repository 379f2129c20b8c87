#pragma once
// The full write of a document's row: inserted for a document without a row, updated
// otherwise, after the field-length check and the checks that keep the row and the file
// in step (stored file name, stored path, a path entered under another key). The checks,
// which may show boxes, run before any transaction; the write itself shows none.

#include "common/records/NameIsFree.h"

#include <QString>

#include <optional>

struct BrenvikState;
namespace records { struct DocumentRecord; }

namespace records {

// A row that passed the checks: its table, the record's path in local form and whether
// the pending author stamp (TimeStampPending) goes into it.
struct DocumentRowWrite {
    QString table;
    QString localPath;
    bool stampAuthor = false;
    // Which rows take the name of a new row: the key only for a file entering by its full
    // write, also the file name for a new revision the caller made.
    NameProposal newName = NameProposal::ExistingFile;
};

// Stores the record as the row of its key in the table; true when stored. False when the
// length check refused, after a conflict message (focusMainWindow: the main window gets
// the focus before the file-name and path conflicts) and after a reported failure. A new
// row writes the file's creation time into the record's Erstellt. The row is written in
// one transaction, which has ended before any message shows.
bool WriteDocumentRecord(BrenvikState& state, const QString& table, DocumentRecord& record, bool focusMainWindow);

// The checks of WriteDocumentRecord, outside any transaction: the write to do when they
// pass; nothing after a refused length check, a conflict message or a reported failure.
std::optional<DocumentRowWrite> CheckDocumentRecord(BrenvikState& state, const QString& table,
                                                    DocumentRecord& record, bool focusMainWindow);

// Writes the checked row inside the caller's transaction and shows no box: Free when
// written; for a GivenKey, a key or file name taken since the check answers where, with
// nothing written. A failure, also a conflict that came up since the check, leaves as a
// WriteFailure with WriteDocumentRecord's warning. The caller ends TimeStampPending once
// it committed.
NameCheck WriteDocumentRow(BrenvikState& state, const DocumentRowWrite& write, DocumentRecord& record);

}  // namespace records
