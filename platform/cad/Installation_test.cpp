#include "platform/cad/Installation.h"

#include "platform/os/Registry.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace cad {
namespace {

class InstallationTest : public KelvanaTest {
protected:
    void TearDown() override
    {
        qInstallMessageHandler(nullptr);
        KelvanaTest::TearDown();
    }

    // Runs ensureInstallation and collects the warnings it writes.
    static bool ensureCollectingWarnings(QStringList& warnings)
    {
        static QStringList* collected = nullptr;
        collected = &warnings;
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                collected->append(text);
        });
        const bool result = ensureInstallation();
        qInstallMessageHandler(nullptr);
        return result;
    }

    // Makes the machine hive unwritable, even for root: its lock file cannot be made.
    void lockHiveForGood() const
    {
        const QString lockPath = os::Registry(os::Hive::LocalMachine).filePath() + QStringLiteral(".lock");
        QFile::remove(lockPath);
        ASSERT_TRUE(QDir().mkpath(lockPath));
    }

    // Puts a plain file where the machine's configuration folder belongs: no hive there.
    void blockHiveFolder() const
    {
        const QString folder = QFileInfo(os::Registry(os::Hive::LocalMachine).filePath()).absolutePath();
        ASSERT_TRUE(QDir(folder).removeRecursively());
        QFile blocker(folder);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    os::Registry machine{os::Hive::LocalMachine};
};

TEST_F(InstallationTest, WritesMissingValuesAndKeepsPresentOnes)
{
    ASSERT_NE(machine.createKey(installationKey()), os::KeyDisposition::Failed);
    ASSERT_TRUE(machine.setString(installationKey(), QStringLiteral("PathName"), QStringLiteral("/opt/cad")));

    EXPECT_TRUE(ensureInstallation());
    EXPECT_TRUE(ensureInstallation());

    const auto build = machine.stringValue(installationKey(), QStringLiteral("Build"));
    ASSERT_TRUE(build.has_value());
    EXPECT_TRUE(build->startsWith(QStringLiteral("15.")));
    EXPECT_EQ(machine.stringValue(installationKey(), QStringLiteral("PathName")), QStringLiteral("/opt/cad"));
    EXPECT_EQ(machine.valueNames(installationKey()), QStringList({"PathName", "Build"}));
}

TEST_F(InstallationTest, ACompleteRecordInAHiveThisUserCannotWriteIsEnough)
{
    ASSERT_TRUE(ensureInstallation());
    lockHiveForGood();

    QStringList warnings;
    EXPECT_TRUE(ensureCollectingWarnings(warnings));
    EXPECT_TRUE(warnings.isEmpty()) << qPrintable(warnings.join(u'\n'));
}

TEST_F(InstallationTest, AMissingRecordThatCannotBeWrittenIsReportedOnce)
{
    blockHiveFolder();

    QStringList warnings;
    EXPECT_FALSE(ensureCollectingWarnings(warnings));
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings.front().contains(machine.filePath())) << qPrintable(warnings.front());
    EXPECT_TRUE(warnings.front().contains(QStringLiteral("install-deps"))) << qPrintable(warnings.front());
    EXPECT_FALSE(machine.keyExists(installationKey()));
}

}  // namespace
}  // namespace cad
