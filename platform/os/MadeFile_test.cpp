#include "platform/os/MadeFile.h"

#include "platform/os/SharedFolderFixture.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class MadeFileTest : public SharedFolderFixture {
protected:
    static QByteArray contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<fehlt>");
    }
    // Waits until a change to path now gives it a later change time than it has: the kernel
    // stamps changes from a clock that moves in ticks of a few milliseconds.
    static void awaitLaterChangeTime(const QString& path)
    {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        timespec now {};
        do
            ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        while (now.tv_sec < status.st_ctim.tv_sec
               || (now.tv_sec == status.st_ctim.tv_sec && now.tv_nsec <= status.st_ctim.tv_nsec));
    }
    // Sets the modification time of path a second past what it is.
    static void touchLater(const QString& path)
    {
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        timespec times[2] = {status.st_atim, status.st_mtim};
        times[1].tv_sec += 1;
        ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
};

// Between the make and the undo another user puts a file under the name, or the file made
// changes: what stands there then stays, bytes and all. The file made, unchanged, goes.
TEST_F(MadeFileTest, AnUndoRemovesOnlyTheFileMadeAsItWasMade)
{
    struct Case {
        const char* what;
        std::function<void(const QString& path)> meanwhile;
        bool removed;
        QByteArray left;  // what the name holds after the undo
    };
    const Case cases[] = {
        {"nothing", [](const QString&) {}, true, "<fehlt>"},
        {"only its mode changed by another",
         [](const QString& path) {
             awaitLaterChangeTime(path);
             QFile::setPermissions(path, QFile::ReadOwner);
         },
         false, "gemacht"},
        {"another user's file made under the name",
         [](const QString& path) {
             QFile::remove(path);
             write(path, "gemacht");  // the same size as the file made
         },
         false, "gemacht"},
        {"another user's file renamed over it",
         [this](const QString& path) {
             write(in(QStringLiteral(".fremd")), "fremde Datei");
             QFile::rename(path, in(QStringLiteral("weg")));
             ASSERT_EQ(::rename(QFile::encodeName(in(QStringLiteral(".fremd"))).constData(),
                                QFile::encodeName(path).constData()),
                       0);
         },
         false, "fremde Datei"},
        {"a link to a file outside",
         [this](const QString& path) {
             QFile::remove(path);
             QFile::link(outside + QStringLiteral("/keep.txt"), path);
         },
         false, "draussen"},
        {"bytes written into it",
         [](const QString& path) {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::Append));
             file.write(" und mehr");
         },
         false, "gemacht und mehr"},
        {"the same bytes written again later", [](const QString& path) { touchLater(path); }, false, "gemacht"},
        {"rewritten in place with as many bytes, its modification time set back",
         [](const QString& path) {
             struct stat before {};
             ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
             awaitLaterChangeTime(path);
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write("GEMACHT");
             file.close();
             const timespec times[2] = {before.st_atim, before.st_mtim};
             ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
         },
         false, "GEMACHT"},
        {"the file gone", [](const QString& path) { QFile::remove(path); }, false, "<fehlt>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = in(QStringLiteral("neu.par"));
        QFile::remove(path);
        write(path, "gemacht");
        const os::MadeFile made = os::MadeFile::noteAt(path);
        ASSERT_TRUE(made.noted());
        c.meanwhile(path);

        EXPECT_EQ(made.unchanged(), c.removed);
        EXPECT_EQ(made.undo(), c.removed);

        EXPECT_EQ(contents(path), c.left);
        EXPECT_EQ(contents(outside + QStringLiteral("/keep.txt")), "draussen");
        QFile::remove(path);
    }
}

// A copy made read-only is made writable through its note, and the undo still takes it; a
// file swapped in under the name is left as it is.
TEST_F(MadeFileTest, AFileMadeWritableThroughItsNoteIsStillTheFileMade)
{
    const QString path = in(QStringLiteral("kopie.par"));
    write(path, "kopiert");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
    os::MadeFile made = os::MadeFile::noteAt(path);
    EXPECT_TRUE(made.makeWritable());
    EXPECT_TRUE(QFileInfo(path).permissions().testFlag(QFile::WriteOwner));
    EXPECT_TRUE(made.unchanged());
    EXPECT_TRUE(made.undo());
    EXPECT_EQ(contents(path), "<fehlt>");

    write(path, "kopiert");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    os::MadeFile swapped = os::MadeFile::noteAt(path);
    QFile::remove(path);
    write(path, "fremd");
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    EXPECT_FALSE(swapped.makeWritable());
    EXPECT_FALSE(QFileInfo(path).permissions().testFlag(QFile::WriteOwner));
}

// The program's own write replaces the file made; noted again after it, the undo takes
// the file as that write left it.
TEST_F(MadeFileTest, AFileNotedAgainAfterItsOwnWriteIsRemoved)
{
    const QString path = in(QStringLiteral("neu.par"));
    write(path, "gemacht");
    os::MadeFile made = os::MadeFile::noteAt(path);
    ASSERT_EQ(os::OpenFolder::openRoot(shared).replace(QStringLiteral("neu.par"), "gestempelt"), os::WriteOutcome::Done);
    EXPECT_FALSE(made.unchanged());
    made.noteAgain();
    EXPECT_TRUE(made.unchanged());

    EXPECT_TRUE(made.undo());
    EXPECT_FALSE(QFileInfo::exists(path));
}

// A file a writer holds locked (the CAD system or another program at work on it) stays.
TEST_F(MadeFileTest, AFileAWriterHoldsStays)
{
    const QString path = in(QStringLiteral("neu.par"));
    write(path, "gemacht");
    const os::MadeFile made = os::MadeFile::noteAt(path);
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(writer, F_OFD_SETLK, &lock), 0);

    EXPECT_FALSE(made.undo());
    EXPECT_EQ(contents(path), "gemacht");

    ::close(writer);
    EXPECT_TRUE(made.undo());
    EXPECT_FALSE(QFileInfo::exists(path));
}

// Nothing to note: no file, a link or a folder under the name; its undo removes nothing.
TEST_F(MadeFileTest, NothingIsNotedWhereNoRegularFileStands)
{
    QFile::link(outside + QStringLiteral("/keep.txt"), in(QStringLiteral("link.par")));
    QDir().mkpath(in(QStringLiteral("ordner.par")));
    for (const char* name : {"fehlt.par", "link.par", "ordner.par"}) {
        SCOPED_TRACE(name);
        const os::MadeFile made = os::MadeFile::noteAt(in(QString::fromLatin1(name)));
        EXPECT_FALSE(made.noted());
        EXPECT_FALSE(made.undo());
    }
    EXPECT_TRUE(QFileInfo(in(QStringLiteral("link.par"))).isSymLink());
    EXPECT_TRUE(QFileInfo(in(QStringLiteral("ordner.par"))).isDir());
    EXPECT_FALSE(os::MadeFile().undo());
}

}  // namespace
