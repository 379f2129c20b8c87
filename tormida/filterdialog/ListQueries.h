#pragma once
// The distinct-value lists behind the filter dialog: one document table, a condition
// given as criteria text (read month first, every value bound), then the program's fixed
// rights and status clauses (" AND (…)" or empty). Lists are static, read-only and ordered
// by their column. The rows that pass the condition are read once, with every column the
// lists will take and whether each row passes the status clause; each list is then made
// from those rows in memory, as the database's DISTINCT and ORDER BY would make it.

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

namespace db {
class Connection;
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
    // the rows of columns are read together at the first list of one of them. Fails with
    // the database's error on an unknown table or on a criteria text it cannot read.
    ListQuery(const db::Connection& connection, const QString& table, const QString& criteria = {},
              const QString& rightsAnd = {}, const QString& statusAnd = {}, const QStringList& columns = {});

    // The distinct values of column under the test and the whole condition; withStatus
    // false leaves the status clause out. A column outside those given is read alone.
    // Fails with the database's error on an unknown column.
    std::shared_ptr<db::Recordset> distinctValues(const QString& column, ColumnTest test,
                                                  bool withStatus = true) const;

private:
    // The rows under the condition without the status clause: the columns, then (when
    // there is a status clause) 1 for the rows that pass it and 0 for the others.
    std::shared_ptr<db::Recordset> readRows(const QStringList& columns) const;

    const db::Connection& connection_;
    QString tableName_;
    QString table_;
    QString criteriaSql_;
    QVariantList parameters_;
    QString rightsAnd_;
    QString statusAnd_;
    QStringList columns_;
    mutable std::shared_ptr<db::Recordset> rows_;  // the rows of columns_, once read
};

}  // namespace filterdialog
