#pragma once
// The files of an import run written in batches: each file's rows are a savepoint of one
// batch transaction, so that the disk is synced once for many files. No box shows while
// the batch is open: a file whose steps want a box is rolled back, the batch committed,
// the boxes shown, and after their answers the file is written again in a new batch
// (the reports it made are not repeated). A failed commit, or a batch the database rolled
// back by itself, puts the batch's files back into the work list, takes back their counts
// and names them in the protocol, so that a file counts only once it committed. The
// names the batch writes into files go through the batch's journal: a batch that does not
// commit gives its files their former bytes back, at once or at the next start. Their
// folders go to the disk once for the batch, right before it commits.

#include "platform/cad/BulkSaves.h"
#include "platform/db/GroupCommit.h"
#include "quandor/journal/BatchJournal.h"
#include "quandor/import/ImportFile.h"

#include <QString>

#include <chrono>
#include <functional>
#include <vector>

namespace dbimport {

class ImportBatch {
public:
    // Receives name and path of a file whose rows were lost with a failed commit.
    using Relist = std::function<void(const QString& name, const QString& path)>;

    // A batch over context.connection that commits after maxFiles files or maxAge.
    ImportBatch(ImportContext& context, int maxFiles, std::chrono::milliseconds maxAge, Relist relist);
    // A batch left open is rolled back, and its files get their former bytes back.
    ~ImportBatch();
    ImportBatch(const ImportBatch&) = delete;
    ImportBatch& operator=(const ImportBatch&) = delete;

    // Enters the file context.log.CurrentFullName, listed as dateiname, through properties
    // (ImportOneFile, closed afterwards); Entered when its rows are in the batch, Missing
    // when there is no file to enter. A file whose boxes still change at its last write is
    // left out and the run asked to pause.
    FileOutcome importFile(cad::FileProperties& properties, const QString& dateiname);
    // Counts a finished file, entered or not; commits when the batch is due (see commit()).
    void fileDone();
    // Commits the open batch now. When that fails, its files are relisted, their entered
    // counts taken back, and the failure is thrown on.
    void commit();

private:
    struct PendingFile {
        QString name;
        QString path;
        worklist::TypeCounts entered;  // what the file added to the entered counts
    };

    // Puts back the files of the batch, relists the pending files, takes back their
    // counts and names them in the protocol.
    void takeBack();
    // Leaves out the file at path, whose boxes changed at every write: protocolled, and
    // the run pauses with it first in the work list.
    void leaveOut(const QString& path);

    ImportContext& context_;
    db::GroupCommit batch_;
    filejournal::BatchJournal journal_;
    cad::BulkSaves saves_;  // the folders of the files the batch saved, flushed before it commits
    Relist relist_;
    std::vector<PendingFile> pending_;
};

}  // namespace dbimport
