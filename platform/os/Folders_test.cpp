/*
 * Checks the redirection of the folders and the rules for a private folder. The tests start with
 * the folders already redirected under the test root, so the runtime folder they inspect and alter
 * is a temporary one. Each refusal is set up so that one property alone, the mode, a link or the
 * owner, is what fails.
 */
#include "platform/os/Folders.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class FoldersTest : public KelvanaTest {};

TEST_F(FoldersTest, RedirectionPutsEveryFolderUnderTheRootAndCanBeUndone)
{
    const QStringList folders{os::homeFolder(), os::machineConfigFolder(), os::userConfigFolder(), os::runtimeFolder()};
    // A set drops duplicates, so a size of 4 means that no two folders share a path.
    EXPECT_EQ(QSet<QString>(folders.begin(), folders.end()).size(), 4);
    for (const QString& folder : folders) {
        EXPECT_TRUE(folder.startsWith(root() + u'/')) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    }

    os::redirectFolders(QString());
    EXPECT_EQ(os::homeFolder(), QDir::homePath());
    EXPECT_FALSE(os::userConfigFolder().startsWith(root()));
    EXPECT_FALSE(os::runtimeFolder().startsWith(root()));
    // Puts back the redirection the test began with.
    os::redirectFolders(root());
}

mode_t folderModeOf(const QString& path)
{
    // Looks at the entry itself, not at a link's target; 0 stands for a path that cannot be read
    // and matches none of the modes expected here.
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(FoldersTest, PrivateFolderIsMadeForTheUserAlone)
{
    const QString made = rootPath(QStringLiteral("neu/privat"));
    ASSERT_TRUE(os::preparePrivateFolder(made));
    EXPECT_EQ(folderModeOf(made), 0700u);
    // The second call meets EEXIST and accepts the folder, since its owner and mode still fit.
    EXPECT_TRUE(os::preparePrivateFolder(made));
    EXPECT_EQ(folderModeOf(os::runtimeFolder()), 0700u);
    EXPECT_EQ(os::privateRuntimeFolder(), os::runtimeFolder());
}

TEST_F(FoldersTest, FolderOpenToOthersOrALinkIsRefused)
{
    const QString open = rootPath(QStringLiteral("offen"));
    ASSERT_TRUE(QDir().mkpath(open));
    ASSERT_EQ(chmod(QFile::encodeName(open).constData(), 0755), 0);
    EXPECT_FALSE(os::preparePrivateFolder(open));
    // Refusing does not tighten the folder: its mode is still the one set above.
    EXPECT_EQ(folderModeOf(open), 0755u);

    const QString link = rootPath(QStringLiteral("verweis"));
    // The target is a private folder that would pass, so the refusal comes from the link.
    ASSERT_TRUE(QFile::link(os::runtimeFolder(), link));
    EXPECT_FALSE(os::preparePrivateFolder(link));

    // Group access alone is enough for nothing to be returned, though the folder was accepted
    // before.
    ASSERT_EQ(chmod(QFile::encodeName(os::runtimeFolder()).constData(), 0750), 0);
    EXPECT_EQ(os::privateRuntimeFolder(), std::nullopt);
}

TEST_F(FoldersTest, FolderOfAnotherUserIsRefused)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    const QString foreign = rootPath(QStringLiteral("fremd"));
    ASSERT_TRUE(os::preparePrivateFolder(foreign));
    // Its mode is still 0700, so only the owner can be the reason for the refusal.
    ASSERT_EQ(chown(QFile::encodeName(foreign).constData(), 4242, 4242), 0);
    EXPECT_FALSE(os::preparePrivateFolder(foreign));
}

}  // namespace
