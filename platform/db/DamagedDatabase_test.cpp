// A database file damaged from outside, or no database at all: opening it and reading
// every table either works or fails with a db::Error, never ends the program.

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"
#include "testing/mutation/MutationRun.h"

#include <QFile>

namespace {

using DamagedDatabaseTest = DatabaseTest;

TEST_F(DamagedDatabaseTest, DamagedFilesOpenAndReadOrFailWithADatabaseError)
{
    // 200 letters ä take 400 bytes in UTF-8, so the 40 rows bring about 16,000 bytes of data for
    // the mutations to hit.
    for (int i = 0; i < 40; ++i)
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES (?, ?, ?, ?)"),
                           {QStringLiteral("mueller"), QStringLiteral("Gruppe %1").arg(i), i, QString(200, u'ä')});
    // Taken from the intact database, since a damaged one may no longer name its tables.
    const QStringList tables = connection.tables();
    connection.close();
    QFile original(databasePath());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QByteArray database = original.readAll();
    original.close();
    // The whole file, its first 4096 bytes, the bare start of SQLite's header, and bytes that are
    // no database.
    const QList<QByteArray> samples = {database, database.left(4096), "SQLite format 3", QByteArray(4096, 'x')};

    const QString path = rootPath(QStringLiteral("Beschaedigt.kvdb"));
    int opened = 0;
    // Reading a whole damaged database is slow under the sanitizers: a generous hang limit.
    const mutation::RunLimits limits{.seed = 66, .maxInputs = 600, .slowestInput = std::chrono::seconds(10)};
    const mutation::RunResult result = mutation::runMutations(samples, limits, {}, [&](const QByteArray& input) {
        // Every input uses the same path. A journal left by the one before could be played back
        // into the new file and change what is tested.
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
            QFile::remove(path + suffix);
        QFile file(path);
        // A failed ASSERT leaves only this lambda, not the test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(input);
        file.close();
        // The first db::Error ends the reading of this input, remaining tables included; an
        // exception of another type is not caught here.
        try {
            const db::Connection damaged = db::Connection::open(path);
            ++opened;
            for (const QString& table : tables) {
                db::Recordset rows(damaged, QStringLiteral("SELECT * FROM ") + damaged.table(table), {},
                                   db::LockType::ReadOnly);
                for (; !rows.eof(); rows.moveNext())
                    for (int field = 0; field < rows.fieldCount(); ++field)
                        rows.value(field);
            }
        } catch (const db::Error&) {
        }
    });
    mutation::expectWithinLimits(QStringLiteral("database file"), result, limits);
    // Were every input refused at opening, the reading loop would never run and the test would
    // prove little.
    EXPECT_GT(opened, 0);
}

}  // namespace
