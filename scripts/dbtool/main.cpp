// kelvana-db: the database tool of the suite.
//
//   kelvana-db create [--group GROUP] PATH
//                            creates a new, empty Kelvana database file (extension .kvdb)
//                            from the schema; an existing file is never overwritten.
//                            Beside it the key file PATH.key (mode 0640), which seals the
//                            zip passwords, and a random default zip password; in it the
//                            settings rows every program reads at its start, with the
//                            order directory PATH's folder/Auftraege (made when missing,
//                            and marked). With --group the office is that group's: the
//                            database 0660, the key 0640 and a new order directory 2770,
//                            all of GROUP. All or nothing: a failure leaves neither file,
//                            except a key file that took its name just before the failure,
//                            which the next create takes over (as it takes over any key
//                            file of the user's that no database has); what a killed
//                            create left the next one removes.
//   kelvana-db demo PATH SAMPLES [TEMPLATES]
//                            creates a new database as create does, writes the further
//                            settings rows of a configured office and enters every CAD
//                            document below the folder SAMPLES as a save from Brenvik does.

#include "common/secrets/ZipPasswordSeal.h"
#include "platform/runtime/Error.h"
#include "scripts/dbtool/ConsoleUi.h"
#include "scripts/dbtool/DemoDatabase.h"
#include "scripts/dbtool/OfficeSettings.h"
#include "scripts/dbtool/StagedDatabase.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <optional>

#include <grp.h>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: kelvana-db create [--group GROUP] PATH.kvdb\n"
                         "       kelvana-db demo PATH.kvdb SAMPLES [TEMPLATES]\n");
    return 2;
}

// The exit code for a path that a new database may not take; 0 when it may.
int refusedPath(const QString& path)
{
    if (QFileInfo(path).suffix().compare(QLatin1String("kvdb"), Qt::CaseInsensitive) != 0) {
        std::fprintf(stderr, "kelvana-db: the database file must end in .kvdb: %s\n", qPrintable(path));
        return 2;
    }
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
        std::fprintf(stderr, "kelvana-db: %s exists already; it is left as it is\n", qPrintable(path));
        return 1;
    }
    switch (tools::keyWithoutDatabase(path)) {
    case tools::KeyWithoutDatabase::None:
        break;
    case tools::KeyWithoutDatabase::TakeOver:
        std::printf("kelvana-db: %s has no database; the new database takes it over\n",
                    qPrintable(secrets::keyFileOf(path)));
        break;
    case tools::KeyWithoutDatabase::Refused:
        std::fprintf(stderr, "kelvana-db: %s exists already; it is left as it is\n", qPrintable(secrets::keyFileOf(path)));
        return 1;
    }
    return 0;
}

int create(const QString& path, std::optional<gid_t> group)
{
    if (const int refused = refusedPath(path))
        return refused;
    try {
        tools::createOfficeDatabase(path, {}, group);
    } catch (const runtime::Error& error) {
        std::fprintf(stderr, "kelvana-db: %s\n", qPrintable(error.description()));
        return 1;
    }
    std::printf("kelvana-db: created %s\n", qPrintable(path));
    return 0;
}

int demo(const QString& path, const QString& samplesFolder, const QString& templatesFolder)
{
    if (const int refused = refusedPath(path))
        return refused;
    if (!QFileInfo(samplesFolder).isDir()) {
        std::fprintf(stderr, "kelvana-db: no folder %s\n", qPrintable(samplesFolder));
        return 2;
    }
    tools::ConsoleUi ui;
    ui.setProgramName(QStringLiteral("kelvana-db"));
    try {
        const tools::DemoResult result = tools::createDemoDatabase(path, samplesFolder, ui, templatesFolder);
        std::printf("kelvana-db: created %s with %d documents (%d refused)\n", qPrintable(path), result.entered,
                    result.refused);
        return result.refused == 0 ? 0 : 1;
    } catch (const runtime::Error& error) {
        std::fprintf(stderr, "kelvana-db: %s\n", qPrintable(error.description()));
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() == 2 && arguments[0] == QLatin1String("create"))
        return create(arguments[1], std::nullopt);
    if (arguments.size() == 4 && arguments[0] == QLatin1String("create") && arguments[1] == QLatin1String("--group")) {
        const struct group* office = ::getgrnam(arguments[2].toLocal8Bit().constData());
        if (office == nullptr) {
            std::fprintf(stderr, "kelvana-db: there is no group %s\n", qPrintable(arguments[2]));
            return 2;
        }
        return create(arguments[3], office->gr_gid);
    }
    if ((arguments.size() == 3 || arguments.size() == 4) && arguments[0] == QLatin1String("demo"))
        return demo(arguments[1], arguments[2], arguments.value(3));
    return usage();
}
