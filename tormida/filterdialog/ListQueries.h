#pragma once
// The distinct-value lists behind the filter dialog: one document table, a condition
// given as criteria text (read month first, every value bound), then the program's fixed
// rights and status clauses (" AND (…)" or empty). Lists are static, read-only and ordered
// by their column. The rows under the whole condition are read once, with every column
// whose lists the caller names, keeping only each column's distinct values, as the
// database's DISTINCT and ORDER BY would give them.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace db {
class Connection;
class DistinctValues;
class Recordset;
}

namespace filterdialog {

// Which values of its column a list leaves out.
enum class ColumnTest {
    None,            // every value
    NotEmpty,        // '' (and Null)
    NotEmptyOrBlank, // '' and ' ' (and Null)
    NotZero,         // 0 (and Null)
};

class ListQuery {
public:
    // The lists of table under criteria (empty: every row), then rightsAnd and statusAnd;
    // the rows of columns under the whole condition are read together at the first list
    // of one of them. Fails with the database's error on an unknown table or on a criteria
    // text it cannot read.
    ListQuery(const db::Connection& connection, const QString& table, const QString& criteria = {},
              const QString& rightsAnd = {}, const QString& statusAnd = {}, const QStringList& columns = {});

    // The distinct values of column under the test and the whole condition; withStatus
    // false leaves the status clause out. A column outside those given, or a list without
    // the status clause, reads its column alone. Fails with the database's error on an
    // unknown column.
    std::shared_ptr<db::Recordset> distinctValues(const QString& column, ColumnTest test,
                                                  bool withStatus = true) const;

private:
    // The distinct values of the columns among the rows under the condition, with or
    // without the status clause.
    std::shared_ptr<db::DistinctValues> readLists(const QStringList& columns, bool withStatus) const;

    const db::Connection& connection_;
    QString tableName_;
    QString table_;
    QString criteriaSql_;
    QVariantList parameters_;
    QString rightsAnd_;
    QString statusAnd_;
    QStringList columns_;
    mutable std::shared_ptr<db::DistinctValues> lists_;  // the lists of columns_, once read
};

}  // namespace filterdialog
