#pragma once
// A new database written all or nothing: built under a temporary name in the folder of
// its path, with its key file, and moved into place only when everything is written. The
// temporary name tells the computer and the run that builds it
// (".<name>.<computer>.<process id>.<process start>.<random>.part.kvdb"), so that a later
// build removes what a killed one left, and never what a running one holds.

#include <QString>

#include <functional>
#include <optional>

#include <sys/types.h>

namespace db { class Connection; }

namespace tools {

// What stands under the key file name of a database path where no database stands.
enum class KeyWithoutDatabase {
    None,       // nothing: the build makes a new key file
    TakeOver,   // a key file of this user's that no database took (a build ended between
                // placing its key and its database left it): the build seals with it
    Refused,    // anything else (another user's, a link, no key): left as it is
};
// What stands under path's key file name, judged as buildDatabase judges it.
KeyWithoutDatabase keyWithoutDatabase(const QString& path);

// Creates the schema's empty database with key file and default zip password, lets fill
// write the rest into it, and then moves key file and database to path and its key file
// name (neither replacing an existing file); a key file to take over stays in its place
// and seals the new database. With a group, the database (0660) and its key file (0640)
// are the group's before they take their names. First it removes the files that builds of
// path killed on this computer left. Any failure before the key file took its name removes
// what was made, so that nothing is left and a rerun starts afresh; after that the key file
// stays for the next build to take over. It throws runtime::Error, whose text names path
// and never the temporary name.
void buildDatabase(const QString& path, const std::function<void(const db::Connection&)>& fill,
                   std::optional<gid_t> group = std::nullopt);

// Gives the file or folder at path (never a link) group and mode; throws runtime::Error
// with the system's cause when it cannot.
void shareWithGroup(const QString& path, gid_t group, unsigned mode);

}  // namespace tools
