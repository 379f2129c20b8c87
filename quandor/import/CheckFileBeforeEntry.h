#pragma once
// The check of the file in work against the rows of its document table before entry: a
// new document goes on to be inserted, an existing one is rewritten in place, a conflict
// with another row is refused with its event.

#include <QString>

struct EventLog;
namespace records { struct DocumentRecord; }

namespace dbimport {

struct RowTarget;

// Settings of the check.
struct EntryCheckSettings {
    bool DateCheckOff = true;  // the save-date test is off
    int DiffUhr = 0;  // hours the CAD system's clock is behind
};

// Holds the record's name and revision and the path of the file in work against
// target.table. New: FileEntryOk stays true. The path stored under another name (event
// 40), with the name but not the revision (event 42), or the name and revision stored
// under another path (event 43): refused. An existing row saved at or after the file's
// last save (plus DiffUhr hours) while the save-date test is on: skipped silently.
// Otherwise the row is rewritten in place (UpdateDocumentRecord) and FileEntryOk is
// false. Returns whether the row must not be written (RecordRefused).
bool CheckFileBeforeEntry(EventLog& log, records::DocumentRecord& record, RowTarget& target,
                          const EntryCheckSettings& settings);

}  // namespace dbimport
