#pragma once
// The office's rows ('!KV_Ini') that every program reads at its start and warns about when
// they are missing, with the values the programs take without them: the general values,
// the display names, the captions of the special tables, the check-in/out and forwarding
// switches (off) and the order directory. A new database gets them from the database tool.

#include <QString>

namespace db { class Connection; }

namespace settings {

// Inserts the start rows into a new database in one transaction, the order directory
// naming orderDirectory. Throws db::Error when a row cannot be written.
void insertStartRows(const db::Connection& connection, const QString& orderDirectory);

}  // namespace settings
