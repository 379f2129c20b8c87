#pragma once
// The conflicts that keep a document's row from being written: a stored row of the key
// with another file name or path, or, for a new row, the path entered under another key.

#include "brenvik/records/DocumentRows.h"

#include <QString>

#include <optional>

struct BrenvikState;
namespace records { struct DocumentRecord; }

namespace records {

// What stops a write: the stored row or the other key that the record collides with.
struct RecordConflict {
    enum class Kind { FileName, Path, PathTaken } kind;
    QString storedDateiname;
    QString storedPath;
    StoredDocument other;
};

// Opens the row of the record's key into row (for update) and returns the conflict it
// or the table holds, if any; localPath is the record's path in local form.
std::optional<RecordConflict> findRecordConflict(db::Recordset& row, const db::Connection& connection,
                                                 const QString& table, const DocumentRecord& record,
                                                 const QString& localPath);

// Shows the conflict's message (focusMainWindow: the main window gets the focus first,
// except for a path taken by another key).
void showRecordConflict(BrenvikState& state, const RecordConflict& conflict, const DocumentRecord& record,
                        bool focusMainWindow);

}  // namespace records
