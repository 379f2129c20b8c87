#include "platform/os/OpenFolder.h"

#include "platform/os/NewFile.h"
#include "platform/os/NoReplaceRename.h"

#include "platform/os/SharedFolderFixture.h"
#include "testing/core/ExtendedAttributes.h"
#include "testing/core/OtherUser.h"
#include "testing/syscalls/FileCalls.h"
#include "testing/syscalls/WithoutOpenat2.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class OpenFolderTest : public SharedFolderFixture {
protected:
    void SetUp() override
    {
        SharedFolderFixture::SetUp();
        write(in(QStringLiteral("a.txt")), "innen");
        ASSERT_EQ(::mkfifo(QFile::encodeName(in(QStringLiteral("rohr"))).constData(), 0600), 0);
        QFile::link(outside + QStringLiteral("/keep.txt"), in(QStringLiteral("zum-draussen")));
        QFile::link(outside + QStringLiteral("/neu.txt"), in(QStringLiteral("tot")));
        QFile::link(in(QStringLiteral("rohr")), in(QStringLiteral("zum-rohr")));
        QFile::link(outside, in(QStringLiteral("ordner-link")));
        QDir().mkpath(in(QStringLiteral("ordner")));
        folder = os::OpenFolder::openRoot(shared);
        ASSERT_TRUE(folder.isOpen());
    }
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
    }
    // Outside holds what it held at the start, and nothing more.
    bool outsideUnchanged() const
    {
        return contents(outside + QStringLiteral("/keep.txt")) == "draussen"
               && QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                      == (QStringList{"inner", "keep.txt"})
               && QDir(outside + QStringLiteral("/inner")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                      == QStringList{"keep.txt"};
    }

    os::OpenFolder folder;
};

TEST_F(OpenFolderTest, ReadsOnlyRegularFilesWithinTheBound)
{
    struct Case {
        const char* name;
        qint64 bound;
        os::ReadOutcome expected;
    };
    const Case cases[] = {
        {"a.txt", 5, os::ReadOutcome::Done},
        {"a.txt", 4, os::ReadOutcome::TooLong},
        {"zum-draussen", 100, os::ReadOutcome::NotRegular},
        {"tot", 100, os::ReadOutcome::NotRegular},
        {"rohr", 100, os::ReadOutcome::NotRegular},
        {"zum-rohr", 100, os::ReadOutcome::NotRegular},
        {"ordner", 100, os::ReadOutcome::NotRegular},
        {"fehlt", 100, os::ReadOutcome::Missing},
        {"..", 100, os::ReadOutcome::Missing},
    };
    for (const Case& c : cases) {
        const os::FileBytes read = folder.read(QString::fromLatin1(c.name), c.bound);
        EXPECT_EQ(read.outcome, c.expected) << c.name << " bound " << c.bound;
        EXPECT_EQ(read.bytes, c.expected == os::ReadOutcome::Done ? QByteArray("innen") : QByteArray()) << c.name;
        // The same by path, as readers outside a shared root use it.
        if (QByteArray(c.name) != "..") {
            EXPECT_EQ(os::readRegularFile(in(QString::fromLatin1(c.name)), c.bound).outcome, c.expected) << c.name;
        }
    }
}

TEST_F(OpenFolderTest, AHugeSparseFileIsRefusedWithoutReadingIt)
{
    const QByteArray path = QFile::encodeName(in(QStringLiteral("riesig.txt")));
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const bool sparse = ::ftruncate(fd, qint64(64) << 30) == 0;
    ::close(fd);
    if (!sparse)
        GTEST_SKIP() << "this file system keeps no sparse file of 64 GiB";
    EXPECT_EQ(folder.read(QStringLiteral("riesig.txt"), 8 << 20).outcome, os::ReadOutcome::TooLong);
    EXPECT_EQ(os::readRegularFile(in(QStringLiteral("riesig.txt")), 8 << 20).outcome, os::ReadOutcome::TooLong);
}

// A copy takes only the data a sparse document holds: a hostile file of holes does not
// fill the folder it is copied into.
TEST_F(OpenFolderTest, ACopyKeepsTheHolesOfASparseFile)
{
    constexpr qint64 kSize = qint64(256) << 20;
    const QString sparse = rootPath(QStringLiteral("luecken.par"));
    {
        QFile file(sparse);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(8192, 'A'));
        ASSERT_TRUE(file.seek(kSize / 2));
        file.write(QByteArray(8192, 'M'));
        ASSERT_TRUE(file.resize(kSize));
    }
    struct stat source {};
    ASSERT_EQ(::stat(QFile::encodeName(sparse).constData(), &source), 0);
    if (qint64(source.st_blocks) * 512 > (qint64(1) << 20))
        GTEST_SKIP() << "this file system keeps no sparse file";

    ASSERT_EQ(folder.copyIn(sparse, QStringLiteral("kopie.par")), os::WriteOutcome::Done);
    struct stat copy {};
    ASSERT_EQ(::stat(QFile::encodeName(in(QStringLiteral("kopie.par"))).constData(), &copy), 0);
    EXPECT_EQ(copy.st_size, kSize);
    EXPECT_LE(qint64(copy.st_blocks) * 512, qint64(1) << 20);
    QFile copied(in(QStringLiteral("kopie.par")));
    ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
    EXPECT_EQ(copied.read(8192), QByteArray(8192, 'A'));
    ASSERT_TRUE(copied.seek(kSize / 2 - 1));
    EXPECT_EQ(copied.read(8194), QByteArray(1, '\0') + QByteArray(8192, 'M') + QByteArray(1, '\0'));
}

// A document truncated and written anew in place while it is copied (as a program that
// saves over its file does, pausing between the truncation and its first write for as
// long as each case says, -1 until the copy has ended): the copy is the document as it
// stood at one moment, whole,
// never parts of two versions or an empty file reported as done; a copy refused leaves no
// name behind, so the next copy takes the document as it now stands.
TEST_F(OpenFolderTest, ACopyOfADocumentRewrittenMeanwhileIsWholeOrRefused)
{
    constexpr int kChunk = 1 << 20;
    constexpr int kChunks = 64;
    const QByteArray before(kChunk * kChunks, 'a');
    const QByteArray after(kChunk * kChunks, 'b');
    int copiedFirst = 0;  // cases whose copy was done before the document could be written anew
    for (const int pauseMs : {0, 40, -1}) {
        SCOPED_TRACE(pauseMs);
        const QString document = rootPath(QStringLiteral("gross-%1.par").arg(pauseMs));
        const QString name = QStringLiteral("kopie-%1.par").arg(pauseMs);
        write(document, before);
        std::atomic<bool> copying{true};
        std::atomic<bool> rewritten{false};
        // Once the copy is under way (its temporary file holds a quarter), the document is
        // truncated in place and, after the pause, written anew with other bytes.
        std::thread rewriter([&] {
            while (copying && !rewritten) {
                for (const QString& entry : QDir(shared).entryList(QDir::Files | QDir::Hidden)) {
                    if (!entry.startsWith(QStringLiteral(".~") + name) || QFileInfo(in(entry)).size() < kChunk * kChunks / 4)
                        continue;
                    const int fd = ::open(QFile::encodeName(document).constData(), O_WRONLY | O_TRUNC);
                    if (fd < 0)
                        return;
                    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(pauseMs, 0)));
                    while (pauseMs < 0 && copying)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    for (int chunk = 0; chunk < kChunks; ++chunk)
                        if (::write(fd, after.constData(), kChunk) != kChunk)
                            break;
                    ::close(fd);
                    rewritten = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        });
        const os::WriteOutcome outcome = folder.copyIn(document, name);
        copying = false;
        rewriter.join();
        if (!rewritten) {
            ++copiedFirst;
            continue;
        }
        if (outcome == os::WriteOutcome::Done) {
            const QByteArray copy = contents(in(name));
            EXPECT_TRUE(copy == before || copy == after)
                << "a copy of " << copy.size() << " bytes, " << copy.count('a') << " of them old";
            continue;
        }
        EXPECT_EQ(outcome, os::WriteOutcome::Failed);
        EXPECT_EQ(folder.kind(name), os::EntryKind::Missing);
        ASSERT_EQ(folder.copyIn(document, name), os::WriteOutcome::Done);
        EXPECT_TRUE(contents(in(name)) == after);
    }
    if (copiedFirst > 0)
        GTEST_SKIP() << copiedFirst << " copies were done before their document could be written anew";
}

// What the door writes is readable by its writer alone from its creation, and on the disk
// before it takes its name; the folder follows. A replaced file's mode stays its successor's.
TEST_F(OpenFolderTest, NewFilesArePrivateFromTheirCreationAndOnTheDiskBeforeTheirNames)
{
    ASSERT_EQ(::chmod(QFile::encodeName(in(QStringLiteral("a.txt"))).constData(), 0644), 0);
    struct Write {
        const char* name;
        QString file;
        std::function<os::WriteOutcome()> write;
    };
    const Write writes[] = {
        {"a replacement", QStringLiteral("a.txt"), [this] { return folder.replace(QStringLiteral("a.txt"), "neu"); }},
        {"a new file replacing nothing", QStringLiteral("b.txt"),
         [this] { return folder.replace(QStringLiteral("b.txt"), "neu"); }},
        {"a published file", QStringLiteral("c.txt"), [this] { return folder.publish(QStringLiteral("c.txt"), "neu"); }},
        {"a copy", QStringLiteral("kopie.txt"),
         [this] { return folder.copyIn(in(QStringLiteral("c.txt")), QStringLiteral("kopie.txt")); }},
    };
    for (const Write& write : writes) {
        SCOPED_TRACE(write.name);
        const filecalls::FileCallLog log;
        ASSERT_EQ(write.write(), os::WriteOutcome::Done);
        EXPECT_EQ(contents(in(write.file)), "neu");
        EXPECT_TRUE(log.createdPrivate(in(write.file)));
        EXPECT_TRUE(log.flushedBeforeItsName(in(write.file)));
    }
    EXPECT_EQ(QFile::permissions(in(QStringLiteral("a.txt"))) & 0x0FFF, QFile::permissions(in(QStringLiteral("c.txt"))) & 0x0FFF);
    struct stat replaced {};
    ASSERT_EQ(::stat(QFile::encodeName(in(QStringLiteral("a.txt"))).constData(), &replaced), 0);
    EXPECT_EQ(replaced.st_mode & 07777, 0644u);
}

// Each new file of a folder gets what any file made there gets, though the folder is looked
// at once for all of them: the mode the umask leaves and, under the folder's default ACL,
// the ACL a new file takes from it.
TEST_F(OpenFolderTest, NewFilesOfAFolderGetWhatAnyNewFileThereGets)
{
    write(in(QStringLiteral("quelle.txt")), "quelle");
    for (const bool defaultAcl : {false, true}) {
        SCOPED_TRACE(defaultAcl ? "default ACL" : "umask");
        const QString name = defaultAcl ? QStringLiteral("mit-acl") : QStringLiteral("ohne-acl");
        QDir().mkpath(in(name));
        if (defaultAcl) {
            ASSERT_TRUE(setAttribute(in(name), "system.posix_acl_default", accessAcl())) << std::strerror(errno);
        }
        const QString reference = in(name + QStringLiteral("/vergleich"));
        const int fd = ::open(QFile::encodeName(reference).constData(), O_CREAT | O_EXCL | O_WRONLY, 0666);
        ASSERT_GE(fd, 0);
        ::close(fd);
        const os::OpenFolder target = folder.openFolder(name);
        const os::OpenFile source = folder.openFile(QStringLiteral("quelle.txt"));
        os::NewFile staged;
        ASSERT_EQ(target.publish(QStringLiteral("eins"), "1"), os::WriteOutcome::Done);
        ASSERT_EQ(target.copyIn(in(QStringLiteral("quelle.txt")), QStringLiteral("zwei")), os::WriteOutcome::Done);
        ASSERT_EQ(target.stageCopyIn(source, QStringLiteral("drei"), staged), os::WriteOutcome::Done);
        ASSERT_EQ(staged.place("drei", {.naming = os::Naming::NoReplace}), os::WriteOutcome::Done);
        struct stat expected {};
        ASSERT_EQ(::stat(QFile::encodeName(reference).constData(), &expected), 0);
        for (const char* made : {"eins", "zwei", "drei"}) {
            const QString path = in(name + QLatin1Char('/') + QLatin1String(made));
            struct stat got {};
            ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &got), 0) << made;
            EXPECT_EQ(got.st_mode, expected.st_mode) << made;
            EXPECT_EQ(got.st_uid, expected.st_uid) << made;
            EXPECT_EQ(got.st_gid, expected.st_gid) << made;
            EXPECT_EQ(attribute(path, "system.posix_acl_access"), attribute(reference, "system.posix_acl_access")) << made;
        }
    }
}

// A flush that fails is a failed write: the old file stays and the temporary file goes.
TEST_F(OpenFolderTest, AWriteWhoseFlushFailsLeavesTheOldFileAndNoTemporary)
{
    const QStringList before = QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    const filecalls::FailingFlushes failing(shared);
    errno = 0;
    EXPECT_EQ(folder.replace(QStringLiteral("a.txt"), "neu"), os::WriteOutcome::Failed);
    EXPECT_EQ(errno, EIO);
    EXPECT_EQ(folder.publish(QStringLiteral("c.txt"), "neu"), os::WriteOutcome::Failed);
    EXPECT_EQ(folder.create(QStringLiteral("d.txt"), "neu"), os::WriteOutcome::Failed);
    EXPECT_GE(failing.failures(), 3);
    EXPECT_EQ(contents(in(QStringLiteral("a.txt"))), "innen");
    EXPECT_EQ(QDir(shared).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), before);
}

// A write that cannot begin tells why, never an errno an earlier call left: the folder's own
// error where it is not open, a folder under the name, a name that is no entry's.
TEST_F(OpenFolderTest, AWriteThatCannotBeginSaysWhy)
{
    const os::OpenFolder missing = os::OpenFolder::openRoot(in(QStringLiteral("fehlt")));
    const os::OpenFile source = folder.openFile(QStringLiteral("a.txt"));
    struct Case {
        const char* write;
        std::function<os::WriteOutcome()> call;
        int error;
    };
    os::NewFile staged;
    const Case cases[] = {
        {"create", [&] { return missing.create(QStringLiteral("n.txt"), "x"); }, ENOENT},
        {"replace", [&] { return missing.replace(QStringLiteral("n.txt"), "x"); }, ENOENT},
        {"publish", [&] { return missing.publish(QStringLiteral("n.txt"), "x"); }, ENOENT},
        {"append", [&] { return missing.append(QStringLiteral("n.txt"), "x"); }, ENOENT},
        {"copyIn", [&] { return missing.copyIn(in(QStringLiteral("a.txt")), QStringLiteral("n.txt")); }, ENOENT},
        {"stageCopyIn", [&] { return missing.stageCopyIn(source, QStringLiteral("n.txt"), staged); }, ENOENT},
        {"rename into", [&] { return folder.rename(QStringLiteral("a.txt"), missing, QStringLiteral("n.txt")); }, ENOENT},
        {"copyTo", [&] { return folder.copyTo(QStringLiteral("a.txt"), missing, QStringLiteral("n.txt")); }, ENOENT},
        {"replace of a folder", [&] { return folder.replace(QStringLiteral("ordner"), "x"); }, EISDIR},
        {"no entry's name", [&] { return folder.publish(QStringLiteral("a/b"), "x"); }, EINVAL},
        {"append to a file of two names", [&] { return folder.append(QStringLiteral("a.txt"), "x"); }, 0},
    };
    ASSERT_EQ(::link(QFile::encodeName(in(QStringLiteral("a.txt"))).constData(),
                     QFile::encodeName(in(QStringLiteral("zweit.txt"))).constData()),
              0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.write);
        errno = ENOSPC;
        EXPECT_EQ(c.call(), os::WriteOutcome::Failed);
        EXPECT_EQ(errno, c.error);
    }
    EXPECT_EQ(contents(in(QStringLiteral("a.txt"))), "innen");
}

TEST_F(OpenFolderTest, FoldersAreReachedOnlyWithoutLinks)
{
    write(in(QStringLiteral("ordner/b.txt")), "b");
    QDir().mkpath(in(QStringLiteral("ordner/tief")));
    QFile::link(outside, in(QStringLiteral("ordner/hinaus")));

    EXPECT_TRUE(folder.openFolder(QStringLiteral("ordner")).isOpen());
    EXPECT_TRUE(folder.openFolder(QStringLiteral("ordner/tief")).isOpen());
    EXPECT_EQ(folder.openFolder(QStringLiteral("ordner")).path(), in(QStringLiteral("ordner")));
    for (const char* refused : {"ordner-link", "ordner-link/inner", "ordner/hinaus", "ordner/hinaus/inner", "..",
                                "ordner/../ordner", "a.txt", "rohr", "fehlt"})
        EXPECT_FALSE(folder.openFolder(QString::fromLatin1(refused)).isOpen()) << refused;

    EXPECT_TRUE(os::OpenFolder::openUnder(shared, in(QStringLiteral("ordner/tief"))).isOpen());
    EXPECT_TRUE(os::OpenFolder::openUnder(shared, shared).isOpen());
    EXPECT_FALSE(os::OpenFolder::openUnder(shared, in(QStringLiteral("ordner-link/inner"))).isOpen());
    EXPECT_FALSE(os::OpenFolder::openUnder(shared, in(QStringLiteral("../outside/inner"))).isOpen());
    EXPECT_FALSE(os::OpenFolder::openUnder(shared, outside).isOpen());

    // Making folders stops at a link instead of creating anything behind it.
    EXPECT_FALSE(folder.makeFolder(QStringLiteral("ordner-link/neu")).isOpen());
    EXPECT_FALSE(folder.makeFolder(QStringLiteral("tot/neu")).isOpen());
    EXPECT_TRUE(folder.makeFolder(QStringLiteral("PC1/anna")).isOpen());
    EXPECT_TRUE(QFileInfo(in(QStringLiteral("PC1/anna"))).isDir());
    EXPECT_TRUE(outsideUnchanged());
}

// A folder a database row names by its path is opened from the file system's root, each
// step by its bytes and none a link: by the kernel's own refusal of links where it offers
// one, else by a walk that opens each step without following one.
TEST_F(OpenFolderTest, AFolderNamedByItsPathIsOpenedFromTheRootWithoutALinkOnTheWay)
{
    QDir().mkpath(in(QStringLiteral("ordner/a\\b")));
    const auto opens = [this] {
        for (const QString& opened : {in(QStringLiteral("ordner")), in(QStringLiteral("ordner/a\\b")), QStringLiteral("/")})
            EXPECT_TRUE(os::OpenFolder::openFromRoot(opened).isOpen()) << opened.toStdString();
        // A link is told as ELOOP, or as ENOTDIR where the kernel met it as a step's end.
        struct Case {
            QString path;
            std::vector<int> errors;
        };
        for (const Case& c : {Case{in(QStringLiteral("ordner-link/inner")), {ELOOP, ENOTDIR}},
                              Case{in(QStringLiteral("ordner-link")), {ENOTDIR}}, Case{in(QStringLiteral("a.txt")), {ENOTDIR}},
                              Case{in(QStringLiteral("fehlt")), {ENOENT}}, Case{in(QStringLiteral("ordner/../ordner")), {EINVAL}},
                              Case{QStringLiteral("ordner"), {EINVAL}}}) {
            const os::OpenFolder refused = os::OpenFolder::openFromRoot(c.path);
            EXPECT_FALSE(refused.isOpen()) << c.path.toStdString();
            EXPECT_TRUE(std::count(c.errors.begin(), c.errors.end(), refused.error()) == 1)
                << c.path.toStdString() << ": " << refused.error();
        }
    };
    opens();
    // The same on a thread for which the kernel offers no openat2, as under a sandbox that hides it.
    if (!filecalls::runWithoutOpenat2(opens))
        GTEST_SKIP() << "no seccomp filter here: the walk without openat2 is not tried";
}

TEST_F(OpenFolderTest, KindsNameWhatStandsThereWithoutFollowing)
{
    struct Case {
        const char* name;
        os::EntryKind expected;
    };
    for (const Case& c : {Case{"a.txt", os::EntryKind::File}, Case{"ordner", os::EntryKind::Folder},
                          Case{"tot", os::EntryKind::Link}, Case{"ordner-link", os::EntryKind::Link},
                          Case{"rohr", os::EntryKind::Other}, Case{"fehlt", os::EntryKind::Missing}})
        EXPECT_EQ(folder.kind(QString::fromLatin1(c.name)), c.expected) << c.name;
}

TEST_F(OpenFolderTest, WritesNeverGoThroughALinkOrIntoAFifo)
{
    // A new file: every name in use is refused as it is.
    for (const char* taken : {"a.txt", "tot", "zum-draussen", "rohr", "ordner"})
        EXPECT_EQ(folder.create(QString::fromLatin1(taken), "neu"), os::WriteOutcome::Taken) << taken;
    EXPECT_EQ(folder.create(QStringLiteral("frisch.txt"), "neu"), os::WriteOutcome::Done);
    EXPECT_EQ(contents(in(QStringLiteral("frisch.txt"))), "neu");

    // Publishing: the same refusals, the whole file appearing at once.
    for (const char* taken : {"a.txt", "tot", "zum-draussen", "rohr", "ordner"})
        EXPECT_EQ(folder.publish(QString::fromLatin1(taken), "neu"), os::WriteOutcome::Taken) << taken;
    EXPECT_EQ(folder.publish(QStringLiteral("veroeffentlicht.txt"), "ganz"), os::WriteOutcome::Done);
    EXPECT_EQ(contents(in(QStringLiteral("veroeffentlicht.txt"))), "ganz");

    // Appending: a link or a fifo is refused at once, a missing file is begun.
    for (const char* refused : {"tot", "zum-draussen", "rohr", "zum-rohr", "ordner"})
        EXPECT_EQ(folder.append(QString::fromLatin1(refused), "mehr"), os::WriteOutcome::Failed) << refused;
    EXPECT_EQ(folder.append(QStringLiteral("a.txt"), "+"), os::WriteOutcome::Done);
    EXPECT_EQ(folder.append(QStringLiteral("begonnen.txt"), "1"), os::WriteOutcome::Done);
    EXPECT_EQ(contents(in(QStringLiteral("a.txt"))), "innen+");
    EXPECT_EQ(contents(in(QStringLiteral("begonnen.txt"))), "1");

    // Replacing: a link under the name is itself replaced, its target untouched.
    ASSERT_TRUE(QFile::setPermissions(in(QStringLiteral("a.txt")), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                      | QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    for (const char* name : {"a.txt", "tot", "zum-draussen"}) {
        EXPECT_EQ(folder.replace(QString::fromLatin1(name), "ersetzt"), os::WriteOutcome::Done) << name;
        EXPECT_FALSE(QFileInfo(in(QString::fromLatin1(name))).isSymLink()) << name;
        EXPECT_EQ(contents(in(QString::fromLatin1(name))), "ersetzt") << name;
    }
    EXPECT_TRUE(QFile::permissions(in(QStringLiteral("a.txt"))) & QFileDevice::WriteGroup);
    EXPECT_EQ(folder.replace(QStringLiteral("ordner"), "x"), os::WriteOutcome::Failed);
    EXPECT_TRUE(QFileInfo(in(QStringLiteral("ordner"))).isDir());

    // Copying in: the source must be a regular file, the name free.
    EXPECT_EQ(folder.copyIn(outside + QStringLiteral("/keep.txt"), QStringLiteral("kopie.txt")), os::WriteOutcome::Done);
    EXPECT_EQ(contents(in(QStringLiteral("kopie.txt"))), "draussen");
    EXPECT_EQ(folder.copyIn(outside + QStringLiteral("/keep.txt"), QStringLiteral("kopie.txt")), os::WriteOutcome::Taken);
    EXPECT_EQ(folder.copyIn(in(QStringLiteral("zum-rohr")), QStringLiteral("rohr-kopie")), os::WriteOutcome::Failed);
    EXPECT_EQ(folder.copyIn(in(QStringLiteral("fehlt")), QStringLiteral("nichts")), os::WriteOutcome::Missing);
    EXPECT_TRUE(folder.syncFileSystem());
    EXPECT_FALSE(os::OpenFolder().syncFileSystem());

    // Copying to another open folder: only a regular file of this folder, never over a name in use.
    const os::OpenFolder sub = folder.openFolder(QStringLiteral("ordner"));
    EXPECT_EQ(folder.copyTo(QStringLiteral("kopie.txt"), sub, QStringLiteral("weiter.txt")), os::WriteOutcome::Done);
    EXPECT_EQ(contents(in(QStringLiteral("ordner/weiter.txt"))), "draussen");
    EXPECT_EQ(folder.copyTo(QStringLiteral("kopie.txt"), sub, QStringLiteral("weiter.txt")), os::WriteOutcome::Taken);
    QFile::link(outside + QStringLiteral("/keep.txt"), in(QStringLiteral("neu-link")));
    for (const char* name : {"neu-link", "rohr", "zum-rohr", "ordner"})
        EXPECT_EQ(folder.copyTo(QString::fromLatin1(name), sub, QStringLiteral("x")), os::WriteOutcome::Failed) << name;
    EXPECT_EQ(folder.copyTo(QStringLiteral("fehlt"), sub, QStringLiteral("x")), os::WriteOutcome::Missing);
    EXPECT_EQ(sub.kind(QStringLiteral("x")), os::EntryKind::Missing);

    EXPECT_TRUE(outsideUnchanged());
    // No temporary file stays behind.
    EXPECT_TRUE(QDir(shared).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden).isEmpty());
}

// A second name of a file outside, made in the shared folder, reaches nothing of outside:
// reading, opening, appending and copying refuse it, while the file of one name is used.
TEST_F(OpenFolderTest, AFileWithASecondNameIsNeitherReadNorWritten)
{
    ASSERT_EQ(::link(QFile::encodeName(outside + QStringLiteral("/keep.txt")).constData(),
                     QFile::encodeName(in(QStringLiteral("zweitname.txt"))).constData()),
              0);
    write(in(QStringLiteral("ordner/b.txt")), "b");
    EXPECT_EQ(folder.read(QStringLiteral("zweitname.txt"), 100).outcome, os::ReadOutcome::NotRegular);
    EXPECT_EQ(folder.append(QStringLiteral("zweitname.txt"), "mehr"), os::WriteOutcome::Failed);
    EXPECT_EQ(folder.copyTo(QStringLiteral("zweitname.txt"), folder, QStringLiteral("x")), os::WriteOutcome::Failed);
    EXPECT_EQ(folder.append(QStringLiteral("a.txt"), "+"), os::WriteOutcome::Done);

    struct Case {
        const char* name;
        os::ReadOutcome outcome;
    };
    using os::ReadOutcome;
    for (const Case& c : {Case{"zweitname.txt", ReadOutcome::NotRegular}, Case{"zum-draussen", ReadOutcome::NotRegular},
                          Case{"tot", ReadOutcome::NotRegular}, Case{"rohr", ReadOutcome::NotRegular},
                          Case{"ordner", ReadOutcome::NotRegular}, Case{"ordner-link/keep.txt", ReadOutcome::NotRegular},
                          Case{"../outside/keep.txt", ReadOutcome::NotRegular}, Case{"ordner/fehlt", ReadOutcome::Missing},
                          Case{"fehlt/b.txt", ReadOutcome::Missing}, Case{"a.txt", ReadOutcome::Done},
                          Case{"ordner/b.txt", ReadOutcome::Done}}) {
        ReadOutcome outcome = ReadOutcome::Failed;
        EXPECT_EQ(folder.openFile(QString::fromLatin1(c.name), &outcome).isOpen(), c.outcome == ReadOutcome::Done)
            << c.name;
        EXPECT_EQ(outcome, c.outcome) << c.name;
    }
    EXPECT_TRUE(outsideUnchanged());
}

TEST_F(OpenFolderTest, RenameNeverReplacesNotEvenADanglingLink)
{
    const os::OpenFolder target = folder.openFolder(QStringLiteral("ordner"));
    write(in(QStringLiteral("b.txt")), "b");
    for (const char* taken : {"a.txt", "tot", "zum-draussen", "ordner"}) {
        EXPECT_EQ(folder.rename(QStringLiteral("b.txt"), folder, QString::fromLatin1(taken)), os::WriteOutcome::Taken)
            << taken;
        EXPECT_EQ(contents(in(QStringLiteral("b.txt"))), "b");
    }
    EXPECT_EQ(contents(in(QStringLiteral("a.txt"))), "innen");
    EXPECT_EQ(folder.rename(QStringLiteral("fehlt"), folder, QStringLiteral("neu")), os::WriteOutcome::Missing);
    EXPECT_EQ(folder.rename(QStringLiteral("b.txt"), target, QStringLiteral("b.txt")), os::WriteOutcome::Done);
    EXPECT_EQ(contents(in(QStringLiteral("ordner/b.txt"))), "b");
    EXPECT_TRUE(outsideUnchanged());
}

// A file system that refuses RENAME_NOREPLACE (as network file systems do).
int refusingRename(int, const char*, int, const char*, unsigned)
{
    errno = EINVAL;
    return -1;
}

TEST_F(OpenFolderTest, WithoutANoReplaceRenameHardLinksStandInOrNothingHappens)
{
    using os::no_replace_rename::renameAt;
    const int fd = folder.fd();
    write(in(QStringLiteral("b.txt")), "b");
    EXPECT_EQ(renameAt(fd, "b.txt", fd, "tot", refusingRename), os::WriteOutcome::Taken);
    EXPECT_EQ(renameAt(fd, "b.txt", fd, "a.txt", refusingRename), os::WriteOutcome::Taken);
    EXPECT_EQ(contents(in(QStringLiteral("a.txt"))), "innen");
    EXPECT_EQ(renameAt(fd, "b.txt", fd, "c.txt", refusingRename), os::WriteOutcome::Done);
    EXPECT_FALSE(QFileInfo::exists(in(QStringLiteral("b.txt"))));
    EXPECT_EQ(contents(in(QStringLiteral("c.txt"))), "b");
    EXPECT_EQ(renameAt(fd, "fehlt", fd, "d.txt", refusingRename), os::WriteOutcome::Missing);
    // A folder cannot be hard-linked: refused and reported, both names as they were.
    EXPECT_EQ(renameAt(fd, "ordner", fd, "ordner2", refusingRename), os::WriteOutcome::Unsupported);
    EXPECT_TRUE(QFileInfo(in(QStringLiteral("ordner"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(in(QStringLiteral("ordner2"))));
    EXPECT_TRUE(outsideUnchanged());
}

TEST_F(OpenFolderTest, AWalkPassesByAFolderSwappedForALinkWhileItRuns)
{
    QDir().mkpath(in(QStringLiteral("ordner/b")));
    QDir().mkpath(in(QStringLiteral("ordner/c")));
    write(in(QStringLiteral("ordner/c/c.txt")), "c");
    QStringList visited;
    folder.openFolder(QStringLiteral("ordner")).walk({}, [&](const os::OpenFolder& open, const os::FolderEntries& entries) {
        visited.append(QDir(shared).relativeFilePath(open.path()));
        if (visited.size() == 1) {
            // Listed as a real folder; a link to outside stands there by the time it is entered.
            EXPECT_EQ(entries.folders, (QStringList{"b", "c"}));
            EXPECT_TRUE(QDir(in(QStringLiteral("ordner/b"))).removeRecursively());
            EXPECT_TRUE(QFile::link(outside, in(QStringLiteral("ordner/b"))));
        }
        if (open.path().endsWith(QLatin1String("/c"))) {
            EXPECT_EQ(entries.files, QStringList{"c.txt"});
        }
        return os::WalkOn::Descend;
    });
    EXPECT_EQ(visited, (QStringList{"ordner", "ordner/c"}));
}

// A folder that cannot be opened or read is a failure with its cause, never an empty
// folder: in a listing, and in a walk, which visits it with the failure and goes on.
TEST_F(OpenFolderTest, AFolderThatCannotBeOpenedListsAsAFailureAndAWalkVisitsIt)
{
    EXPECT_EQ(os::OpenFolder().list().error, EBADF);
    EXPECT_EQ(os::OpenFolder::openRoot(in(QStringLiteral("fehlt"))).list().error, ENOENT);
    EXPECT_EQ(folder.openFolder(QStringLiteral("fehlt/tiefer")).list().error, ENOENT);
    EXPECT_NE(folder.openFolder(QStringLiteral("ordner-link")).error(), 0);
    EXPECT_EQ(folder.openFolder(QStringLiteral("fehlt")).path(), in(QStringLiteral("fehlt")));
    EXPECT_EQ(folder.list().error, 0);
    if (::geteuid() != 0)
        GTEST_SKIP() << "the rest needs a folder of another owner";
    for (const char* name : {"ordner/a/privat", "ordner/b"})
        QDir().mkpath(in(QString::fromLatin1(name)));
    write(in(QStringLiteral("ordner/b/b.txt")), "b");
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(in(QStringLiteral("ordner/a/privat"))).constData(), 0700), 0);
    QStringList visited;
    ASSERT_TRUE(runAsOtherUser([&] {
        folder.openFolder(QStringLiteral("ordner")).walk({}, [&](const os::OpenFolder& open, const os::FolderEntries& entries) {
            visited.append(QDir(shared).relativeFilePath(open.path()) + ' ' + QString::number(entries.error)
                           + ' ' + entries.files.join(u','));
            return os::WalkOn::Descend;
        });
    }));
    EXPECT_EQ(visited, (QStringList{"ordner 0 ", "ordner/a 0 ", "ordner/a/privat " + QString::number(EACCES) + ' ',
                                    "ordner/b 0 b.txt"}));
}

// Two at work in one folder: one writes file after file while the other sweeps the
// folder's leftovers without pause. No write is taken for a leftover, not even in the
// moment between its temporary file's creation and its lock.
TEST_F(OpenFolderTest, ASweepOfLeftoversNeverTakesTheTemporaryFileOfAWriterAtWork)
{
    constexpr int kWrites = 500;
    std::atomic<bool> writing{true};
    std::thread sweeper([this, &writing] {
        const os::OpenFolder own = os::OpenFolder::openRoot(shared);
        while (writing)
            own.removeLeftovers();
    });
    int failed = 0;
    for (int i = 0; i < kWrites; ++i)
        if (folder.replace(QStringLiteral("eintrag.txt"), QByteArray::number(i)) != os::WriteOutcome::Done)
            ++failed;
    writing = false;
    sweeper.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(contents(in(QStringLiteral("eintrag.txt"))), QByteArray::number(kWrites - 1));
}

TEST_F(OpenFolderTest, RemovalDeletesLinksAsLinks)
{
    QDir().mkpath(in(QStringLiteral("ordner/sub")));
    QFile::link(outside, in(QStringLiteral("ordner/sub/hinaus")));
    QFile::link(outside + QStringLiteral("/keep.txt"), in(QStringLiteral("ordner/keep.txt")));
    EXPECT_TRUE(folder.remove(QStringLiteral("ordner")));
    EXPECT_TRUE(folder.remove(QStringLiteral("ordner-link")));
    EXPECT_TRUE(folder.remove(QStringLiteral("fehlt")));
    EXPECT_FALSE(folder.remove(QStringLiteral("..")));
    // A single file's removal leaves a folder standing.
    QDir().mkpath(in(QStringLiteral("bleibt")));
    EXPECT_FALSE(folder.removeFile(QStringLiteral("bleibt")));
    EXPECT_TRUE(folder.removeFile(QStringLiteral("tot")));
    EXPECT_EQ(folder.kind(QStringLiteral("bleibt")), os::EntryKind::Folder);
    EXPECT_EQ(folder.kind(QStringLiteral("ordner")), os::EntryKind::Missing);
    EXPECT_EQ(folder.kind(QStringLiteral("ordner-link")), os::EntryKind::Missing);
    EXPECT_TRUE(outsideUnchanged());
}

}  // namespace
