#pragma once
// The documents of a browser table taken into the plot list: the statement that reads
// the rows the table's filter lets through, built from its criteria with every value
// bound, and the rows appended with the plot data of the order kind.

#include <QString>
#include <QVariantList>

#include <memory>
#include <optional>

namespace db {
class Connection;
class Recordset;
}
namespace settings {
struct OutputDefaults;
}

namespace plotlist {

// What a take-over reads of the current table's filter state. Criteria are texts of the
// recordset filter form (Like with "*"); clauses may begin with "WHERE" or "AND".
struct TakeOverFilter {
    QString table;             // the document table
    QString criterion;         // the table's filter criteria; "" none
    QString statusClause;      // the status restriction; "" none
    std::optional<QString> dateCriterion;  // set while the date filter is the browser's mode
    QString rightsClause;      // the states the user may see; "" every state
};

// A statement with its bound values.
struct TakeOverQuery {
    QString sql;
    QVariantList parameters;
};

// The statement of a filtered table: its criterion or, with neither criterion nor status
// restriction, the date criterion; then the status restriction and the rights. None when
// that leaves no condition. Fails with the database's error on a field the table lacks.
std::optional<TakeOverQuery> filteredTableQuery(const db::Connection& connection, const TakeOverFilter& filter);

// The statement of a table without filter: every row of the states the rights show.
TakeOverQuery wholeTableQuery(const db::Connection& connection, const QString& table, const QString& rightsClause);

// The rows of a take-over statement: DokuBez, RevBez, Dateiname, filename and Status,
// sorted by DokuBez and RevBez descending; static and read-only.
std::shared_ptr<db::Recordset> openTakeOver(const db::Connection& connection, const TakeOverQuery& query);

// Appends a row to list for each row of source from its first to its end, with the
// document's fields and plotData when given (else empty plot fields); source is left
// behind its last row.
void appendDocuments(db::Recordset& list, db::Recordset& source, const settings::OutputDefaults* plotData);

}  // namespace plotlist
