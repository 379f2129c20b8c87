#pragma once
// The steps of the import for one file of the work list: its properties read, its name
// and revision settled, its table chosen, its links collected, the check against its
// table, its document, user-property, additional-document and link rows written as one
// transaction, and then its settled name and revision written into the file.

#include "quandor/import/CheckFileBeforeEntry.h"
#include "quandor/import/DocNameLookups.h"
#include "quandor/import/FileTypes.h"
#include "quandor/worklist/ProgressCounters.h"

#include <QString>

#include <functional>

struct EventLog;
namespace cad {
class FileProperties;
class RevisionManager;
}  // namespace cad
namespace db { class Connection; }
namespace records { struct DocumentRecord; }

namespace dbimport {

// The options of the settings page the import reads.
struct ImportSettings {
    DocNameSettings naming;  // also the target table
    EntryCheckSettings check;
    bool ChSolidEdgeDraft = false;  // a drawing without links is event 70
    bool CheckDuplicateLinks = false;  // an assembly's repeated links are written once
    QString UserName;  // Autor of a file without one
};

// What the import works with for each file.
struct ImportContext {
    EventLog& log;
    const db::Connection& connection;
    const cad::RevisionManager& revisions;
    std::function<QString(const QString&)> UncToDrive;  // a network path's local form
    const ImportSettings& settings;
    records::DocumentRecord& record;  // the import record
    TypeFlags& flags;  // the type of the file in work
    worklist::TypeCounts& entered;  // EnteredTypeCount
};

// How the import of one file ended.
enum class FileOutcome {
    Entered,  // its rows are committed (into the caller's batch, if one is open)
    Refused,  // nothing of it is written
    AwaitsBoxes,  // complete, but rolled back because boxes wait (EventLog::BoxesDeferred)
    Missing,  // no file at its path: nothing of it is written or reported
};

// Enters the file log.CurrentFullName, listed as dateiname, through properties. A file that
// is not there is told to the caller, which reports it. Every other refusal is reported by
// its step and clears FileEntryOk. The file's rows (document,
// user properties, additional documents, links) are committed together, only when they
// are complete, no report asked the run to pause and no box waits; its settled name and
// revision reach the file only then. An unexpected failure abandons the file with a
// protocol entry (path and error).
FileOutcome ImportOneFile(ImportContext& context, cad::FileProperties& properties, const QString& dateiname);

}  // namespace dbimport
