/*
 * Fills the work list from the database, one source per run. The run holds a read snapshot while
 * the chosen source walks its rows, puts each to a test and enters those that qualify; the
 * snapshot is renewed after every batch of rows and given up while a failure is reported or a
 * network path converted. A look-up that fails is reported and counts as "not found", so its row
 * is entered and not lost. A failure while reading rows ends one table's search in the drawing and
 * duplicate sources, but the whole run in the others.
 */
#include "quandor/worklist/DatabaseSources.h"

#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "platform/db/Connection.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "quandor/worklist/WorkListTable.h"

#include <QSet>
#include <QVariantList>

namespace worklist {

namespace database_sources {

// Rows that the grid shows while the duplicate search runs.
constexpr int kPreviewRows = 20;
// Rows whose look-ups share one read snapshot; other users write between batches.
constexpr int kSnapshotRows = 1000;

// Table and column names cannot be bound as parameters, so they go into the statement text as
// quoted identifiers.
QString quoted(const QString& name)
{
    return db::Connection::quoteIdentifier(name);
}

// Accepts both spellings, //srv/cad/x.par and \\srv\cad\x.par; a path with a single leading slash
// such as /cad/x.par is local.
bool isNetworkPath(const QString& path)
{
    return path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("\\\\"));
}

// A query that tells whether one row of table holds the path in column.
QString existsSql(const QString& table, const QString& column)
{
    // Both names go into one arg() call, so a percent sign inside the first cannot be taken for
    // the second placeholder.
    return QStringLiteral("SELECT 1 FROM %1 WHERE %2 LIMIT 1").arg(quoted(table), db::samePath(quoted(column)));
}

}  // namespace database_sources

using namespace database_sources;

// The connection, the work list and the preview are held by reference or pointer and must outlive
// this object.
DatabaseSources::DatabaseSources(const db::Connection& connection, db::Recordset& workList, db::Recordset* preview,
                                 DatabaseSourceHooks hooks)
    : connection_(connection)
    , workList_(workList)
    , preview_(preview)
    , hooks_(std::move(hooks))
    , partUsedSql_(existsSql(records::kZusBauPart, QStringLiteral("Part")))
    , subAssemblyUsedSql_(existsSql(records::kZusBauSubAss, QStringLiteral("Subassembly")))
    , drawingSql_(existsSql(records::kVerbindungDraftPart, QStringLiteral("PfadAssembPart")))
{
    // IsFileRegistered takes the statements for ordinary and special tables alike from this hash.
    // A table it asks for must be a key here, as QHash::value returns an empty text for an unknown
    // one.
    for (const QString& table : records::documentTables())
        registeredSql_.insert(table, existsSql(table, QStringLiteral("filename")));
}

// The snapshot is a member and would outlive a failed call, so it is ended by hand on both ways
// out, before the caller sees the exception.
int DatabaseSources::run(DatabaseSource source)
{
    snapshot_.emplace(connection_);
    int count = 0;
    try {
        count = runSource(source);
    } catch (...) {
        snapshot_.reset();
        throw;
    }
    snapshot_.reset();
    return count;
}

// The table searches and look-ups can also be called outside run, when no snapshot is held; then
// none is begun afterwards either. If step throws, the snapshot stays ended, and the reset in run
// finds nothing left to do.
void DatabaseSources::withoutSnapshot(const std::function<void()>& step)
{
    const bool held = snapshot_.has_value();
    snapshot_.reset();
    step();
    if (held)
        snapshot_.emplace(connection_);
}

void DatabaseSources::report(const QString& title, const QString& text, const std::exception& caught,
                             bool alwaysShown)
{
    withoutSnapshot([&] { hooks_.report(title, text, caught, alwaysShown); });
}

QString DatabaseSources::localPath(const QString& path)
{
    QString local;
    withoutSnapshot([&] { local = hooks_.UncToDrive(path); });
    return local;
}

// The counter moves only while a snapshot is held and runs on across tables and passes: the
// snapshot is renewed at row 1000, 2000 and so on. Look-ups after a renewal can therefore see what
// others wrote in the meantime.
void DatabaseSources::rowDone(bool tick)
{
    if (tick)
        hooks_.ZeitAngabe();
    if (snapshot_ && ++rowsInSnapshot_ % kSnapshotRows == 0)
        snapshot_->renew();
}

int DatabaseSources::runSource(DatabaseSource source)
{
    int count = 0;
    switch (source) {
    case DatabaseSource::OpZusBauPart:
        return usedPartsNotRegistered();
    case DatabaseSource::OpZusBauSubAss:
        return usedAssembliesNotRegistered();
    case DatabaseSource::OpNoUsePart:
        return unusedPaths({records::kPartTabelle, records::kSheetMTabelle, records::kWeldTabelle}, true);
    case DatabaseSource::OpNoUseAssemb:
        return unusedPaths({records::kAssembTabelle}, false);
    case DatabaseSource::OpNoUseDrawing:
        // The count is handed on by reference, so what a table yielded before its search failed
        // still counts, and the next table adds to it.
        for (const QString& table :
             {records::kPartTabelle, records::kSheetMTabelle, records::kAssembTabelle, records::kWeldTabelle})
            FindMissingDrawings(count, table);
        return count;
    case DatabaseSource::OpDoubleFileName:
        for (const QString& table : {records::kPartTabelle, records::kSheetMTabelle, records::kAssembTabelle,
                                     records::kWeldTabelle, records::kDraftTabelle})
            FindDuplicateFileNames(count, table);
        return count;
    }
    return count;
}

// Walks the same rows three times, once per extension, which groups the entries as .par, .psm,
// .pwd whatever their order in the table. Other extensions are passed over. A part used twice is
// entered twice, since the query does not remove repeats.
int DatabaseSources::usedPartsNotRegistered()
{
    db::Recordset rows(connection_, QStringLiteral("SELECT Part FROM ZusBauPart ORDER BY rowid"), {}, db::LockType::ReadOnly);
    if (rows.recordCount() == 0)
        return 0;
    const int before = workList_.recordCount();
    const std::pair<QLatin1String, QString> passes[] = {{QLatin1String(".par"), records::kPartTabelle},
                                                        {QLatin1String(".psm"), records::kSheetMTabelle},
                                                        {QLatin1String(".pwd"), records::kWeldTabelle}};
    for (const auto& [extension, table] : passes) {
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            if (hooks_.escapePressed())
                break;
            QString path = rows.field(0).text();
            // Lower case serves this comparison only: /cad/NORM.PAR belongs to the .par pass but
            // is looked up and entered as written.
            if (path.right(4).toLower() == extension) {
                // The conversion comes before the look-up, so that a use stored under a network
                // path finds a document registered under its local path. The local form is also
                // the one entered.
                if (isNetworkPath(path))
                    path = localPath(path);
                if (!IsFileRegistered(table, path))
                    enter(path);
            }
            rowDone(true);
        }
    }
    return workList_.recordCount() - before;
}

// Unlike the parts, the rows need a single pass: their extension is not looked at, and one table
// is asked for all of them.
int DatabaseSources::usedAssembliesNotRegistered()
{
    db::Recordset rows(connection_, QStringLiteral("SELECT Subassembly FROM ZusBauSubAss ORDER BY rowid"), {},
                       db::LockType::ReadOnly);
    const int before = workList_.recordCount();
    for (; !rows.eof(); rows.moveNext()) {
        if (hooks_.escapePressed())
            break;
        QString path = rows.field(0).text();
        if (isNetworkPath(path))
            path = localPath(path);
        if (!IsFileRegistered(records::kAssembTabelle, path))
            enter(path);
        rowDone(true);
    }
    return workList_.recordCount() - before;
}

// A path registered repeatedly in one table is tested once, thanks to DISTINCT. Paths are compared
// as stored, without converting network paths: a use under //srv/cad/Welle.par does not make
// /mnt/cad/Welle.par a used part.
int DatabaseSources::unusedPaths(const QStringList& tables, bool parts)
{
    const int before = workList_.recordCount();
    for (const QString& table : tables) {
        db::Recordset rows(connection_,
                           QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(db::pathBytes(QStringLiteral("filename")),
                                                                            quoted(table)),
                           {},
                           db::LockType::ReadOnly);
        // The time display moves only for the first table; rows of the others still count towards
        // renewing the snapshot.
        const bool ticking = table == tables.first();
        for (; !rows.eof(); rows.moveNext()) {
            if (hooks_.escapePressed())
                break;
            const QString path = rows.field(0).text();
            if (!(parts ? IsPartUsed(path) : IsSubAssemblyUsed(path)))
                enter(path);
            rowDone(ticking);
        }
    }
    return workList_.recordCount() - before;
}

// Rows are read without DISTINCT, so a model registered twice is entered and counted twice.
void DatabaseSources::FindMissingDrawings(int& count, const QString& table)
{
    try {
        db::Recordset rows(connection_, QStringLiteral("SELECT filename FROM %1 ORDER BY rowid").arg(quoted(table)), {},
                           db::LockType::ReadOnly);
        for (; !rows.eof(); rows.moveNext()) {
            if (hooks_.escapePressed())
                break;
            const QString path = rows.field(0).text();
            if (!HasDrawing(path)) {
                enter(path);
                ++count;
            }
            rowDone(true);
        }
    } catch (const std::exception& caught) {
        report(QStringLiteral("Fehlende Zeichnungen"),
                      QStringLiteral("Fehler bei der Ermittlung nicht vorhandener Zeichnungen!"), caught, true);
    }
}

void DatabaseSources::FindDuplicateFileNames(int& count, const QString& table)
{
    // The rows whose name stands under another path too (the look-up of each row folded
    // into the reading query); rows without name or path come along, as reading them fails.
    // Names compare blind to letter case, paths by their bytes.
    const QString paths = db::pathBytes(QStringLiteral("filename"));
    // Counting distinct paths keeps out a name that merely repeats: /a/z.par registered twice
    // gives 1 and no group.
    const QString candidates =
        QStringLiteral("SELECT Dateiname, filename FROM %1 WHERE Dateiname IS NULL OR filename IS NULL OR Dateiname IN "
                       "(SELECT Dateiname FROM %1 GROUP BY Dateiname HAVING COUNT(DISTINCT %2) > 1) "
                       "ORDER BY rowid")
            .arg(quoted(table), paths);
    const QString pairsSql =
        QStringLiteral("SELECT DISTINCT Dateiname, %1 FROM %2 WHERE Dateiname = ?").arg(paths, quoted(table));
    try {
        // Paths that earlier steps put into the work list are noted too, so a row with such a path
        // opens no group.
        if (listedPaths_.isEmpty())
            for (int row = 0; row < workList_.recordCount(); ++row)
                listedPaths_.insert(workList_.textAt(row, workList_.fieldIndex(kPathField)));
        db::Recordset rows(connection_, candidates, {}, db::LockType::ReadOnly);
        for (; !rows.eof(); rows.moveNext()) {
            if (hooks_.escapePressed())
                break;
            const QString name = rows.field(0).text();
            const QString path = rows.field(1).text();
            if (!listedPaths_.contains(path)) {
                bool first = true;
                for (const QVariantList& pair : connection_.allRows(pairsSql, {name})) {
                    // Only the first row of a group carries the name; the rows below it leave it
                    // blank.
                    enterRow(first ? pair.at(0).toString() : QString(), pair.at(1).toString());
                    first = false;
                }
                enterRow(QString(), QString());
                ++count;
                hooks_.groupCounted(count);
            }
            rowDone(true);
        }
    } catch (const std::exception& caught) {
        report(QStringLiteral("Doppelter Dateiname"),
                      QStringLiteral("Fehler bei der Ermittlung von doppelten Dateinamen!"), caught, true);
    }
}

// Asks the given table first and the special tables after it, stopping at the first hit.
bool DatabaseSources::IsFileRegistered(const QString& table, const QString& path)
{
    try {
        const QVariantList value{path};
        if (connection_.firstRow(registeredSql_.value(table), value))
            return true;
        for (const QString& special : records::specialTables())
            if (connection_.firstRow(registeredSql_.value(special), value))
                return true;
        return false;
    } catch (const std::exception& caught) {
        report(QStringLiteral("Fehler beim Prüfen"),
                      QStringLiteral("Fehler beim Prüfen auf Eintrag in Tabelle oder Sondertabelle!"), caught, true);
        return false;
    }
}

bool DatabaseSources::IsPartUsed(const QString& path)
{
    return lookup(partUsedSql_, path,
                  QStringLiteral("Fehler beim Prüfen auf Verwendung Teile!"), true);
}

// Passes false for alwaysShown, where the part and drawing checks pass true.
bool DatabaseSources::IsSubAssemblyUsed(const QString& path)
{
    return lookup(subAssemblyUsedSql_, path,
                  QStringLiteral("Fehler beim Prüfen auf Verwendung Baugruppen!"), false);
}

bool DatabaseSources::HasDrawing(const QString& path)
{
    return lookup(drawingSql_, path,
                  QStringLiteral("Fehler beim Prüfen auf vorhandene Zeichnungen!"), true);
}

bool DatabaseSources::lookup(const QString& sql, const QString& value, const QString& failureText, bool alwaysShown)
{
    try {
        return connection_.firstRow(sql, {value}).has_value();
    } catch (const std::exception& caught) {
        report(QStringLiteral("Fehler beim Prüfen"), failureText, caught, alwaysShown);
        return false;
    }
}

// Signals rowEntered but leaves listedPaths_ and the preview alone; enterRow does the reverse.
void DatabaseSources::enter(const QString& path)
{
    appendWorkListRow(workList_, records::FileNameOfPath(path), path);
    hooks_.rowEntered();
}

// Separator rows count towards the 20 preview rows as well.
void DatabaseSources::enterRow(const QString& name, const QString& path)
{
    appendWorkListRow(workList_, name, path);
    listedPaths_.insert(path);
    if (preview_ && preview_->recordCount() < kPreviewRows)
        appendWorkListRow(*preview_, name, path);
}

}  // namespace worklist
