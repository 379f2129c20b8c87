// Test helper: one of several processes writing into the same database at once.
//
// concurrent_writer DATABASE COUNT TAG: each of COUNT transactions reads the newest row
// and adds a row numbered one higher, so the numbers come out gapless only when every
// read-then-write runs whole.
// concurrent_writer DATABASE stream TAG: commits such transactions back to back, printing
// "streaming" after the first, until its standard input closes; then prints how many, and
// the most of them in a row during which one waiting writer of another tag got nowhere.
// concurrent_writer DATABASE wait TAG: begins one write and prints "waiting" each time it
// finds the file locked (the test holds the lock and ends the process there).
// concurrent_writer DATABASE serve TAG TIMEOUT_MS: with that busy timeout, prints "ready",
// then runs one command per line of its standard input until it closes: "write" (one
// such transaction; "written" or "locked"), "abort-write" (the same, its wait cut short
// by an exception at its first nap: "aborted"), "read" (counts the rows: "read N" or
// "locked"), "add" (one row tagged so in a transaction of its own, whatever the table holds
// besides: "added"). Prints "waiting" each time it finds the file locked.
// concurrent_writer DATABASE soak TAG TIMEOUT_MS: with that busy timeout, writes such
// transactions until its standard input closes, printing "done I" after the commit of
// write I and "failed I" when it found the file locked too long.
// concurrent_writer DATABASE midwrite TAG: begins one transaction and adds rows tagged so
// until their pages no longer fit its small page cache and reach the database file (its
// journal is hot from then), prints "midwrite", and commits once its standard input closes
// (the test kills it before).

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <poll.h>
#include <unistd.h>

namespace {

// Whether standard input has closed (or has something to read), without waiting.
bool inputClosed()
{
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return ::poll(&input, 1, 0) > 0;
}

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

// One read-then-write transaction: the newest row's number plus one, tagged.
void writeNextRow(const db::Connection& connection, const QString& tag, int index)
{
    db::Transaction transaction(connection);
    db::Recordset newest(connection, "SELECT * FROM Ini WHERE rowid = (SELECT max(rowid) FROM Ini)");
    const qint64 number = newest.eof() ? 1 : newest["Feld3"].integer() + 1;
    newest.addNew();
    newest["Feld1"].setValue(tag);
    newest["Feld2"].setValue(index);
    newest["Feld3"].setValue(number);
    newest.update();
    transaction.commit();
}

// The stream mode: transactions back to back. Each one notes whether another writer waits
// for it and how many rows the others have written; a waiter that has written nothing
// since the last transaction it waited for was passed over.
int stream(const db::Connection& connection, const QString& tag)
{
    int written = 0;
    int passedOver = 0;
    int mostPassedOver = 0;
    qint64 othersWhenLastWaited = -1;
    for (; written == 0 || !inputClosed(); ++written) {
        db::Transaction transaction(connection);
        if (connection.writerWaits()) {
            const qint64 others =
                connection.firstRow(QStringLiteral("SELECT count(*) FROM Ini WHERE Feld1 <> ?"), {tag})->value(0).toLongLong();
            passedOver = others == othersWhenLastWaited ? passedOver + 1 : 0;
            mostPassedOver = std::max(mostPassedOver, passedOver);
            othersWhenLastWaited = others;
        } else {
            othersWhenLastWaited = -1;
        }
        writeNextRow(connection, tag, written);
        transaction.commit();
        if (written == 0)
            say("streaming");
    }
    std::printf("%d %d\n", written, mostPassedOver);
    return 0;
}

bool isLocked(const db::Error& error)
{
    return error.kind() == db::Error::Kind::Locked;
}

// The serve mode: commands from standard input, one reply each.
int serve(const QString& path, const QString& tag, int timeoutMs)
{
    bool abortAtNap = false;
    const db::Connection connection = db::Connection::open(path, {.busyTimeoutMs = timeoutMs, .whileWaiting = [&] {
        say("waiting");
        if (abortAtNap)
            throw std::runtime_error("aborted");
    }});
    say("ready");
    char line[64];
    for (int index = 0; std::fgets(line, sizeof line, stdin); ++index) {
        const QByteArray command = QByteArray(line).trimmed();
        abortAtNap = command == "abort-write";
        try {
            if (command == "read") {
                const qint64 rows = connection.firstRow(QStringLiteral("SELECT count(*) FROM Ini"))->value(0).toLongLong();
                std::printf("read %lld\n", rows);
                std::fflush(stdout);
                continue;
            }
            if (command == "add") {
                db::Transaction transaction(connection);
                connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2) VALUES (?, ?)"), {tag, index});
                transaction.commit();
                say("added");
                continue;
            }
            writeNextRow(connection, tag, index);
            say("written");
        } catch (const db::Error& error) {
            if (!isLocked(error))
                throw;
            say("locked");
        } catch (const std::runtime_error&) {
            say("aborted");
        }
    }
    return 0;
}

// Opens the database with that busy timeout. Opening reads the catalogue, which a short
// wait may not get while others commit: tried again until it opens, as this writer's
// writes are what its waits are about.
db::Connection openPatiently(const QString& path, int timeoutMs)
{
    for (;;) {
        try {
            return db::Connection::open(path, {.busyTimeoutMs = timeoutMs});
        } catch (const db::Error& error) {
            if (!isLocked(error))
                throw;
        }
    }
}

// The soak mode: writes until standard input closes, each outcome told.
int soak(const QString& path, const QString& tag, int timeoutMs)
{
    const db::Connection connection = openPatiently(path, timeoutMs);
    for (int index = 0; !inputClosed(); ++index) {
        try {
            writeNextRow(connection, tag, index);
            std::printf("done %d\n", index);
        } catch (const db::Error& error) {
            if (!isLocked(error))
                throw;
            std::printf("failed %d\n", index);
        }
        std::fflush(stdout);
    }
    return 0;
}

// The midwrite mode: a transaction whose pages are in the database file, held open.
int midWrite(const db::Connection& connection, const QString& tag)
{
    connection.execute(QStringLiteral("PRAGMA cache_size = 8"));
    db::Transaction transaction(connection);
    for (int i = 0; i < 2000; ++i)
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld4) VALUES (?, ?, ?)"),
                           {tag, i, QString(200, u'x')});
    say("midwrite");
    while (!inputClosed())
        ::usleep(10000);
    transaction.commit();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: concurrent_writer DATABASE COUNT|stream|wait|serve|soak|midwrite TAG [TIMEOUT_MS]\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString tag = QString::fromLocal8Bit(argv[3]);
    const int timeoutMs = argc == 5 ? std::atoi(argv[4]) : db::ConnectionOptions{}.busyTimeoutMs;
    try {
        if (mode == QLatin1String("serve"))
            return serve(path, tag, timeoutMs);
        if (mode == QLatin1String("soak"))
            return soak(path, tag, timeoutMs);
        if (mode == QLatin1String("wait")) {
            const db::Connection connection =
                db::Connection::open(path, {.whileWaiting = [] { say("waiting"); }});
            writeNextRow(connection, tag, 0);
            return 0;
        }
        const db::Connection connection = db::Connection::open(path);
        if (mode == QLatin1String("stream"))
            return stream(connection, tag);
        if (mode == QLatin1String("midwrite"))
            return midWrite(connection, tag);
        const int count = mode.toInt();
        for (int i = 0; i < count; ++i)
            writeNextRow(connection, tag, i);
    } catch (const db::Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    }
    return 0;
}
