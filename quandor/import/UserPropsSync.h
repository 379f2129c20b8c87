#pragma once
// Reconciles a document's user-defined properties and its additional documents in the
// database with what the import read from its file: matching rows stay, differing rows
// are updated, rows the file no longer has are deleted, only what is new is added.

#include <QString>

struct EventLog;
namespace db { class Connection; }
namespace records { struct DocumentRecord; }

namespace dbimport {

// True when one of the record's 100 user-defined properties has a name.
bool HasUserProps(const records::DocumentRecord& record);
// True when one of the record's 100 additional documents is not empty.
bool HasZusDoku(const records::DocumentRecord& record);

// Brings the user-property rows of the record's name and revision (the property table of
// documentTable) and, when standardTables, the additional-document links of path (with a
// TIFFTabelle row for a newly linked TIFF file) in line with the record. Entries found
// stored are emptied and written names and values cut in the record. All of it is one
// transaction (a part of the caller's when one is open). A failure is reported (warning
// in the show-and-log mode, protocol lines, the module's error box), the sync's rows are
// rolled back and the result is false.
bool SyncUserPropsAndZusDoku(EventLog& log, const db::Connection& connection, records::DocumentRecord& record,
                             const QString& documentTable, bool standardTables, const QString& path);

}  // namespace dbimport
