/*
 * Turns a filter condition into SQL and hands out sorted lists of distinct column values. The
 * constructor parses the criteria text once into SQL and bound parameters; each list then joins
 * that with the rights and status clauses. Lists of the named columns share one read, kept in the
 * object, while other requests run their own query.
 */
#include "tormida/filterdialog/ListQueries.h"

#include "platform/db/Connection.h"
#include "platform/db/Criteria.h"
#include "platform/db/DistinctValues.h"
#include "platform/db/Recordset.h"

namespace filterdialog {

namespace listqueries {

// The values a list's test leaves out, compared as the column compares them.
QVariantList leftOutBy(ColumnTest test)
{
    switch (test) {
    case ColumnTest::None:
        break;
    case ColumnTest::NotEmpty:
        return {QString()};
    case ColumnTest::NotEmptyOrBlank:
        return {QString(), QStringLiteral(" ")};
    case ColumnTest::NotZero:
        return {0};
    }
    return {};
}

}  // namespace listqueries

ListQuery::ListQuery(const db::Connection& connection, const QString& table, const QString& criteria,
                     const QString& rightsAnd, const QString& statusAnd, const QStringList& columns)
    : connection_(connection)
    , tableName_(table)
    , table_(connection.table(table))
    , rightsAnd_(rightsAnd)
    , statusAnd_(statusAnd)
    , columns_(columns)
{
    if (criteria.trimmed().isEmpty())
        return;
    // The brackets keep an OR inside the criteria from reaching past the rights clause: without
    // them, a OR b AND rights would let every row matching a through.
    const db::SqlCondition condition =
        db::Criteria::parse(criteria, runtime::DayOrder::MonthFirst).toSql(connection, table);
    criteriaSql_ = QStringLiteral(" AND (") + condition.sql + QStringLiteral(")");
    parameters_ = condition.parameters;
}

std::shared_ptr<db::DistinctValues> ListQuery::readLists(const QStringList& columns, bool withStatus) const
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(connection_.column(tableName_, column));
    // WHERE 1 = 1 lets each later clause start with AND, even when all the others are empty. Only
    // the criteria carry parameters, so their order holds with or without the status clause.
    const QString sql = QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table_
                        + QStringLiteral(" WHERE 1 = 1") + criteriaSql_ + rightsAnd_ + (withStatus ? statusAnd_ : QString());
    return std::make_shared<db::DistinctValues>(connection_, sql, parameters_);
}

std::shared_ptr<db::Recordset> ListQuery::distinctValues(const QString& column, ColumnTest test, bool withStatus) const
{
    // Without a status clause both settings of withStatus ask for the same rows, so the shared
    // read serves either.
    const bool kept = columns_.contains(column, Qt::CaseInsensitive) && (withStatus || statusAnd_.isEmpty());
    if (kept && !lists_)
        lists_ = readLists(columns_, true);
    const std::shared_ptr<db::DistinctValues> lists = kept ? lists_ : readLists({column}, withStatus);
    // The test is applied to the finished lists, not in the SQL, so one read serves columns with
    // different tests.
    return lists->values(column, listqueries::leftOutBy(test));
}

}  // namespace filterdialog
