/*
 * Runs ChangeProtocolStatus against real files in a test directory and compares the protocol byte
 * by byte afterwards. The fixture lays out one open order with its protocol and a filled order
 * folder, and each test then alters one circumstance: the digit, the deletion, the disk or a link.
 * Wherever the change must not go through, the tests check that the protocol kept its bytes, and
 * several also check that the folders survived.
 */
#include "quandor/orderoverview/OrderStatusChange.h"

#include "testing/core/KelvanaTest.h"
#include "testing/core/ScopedFileSizeLimit.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <functional>

namespace {

class OrderStatusChangeTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        orderDirectory = rootPath(QStringLiteral("O"));
        protocol = orderDirectory + QStringLiteral("/PC12/user1/KopieS060315143022.txt");
        folder = orderDirectory + QStringLiteral("/PC12/user1/KopieS060315143022");
        QDir().mkpath(folder + QStringLiteral("/sub"));
        // The temporary QFile creates an empty file and closes it at the end of the statement.
        // Lying one folder down, it makes the deletion work through a nested tree.
        QFile(folder + QStringLiteral("/sub/p1.par")).open(QIODevice::WriteOnly);
        write(protocol, original);
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // ASSERT_TRUE needs a function returning void and leaves only this helper, not the calling
        // test.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QByteArray golden(const QString& name)
    {
        return read(QStringLiteral(QUANDOR_ORDERS_TESTDATA "/") + name);
    }
    orderoverview::StatusRequest request(bool done, int shown, const QDateTime& now) const
    {
        // The values follow the member order of StatusRequest. deleteFolder is not given, so
        // os::removeUnder really deletes unless a test replaces it. Reopening passes no folder, as
        // only a done stamp deletes one.
        return {protocol, shown, done, done ? folder : QString(), orderDirectory, now};
    }

    // The first line ends in "0", so the order starts open and matches requests that show 0.
    const QByteArray original = "PC12/user1/Inhaus, user1/Solid Edge/Kopie/0\r\n"
                                "Kopierauftrag vom 15.03.06\r\n||C:\\Konstr\\A\\main.asm\r\n";
    QString orderDirectory, protocol, folder;
};

TEST_F(OrderStatusChangeTest, DoneThenOpenAgainGivesTheGoldenProtocol)
{
    EXPECT_EQ(orderoverview::ChangeProtocolStatus(request(true, 0, QDateTime({2006, 3, 15}, {14, 35, 10}))),
              orderoverview::StatusChange::Changed);
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_EQ(read(protocol), golden(QStringLiteral("status_done.txt")));
    // The second change works on the first one's output, hence the shown digit 1. The golden file
    // therefore covers both stamps in sequence.
    EXPECT_EQ(orderoverview::ChangeProtocolStatus(request(false, 1, QDateTime({2006, 3, 16}, {8, 0, 5}))),
              orderoverview::StatusChange::Changed);
    EXPECT_EQ(read(protocol), golden(QStringLiteral("status_done_reopened.txt")));
}

TEST_F(OrderStatusChangeTest, ADigitChangedMeanwhileWritesNothing)
{
    // The file already says 1 while the request still shows 0, as if someone else had set the
    // order done after the overview was drawn.
    write(protocol, "PC12/user1/Inhaus, user1/Solid Edge/Kopie/1\r\n");
    EXPECT_EQ(orderoverview::ChangeProtocolStatus(request(true, 0, QDateTime({2006, 3, 15}, {14, 35, 10}))),
              orderoverview::StatusChange::ChangedMeanwhile);
    EXPECT_EQ(read(protocol), QByteArray("PC12/user1/Inhaus, user1/Solid Edge/Kopie/1\r\n"));
    EXPECT_TRUE(QFileInfo::exists(folder));
}

TEST_F(OrderStatusChangeTest, AnUndeletableFolderLeavesTheProtocolAsItWas)
{
    orderoverview::StatusRequest undeletable = request(true, 0, QDateTime({2006, 3, 15}, {14, 35, 10}));
    undeletable.deleteFolder = [](const QString&, const QString&) { return false; };
    EXPECT_EQ(orderoverview::ChangeProtocolStatus(undeletable), orderoverview::StatusChange::FolderKept);
    EXPECT_EQ(read(protocol), original);
}

// A stamp the disk refuses leaves the protocol as it was and errno naming why.
TEST_F(OrderStatusChangeTest, AStampTheDiskRefusesSaysWhy)
{
    orderoverview::StatusChange change = orderoverview::StatusChange::Changed;
    int cause = 0;
    {
        // 16 bytes are fewer than the protocol holds, so the stamp cannot be written. The inner
        // scope confines the limit to this one call, and errno is saved at once, before later
        // calls can overwrite it.
        const ScopedFileSizeLimit fullDisk(16);
        change = orderoverview::ChangeProtocolStatus(request(true, 0, QDateTime({2006, 3, 15}, {14, 35, 10})));
        cause = errno;
    }
    EXPECT_EQ(change, orderoverview::StatusChange::Failed);
    EXPECT_EQ(cause, EFBIG);
    EXPECT_EQ(read(protocol), original);
    // The folder must survive, since the deletion comes only after a successful stamp.
    EXPECT_TRUE(QFileInfo::exists(folder));
}

TEST_F(OrderStatusChangeTest, AProtocolReachedThroughALinkOutsideIsNotTouched)
{
    const QString outside = rootPath(QStringLiteral("draussen"));
    QDir().mkpath(outside + QStringLiteral("/KopieS060315143022"));
    // The real tree from SetUp has to go first, so that the link can take the place of user1.
    ASSERT_TRUE(os::removeUnder(orderDirectory + QStringLiteral("/PC12"), orderDirectory));
    QDir().mkpath(orderDirectory + QStringLiteral("/PC12"));
    ASSERT_TRUE(QFile::link(outside, orderDirectory + QStringLiteral("/PC12/user1")));
    // This write passes through the link, so the protocol really lies in the outside folder.
    write(protocol, original);
    EXPECT_EQ(orderoverview::ChangeProtocolStatus(request(true, 0, QDateTime({2006, 3, 15}, {14, 35, 10}))),
              orderoverview::StatusChange::Failed);
    EXPECT_EQ(read(protocol), original);
    // The outside folder bears the order folder's name, so it is the one that would vanish if the
    // deletion followed the link.
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/KopieS060315143022")));
}

TEST_F(OrderStatusChangeTest, ALinkedOrderFolderLosesOnlyItsLink)
{
    const QString outside = rootPath(QStringLiteral("draussen"));
    QDir().mkpath(outside);
    QFile(outside + QStringLiteral("/bleibt.par")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(os::removeUnder(folder, orderDirectory));
    ASSERT_TRUE(QFile::link(outside, folder));
    EXPECT_EQ(orderoverview::ChangeProtocolStatus(request(true, 0, QDateTime({2006, 3, 15}, {14, 35, 10}))),
              orderoverview::StatusChange::Changed);
    // exists() would follow the link, so isSymLink() is what shows that the link itself is gone.
    // The file behind it must remain.
    EXPECT_FALSE(QFileInfo(folder).isSymLink());
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/bleibt.par")));
}

TEST_F(OrderStatusChangeTest, AProtocolBeyondTheBoundOrReachedThroughALinkIsNeitherReadNorStamped)
{
    const QString elsewhere = rootPath(QStringLiteral("anderswo"));
    QDir().mkpath(elsewhere);
    write(elsewhere + QStringLiteral("/KopieS060315143022.txt"), original);
    struct Case {
        const char* what;
        std::function<void()> make;
        QString changed;  // the file that must stay as it was
        int cause;        // what errno tells the caller: 0 where the door, not the system, refused
    };
    // The header stays a valid open one, so only the size can be the reason for refusing it.
    const QByteArray tooLong = original + QByteArray(8 * 1024 * 1024, 'x');
    // The cases share one directory and build on each other: the second replaces the overlong
    // protocol with a link, and the third removes the whole user folder before linking it. For the
    // two links, the file watched is the one behind the link.
    const Case cases[] = {
        {"one byte beyond the bound", [&] { write(protocol, tooLong); }, protocol, EFBIG},
        {"the protocol a link", [&] {
             QFile::remove(protocol);
             QFile::link(elsewhere + QStringLiteral("/KopieS060315143022.txt"), protocol);
         }, elsewhere + QStringLiteral("/KopieS060315143022.txt"), 0},
        {"the user folder a link", [&] {
             QDir(orderDirectory + QStringLiteral("/PC12/user1")).removeRecursively();
             QFile::link(elsewhere, orderDirectory + QStringLiteral("/PC12/user1"));
         }, elsewhere + QStringLiteral("/KopieS060315143022.txt"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.make();
        const QByteArray before = read(c.changed);
        EXPECT_EQ(orderoverview::ChangeProtocolStatus(request(true, 0, QDateTime({2006, 3, 15}, {14, 35, 10}))),
                  orderoverview::StatusChange::Failed);
        // errno is checked before read() opens a file again, which could change it.
        EXPECT_EQ(errno, c.cause);
        EXPECT_EQ(read(c.changed), before);
    }
    EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/KopieS060315143022.txt")));
}

}  // namespace
