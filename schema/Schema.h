#pragma once
// The empty Kelvana database: every table and index the programs use, from the SQL
// files of this folder. The one place where a database file is created.

#include "platform/db/Connection.h"

#include <QString>

namespace schema {

// Creates a new, empty Kelvana database file at path and returns the open connection.
// An existing file is refused; a failure leaves no file behind. Throws db::Error.
db::Connection createDatabase(const QString& path);

}  // namespace schema
