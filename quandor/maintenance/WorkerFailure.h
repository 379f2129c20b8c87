#pragma once
// What the per-file property workers share: the end of a file's change (the file saved,
// then its rows committed; a failed commit puts the file's former bytes back) and the
// report of a failed file.

#include <QByteArray>

#include <QString>

#include <exception>

struct EventLog;
namespace cad { class FileProperties; }
namespace db { class Transaction; }
namespace fileprops { struct PropertyTarget; }

namespace maintenance {

class FileChangeBatch;

// Saves the file open in properties through target, closes it and commits rows. When the
// commit fails, the file gets back the bytes it had before the save, and the failure is
// thrown on. Inside a batch, rows are a savepoint of it, and the batch keeps the former
// bytes until it has committed.
void saveThenCommit(cad::FileProperties& properties, const fileprops::PropertyTarget& target, db::Transaction& rows,
                    FileChangeBatch* batch = nullptr);
// Writes before back into path, as it was before a save whose rows were not committed.
void putFormerBytesBack(const QString& path, const QByteArray& before);
// Reports a file the worker could not change: its path, an empty line, the headline, an
// empty line and the three possible causes, as a box (event mode 1 only, titled title),
// in the protocol (with protocolHeadline) and in the module's error box with the cause.
void reportWorkerFailure(EventLog& log, const QString& path, const QString& title, const QString& boxHeadline,
                         const QString& protocolHeadline, const std::exception& caught);

}  // namespace maintenance
