#pragma once
// Files entered in a test's database as the programs enter them, for the code that acts
// only on what the database registers.

#include <QString>

namespace db { class Connection; }

// Enters path: a CAD document (by its ending) as a row of its type's table, named after
// its file; any other file as an additional document of the document owner, sent with orders.
void registerFile(const db::Connection& connection, const QString& path, const QString& owner = QStringLiteral("/Konstr/Haupt.asm"));
