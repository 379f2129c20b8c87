#pragma once
// A new office's database: the schema's empty database with the rows every program reads at
// its start and the order directory beside it; and the further rows of the demo's office.

#include <QString>

#include <functional>

namespace db { class Connection; }

namespace tools {

// The order directory of the database at path: "<database folder>/Auftraege".
QString orderDirectoryOf(const QString& path);

// Builds the new database at path as `create` does (buildDatabase): the zip defaults, the
// start rows naming the order directory "<database folder>/Auftraege" (made here when it is
// missing, and removed again, while empty, when the build fails), then what fill writes.
// Throws runtime::Error (db::Error included).
void createOfficeDatabase(const QString& path, const std::function<void(const db::Connection&)>& fill = {});

// Writes the demo office's further rows into connection: check-in/out and forwarding
// switched on, a watch interval of ten seconds and the five change-time rows. Throws
// db::Error when a row cannot be written.
void writeDemoOfficeSettings(const db::Connection& connection);

}  // namespace tools
