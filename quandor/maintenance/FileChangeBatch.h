#pragma once
// Property changes of many files committed together. Each file's rows are a savepoint of
// one batch transaction, and each saved file's former bytes are kept until the batch has
// committed: a failed commit puts every file of the batch back as it was, so that a file
// and its rows still change together while the disk is synced once per batch. With a
// journal folder the former bytes are also written there before each save, so that a
// sudden end is undone at the next start (BatchJournal).

#include "platform/db/GroupCommit.h"
#include "quandor/maintenance/BatchJournal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

namespace maintenance {

class FileChangeBatch {
public:
    // A batch on connection that commits after maxFiles files, after maxAge, or when the
    // kept bytes grow large; undone receives the paths of files put back after a failed
    // commit. A journal is kept in journalFolder unless it is empty.
    FileChangeBatch(const db::Connection& connection, int maxFiles, std::chrono::milliseconds maxAge,
                    std::function<void(const QStringList&)> undone, const QString& journalFolder = QString());
    // A batch left open is rolled back, and its files get their former bytes back.
    ~FileChangeBatch();
    FileChangeBatch(const FileChangeBatch&) = delete;
    FileChangeBatch& operator=(const FileChangeBatch&) = delete;

    // Opens the batch for the next file when none is open.
    void beginFile();
    // Keeps the bytes path has before its save (called before the save). A path saved
    // again in the same batch keeps its first bytes.
    void keep(const QString& path, QByteArray before);
    // Notes in the journal what path holds after its save (called after the save).
    void saved(const QString& path);
    // Counts a finished file, changed or not, and commits when the batch is due.
    void fileDone();
    // Commits the open batch now. When that fails, the batch's files get their former
    // bytes back, undone hears of them, and the failure is thrown on.
    void commit();

private:
    struct KeptFile {
        QString path;
        QByteArray before;
    };

    // Puts every kept file back and tells undone.
    void undo();
    // The batch has ended: nothing kept, no journal.
    void ended();

    db::GroupCommit batch_;
    std::optional<BatchJournal> journal_;
    bool open_ = false;  // a batch transaction is open
    std::function<void(const QStringList&)> undone_;
    std::vector<KeptFile> kept_;
    qint64 keptBytes_ = 0;
};

}  // namespace maintenance
