// Seven processes write into one database for a while; one of them is stopped (SIGSTOP)
// now and then wherever it happens to be, and one gives up each wait after a short busy
// timeout. Every write that a writer reports done is in the database and nothing else
// is, and the read-then-write numbers stay gapless.

#include "platform/db/WriterProcesses.h"
#include "testing/database/DatabaseTest.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cstdio>
#include <map>
#include <set>
#include <vector>

namespace {

constexpr int kWriters = 7;
constexpr int kStoppedWriter = 0;
constexpr int kShortWaitWriter = 1;
constexpr int kShortWaitMs = 100;
// How long the stopped writer stays stopped each time, and how long all run in between:
// the scenario's own lengths, not waits for a state.
constexpr unsigned long kStoppedMs = 1000;
constexpr unsigned long kRunningMs = 1000;
constexpr int kStops = 4;

// The indexes of a writer's whole log lines that begin with word ("done", "failed").
std::set<qint64> logged(const QByteArray& log, const QByteArray& word)
{
    std::set<qint64> indexes;
    QList<QByteArray> lines = log.split('\n');
    lines.removeLast();  // empty, or a line not yet whole
    for (const QByteArray& line : lines) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2 && parts[0] == word)
            indexes.insert(parts[1].toLongLong());
    }
    return indexes;
}

QByteArray readLog(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

using WritersSoakTest = DatabaseTest;

TEST_F(WritersSoakTest, SevenWritersOneStoppedOneGivingUpLoseNoWriteAndReportNoneNotWritten)
{
    QProcess writers[kWriters];
    QString logs[kWriters];
    for (int i = 0; i < kWriters; ++i) {
        logs[i] = rootPath(QStringLiteral("writer%1.log").arg(i));
        writers[i].setStandardOutputFile(logs[i]);
        writer_processes::startWriter(writers[i], databasePath(), QStringLiteral("soak"), QStringLiteral("W%1").arg(i),
                                      i == kShortWaitWriter ? kShortWaitMs : 0);
        ASSERT_TRUE(writers[i].waitForStarted(120000));
    }
    // Running once every writer has told the outcome of a write.
    const QDeadlineTimer hang(120000);
    for (int i = 0; i < kWriters; ++i)
        while (readLog(logs[i]).isEmpty()) {
            ASSERT_FALSE(hang.hasExpired()) << "writer " << i << " wrote nothing";
            ASSERT_FALSE(writers[i].waitForFinished(5)) << writers[i].readAllStandardError().toStdString();
        }
    // The others' writes while the one stood stopped, for the figures: none when it was
    // stopped holding the write lock.
    const auto othersDone = [&logs] {
        size_t done = 0;
        for (int i = 0; i < kWriters; ++i)
            if (i != kStoppedWriter)
                done += logged(readLog(logs[i]), "done").size();
        return done;
    };
    std::vector<size_t> doneWhileStopped;
    for (int stop = 0; stop < kStops; ++stop) {
        ASSERT_TRUE(writer_processes::stop(writers[kStoppedWriter]));
        const size_t before = othersDone();
        QThread::msleep(kStoppedMs);
        doneWhileStopped.push_back(othersDone() - before);
        writer_processes::resume(writers[kStoppedWriter]);
        QThread::msleep(kRunningMs);
    }
    for (QProcess& writer : writers)
        writer.closeWriteChannel();
    for (QProcess& writer : writers) {
        ASSERT_TRUE(writer.waitForFinished(120000));
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }

    std::map<QString, std::set<qint64>> stored;
    for (const QVariantList& row : connection.allRows(QStringLiteral("SELECT Feld1, Feld2 FROM Ini")))
        stored[row[0].toString()].insert(row[1].toLongLong());
    qint64 done = 0;
    for (int i = 0; i < kWriters; ++i) {
        const QByteArray log = readLog(logs[i]);
        const std::set<qint64> reported = logged(log, "done");
        const QString tag = QStringLiteral("W%1").arg(i);
        EXPECT_EQ(stored[tag], reported) << "writer " << i;
        EXPECT_FALSE(reported.empty()) << "writer " << i;
        done += qint64(reported.size());
        std::printf("[ figure   ] writer %d%s: %zu writes done, %zu given up\n", i,
                    i == kStoppedWriter ? " (stopped now and then)" : i == kShortWaitWriter ? " (short waits)" : "",
                    reported.size(), logged(log, "failed").size());
    }
    for (const size_t others : doneWhileStopped)
        std::printf("[ figure   ] %zu writes of the others during a stop of %lu ms\n", others, kStoppedMs);
    const QVariantList numbers =
        *connection.firstRow(QStringLiteral("SELECT count(*), count(DISTINCT Feld3), max(Feld3 + 0) FROM Ini"));
    EXPECT_EQ(numbers[0].toLongLong(), done);
    EXPECT_EQ(numbers[1].toLongLong(), done);
    EXPECT_EQ(numbers[2].toLongLong(), done);
}
