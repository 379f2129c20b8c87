#pragma once
// Writing the document row of the file in work from the import record: a new row, or
// the existing row rewritten in place with its user-defined properties and additional
// documents, each behind the field check.

#include "quandor/import/DocNameLookups.h"
#include "quandor/import/FileTypes.h"
#include "quandor/worklist/ProgressCounters.h"

#include <QString>

struct EventLog;
namespace db { class Connection; }
namespace records { struct DocumentRecord; }

namespace dbimport {

// What the row writers use besides the record.
struct RowTarget {
    const db::Connection& connection;
    QString table;  // the document table
    bool standardTables = true;  // the standard tables are chosen (additional documents are linked)
    QString UserName;  // Autor of a record without one
    TypeFlags flags;  // the type of the file in work
    worklist::TypeCounts& entered;  // EnteredTypeCount
    bool RowWritten = false;  // the check rewrote the existing row
    std::optional<PathLookup> pathLookup = {};  // the naming's look-up of the path, when it ran
    std::optional<ClaimedPair> claimed = {};  // the pair the naming claimed as free, when it did
};

// Adds the record's row for the file in work (log.CurrentFullName) after the field check,
// with the default Autor and Erstellt and the derived Aenderung put into the record, and
// counts it. A refusal writes nothing; a failure is reported (warning in the show-and-log
// mode, protocol, the module's error box) and writes nothing. True when the row was added.
bool WriteDocumentRecordNew(EventLog& log, records::DocumentRecord& record, const RowTarget& target);

// Rewrites the row of the record's name and revision (letter case ignored) at the path of
// the file in work, with its user-defined properties and additional documents, as one
// transaction, and counts it. A field-check refusal writes nothing; no such row is event
// 31 and writes nothing; a failure is reported and writes nothing. FileEntryOk is false
// afterwards in every case, so the run enters nothing more for the file. True when the
// row was rewritten.
bool UpdateDocumentRecord(EventLog& log, records::DocumentRecord& record, const RowTarget& target);

}  // namespace dbimport
