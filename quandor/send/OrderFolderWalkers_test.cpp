#include "quandor/send/OrderFolderWalkers.h"

#include "platform/os/SharedFolders.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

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
    os::OpenFolder opened() const { return send::OpenOrderFolder(root(), folder()); }
};

TEST_F(OrderFolderWalkersTest, CountingTakesTheWholeTreeButNoHiddenFiles)
{
    EXPECT_EQ(send::CountFilesInFolder(send::OpenOrderFolder(root(), rootPath(QStringLiteral("fehlt")))), 0);
    QDir().mkpath(folder());
    EXPECT_EQ(send::CountFilesInFolder(opened()), 0);
    touch(QStringLiteral("A/a1.par"));
    touch(QStringLiteral("A/a2.par"));
    touch(QStringLiteral("B/C/c1.dft"));
    touch(QStringLiteral(".versteckt"));
    EXPECT_EQ(send::CountFilesInFolder(opened()), 3);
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
        EXPECT_EQ(send::CountFilesInFolder(folder), 0) << orderFolder;
        EXPECT_TRUE(send::FilesInFolder(folder).isEmpty()) << orderFolder;
        send::MailAttachmentPaths slots;
        int counter = 0;
        QStringList leftOut;
        send::CollectMailAttachments(folder, slots, counter, leftOut);
        EXPECT_EQ(counter, 0) << orderFolder;
        EXPECT_TRUE(slots[0].isEmpty() && leftOut.isEmpty()) << orderFolder;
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
        send::CollectMailAttachments(opened(), slots, counter, leftOut);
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
