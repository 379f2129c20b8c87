/*
 * Reads documents from a database table and appends them to the plot list. filteredTableQuery or
 * wholeTableQuery turns clauses into SQL text with separate parameters, openTakeOver runs that
 * query, and appendDocuments copies the resulting rows. The five document columns tie the steps
 * together: the query selects them and the copy looks them up by name in both recordsets.
 */
#include "tormida/plotlist/TakeOver.h"

#include "common/settings/OutputDefaults.h"
#include "platform/db/Connection.h"
#include "platform/db/Criteria.h"
#include "platform/db/Query.h"
#include "platform/db/Recordset.h"

#include <QRegularExpression>
#include <QStringList>

#include <array>

namespace plotlist {

namespace takeover {

// The order counts: appendDocuments treats index 4, Status, as a number. A new name here must also
// go into the SELECT list of selectWhere.
const std::array<QString, 5> kDocumentFields{QStringLiteral("DokuBez"), QStringLiteral("RevBez"),
                                             QStringLiteral("Dateiname"), QStringLiteral("filename"),
                                             QStringLiteral("Status")};

// A clause without its leading WHERE or AND.
QString withoutKeyword(const QString& clause)
{
    // Only one keyword at the very start is removed, in any case: " and Status = 1" becomes
    // "Status = 1". The word boundary keeps a name such as "Android" whole.
    static const QRegularExpression keyword(QStringLiteral("^\\s*(WHERE|AND)\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    return QString(clause).remove(keyword).trimmed();
}

// The parts joined by AND, each read as criteria and checked against the table.
TakeOverQuery selectWhere(const db::Connection& connection, const QString& table, const QStringList& conditions)
{
    TakeOverQuery query{QStringLiteral("SELECT DokuBez, RevBez, Dateiname, filename, Status FROM ")
                            + connection.table(table),
                        {}};
    QStringList parts;
    for (const QString& condition : conditions) {
        const db::SqlCondition sql =
            db::Criteria::parse(condition, runtime::DayOrder::MonthFirst).toSql(connection, table);
        // The brackets hold an OR inside one condition together. Without them, "a OR b AND rights"
        // would apply the rights to b only.
        parts.append(QStringLiteral("(") + sql.sql + QStringLiteral(")"));
        // Added in the same order as the SQL parts, so the values line up with their places in the
        // text.
        query.parameters.append(sql.parameters);
    }
    if (!parts.isEmpty())
        query.sql += QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
    // Within a document the revisions come in descending order, B before A.
    query.sql += QStringLiteral(" ORDER BY DokuBez, RevBez DESC");
    return query;
}

}  // namespace takeover

// Returns nothing when no filter is set, so the caller can tell this from a query without hits. A
// criterion and a status are combined; the date counts only when both are empty.
std::optional<TakeOverQuery> filteredTableQuery(const db::Connection& connection, const TakeOverFilter& filter)
{
    using namespace takeover;
    const QString criterion = withoutKeyword(filter.criterion);
    const QString status = withoutKeyword(filter.statusClause);
    QStringList conditions;
    if (!criterion.isEmpty())
        conditions.append(criterion);
    else if (status.isEmpty() && filter.dateCriterion)
        conditions.append(withoutKeyword(*filter.dateCriterion));
    if (!status.isEmpty())
        conditions.append(status);
    // A date criterion may be blank or a bare "WHERE" and leave an empty string, which must not
    // count as a filter.
    conditions.removeAll(QString());
    if (conditions.isEmpty())
        return std::nullopt;
    // Added after the check for emptiness, so a rights clause alone does not pass for a filter.
    const QString rights = withoutKeyword(filter.rightsClause);
    if (!rights.isEmpty())
        conditions.append(rights);
    return selectWhere(connection, filter.table, conditions);
}

// Without a filter the rights clause still limits the rows; if it is empty too, the query has no
// WHERE.
TakeOverQuery wholeTableQuery(const db::Connection& connection, const QString& table, const QString& rightsClause)
{
    const QString rights = takeover::withoutKeyword(rightsClause);
    return takeover::selectWhere(connection, table, rights.isEmpty() ? QStringList() : QStringList{rights});
}

std::shared_ptr<db::Recordset> openTakeOver(const db::Connection& connection, const TakeOverQuery& query)
{
    db::Query statement(connection, query.sql);
    auto rows = std::make_shared<db::Recordset>();
    rows->open(statement, query.parameters);
    return rows;
}

// Appends one list row per source row. Without plotData the plot columns take the values of a
// default-constructed OutputDefaults.
void appendDocuments(db::Recordset& list, db::Recordset& source, const settings::OutputDefaults* plotData)
{
    using namespace takeover;
    std::array<int, 5> from{};
    std::array<int, 5> to{};
    for (size_t i = 0; i < kDocumentFields.size(); ++i) {
        from[i] = source.fieldIndex(kDocumentFields[i]);
        to[i] = list.fieldIndex(kDocumentFields[i]);
    }
    const std::array<int, 6> plotFields{list.fieldIndex(QStringLiteral("Printer")),
                                        list.fieldIndex(QStringLiteral("PaperSize")),
                                        list.fieldIndex(QStringLiteral("ColorMode")),
                                        list.fieldIndex(QStringLiteral("NumCopies")),
                                        list.fieldIndex(QStringLiteral("Orientation")),
                                        list.fieldIndex(QStringLiteral("Plotscale"))};
    // Must live as long as the reference below, which may point to it.
    const settings::OutputDefaults none;
    const settings::OutputDefaults& data = plotData ? *plotData : none;
    const std::array<QVariant, 6> plotValues{data.Printer,          data.PaperSize,   data.ColorMode,
                                             int(data.NumCopies),  data.Orientation, data.PlotScale};
    const std::array<int, 2> dateFields{list.fieldIndex(QStringLiteral("BasisDate")),
                                        list.fieldIndex(QStringLiteral("ExportDate"))};
    // Leaves before moveFirst, so an empty source adds nothing.
    if (source.recordCount() == 0)
        return;
    for (source.moveFirst(); !source.eof(); source.moveNext()) {
        list.addNew();
        for (const int field : dateFields)
            list.setValue(field, QString());
        for (size_t i = 0; i < from.size(); ++i) {
            const QVariant value = source.value(from[i]);
            // Status is stored as a number, the other four as text; a status that cannot be
            // converted becomes 0.
            list.setValue(to[i], i == 4 ? QVariant(value.toInt()) : QVariant(value.toString()));
        }
        for (size_t i = 0; i < plotFields.size(); ++i)
            list.setValue(plotFields[i], plotValues[i]);
        list.update();
    }
}

}  // namespace plotlist
