#pragma once
// The database side of the property runs: one column of a document's row set, its
// user-defined property rows or its additional-document links deleted, each found by the
// full path of its file. Each reports its own failure (box unless log-only, protocol,
// error box) and returns false, so that the file's worker can roll its transaction back.

#include <QString>

struct EventLog;
namespace db { class Connection; }

namespace maintenance {

// True for a column the property runs may set: the standard columns, Stichwoerter,
// Aenderung, Hauptmerkmal_A to _G, Hauptwert_a to _g, Alias_a to _g.
bool isPropertyColumn(const QString& column);

// Sets column of the first row of table whose filename is path to value, as text; no row
// changes nothing. An empty table does nothing; a column that isPropertyColumn refuses is
// a failure.
bool SetDocColumnByPath(EventLog& log, const db::Connection& connection, const QString& table, const QString& path,
                        const QString& column, const QString& value);
// Deletes the user-defined property rows of the document whose filename is path in the
// table of its extension; nothing for another extension or without a row.
bool DeleteUserPropRowsByPath(EventLog& log, const db::Connection& connection, const QString& path);
// Deletes every additional-document link of path.
bool DeleteZusDokuLinks(EventLog& log, const db::Connection& connection, const QString& path);

}  // namespace maintenance
