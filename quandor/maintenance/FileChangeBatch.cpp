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

namespace {

// The most files held for placing at once: each keeps two descriptors open.
constexpr int kMaxHeldFiles = 64;

}  // namespace

void FileChangeBatch::beginFile(const QString& path)
{
    if (journal_.holds(path))
        orUndo([this] { journal_.placeHeld(); });
    batch_.beginItem();
    if (!journal_.isOpen())
        journal_.begin();
}

void FileChangeBatch::journalSaves(cad::FileProperties& properties)
{
    journal_.stageSaves(properties);
}

void FileChangeBatch::fileDone()
{
    bool committed = false;
    orUndo([this, &committed] {
        if (journal_.heldCount() >= kMaxHeldFiles)
            journal_.placeHeld();
        committed = batch_.itemDone([this] { journal_.settle(); });
    });
    if (committed)
        journal_.end();
}

void FileChangeBatch::commit()
{
    orUndo([this] {
        journal_.settle();
        batch_.commit();
    });
    journal_.end();
}

void FileChangeBatch::orUndo(const std::function<void()>& step)
{
    try {
        step();
    } catch (...) {
        batch_.rollback();
        undo();
        throw;
    }
}

void FileChangeBatch::undo()
{
    if (!journal_.isOpen())
        return;
    const filejournal::BatchJournal::Recovery recovery = journal_.undo();
    dbimport::ReportPutBack(log_, recovery);
    if (undone_ && !recovery.empty())
        undone_(recovery);
}

}  // namespace maintenance
