#include "quandor/import/ImportBatch.h"

#include "platform/cad/FileProperties.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/RunReports.h"

namespace dbimport {

namespace import_batch {

// How often a file is written again when its boxes change between the writes (another
// user changed its rows meanwhile); its last boxes were shown, and it is left out then.
constexpr int kMaxWrites = 3;

}  // namespace import_batch

ImportBatch::ImportBatch(ImportContext& context, int maxFiles, std::chrono::milliseconds maxAge, Relist relist)
    : context_(context), batch_(context.connection, maxFiles, maxAge), relist_(std::move(relist))
{
}

bool ImportBatch::importFile(cad::FileProperties& properties, const QString& dateiname)
{
    EventLog& log = context_.log;
    const QString path = log.CurrentFullName;
    log.AnsweredBoxes.clear();
    for (int write = 1;; ++write) {
        batch_.beginItem();
        const worklist::TypeCounts before = context_.entered;
        log.BoxesDeferred = true;
        const FileOutcome outcome = ImportOneFile(context_, properties, dateiname);
        log.BoxesDeferred = false;
        log.RepeatingFile = false;
        properties.close();
        if (outcome == FileOutcome::Entered) {
            PendingFile file{dateiname, path, {}};
            for (size_t i = 0; i < file.entered.size(); ++i)
                file.entered[i] = context_.entered[i] - before[i];
            pending_.push_back(file);
        }
        if (log.DeferredBoxes.empty())
            return outcome == FileOutcome::Entered;
        commit();
        ShowDeferredBoxes(log);
        if (outcome != FileOutcome::AwaitsBoxes || log.RunAbortRequested || write == import_batch::kMaxWrites) {
            log.FileEntryOk = false;
            return outcome == FileOutcome::Entered;
        }
        log.RepeatingFile = true;
    }
}

void ImportBatch::fileDone()
{
    bool committed = false;
    try {
        committed = batch_.itemDone();
    } catch (...) {
        takeBack();
        throw;
    }
    if (committed)
        pending_.clear();
}

void ImportBatch::commit()
{
    try {
        batch_.commit();
    } catch (...) {
        takeBack();
        throw;
    }
    pending_.clear();
}

void ImportBatch::takeBack()
{
    for (const PendingFile& file : pending_) {
        for (size_t i = 0; i < file.entered.size(); ++i)
            context_.entered[i] -= file.entered[i];
        if (relist_)
            relist_(file.name, file.path);
    }
    pending_.clear();
}

}  // namespace dbimport
