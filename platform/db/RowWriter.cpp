/*
 * Turns changed cells of a recordset into INSERT, UPDATE and DELETE statements on one base table.
 * Texts and blobs stay in the shared store_ and are bound from there, so cells handed in must
 * belong to that store. update() and remove() share one path: the rowid is taken as given or
 * looked up by locate(), locator() makes a WHERE clause of it and the values read, and a change
 * count of 0 ends in rowChanged(). Parameters are bound from 1 in the order of their marks in the
 * SQL.
 */
#include "platform/db/RowWriter.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

namespace db {

// The table name is quoted once here and then put into each statement as it is. Database and store
// are held by reference and must outlive the writer.
RowWriter::RowWriter(Database& database, const QString& table, QStringList origins, RowStore& store,
                     RowSource source)
    : database_(database), table_(Connection::quoteIdentifier(table)), origins_(std::move(origins)), store_(store),
      source_(std::move(source))
{
}

// Expects a field that writes() accepts: a computed field's origin is empty and names no column.
QString RowWriter::column(int field) const
{
    return Connection::quoteIdentifier(origins_[field]);
}

void RowWriter::rowChanged() const
{
    throw Error(Error::Kind::RowChanged,
                QStringLiteral("Der Datensatz wurde seit dem Lesen von einem anderen Benutzer geändert oder gelöscht."));
}

int64_t RowWriter::locate(const std::vector<Cell>& read)
{
    // Without a source query there is nowhere to search, so a row without rowid counts as lost.
    if (source_.sql.isEmpty())
        rowChanged();
    // Tests and values grow in step, so the n-th test mark belongs to the n-th value. IS lets a
    // value read as Null match a stored NULL; with = such a row would not be found.
    QStringList tests;
    std::vector<Cell> values;
    for (int field : writtenFields()) {
        // BINARY: a value another user changed only in letter case is a changed value.
        tests.append(column(field) + QLatin1String(" IS ? COLLATE BINARY"));
        values.push_back(read[size_t(field)]);
    }
    // The subquery keeps the search within the recordset's own rows; of several identical ones the
    // lowest rowid is taken. One arg() call with three texts replaces the marks in one pass, so a
    // "%1" inside the query's SQL stays as it is.
    Statement statement(database_, QStringLiteral("SELECT rowid FROM %1 WHERE rowid IN (SELECT kelvana_rowid FROM (%2)) "
                                                  "AND %3 ORDER BY rowid LIMIT 1")
                                       .arg(table_, source_.sql, tests.join(QLatin1String(" AND "))));
    // The query's own parameters come first; the tests' follow them.
    for (int i = 0; i < source_.parameters.size(); ++i)
        statement.bind(i + 1, source_.parameters.at(i));
    // Counted back from the end, as a name repeated in the query takes one number: with 5
    // parameters in all and 3 tests, the tests start at 5 - 3 + 1 = 3.
    const int first = sqlite3_bind_parameter_count(statement.handle()) - int(values.size()) + 1;
    for (size_t i = 0; i < values.size(); ++i)
        statement.bind(first + int(i), store_, values[i]);
    if (!statement.step())
        rowChanged();
    return sqlite3_column_int64(statement.handle(), 0);
}

QString RowWriter::locator(int64_t rowid, const std::vector<Cell>& read, const std::vector<int>& checked,
                           std::vector<Cell>& parameters) const
{
    // Appends to what parameters already holds. For an update of two fields, 1 and 2 are the new
    // values, 3 is the rowid and the tests start at 4.
    QString where = QStringLiteral(" WHERE rowid = ?");
    parameters.push_back(RowStore::integerCell(rowid));
    for (int field : checked) {
        where += QLatin1String(" AND ") + column(field) + QLatin1String(" IS ? COLLATE BINARY");
        parameters.push_back(read[size_t(field)]);
    }
    return where;
}

int64_t RowWriter::insert(const std::vector<std::optional<Cell>>& values)
{
    QStringList columns, marks;
    std::vector<Cell> parameters;
    for (int field = 0; field < int(values.size()); ++field) {
        // A field without a value is left out and gets the column's default, whereas a Null cell
        // is written as NULL.
        if (!values[size_t(field)] || !writes(field))
            continue;
        columns.append(column(field));
        marks.append(QStringLiteral("?"));
        parameters.push_back(*values[size_t(field)]);
    }
    const QString sql = columns.isEmpty()
        ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(table_)
        : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
              .arg(table_, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", ")));
    Statement statement(database_, sql);
    for (size_t i = 0; i < parameters.size(); ++i)
        statement.bind(int(i) + 1, store_, parameters[i]);
    statement.execute();
    return sqlite3_last_insert_rowid(database_.handle());
}

void RowWriter::update(int64_t rowid, const std::vector<Cell>& read, const std::vector<std::pair<int, Cell>>& changes,
                       Check check)
{
    // Without changes nothing is sent, so the row is not checked either.
    if (changes.empty())
        return;
    QStringList assignments;
    std::vector<Cell> parameters;
    for (const auto& [field, cell] : changes) {
        assignments.append(column(field) + QLatin1String(" = ?"));
        parameters.push_back(cell);
    }
    // Optimistic locking: the changed fields (a row found by its values, or when asked:
    // every field) must still hold what was read.
    std::vector<int> checked;
    // With a rowid and a change to field 2, field 2 alone is tested, so another user's change to
    // field 3 is kept and does not stop the update.
    if (rowid != 0 && check == Check::ChangedFields) {
        for (const auto& change : changes)
            checked.push_back(change.first);
    } else {
        checked = writtenFields();
    }
    const int64_t found = rowid != 0 ? rowid : locate(read);
    const QString where = locator(found, read, checked, parameters);
    Statement statement(database_, QStringLiteral("UPDATE %1 SET %2").arg(table_, assignments.join(QLatin1String(", "))) + where);
    for (size_t i = 0; i < parameters.size(); ++i)
        statement.bind(int(i) + 1, store_, parameters[i]);
    if (statement.execute() == 0)
        rowChanged();
}

void RowWriter::remove(int64_t rowid, const std::vector<Cell>& read)
{
    // Every field must still hold what was read: by row number alone the deletion would hit
    // another user's row that took the number of a row deleted meanwhile.
    std::vector<Cell> parameters;
    const QString where = locator(rowid != 0 ? rowid : locate(read), read, writtenFields(), parameters);
    Statement statement(database_, QStringLiteral("DELETE FROM %1").arg(table_) + where);
    for (size_t i = 0; i < parameters.size(); ++i)
        statement.bind(int(i) + 1, store_, parameters[i]);
    // No deleted row means that the row is gone or that one of its values differs; both are
    // reported alike.
    if (statement.execute() == 0)
        rowChanged();
}

std::vector<int> RowWriter::writtenFields() const
{
    std::vector<int> fields;
    for (int field = 0; field < int(origins_.size()); ++field)
        if (writes(field))
            fields.push_back(field);
    return fields;
}

std::vector<Cell> RowWriter::readBack(int64_t rowid)
{
    const std::vector<int> fields = writtenFields();
    QStringList columns;
    for (int field : fields)
        columns.append(column(field));
    // Starts as Null cells, which computed fields keep.
    std::vector<Cell> cells(origins_.size());
    Statement statement(database_, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns.join(QLatin1String(", ")), table_));
    statement.bind(1, QVariant(qint64(rowid)));
    if (!statement.step())
        rowChanged();
    // A store of its own takes the row, as readRow() would add a row to store_. Its columns are
    // numbered as in the SELECT: with field 1 computed, column 1 of the SELECT is field 2. A text
    // or blob cell points into the arena it was made in, so its bytes are copied to store_ under
    // the real field number; numbers carry their value along.
    RowStore row(int(fields.size()));
    statement.readRow(row, 0);
    for (size_t i = 0; i < fields.size(); ++i) {
        const Cell cell = row.cell(0, int(i));
        cells[size_t(fields[i])] = cell.kind == CellKind::Text || cell.kind == CellKind::Blob
            ? store_.bytesCell(fields[i], cell.kind, row.bytes(cell).data(), row.bytes(cell).size())
            : cell;
    }
    return cells;
}

}  // namespace db
