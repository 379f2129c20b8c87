#pragma once
// How a statement asks "is this the same file": a path names one file as the file system
// says, so paths compare by their bytes. The path columns keep the schema's case-blind
// collation (a database written before keeps every row), so each condition compares twice:
// the column's own collation lets its index find the rows, BINARY decides among them.
//
//   connection.firstRow("SELECT DokuBez FROM PartTabelle WHERE " + db::samePath("filename"), {path});

#include <QString>

namespace db {

// The condition "column holds the path bound to the named parameter :name" (name defaults
// to the column's): one bound value, however often the text names it, at its place among
// the statement's other parameters. Two conditions on one column in one statement need two names.
QString samePath(const QString& column, const QString& name = {});
// The condition "column holds the same path as the expression other" (a column of a join).
QString samePathAs(const QString& column, const QString& other);
// The condition "column holds one of count paths bound to the named parameters name1,
// name2, …" (name defaults to the column's).
QString samePathIn(const QString& column, int count, const QString& name = {});
// The column as DISTINCT, GROUP BY and a comparison tell paths apart: by their bytes.
QString pathBytes(const QString& column);

}  // namespace db
