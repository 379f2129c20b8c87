// kelvana-db: the database tool of the suite.
//
//   kelvana-db create PATH   creates a new, empty Kelvana database file (extension .kvdb)
//                            from the schema; an existing file is never overwritten.

#include "platform/db/Error.h"
#include "schema/Schema.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: kelvana-db create PATH.kvdb\n");
    return 2;
}

int create(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("kvdb"), Qt::CaseInsensitive) != 0) {
        std::fprintf(stderr, "kelvana-db: the database file must end in .kvdb: %s\n", qPrintable(path));
        return 2;
    }
    if (QFileInfo::exists(path)) {
        std::fprintf(stderr, "kelvana-db: %s exists already; it is left as it is\n", qPrintable(path));
        return 1;
    }
    try {
        schema::createDatabase(path);
    } catch (const db::Error& error) {
        std::fprintf(stderr, "kelvana-db: %s\n", qPrintable(error.description()));
        return 1;
    }
    std::printf("kelvana-db: created %s\n", qPrintable(path));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == QLatin1String("create"))
        return create(arguments[1]);
    return usage();
}
