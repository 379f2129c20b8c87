#pragma once
// The suite-wide settings rows of a configured office, which a demo database carries so
// that the programs start on it without a warning about a missing group.

#include <QString>

namespace db { class Connection; }

namespace tools {

// The order directory of the database at path: "<database folder>/Auftraege".
QString orderDirectoryOf(const QString& path);

// Writes the office rows ('!KV_Ini' in Feld1) of the database at path into connection:
// the general settings, the property and special table names, the order directory
// "<database folder>/Auftraege" (created here), check-in/out and forwarding switched on,
// a watch interval of ten seconds and the five change-time rows. Throws runtime::Error
// when the folder cannot be made, db::Error when a row cannot be written.
void writeOfficeSettings(const db::Connection& connection, const QString& path);

}  // namespace tools
