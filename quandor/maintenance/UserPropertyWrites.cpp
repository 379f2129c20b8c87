/*
 * Carries one edit of a user-defined property, such as a rename, a new value or a deletion, into a
 * CAD file and its document's database rows as one step. WriteUserPropsToFile opens a transaction
 * and the file, picks a branch from the filled entries, and for each matching property changes the
 * row first and the open file second. The row is found by document key, name and the property's
 * place among equal names, so it must be looked up while the file still holds the old state.
 * saveThenCommit then saves the file before the rows commit, and questions and reports wait until
 * the transaction has ended.
 */
#include "quandor/maintenance/UserPropertyWrites.h"

#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"
#include "quandor/maintenance/PropertyRowChanges.h"
#include "quandor/maintenance/WorkerFailure.h"

#include <QStringList>

#include <optional>

namespace maintenance {

namespace user_property_writes {

// Limit for the Name column: a rename cuts the new name to its first 50 characters for the row.
constexpr qsizetype kMaxNameLength = 50;
const QString kUserPropCrLf = QStringLiteral("\r\n");

// The document's key and its user-defined property table.
struct UserRows {
    // Already quoted as an identifier by userRowsOf, so it goes into the SQL text as it is.
    QString table;
    QString dokuBez;
    QString revBez;
};

// Also marks the file as having an event logged, before the report is made.
void reportRowFailure(EventLog& log, const runtime::Error& error)
{
    const QString text = QStringLiteral("Fehler beim Überschreiben der benutzerdef. Eigenschaft!");
    log.EventLoggedForFile = true;
    dbimport::ReportStepFailure(log, QStringLiteral("Überschreiben der benutzerdef. Eigenschaft"), text, error);
}

// The rows of the file's document; nothing without a row (noRow is set then).
std::optional<UserRows> userRowsOf(const UserPropertyJob& job, const QString& path, bool& noRow)
{
    // A table set on the job wins over the one derived from the file's extension. An unknown table
    // returns nothing and leaves noRow alone, so the file is changed without a missing row being
    // reported.
    const QString documentTable =
        records::knownDocumentTable(job.documentTable.isEmpty() ? records::documentTableOfFile(path) : job.documentTable);
    if (documentTable.isEmpty())
        return std::nullopt;
    // Where several rows hold the path, the one with the lowest rowid gives the key.
    const auto row = job.connection.firstRow(
        QStringLiteral("SELECT DokuBez, RevBez FROM %1 WHERE %2 ORDER BY rowid LIMIT 1")
            .arg(db::Connection::quoteIdentifier(documentTable), db::samePath(QStringLiteral("filename"))),
        {path});
    if (!row) {
        noRow = true;
        return std::nullopt;
    }
    return UserRows{db::Connection::quoteIdentifier(records::userPropertyTableOf(documentTable)),
                    row->at(0).toString(), row->at(1).toString()};
}

// The place of item among the file's properties of its name, letter case ignored: the
// import gives such properties their rows in the file's order, the first row of the
// name (as the rows compare it, letter case ignored) to the first property, and so on.
int placeOfName(cad::PropertySet& custom, const cad::PropertyItem& item)
{
    // The item is recognised by its address, not its name, so the count stops exactly at it. With
    // Farbe=rot and FARBE=blau in the file, Farbe gets place 0 and FARBE place 1.
    int place = 0;
    for (int i = 0; i < custom.count() && &custom.item(i) != &item; ++i)
        if (custom.item(i).name().compare(item.name(), Qt::CaseInsensitive) == 0)
            ++place;
    return place;
}

// Changes the row of the property at place among those of name: deleted (value and
// newName empty, or with deleteRow), renamed, or given the value.
void UpdateUserPropInDb(const db::Connection& connection, const UserRows& rows, const QString& name, int place,
                        const QString& newName, const QString& value, bool deleteRow)
{
    // The place becomes the OFFSET in rowid order: place 1 skips the first row of the name and
    // takes the second. With fewer rows than that nothing is found, and the table stays as it is.
    const auto row = connection.firstRow(QStringLiteral("SELECT rowid FROM %1 WHERE DokuBez = ? AND RevBez = ? AND "
                                                        "Name = ? ORDER BY rowid LIMIT 1 OFFSET ?")
                                             .arg(rows.table),
                                         {rows.dokuBez, rows.revBez, name, place});
    if (!row)
        return;
    // The change goes by rowid, because a condition on Name would also hit the other rows of that
    // name.
    const QVariant rowid = row->at(0);
    // The order decides: deletion comes first, then a value, and a rename only where value is
    // empty. A new value leaves Name and Type alone, while a rename keeps Wert and sets Type to
    // 'Text'.
    if (deleteRow || (value.isEmpty() && newName.isEmpty()))
        connection.execute(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(rows.table), {rowid});
    else if (!value.isEmpty())
        connection.execute(QStringLiteral("UPDATE %1 SET Wert = ? WHERE rowid = ?").arg(rows.table), {value, rowid});
    else
        connection.execute(QStringLiteral("UPDATE %1 SET Name = ?, Type = 'Text' WHERE rowid = ?").arg(rows.table),
                           {newName.left(kMaxNameLength), rowid});
}

}  // namespace user_property_writes

using namespace user_property_writes;

// Returns false only when the user declines to go on after a refused rename. A failed file is
// reported and still gives true, so the run continues, except that an unwritable journal is thrown
// on by reportWorkerFailure.
bool WriteUserPropsToFile(UserPropertyJob& job, const QString& path)
{
    const UserPropertyEntry& entry = job.entry;
    // Counted apart from job.written and added at the very end, so a file that fails adds nothing
    // to the run's total.
    qint64 changed = 0;
    // Reported once the file's transaction has ended: the rename refused, the row missing.
    std::optional<QString> refusal;
    bool noRow = false;
    try {
        // Lives only inside the try block: a refusal or an exception leaves it uncommitted, and it
        // has ended before a box can wait for the user.
        db::Transaction writing(job.connection);
        job.properties.open(path, false);
        const fileprops::PropertyTarget target = job.target(job.properties);
        cad::PropertySet& custom = target.sets.item(QString::fromUtf16(cad::sets::Custom));
        // The outer optional tells whether the lookup has run, the inner one whether it found a
        // document. A file without a matching property is never looked up, so its missing row is
        // not reported either.
        std::optional<std::optional<UserRows>> rows;  // looked up at the first change
        // Changes the row of item, before item itself changes in the file.
        const auto update = [&](const cad::PropertyItem& item, const QString& newName, const QString& value,
                                bool deleteRow) {
            if (!rows)
                rows = userRowsOf(job, path, noRow);
            if (*rows)
                UpdateUserPropInDb(job.connection, **rows, item.name(), placeOfName(custom, item), newName, value,
                                   deleteRow);
            // Counts properties of the file, so it goes up even where no row was found.
            ++changed;
        };
        // The first property of the chosen name, with withValue only one holding the value.
        const auto match = [&](bool withValue) -> cad::PropertyItem* {
            // Searches from the start on each call, since the loops below remove items and so
            // shift the indexes.
            for (int i = 0; i < custom.count(); ++i) {
                cad::PropertyItem& item = custom.item(i);
                if (item.name() == entry.name && (!withValue || item.value().toString() == entry.value))
                    return &item;
            }
            return nullptr;
        };
        // newName is tested before value, so a value is ignored when both are filled. For
        // deleteByName the new name only has to be non-empty; its text is not used.
        if (!entry.newName.isEmpty() && entry.deleteByName) {
            while (cad::PropertyItem* item = match(false)) {
                // The row goes first: once the item is removed, neither its name nor its place
                // could be read.
                update(*item, QString(), QString(), true);
                custom.remove(*item);
            }
        } else if (!entry.newName.isEmpty()) {
            const cad::PropertyItem* holder = custom.find(entry.newName);
            // Asked only if there is something to rename; where the file lacks the old name, an
            // existing new name is no conflict.
            if (holder && match(false)) {
                refusal =
                    QStringList{QStringLiteral("Dateiname: ") + records::FileNameOfPath(path), path, QString(),
                                QStringLiteral("Der 'Neue Name' kann in dem oben genannten Dokument nicht "
                                               "eingetragen werden!"),
                                QString(),
                                QStringLiteral("In dem Dokument ist der Name '") + entry.newName +
                                    QStringLiteral("' bereits vorhanden."),
                                QStringLiteral("Diesem Namen ist der Wert '") + holder->value().toString() +
                                    QStringLiteral("' zugewiesen."),
                                QString(),
                                QStringLiteral("Der bestehende Name '") + entry.name +
                                    QStringLiteral("' wird NICHT abgeändert."),
                                QString(), QStringLiteral("Möchten Sie fortfahren?")}
                        .join(kUserPropCrLf);
                // Closed unsaved, so the file isn't held open while the question shows.
                job.properties.close();
            } else {
                while (cad::PropertyItem* item = match(false)) {
                    update(*item, entry.newName, QString(), false);
                    // Copied before remove, which takes the item away. The renamed property is
                    // added anew instead of being changed in place.
                    const QVariant value = item->value();
                    custom.remove(*item);
                    custom.add(entry.newName, value);
                }
            }
        } else if (!entry.value.isEmpty() && entry.deleteWithValue) {
            // Only properties whose value as text equals the entry exactly are deleted; others of
            // the same name stay.
            while (cad::PropertyItem* item = match(true)) {
                update(*item, QString(), QString(), true);
                custom.remove(*item);
            }
        } else if (!entry.value.isEmpty()) {
            // Runs by index because nothing is removed here: a loop on match(false) would find the
            // same property for ever, as its name stays.
            for (int i = 0; i < custom.count(); ++i) {
                if (custom.item(i).name() != entry.name)
                    continue;
                update(custom.item(i), QString(), entry.value, false);
                custom.item(i).setValue(entry.value);
            }
        }
        if (!refusal)
            saveThenCommit(job.log, job.connection, job.properties, target, writing);
    } catch (const std::exception& caught) {
        // The file is let go before the failure is reported, which may show a box.
        job.properties.close();
        const QString headline = QStringLiteral("Fehler beim Schreiben der benutzerdef. Eigenschaften in die Solid Edge-Datei!");
        reportWorkerFailure(job.log, path, QStringLiteral("Schreiben benutzerdef. Eigenschaften in die Solid Edge-Datei"),
                            headline, headline, caught);
        return true;
    }
    if (refusal)
        return job.log.ui->askYesNo(QStringLiteral("Keine Änderung möglich"), *refusal);
    // Reached only after a successful save, so the report leaves the change in the file standing.
    // The error carries the number 0.
    if (noRow)
        reportRowFailure(job.log, runtime::Error(0, job.log.ui->programName(), QString()));
    job.written += changed;
    return true;
}

}  // namespace maintenance
