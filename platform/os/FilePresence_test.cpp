#include "platform/os/FilePresence.h"

#include "testing/core/HandMount.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/OtherUser.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

class FilePresenceTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        writeRootFile(QStringLiteral("Teile/a.par"), "a");
        QFile::link(rootPath(QStringLiteral("nirgends")), rootPath(QStringLiteral("Teile/tot.par")));
        QFile::link(rootPath(QStringLiteral("Schleife")), rootPath(QStringLiteral("Schleife")));
        QFile::link(rootPath(QStringLiteral("nirgends")), rootPath(QStringLiteral("Verweis")));
        writeRootFile(QStringLiteral("Netz/Notiz.txt"), "n");  // a planned mount point that holds something unmounted
        QDir().mkpath(rootPath(QStringLiteral("Leer")));
        ASSERT_TRUE(makeOwnersOnlyFolder(rootPath(QStringLiteral("Privat")), {root()}));
        writeRootFile(QStringLiteral("Privat/b.par"), "b");
        writeRootFile(QStringLiteral("Lesbar/b.par"), "b");
        ::chmod(QFile::encodeName(rootPath(QStringLiteral("Lesbar"))).constData(), 0744);  // listed, not entered
        mounted = os::MountTable::fromText(QStringLiteral("/dev/sda1 / ext4 rw 0 0\n//srv/cad ") + root()
                                           + QStringLiteral(" cifs rw 0 0\n"));
        planned = os::MountTable::fromText(QStringLiteral("# /etc/fstab\n/dev/sda1\t/\text4\tdefaults\t0 1\n//srv/netz ")
                                           + rootPath(QStringLiteral("Netz")) + QStringLiteral(" cifs noauto 0 0\n"));
    }
    os::Presence at(const QString& relative) const { return os::presenceAt(rootPath(relative), mounted, planned); }

    os::MountTable mounted;
    os::MountTable planned;
};

TEST_F(FilePresenceTest, GoneOnlyWhereItsOwnFolderWasListedWithOthersButNotTheName)
{
    using os::Presence;
    struct Case {
        const char* path;
        Presence expected;
    } const cases[] = {
        {"Teile/a.par", Presence::Present},
        {"Teile/tot.par", Presence::Present},   // a dangling link stands there
        {"Teile/b.par", Presence::Gone},
        {"Fehlt/Tiefer/a.par", Presence::Unknown},  // its folder is missing: a share's may be away
        {"Leer/a.par", Presence::Unknown},          // an empty folder may be a mount point
        {"Teile/a.par/x.par", Presence::Unknown},
        {"Schleife/a.par", Presence::Unknown},  // a folder that is a link to itself
        {"Verweis/a.par", Presence::Unknown},   // a link to a folder not there (a share's)
        {"Netz/a.par", Presence::Unknown},      // a mount point planned, not mounted
    };
    for (const Case& c : cases)
        EXPECT_EQ(at(QString::fromUtf8(c.path)), c.expected) << c.path;
    const os::MountTable netzMounted = os::MountTable::fromText(
        QStringLiteral("//srv/netz ") + rootPath(QStringLiteral("Netz")) + QStringLiteral(" cifs rw 0 0\n"));
    EXPECT_EQ(os::presenceAt(rootPath(QStringLiteral("Netz/a.par")), netzMounted, planned), Presence::Gone);
    // This machine's own tables: no share of it is planned here.
    EXPECT_EQ(os::presenceAt(rootPath(QStringLiteral("Teile/a.par"))), Presence::Present);
    EXPECT_EQ(os::presenceAt(rootPath(QStringLiteral("Teile/b.par"))), Presence::Gone);
    EXPECT_EQ(os::presenceAt(rootPath(QStringLiteral("Schleife/a.par"))), Presence::Unknown);
}

// A share mounted by hand is in no table once it is away: its mount point is an empty
// folder, and nothing on it reads as gone, at its top or in a folder of it.
TEST_F(FilePresenceTest, NothingOnAShareMountedByHandIsGoneWhileTheShareIsAway)
{
    writeRootFile(QStringLiteral("Server/cad/Oben.par"), "o");
    writeRootFile(QStringLiteral("Server/cad/Teile/Welle.par"), "w");
    HandMount share(rootPath(QStringLiteral("Server/cad")), rootPath(QStringLiteral("Laufwerk")));
    if (!share.mounted())
        GTEST_SKIP() << qPrintable(share.whyNot());
    const QStringList paths{rootPath(QStringLiteral("Laufwerk/Oben.par")),
                            rootPath(QStringLiteral("Laufwerk/Teile/Welle.par"))};
    for (const QString& path : paths)
        EXPECT_EQ(os::presenceAt(path), os::Presence::Present) << qPrintable(path);
    EXPECT_EQ(os::presenceAt(rootPath(QStringLiteral("Laufwerk/Teile/fehlt.par"))), os::Presence::Gone);
    ASSERT_TRUE(share.unmount());
    for (const QString& path : paths)
        EXPECT_EQ(os::presenceAt(path), os::Presence::Unknown) << qPrintable(path);
}

// An empty folder reads as listed only while it is the folder whose identity the caller
// kept: a folder made anew in its place, or the mount point a share left, is another.
TEST_F(FilePresenceTest, AnEmptyFolderIsListedWhileItIsTheFolderKnownBefore)
{
    const QString path = rootPath(QStringLiteral("Leer/a.par"));
    const std::optional<os::FileIdentity> leer = os::folderIdentityOf(path);
    ASSERT_TRUE(leer.has_value());
    EXPECT_EQ(os::presenceAt(path, *leer), os::Presence::Gone);
    EXPECT_EQ(os::presenceAt(rootPath(QStringLiteral("Teile/a.par")), *leer), os::Presence::Present);
    EXPECT_FALSE(os::folderIdentityOf(rootPath(QStringLiteral("Fehlt/a.par"))).has_value());

    ASSERT_TRUE(QDir().rename(rootPath(QStringLiteral("Leer")), rootPath(QStringLiteral("Leer-alt"))));
    ASSERT_TRUE(QDir().mkpath(rootPath(QStringLiteral("Leer"))));
    EXPECT_EQ(os::presenceAt(path, *leer), os::Presence::Unknown);

    HandMount share(rootPath(QStringLiteral("Server/neu")), rootPath(QStringLiteral("Laufwerk")));
    if (!share.mounted())
        GTEST_SKIP() << qPrintable(share.whyNot());
    const QString top = rootPath(QStringLiteral("Laufwerk/a.par"));
    const std::optional<os::FileIdentity> shareTop = os::folderIdentityOf(top);
    ASSERT_TRUE(shareTop.has_value());
    EXPECT_EQ(os::presenceAt(top, *shareTop), os::Presence::Gone);
    ASSERT_TRUE(share.unmount());
    EXPECT_EQ(os::presenceAt(top, *shareTop), os::Presence::Unknown);
}

TEST_F(FilePresenceTest, AFolderThisUserMayNotListIsUnknown)
{
    os::Presence privat = os::Presence::Present;
    os::Presence listedOnly = os::Presence::Present;
    os::Presence open = os::Presence::Present;
    ASSERT_TRUE(runAsOtherUser([&] {
        privat = at(QStringLiteral("Privat/c.par"));
        listedOnly = at(QStringLiteral("Lesbar/c.par"));
        open = at(QStringLiteral("Teile/c.par"));
    }));
    EXPECT_EQ(privat, os::Presence::Unknown);
    EXPECT_EQ(listedOnly, os::Presence::Unknown);
    EXPECT_EQ(open, os::Presence::Gone);
    EXPECT_EQ(at(QStringLiteral("Privat/c.par")), os::Presence::Gone);  // root reads it
}

TEST_F(FilePresenceTest, AUncPathIsLookedAtOverItsShare)
{
    struct Case {
        const char* path;
        os::Presence expected;
    } const cases[] = {
        {"//srv/cad/Teile/a.par", os::Presence::Present},
        {"\\\\SRV\\cad\\Teile\\b.par", os::Presence::Gone},
        {"//srv/anders/Teile/a.par", os::Presence::Unknown},  // a share not mounted
    };
    for (const Case& c : cases)
        EXPECT_EQ(os::presenceAt(QString::fromUtf8(c.path), mounted, planned), c.expected) << c.path;
}

}  // namespace
