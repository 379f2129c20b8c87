#pragma once
// A new office's database: the schema's empty database with the rows every program reads at
// its start and the order directory beside it; and the further rows of the demo's office.

#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

namespace db { class Connection; }

namespace tools {

// The order directory of the database at path: "<database folder>/Auftraege".
QString orderDirectoryOf(const QString& path);

// Builds the new database at path as `create` does (buildDatabase): the zip defaults, the
// start rows naming the order directory "<database folder>/Auftraege" (made here when it is
// missing, and removed again when the build fails) and its mark (settings/OrderDirectoryMark),
// then what fill writes. With a group the office is the group's: the database 0660, its key
// 0640 and an order directory made here 2770 (its folders the group's too), all of that
// group. Throws runtime::Error (db::Error included), whose text names path and the system's
// cause.
void createOfficeDatabase(const QString& path, const std::function<void(const db::Connection&)>& fill = {},
                          std::optional<gid_t> group = std::nullopt);

// Writes the demo office's further rows into connection: check-in/out and forwarding
// switched on, a watch interval of ten seconds and the five change-time rows. Throws
// db::Error when a row cannot be written.
void writeDemoOfficeSettings(const db::Connection& connection);

}  // namespace tools
