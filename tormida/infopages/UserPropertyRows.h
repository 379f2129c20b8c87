#pragma once
// The user-defined properties of a document, each marked whether it records a dispatch:
// its name is a Kennung of the address table.

#include <QString>

namespace db {
class Connection;
class Recordset;
}  // namespace db

namespace infopages {

// Opens the distinct Name and Wert of the document's rows in the user-defined-property
// table (checked against the program's list) with the Boolean field Recipient; read-only.
void openUserProperties(db::Recordset& rows, const db::Connection& connection, const QString& table,
                        const QString& dokuBez, const QString& revBez);

}  // namespace infopages
