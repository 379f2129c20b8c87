// Test helper: one of several processes writing into the same database at once.
//
// concurrent_writer DATABASE COUNT TAG: each of COUNT transactions reads the newest row
// and adds a row numbered one higher, so the numbers come out gapless only when every
// read-then-write runs whole.
// concurrent_writer DATABASE stream TAG: commits such transactions back to back, printing
// "streaming" after the first, until its standard input closes; then prints how many.
// concurrent_writer DATABASE wait TAG: begins one write and prints "waiting" each time it
// finds the file locked (the test holds the lock and ends the process there).

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <cstdio>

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

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: concurrent_writer DATABASE COUNT|stream|wait TAG\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString mode = QString::fromLocal8Bit(argv[2]);
    const QString tag = QString::fromLocal8Bit(argv[3]);
    try {
        if (mode == QLatin1String("wait")) {
            const db::Connection connection =
                db::Connection::open(path, {.whileWaiting = [] { say("waiting"); }});
            writeNextRow(connection, tag, 0);
            return 0;
        }
        const db::Connection connection = db::Connection::open(path);
        if (mode == QLatin1String("stream")) {
            int written = 0;
            for (; written == 0 || !inputClosed(); ++written) {
                writeNextRow(connection, tag, written);
                if (written == 0)
                    say("streaming");
            }
            std::printf("%d\n", written);
            return 0;
        }
        const int count = mode.toInt();
        for (int i = 0; i < count; ++i)
            writeNextRow(connection, tag, i);
    } catch (const db::Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    }
    return 0;
}
