#pragma once
// Internal to platform/db: writes a recordset's rows back to its base table. A row is
// found by its rowid, or, when the query could not carry rowids (DISTINCT), by the values
// it had when read; an update also requires the changed fields to hold those values
// still. A write that finds no row fails with RowChanged.

#include "platform/db/RowStore.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace db {

class Database;

class RowWriter {
public:
    // origins: per field the base table's column it shows (empty for computed fields).
    RowWriter(Database& database, const QString& table, QStringList origins, RowStore& store);

    // True when the field shows a column of the base table.
    bool writes(int field) const { return !origins_[field].isEmpty(); }

    // Inserts a row with the given fields set; returns its rowid.
    int64_t insert(const std::vector<std::optional<Cell>>& values);
    // Changes the fields of the row (rowid 0: found by its read values).
    void update(int64_t rowid, const std::vector<Cell>& read, const std::vector<std::pair<int, Cell>>& changes);
    // Deletes the row (rowid 0: found by its read values).
    void remove(int64_t rowid, const std::vector<Cell>& read);
    // The row's values as stored now, per field (computed fields Null).
    std::vector<Cell> readBack(int64_t rowid);

private:
    QString column(int field) const;
    // " WHERE …" that finds the row; the values it tests are appended to parameters.
    QString locator(int64_t rowid, const std::vector<Cell>& read, std::vector<Cell>& parameters) const;
    [[noreturn]] void rowChanged() const;

    Database& database_;
    QString table_;  // quoted
    QStringList origins_;
    RowStore& store_;
};

}  // namespace db
