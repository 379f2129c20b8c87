#pragma once
// The rows that hang on a document row: its user-defined properties under its key, its
// additional-document links and the structure links it holds under its path. Whoever
// deletes a document row deletes these in the same transaction.

#include <QString>

namespace db { class Connection; }

namespace records {

// Deletes the user-defined properties of the key from the property table of documentTable.
// Throws db::Error.
void deleteUserPropertyRows(const db::Connection& connection, const QString& documentTable, const QString& dokuBez,
                            const QString& revBez);
// Deletes the additional-document links of path and the links it holds as assembly,
// drawing or weldment. Throws db::Error.
void deletePathSatellites(const db::Connection& connection, const QString& path);

}  // namespace records
