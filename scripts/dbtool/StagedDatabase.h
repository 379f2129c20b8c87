#pragma once
// A new database written all or nothing: built under a temporary name in the folder of
// its path, with its key file, and moved into place only when everything is written.

#include <QString>

#include <functional>

namespace db { class Connection; }

namespace tools {

// Creates the schema's empty database with key file and default zip password, lets fill
// write the rest into it, and then moves database and key file to path and its key file
// name (neither replacing an existing file). Any failure removes what was made, so that
// nothing is left and a rerun starts afresh; it throws runtime::Error (db::Error included).
void buildDatabase(const QString& path, const std::function<void(const db::Connection&)>& fill);

}  // namespace tools
