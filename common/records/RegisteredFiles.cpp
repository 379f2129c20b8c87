#include "common/records/RegisteredFiles.h"

#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"

#include <QHash>
#include <QStringList>

namespace records {

namespace registered_files {

    // One query over every document table, each part found through its filename index;
    // the path is bound once, as the parameter ":filename".
    QString documentTablesQuery()
    {
        QStringList parts;
        for (const QString& table : documentTables())
            parts << QStringLiteral("SELECT 1 FROM ") + db::Connection::quoteIdentifier(table) + QStringLiteral(" WHERE ")
                         + db::samePath(QStringLiteral("filename"));
        return parts.join(QStringLiteral(" UNION ALL "));
    }

}  // namespace registered_files

bool DocumentTableNamesPath(const db::Connection& connection, const QString& path)
{
    static const QString query = registered_files::documentTablesQuery() + QStringLiteral(" LIMIT 1");
    return connection.firstRow(query, {path}).has_value();
}

bool DatabaseRegistersFile(const db::Connection& connection, const QString& path)
{
    // A CAD document is looked for in its type's table first: one index look-up for the
    // usual case.
    static const QHash<int, QString> ownTableQueries = [] {
        QHash<int, QString> queries;
        for (const int type : {kDocTypePart, kDocTypeDraft, kDocTypeAssemb, kDocTypeSheetM, kDocTypeWeld})
            queries.insert(type, QStringLiteral("SELECT 1 FROM ") + documentTableOf(type) + QStringLiteral(" WHERE ")
                                     + db::samePath(QStringLiteral("filename")) + QStringLiteral(" LIMIT 1"));
        return queries;
    }();
    const auto own = ownTableQueries.constFind(FileFormatFromExtension(path));
    if (own != ownTableQueries.cend() && connection.firstRow(*own, {path}))
        return true;
    // An additional document is stored with its send mark "/J" or without one.
    static const QString query = registered_files::documentTablesQuery() + QStringLiteral(" UNION ALL SELECT 1 FROM ")
                                 + kVerbindungPartZusDoku + QStringLiteral(" WHERE ")
                                 + db::samePathIn(QStringLiteral("ZusDokufilename"), 2, QStringLiteral("zus"))
                                 + QStringLiteral(" UNION ALL SELECT 1 FROM ") + kTIFFTabelle + QStringLiteral(" WHERE ")
                                 + db::samePath(QStringLiteral("filename")) + QStringLiteral(" LIMIT 1");
    return connection.firstRow(query, {path, path, QString(path + QStringLiteral("/J"))}).has_value();
}

}  // namespace records
