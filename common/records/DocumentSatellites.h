#pragma once
// The user-defined properties that hang on a document row under its key.

#include <QString>

namespace db { class Connection; }

namespace records {

// Deletes the user-defined properties of the key from the property table of documentTable.
// Throws db::Error.
void deleteUserPropertyRows(const db::Connection& connection, const QString& documentTable, const QString& dokuBez,
                            const QString& revBez);

}  // namespace records
