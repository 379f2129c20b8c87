#include "common/records/DocumentSatellites.h"

#include "common/records/DocumentTables.h"
#include "platform/db/Connection.h"

namespace records {

void deleteUserPropertyRows(const db::Connection& connection, const QString& documentTable, const QString& dokuBez,
                            const QString& revBez)
{
    connection.execute(QStringLiteral("DELETE FROM ") + db::Connection::quoteIdentifier(userPropertyTableOf(documentTable))
                           + QStringLiteral(" WHERE DokuBez = ? AND RevBez = ?"),
                       {dokuBez, revBez});
}

}  // namespace records
