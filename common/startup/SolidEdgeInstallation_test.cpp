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
    EXPECT_FALSE(startup::GetSolidEdgeBuild(build, version));
    EXPECT_FALSE(startup::GetSolidEdgePathName(path));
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
    EXPECT_TRUE(startup::GetSolidEdgeBuild(build, version));
    EXPECT_TRUE(startup::GetSolidEdgePathName(path));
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
    EXPECT_FALSE(startup::GetSolidEdgeBuild(build, version));
    EXPECT_FALSE(startup::GetSolidEdgePathName(path));
    EXPECT_EQ(version, 12);
    EXPECT_EQ(build, "Solid Edge");
    EXPECT_EQ(path, "vorher");

    os::Registry(os::Hive::LocalMachine).setString(versionKey(12), "PathName", QString(199, u'x'));
    EXPECT_TRUE(startup::GetSolidEdgePathName(path));
    EXPECT_EQ(path, QString(199, u'x'));
}

}  // namespace
