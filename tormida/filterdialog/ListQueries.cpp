#include "tormida/filterdialog/ListQueries.h"

#include "platform/db/Connection.h"
#include "platform/db/Criteria.h"
#include "platform/db/Recordset.h"

namespace filterdialog {

ListQuery::ListQuery(const db::Connection& connection, const QString& table, const QString& criteria,
                     const QString& rightsAnd, const QString& statusAnd)
    : connection_(connection)
    , tableName_(table)
    , table_(connection.table(table))
    , rightsAnd_(rightsAnd)
    , statusAnd_(statusAnd)
{
    if (criteria.trimmed().isEmpty())
        return;
    const db::SqlCondition condition =
        db::Criteria::parse(criteria, runtime::DayOrder::MonthFirst).toSql(connection, table);
    criteriaSql_ = QStringLiteral(" AND (") + condition.sql + QStringLiteral(")");
    parameters_ = condition.parameters;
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
    sql += criteriaSql_ + rightsAnd_;
    if (withStatus)
        sql += statusAnd_;
    sql += QStringLiteral(" ORDER BY ") + quoted;
    return std::make_shared<db::Recordset>(connection_, sql, parameters_, db::LockType::ReadOnly);
}

}  // namespace filterdialog
