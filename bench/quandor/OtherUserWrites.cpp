/*
 * Times short write transactions made by a second process while the benchmark uses the same
 * database. The constructor starts this same executable as the writer and waits for its "ready"
 * line, which follows the first commit. The writer then goes on until stop() closes its standard
 * input, prints the times it kept and exits, and stop() parses that output. The two sides share
 * nothing but the database and the pipes, so the line format must agree on both.
 */
#include "bench/quandor/OtherUserWrites.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>

#include <poll.h>
#include <unistd.h>

namespace benchsupport {

namespace other_user {

// The pause between two writes of the other user.
constexpr std::chrono::milliseconds kPause{20};

// Whether standard input has closed (or has something to read), without waiting.
bool inputClosed()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    // A closed pipe is reported as a hang-up even though only input was asked for, so the result
    // is positive then too.
    return ::poll(&input, 1, 0) > 0;
}

}  // namespace other_user

int runOtherUser(const QString& databasePath)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    try {
        const db::Connection connection = db::Connection::open(databasePath);
        // Testing for an empty list first guarantees one write even if the input has already
        // closed.
        for (int i = 0; times.empty() || !other_user::inputClosed(); ++i) {
            // The clock starts before the transaction begins, so waiting for a lock counts.
            const Clock::time_point start = Clock::now();
            db::Transaction write(connection);
            connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2) VALUES ('Benchmark anderer Benutzer', ?)"),
                               {i});
            write.commit();
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (times.size() == 1) {
                std::printf("ready\n");
                // Output to a pipe is buffered; without the flush the parent would keep waiting
                // for this line.
                std::fflush(stdout);
            }
            std::this_thread::sleep_for(other_user::kPause);
        }
    } catch (const db::Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    }
    for (size_t i = 1; i < times.size(); ++i)  // the first write came before the run
        std::printf("%.3f\n", times[i]);
    return 0;
}

OtherUserWrites::OtherUserWrites(const QString& databasePath)
{
    process_.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kOtherUserArgument), databasePath});
    // Ends with a full line, or when the process ends or stays silent for 60 seconds.
    while (!process_.canReadLine() && process_.waitForReadyRead(60000)) {
    }
    started_ = process_.readLine().trimmed() == "ready";
}

OtherUserWrites::~OtherUserWrites()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
}

std::vector<double> OtherUserWrites::stop()
{
    process_.closeWriteChannel();
    std::vector<double> times;
    if (!process_.waitForFinished(60000) || process_.exitCode() != 0)
        return times;
    // The constructor has already read the "ready" line, so only times are left.
    for (const QByteArray& line : process_.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            times.push_back(line.toDouble());
    return times;
}

QString describeWaits(std::vector<double> times)
{
    if (times.empty())
        return QStringLiteral("no writes");
    std::sort(times.begin(), times.end());
    // With an even number of writes this takes the upper middle value: 1, 2, 3, 9 gives 3.
    return QStringLiteral("median %1 ms, longest %2 ms (%3 writes)")
        .arg(times[times.size() / 2], 0, 'f', 1)
        .arg(times.back(), 0, 'f', 1)
        .arg(times.size());
}

}  // namespace benchsupport
