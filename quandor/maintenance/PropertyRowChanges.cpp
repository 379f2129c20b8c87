/*
 * Changes or deletes the database rows that belong to one file, found by comparing paths through
 * db::samePath. The three procedures share one pattern: they run their SQL, catch any
 * std::exception, report it through reportRowFailure and return false. They neither begin nor end
 * a transaction, which stays with the caller. A path without a matching row counts as success.
 */
#include "quandor/maintenance/PropertyRowChanges.h"

#include "common/records/DocumentSatellites.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/SamePath.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"

#include <QStringList>

namespace maintenance {

namespace property_row_changes {

void reportRowFailure(EventLog& log, const QString& title, const QString& text, const std::exception& caught)
{
    // Set here because the callers swallow the exception and pass on only false, so nothing
    // further up sees the error itself.
    log.EventLoggedForFile = true;
    dbimport::ReportStepFailure(log, title, text, dbimport::errorOfStep(log, caught));
}

// Built once, on the first call, and then shared by reference.
const QStringList& propertyColumns()
{
    static const QStringList columns = [] {
        QStringList names{QStringLiteral("Projekt"), QStringLiteral("Material"),     QStringLiteral("Titel"),
                          QStringLiteral("Thema"),   QStringLiteral("Manager"),      QStringLiteral("Firma"),
                          QStringLiteral("Kategorie"), QStringLiteral("Stichwoerter"), QStringLiteral("Aenderung")};
        // Each letter adds three names, for A Hauptmerkmal_A, Hauptwert_a and Alias_a. Seven
        // letters and the nine fixed names make 30.
        for (char16_t letter = u'A'; letter <= u'G'; ++letter) {
            const QChar small = QChar(letter).toLower();
            names << QStringLiteral("Hauptmerkmal_") + QChar(letter) << QStringLiteral("Hauptwert_") + small
                  << QStringLiteral("Alias_") + small;
        }
        return names;
    }();
    return columns;
}

}  // namespace property_row_changes

using namespace property_row_changes;

bool isPropertyColumn(const QString& column)
{
    // The comparison is exact and case-sensitive: "Hauptwert_f" is found, "Hauptwert_F" is not.
    return propertyColumns().contains(column);
}

bool SetDocColumnByPath(EventLog& log, const db::Connection& connection, const QString& table, const QString& path,
                        const QString& column, const QString& value)
{
    if (table.isEmpty())
        return true;
    try {
        // The name becomes part of the SQL text, since a column cannot be bound as a parameter, so
        // only listed names go on. Throwing inside the try block sends a refusal through the same
        // report as a database error.
        if (!isPropertyColumn(column))
            throw db::Error(db::Error::Kind::NoSuchField, QStringLiteral("Unbekanntes Feld: ") + column);
        const QString quoted = db::Connection::quoteIdentifier(records::knownDocumentTable(table));
        // Of several rows with the same path only the one with the lowest rowid changes. Without a
        // match the subselect is NULL, which equals no rowid, so nothing is updated. The value is
        // bound before the path because its placeholder comes first.
        connection.execute(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = (SELECT rowid FROM %1 WHERE %3 "
                                          "ORDER BY rowid LIMIT 1)")
                               .arg(quoted, db::Connection::quoteIdentifier(column),
                                    db::samePath(QStringLiteral("filename"))),
                           {value, path});
        return true;
    } catch (const std::exception& caught) {
        reportRowFailure(log, QStringLiteral("Überschreiben der Eigenschaft"),
                         QStringLiteral("Fehler beim Überschreiben der Eigenschaft!"), caught);
        return false;
    }
}

bool DeleteUserPropRowsByPath(EventLog& log, const db::Connection& connection, const QString& path)
{
    // The table follows from the extension alone, even when the caller sets columns in another
    // table.
    const QString table = records::documentTableOfFile(path);
    if (table.isEmpty())
        return true;
    try {
        // The user-defined rows are keyed by number and revision, not by path, so these are read
        // first, from the same first row that SetDocColumnByPath would change.
        const auto row = connection.firstRow(QStringLiteral("SELECT DokuBez, RevBez FROM %1 WHERE %2 ORDER BY "
                                                            "rowid LIMIT 1")
                                                 .arg(db::Connection::quoteIdentifier(table),
                                                      db::samePath(QStringLiteral("filename"))),
                                             {path});
        if (row)
            records::deleteUserPropertyRows(connection, table, row->at(0).toString(), row->at(1).toString());
        return true;
    } catch (const std::exception& caught) {
        reportRowFailure(log, QStringLiteral("Löschen der benutzerdefinierten Eigenschaft"),
                         QStringLiteral("Fehler beim Löschen der benutzerdefinierten Eigenschaft!"), caught);
        return false;
    }
}

bool DeleteZusDokuLinks(EventLog& log, const db::Connection& connection, const QString& path)
{
    try {
        // Links carry the path themselves, so no document row is needed, and all matching links
        // go, duplicates included.
        connection.execute(QStringLiteral("DELETE FROM %1 WHERE %2")
                               .arg(db::Connection::quoteIdentifier(records::kVerbindungPartZusDoku),
                                    db::samePath(QStringLiteral("Dokufilename"))),
                           {path});
        return true;
    } catch (const std::exception& caught) {
        reportRowFailure(log, QStringLiteral("Löschen der zusätzlichen Dokumente"),
                         QStringLiteral("Fehler beim Löschen der zusätzlichen Dokumente!"), caught);
        return false;
    }
}

}  // namespace maintenance
