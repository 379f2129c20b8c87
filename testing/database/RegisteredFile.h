#pragma once
// Files entered in a test's database as the programs enter them, for the code that acts
// only on what the database registers.

#include <QString>
#include <QStringList>

namespace db { class Connection; }

// Enters path: a CAD document (by its ending) as a row of its type's table, named after
// its file (with a number after the name where it is taken; once for a path); any other file
// as an additional document of the document owner, sent with orders.
void registerFile(const db::Connection& connection, const QString& path, const QString& owner = QStringLiteral("/Konstr/Haupt.asm"));
// Enters each of paths as registerFile does.
void registerFiles(const db::Connection& connection, const QStringList& paths);
