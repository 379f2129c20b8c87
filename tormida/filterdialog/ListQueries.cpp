#include "tormida/filterdialog/ListQueries.h"

#include "platform/db/Connection.h"
#include "platform/db/Criteria.h"
#include "platform/db/Recordset.h"

#include <vector>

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
    const db::SqlCondition condition =
        db::Criteria::parse(criteria, runtime::DayOrder::MonthFirst).toSql(connection, table);
    criteriaSql_ = QStringLiteral(" AND (") + condition.sql + QStringLiteral(")");
    parameters_ = condition.parameters;
}

std::shared_ptr<db::Recordset> ListQuery::readRows(const QStringList& columns) const
{
    QStringList quoted;
    for (const QString& column : columns)
        quoted.append(connection_.column(tableName_, column));
    QString sql = QStringLiteral("SELECT ") + quoted.join(QStringLiteral(", "));
    if (!statusAnd_.isEmpty())
        sql += QStringLiteral(", CASE WHEN 1 = 1") + statusAnd_ + QStringLiteral(" THEN 1 ELSE 0 END");
    sql += QStringLiteral(" FROM ") + table_ + QStringLiteral(" WHERE 1 = 1") + criteriaSql_ + rightsAnd_;
    return std::make_shared<db::Recordset>(connection_, sql, parameters_, db::LockType::ReadOnly);
}

std::shared_ptr<db::Recordset> ListQuery::distinctValues(const QString& column, ColumnTest test, bool withStatus) const
{
    const bool kept = columns_.contains(column, Qt::CaseInsensitive);
    if (kept && !rows_)
        rows_ = readRows(columns_);
    const std::shared_ptr<db::Recordset> rows = kept ? rows_ : readRows({column});
    const int field = rows->fieldIndex(column);
    const int status = statusAnd_.isEmpty() || !withStatus ? -1 : rows->fieldCount() - 1;
    std::vector<int> indices;
    indices.reserve(size_t(rows->recordCount()));
    for (int i = 0; i < rows->recordCount(); ++i)
        if (status < 0 || rows->integerAt(i, status).value_or(0) != 0)
            indices.push_back(i);
    return rows->distinctValues(field, indices, listqueries::leftOutBy(test));
}

}  // namespace filterdialog
