/*
 * Ends the change of one file and reports a file that failed, for the workers that change file
 * properties. saveThenCommit saves and closes the file and commits its rows last, with the former
 * bytes kept in a journal of its own or in that of a batch. A failure in between is thrown to the
 * worker, which hands it to reportWorkerFailure.
 */
#include "quandor/maintenance/WorkerFailure.h"

#include "quandor/maintenance/FileChangeBatch.h"
#include "quandor/maintenance/JournaledChange.h"

#include "common/fileprops/PropertyTarget.h"
#include "common/startup/Failure.h"
#include "platform/cad/CadError.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ImportEvents.h"
#include "quandor/import/RunReports.h"
#include "quandor/journal/JournalNotWritten.h"

#include <QScopeGuard>
#include <QStringList>

namespace maintenance {

namespace worker_failure {

QString workerFailureText(const QString& path, const QString& headline, const QString& damage)
{
    return (QStringList{path, QString(), headline, QString()}
            + dbimport::failureCauseLines(damage, {QStringLiteral("- Datei ist geöffnet (Solid Edge, Brenvik...)."),
                                                   QStringLiteral("- Datei ist schreibgeschützt."),
                                                   QStringLiteral("- Kein Zugriffsrecht.")}))
        .join(QStringLiteral("\r\n"));
}

}  // namespace worker_failure

using namespace worker_failure;

void saveThenCommit(EventLog& log, const db::Connection& connection, cad::FileProperties& properties,
                    const fileprops::PropertyTarget& target, db::Transaction& rows, FileChangeBatch* batch)
{
    // Clears the hook on every way out, since properties is used for further files and must not
    // call into this file's journal again.
    const auto noJournal = qScopeGuard([&properties] { properties.setBeforeWrite({}); });
    if (batch) {
        // The hook has to be in place before save, or the former bytes would not be kept.
        batch->journalSaves(properties);
        target.save();
        properties.close();
        rows.commit();
        return;
    }
    JournaledChange change(log, connection);
    properties.setBeforeWrite(change.beforeWrite());
    target.save();
    // Closed before the commit, so the file is no longer held open if a failed commit has to put
    // its former bytes back.
    properties.close();
    change.commit(&rows);
}

void reportWorkerFailure(EventLog& log, const QString& path, const QString& title, const QString& boxHeadline,
                         const QString& protocolHeadline, const std::exception& caught)
{
    // A journal that cannot be written is no one file's failure: the run stops at it.
    if (const auto* journal = dynamic_cast<const filejournal::JournalNotWritten*>(&caught))
        throw *journal;
    // Set only past the journal check, so a run stopped by its journal does not mark this file.
    log.EventLoggedForFile = true;
    const QString damage = cad::damageOf(caught);
    if (dbimport::ShowsBoxes(log))
        dbimport::ShowRunBox(log, ui::Box{title, workerFailureText(path, boxHeadline, damage), ui::Icon::Warning,
                                          ui::Buttons::Ok, 0});
    dbimport::ReportStepFailure(log, title, workerFailureText(path, protocolHeadline, damage),
                                dbimport::errorOfStep(log, caught), dbimport::WarningBox::None);
}

}  // namespace maintenance
