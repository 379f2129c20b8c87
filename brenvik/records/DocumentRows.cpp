/*
 * Builds and runs the SELECT statements on a document table. A table name passes through
 * documentTableSql before it enters a statement, and values travel as bound parameters; the column
 * list and the condition are pasted in as they are, so callers must pass program text there.
 * documentAtPath is selectRows with the path condition, reduced to the first row.
 */
#include "brenvik/records/DocumentRows.h"

#include "common/records/DocumentTables.h"
#include "platform/db/Error.h"

namespace records {

namespace {

QString nullableText(const db::Field& field)
{
    return field.isNull() ? QString() : field.text();
}

}  // namespace

QString documentTableSql(const QString& table)
{
    // An empty result marks an unknown name. What gets quoted is the name that the lookup
    // returned, not the text the caller passed.
    const QString known = knownDocumentTable(table);
    if (known.isEmpty())
        throw db::Error(db::Error::Kind::NoSuchTable,
                        QStringLiteral("Die Tabelle '%1' ist keine Dokumenttabelle.").arg(table));
    return db::Connection::quoteIdentifier(known);
}

void selectRows(db::Recordset& rows, const db::Connection& connection, const QString& columns, const QString& table,
                const QString& condition, const QVariantList& values, db::LockType lock)
{
    rows.open(connection, QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + documentTableSql(table)
                              + QStringLiteral(" WHERE ") + condition,
              values, lock);
}

std::optional<StoredDocument> documentAtPath(const db::Connection& connection, const QString& table,
                                             const QString& path)
{
    db::Recordset rows;
    selectRows(rows, connection, QStringLiteral("DokuBez, RevBez, Dateiname, filename"), table, kPathCondition, {path},
               db::LockType::ReadOnly);
    if (rows.eof())
        return std::nullopt;
    return StoredDocument{nullableText(rows["DokuBez"]), nullableText(rows["RevBez"]), nullableText(rows["Dateiname"])};
}

}  // namespace records
