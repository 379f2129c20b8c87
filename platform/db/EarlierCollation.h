#pragma once
// Internal to platform/db: the collation name NOCASE_DE that files made by earlier versions
// give their text columns, and the rewrite of their schema to kTextCollation, so that those
// versions, which register NOCASE_DE in an order of their own, can no longer write into the
// indexes (see Collation.h).

namespace db {

class Database;

// Whether the file's schema declares a column or index with the earlier collation name.
bool namesEarlierCollation(Database& database);
// Declares every such column and index with kTextCollation instead, inside the caller's
// write transaction, and reloads the schema; the indexes keep their entries (the caller
// rebuilds them where their order differs). Nothing when the schema names no such collation.
void renameEarlierCollation(Database& database);

}  // namespace db
