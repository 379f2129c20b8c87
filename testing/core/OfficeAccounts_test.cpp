/*
 * Checks on a live system that an account made by OfficeAccounts really acts as itself. A folder
 * is handed to a new group, then a thread and a separate program each act as a member of that
 * group, and the results are read back by the test's own user. The inner block ends the
 * OfficeAccounts object early, so that the removal of the account can be checked afterwards.
 */
#include "testing/core/OfficeAccounts.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(OfficeAccountsTest, AnAccountOfTheOfficeActsWithItsOwnUserAndTheOfficesGroup)
{
    QTemporaryDir folder;
    // Copied out of the block because the account that colleague points to is destroyed together
    // with accounts.
    QByteArray colleagueName;
    {
        OfficeAccounts accounts;
        if (!accounts.available())
            GTEST_SKIP() << accounts.whyNot().toStdString();
        const QString office = accounts.addGroup(QStringLiteral("office"));
        ASSERT_FALSE(office.isEmpty()) << accounts.whyNot().toStdString();
        const OfficeAccount* colleague = accounts.addAccount(QStringLiteral("colleague"), {office});
        ASSERT_NE(colleague, nullptr) << accounts.whyNot().toStdString();
        colleagueName = colleague->name.toUtf8();
        const gid_t officeId = accounts.groupId(office);
        // The colleague is neither root nor the folder's owner, so the group bits of 0770 alone
        // let it create a file here.
        ASSERT_EQ(::chown(QFile::encodeName(folder.path()).constData(), 0, officeId), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder.path()).constData(), 0770), 0);

        // In the process: a file made in the office's folder is the colleague's.
        const QByteArray made = QFile::encodeName(folder.path() + QStringLiteral("/made"));
        // A failed open goes unnoticed inside the work; the stat below catches it, as the file is
        // then missing.
        ASSERT_TRUE(runAsAccount(*colleague, [&] { ::close(::open(made.constData(), O_CREAT | O_WRONLY, 0600)); }));
        struct stat status {};
        ASSERT_EQ(::stat(made.constData(), &status), 0);
        EXPECT_EQ(status.st_uid, colleague->uid);

        // A program: its user and groups.
        const AccountRun id = runProgramAs(*colleague, QStringLiteral("id"), {}, QProcessEnvironment::systemEnvironment());
        EXPECT_EQ(id.exitCode, 0);
        EXPECT_TRUE(id.output.contains(colleague->name.toUtf8()));
        EXPECT_TRUE(id.output.contains(office.toUtf8())) << id.output.toStdString();
    }
    // Gone with the object.
    EXPECT_EQ(::getpwnam(colleagueName.constData()), nullptr);
}

}  // namespace
