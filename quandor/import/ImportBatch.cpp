#include "quandor/import/ImportBatch.h"

#include "platform/cad/CadError.h"
#include "platform/cad/FileProperties.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/PutBackReport.h"
#include "quandor/import/RunReports.h"

#include <QScopeGuard>

namespace dbimport {

namespace import_batch {

// How often a file is written again when its boxes change between the writes (another
// user changed its rows meanwhile); its last boxes were shown, and it is left out then.
constexpr int kMaxWrites = 3;

// The protocol's words for a file left out after its last write, which stays first in the
// work list while the run pauses, and the head of the files of a lost batch.
const QString kLeftOut = QStringLiteral(
    "Datei wurde nicht eingetragen: ihre Meldungen änderten sich bei jedem Schreiben (Einträge anderer Benutzer). "
    "Sie bleibt in der Zwischentabelle, der Eintrag wird angehalten.");
const QString kRelisted = QStringLiteral(
    "Die Einträge dieser Dateien wurden nicht gespeichert; sie stehen wieder in der Zwischentabelle:");

}  // namespace import_batch

ImportBatch::ImportBatch(ImportContext& context, int maxFiles, std::chrono::milliseconds maxAge, Relist relist)
    : context_(context), batch_(context.connection, maxFiles, maxAge),
      journal_(context.connection, context.log.PrioDocumentsFolder), relist_(std::move(relist))
{
}

ImportBatch::~ImportBatch()
{
    try {
        if (journal_.isOpen())
            ReportPutBack(context_.log, journal_.undo());
    } catch (...) {
        // What was not put back stays in the journal for the next start.
    }
}

FileOutcome ImportBatch::importFile(cad::FileProperties& properties, const QString& dateiname)
{
    EventLog& log = context_.log;
    const QString path = log.CurrentFullName;
    log.AnsweredBoxes.clear();
    log.FileProtocolEntries.clear();
    // However the file's writes end, the reports that follow are shown and protocolled.
    const auto reportsAgain = qScopeGuard([&log] {
        log.BoxesDeferred = false;
        log.WritingFile = false;
        log.RepeatingFile = false;
    });
    for (int write = 1;; ++write) {
        try {
            batch_.beginItem();
            if (!journal_.isOpen())
                journal_.begin();
        } catch (...) {
            takeBack();  // a batch the database rolled back by itself is lost with its files
            throw;
        }
        const worklist::TypeCounts before = context_.entered;
        log.EntriesNotMetAgain = log.FileProtocolEntries;
        log.BoxesDeferred = true;
        log.WritingFile = true;
        // The settled name goes into the file through the journal.
        properties.setBeforeWrite(journal_.recorder());
        properties.setBulkSaves(&saves_);
        const auto noJournal = qScopeGuard([&properties] {
            properties.setBeforeWrite({});
            properties.setBulkSaves(nullptr);
        });
        const FileOutcome outcome = ImportOneFile(context_, properties, dateiname);
        log.WritingFile = false;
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
            return outcome;
        commit();
        ShowDeferredBoxes(log);
        if (outcome == FileOutcome::AwaitsBoxes && !log.RunAbortRequested && write == import_batch::kMaxWrites)
            leaveOut(path);
        if (outcome != FileOutcome::AwaitsBoxes || log.RunAbortRequested || write == import_batch::kMaxWrites) {
            log.FileEntryOk = false;
            return outcome;
        }
        log.RepeatingFile = true;
    }
}

void ImportBatch::leaveOut(const QString& path)
{
    EventLog& log = context_.log;
    writeFailureEntry(log, path + QStringLiteral("\r\n\r\n") + import_batch::kLeftOut);
    log.EventLoggedForFile = true;
    log.RunAbortRequested = true;
}

void ImportBatch::fileDone()
{
    bool committed = false;
    try {
        committed = batch_.itemDone([this] { saves_.flush(cad::FilePropertiesSource); });
    } catch (...) {
        takeBack();
        throw;
    }
    if (committed) {
        pending_.clear();
        journal_.end();
    }
}

void ImportBatch::commit()
{
    try {
        saves_.flush(cad::FilePropertiesSource);
        batch_.commit();
    } catch (...) {
        takeBack();
        throw;
    }
    pending_.clear();
    journal_.end();
}

void ImportBatch::takeBack()
{
    if (journal_.isOpen())
        ReportPutBack(context_.log, journal_.undo());
    if (pending_.empty())
        return;
    QStringList paths{import_batch::kRelisted};
    for (const PendingFile& file : pending_) {
        for (size_t i = 0; i < file.entered.size(); ++i)
            context_.entered[i] -= file.entered[i];
        if (relist_)
            relist_(file.name, file.path);
        paths.append(file.path);
    }
    pending_.clear();
    writeProtocolLines(context_.log, paths + QStringList{QString()});
}

}  // namespace dbimport
