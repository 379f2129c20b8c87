/*
 * Turns the import record into one row of the chosen document table, either added fresh or written
 * over an existing row. Both ways pass the field check first and then take column names and values
 * from the same two helpers, which are matched by position alone. A fresh row goes through the
 * name reservation, while a rewrite runs one UPDATE and the sync of the user-defined properties
 * inside a transaction of its own. Exceptions from either way end in one shared report, and the
 * type counter moves only after a successful write.
 */
#include "quandor/import/DocumentRowWrite.h"

#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/records/ReserveName.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/SamePath.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ImportFieldLengths.h"
#include "quandor/import/ReportEvent.h"
#include "quandor/import/RunReports.h"
#include "quandor/import/UserPropsSync.h"

#include <QStringList>

#include <utility>

namespace dbimport {

namespace document_row_write {

const QString kRowWriteCrLf = QStringLiteral("\r\n");

// The columns that insert and update both write from the record, in their order; made
// once, as every file's row names them.
const QStringList& describedColumnNames()
{
    static const QStringList names = [] {
        QStringList made;
        for (const char* column : {"Projekt", "Material", "Status", "Titel", "Thema", "Autor", "Manager", "Firma",
                                   "Kategorie", "Stichwoerter", "Kommentar", "Vorlage", "Bearbeiter", "Erstellt",
                                   "Geaendert"})
            made.append(QString::fromLatin1(column));
        // The letter runs on with the index, so i = 1 gives Hauptmerkmal_B, Hauptwert_b and
        // Alias_b. The scheme holds for up to 26 main values, as no letter follows Z.
        const std::pair<QLatin1String, char16_t> families[] = {{QLatin1String("Hauptmerkmal_"), u'A'},
                                                               {QLatin1String("Hauptwert_"), u'a'},
                                                               {QLatin1String("Alias_"), u'a'}};
        for (const auto& [family, first] : families)
            for (int i = 0; i < records::kMainValues; ++i)
                made.append(family + QChar(char16_t(first + i)));
        return made;
    }();
    return names;
}

// The values of describedColumnNames() from the record, in their order (Autor and
// Erstellt, with now, defaulted in the record first).
QVariantList describedValues(records::DocumentRecord& record, const QString& userName, const QDateTime& now)
{
    // The default goes into the record itself, so the caller afterwards sees the same Autor as the
    // row.
    if (record.Autor.isEmpty())
        record.Autor = userName;
    const QDateTime zero = runtime::zeroDate();
    // An invalid date and the zero date both count as not set. Erstellt then becomes now, whereas
    // an invalid LastSaveDate is stored as the zero date and stays as it is in the record.
    if (!record.Erstellt.isValid() || record.Erstellt == zero)
        record.Erstellt = now;
    // Position ties each value to its column: LastAuthor lands in Bearbeiter and LastSaveDate in
    // Geaendert. A value added here needs its column at the same place in describedColumnNames().
    QVariantList values{record.Projekt,    record.Material,     record.Status,    record.Titel,
                        record.Thema,      record.Autor,        record.Manager,   record.Firma,
                        record.Kategorie,  record.Stichwoerter, record.Kommentar, record.Vorlage,
                        record.LastAuthor, record.Erstellt,
                        record.LastSaveDate.isValid() ? record.LastSaveDate : zero};
    values.reserve(values.size() + 3 * records::kMainValues + 3);
    // The three families follow one another whole, as their names do. Each must give kMainValues
    // entries, or the values behind it shift to wrong columns.
    for (const QString& text : record.Hauptmerkmal)
        values.append(text);
    for (const double number : record.Hauptwert)
        values.append(number);
    for (const QString& text : record.Alias)
        values.append(text);
    return values;
}

// The writers' failure report, ending in lastLine.
void reportWriteFailure(EventLog& log, const records::DocumentRecord& record, const QString& lastLine,
                        const std::exception& caught)
{
    // The empty string sets a blank line between the path and the closing line.
    const QString text = QStringList{QStringLiteral("Dokumentname:"), record.DokuBez, QStringLiteral("Revision:"),
                                     record.RevBez, QStringLiteral("Pfad- u. Dateiname:"), log.CurrentFullName,
                                     QString(), lastLine}
                             .join(kRowWriteCrLf);
    ReportStepFailure(log, QStringLiteral("Eintrag Datenbank"), text, errorOfStep(log, caught));
}

}  // namespace document_row_write

using namespace document_row_write;

// Opens no transaction itself but works in the one the caller holds, so the row stands or falls
// with the caller's other writes.
bool WriteDocumentRecordNew(EventLog& log, records::DocumentRecord& record, const RowTarget& target)
{
    QString entryFileName;
    // True means refused. The check can also shorten texts in the record, so it has to run before
    // the values are collected.
    if (CheckImportFieldLengths(log, record, entryFileName))
        return false;
    try {
        const QString table = db::Connection::quoteIdentifier(records::knownDocumentTable(target.table));
        // Only the existence of a row matters, so one is fetched rather than all counted. An empty
        // table is noted in the protocol and does not stop the write.
        if (!target.connection.firstRow(QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(table))) {
            QStringList lines;
            if (log.EventMode != 2)
                lines.append(target.table + QStringLiteral(" enthält noch keine Datensätze!"));
            lines.append(QString());
            writeProtocolLines(log, lines);
            log.EventLoggedForFile = true;
        }
        // Has to come before the row is put together, which reads the text back from the record.
        record.Aenderung = derivedChangeText(record);
        const QDateTime now = runtime::Clock::now();
        const QStringList& columns = describedColumnNames();
        const QVariantList values = describedValues(record, target.UserName, now);
        records::ColumnValues row;
        // The four extra places are for filename, Gespeichert, Aenderung and Verweis_fehlt. The
        // name, revision and Dateiname are not in this list, as the reservation gets them
        // separately.
        row.reserve(columns.size() + 4);
        row.append({QStringLiteral("filename"), log.CurrentFullName});
        for (qsizetype i = 0; i < columns.size(); ++i)
            row.append({columns.at(i), values.at(i)});
        row.append({QStringLiteral("Gespeichert"), now});
        row.append({QStringLiteral("Aenderung"), record.Aenderung});
        row.append({QStringLiteral("Verweis_fehlt"), 0});
        // The entry check looked for the key in this transaction; the reservation checks it
        // again in its write.
        const records::ReservedName reserved = records::ReserveName(
            target.connection,
            {target.table, record.DokuBez, record.RevBez, record.Dateiname, records::NameProposal::ExistingFile,
             QString()},
            row);
        // The reservation hands back its problems as values. They are thrown here so that a failed
        // check, a failed insert and a taken pair all reach the handler below. The failure is read
        // only under the answer Failed.
        if (reserved.check.answer == records::NameAnswer::Failed)
            throw *reserved.check.failure;
        if (reserved.addFailure)
            throw *reserved.addFailure;
        if (!reserved.check.free())
            throw db::Error(db::Error::Kind::DuplicateKey, record.DokuBez + QLatin1Char('/') + record.RevBez);
    } catch (const std::exception& caught) {
        reportWriteFailure(log, record, QStringLiteral("Fehler beim Schreiben der Eigenschaften in Datenbank!"), caught);
        log.EventLoggedForFile = true;
        return false;
    }
    // Reached only with the row added. The counter is held by reference, so it can move although
    // target is const.
    countFileType(target.flags, target.entered);
    return true;
}

// Finds the row by name, revision and path together and leaves the name, the revision and the path
// as stored.
bool UpdateDocumentRecord(EventLog& log, records::DocumentRecord& record, const RowTarget& target)
{
    QString entryFileName;
    if (CheckImportFieldLengths(log, record, entryFileName)) {
        log.FileEntryOk = false;
        return false;
    }
    bool written = false;
    bool rowGone = false;  // reported once the transaction has ended
    try {
        const QString table = db::Connection::quoteIdentifier(records::knownDocumentTable(target.table));
        // Declared inside the try block, so it has ended before the handler reports. Each way out
        // that does not reach the commit leaves the row as it was.
        db::Transaction writing(target.connection);
        const QDateTime now = runtime::Clock::now();
        // A copy, since the shared list must not grow by the two columns that only the update adds
        // here.
        QStringList columns = describedColumnNames();
        QVariantList values = describedValues(record, target.UserName, now);
        columns << QStringLiteral("Dateiname") << QStringLiteral("Gespeichert");
        values << entryFileName << now;
        QStringList assignments;
        for (const QString& column : columns)
            assignments.append(column + QStringLiteral(" = ?"));
        // These three fill the placeholders of the WHERE part and so must come after all assigned
        // values, in the order name, revision, path.
        values << record.DokuBez << record.RevBez << log.CurrentFullName;
        // The inner SELECT narrows several matching rows to the one with the lowest rowid, so the
        // result is 0 or 1.
        const qint64 changed = target.connection.execute(
            QStringLiteral("UPDATE %1 SET %2 WHERE rowid = (SELECT rowid FROM %1 WHERE DokuBez = ? AND RevBez = ? "
                           "AND %3 ORDER BY rowid LIMIT 1)")
                .arg(table, assignments.join(QStringLiteral(", ")), db::samePath(QStringLiteral("filename"))),
            values);
        rowGone = changed == 0;
        // The sync must not run for a missing row. When it returns false nothing is committed or
        // counted, and the function gives false without a report of its own.
        if (!rowGone && SyncUserPropsAndZusDoku(log, target.connection, record, target.table,
                                                target.standardTables, log.CurrentFullName)) {
            writing.commit();
            written = true;
        }
    } catch (const std::exception& caught) {
        reportWriteFailure(log, record, QStringLiteral("Fehler beim Editieren der Eigenschaften in Haupttabelle!"),
                           caught);
        log.FileEntryOk = false;
        return false;
    }
    // Handled out here because the report may show a box, and no box may keep the database locked.
    if (rowGone) {
        ReportEvent(log,
                    QStringList{QStringLiteral("Ein Satz mit "), QStringLiteral("- gleichem Pfadnamen"),
                                QStringLiteral("- gleichem Dokumentnamen"), QStringLiteral("- gleicher Revision"),
                                QStringLiteral("konnte zum Löschen nicht gefunden werden!"),
                                QStringLiteral("Mögliche Ursache:"),
                                QStringLiteral("Falsches editieren von Dokumentname oder Revision.")}
                        .join(kRowWriteCrLf),
                    QStringLiteral("31"));
        log.FileEntryOk = false;
        return false;
    }
    if (written)
        countFileType(target.flags, target.entered);
    // Cleared after a success too: the file already has its row, and the run must not go on to
    // enter it a second time.
    log.FileEntryOk = false;
    return written;
}

}  // namespace dbimport
