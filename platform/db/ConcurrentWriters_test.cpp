// Two processes write into one database file at the same time.

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/db/WriterProcesses.h"
#include "platform/runtime/Clock.h"
#include "testing/database/DatabaseTest.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>

using writer_processes::nextLine;
using writer_processes::nextReply;
using writer_processes::startWriter;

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
// lock lets the waiting writer in next. The other process counts, while this one waits
// for its lock, how many of its transactions in a row went by without this one getting
// anywhere; the longest wait and the most of the other's transactions committed between
// this one's wish to write and its lock are printed as figures.
TEST_F(ConcurrentWritersTest, AWriterBehindAnotherProcessesStreamOfShortTransactionsGoesNext)
{
    QProcess stream;
    startWriter(stream, databasePath(), QStringLiteral("stream"), QStringLiteral("A"));
    ASSERT_EQ(nextLine(stream), "streaming") << stream.readAllStandardError().toStdString();

    constexpr int kWrites = 200;
    const QString streamed = QStringLiteral("SELECT count(*) FROM Ini WHERE Feld1 = 'A'");
    qint64 longestWaitMs = 0;
    qint64 mostCommittedMeanwhile = 0;
    for (int i = 0; i < kWrites; ++i) {
        const qint64 before = connection.firstRow(streamed)->value(0).toLongLong();
        QElapsedTimer waited;
        waited.start();
        db::Transaction transaction(connection);
        longestWaitMs = std::max(longestWaitMs, waited.elapsed());
        mostCommittedMeanwhile = std::max(mostCommittedMeanwhile, connection.firstRow(streamed)->value(0).toLongLong() - before);
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('B', ?, 0)"), {i});
        transaction.commit();
    }
    stream.closeWriteChannel();
    ASSERT_TRUE(stream.waitForFinished(120000));
    EXPECT_EQ(stream.exitCode(), 0) << stream.readAllStandardError().toStdString();
    const QList<QByteArray> counts = stream.readAllStandardOutput().trimmed().split(' ');
    ASSERT_EQ(counts.size(), 2);
    const int passedOver = counts[1].toInt();
    std::printf("[ figure   ] %d writes behind a stream of %s short transactions of another process: longest wait "
                "%lld ms, at most %lld of the other's transactions committed during one write's begin, at most %d "
                "in a row while it waited\n",
                kWrites, counts[0].constData(), longestWaitMs, mostCommittedMeanwhile, passedOver);
    // Starvation, not speed: a waiter the machine keeps from running for a moment may see
    // one transaction go by after the other's wait behind it ran out; a run of them is a
    // writer passed over.
    EXPECT_LE(passedOver, 2);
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

// A wait for the turn that ends without it, run out or cut short by an exception, leaves
// no mark behind: once the turn's holder has written, the next writer begins without a
// nap and hears of no other writer waiting, and the connection whose wait ended waits for
// another user's brief lock at its next read as usual.
TEST_F(ConcurrentWritersTest, AWaitForTheTurnThatEndsWithoutItLeavesNoMarkBehind)
{
    struct Case {
        const char* command;
        const char* reply;
    };
    const Case cases[] = {{"write", "locked"}, {"abort-write", "aborted"}};
    for (const Case& ending : cases) {
        SCOPED_TRACE(ending.command);
        QProcess served;
        startWriter(served, databasePath(), QStringLiteral("serve"), QStringLiteral("F"), 2000);
        ASSERT_EQ(nextLine(served), "ready") << served.readAllStandardError().toStdString();
        {
            db::Transaction holding(connection);
            QProcess holder;
            startWriter(holder, databasePath(), QStringLiteral("wait"), QStringLiteral("H"));
            ASSERT_EQ(nextLine(holder), "waiting") << holder.readAllStandardError().toStdString();
            served.write(QByteArray(ending.command) + '\n');
            ASSERT_EQ(nextReply(served).toStdString(), ending.reply);
            holding.commit();
            ASSERT_TRUE(holder.waitForFinished(120000));
            EXPECT_EQ(holder.exitCode(), 0) << holder.readAllStandardError().toStdString();
        }

        int naps = 0;
        const db::Connection next = db::Connection::open(databasePath(), {.whileWaiting = [&naps] { ++naps; }});
        {
            const db::Transaction writing(next);
            EXPECT_EQ(naps, 0);
            EXPECT_FALSE(next.writerWaits());
        }

        connection.execute(QStringLiteral("BEGIN EXCLUSIVE"));
        served.write("read\n");
        const QByteArray metLock = nextLine(served);
        connection.execute(QStringLiteral("COMMIT"));
        EXPECT_EQ(metLock.toStdString(), "waiting");
        if (metLock == "waiting") {
            EXPECT_TRUE(nextReply(served).startsWith("read ")) << served.readAllStandardError().toStdString();
        }
        served.closeWriteChannel();
        ASSERT_TRUE(served.waitForFinished(120000));
        EXPECT_EQ(served.exitCode(), 0) << served.readAllStandardError().toStdString();
    }
}

// A writer stopped (SIGSTOP) while it holds the turn and waits for the write lock keeps
// no other writer from the lock once it is free: another process's write goes through
// when the lock's holder commits, further writes follow, and the stopped one writes when
// it goes on.
TEST_F(ConcurrentWritersTest, AWriterStoppedWhileItHoldsTheTurnKeepsNobodyFromAFreeLock)
{
    QProcess stopped;
    QProcess next;
    {
        db::Transaction holding(connection);
        startWriter(stopped, databasePath(), QStringLiteral("wait"), QStringLiteral("S"));
        ASSERT_EQ(nextLine(stopped), "waiting") << stopped.readAllStandardError().toStdString();
        ASSERT_TRUE(writer_processes::stop(stopped));
        startWriter(next, databasePath(), QStringLiteral("wait"), QStringLiteral("N"));
        ASSERT_EQ(nextLine(next), "waiting") << next.readAllStandardError().toStdString();
        holding.commit();
    }
    const bool nextEnded = next.waitForFinished(120000);
    // A connection that has found the stopped holder gone writes too, and hears of no
    // writer waiting for its lock: a batch commits by its age, not at every item.
    if (nextEnded) {
        db::Transaction writing(connection);
        EXPECT_FALSE(connection.writerWaits());
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld3) VALUES ('W', 2)"));
        writing.commit();
    }
    writer_processes::resume(stopped);
    ASSERT_TRUE(nextEnded);
    EXPECT_EQ(next.exitCode(), 0) << next.readAllStandardError().toStdString();
    ASSERT_TRUE(stopped.waitForFinished(120000));
    EXPECT_EQ(stopped.exitCode(), 0) << stopped.readAllStandardError().toStdString();
    const auto written = connection.firstRow(QStringLiteral("SELECT group_concat(Feld1 || Feld3, ' ') "
                                                            "FROM (SELECT * FROM Ini ORDER BY Feld3)"));
    EXPECT_EQ(written->value(0).toString().toStdString(), "N1 W2 S3");
}

// A writer stopped (SIGSTOP) while it waits for the turn, holding none, keeps its mark of
// waiting: once the mark has stood beside a free turn for a second, another process's
// writes no longer nap behind it, nor hear of a writer waiting (an import's batch then
// commits by its age, not at every item). The suite's clock stands still but for the naps,
// each of which moves it on by 25 ms: the second is 40 naps, however fast the machine
// runs. Once the stopped writer goes on, it writes.
TEST_F(ConcurrentWritersTest, AWriterStoppedWhileItWaitsForTheTurnSlowsNoOtherWriter)
{
    QProcess holder;
    QProcess stopped;
    {
        db::Transaction holding(connection);
        startWriter(holder, databasePath(), QStringLiteral("wait"), QStringLiteral("H"));
        ASSERT_EQ(nextLine(holder), "waiting") << holder.readAllStandardError().toStdString();
        // The turn is the holder's now: this one waits for it, marked.
        startWriter(stopped, databasePath(), QStringLiteral("wait"), QStringLiteral("S"));
        ASSERT_EQ(nextLine(stopped), "waiting") << stopped.readAllStandardError().toStdString();
        ASSERT_TRUE(writer_processes::stop(stopped));
        holding.commit();
    }
    ASSERT_TRUE(holder.waitForFinished(120000));
    EXPECT_EQ(holder.exitCode(), 0) << holder.readAllStandardError().toStdString();

    constexpr int kNapMs = 25;
    runtime::Clock::holdMonotonic();
    const auto realClock = qScopeGuard([] { runtime::Clock::reset(); });
    int naps = 0;
    const db::Connection writer = db::Connection::open(databasePath(), {.whileWaiting = [&naps] {
                                                           ++naps;
                                                           runtime::Clock::advance(kNapMs);
                                                       }});
    const auto write = [&writer](int index) {
        db::Transaction writing(writer);
        const bool heard = writer.writerWaits();
        writer.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('W', ?, 0)"), {index});
        writing.commit();
        return heard;
    };
    // The writes until one neither naps nor hears of a waiter; a minute by the clock ends a hang.
    int index = 0;
    bool heard = true;
    int napsOfWrite = -1;
    int napsBehind = 0;
    while ((heard || napsOfWrite != 0) && napsBehind * kNapMs < 60000) {
        naps = 0;
        heard = write(index++);
        napsOfWrite = naps;
        napsBehind += naps;
    }
    EXPECT_FALSE(heard);
    EXPECT_EQ(napsOfWrite, 0) << index << " writes";
    EXPECT_EQ(napsBehind * kNapMs, 1000) << index << " writes";
    naps = 0;
    int heardAfter = 0;
    for (int i = 0; i < 20; ++i)
        heardAfter += write(index++) ? 1 : 0;
    EXPECT_EQ(naps, 0);
    EXPECT_EQ(heardAfter, 0);

    writer_processes::resume(stopped);
    ASSERT_TRUE(stopped.waitForFinished(120000));
    EXPECT_EQ(stopped.exitCode(), 0) << stopped.readAllStandardError().toStdString();
    EXPECT_EQ(connection.firstRow(QStringLiteral("SELECT count(*) FROM Ini WHERE Feld1 = 'S'"))->value(0).toInt(), 1);
}

// A write that waits first for the turn and then for the lock waits one busy timeout in
// all (counted in naps): the turn's holder is killed during the wait, another user holds
// the lock throughout.
TEST_F(ConcurrentWritersTest, AWriteWaitingForTheTurnAndThenForTheLockWaitsOneBusyTimeoutInAll)
{
    constexpr int kTimeoutMs = 400;
    constexpr int kNapsInTimeout = kTimeoutMs / 2;
    db::Transaction holding(connection);
    QProcess holder;
    startWriter(holder, databasePath(), QStringLiteral("wait"), QStringLiteral("H"));
    ASSERT_EQ(nextLine(holder), "waiting") << holder.readAllStandardError().toStdString();
    int naps = 0;
    const db::Connection writer =
        db::Connection::open(databasePath(), {.busyTimeoutMs = kTimeoutMs, .whileWaiting = [&naps, &holder] {
                                                  if (++naps == kNapsInTimeout / 4)
                                                      ::kill(pid_t(holder.processId()), SIGKILL);
                                              }});
    EXPECT_THROW(db::Transaction{writer}, db::Error);
    EXPECT_GT(naps, kNapsInTimeout / 4);
    EXPECT_LE(naps, kNapsInTimeout);
    ASSERT_TRUE(holder.waitForFinished(120000));
}
