#include "tormida/filterdialog/ListQueries.h"

#include "platform/db/Connection.h"
#include "platform/db/Criteria.h"
#include "platform/db/Recordset.h"

namespace filterdialog {

namespace listqueries {

// The connection's table of gathered rows: rowid and the status clause's verdict.
const QString kRowTable = QStringLiteral("temp.kelvana_list_rows");

// Which query's rows the row table holds: each query takes a new number, and the one
// that gathered last is the one whose rows are there.
int& lastGathered()
{
    thread_local int gathered = 0;
    return gathered;
}

int nextGathering()
{
    thread_local int counter = 0;
    return ++counter;
}

}  // namespace listqueries

ListQuery::ListQuery(const db::Connection& connection, const QString& table, const QString& criteria,
                     const QString& rightsAnd, const QString& statusAnd)
    : connection_(connection)
    , tableName_(table)
    , table_(connection.table(table))
    , rightsAnd_(rightsAnd)
    , statusAnd_(statusAnd)
    , gathering_(listqueries::nextGathering())
{
    if (criteria.trimmed().isEmpty())
        return;
    const db::SqlCondition condition =
        db::Criteria::parse(criteria, runtime::DayOrder::MonthFirst).toSql(connection, table);
    criteriaSql_ = QStringLiteral(" AND (") + condition.sql + QStringLiteral(")");
    parameters_ = condition.parameters;
}

void ListQuery::gatherRows() const
{
    using namespace listqueries;
    if (lastGathered() == gathering_)
        return;
    connection_.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS kelvana_list_rows "
                                       "(id INTEGER PRIMARY KEY, status INTEGER)"));
    connection_.execute(QStringLiteral("DELETE FROM ") + kRowTable);
    lastGathered() = 0;
    connection_.execute(QStringLiteral("INSERT INTO ") + kRowTable + QStringLiteral(" SELECT rowid, (1 = 1")
                            + statusAnd_ + QStringLiteral(") FROM ") + table_ + QStringLiteral(" WHERE 1 = 1")
                            + criteriaSql_ + rightsAnd_,
                        parameters_);
    lastGathered() = gathering_;
}

std::shared_ptr<db::Recordset> ListQuery::distinctValues(const QString& column, ColumnTest test, bool withStatus) const
{
    const QString quoted = connection_.column(tableName_, column);
    QString sql = QStringLiteral("SELECT DISTINCT ") + quoted + QStringLiteral(" FROM ") + table_
                  + QStringLiteral(" WHERE ");
    switch (test) {
    case ColumnTest::None:
        sql += QStringLiteral("1 = 1");
        break;
    // Unequal, which for these two texts is the same as NOT LIKE and spares the pattern match.
    case ColumnTest::NotEmpty:
        sql += quoted + QStringLiteral(" <> ''");
        break;
    case ColumnTest::NotEmptyOrBlank:
        sql += quoted + QStringLiteral(" <> '' AND ") + quoted + QStringLiteral(" <> ' '");
        break;
    case ColumnTest::NotZero:
        sql += quoted + QStringLiteral(" <> 0");
        break;
    }
    // A whole table has nothing to gather.
    const bool filtered = !criteriaSql_.isEmpty() || !rightsAnd_.isEmpty() || (withStatus && !statusAnd_.isEmpty());
    QVariantList parameters;
    if (filtered) {
        gatherRows();
        sql += QStringLiteral(" AND rowid IN (SELECT id FROM ") + listqueries::kRowTable
               + (withStatus && !statusAnd_.isEmpty() ? QStringLiteral(" WHERE status)") : QStringLiteral(")"));
    } else {
        sql += criteriaSql_ + rightsAnd_;
        if (withStatus)
            sql += statusAnd_;
        parameters = parameters_;
    }
    sql += QStringLiteral(" ORDER BY ") + quoted;
    return std::make_shared<db::Recordset>(connection_, sql, parameters, db::LockType::ReadOnly);
}

}  // namespace filterdialog
