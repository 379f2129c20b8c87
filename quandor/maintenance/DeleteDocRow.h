#pragma once
// Deleting the document row of a work-list file from the database: found by its stored
// path, or, for a file moved since it was entered, by the document number and revision
// the file carries. The row's user-defined properties, additional-document links and
// the links it holds go with it in one transaction.

#include "quandor/import/FileTypes.h"
#include "quandor/worklist/ProgressCounters.h"

#include <QString>

struct EventLog;
namespace cad { class FileProperties; }
namespace db { class Connection; }

namespace maintenance {

// What the deletion of one file works with.
struct RowDeletion {
    EventLog& log;
    const db::Connection& connection;
    dbimport::SaveTable saveTable;  // the table option of the import
    dbimport::TypeFlags& flags;  // set for the file by the caller
    worklist::TypeCounts& entered;  // EnteredTypeCount: one per deleted row, by file type
    cad::FileProperties& properties;  // opens the file for the fallback
};

// Deletes the first row of path's table whose filename is path (compared by its bytes),
// without opening the file. When there is none, reads the file's document number and
// revision and deletes the row of that key, but only when both are set, the row's own
// file is gone (os::presenceAt) and the row still names it; a row whose file cannot be
// judged (its folder missing, empty or unreadable) stays, reported. A file that cannot be opened is event 60.
// Failures are reported (box unless log-only, protocol, error box) and delete nothing.
void DeleteDocRowByPath(RowDeletion& deletion, const QString& path);

}  // namespace maintenance
