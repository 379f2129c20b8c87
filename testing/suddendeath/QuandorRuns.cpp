#include "testing/suddendeath/QuandorRuns.h"

#include "common/records/PathParts.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ImportBatch.h"
#include "quandor/maintenance/FileChangeBatch.h"
#include "quandor/maintenance/FileChangeRecovery.h"
#include "quandor/maintenance/StandardPropertyWrites.h"
#include "testing/suddendeath/SuddenDeathSetup.h"

#include <QDir>
#include <QRegularExpression>

#include <chrono>

namespace suddendeath {

namespace {

// The batches of the runs: a few files or a quarter of a second, whichever comes first.
constexpr int kFilesPerBatch = 4;
constexpr std::chrono::milliseconds kBatchAge{250};

const char* const kPropertyWords[] = {"Projekt", "Material", "Titel", "Thema", "Manager", "Firma", "Kategorie"};

}  // namespace

QStringList importTables(const db::Connection& connection)
{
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
    log_.PrioDocumentsFolder = localFolder.isEmpty() ? suddendeath::localFolder(root) : localFolder;
    QDir().mkpath(log_.PrioDocumentsFolder);
    log_.ShowModuleErrorBox = [this](const runtime::Error& error) { problems.append(error.description()); };
    dbimport::OpenEventProtocol(log_, dbimport::ProtocolHead::Full);
    settings_.UserName = QStringLiteral("mueller");
}

void QuandorRuns::importFile(const QString& path)
{
    log_.CurrentFullName = path;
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
    for (const QString& path : documentsOf(root_)) {
        log_.CurrentFullName = path;
        log_.EventLoggedForFile = false;
        cad::FileProperties properties;
        batch.importFile(properties, records::FileNameOfPath(path));
        batch.fileDone();
    }
    batch.commit();
}

maintenance::BatchJournal::Recovery QuandorRuns::recoverFileChanges()
{
    return maintenance::RecoverFileChanges(log_, connection);
}

void QuandorRuns::forgetImport()
{
    db::Transaction transaction(connection);
    for (const QString& table : importTables(connection))
        connection.execute(QStringLiteral("DELETE FROM %1").arg(db::Connection::quoteIdentifier(table)));
    transaction.commit();
}

void QuandorRuns::changeProperties(int round)
{
    cad::FileProperties properties;
    maintenance::PropertyWriteJob job{.log = log_, .connection = connection, .properties = properties};
    job.onlyOldValues = false;
    for (int property : kChangedProperties)
        job.entries[size_t(property)].newValue = roundValue(round, property);
    maintenance::FileChangeBatch batch(
        connection, kFilesPerBatch, kBatchAge,
        [this](const QStringList& paths) { problems.append(QStringLiteral("put back: ") + paths.join(u' ')); },
        log_.PrioDocumentsFolder);
    job.batch = &batch;
    for (const QString& path : documentsOf(root_)) {
        batch.beginFile();
        if (!maintenance::WritePropertiesToFile(job, path))
            problems.append(QStringLiteral("not written: ") + path);
        batch.fileDone();
    }
    batch.commit();
}

}  // namespace suddendeath
