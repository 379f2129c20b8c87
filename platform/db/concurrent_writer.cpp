// Test helper: one of several processes writing into the same database at once. Each
// transaction reads the newest row and adds a row numbered one higher, so the numbers
// come out gapless only when every read-then-write runs whole.
//
// Usage: concurrent_writer DATABASE COUNT TAG

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: concurrent_writer DATABASE COUNT TAG\n");
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const int count = QString::fromLocal8Bit(argv[2]).toInt();
    const QString tag = QString::fromLocal8Bit(argv[3]);
    try {
        const db::Connection connection = db::Connection::open(path);
        for (int i = 0; i < count; ++i) {
            db::Transaction transaction(connection);
            db::Recordset newest(connection, "SELECT * FROM Ini WHERE rowid = (SELECT max(rowid) FROM Ini)");
            const qint64 number = newest.eof() ? 1 : newest["Feld3"].integer() + 1;
            newest.addNew();
            newest["Feld1"].setValue(tag);
            newest["Feld2"].setValue(i);
            newest["Feld3"].setValue(number);
            newest.update();
            transaction.commit();
        }
    } catch (const db::Error& error) {
        std::fprintf(stderr, "%s\n", qPrintable(error.description()));
        return 1;
    }
    return 0;
}
