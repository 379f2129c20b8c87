#include "quandor/maintenance/FileChangeBatch.h"

#include "quandor/maintenance/WorkerFailure.h"

namespace maintenance {

namespace file_change_batch {

// Kept former bytes above which the batch commits early, so that large CAD files do not
// pile up in memory.
constexpr qint64 kMaxKeptBytes = 64 * 1024 * 1024;

}  // namespace file_change_batch

FileChangeBatch::FileChangeBatch(const db::Connection& connection, int maxFiles, std::chrono::milliseconds maxAge,
                                 std::function<void(const QStringList&)> undone)
    : batch_(connection, maxFiles, maxAge), undone_(std::move(undone))
{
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
}

void FileChangeBatch::keep(const QString& path, QByteArray before)
{
    keptBytes_ += before.size();
    kept_.push_back({path, std::move(before)});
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
    if (committed) {
        kept_.clear();
        keptBytes_ = 0;
    }
}

void FileChangeBatch::commit()
{
    try {
        batch_.commit();
    } catch (...) {
        undo();
        throw;
    }
    kept_.clear();
    keptBytes_ = 0;
}

void FileChangeBatch::undo()
{
    QStringList paths;
    for (const KeptFile& file : kept_) {
        putFormerBytesBack(file.path, file.before);
        paths.append(file.path);
    }
    kept_.clear();
    keptBytes_ = 0;
    if (undone_ && !paths.isEmpty())
        undone_(paths);
}

}  // namespace maintenance
