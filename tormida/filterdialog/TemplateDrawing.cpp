#include "tormida/filterdialog/TemplateDrawing.h"

#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Criteria.h"

#include <QStringList>

namespace filterdialog {

namespace templatedrawing {

const QStringList kDeeperColumns{QStringLiteral("Hauptmerkmal_D"), QStringLiteral("Hauptmerkmal_E"),
                                 QStringLiteral("Hauptmerkmal_F"), QStringLiteral("Hauptmerkmal_G")};

// The tests of one step: every deeper column from level + 1 down to the last one kept.
QString stepSuffix(int level, int lastKept)
{
    QString suffix;
    for (int column = level + 1; column <= lastKept; ++column)
        suffix += QStringLiteral(" AND ") + kDeeperColumns[column - 2] + QStringLiteral(" = ''");
    return suffix;
}

}  // namespace templatedrawing

QString FindTemplateDrawing(const db::Connection& connection, ui::Ui& ui, QWidget* mainWindow, int level,
                            const QString& clause, int& count)
{
    using namespace templatedrawing;
    count = 0;
    if (clause.isEmpty() || level < 1 || level > 5)
        return QString();
    try {
        const QString table = QStringLiteral("DraftTabelle");
        const db::SqlCondition path =
            db::Criteria::parse(clause, runtime::DayOrder::MonthFirst).toSql(connection, table);
        for (int lastKept = 5; lastKept >= level; --lastKept) {
            const QList<QVariantList> rows = connection.allRows(
                QStringLiteral("SELECT DISTINCT filename FROM DraftTabelle WHERE Kategorie LIKE 'KV_Vorlage' AND (")
                    + path.sql + QStringLiteral(")") + stepSuffix(level, lastKept) + QStringLiteral(" ORDER BY filename"),
                path.parameters);
            if (!rows.isEmpty()) {
                count = int(rows.size());
                return rows.first().value(0).toString();
            }
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, mainWindow, QStringLiteral("DA-Zada: Ermitteln der Vorlage"),
                               QStringLiteral("Fehler beim Ermitteln der Vorlage!"), caught);
    }
    return QString();
}

}  // namespace filterdialog
