#include "quandor/maintenance/FileChangeBatch.h"

#include "quandor/import/EventLog.h"
#include "quandor/import/PutBackReport.h"

namespace maintenance {

FileChangeBatch::FileChangeBatch(EventLog& log, const db::Connection& connection, int maxFiles,
                                 std::chrono::milliseconds maxAge,
                                 std::function<void(const filejournal::BatchJournal::Recovery&)> undone)
    : log_(log), batch_(connection, maxFiles, maxAge), journal_(connection, log.PrioDocumentsFolder),
      undone_(std::move(undone))
{
}

FileChangeBatch::~FileChangeBatch()
{
    try {
        undo();
    } catch (...) {
        // What was not put back stays in the journal; only the work list could not take the files again.
    }
}

void FileChangeBatch::beginFile()
{
    batch_.beginItem();
    if (!journal_.isOpen())
        journal_.begin();
}

cad::BeforeWrite FileChangeBatch::beforeWrite()
{
    return journal_.recorder();
}

void FileChangeBatch::fileDone()
{
    bool committed = false;
    try {
        committed = batch_.itemDone();
    } catch (...) {
        undo();
        throw;
    }
    if (committed)
        journal_.end();
}

void FileChangeBatch::commit()
{
    try {
        batch_.commit();
    } catch (...) {
        undo();
        throw;
    }
    journal_.end();
}

void FileChangeBatch::undo()
{
    if (!journal_.isOpen())
        return;
    const filejournal::BatchJournal::Recovery recovery = journal_.undo();
    dbimport::ReportPutBack(log_, recovery);
    if (undone_ && !(recovery.restored.isEmpty() && recovery.changedSince.isEmpty() && recovery.unreachable.isEmpty()))
        undone_(recovery);
}

}  // namespace maintenance
