#include "quandor/maintenance/FileChangeBatch.h"

#include "quandor/maintenance/WorkerFailure.h"

namespace maintenance {

namespace file_change_batch {

// Kept former bytes above which the batch commits early, so that large CAD files do not
// pile up in memory.
constexpr qint64 kMaxKeptBytes = 64 * 1024 * 1024;

}  // namespace file_change_batch

FileChangeBatch::FileChangeBatch(const db::Connection& connection, int maxFiles, std::chrono::milliseconds maxAge,
                                 std::function<void(const QStringList&)> undone, const QString& journalFolder)
    : batch_(connection, maxFiles, maxAge), undone_(std::move(undone))
{
    if (!journalFolder.isEmpty())
        journal_.emplace(connection, journalFolder);
}

FileChangeBatch::~FileChangeBatch()
{
    try {
        undo();
    } catch (...) {
        // The files are back; only the work list could not take them again.
    }
}

void FileChangeBatch::beginFile()
{
    batch_.beginItem();
    if (open_)
        return;
    open_ = true;
    if (journal_)
        journal_->begin();
}

void FileChangeBatch::keep(const QString& path, QByteArray before)
{
    if (journal_)
        journal_->record(path, before);
    for (const KeptFile& file : kept_)
        if (file.path == path)
            return;
    keptBytes_ += before.size();
    kept_.push_back({path, std::move(before)});
}

void FileChangeBatch::saved(const QString& path)
{
    if (journal_)
        journal_->saved(path);
}

void FileChangeBatch::fileDone()
{
    if (keptBytes_ > file_change_batch::kMaxKeptBytes) {
        commit();
        return;
    }
    bool committed = false;
    try {
        committed = batch_.itemDone();
    } catch (...) {
        undo();
        throw;
    }
    if (committed)
        ended();
}

void FileChangeBatch::commit()
{
    try {
        batch_.commit();
    } catch (...) {
        undo();
        throw;
    }
    ended();
}

void FileChangeBatch::undo()
{
    QStringList paths;
    for (const KeptFile& file : kept_) {
        putFormerBytesBack(file.path, file.before);
        paths.append(file.path);
    }
    ended();
    if (undone_ && !paths.isEmpty())
        undone_(paths);
}

void FileChangeBatch::ended()
{
    kept_.clear();
    keptBytes_ = 0;
    open_ = false;
    if (journal_)
        journal_->end();
}

}  // namespace maintenance
