/*
 * Finds a document entry's row and either reports its state or deletes it with the rows that
 * depend on it. Both public functions go through tableOf and findRow, so for the same arguments
 * and unchanged data they mean the same row. The deletion runs inside one transaction and in a
 * fixed order: the row itself, its user properties by key, then the links by path, which depend on
 * what the document tables still hold after the row is gone.
 */
#include "common/records/DeleteDocumentEntry.h"

#include "common/records/DocumentSatellites.h"
#include "common/records/DocumentTables.h"
#include "common/records/RegisteredFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/SamePath.h"
#include "platform/db/Transaction.h"

namespace records {

namespace delete_document_entry {

// The rowid pins the exact row for the delete, while key holds the key as stored, which can differ
// from the one asked for.
struct FoundRow {
    QVariant rowid;
    DeletedEntry key;
    QVariantList values;  // of the columns asked for
};

// The table, columns and condition become part of the SQL text, so they must come from this code;
// outside data goes in through values, one for each placeholder and in the same order.
std::optional<FoundRow> rowWhere(const db::Connection& connection, const QString& table, const QString& columns,
                                 const QString& condition, const QVariantList& values)
{
    // Ordering by rowid makes the choice repeatable when several rows match: the lowest rowid
    // wins.
    const auto row = connection.firstRow(QStringLiteral("SELECT rowid, DokuBez, RevBez, ") + columns
                                             + QStringLiteral(" FROM ") + db::Connection::quoteIdentifier(table)
                                             + QStringLiteral(" WHERE ") + condition
                                             + QStringLiteral(" ORDER BY rowid LIMIT 1"),
                                         values);
    if (!row)
        return std::nullopt;
    // The first three columns are the fixed ones selected above, so mid(3) leaves just those the
    // caller asked for.
    return FoundRow{row->at(0), {row->at(1).toString(), row->at(2).toString()}, row->mid(3)};
}

// The row lookUp finds for entry in table (one of the eight), with the values of columns
// (a list of the document tables' own column names).
std::optional<FoundRow> findRow(const db::Connection& connection, const QString& table, const DocumentEntry& entry,
                                EntryLookUp lookUp, const QString& columns = QStringLiteral("NULL"))
{
    // Stays empty if neither step finds a row, for example with EntryLookUp::Path and an empty
    // path, where no query runs.
    std::optional<FoundRow> row;
    if (lookUp != EntryLookUp::Path)
        row = entry.path.isEmpty()
                  ? rowWhere(connection, table, columns,
                             QStringLiteral("DokuBez = ? AND RevBez = ? AND (filename IS NULL OR filename = '')"),
                             {entry.dokuBez, entry.revBez})
                  : rowWhere(connection, table, columns,
                             QStringLiteral("DokuBez = ? AND RevBez = ? AND ")
                                 + db::samePath(QStringLiteral("filename")),
                             {entry.dokuBez, entry.revBez, entry.path});
    // The fallback by path alone serves OfFile and Path. KeyAndPath is excluded, so a key stored
    // with a different path counts as not found. An empty path is excluded too, as it identifies
    // no file.
    if (!row && lookUp != EntryLookUp::KeyAndPath && !entry.path.isEmpty())
        row = rowWhere(connection, table, columns, db::samePath(QStringLiteral("filename")), {entry.path});
    return row;
}

// Turns the caller's table name into a known one or throws. Both callers do this before their
// first query, so an unknown name never reaches the SQL.
QString tableOf(const DocumentEntry& entry)
{
    const QString table = knownDocumentTable(entry.table);
    if (table.isEmpty())
        throw db::Error(db::Error::Kind::NoSuchTable, QStringLiteral("Unbekannte Tabelle: ") + entry.table);
    return table;
}

// Deletes every row whose column holds path, and is no error when there are none.
void deleteRowsWhere(const db::Connection& connection, const QString& table, const QString& column,
                     const QString& path)
{
    connection.execute(QStringLiteral("DELETE FROM ") + db::Connection::quoteIdentifier(table) + QStringLiteral(" WHERE ")
                           + db::samePath(column),
                       {path});
}

// The additional-document links of path and the links it holds as assembly, drawing or
// weldment.
void deletePathSatellites(const db::Connection& connection, const QString& path)
{
    deleteRowsWhere(connection, kVerbindungPartZusDoku, QStringLiteral("Dokufilename"), path);
    deleteRowsWhere(connection, kZusBauPart, QStringLiteral("Assembfilename"), path);
    deleteRowsWhere(connection, kZusBauSubAss, QStringLiteral("Assembfilename"), path);
    deleteRowsWhere(connection, kVerbindungDraftPart, QStringLiteral("filenameDraft"), path);
    deleteRowsWhere(connection, kVerbindungWeldAssemb, QStringLiteral("filenameWeld"), path);
}

}  // namespace delete_document_entry

std::optional<EntryRowState> DocumentEntryState(const db::Connection& connection, const DocumentEntry& entry,
                                                EntryLookUp lookUp)
{
    using namespace delete_document_entry;
    const QString table = tableOf(entry);
    const std::optional<FoundRow> row = findRow(connection, table, entry, lookUp, QStringLiteral("Status, Autor, Bearbeiter"));
    if (!row)
        return std::nullopt;
    // The positions follow the column list passed to findRow; a change to one needs the same
    // change to the other.
    const QVariantList& values = row->values;
    return EntryRowState{int16_t(values.at(0).isNull() ? 0 : values.at(0).toInt()), values.at(1).toString(),
                         values.at(2).toString()};
}

std::optional<DeletedEntry> DeleteDocumentEntry(const db::Connection& connection, const DocumentEntry& entry,
                                                EntryLookUp lookUp, bool forwardingRows)
{
    using namespace delete_document_entry;
    const QString table = tableOf(entry);
    // Opened before the lookup, so that finding and deleting belong together. The return for a
    // missing row leaves without a commit.
    db::Transaction transaction(connection);
    const std::optional<FoundRow> row = findRow(connection, table, entry, lookUp);
    if (!row)
        return std::nullopt;
    // By rowid, since the key or the path could match further rows in the table.
    connection.execute(QStringLiteral("DELETE FROM ") + db::Connection::quoteIdentifier(table)
                           + QStringLiteral(" WHERE rowid = ?"),
                       {row->rowid});
    // Uses the key read from the row, not the caller's: a lookup by path may have found revision A
    // for an entry that says B, and the properties belong to A.
    deleteUserPropertyRows(connection, table, row->key.dokuBez, row->key.revBez);
    if (!entry.path.isEmpty()) {
        // Must come after the row's own delete, because that row would otherwise still count as
        // naming the path and the links would never go.
        if (!DocumentTableNamesPath(connection, entry.path))
            deletePathSatellites(connection, entry.path);
        // Independent of the check above: the forwarding rows go even while another document table
        // still names the path.
        if (forwardingRows)
            connection.execute(QStringLiteral("DELETE FROM CheckInOut WHERE ADNutzer > 4 AND ")
                                   + db::samePath(QStringLiteral("filenameNutzer")),
                               {entry.path});
    }
    transaction.commit();
    return row->key;
}

}  // namespace records
