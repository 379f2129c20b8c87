// Two processes write into one database file at the same time.

#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"

#include <QProcess>

using ConcurrentWritersTest = DatabaseTest;

TEST_F(ConcurrentWritersTest, ReadThenWriteTransactionsOfTwoProcessesAllSucceed)
{
    constexpr int perWriter = 1000;
    connection.close();
    QProcess writers[2];
    const char* tags[2] = {"A", "B"};
    for (int i = 0; i < 2; ++i)
        writers[i].start(KELVANA_DB_WRITER, {databasePath(), QString::number(perWriter), tags[i]});
    for (QProcess& writer : writers) {
        ASSERT_TRUE(writer.waitForFinished(300000));
        EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }

    connection = db::Connection::open(databasePath());
    db::Recordset counts(connection, "SELECT count(*) AS n, count(DISTINCT Feld3) AS numbers, max(Feld3 + 0) AS highest, "
                                     "sum(Feld1 = 'A') AS a FROM Ini");
    EXPECT_EQ(counts["n"].integer(), 2 * perWriter);
    EXPECT_EQ(counts["numbers"].integer(), 2 * perWriter);
    EXPECT_EQ(counts["highest"].integer(), 2 * perWriter);
    EXPECT_EQ(counts["a"].integer(), perWriter);
}
