/*
 * Exercises the order file functions on real files below a per-test root and checks the bytes left
 * on disk, the returned paths, errno and the message boxes. The fixture holds the clock at one
 * second, so the twelve-digit stamps in the order names are known beforehand, and its context
 * shares the order directory with the functions under test. Most tests lay out the files and
 * folders first, announce expected boxes before the call that shows them, then look at both the
 * result and what must have stayed untouched. Tests that need a mount, a small disk or an
 * immutable folder skip themselves where the system does not grant it.
 */
#include "common/orders/OrderFiles.h"

#include "common/orders/FirstLine.h"
#include "common/orders/MailProtocolHead.h"
#include "common/orders/OrderContext.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/core/HandMount.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/syscalls/FileCalls.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <cerrno>
#include <functional>
#include <utility>

namespace {

// Gives "<missing>" for a file that cannot be opened, so that a comparison tells a missing file
// from an empty one.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Replaces whatever the file held. The folder must exist already, as none is made here. A failed
// ASSERT leaves just this helper, not the test that called it.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Fixture with a frozen clock and an order context whose directories lie below the test's root. A
// test that needs an order directory sets orderDirectory; left empty, it leads into the question
// for the standard directory.
class OrderFilesTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        // CreateOrderProtocol takes its stamp from this clock: 4 March 2026, 05:06:07 becomes
        // 260304050607 (year, month, day, hour, minute, second).
        runtime::Clock::set(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        // The local folder tree is made at the program's start.
        offline = rootPath(QStringLiteral("Offline_Versand"));
        QDir().mkpath(offline);
    }
    void TearDown() override
    {
        // The clock is set by static calls and not owned by the fixture, so the frozen time would
        // outlast this test if it were not reset.
        runtime::Clock::reset();
        KelvanaTest::TearDown();
    }

    // The connection is null, so OpenOrderDirectoryToWrite looks for no mark and judges the order
    // directory by whether it opens.
    orders::OrderContext context()
    {
        return orders::OrderContext{ui, nullptr, nullptr, orders::Program::Brenvik, QStringLiteral("RECHNER"),
                                    QStringLiteral("anna"), orderDirectory, offline};
    }

    // Empty until a test or the code under test sets it: a directory that GetUserOrderDirectory
    // takes over into the context shows up here.
    QString orderDirectory;
    // The local folder offered as the standard directory when orderDirectory is empty.
    QString offline;
};

// Cancel stops the first call, yet the standard directory stays entered in the context. The second
// call therefore finds a directory, asks nothing and makes the folders.
TEST_F(OrderFilesTest, EmptyOrderDirectoryAsksOnceAndCancelWritesNothing)
{
    auto ctx = context();
    ui.expectBoxContaining(QStringLiteral("Versand-/Plotauftrag in Standardverzeichnis?"),
                           QStringLiteral("Feld5 = z.B.: W:\\VersandPlotDateien\r\n\r\n"
                                          "Es wird der Pfadname zum Standardverzeichnis verwendet:\r\n")
                               + offline,
                           ui::Answer::Cancel);
    EXPECT_EQ(orders::GetUserOrderDirectory(ctx), QString());
    // Taken over although the user cancelled; this is what keeps the second call from asking
    // again.
    EXPECT_EQ(orderDirectory, offline);
    EXPECT_FALSE(QDir(offline + QStringLiteral("/RECHNER")).exists());
    const QString user = orders::GetUserOrderDirectory(ctx);
    EXPECT_EQ(user, offline + QStringLiteral("/RECHNER/anna"));
    EXPECT_TRUE(QDir(user).exists());
    // One box over both calls: the question was not repeated.
    EXPECT_EQ(ui.boxes().size(), 1);
}

// The order directory lies on a share mounted by hand. While the share is away its mount
// point is an empty folder: the order is refused, naming the order directory, and nothing is
// made in the mount point.
TEST_F(OrderFilesTest, AnOrderDirectoryOnAShareThatIsAwayIsRefusedAndNothingIsMadeInItsMountPoint)
{
    const QString mountPoint = rootPath(QStringLiteral("W"));
    HandMount share(rootPath(QStringLiteral("server/freigabe")), mountPoint);
    if (!share.mounted())
        GTEST_SKIP() << share.whyNot().toStdString();
    // Made while the share is mounted, so the folder lies on the share and vanishes from the mount
    // point with it.
    ASSERT_TRUE(QDir().mkpath(mountPoint + QStringLiteral("/VersandPlot")));
    orderDirectory = mountPoint + QStringLiteral("/VersandPlot");
    auto ctx = context();
    // Shows that the directory works while the share is there, so that the refusal below can come
    // from the unmount alone.
    ASSERT_EQ(orders::GetUserOrderDirectory(ctx), orderDirectory + QStringLiteral("/RECHNER/anna"));
    ASSERT_TRUE(share.unmount());

    // The failure is told in two boxes: first what was being done, then the error text with the
    // directory and the system's reason in brackets.
    ui.expectBox(QStringLiteral("Pfadname zum Plot- und Versandverzeichnis"),
                 QStringLiteral("Fehler beim Erstellen des Pfadnamens zum Plot- und Versandverzeichnis!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"),
                           QStringLiteral("Das Plot- und Versandverzeichnis ist nicht vorhanden: ") + orderDirectory
                               + QStringLiteral(" (") + runtime::systemErrorText(ENOENT) + u')');
    EXPECT_EQ(orders::GetUserOrderDirectory(ctx), QString());
    // Hidden and system entries are counted too, so that not even a stray temporary file or a
    // broken link would go unnoticed.
    EXPECT_TRUE(QDir(mountPoint).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    EXPECT_EQ(ui.boxes().size(), 2);
}

// The frozen clock gives the three calls the same starting second, and each has to walk on from
// 07. The first takes 07; the second finds that protocol in place and takes 08; the third passes
// 07 and 08, is stopped at 09 by a released copy without a protocol, and takes 10.
TEST_F(OrderFilesTest, OrdersOfTheSameSecondTakeTheNextFreeSecond)
{
    orderDirectory = rootPath(QStringLiteral("Auftraege"));
    const QString user = rootPath(QStringLiteral("Auftraege/RECHNER/anna"));
    QDir().mkpath(user);
    os::AnsiTextWriter file;
    const auto first = orders::CreateOrderProtocol(file, orderDirectory, user, QStringLiteral("PlotKVP"), orderDirectory,
                                                   QStringLiteral("kvp"));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->OrderNo, QStringLiteral("PlotKVP260304050607"));
    // The parts run day, month, year, hour, minute, second, so index 5 is the second. They must
    // follow the name when it moves on, not the clock.
    EXPECT_EQ(first->TimeStampParts[5], QStringLiteral("07"));
    file.close();
    const auto second = orders::CreateOrderProtocol(file, orderDirectory, user, QStringLiteral("PlotKVP"), orderDirectory,
                                                    QStringLiteral("kvp"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->OrderNo, QStringLiteral("PlotKVP260304050608"));
    EXPECT_EQ(second->TimeStampParts[5], QStringLiteral("08"));
    file.close();
    // Another user's released copy of the next second blocks that name too.
    writeBytes(QDir(orderDirectory).filePath(QStringLiteral("PlotKVP260304050609.kvp")), "x");
    const auto third = orders::CreateOrderProtocol(file, orderDirectory, user, QStringLiteral("PlotKVP"), orderDirectory,
                                                   QStringLiteral("kvp"));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->OrderNo, QStringLiteral("PlotKVP260304050610"));
    file.close();
    // A folder that cannot be opened ends the call at once, since no later second could help.
    // Without the optional arguments just the protocol's own name is looked at.
    EXPECT_FALSE(orders::CreateOrderProtocol(file, orderDirectory, rootPath(QStringLiteral("fehlt")), QStringLiteral("PlotKVP")));
}

// The user's folder, checked when the send began, is a link to a folder outside by the time
// the protocol is made and its head written: neither reaches the folder outside.
TEST_F(OrderFilesTest, AProtocolIsNeverMadeOrRewrittenThroughAUserFolderTurnedLink)
{
    orderDirectory = rootPath(QStringLiteral("Auftraege"));
    const QString user = orderDirectory + QStringLiteral("/RECHNER/anna");
    const QString outside = rootPath(QStringLiteral("draussen"));
    // Makes the computer level and leaves the user level free, as the link is to take its name.
    QDir().mkpath(QFileInfo(user).path());
    QDir().mkpath(outside);
    // Bears the very name the frozen clock yields, so a call that followed the link would meet or
    // overwrite this file.
    writeBytes(outside + QStringLiteral("/E-MailE260304050607.txt"), "fremd");
    ASSERT_TRUE(QFile::link(outside, user));

    os::AnsiTextWriter file;
    // The folder is reached from the order directory without following links, so it does not open
    // and no second is tried.
    EXPECT_FALSE(orders::CreateOrderProtocol(file, orderDirectory, user, QStringLiteral("E-MailE")));
    auto ctx = context();
    // The link in the folder's place is named as the system names it.
    ui.expectBox(QStringLiteral("Protokoll 'VersandMAIL'Datum'Uhrzeit'.txt'"),
                 QStringLiteral("Fehler beim Erstellen Versandprotokoll! (Ist kein Verzeichnis)"));
    EXPECT_FALSE(orders::HeaderMailVersand(ctx, file, user + QStringLiteral("/E-MailE260304050607.txt"), {}));
    // The list shows that nothing was added outside, the bytes below that the file there was not
    // rewritten.
    EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("E-MailE260304050607.txt")});
    EXPECT_EQ(bytesOf(outside + QStringLiteral("/E-MailE260304050607.txt")), QByteArray("fremd"));
}

TEST_F(OrderFilesTest, ReleaseCopiesBytesAndSepListsDrawings)
{
    // This name has no twelve-digit stamp. That is enough while the released name is free, because
    // the stamp is read for moving on to a later second; on a clash the release would end with
    // EEXIST.
    const QString protocol = rootPath(QStringLiteral("PlotKVP1.txt"));
    // The lone byte e4 is a Windows-1252 character and not valid UTF-8, so a copy that went
    // through a text conversion would differ.
    const QByteArray bytes("A/B/C, B/KVP/Inhaus/0\r\n\xe4\r\n");
    writeBytes(protocol, bytes);
    const QString released = rootPath(QStringLiteral("PlotKVP1.kvp"));
    const auto copy = orders::ReleaseOrderCopy(protocol, released);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->releasedPath, released);
    EXPECT_EQ(copy->protocolPath, protocol);
    EXPECT_EQ(bytesOf(released), bytes);
    // The executor may run as another user: the copy is readable by others as a new file is.
    EXPECT_TRUE(QFile::permissions(released) & QFileDevice::ReadOther);
    const QString sepProtocol = rootPath(QStringLiteral("PlotSEP1.txt"));
    writeBytes(sepProtocol, "x");
    const QString sep = rootPath(QStringLiteral("PlotSEP1.sep"));
    ASSERT_TRUE(orders::WriteSepFile(sepProtocol, sep, {QStringLiteral("/z/Größe.dft"), QStringLiteral("/z/b.dft")}));
    // The two umlaut letters become one byte each, f6 and df. The literal is split after \xdf
    // because the following e would otherwise be read as a further hex digit.
    EXPECT_EQ(bytesOf(sep), QByteArray("/z/Gr\xf6\xdf" "e.dft\r\n/z/b.dft\r\n"));
    // Two protocols and two copies; with hidden files listed, a leftover temporary file would make
    // it more.
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden).size(), 4);
}

// The released order and the stamped protocol reach the disk before they take their names,
// each written privately first; their folder follows.
TEST_F(OrderFilesTest, AReleasedOrderAndAStampedProtocolAreOnTheDiskBeforeTheirNames)
{
    const QString protocol = rootPath(QStringLiteral("PlotKVP1.txt"));
    writeBytes(protocol, "A/B/C, B/KVP/Inhaus/0\r\n");
    const QString released = rootPath(QStringLiteral("PlotKVP1.kvp"));
    const filecalls::FileCallLog log;
    ASSERT_TRUE(orders::ReleaseOrderCopy(protocol, released));
    ASSERT_TRUE(orders::RewriteOrderStatus(protocol, orders::kStatusDone, {QStringLiteral("S")}));
    // The released copy gets its name by publish, the protocol by replace, so the two ways of
    // writing are both covered.
    for (const QString& path : {released, protocol}) {
        EXPECT_TRUE(log.createdPrivate(path));
        EXPECT_TRUE(log.flushedBeforeItsName(path));
    }
}

// Traced: at 07 the copy's name is taken by bert's; at 08 the protocol cannot be renamed, as that
// name is in use, so the copy is not tried; at 09 both names are free. The protocol moves there
// first, then the copy is published.
TEST_F(OrderFilesTest, AReleaseNeverReplacesAnotherUsersCopyAndTakesTheNextFreeSecondWithItsProtocol)
{
    // Two users' orders of the same second: bert's copy was released while anna's check was open.
    const QString user = rootPath(QStringLiteral("O/R1/anna"));
    QDir().mkpath(user);
    const QString protocol = user + QStringLiteral("/PDF1KVP260304050607.txt");
    writeBytes(protocol, "R1/anna/R1, anna/KVP/Inhaus/0\r\n");
    const QString theirs = rootPath(QStringLiteral("O/PDF1KVP260304050607.kvp"));
    writeBytes(theirs, "R2/bert/R2, bert/KVP/Inhaus/0\r\n");
    // The next second is taken by another order of anna's own.
    writeBytes(user + QStringLiteral("/PDF1KVP260304050608.txt"), "eigen");
    // Both users' orders have the same number, so the path asked for is the one bert's copy
    // already holds.
    const auto copy = orders::ReleaseOrderCopy(protocol, theirs);
    ASSERT_TRUE(copy);
    EXPECT_EQ(bytesOf(theirs), QByteArray("R2/bert/R2, bert/KVP/Inhaus/0\r\n"));
    EXPECT_EQ(copy->releasedPath, rootPath(QStringLiteral("O/PDF1KVP260304050609.kvp")));
    EXPECT_EQ(copy->protocolPath, user + QStringLiteral("/PDF1KVP260304050609.txt"));
    EXPECT_EQ(bytesOf(copy->releasedPath), QByteArray("R1/anna/R1, anna/KVP/Inhaus/0\r\n"));
    EXPECT_EQ(bytesOf(copy->protocolPath), QByteArray("R1/anna/R1, anna/KVP/Inhaus/0\r\n"));
    // The protocol was renamed, not copied, so its old name is gone.
    EXPECT_FALSE(QFileInfo::exists(protocol));
    EXPECT_EQ(bytesOf(user + QStringLiteral("/PDF1KVP260304050608.txt")), QByteArray("eigen"));
    // No temporary file is left behind.
    EXPECT_EQ(QDir(rootPath(QStringLiteral("O"))).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// Traced: the copy's name is taken at 07; at 08 the dangling link counts as a name in use for the
// protocol; at 09 the protocol is renamed but the copy meets the other link, so the rename is
// taken back; at 10 both succeed.
TEST_F(OrderFilesTest, AReleaseOnAClashNeverWritesThroughLinksPlantedUnderTheNextSeconds)
{
    // Under the next second's protocol name a dangling link into the executing user's
    // home, under the following second's released name a link to a file outside.
    const QString user = rootPath(QStringLiteral("O/R1/anna"));
    QDir().mkpath(user);
    QDir().mkpath(rootPath(QStringLiteral("home")));
    const QString protocol = user + QStringLiteral("/PDF1KVP260304050607.txt");
    writeBytes(protocol, "R1/anna/R1, anna/KVP/Inhaus/0\r\n");
    writeBytes(rootPath(QStringLiteral("O/PDF1KVP260304050607.kvp")), "theirs");
    const QString planted = rootPath(QStringLiteral("home/.profile"));
    // The link's target does not exist, so writing through the link would create it, which the
    // check on planted would show.
    ASSERT_TRUE(QFile::link(planted, user + QStringLiteral("/PDF1KVP260304050608.txt")));
    const QString kept = rootPath(QStringLiteral("home/kept.txt"));
    writeBytes(kept, "kept");
    ASSERT_TRUE(QFile::link(kept, rootPath(QStringLiteral("O/PDF1KVP260304050609.kvp"))));

    const auto copy = orders::ReleaseOrderCopy(protocol, rootPath(QStringLiteral("O/PDF1KVP260304050607.kvp")));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->protocolPath, user + QStringLiteral("/PDF1KVP260304050610.txt"));
    EXPECT_EQ(copy->releasedPath, rootPath(QStringLiteral("O/PDF1KVP260304050610.kvp")));
    EXPECT_EQ(bytesOf(copy->releasedPath), QByteArray("R1/anna/R1, anna/KVP/Inhaus/0\r\n"));
    EXPECT_FALSE(QFileInfo::exists(planted));
    EXPECT_EQ(bytesOf(kept), QByteArray("kept"));
    // The link itself must survive too: a rename that replaced it would leave the target alone and
    // still destroy the entry.
    EXPECT_TRUE(QFileInfo(user + QStringLiteral("/PDF1KVP260304050608.txt")).isSymLink());
}

// Two protocols that must not be read: one is a link to another file, the other exceeds the size
// bound. Release and rewrite are both tried on each, and errno has to carry the same cause from
// either.
TEST_F(OrderFilesTest, AProtocolSwappedForALinkOrTooLongIsNeitherReleasedNorStamped)
{
    const QString user = rootPath(QStringLiteral("O/R1/anna"));
    QDir().mkpath(user);
    const QString secret = rootPath(QStringLiteral("geheim.txt"));
    writeBytes(secret, "A/B/C/D/E/0\r\nnur fuer anna\r\n");
    const QString linked = user + QStringLiteral("/PDF1KVP260304050607.txt");
    ASSERT_TRUE(QFile::link(secret, linked));
    const QString tooLong = user + QStringLiteral("/PDF1KVP260304050700.txt");
    // The first line has 11 characters and CR LF, 13 bytes, so the file is 13 bytes over the
    // bound.
    writeBytes(tooLong, "A/B/C/D/E/0\r\n" + QByteArray(orders::kMaxProtocolSize, 'x'));

    // Refused by the door, the link has no cause of the system's; the long file is too big.
    for (const auto& [protocol, cause] : {std::pair{linked, 0}, std::pair{tooLong, EFBIG}}) {
        SCOPED_TRACE(protocol.toStdString());
        // Keeps the protocol's order number. With differing numbers the release would refuse with
        // errno 0 as well, and the link case would pass for the wrong reason.
        const QString released = rootPath(QStringLiteral("O/")) + QFileInfo(protocol).completeBaseName() + QStringLiteral(".kvp");
        EXPECT_FALSE(orders::ReleaseOrderCopy(protocol, released));
        EXPECT_EQ(errno, cause);
        EXPECT_FALSE(QFileInfo::exists(released));
        EXPECT_FALSE(orders::RewriteOrderStatus(protocol, orders::kStatusDone, {QStringLiteral("S")}));
        EXPECT_EQ(errno, cause);
    }
    EXPECT_EQ(bytesOf(secret), QByteArray("A/B/C/D/E/0\r\nnur fuer anna\r\n"));
    EXPECT_TRUE(QFileInfo(linked).isSymLink());
    EXPECT_EQ(QFileInfo(tooLong).size(), orders::kMaxProtocolSize + 13);
}

// The second call fails because the first has already removed the file: a missing protocol counts
// as a failure and is told to the user.
TEST_F(OrderFilesTest, DeclinedProtocolIsDeletedOrTheFailureShown)
{
    auto ctx = context();
    const QString protocol = rootPath(QStringLiteral("VersandE1.txt"));
    writeBytes(protocol, "x");
    EXPECT_TRUE(orders::DeleteOrderProtocol(ctx, protocol));
    EXPECT_FALSE(QFile::exists(protocol));
    ui.expectBoxContaining(QStringLiteral("Löschen der Textdatei"),
                           QStringLiteral("Die Textdatei VersandE1.txt konnte nicht gelöscht werden!"));
    EXPECT_FALSE(orders::DeleteOrderProtocol(ctx, protocol));
}

TEST_F(OrderFilesTest, StatusRewritesMatchTheirGoldenFiles)
{
    // Differs from the frozen clock, so a status line that used the clock instead of the time it
    // is given would not match.
    const QDateTime when(QDate(2026, 5, 6), QTime(7, 8, 9));
    const QByteArray protocol("RECHNER/anna/K/PDF/Mail/0\r\n\r\nText \xfc\r\n||/a/b.dft\r\n");
    // Ends with CR LF and holds the byte fc, so the rewrite has to add just the empty line and
    // leave the old text's bytes as they are.
    struct Case {
        QChar digit;
        QStringList lines;
        // Names the expected file in the test data and also the working file written below the
        // root.
        const char* golden;
    };
    const Case cases[] = {
        {orders::kStatusDone, orders::DoneStatusLines(when), "status_done.txt"},
        {orders::kStatusOpen, orders::OpenStatusLines(when), "status_open.txt"},
        {orders::kStatusFaulty,
         orders::FaultyStatusLines(QStringLiteral("Abbruch durch den Anwender"),
                                   {{QStringLiteral("Datei fehlt"), QStringLiteral("/a/b.dft")},
                                    {QStringLiteral("Drucker fehlt"), QStringLiteral("/a/c.dft")}},
                                   when),
         "status_faulty.txt"},
        {orders::kStatusDone, orders::MailStatusLines(when), "status_mail.txt"},
        {orders::kStatusDone, orders::MailReleasedStatusLines(QStringLiteral("/o/E-MailM260506070809.kvt"), when),
         "status_mail_released.txt"},
    };
    for (const Case& c : cases) {
        const QString path = rootPath(QString::fromLatin1(c.golden));
        writeBytes(path, protocol);
        ASSERT_TRUE(orders::RewriteOrderStatus(path, c.digit, c.lines)) << c.golden;
        // If the expected file were absent, bytesOf would give "<missing>", which no rewritten
        // protocol equals, so the case fails instead of passing unnoticed.
        EXPECT_EQ(bytesOf(path), bytesOf(QStringLiteral(KELVANA_ORDERS_TESTDATA "/") + QString::fromLatin1(c.golden)))
            << c.golden;
    }
}

TEST_F(OrderFilesTest, StatusRewriteAddsOneEmptyLineAndReadsLfFiles)
{
    const QString path = rootPath(QStringLiteral("a.txt"));
    writeBytes(path, "A/B/C/D/E/0\r\nx\r\n\r\n");
    ASSERT_TRUE(orders::RewriteOrderStatus(path, orders::kStatusDone, {QStringLiteral("S")}));
    // The empty line already at the end is kept and one more is added, so two stand before S.
    EXPECT_EQ(bytesOf(path), QByteArray("A/B/C/D/E/1\r\nx\r\n\r\n\r\nS\r\n"));
    writeBytes(path, "A/B/C/D/E/0\nx");
    ASSERT_TRUE(orders::RewriteOrderStatus(path, orders::kStatusFaulty, {QStringLiteral("S")}));
    EXPECT_EQ(bytesOf(path), QByteArray("A/B/C/D/E/9\r\nx\r\n\r\nS\r\n"));
}

TEST_F(OrderFilesTest, FailedStatusRewriteLeavesTheOldFileWhole)
{
    const QString folder = rootPath(QStringLiteral("fest"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/a.txt");
    writeBytes(path, "A/B/C/D/E/0\r\nx\r\n");
    EXPECT_FALSE(orders::RewriteOrderStatus(rootPath(QStringLiteral("fehlt.txt")), orders::kStatusDone, {}));
    EXPECT_EQ(errno, ENOENT);
    // The arrow has no place in Windows-1252. The text is at fault and not the system, hence errno
    // 0, and the file is not replaced.
    EXPECT_FALSE(orders::RewriteOrderStatus(path, orders::kStatusDone, {QStringLiteral("→")}));
    EXPECT_EQ(errno, 0);
    // An immutable folder takes no new entries, even from root, so the temporary file cannot be
    // made in it. Setting the flag needs privileges and a file system that knows it, hence the
    // skip.
    if (QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) != 0)
        GTEST_SKIP() << "the file system cannot lock a folder";
    const bool rewritten = orders::RewriteOrderStatus(path, orders::kStatusDone, {QStringLiteral("S")});
    // Saved at once, because running chattr again may change errno.
    const int cause = errno;
    // Unlocked before the checks, since a folder left immutable could not be cleared away after
    // the test.
    QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), folder});
    EXPECT_FALSE(rewritten);
    EXPECT_EQ(cause, EPERM);
    EXPECT_EQ(bytesOf(path), QByteArray("A/B/C/D/E/0\r\nx\r\n"));
}

// On a full disk each writer of the order files fails and leaves errno naming the full disk
// for the message that tells of it; the files it would have replaced stay whole.
TEST_F(OrderFilesTest, OnAFullDiskEachOrderFileWriterFailsNamingTheFullDisk)
{
    SmallFileSystem disk(rootPath(QStringLiteral("O")), 256 << 10);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    const QString user = disk.path() + QStringLiteral("/R1/anna");
    QDir().mkpath(user);
    const QString protocol = user + QStringLiteral("/PlotKVP260304050607.txt");
    const QByteArray bytes = "A/B/C/D/E/0\r\n" + QByteArray(8192, 'x') + "\r\n";
    // Written while there is still room: the release and the rewrite need a readable protocol to
    // get as far as writing.
    writeBytes(protocol, bytes);
    disk.fill(0);
    // Each call gives why its writer failed, or -1 when it wrote.
    const auto causeOf = [](bool written, int error) { return written ? -1 : error; };
    struct Case {
        const char* writer;
        std::function<int()> call;
    };
    os::AnsiTextWriter file;
    const Case cases[] = {
        {"ReleaseOrderCopy",
         [&] {
             // The result goes into a variable first. With the call and errno as arguments of one
             // call, errno might be read before the writer ran, as C++ leaves the order of
             // arguments open.
             const bool written = orders::ReleaseOrderCopy(protocol, disk.path() + QStringLiteral("/PlotKVP260304050607.kvp")).has_value();
             return causeOf(written, errno);
         }},
        {"WriteSepFile",
         [&] {
             // One drawing of 9000 characters makes a line of 9002 bytes with its CR LF, so the
             // list needs room on the disk.
             const bool written = orders::WriteSepFile(protocol, disk.path() + QStringLiteral("/PlotKVP260304050607.sep"),
                                                       {QString(9000, u'z')})
                                      .has_value();
             return causeOf(written, errno);
         }},
        {"RewriteOrderStatus",
         [&] {
             const bool written = orders::RewriteOrderStatus(protocol, orders::kStatusDone, {QStringLiteral("S")});
             return causeOf(written, errno);
         }},
        {"CreateOrderProtocol and its lines",
         [&] {
             // Creating the empty file may still succeed on a full disk, so a long line is written
             // as well. The cause is taken from the writer, which keeps its own error for either
             // step.
             const bool written = orders::CreateOrderProtocol(file, disk.path(), user, QStringLiteral("E-MailE"))
                                  && file.writeLine(QString(9000, u'z'));
             return causeOf(written, file.error());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.writer);
        // Cleared so that the cause left by the case before cannot pass for this one's.
        errno = 0;
        const int cause = c.call();
        EXPECT_EQ(cause, ENOSPC) << qPrintable(runtime::systemErrorText(cause));
    }
    EXPECT_EQ(bytesOf(protocol), bytes);
    // No copy or list may stand under its final name, where a reader would take it for a released
    // order.
    EXPECT_TRUE(QDir(disk.path()).entryList({QStringLiteral("*.kvp"), QStringLiteral("*.sep")}, QDir::Files).isEmpty());
}

TEST_F(OrderFilesTest, ZipNameComesFromTheFirstPathLine)
{
    auto ctx = context();
    const QString withPath = rootPath(QStringLiteral("m.txt"));
    // The line with single bars is no document line. The first line starting with two bars
    // decides, and the text after its last backslash is the name; the second such line is not
    // looked at.
    writeBytes(withPath, "A/B/C/D/E/1\r\n| x |\r\n||W:\\Ablage\\Teil 1.par\r\n||/a/b.dft\r\n");
    EXPECT_EQ(orders::ZipFileNameOfOrder(ctx, withPath), QStringLiteral("Teil 1.par"));
    const QString without = rootPath(QStringLiteral("n.txt"));
    writeBytes(without, "A/B/C/D/E/1\n| x |\n");
    // A readable order without such a line gives an empty name and no warning; the warning belongs
    // to the file that cannot be read.
    EXPECT_EQ(orders::ZipFileNameOfOrder(ctx, without), QString());
    ui.expectBox(QStringLiteral("Dateiname ermitteln"),
                 QStringLiteral("Dateiname zum Löschen der Zip-Datei konnte nicht ermittelt werden!"));
    EXPECT_EQ(orders::ZipFileNameOfOrder(ctx, rootPath(QStringLiteral("fehlt.txt"))), QString());
}

// In the first case the fourth character is the second backslash and is dropped. In the second it
// is the letter a, so the path stays. The third is shorter than four characters, which has to be
// tested before the fourth is looked at.
TEST(OrderFiles, FixDriveBackslashDropsTheDoubledSeparatorAfterADriveRoot)
{
    EXPECT_EQ(orders::FixDriveBackslash(QStringLiteral("W:\\\\a.txt")), QStringLiteral("W:\\a.txt"));
    EXPECT_EQ(orders::FixDriveBackslash(QStringLiteral("W:\\a\\b.txt")), QStringLiteral("W:\\a\\b.txt"));
    EXPECT_EQ(orders::FixDriveBackslash(QStringLiteral("W:")), QStringLiteral("W:"));
}

}  // namespace
