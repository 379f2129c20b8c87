#include "platform/db/RowWriter.h"

#include "platform/db/Connection.h"
#include "platform/db/Database.h"
#include "platform/db/Error.h"
#include "platform/db/Statement.h"

#include <sqlite3.h>

namespace db {

RowWriter::RowWriter(Database& database, const QString& table, QStringList origins, RowStore& store)
    : database_(database), table_(Connection::quoteIdentifier(table)), origins_(std::move(origins)), store_(store)
{
}

QString RowWriter::column(int field) const
{
    return Connection::quoteIdentifier(origins_[field]);
}

void RowWriter::rowChanged() const
{
    throw Error(Error::Kind::RowChanged,
                QStringLiteral("Der Datensatz wurde seit dem Lesen von einem anderen Benutzer geändert oder gelöscht."));
}

QString RowWriter::locator(int64_t rowid, const std::vector<Cell>& read, std::vector<Cell>& parameters) const
{
    if (rowid != 0) {
        parameters.push_back(RowStore::integerCell(rowid));
        return QStringLiteral(" WHERE rowid = ?");
    }
    QStringList tests;
    for (int field = 0; field < int(origins_.size()); ++field) {
        if (!writes(field))
            continue;
        tests.append(column(field) + QLatin1String(" IS ?"));
        parameters.push_back(read[size_t(field)]);
    }
    return QStringLiteral(" WHERE rowid = (SELECT rowid FROM %1 WHERE %2 LIMIT 1)").arg(table_, tests.join(QLatin1String(" AND ")));
}

int64_t RowWriter::insert(const std::vector<std::optional<Cell>>& values)
{
    QStringList columns, marks;
    std::vector<Cell> parameters;
    for (int field = 0; field < int(values.size()); ++field) {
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

void RowWriter::update(int64_t rowid, const std::vector<Cell>& read, const std::vector<std::pair<int, Cell>>& changes)
{
    if (changes.empty())
        return;
    QStringList assignments;
    std::vector<Cell> parameters;
    for (const auto& [field, cell] : changes) {
        assignments.append(column(field) + QLatin1String(" = ?"));
        parameters.push_back(cell);
    }
    QString where = locator(rowid, read, parameters);
    if (rowid != 0) {
        // Optimistic locking: the changed fields must still hold what was read.
        for (const auto& change : changes) {
            where += QLatin1String(" AND ") + column(change.first) + QLatin1String(" IS ?");
            parameters.push_back(read[size_t(change.first)]);
        }
    }
    Statement statement(database_, QStringLiteral("UPDATE %1 SET %2").arg(table_, assignments.join(QLatin1String(", "))) + where);
    for (size_t i = 0; i < parameters.size(); ++i)
        statement.bind(int(i) + 1, store_, parameters[i]);
    if (statement.execute() == 0)
        rowChanged();
}

void RowWriter::remove(int64_t rowid, const std::vector<Cell>& read)
{
    std::vector<Cell> parameters;
    const QString where = locator(rowid, read, parameters);
    Statement statement(database_, QStringLiteral("DELETE FROM %1").arg(table_) + where);
    for (size_t i = 0; i < parameters.size(); ++i)
        statement.bind(int(i) + 1, store_, parameters[i]);
    if (statement.execute() == 0)
        rowChanged();
}

std::vector<Cell> RowWriter::readBack(int64_t rowid)
{
    QStringList columns;
    std::vector<int> fields;
    for (int field = 0; field < int(origins_.size()); ++field) {
        if (writes(field)) {
            columns.append(column(field));
            fields.push_back(field);
        }
    }
    std::vector<Cell> cells(origins_.size());
    Statement statement(database_, QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(columns.join(QLatin1String(", ")), table_));
    statement.bind(1, QVariant(qint64(rowid)));
    if (!statement.step())
        rowChanged();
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
