#pragma once
// Internal to platform/db: the files SQLite and the layer make beside a database file (its
// rollback journal, its writers' turn) take the database's group and permission bits, so
// that every account that may write the database may use them. A new file takes its
// maker's own group otherwise (Debian gives every account one of its own), and another
// account of the office could then neither write while the maker's program runs nor roll
// back what a killed writer left in the journal.

namespace db {

// Gives the file open at fd, made beside the database at databasePath, the database's group
// (where this user is one of it) and its read and write bits; changes nothing it cannot.
void shareLikeDatabase(int fd, const char* databasePath) noexcept;

// The name of the SQLite file system every database of the layer is opened through: the
// system's own (registered once), except that a rollback journal or WAL file about to be
// opened for writing is first made with the database's group and mode, or given them where
// it is this user's own and lacks them.
const char* besideFilesVfs();

}  // namespace db
