// Writers killed at fixed system calls: the registry store, the window-title entries, a
// spreadsheet, an output's placement and kelvana-db create, each ended by SIGKILL on entering
// each call of its write that changes a file (strace). Whatever a kill leaves of the writer's
// private files is gone after the writer's next successful write, which always succeeds: the
// store loads, the spreadsheet's and the output's private folders in the temporary folder go
// (of this account's ended runs only), and a create takes over a key file that its database
// did not follow.

#include "common/secrets/ZipPasswordSeal.h"
#include "platform/db/Connection.h"
#include "platform/office/XlsxWorkbook.h"
#include "platform/os/Folders.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ProcessStart.h"
#include "platform/os/Registry.h"
#include "platform/os/WindowEntry.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/OfficeAccounts.h"
#include "testing/core/ScopedTemporaryFolder.h"
#include "testing/suddendeath/KillPoints.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <functional>
#include <iostream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kKey = QStringLiteral("Software\\Adobe\\Acrobat PDFWriter");
// Every tenth page write is a kill point: the others leave the same.
constexpr int kStrideOfWrites = 10;

// The entries of folder matching the patterns, hidden ones included.
QStringList entriesOf(const QString& folder, const QStringList& patterns)
{
    return QDir(folder).entryList(patterns, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class LeftoverKillTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        QDir().mkpath(temporaryFolder);
    }

    // The leftover writer of kind, with its temporary folder in the test's root.
    suddendeath::TracedProgram writer(const QString& kind) const
    {
        suddendeath::TracedProgram run{QStringLiteral(KELVANA_LEFTOVER_WRITER), {root(), kind}};
        run.environment.insert(QStringLiteral("TMPDIR"), temporaryFolder);
        return run;
    }

    // Kills run at each of its kill points from the first call whose line names from on.
    // After each kill, next() makes the writer's next write, which must succeed, and
    // leftovers() must then name nothing.
    void killAtEachPoint(const char* what, const suddendeath::TracedProgram& run, const QByteArray& from,
                         const std::function<bool()>& next, const std::function<QStringList()>& leftovers)
    {
        QString whyNot;
        const std::vector<suddendeath::KillPoint> points = suddendeath::killPointsOf(run, from, kStrideOfWrites, whyNot);
        if (points.empty())
            GTEST_SKIP() << qPrintable(whyNot);
        ASSERT_TRUE(next()) << "the write does not work unkilled";
        int leftBehind = 0;
        for (const suddendeath::KillPoint& point : points) {
            SCOPED_TRACE(QStringLiteral("%1 #%2").arg(QString::fromLatin1(point.call)).arg(point.occurrence).toStdString());
            QString output;
            EXPECT_TRUE(suddendeath::runKilledAt(run, point, output)) << "not killed there: " << qPrintable(output);
            if (!leftovers().isEmpty())
                ++leftBehind;
            ASSERT_TRUE(next()) << "the next write failed";
            EXPECT_EQ(leftovers(), QStringList());
        }
        std::cout << "[ figures  ] " << what << ": " << points.size() << " kill points, " << leftBehind
                  << " left private files until the next write" << std::endl;
    }

    QString temporaryFolder = rootPath(QStringLiteral("tmp"));
};

TEST_F(LeftoverKillTest, ARegistryChangeRemovesWhatKilledChangesLeft)
{
    os::Registry user(os::Hive::CurrentUser);
    ASSERT_EQ(user.createKey(kKey), os::KeyDisposition::CreatedNew);
    killAtEachPoint(
        "registry store", writer(QStringLiteral("registry")), "close(-7201)",
        // The store is never damaged: its key is still there.
        [&] { return user.keyExists(kKey) && user.setString(kKey, QStringLiteral("custom"), QStringLiteral("1")); },
        [] { return entriesOf(os::userConfigFolder(), {QStringLiteral(".~*")}); });
}

TEST_F(LeftoverKillTest, AWindowEntryWriteRemovesWhatKilledWritesLeft)
{
    const qint64 pid = ::getpid();
    killAtEachPoint(
        "window entries", writer(QStringLiteral("window")), "close(-7201)",
        [&] {
            const std::optional<os::WindowEntry> entry
                = os::addWindowEntry(QStringLiteral("Tormida"), pid, os::processStartTime(pid).value_or(0), QStringLiteral("Tormida"));
            if (entry)
                os::removeWindowEntry(*entry);
            return entry.has_value();
        },
        [] { return entriesOf(os::windowEntryFolder(), {QStringLiteral(".~*")}); });
}

TEST_F(LeftoverKillTest, ASpreadsheetSaveRemovesWhatKilledSavesLeft)
{
    const ScopedTemporaryFolder temporary(temporaryFolder);
    const QString sheet = rootPath(QStringLiteral("Liste.xlsx"));
    killAtEachPoint(
        "spreadsheet", writer(QStringLiteral("sheet")), "close(-7201)",
        [&] {
            office::XlsxWorkbook book(sheet);
            book.writeText(0, 0, QStringLiteral("neu"));
            book.save();
            return true;
        },
        // The temporary folder is the writers' alone: nothing stays in it.
        [&] { return entriesOf(root(), {QStringLiteral(".~*")}) + entriesOf(temporaryFolder, {}); });
}

TEST_F(LeftoverKillTest, APlacementRemovesWhatKilledPlacementsLeft)
{
    const ScopedTemporaryFolder temporary(temporaryFolder);
    killAtEachPoint(
        "placement", writer(QStringLiteral("placement")), "close(-7201)",
        [&] {
            const os::PrivateOutput output(QStringLiteral("Welle.pdf"));
            return output.write("neu")
                   && output.placeAt(rootPath(QStringLiteral("Welle.pdf")), os::Placement::Replace)
                          == os::PlaceOutcome::Done;
        },
        // The temporary folder is the writers' alone: nothing stays in it.
        [&] { return entriesOf(root(), {QStringLiteral(".~*")}) + entriesOf(temporaryFolder, {}); });
}

// In a temporary folder that every account of the office writes, the next output of this
// account removes the private folders its ended runs left, but neither the folder of a run
// that still works nor one of another account; the working run's goes once it has ended.
TEST_F(LeftoverKillTest, AnOutputRemovesOnlyTheFoldersThisAccountsEndedRunsLeft)
{
    OfficeAccounts accounts;
    if (!accounts.available())
        GTEST_SKIP() << accounts.whyNot().toStdString();
    const OfficeAccount* colleague = accounts.addAccount(QStringLiteral("kollege"));
    ASSERT_NE(colleague, nullptr) << accounts.whyNot().toStdString();
    const QString colleaguesRoot = rootPath(QStringLiteral("kollege"));
    ASSERT_TRUE(QDir().mkpath(colleaguesRoot));
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0711), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(temporaryFolder).constData(), 01777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(colleaguesRoot).constData(), colleague->uid, colleague->gid), 0);
    const ScopedTemporaryFolder temporary(temporaryFolder);
    const auto standing = [&] { return entriesOf(temporaryFolder, {QStringLiteral("kelvana-output-*")}); };

    const suddendeath::TracedProgram abandon = writer(QStringLiteral("abandon"));
    QProcess killed;
    killed.setProcessEnvironment(abandon.environment);
    killed.start(abandon.program, abandon.arguments);
    ASSERT_TRUE(killed.waitForFinished(120000));
    ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit);
    const QStringList killedRuns = standing();
    ASSERT_EQ(killedRuns.size(), 1);

    const suddendeath::TracedProgram hold = writer(QStringLiteral("hold"));
    QProcess working;
    working.setProcessEnvironment(hold.environment);
    working.start(hold.program, hold.arguments);
    ASSERT_TRUE(working.waitForReadyRead(120000) && working.readLine().trimmed() == "ready")
        << working.readAllStandardError().toStdString();

    const AccountRun colleaguesRun
        = runProgramAs(*colleague, abandon.program, {colleaguesRoot, QStringLiteral("abandon")}, abandon.environment);
    ASSERT_EQ(colleaguesRun.exitCode, -1) << colleaguesRun.output.toStdString();
    QStringList kept = standing();
    kept.removeOne(killedRuns.front());
    ASSERT_EQ(kept.size(), 2) << qPrintable(standing().join(u' '));

    {
        const os::PrivateOutput next(QStringLiteral("Welle.pdf"));
        ASSERT_FALSE(next.path().isEmpty());
    }
    EXPECT_EQ(standing(), kept);

    working.kill();
    ASSERT_TRUE(working.waitForFinished(120000));
    const os::PrivateOutput later(QStringLiteral("Welle.pdf"));
    const QStringList left = standing();
    EXPECT_EQ(left.size(), 2) << qPrintable(left.join(u' '));
    struct stat status {};
    for (const QString& name : left) {
        ASSERT_EQ(::stat(QFile::encodeName(temporaryFolder + u'/' + name).constData(), &status), 0);
        EXPECT_TRUE(status.st_uid == colleague->uid || later.path().contains(name)) << qPrintable(name);
    }
}

TEST_F(LeftoverKillTest, ACreateAfterAKilledOneWorksAndLeavesOnlyTheDatabaseAndItsKey)
{
    const QString folder = rootPath(QStringLiteral("Daten"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Neu.kvdb");
    const suddendeath::TracedProgram create{QStringLiteral(KELVANA_DB_TOOL), {QStringLiteral("create"), path}};
    int keysAlone = 0;
    killAtEachPoint(
        "kelvana-db create", create, QFile::encodeName(path),
        [&] {
            if (!QFile::exists(path) && QFile::exists(secrets::keyFileOf(path)))
                ++keysAlone;
            // A create killed after its database took its name made it whole.
            if (QFile::exists(path)) {
                QFile::remove(path);
                QFile::remove(secrets::keyFileOf(path));
            }
            QDir(folder + QStringLiteral("/Auftraege")).removeRecursively();
            QProcess tool;
            tool.start(create.program, create.arguments);
            if (!tool.waitForFinished(120000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
                return false;
            const bool sealed = !secrets::ZipPasswordSeal(db::Connection::open(path)).DefaultZipPassword().isEmpty();
            QFile::remove(path);
            QFile::remove(secrets::keyFileOf(path));
            // The order directory the create makes and marks beside its database goes too,
            // so that every run begins as the traced one did.
            QDir(folder + QStringLiteral("/Auftraege")).removeRecursively();
            return sealed;
        },
        [&] { return entriesOf(folder, {QStringLiteral("*")}); });
    std::cout << "[ figures  ] kelvana-db create: " << keysAlone << " kills left the key file without its database"
              << std::endl;
}

}  // namespace
