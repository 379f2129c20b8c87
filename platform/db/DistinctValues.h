#pragma once
// The distinct values of each result column of one query, read in one pass: a column's
// values as SELECT DISTINCT of it with ORDER BY it would give them. Null comes first, then
// numbers by value, then texts (of a text column case-blind in the order of the collation
// of every text column; else by their bytes), then binary values; of values that
// order as equal the first read stays. Only the distinct values are kept, never the rows,
// so a whole table costs one pass and the memory of its distinct values.
//
//   db::DistinctValues lists(connection, "SELECT Projekt, Titel FROM PartTabelle WHERE …", {…});
//   auto projects = lists.values("Projekt", {QString(), " "});  // without '' and ' '

#include "platform/db/Connection.h"

#include <QString>
#include <QVariantList>

#include <memory>
#include <vector>

namespace db {

class Recordset;

class DistinctValues {
public:
    // Reads the rows of a query on the connection, the values bound to its parameters in
    // order. Fails with the database's error.
    DistinctValues(const Connection& connection, const QString& sql, const QVariantList& parameters = {});
    ~DistinctValues();
    DistinctValues(const DistinctValues&) = delete;
    DistinctValues& operator=(const DistinctValues&) = delete;

    // The distinct values of a result column (names compare without regard to letter case)
    // as a read-only recordset of that column alone on the connection. The values of
    // leftOut are left out as "column <> value" leaves them out: Null with them. Fails with
    // NoSuchField.
    std::shared_ptr<Recordset> values(const QString& column, const QVariantList& leftOut = {}) const;

private:
    struct Column;
    Connection connection_;
    std::vector<std::unique_ptr<Column>> columns_;
};

}  // namespace db
