#include "common/startup/SolidEdgeInstallation.h"

#include "platform/os/Registry.h"
#include "testing/core/KelvanaTest.h"

namespace {

class SolidEdgeInstallationTest : public KelvanaTest {
protected:
    static QString versionKey(int version)
    {
        return QStringLiteral("SOFTWARE\\Unigraphics Solutions\\Solid Edge\\Version %1\\CurrentVersion").arg(version);
    }

    void install(int version, const QString& build, const QString& path)
    {
        os::Registry machine(os::Hive::LocalMachine);
        ASSERT_NE(machine.createKey(versionKey(version)), os::KeyDisposition::Failed);
        if (!build.isNull()) {
            ASSERT_TRUE(machine.setString(versionKey(version), "Build", build));
        }
        if (!path.isNull()) {
            ASSERT_TRUE(machine.setString(versionKey(version), "PathName", path));
        }
    }
};

TEST_F(SolidEdgeInstallationTest, NothingInstalled)
{
    QString build = "Solid Edge";
    QString path = "unverändert";
    int16_t version = 99;
    EXPECT_FALSE(startup::GetSolidEdgeBuild(build, version, startup::kCreatorSolidEdgeVersions));
    EXPECT_FALSE(startup::GetSolidEdgePathName(path, startup::kCreatorSolidEdgeVersions));
    EXPECT_EQ(version, 0);
    EXPECT_EQ(build, "Solid Edge");
    EXPECT_EQ(path, "unverändert");
}

TEST_F(SolidEdgeInstallationTest, TheFirstRegisteredVersionCounts)
{
    install(15, "15.00.00.80", "/opt/SE15");
    install(14, "14.00.00.71", "/opt/SmartView14");
    QString build;
    QString path;
    int16_t version = 0;
    EXPECT_TRUE(startup::GetSolidEdgeBuild(build, version, startup::kCreatorSolidEdgeVersions));
    EXPECT_TRUE(startup::GetSolidEdgePathName(path, startup::kCreatorSolidEdgeVersions));
    EXPECT_EQ(version, 14);
    EXPECT_EQ(build, "14.00.00.71");
    EXPECT_EQ(path, "/opt/SmartView14");
}

TEST_F(SolidEdgeInstallationTest, MissingOrOverlongValueIsNotReadButTheVersionIsSet)
{
    install(12, QString(), QString(200, u'x'));
    QString build = "Solid Edge";
    QString path = "vorher";
    int16_t version = 0;
    EXPECT_FALSE(startup::GetSolidEdgeBuild(build, version, startup::kCreatorSolidEdgeVersions));
    EXPECT_FALSE(startup::GetSolidEdgePathName(path, startup::kCreatorSolidEdgeVersions));
    EXPECT_EQ(version, 12);
    EXPECT_EQ(build, "Solid Edge");
    EXPECT_EQ(path, "vorher");

    os::Registry(os::Hive::LocalMachine).setString(versionKey(12), "PathName", QString(199, u'x'));
    EXPECT_TRUE(startup::GetSolidEdgePathName(path, startup::kCreatorSolidEdgeVersions));
    EXPECT_EQ(path, QString(199, u'x'));
}

TEST_F(SolidEdgeInstallationTest, TheFinderLooksForItsOwnVersionsOldestFirst)
{
    struct Case {
        QList<int> installed;
        bool found;
        int16_t version;
    };
    const Case cases[] = {
        {{16, 14}, true, 14},
        {{16}, true, 16},
        {{12}, false, 0},
    };
    for (const Case& c : cases) {
        for (const int version : c.installed)
            install(version, QStringLiteral("%1.00").arg(version), QStringLiteral("/opt/SE%1").arg(version));
        QString build = "vorher";
        QString path = "vorher";
        int16_t version = 99;
        EXPECT_EQ(startup::GetSolidEdgeBuild(build, version, startup::kFinderSolidEdgeVersions), c.found);
        EXPECT_EQ(startup::GetSolidEdgePathName(path, startup::kFinderSolidEdgeVersions), c.found);
        EXPECT_EQ(version, c.version);
        EXPECT_EQ(build, c.found ? QStringLiteral("%1.00").arg(c.version) : "vorher");
        EXPECT_EQ(path, c.found ? QStringLiteral("/opt/SE%1").arg(c.version) : "vorher");
        os::Registry machine(os::Hive::LocalMachine);
        for (const int version : c.installed)
            machine.deleteKey(versionKey(version));
    }
}

}  // namespace
