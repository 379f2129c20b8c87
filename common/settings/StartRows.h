#pragma once
// The office's rows ('!KV_Ini') that the programs read at their start or in the workbench
// and warn about or point to when they are missing, with the values the programs take
// without them: the general values, the display names, the captions of the special tables,
// the check-in/out and forwarding switches (off), the watch interval 'Timeinterval' (0: no
// watch), one 'Dimension' row without a name (the general names of the main values, none
// yet) and the order directory. A new database gets them from the database tool.

#include <QString>

namespace db { class Connection; }

namespace settings {

// The start rows' revision setting RevTrennBez: the separator of a file name's revision
// suffix, then the first revision ("-A": Welle-A.par, Welle-B.par, …).
inline constexpr char16_t kStartRevTrennBez[] = u"-A";

// Inserts the start rows into a new database in one transaction, the order directory
// naming orderDirectory. Throws db::Error when a row cannot be written.
void insertStartRows(const db::Connection& connection, const QString& orderDirectory);

}  // namespace settings
