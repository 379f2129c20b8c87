/*
 * Exercises a registry kept in one file per hive: keys and values go in through one object and, in
 * several tests, come back through another, so that what is compared has passed through the store.
 * The later tests disturb the file from outside, with a link to itself, damaged bytes, leftover
 * temporary files, a full disk, and threads and processes writing at once, and then judge the next
 * change by its result. Steps within a test build on one another: a value normally needs its key
 * created first, and error() and setAsideStore() are read right after the change they describe.
 */
#include "platform/os/Registry.h"

#include "platform/os/Folders.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/OtherUser.h"
#include "testing/core/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cerrno>

#include <sys/file.h>
#include <unistd.h>

namespace {

const QString kSolidEdge = QStringLiteral("SOFTWARE\\Unigraphics Solutions\\Solid Edge\\Version 15\\CurrentVersion");
const QString kPdfWriter = QStringLiteral("Software\\Adobe\\Acrobat PDFWriter");

class RegistryTest : public KelvanaTest {};

TEST_F(RegistryTest, CreatesKeysAndReportsWhetherTheyExisted)
{
    os::Registry user(os::Hive::CurrentUser);
    EXPECT_FALSE(user.keyExists(kPdfWriter));
    // One call makes the missing parents as well: neither Software nor the key below it was there
    // before, and both are found further down.
    EXPECT_EQ(user.createKey(kPdfWriter), os::KeyDisposition::CreatedNew);
    EXPECT_EQ(user.createKey(kPdfWriter), os::KeyDisposition::OpenedExisting);
    // Other case, same key: had names been compared exactly, this would report CreatedNew and the
    // listing below would hold two entries.
    EXPECT_EQ(user.createKey(QStringLiteral("SOFTWARE\\ADOBE\\acrobat pdfwriter")), os::KeyDisposition::OpenedExisting);
    EXPECT_TRUE(user.keyExists(QStringLiteral("software\\adobe")));
    // The listing keeps the spelling of the first creation, although the call above used capitals.
    EXPECT_EQ(user.subKeys(QStringLiteral("software")), QStringList{QStringLiteral("Adobe")});
}

TEST_F(RegistryTest, ValuesRoundTripThroughTheFileWithCaseBlindNames)
{
    // The key is made through a temporary object that is gone before machine exists, so the writes
    // below succeed only if the key reached the store.
    ASSERT_EQ(os::Registry(os::Hive::LocalMachine).createKey(kSolidEdge), os::KeyDisposition::CreatedNew);
    os::Registry machine(os::Hive::LocalMachine);
    EXPECT_TRUE(machine.setString(kSolidEdge, QStringLiteral("Build"), QStringLiteral("15.00.00.95")));
    EXPECT_TRUE(machine.setString(kSolidEdge, QStringLiteral("PathName"), QStringLiteral("/opt/Solid Edge ä")));
    EXPECT_TRUE(machine.setNumber(kSolidEdge, QStringLiteral("Serial Num Digits"), 4));
    // The largest 32-bit number, 4294967295: it would not survive a trip through a signed 32-bit
    // integer.
    EXPECT_TRUE(machine.setNumber(kSolidEdge, QStringLiteral("Max"), 0xFFFFFFFFu));
    EXPECT_TRUE(machine.setString(kSolidEdge, QStringLiteral("BUILD"), QStringLiteral("15.1")));  // same value
    EXPECT_TRUE(machine.setString(kSolidEdge, QStringLiteral("Empty"), QString()));

    const os::Registry reread(os::Hive::LocalMachine);
    const QString key = kSolidEdge.toUpper();
    EXPECT_EQ(reread.stringValue(key, QStringLiteral("build")), QStringLiteral("15.1"));
    EXPECT_EQ(reread.stringValue(key, QStringLiteral("pathname")), QStringLiteral("/opt/Solid Edge ä"));
    EXPECT_EQ(reread.numberValue(key, QStringLiteral("serial num digits")), 4u);
    EXPECT_EQ(reread.numberValue(key, QStringLiteral("Max")), 0xFFFFFFFFu);
    // An empty text is still a value and compares equal here, whereas the missing names below give
    // a result that tests false.
    EXPECT_EQ(reread.stringValue(key, QStringLiteral("Empty")), QString());
    // Six writes give five names, in the order of their first writing: BUILD changed the text of
    // Build but neither its place nor its spelling.
    EXPECT_EQ(reread.valueNames(key),
              (QStringList{"Build", "PathName", "Serial Num Digits", "Max", "Empty"}));

    // A value of the other type, a missing value and a missing key give nothing.
    EXPECT_FALSE(reread.numberValue(key, QStringLiteral("Build")));
    EXPECT_FALSE(reread.stringValue(key, QStringLiteral("Max")));
    EXPECT_FALSE(reread.stringValue(key, QStringLiteral("Missing")));
    EXPECT_FALSE(reread.stringValue(QStringLiteral("SOFTWARE\\Nobody"), QStringLiteral("Build")));

    // The hives are separate.
    EXPECT_FALSE(os::Registry(os::Hive::CurrentUser).keyExists(kSolidEdge));
}

TEST_F(RegistryTest, WritesNeedAnExistingKey)
{
    os::Registry user(os::Hive::CurrentUser);
    EXPECT_FALSE(user.setString(kPdfWriter, QStringLiteral("PDFFileName"), QStringLiteral("/tmp/a.pdf")));
    // The refused write must not leave the key behind as a side effect.
    EXPECT_FALSE(user.keyExists(kPdfWriter));
}

TEST_F(RegistryTest, SeveralValuesGoInTheirOrderIntoAnExistingKeyOnly)
{
    os::Registry user(os::Hive::CurrentUser);
    EXPECT_FALSE(user.setValues(kPdfWriter, {{QStringLiteral("custom"), QStringLiteral("1")}}));
    user.createKey(kPdfWriter);
    // One call may mix types: quint32(4) makes Mode a number, so it is read back with numberValue,
    // beside two texts.
    ASSERT_TRUE(user.setValues(kPdfWriter, {{QStringLiteral("orient"), QStringLiteral("2")},
                                            {QStringLiteral("custom"), QStringLiteral("1")},
                                            {QStringLiteral("Mode"), quint32(4)}}));
    // The order of the list counts, not the alphabet, which would put custom first.
    EXPECT_EQ(user.valueNames(kPdfWriter), QStringList({"orient", "custom", "Mode"}));
    EXPECT_EQ(user.numberValue(kPdfWriter, QStringLiteral("Mode")), 4u);
}

TEST_F(RegistryTest, DeletesValuesAndWholeKeys)
{
    os::Registry user(os::Hive::CurrentUser);
    // Only the deepest key is asked for; kPdfWriter comes into being as its parent, and the two
    // writes below rely on that.
    ASSERT_NE(user.createKey(kPdfWriter + QStringLiteral("\\Deeper")), os::KeyDisposition::Failed);
    ASSERT_TRUE(user.setString(kPdfWriter, QStringLiteral("custom"), QStringLiteral("1")));
    ASSERT_TRUE(user.setString(kPdfWriter, QStringLiteral("orient"), QStringLiteral("2")));

    EXPECT_TRUE(user.deleteValue(kPdfWriter, QStringLiteral("CUSTOM")));
    // The first deletion already matched in capitals, so there is nothing left under this spelling
    // and the result is false.
    EXPECT_FALSE(user.deleteValue(kPdfWriter, QStringLiteral("custom")));
    EXPECT_EQ(user.valueNames(kPdfWriter), QStringList{QStringLiteral("orient")});

    // Deleting the key two levels above Deeper takes the whole branch with it, while Software, its
    // parent, stays.
    EXPECT_TRUE(user.deleteKey(QStringLiteral("software\\adobe")));
    EXPECT_FALSE(user.keyExists(kPdfWriter));
    EXPECT_TRUE(user.keyExists(QStringLiteral("Software")));
    EXPECT_FALSE(user.deleteKey(QStringLiteral("Software\\Adobe")));
    // An empty path names no key below the hive, so it is refused.
    EXPECT_FALSE(user.deleteKey(QString()));
}

TEST_F(RegistryTest, AHiveThatCannotBeWrittenOrReadFailsWithoutDamage)
{
    // A file where the machine's configuration folder should be: no one can create the hive.
    ASSERT_TRUE(QDir(os::machineConfigFolder()).removeRecursively());
    // The folder has to be gone first, since a file cannot be opened for writing under a name that
    // a folder holds. Opening creates the file, and closing leaves it there empty.
    QFile blocker(os::machineConfigFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    os::Registry machine(os::Hive::LocalMachine);
    EXPECT_EQ(machine.createKey(kSolidEdge), os::KeyDisposition::Failed);
    EXPECT_FALSE(machine.keyExists(kSolidEdge));

    // A hive that cannot be read is left as it is, and each change says why it failed.
    os::Registry user(os::Hive::CurrentUser);
    // The link points at its own path, so opening it ends in ELOOP for any user, root included,
    // whom permission bits would not stop.
    ASSERT_TRUE(QFile::link(user.filePath(), user.filePath()));
    EXPECT_EQ(user.createKey(kPdfWriter), os::KeyDisposition::Failed);
    EXPECT_EQ(user.error(), ELOOP);
    EXPECT_FALSE(user.setString(kPdfWriter, QStringLiteral("custom"), QStringLiteral("1")));
    EXPECT_EQ(user.error(), ELOOP);
    // Being unreadable is not the same as being damaged: the store is not set aside, and the link
    // still stands with its old target.
    EXPECT_TRUE(user.setAsideStore().isEmpty());
    EXPECT_EQ(QFileInfo(user.filePath()).symLinkTarget(), user.filePath());
}

// A store the earlier version left empty on a full disk, one cut short, one that holds no
// hive and a folder in its place cannot be loaded: the next change sets it aside under a
// name that says so and when, begins the hive anew and works, a value's key made anew.
TEST_F(RegistryTest, AStoreThatCannotBeLoadedIsSetAsideAndTheNextChangeWorks)
{
    // The set-aside name carries the time, so the clock is fixed to make it predictable: hours,
    // minutes and seconds take two digits each, and 5, 6 and 7 become 050607.
    runtime::Clock::set(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    struct Case {
        const char* what;
        QByteArray bytes;
        // When true, a folder is made at the store's path and bytes is not used.
        bool folder = false;
    } const cases[] = {
        {"empty", ""},
        {"cut short", "{\"name\":\"HKEY_CURRENT_USER\",\"values\":[{\"name\":\"a\",\"sz\":\"b"},
        {"no hive", "[1, 2]"},
        {"a folder", "", true},
    };
    // One object serves all four cases while the file is exchanged beneath it, so each answer must
    // come from the store as it stands now, not from what an earlier case left in memory.
    os::Registry user(os::Hive::CurrentUser);
    const QString aside = user.filePath() + QStringLiteral(".beschaedigt-20260304-050607");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A store set aside by the previous case would push this one to another name, so it is
        // removed, be it a file or a folder. The one from the last case stays and matters after
        // the loop.
        QFile::remove(aside);
        QDir(aside).removeRecursively();
        QFile::remove(user.filePath());
        if (c.folder)
            ASSERT_TRUE(QDir().mkpath(user.filePath()));
        else
            writeRootFile(QDir(root()).relativeFilePath(user.filePath()), c.bytes);
        EXPECT_FALSE(user.keyExists(kPdfWriter));

        // No createKey comes before this, and in a store that loads the write would be refused.
        // Here the key was lost with the old store, so it is made together with the value.
        EXPECT_TRUE(user.setString(kPdfWriter, QStringLiteral("PDFFileName"), QStringLiteral("/tmp/a.pdf")));
        EXPECT_EQ(user.setAsideStore(), aside);
        EXPECT_EQ(QFileInfo(aside).isDir(), c.folder);
        if (!c.folder) {
            QFile kept(aside);
            ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
            // The damaged bytes are moved, not rewritten, so they can still be looked at
            // afterwards.
            EXPECT_EQ(kept.readAll(), c.bytes);
        }
        EXPECT_EQ(user.stringValue(kPdfWriter, QStringLiteral("PDFFileName")), QStringLiteral("/tmp/a.pdf"));
        // Set aside once: the next change finds the new store.
        EXPECT_EQ(user.createKey(kSolidEdge), os::KeyDisposition::CreatedNew);
        // The name belongs to the latest change: this one found a store it could load, so the name
        // is empty again.
        EXPECT_TRUE(user.setAsideStore().isEmpty());
        EXPECT_EQ(user.stringValue(kPdfWriter, QStringLiteral("PDFFileName")), QStringLiteral("/tmp/a.pdf"));
    }
    // A second damaged store within the same second takes the next free name.
    writeRootFile(QDir(root()).relativeFilePath(user.filePath()), "");
    EXPECT_EQ(user.createKey(kPdfWriter), os::KeyDisposition::CreatedNew);
    // The folder set aside by the last case still holds the plain name and the clock stands still,
    // so the suffix is needed; it starts at 2.
    EXPECT_EQ(user.setAsideStore(), aside + QStringLiteral("-2"));
    runtime::Clock::reset();
}

// A change removes the temporary files of the store that killed changes left, and no other:
// not those of another file, not another user's, not one a writer still holds.
TEST_F(RegistryTest, AChangeRemovesTheTemporaryFilesOfTheStoreThatKilledChangesLeft)
{
    os::Registry user(os::Hive::CurrentUser);
    ASSERT_EQ(user.createKey(kPdfWriter), os::KeyDisposition::CreatedNew);
    const QString folder = os::userConfigFolder() + u'/';
    const QString name = QFileInfo(user.filePath()).fileName();
    // The temporary names are built from ".~", the store's file name, a dot and eight hex digits.
    // The other three files each differ from this one in a single respect: a lock, an owner or the
    // file name in the middle.
    const QString killed = folder + QStringLiteral(".~") + name + QStringLiteral(".0badf00d");
    const QString held = folder + QStringLiteral(".~") + name + QStringLiteral(".1234abcd");
    const QString others = folder + QStringLiteral(".~") + name + QStringLiteral(".99999999");
    const QString otherFile = folder + QStringLiteral(".~Notiz.txt.0badf00d");
    for (const QString& path : {killed, held, others, otherFile})
        writeRootFile(QDir(root()).relativeFilePath(path), "x");
    // Giving a file to another user needs root's rights; without them the test ends here.
    ASSERT_EQ(::chown(QFile::encodeName(others).constData(), kOtherUser, kOtherUser), 0);
    QFile holder(held);
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    // The lock belongs to this open file, so holder must stay open past the change below. It also
    // holds against another open of the same file within this process.
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX), 0);

    EXPECT_TRUE(user.setString(kPdfWriter, QStringLiteral("custom"), QStringLiteral("1")));
    EXPECT_FALSE(QFile::exists(killed));
    for (const QString& path : {held, others, otherFile})
        EXPECT_TRUE(QFile::exists(path)) << qPrintable(path);
}

// On a full disk a change fails and says so, and the store keeps every value it held; once
// there is room again the next change works.
TEST_F(RegistryTest, AChangeOnAFullDiskLeavesTheStoreWholeAndTheNextWorksOnceThereIsRoom)
{
    // Three amounts of free space let the disk run out at different points.
    for (const qint64 free : {qint64(0), qint64(4096), qint64(16384)}) {
        SCOPED_TRACE(free);
        SmallFileSystem disk(os::userConfigFolder(), 1 << 20);
        if (!disk.mounted())
            GTEST_SKIP() << qPrintable(disk.whyNot());
        os::Registry user(os::Hive::CurrentUser);
        ASSERT_EQ(user.createKey(kPdfWriter), os::KeyDisposition::CreatedNew);
        // These 40 values are written while there is room; their survival is what the counts below
        // measure.
        for (int i = 0; i < 40; ++i)
            ASSERT_TRUE(user.setString(kPdfWriter, QStringLiteral("Alt%1").arg(i), QString(80, u'a')));
        disk.fill(free);
        // The store grows a kilobyte a change until the disk refuses one.
        int refused = -1;
        // The loop ends at the first refusal, so refused is also the number of new values that
        // landed: 3 means Neu0 to Neu2 are stored. Thirty changes bring 30720 characters, more
        // than the largest free space of 16384 bytes, so one must be refused.
        for (int i = 0; i < 30 && refused < 0; ++i)
            if (!user.setString(kPdfWriter, QStringLiteral("Neu%1").arg(i), QString(1024, u'n')))
                refused = i;
        ASSERT_GE(refused, 0);
        EXPECT_EQ(user.error(), ENOSPC) << qPrintable(runtime::systemErrorText(user.error()));
        const os::Registry reread(os::Hive::CurrentUser);
        // With refused at 3 this is 43: the old values and the three new ones, with no trace of
        // the refused one.
        EXPECT_EQ(reread.valueNames(kPdfWriter).size(), 40 + refused);
        EXPECT_EQ(reread.stringValue(kPdfWriter, QStringLiteral("Alt39")), QString(80, u'a'));
        // The failed change must clear away its own temporary file too. The names begin with a
        // dot, so QDir lists them only with Hidden.
        EXPECT_TRUE(QDir(os::userConfigFolder()).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden).isEmpty());

        disk.makeRoom();
        EXPECT_TRUE(user.setString(kPdfWriter, QStringLiteral("Danach"), QStringLiteral("1")));
        // reread was constructed before this change and still sees it, so it reads the store anew
        // instead of keeping a copy.
        EXPECT_EQ(reread.stringValue(kPdfWriter, QStringLiteral("Danach")), QStringLiteral("1"));
        EXPECT_EQ(reread.valueNames(kPdfWriter).size(), 41 + refused);
    }
}

TEST_F(RegistryTest, ConcurrentWritersLoseNoValue)
{
    // The key must exist before the threads start, as setNumber does not create it.
    ASSERT_EQ(os::Registry(os::Hive::CurrentUser).createKey(kPdfWriter), os::KeyDisposition::CreatedNew);
    constexpr int kWrites = 25;
    auto writer = [](QChar prefix) {
        // prefix is captured by value because the parameter is gone by the time the thread runs.
        return QThread::create([prefix] {
            // Each thread has an object of its own, so the writers meet only at the store.
            os::Registry user(os::Hive::CurrentUser);
            for (int i = 0; i < kWrites; ++i)
                user.setNumber(kPdfWriter, prefix + QString::number(i), quint32(i));
        });
    };
    // QThread::create hands the thread to the caller. Both waits must come before these pointers
    // go, since destroying a running QThread aborts the program.
    std::unique_ptr<QThread> first(writer(u'a'));
    std::unique_ptr<QThread> second(writer(u'b'));
    first->start();
    second->start();
    first->wait();
    second->wait();
    // The names a0 to a24 and b0 to b24 are distinct, so 50 must be there. A writer saving a state
    // read before the other's change would wipe that change out and lower the count.
    EXPECT_EQ(os::Registry(os::Hive::CurrentUser).valueNames(kPdfWriter).size(), 2 * kWrites);
}

TEST_F(RegistryTest, EveryWriteOfSeveralProcessesLands)
{
    ASSERT_EQ(os::Registry(os::Hive::CurrentUser).createKey(kPdfWriter), os::KeyDisposition::CreatedNew);
    constexpr int kProcesses = 6;
    constexpr int kWrites = 200;
    QProcess writers[kProcesses];
    for (int i = 0; i < kProcesses; ++i)
        writers[i].start(KELVANA_REGISTRY_WRITER, {root(), kPdfWriter, QString::number(kWrites), QString::number(i)});
    // All processes are started before the first is waited for, so that their writes overlap.
    for (QProcess& writer : writers) {
        ASSERT_TRUE(writer.waitForFinished(300000));
        // The exit code below means something only after a normal exit, so a crash is told apart
        // first.
        EXPECT_EQ(writer.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer.exitCode(), 0) << writer.readAllStandardError().toStdString();
    }
    // 6 processes with 200 writes each make 1200 values, provided that no two processes share a
    // name.
    EXPECT_EQ(os::Registry(os::Hive::CurrentUser).valueNames(kPdfWriter).size(), kProcesses * kWrites);
}

}  // namespace
