#include "common/records/DocumentSatellites.h"

#include "common/records/DocumentTables.h"
#include "platform/db/Connection.h"

namespace records {

namespace document_satellites {

void deleteRowsWhere(const db::Connection& connection, const QString& table, const QString& condition,
                     const QVariantList& values)
{
    connection.execute(QStringLiteral("DELETE FROM ") + db::Connection::quoteIdentifier(table) +
                           QStringLiteral(" WHERE ") + condition,
                       values);
}

}  // namespace document_satellites

void deleteUserPropertyRows(const db::Connection& connection, const QString& documentTable, const QString& dokuBez,
                            const QString& revBez)
{
    document_satellites::deleteRowsWhere(connection, userPropertyTableOf(documentTable),
                                         QStringLiteral("DokuBez = ? AND RevBez = ?"), {dokuBez, revBez});
}

void deletePathSatellites(const db::Connection& connection, const QString& path)
{
    using document_satellites::deleteRowsWhere;
    deleteRowsWhere(connection, kVerbindungPartZusDoku, QStringLiteral("Dokufilename = ?"), {path});
    deleteRowsWhere(connection, kZusBauPart, QStringLiteral("Assembfilename = ?"), {path});
    deleteRowsWhere(connection, kZusBauSubAss, QStringLiteral("Assembfilename = ?"), {path});
    deleteRowsWhere(connection, kVerbindungDraftPart, QStringLiteral("filenameDraft = ?"), {path});
    deleteRowsWhere(connection, kVerbindungWeldAssemb, QStringLiteral("filenameWeld = ?"), {path});
}

}  // namespace records
