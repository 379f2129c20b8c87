#include "platform/os/Folders.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace {

class FoldersTest : public KelvanaTest {};

TEST_F(FoldersTest, RedirectionPutsEveryFolderUnderTheRootAndCanBeUndone)
{
    const QStringList folders{os::homeFolder(), os::machineConfigFolder(), os::userConfigFolder(), os::runtimeFolder()};
    EXPECT_EQ(QSet<QString>(folders.begin(), folders.end()).size(), 4);
    for (const QString& folder : folders) {
        EXPECT_TRUE(folder.startsWith(root() + u'/')) << folder.toStdString();
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    }

    os::redirectFolders(QString());
    EXPECT_EQ(os::homeFolder(), QDir::homePath());
    EXPECT_FALSE(os::userConfigFolder().startsWith(root()));
    EXPECT_FALSE(os::runtimeFolder().startsWith(root()));
    os::redirectFolders(root());
}

}  // namespace
