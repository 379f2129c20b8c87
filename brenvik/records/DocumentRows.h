#pragma once
// Statements on one document table: the table's name checked against the fixed list of
// document tables, every value a bound parameter.

#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace records {

// The quoted name of a document table for a statement text; a name outside the eight
// document tables fails as a missing table.
QString documentTableSql(const QString& table);

// Opens the rows of the table that meet the condition ("DokuBez = ? AND RevBez = ?").
// columns is the select list ("*", "DokuBez, RevBez").
void selectRows(db::Recordset& rows, const db::Connection& connection, const QString& columns, const QString& table,
                const QString& condition, const QVariantList& values, db::LockType lock);

// The key and file name stored for a path; a Null column is a null text.
struct StoredDocument {
    QString DokuBez;
    QString RevBez;
    QString Dateiname;
};

// The first row of the table entered under the path; nothing when there is none.
std::optional<StoredDocument> documentAtPath(const db::Connection& connection, const QString& table,
                                             const QString& path);

// The condition of a document key.
inline const QString kKeyCondition = QStringLiteral("DokuBez = ? AND RevBez = ?");
// The condition of a full path, compared by its bytes.
inline const QString kPathCondition = db::samePath(QStringLiteral("filename"));

}  // namespace records
