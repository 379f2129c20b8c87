#include "tormida/infopages/UserPropertyRows.h"

#include "platform/db/Recordset.h"
#include "tormida/infopages/TableNames.h"

namespace infopages {

void openUserProperties(db::Recordset& rows, const db::Connection& connection, const QString& table,
                        const QString& dokuBez, const QString& revBez)
{
    // One statement: the address table's Kennung index answers each name.
    rows.open(connection,
              QStringLiteral("SELECT DISTINCT p.Name AS Name, p.Wert AS Wert, EXISTS (SELECT 1 FROM Adresstabelle a "
                             "WHERE a.Kennung = p.Name) AS Recipient FROM %1 p WHERE p.DokuBez = ? AND p.RevBez = ?")
                  .arg(checkedPropertyTable(table)),
              {dokuBez, revBez}, db::LockType::ReadOnly);
}

}  // namespace infopages
