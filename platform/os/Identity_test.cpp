/*
 * Sets both usual login variables to a false name around the call, so a loginName that read either
 * of them would return that name and fail here.
 */
#include "platform/os/Identity.h"

#include <gtest/gtest.h>

namespace {

TEST(IdentityTest, LoginNameComesFromTheAccountNotTheEnvironment)
{
    const QByteArray user = qgetenv("USER");
    const QByteArray logname = qgetenv("LOGNAME");
    qputenv("USER", "intruder");
    qputenv("LOGNAME", "intruder");
    const QString name = os::loginName();
    qputenv("USER", user);
    qputenv("LOGNAME", logname);
    EXPECT_FALSE(name.isEmpty());
    EXPECT_NE(name, QStringLiteral("intruder"));
    EXPECT_FALSE(os::computerName().isEmpty());
}

}  // namespace
