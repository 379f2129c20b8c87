/*
 * Drives imports and property changes on the sample documents and their database, in batches or on
 * one document alone. The constructor sets up one log that the later runs share; failures and
 * error boxes collect in problems instead of stopping a run. Import runs hand documents to an
 * import batch, change runs hand them to a file change batch, and both end with a commit for what
 * is still pending. The values written carry their round number, so a reader can tell from a
 * stored value which round it came from.
 */
#include "testing/suddendeath/QuandorRuns.h"

#include "common/records/PathParts.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DocumentFile.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ImportBatch.h"
#include "quandor/maintenance/FileChangeBatch.h"
#include "quandor/maintenance/FileChangeRecovery.h"
#include "quandor/maintenance/LinkRepair.h"
#include "quandor/maintenance/MissingLinks.h"
#include "quandor/maintenance/PropertyDeletions.h"
#include "quandor/maintenance/StandardPropertyWrites.h"
#include "quandor/maintenance/UserPropertyWrites.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/suddendeath/SuddenDeathSetup.h"

#include <QDir>
#include <QRegularExpression>

#include <chrono>

namespace suddendeath {

namespace {

// The batches of the runs: a few files or a quarter of a second, whichever comes first.
constexpr int kFilesPerBatch = 4;
constexpr std::chrono::milliseconds kBatchAge{250};

// Indexed by property number, in roundValue and roundOfValue alike; both need an index from 0 to
// 6.
const char* const kPropertyWords[] = {"Projekt", "Material", "Titel", "Thema", "Manager", "Firma", "Kategorie"};

}  // namespace

QStringList importTables(const db::Connection& connection)
{
    // Anchored at both ends: "PartTabelle" and "PartTabelleBenutzDef" match, while a name that
    // merely contains "Verbindung" further in does not.
    static const QRegularExpression kImportTable(QStringLiteral("^(.*Tabelle|.*TabelleBenutzDef|Verbindung.*|ZusBau.*)$"));
    QStringList tables;
    for (const QVariantList& row : connection.allRows(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")))
        if (const QString name = row.at(0).toString(); kImportTable.match(name).hasMatch())
            tables.append(name);
    return tables;
}

QString roundValue(int round, int property)
{
    return QStringLiteral("Runde %1 %2").arg(round).arg(QString::fromLatin1(kPropertyWords[property]));
}

// The inverse of roundValue: "Runde 3 Titel" gives 3 for property 2 but -1 for property 1, because
// the word must fit the property as well. Text of another form also gives -1, which no round
// number can be, since the pattern takes digits without a sign.
int roundOfValue(const QString& value, int property)
{
    static const QRegularExpression kRound(QStringLiteral("^Runde (\\d+) (\\w+)$"));
    const QRegularExpressionMatch match = kRound.match(value);
    if (!match.hasMatch() || match.captured(2) != QString::fromLatin1(kPropertyWords[property]))
        return -1;
    return match.captured(1).toInt();
}

QuandorRuns::QuandorRuns(const QString& root, const QString& localFolder)
    : connection(db::Connection::open(databasePath(root))), root_(root)
{
    ui_.setProgramName(QStringLiteral("Quandor"));
    ui_.setFailureHandler([this](const QString& problem) { problems.append(problem); });
    log_.ui = &ui_;
    log_.EventMode = 2;
    // The parameter hides the function of the same name, hence the qualified call.
    log_.PrioDocumentsFolder = localFolder.isEmpty() ? suddendeath::localFolder(root) : localFolder;
    // The folder is made before the event protocol is opened with this log.
    QDir().mkpath(log_.PrioDocumentsFolder);
    log_.ShowModuleErrorBox = [this](const runtime::Error& error) { problems.append(error.description()); };
    dbimport::OpenEventProtocol(log_, dbimport::ProtocolHead::Full);
    settings_.UserName = QStringLiteral("mueller");
}

// Imports one document in a batch with a limit of one file, then commits, so nothing of it waits
// for a later document.
void QuandorRuns::importFile(const QString& path)
{
    log_.CurrentFullName = path;
    // The log is shared by all runs, so the mark left by the previous document is cleared before
    // the next one begins.
    log_.EventLoggedForFile = false;
    dbimport::ImportContext context{log_, connection, revisions_, [](const QString& local) { return local; },
                                    settings_, record_, flags_, entered_};
    cad::FileProperties properties;
    dbimport::ImportBatch batch(context, 1, kBatchAge, {});
    batch.importFile(properties, records::FileNameOfPath(path));
    batch.commit();
}

void QuandorRuns::importAll()
{
    dbimport::ImportContext context{log_, connection, revisions_, [](const QString& local) { return local; },
                                    settings_, record_, flags_, entered_};
    dbimport::ImportBatch batch(context, kFilesPerBatch, kBatchAge, {});
    // Each document gets its own properties object, while the context and the batch serve the
    // whole loop.
    for (const QString& path : documentsOf(root_)) {
        log_.CurrentFullName = path;
        log_.EventLoggedForFile = false;
        cad::FileProperties properties;
        batch.importFile(properties, records::FileNameOfPath(path));
        batch.fileDone();
    }
    // Takes in the last, partly filled batch: with ten documents and the file limit alone at work,
    // two are left after two batches of four.
    batch.commit();
}

filejournal::BatchJournal::Recovery QuandorRuns::recoverFileChanges()
{
    return maintenance::RecoverFileChanges(log_, connection);
}

void QuandorRuns::forgetImport()
{
    // One transaction around all the deletions, so a run ended midway leaves the imported rows
    // complete rather than some tables emptied. The tables themselves stay.
    db::Transaction transaction(connection);
    // A table name cannot be bound as a parameter in SQL, so it is quoted into the statement.
    for (const QString& table : importTables(connection))
        connection.execute(QStringLiteral("DELETE FROM %1").arg(db::Connection::quoteIdentifier(table)));
    transaction.commit();
}

namespace {

// Writes the values of round into every document of root and its row through batch.
void changeEveryDocument(const QString& root, EventLog& log, const db::Connection& connection,
                         maintenance::FileChangeBatch& batch, int round, QStringList& problems)
{
    // One properties object and one job serve all documents, since the new values are the same for
    // each of them.
    cad::FileProperties properties;
    maintenance::PropertyWriteJob job{.log = log, .connection = connection, .properties = properties};
    job.onlyOldValues = false;
    for (int property : kChangedProperties)
        job.entries[size_t(property)].newValue = roundValue(round, property);
    // Ties the job's writes to the caller's batch; the single runs in changeOneDocument leave this
    // unset.
    job.batch = &batch;
    // A document that fails is noted and the loop goes on; beginFile and fileDone still enclose
    // it, so the batch sees the same sequence for each file.
    for (const QString& path : documentsOf(root)) {
        batch.beginFile(path);
        if (!maintenance::WritePropertiesToFile(job, path))
            problems.append(QStringLiteral("not written: ") + path);
        batch.fileDone();
    }
}

}  // namespace

void QuandorRuns::changeProperties(int round)
{
    maintenance::FileChangeBatch batch(log_, connection, kFilesPerBatch, kBatchAge,
                                       [this](const filejournal::BatchJournal::Recovery& undone) {
                                           // Files put back count as a problem here, because this
                                           // run expects its changes to stay.
                                           problems.append(QStringLiteral("put back: ") + undone.restored.join(u' '));
                                       });
    changeEveryDocument(root_, log_, connection, batch, round, problems);
    batch.commit();
}

void QuandorRuns::changePropertiesInOneBatch(int round, int busyMs, const std::function<void()>& whileWaiting,
                                             const std::function<void()>& whileStaged)
{
    // Declared before the connection, whose waiting callback refers to it.
    bool waited = false;
    const db::Connection writer =
        db::Connection::open(databasePath(root_), {.busyTimeoutMs = busyMs, .whileWaiting = [&] {
                                                       // exchange returns the old value, so whileWaiting
                                                       // runs on the first wait and not on later ones. It
                                                       // must be callable if a wait can happen; whileStaged
                                                       // may be empty.
                                                       if (!std::exchange(waited, true))
                                                           whileWaiting();
                                                   }});
    // Limits of 1000 files and one hour keep a small set of documents in a single batch until the
    // commit below.
    maintenance::FileChangeBatch batch(log_, writer, 1000, std::chrono::hours(1),
                                       [this](const filejournal::BatchJournal::Recovery& undone) {
                                           // Restored files are not reported here, unlike in
                                           // changeProperties; only those that could not be
                                           // reached are.
                                           if (!undone.unreachable.isEmpty())
                                               problems.append(QStringLiteral("kept: ") + undone.unreachable.join(u' '));
                                       });
    changeEveryDocument(root_, log_, writer, batch, round, problems);
    // Runs after the last document has gone through the batch and before its final commit.
    if (whileStaged)
        whileStaged();
    batch.commit();
}

// The name in run picks one kind of change. An unknown name leaves done false and so ends as a
// problem, just like a change that failed.
void QuandorRuns::changeOneDocument(const QString& run, const QString& path)
{
    // Waits up to ten minutes for a locked database, so that a writer holding it for long does not
    // fail this run at once.
    const db::Connection writer = db::Connection::open(databasePath(root_), {.busyTimeoutMs = 600000});
    cad::FileProperties properties;
    bool done = false;
    if (run == QLatin1String("standard")) {
        maintenance::PropertyWriteJob job{.log = log_, .connection = writer, .properties = properties};
        job.onlyOldValues = false;
        // Index 2 is the property that roundValue labels "Titel"; "Einzeln" does not fit its
        // pattern, so roundOfValue gives -1 for it.
        job.entries[2].newValue = QStringLiteral("Einzeln");
        done = maintenance::WritePropertiesToFile(job, path);
    } else if (run == QLatin1String("user")) {
        maintenance::UserPropertyJob job{.log = log_, .connection = writer, .properties = properties};
        job.entry = {QStringLiteral("Farbe"), QString(), QStringLiteral("blau"), false, false};
        done = maintenance::WriteUserPropsToFile(job, path);
    } else if (run == QLatin1String("delete")) {
        maintenance::PropertyDeleteJob job{.log = log_, .connection = writer, .properties = properties};
        job.marks.Titel = true;
        done = maintenance::DeletePropertiesInFile(job, path);
    } else if (run == QLatin1String("docname")) {
        done = maintenance::DeleteDocNameRevInFile(log_, writer, properties, path, true, false);
    } else if (run == QLatin1String("links")) {
        // The assembly's first part is replaced by a part it does not link.
        const QString oldPart = cad::DocumentFile::load(path).links().occurrences.front().fileName;
        const QString newPart = samplesFolder(root_) + QStringLiteral("/Schraube_M8.par");
        // A list of one row made by hand, in place of one from a search for missing links. The row
        // is filled between addNew and update. The old part is the assembly's first occurrence, so
        // the assembly must have at least one.
        const std::shared_ptr<db::Recordset> list = maintenance::newLinkCheckList();
        list->addNew();
        (*list)[worklist::kPathField].setValue(path);
        (*list)[maintenance::kPartPathField].setValue(oldPart);
        (*list)[maintenance::kReplacementField].setValue(newPart);
        list->update();
        const cad::AutomationFactory automation;
        // The callback is the sole source of done in this branch: exactly one replaced link counts
        // as success, while none or several are reported as a problem.
        maintenance::LinkRepair repair{log_, writer, automation, [](const QString& local) { return local; }, false,
                                       [&done](int replaced) { done = replaced == 1; }};
        maintenance::ReplaceMissingLinks(repair, *list);
    }
    if (!done)
        problems.append(QStringLiteral("not changed: ") + path);
}

}  // namespace suddendeath
