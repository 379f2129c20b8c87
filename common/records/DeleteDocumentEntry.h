#pragma once
// The deletion of a document entry, the same in the three programs: the entry's row of
// its document table with its user-defined properties and, when forwarding is on, the
// forwarding rows of its path; the rows that hang on the path (additional-document links,
// the assembly, drawing and weldment links) go only when no row of the eight document
// tables names the path any more. All in one transaction, which a caller's outer
// transaction can extend by further writes. A row is the entry's only when its stored
// path is the entry's file: paths compare by their bytes, as the file system does, so a
// file whose properties carry another file's key never takes that file's row.

#include <QString>

#include <cstdint>
#include <optional>

namespace db { class Connection; }

namespace records {

// How the entry's row is found in its table.
enum class EntryLookUp {
    KeyAndPath,  // the row of the key whose stored path is the entry's (an empty path: none stored)
    OfFile,      // the row of the key and path; when there is none, the first row of the path
    Path,        // the first row of the path
};

// The entry to delete: its table (one of the eight), its key and its full path.
struct DocumentEntry {
    QString table;
    QString dokuBez;
    QString revBez;
    QString path;
};

// The key of the row that was deleted.
struct DeletedEntry {
    QString dokuBez;
    QString revBez;
};

// What a deletion judges of an entry's row: its status (Null as 0, as the lists read it),
// its author and its editor.
struct EntryRowState {
    int16_t status = 0;
    QString author;  // Autor
    QString editor;  // Bearbeiter
};

// The state of the row lookUp finds for entry, as it is now: the row DeleteDocumentEntry
// would delete. Nothing when there is none. Throws db::Error.
std::optional<EntryRowState> DocumentEntryState(const db::Connection& connection, const DocumentEntry& entry,
                                                EntryLookUp lookUp);

// Deletes the row found by lookUp with its satellite rows as above (the path's rows by
// entry.path); with forwardingRows also the rows of entry.path in CheckInOut whose
// ADNutzer is above 4. Nothing is deleted when no row is found (nullopt). Throws
// db::Error, also for a table that is none of the eight; then nothing is deleted.
std::optional<DeletedEntry> DeleteDocumentEntry(const db::Connection& connection, const DocumentEntry& entry,
                                                EntryLookUp lookUp, bool forwardingRows);

}  // namespace records
