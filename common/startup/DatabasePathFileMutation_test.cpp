// A damaged database path file gives an existing database or no path, never a box and
// never the end of the program.

#include "common/startup/DatabasePathFile.h"

#include "testing/core/KelvanaTest.h"
#include "testing/mutation/MutationRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class DatabasePathFileMutationTest : public KelvanaTest {};

// Each damaged input goes through the real file and the real reader, so the decoding, the line
// search and the checks on the found path all run on it.
TEST_F(DatabasePathFileMutationTest, DamagedPathFilesGiveAnExistingDatabaseOrNoPath)
{
    const QString folder = rootPath(QStringLiteral("Datenbank_Pfad"));
    QDir().mkpath(folder);
    const QString database = rootPath(QStringLiteral("Kelvana.kvdb"));
    // Opening for writing creates the file, and the temporary QFile closes it at once. It stays
    // empty, which is enough: the reader checks only that it exists and has the extension.
    QFile(database).open(QIODevice::WriteOnly);
    const QByteArray path = database.toUtf8();
    const QList<QByteArray> samples = {path, path + "\r\n", "/alt/Alt.kvdb\r\n" + path + "\n",
                                       QStringLiteral("/daten/Übersicht.kvdb").toUtf8() + "\r\n" + path};
    const mutation::RunLimits limits{.seed = 65, .maxInputs = 3000};
    // The single bytes 0xC3 and 0xE4 each start a longer UTF-8 character, so alone they are
    // invalid text that the reader must survive.
    const mutation::RunResult result =
        mutation::runMutations(samples, limits, {path, "\xc3", "\xe4", ".kvdb", ".KVDB"}, [&](const QByteArray& input) {
            QFile file(startup::databasePathFilePath(folder));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(input);
            file.close();
            const QString read = startup::ReadIniDatabasePath(ui, folder);
            ASSERT_TRUE(read.isEmpty() || QFileInfo(read).isFile()) << read.toStdString();
        });
    mutation::expectWithinLimits(QStringLiteral("database path file"), result, limits);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
