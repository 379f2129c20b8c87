#include "platform/db/EarlierCollation.h"

#include "platform/db/Collation.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <sqlite3.h>

namespace db {

namespace {

struct SchemaEntry {
    QString type;
    QString name;
    QString sql;
};

// The schema's entries whose statement names the earlier collation, with the statement as
// it reads under today's name. SQLite compares collation names without regard to ASCII case
// and takes them quoted or bare.
QList<SchemaEntry> renamedEntries(Database& database)
{
    static const QRegularExpression earlier(QStringLiteral(R"((\bCOLLATE\s+["`\[]?)NOCASE_DE\b)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QList<SchemaEntry> entries;
    Statement read(database, QStringLiteral("SELECT type, name, sql FROM sqlite_master "
                                            "WHERE instr(upper(sql), 'NOCASE_DE') > 0"));
    while (read.step()) {
        SchemaEntry entry{read.text(0), read.text(1), read.text(2)};
        const QString before = entry.sql;
        entry.sql.replace(earlier, QStringLiteral("\\1") + QLatin1String(kTextCollation));
        if (entry.sql != before)
            entries.append(entry);
    }
    return entries;
}

// Ends the writing of the schema table however the rewrite ends; RESET also reloads the
// connection's schema. On the way out of a failed rewrite it never throws: the caller rolls
// the rewrite back.
struct SchemaWriting {
    Database& database;
    bool ended = false;
    void end()
    {
        ended = true;
        database.run(QStringLiteral("PRAGMA writable_schema = RESET"));
    }
    ~SchemaWriting()
    {
        if (!ended)
            sqlite3_exec(database.handle(), "PRAGMA writable_schema = RESET", nullptr, nullptr, nullptr);
    }
};

}  // namespace

bool namesEarlierCollation(Database& database)
{
    return !renamedEntries(database).isEmpty();
}

void renameEarlierCollation(Database& database)
{
    const QList<SchemaEntry> entries = renamedEntries(database);
    if (entries.isEmpty())
        return;
    // SQLite's own way to change a declaration in place: the statements of the schema table
    // rewritten, its version counted up so that every connection reads it anew, and this
    // connection's schema reloaded (RESET also ends the writing of the schema table).
    const qint64 schemaVersion = [&database] {
        Statement version(database, QStringLiteral("PRAGMA schema_version"));
        return version.step() ? version.value(0).toLongLong() : 0;
    }();
    database.run(QStringLiteral("PRAGMA writable_schema = ON"));
    SchemaWriting writing{database};
    {
        Statement write(database, QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE type = ? AND name = ?"));
        for (const SchemaEntry& entry : entries) {
            write.bindAll({entry.sql, entry.type, entry.name});
            write.execute();
            write.reset();
        }
    }
    database.run(QStringLiteral("PRAGMA schema_version = %1").arg(schemaVersion + 1));
    writing.end();
}

}  // namespace db
