#pragma once
// The mark of an order directory. The database tool marks the order directory it makes for
// a new database with a file in it, and the database's settings row ('!KV_Ini', 'Plot',
// 'Kennzeichen') names the directory so marked and the mark. A marked directory whose mark
// is missing is not the one the tool made but the empty mount point of a share that is
// away, which the programs must leave alone. A directory no row names (the order directory
// of a database made before marks, or one the office configured by hand) is used as it
// stands.

#include <QString>

namespace db { class Connection; }
namespace os { class OpenFolder; }

namespace settings {

// The name of the file that marks an order directory.
inline constexpr char16_t kOrderDirectoryMarkName[] = u".Kelvana-Auftragsverzeichnis";

// Marks the order directory open as directory for the database of connection: the mark
// file in it (one standing there stays) and the row naming the directory by its path text.
// Throws runtime::Error with its cause when the file cannot be made, db::Error when the row
// cannot be written.
void markOrderDirectory(const db::Connection& connection, const os::OpenFolder& directory);

// Why nothing may be made in the order directory path, open as directory, as it is now: a
// German text naming it and the missing mark when the database of connection marks it and
// its mark is not in it; empty when something may. Throws db::Error when the row cannot be read.
QString missingOrderDirectoryMark(const db::Connection& connection, const QString& path, const os::OpenFolder& directory);

}  // namespace settings
