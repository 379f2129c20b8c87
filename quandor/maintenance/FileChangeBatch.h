#pragma once
// Property changes of many files committed together. Each file's rows are a savepoint of
// one batch transaction, and each file's save goes through the batch's journal, which
// keeps its former bytes until the batch has committed: a failed commit puts every file
// of the batch back that still holds what the batch wrote, so that a file and its rows
// still change together while the disk is synced once per batch, and a sudden end is
// undone at the next start (BatchJournal). A save only stages its file's new bytes; the
// journal holds the files and places them together once their notes are on the disk:
// before the batch commits, before a file held is opened again, and after many files. The
// folders of the files placed go to the disk once, right before the batch commits.

#include "platform/db/GroupCommit.h"
#include "quandor/journal/BatchJournal.h"

#include <QString>

#include <chrono>
#include <functional>

struct EventLog;

namespace maintenance {

class FileChangeBatch {
public:
    // A batch on connection that commits after maxFiles files or after maxAge, journaled
    // in log's local folder; undone hears what the put-back after a failed commit found
    // (which is protocolled in log as well).
    FileChangeBatch(EventLog& log, const db::Connection& connection, int maxFiles, std::chrono::milliseconds maxAge,
                    std::function<void(const filejournal::BatchJournal::Recovery&)> undone);
    // A batch left open is rolled back, and its files get their former bytes back.
    ~FileChangeBatch();
    FileChangeBatch(const FileChangeBatch&) = delete;
    FileChangeBatch& operator=(const FileChangeBatch&) = delete;

    // Opens the batch for the next file, at path, when none is open; when path leads to a
    // file held, the held files are placed first, so that it can be opened again.
    void beginFile(const QString& path);
    // Has every later save of properties go through the batch's journal: noted, staged
    // and placed with the batch's other files.
    void journalSaves(cad::FileProperties& properties);
    // Counts a finished file, changed or not, and commits when the batch is due.
    void fileDone();
    // Commits the open batch now. When that fails, the batch's files are put back,
    // undone hears of them, and the failure is thrown on.
    void commit();

private:
    // Runs step; when it fails, rolls the batch back, puts its files back and throws on.
    void orUndo(const std::function<void()>& step);
    // Puts every file back and tells undone.
    void undo();

    EventLog& log_;
    db::GroupCommit batch_;
    filejournal::BatchJournal journal_;
    std::function<void(const filejournal::BatchJournal::Recovery&)> undone_;
};

}  // namespace maintenance
