#pragma once
// Internal to platform/db: writes a recordset's rows back to its base table. A row is
// found by its rowid, or, when the query could not carry rowids (DISTINCT), among the
// rows of the query's own conditions by the exact values it had when read. An update
// requires the fields it changes (or, when asked, every field) to hold those values still,
// a deletion every field, letter case included: a row number that another user's row took
// after a deletion finds no row. A write that finds no row fails with RowChanged.

#include "platform/db/RowStore.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <optional>
#include <utility>
#include <vector>

namespace db {

class Database;

class RowWriter {
public:
    // The query whose rows a recordset without rowids shows: a SELECT of the base table
    // with the table's rowid as column kelvana_rowid, and the values of its parameters.
    struct RowSource {
        QString sql;
        QVariantList parameters;
    };

    // origins: per field the base table's column it shows (empty for computed fields);
    // source: where rows without rowid are looked for (empty sql: every row has one).
    RowWriter(Database& database, const QString& table, QStringList origins, RowStore& store, RowSource source);

    // True when the field shows a column of the base table.
    bool writes(int field) const { return !origins_[field].isEmpty(); }

    // Inserts a row with the given fields set; returns its rowid.
    int64_t insert(const std::vector<std::optional<Cell>>& values);
    // Which read values an update requires the row to hold still.
    enum class Check { ChangedFields, EveryField };

    // Changes the fields of the row (rowid 0: found by its read values).
    void update(int64_t rowid, const std::vector<Cell>& read, const std::vector<std::pair<int, Cell>>& changes,
                Check check = Check::ChangedFields);
    // Deletes the row while it holds every value read (rowid 0: found by them).
    void remove(int64_t rowid, const std::vector<Cell>& read);
    // The row's values as stored now, per field (computed fields Null).
    std::vector<Cell> readBack(int64_t rowid);

private:
    QString column(int field) const;
    // The fields that show a column of the base table.
    std::vector<int> writtenFields() const;
    // The rowid of the first row of the source that holds exactly the values read.
    int64_t locate(const std::vector<Cell>& read);
    // " WHERE …" that finds the row by rowid and requires the fields to hold exactly what
    // was read; the values it tests are appended to parameters.
    QString locator(int64_t rowid, const std::vector<Cell>& read, const std::vector<int>& checked,
                    std::vector<Cell>& parameters) const;
    [[noreturn]] void rowChanged() const;

    Database& database_;
    QString table_;  // quoted
    QStringList origins_;
    RowStore& store_;
    RowSource source_;
};

}  // namespace db
