#pragma once
// The distinct-value queries behind the filter dialog's lists: one document table, a
// condition given as criteria text (read month first, every value bound), then the
// program's fixed rights and status clauses (" AND (…)" or empty). Lists are static,
// read-only and ordered by their column. At the first list, the rows that pass
// the condition are gathered once into a table of this connection (TEMP), so that each
// further list reads only those rows instead of testing the condition on the whole table.

#include <QString>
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
    // The lists of table under criteria (empty: every row), then rightsAnd and statusAnd.
    // Fails with the database's error on an unknown table or column, or on a criteria
    // text it cannot read.
    ListQuery(const db::Connection& connection, const QString& table, const QString& criteria = {},
              const QString& rightsAnd = {}, const QString& statusAnd = {});

    // The distinct values of column under the test and the whole condition; withStatus
    // false leaves the status clause out.
    std::shared_ptr<db::Recordset> distinctValues(const QString& column, ColumnTest test,
                                                  bool withStatus = true) const;

private:
    // The rows under the condition (and whether each passes the status clause) in the
    // connection's kept row table, gathered when no other query holds it.
    void gatherRows() const;

    const db::Connection& connection_;
    QString tableName_;
    QString table_;
    QString criteriaSql_;
    QVariantList parameters_;
    QString rightsAnd_;
    QString statusAnd_;
    int gathering_ = 0;
};

}  // namespace filterdialog
