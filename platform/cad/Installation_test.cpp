#include "platform/cad/Installation.h"

#include "platform/os/Registry.h"
#include "testing/core/KelvanaTest.h"

namespace cad {
namespace {

class InstallationTest : public KelvanaTest {};

TEST_F(InstallationTest, WritesMissingValuesAndKeepsPresentOnes)
{
    os::Registry machine(os::Hive::LocalMachine);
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

}  // namespace
}  // namespace cad
