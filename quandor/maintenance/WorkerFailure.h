#pragma once
// What the per-file property workers share: the end of a file's change (the file saved
// through the journal, then its rows committed; a failed commit puts the file back) and
// the report of a failed file.

#include <QString>

#include <exception>

struct EventLog;
namespace cad { class FileProperties; }
namespace db {
class Connection;
class Transaction;
}  // namespace db
namespace fileprops { struct PropertyTarget; }

namespace maintenance {

class FileChangeBatch;

// Saves the file open in properties through target, its former bytes journaled in log's
// local folder first, closes it and commits rows on connection. When anything fails
// before the commit is through, the file gets its former bytes back where it still holds
// what the save wrote, and the failure is thrown on. Inside a batch, rows are a savepoint
// of it, and the batch's journal keeps the former bytes until the batch has committed.
void saveThenCommit(EventLog& log, const db::Connection& connection, cad::FileProperties& properties,
                    const fileprops::PropertyTarget& target, db::Transaction& rows, FileChangeBatch* batch = nullptr);
// Reports a file the worker could not change: its path, an empty line, the headline, an
// empty line and the three possible causes, or the damage where the file's reader judged it
// damaged, as a box (event mode 1 only, titled title),
// in the protocol (with protocolHeadline) and in the module's error box with the cause.
// A journal that could not be written (filejournal::JournalNotWritten) is thrown on
// instead, unreported, so that the run stops at it and reports it once.
void reportWorkerFailure(EventLog& log, const QString& path, const QString& title, const QString& boxHeadline,
                         const QString& protocolHeadline, const std::exception& caught);

}  // namespace maintenance
