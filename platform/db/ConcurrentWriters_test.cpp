// Two processes write into one database file at the same time.

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "testing/database/DatabaseTest.h"

#include <QElapsedTimer>
#include <QProcess>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace {

// A writer process of the test helper in one of its modes; started, not yet waited for.
void startWriter(QProcess& process, const QString& database, const QString& mode, const QString& tag)
{
    process.start(QStringLiteral(KELVANA_DB_WRITER), {database, mode, tag});
}

// Waits for the next line of the writer (far longer than it takes) and gives it trimmed.
QByteArray nextLine(QProcess& process)
{
    while (!process.canReadLine() && process.waitForReadyRead(120000)) {
    }
    return process.readLine().trimmed();
}

}  // namespace

using ConcurrentWritersTest = DatabaseTest;

TEST_F(ConcurrentWritersTest, ReadThenWriteTransactionsOfTwoProcessesAllSucceed)
{
    constexpr int perWriter = 1000;
    connection.close();
    QProcess writers[2];
    const char* tags[2] = {"A", "B"};
    for (int i = 0; i < 2; ++i)
        startWriter(writers[i], databasePath(), QString::number(perWriter), QString::fromLatin1(tags[i]));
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

// Another workstation commits short transactions back to back, as an import does. Each
// write of this process waits at most for the transactions the other has already begun,
// not for a run of them, however busy the machine is: the turn taken before the write
// lock lets the waiting writer in next. Prints the longest wait and the most of the
// other's transactions committed during one wait.
TEST_F(ConcurrentWritersTest, AWriterBehindAnotherProcessesStreamOfShortTransactionsGoesNext)
{
    QProcess stream;
    startWriter(stream, databasePath(), QStringLiteral("stream"), QStringLiteral("A"));
    ASSERT_EQ(nextLine(stream), "streaming") << stream.readAllStandardError().toStdString();

    constexpr int kWrites = 200;
    const QString streamed = QStringLiteral("SELECT count(*) FROM Ini WHERE Feld1 = 'A'");
    qint64 longestWaitMs = 0;
    qint64 mostPassedBy = 0;
    for (int i = 0; i < kWrites; ++i) {
        const qint64 before = connection.firstRow(streamed)->value(0).toLongLong();
        QElapsedTimer waited;
        waited.start();
        db::Transaction transaction(connection);
        longestWaitMs = std::max(longestWaitMs, waited.elapsed());
        mostPassedBy = std::max(mostPassedBy, connection.firstRow(streamed)->value(0).toLongLong() - before);
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('B', ?, 0)"), {i});
        transaction.commit();
    }
    stream.closeWriteChannel();
    ASSERT_TRUE(stream.waitForFinished(120000));
    EXPECT_EQ(stream.exitCode(), 0) << stream.readAllStandardError().toStdString();
    const QByteArray streamedCount = stream.readAllStandardOutput().trimmed();
    std::printf("[ figure   ] %d writes behind a stream of %s short transactions of another process: longest wait "
                "%lld ms, at most %lld of the other's transactions committed during one wait\n",
                kWrites, streamedCount.constData(), longestWaitMs, mostPassedBy);
    // Starvation, not speed: the other's transaction in progress and the one whose turn
    // was taken just before ours; anything near this limit is a writer passed over.
    EXPECT_LE(mostPassedBy, 20);
}

// A writer that holds the turn while it waits for the lock, or that waits for the turn,
// and is killed there, leaves the turn free: the next write gets it at once.
TEST_F(ConcurrentWritersTest, AWriterKilledWhileItWaitsLeavesTheTurnFree)
{
    db::Transaction holding(connection);
    QProcess waiters[2];
    for (QProcess& waiter : waiters) {
        startWriter(waiter, databasePath(), QStringLiteral("wait"), QStringLiteral("W"));
        ASSERT_EQ(nextLine(waiter), "waiting") << waiter.readAllStandardError().toStdString();
    }
    for (QProcess& waiter : waiters) {
        ::kill(pid_t(waiter.processId()), SIGKILL);
        ASSERT_TRUE(waiter.waitForFinished(120000));
    }
    holding.commit();

    // Far less than the turn's own wait: a turn left held would fail the write as locked.
    const db::Connection next = db::Connection::open(databasePath(), {.busyTimeoutMs = 2000});
    db::Transaction writing(next);
    next.execute(QStringLiteral("INSERT INTO Ini (Feld1) VALUES ('after')"));
    writing.commit();
    EXPECT_EQ(next.firstRow(QStringLiteral("SELECT count(*) FROM Ini"))->value(0).toInt(), 1);
}
