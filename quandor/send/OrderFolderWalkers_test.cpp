#include "quandor/send/OrderFolderWalkers.h"

#include "platform/os/SharedFolders.h"
#include "quandor/send/OrderZip.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/OtherUser.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class OrderFolderWalkersTest : public KelvanaTest {
protected:
    void touch(const QString& relative)
    {
        const QString path = rootPath(QStringLiteral("F/") + relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile(path).open(QIODevice::WriteOnly);
    }
    QStringList names(const send::MailAttachmentPaths& slots) const
    {
        QStringList result;
        for (const QString& slot : slots)
            result << (slot.isEmpty() ? QString() : QDir(rootPath(QStringLiteral("F"))).relativeFilePath(slot));
        return result;
    }
    QString folder() const { return rootPath(QStringLiteral("F")); }
    // The folders a walk could not read, each with its errno.
    QStringList unread;
    const os::FolderFailure told = [this](const QString& path, int error) {
        unread.append(QDir(root()).relativeFilePath(path) + ' ' + QString::number(error));
    };
    os::OpenFolder opened() const { return send::OpenOrderFolder(root(), folder()); }
};

TEST_F(OrderFolderWalkersTest, CountingTakesTheWholeTreeButNoHiddenFiles)
{
    EXPECT_EQ(send::CountFilesInFolder(send::OpenOrderFolder(root(), rootPath(QStringLiteral("fehlt"))), told), 0);
    EXPECT_EQ(unread, QStringList{"fehlt " + QString::number(ENOENT)}) << "the callers test the folder first";
    unread.clear();
    QDir().mkpath(folder());
    EXPECT_EQ(send::CountFilesInFolder(opened(), told), 0);
    touch(QStringLiteral("A/a1.par"));
    touch(QStringLiteral("A/a2.par"));
    touch(QStringLiteral("B/C/c1.dft"));
    touch(QStringLiteral(".versteckt"));
    EXPECT_EQ(send::CountFilesInFolder(opened(), told), 3);
    EXPECT_TRUE(unread.isEmpty()) << qPrintable(unread.join(' '));
}

// An ordinary user's walks over an order folder with a sub-folder only its owner may read:
// each walk tells it and takes in the rest; the archive's plan names it, as the archive
// would lack that folder's files.
TEST_F(OrderFolderWalkersTest, ASubfolderThisUserMayNotReadIsToldAndTheRestIsTaken)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the tree needs a folder of another owner";
    for (const char* file : {"A/a1.par", "B/b1.par", "C/c1.par"})
        touch(QString::fromLatin1(file));
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(rootPath(QStringLiteral("F/B"))).constData(), 0700), 0);
    qint64 count = 0;
    QStringList files;
    send::MailAttachmentPaths slots;
    int counter = 0;
    QStringList leftOut;
    send::OrderZipPlan plan;
    ASSERT_TRUE(runAsOtherUser([&] {
        count = send::CountFilesInFolder(opened(), told);
        files = send::FilesInFolder(opened(), told);
        send::CollectMailAttachments(opened(), slots, counter, leftOut, told);
        plan = send::PlanOrderZip(opened(), true);
    }));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(files, (QStringList{rootPath(QStringLiteral("F/A/a1.par")), rootPath(QStringLiteral("F/C/c1.par"))}));
    EXPECT_EQ(counter, 2);
    EXPECT_EQ(names(slots).mid(0, 3), (QStringList{"A/a1.par", "C/c1.par", ""}));
    const QString denied = "F/B " + QString::number(EACCES);
    EXPECT_EQ(unread, (QStringList{denied, denied, denied}));
    EXPECT_EQ(plan.unread.folders(), (QList<std::pair<QString, int>>{{rootPath(QStringLiteral("F/B")), EACCES}}));
}

// An order folder that is a link, or lies in a folder that is one, is not walked: its
// target's files are neither counted nor listed nor attached.
TEST_F(OrderFolderWalkersTest, AnOrderFolderThatIsALinkOrLiesBehindOneIsNotWalked)
{
    QDir().mkpath(rootPath(QStringLiteral("aussen/F")));
    QFile(rootPath(QStringLiteral("aussen/id_rsa"))).open(QIODevice::WriteOnly);
    QFile(rootPath(QStringLiteral("aussen/F/geheim.txt"))).open(QIODevice::WriteOnly);
    QDir().mkpath(rootPath(QStringLiteral("Auftraege")));
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("aussen")), rootPath(QStringLiteral("Auftraege/F"))));
    ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("aussen")), rootPath(QStringLiteral("Auftraege/weiter"))));
    for (const char* orderFolder : {"Auftraege/F", "Auftraege/weiter/F"}) {
        const os::OpenFolder folder = send::OpenOrderFolder(rootPath(QStringLiteral("Auftraege")), rootPath(QString::fromLatin1(orderFolder)));
        EXPECT_FALSE(folder.isOpen()) << orderFolder;
        EXPECT_EQ(send::CountFilesInFolder(folder, told), 0) << orderFolder;
        EXPECT_TRUE(send::FilesInFolder(folder, told).isEmpty()) << orderFolder;
        send::MailAttachmentPaths slots;
        int counter = 0;
        QStringList leftOut;
        send::CollectMailAttachments(folder, slots, counter, leftOut, told);
        EXPECT_EQ(counter, 0) << orderFolder;
        EXPECT_TRUE(slots[0].isEmpty() && leftOut.isEmpty()) << orderFolder;
        EXPECT_EQ(unread.size(), 3) << "the callers test the folder first";
        unread.clear();
    }
}

TEST_F(OrderFolderWalkersTest, AttachmentsFollowTheFirstFoldersWithFiles)
{
    struct Case {
        QStringList files;
        QStringList slots;
        QStringList leftOut;
    };
    const QList<Case> cases{
        {{"x1.stp", "x2.stp", "X3.stp", "sub/s1.stp", "sub/s2.stp"},
         {"x1.stp", "x2.stp", "X3.stp"},
         {"sub/s1.stp", "sub/s2.stp"}},
        {{"A/a1", "A/a2", "b/b1", "b/b2", "b/b3"}, {"A/a1", "A/a2", "b/b1", "b/b2", "b/b3"}, {}},
        {{"f01", "f02", "f03", "f04", "f05", "f06", "f07", "f08", "f09", "f10", "f11"},
         {"f01", "f02", "f03", "f04", "f05", "f06", "f07", "f08", "f09", "f10"},
         {"f11"}},
    };
    for (const Case& c : cases) {
        os::removeUnder(folder(), root());
        for (const QString& file : c.files)
            touch(file);
        send::MailAttachmentPaths slots;
        int counter = 0;
        QStringList leftOut;
        send::CollectMailAttachments(opened(), slots, counter, leftOut, told);
        QStringList expected = c.slots;
        while (expected.size() < 10)
            expected << QString();
        EXPECT_EQ(names(slots), expected) << c.files.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(counter, c.slots.size());
        QStringList left;
        for (const QString& path : leftOut)
            left << QDir(folder()).relativeFilePath(path);
        EXPECT_EQ(left, c.leftOut);
    }
}

}  // namespace
