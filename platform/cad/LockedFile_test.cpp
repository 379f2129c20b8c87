#include "platform/cad/LockedFile.h"

#include "platform/cad/CadError.h"
#include "testing/core/ExtendedAttributes.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <thread>
#include <vector>

namespace cad {
namespace {

class LockedFileTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        path = rootPath(QStringLiteral("Teil.par"));
        LockedFile::write(path, "alt", QString());
    }

    int openError(LockedFile::Access access) const
    {
        try {
            LockedFile::open(path, access, QStringLiteral("Test"));
        } catch (const runtime::Error& error) {
            return error.number();
        }
        return 0;
    }

    QByteArray readPath() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    QStringList folder() const { return QDir(root()).entryList(QDir::Files | QDir::Hidden); }

    QString path;
};

TEST_F(LockedFileTest, ReadersShareAFileAndAWriterHasItAlone)
{
    using Access = LockedFile::Access;
    struct Case {
        Access held;
        Access wanted;
        int expected;
    };
    const Case cases[] = {
        {Access::Read, Access::Read, 0},
        {Access::Read, Access::Write, errors::AccessDenied},
        {Access::Write, Access::Read, errors::AccessDenied},
        {Access::Write, Access::Write, errors::AccessDenied},
    };
    for (const Case& c : cases) {
        const LockedFile holder = LockedFile::open(path, c.held, QString());
        EXPECT_EQ(openError(c.wanted), c.expected) << int(c.held) << " then " << int(c.wanted);
    }
    EXPECT_EQ(openError(Access::Write), 0);
}

TEST_F(LockedFileTest, ReplaceRenamesANewFileOverTheOldOneAndKeepsModeAndLock)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
    file.replace("neu");

    EXPECT_EQ(file.readAll(), QByteArray("neu"));
    EXPECT_EQ(openError(LockedFile::Access::Read), errors::AccessDenied);
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), QStringList({"Teil.par"}));

    // Writing over a file another program holds fails and leaves it alone.
    EXPECT_THROW(LockedFile::write(path, "dritter", QString()), runtime::Error);
    EXPECT_EQ(file.readAll(), QByteArray("neu"));
}

// A staged replacement stays beside the file, which keeps its bytes and its lock, until it
// is placed; one dropped, or whose temporary file someone else took meanwhile, leaves the
// file as it was and nothing beside it.
TEST_F(LockedFileTest, AStagedReplacementTakesTheFilesPlaceOnlyWhenPlacedAndAsItWasWritten)
{
    const auto folder = [this] { return QDir(root()).entryList(QDir::Files | QDir::Hidden); };
    const auto readPath = [this] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    {
        LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
        const LockedFile::Identity before = file.identity();
        file.stage("neu");
        EXPECT_EQ(readPath(), QByteArray("alt"));
        EXPECT_EQ(folder().size(), 2);
        EXPECT_EQ(openError(LockedFile::Access::Write), errors::AccessDenied);
        file.place();
        EXPECT_EQ(readPath(), QByteArray("neu"));
        EXPECT_EQ(file.identity(), LockedFile::identityOf(path));
        EXPECT_NE(file.identity(), before);
        EXPECT_EQ(openError(LockedFile::Access::Write), errors::AccessDenied);
    }
    {
        LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
        file.stage("verworfen");
    }
    EXPECT_EQ(readPath(), QByteArray("neu"));
    EXPECT_EQ(folder(), QStringList({"Teil.par"}));

    LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
    file.stage("eigen");
    const QString staged = rootPath(folder().first());
    ASSERT_NE(staged, path);
    QFile::remove(staged);
    LockedFile::write(staged, "fremd", QString());
    EXPECT_THROW(file.place(), runtime::Error);
    EXPECT_EQ(readPath(), QByteArray("neu"));
    EXPECT_EQ(folder().size(), 2) << "the other's file under the staged name was removed";
}

// Another program that takes no lock saves by writing a new file and renaming it over the
// name, or the user moves the document away, while a writer holds it: neither a staged
// placement nor a replace (the put-back's) renames over the name or makes it anew.
TEST_F(LockedFileTest, APlacementRefusesANameThatNoLongerNamesTheLockedFile)
{
    const QString moved = rootPath(QStringLiteral("Verschoben.par"));
    const QString othersNew = rootPath(QStringLiteral("fremd.neu"));
    struct Case {
        const char* what;
        std::function<void()> act;
        QByteArray left;  // what the name holds afterwards; empty: nothing stands there
    };
    const Case cases[] = {
        {"save by rename",
         [&] {
             LockedFile::create(othersNew, "fremd", QString());
             ASSERT_EQ(::rename(QFile::encodeName(othersNew).constData(), QFile::encodeName(path).constData()), 0);
         },
         "fremd"},
        {"move", [&] { ASSERT_TRUE(QFile::rename(path, moved)); }, {}},
    };
    for (const bool staged : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (staged ? ", staged" : ", replaced"));
            LockedFile::write(path, "alt", QString());
            LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
            if (staged)
                file.stage("neu");
            c.act();
            try {
                staged ? file.place() : file.replace("neu");
                ADD_FAILURE() << "renamed over the name";
            } catch (const runtime::Error& error) {
                EXPECT_EQ(error.number(), errors::FileAccess);
                EXPECT_TRUE(error.description().contains(QStringLiteral("ersetzt oder verschoben"))) << qPrintable(error.description());
            }
            EXPECT_EQ(readPath(), c.left);
            EXPECT_EQ(QFile::exists(path), !c.left.isEmpty());
            EXPECT_EQ(file.readAll(), QByteArray("alt")) << "the held file lost its bytes";
            if (QFile::exists(moved)) {
                QFile movedFile(moved);
                ASSERT_TRUE(movedFile.open(QIODevice::ReadOnly));
                EXPECT_EQ(movedFile.readAll(), QByteArray("alt"));
                movedFile.close();
                QFile::remove(moved);
            }
            EXPECT_TRUE(folder().filter(QStringLiteral(".tmp")).isEmpty()) << qPrintable(folder().join(' '));
        }
    }
}

// A replacement keeps what it did not change: owner and group (as root), mode with its
// set-group-id bit, the ACL and the other extended attributes; one in a folder whose
// default ACL a new file takes gains no ACL the document did not have.
TEST_F(LockedFileTest, AReplacementKeepsOwnerGroupModeAclAndAttributes)
{
    const QByteArray acl = accessAcl();
    ASSERT_TRUE(setAttribute(path, "user.kelvana.pruefung", "geprüft")) << std::strerror(errno);
    ASSERT_TRUE(setAttribute(path, "system.posix_acl_access", acl)) << std::strerror(errno);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 02660), 0);
    const bool asRoot = ::geteuid() == 0;
    if (asRoot) {
        ASSERT_EQ(::chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
    }
    const QString plain = rootPath(QStringLiteral("Ohne.par"));
    LockedFile::write(plain, "alt", QString());
    ASSERT_EQ(::chmod(QFile::encodeName(plain).constData(), 0640), 0);
    ASSERT_TRUE(setAttribute(root(), "system.posix_acl_default", acl)) << std::strerror(errno);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);

    LockedFile::open(path, LockedFile::Access::Write, QString()).replace("neu");
    LockedFile::open(plain, LockedFile::Access::Write, QString()).replace("neu");

    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    EXPECT_EQ(readPath(), QByteArray("neu"));
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(attribute(path, "system.posix_acl_access"), acl);
    EXPECT_EQ(attribute(path, "user.kelvana.pruefung"), QByteArray("geprüft"));
    EXPECT_EQ(attribute(plain, "system.posix_acl_access"), QByteArray()) << "the folder's default ACL came in";
    struct stat plainAfter {};
    ASSERT_EQ(::stat(QFile::encodeName(plain).constData(), &plainAfter), 0);
    EXPECT_EQ(plainAfter.st_mode & 07777, 0640u);
    if (!asRoot)
        GTEST_SKIP() << "owner and group: only root may give a file to another user";
    EXPECT_EQ(after.st_uid, 65534u);
    EXPECT_EQ(after.st_gid, 65534u);
}

// A document with a second name would keep its old content under the other name: its
// write is refused with the cause, whether the name stood there before the write or came
// while the writer held the file staged, and both names keep the file as it was.
TEST_F(LockedFileTest, AFileWithASecondNameIsRefusedAndKeepsItsContentUnderBoth)
{
    const QString second = rootPath(QStringLiteral("Zweitname.par"));
    const auto makeSecondName = [&] {
        ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    };
    for (const bool whileHeld : {false, true}) {
        SCOPED_TRACE(whileHeld ? "made while the file was held staged" : "there before the write");
        if (!whileHeld)
            makeSecondName();
        LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
        try {
            if (whileHeld) {
                file.stage("neu");
                makeSecondName();
                file.place();
            } else {
                file.replace("neu");
            }
            ADD_FAILURE() << "written under one of two names";
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.number(), errors::FileAccess);
            EXPECT_TRUE(error.description().contains(QStringLiteral("weiteren Namen"))) << qPrintable(error.description());
        }
        EXPECT_EQ(readPath(), QByteArray("alt"));
        EXPECT_EQ(LockedFile::identityOf(second), LockedFile::identityOf(path));
        EXPECT_EQ(folder(), QStringList({"Teil.par", "Zweitname.par"}));
        ASSERT_TRUE(QFile::remove(second));
    }
}

// A document reached through a link is replaced in its own folder, under the lock on it:
// the link stays a link and names the new content.
TEST_F(LockedFileTest, ReplacingThroughALinkWritesTheDocumentItNames)
{
    ASSERT_TRUE(QDir(root()).mkdir(QStringLiteral("Ablage")));
    const QString document = rootPath(QStringLiteral("Ablage/Teil.par"));
    ASSERT_TRUE(QFile::rename(path, document));
    ASSERT_TRUE(QFile::link(QStringLiteral("Ablage/Teil.par"), path));

    {
        LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
        file.replace("neu");
        EXPECT_THROW(LockedFile::open(document, LockedFile::Access::Read, QString()), runtime::Error)
            << "the lock went with the replacement";
    }
    LockedFile::write(path, "dritter", QString());

    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), document);
    EXPECT_EQ(LockedFile::open(document, LockedFile::Access::Read, QString()).readAll(), QByteArray("dritter"));
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"Teil.par"}));
    EXPECT_EQ(QDir(root() + QStringLiteral("/Ablage")).entryList(QDir::Files | QDir::Hidden), QStringList({"Teil.par"}));
}

// A writer's file is named with the links on the way resolved, whatever name reached it: a
// folder resolved for one file serves the next one in it only while it still leads there, and
// a file that is itself a link names the document in the link's folder.
TEST_F(LockedFileTest, AWritersFileIsNamedWithItsLinksResolvedWhenTheFoldersOnTheWayChange)
{
    for (const char* name : {"Ablage", "Neu", "Anders"})
        ASSERT_TRUE(QDir(root()).mkdir(QString::fromLatin1(name)));
    for (const char* name : {"Ablage/A.par", "Ablage/B.par", "Neu/B.par", "Anders/C.par"})
        LockedFile::write(rootPath(QString::fromLatin1(name)), name, QString());
    const QString shortcut = rootPath(QStringLiteral("Kurz"));
    ASSERT_TRUE(QFile::link(QStringLiteral("Ablage"), shortcut));
    ASSERT_TRUE(QFile::link(QStringLiteral("../Anders/C.par"), rootPath(QStringLiteral("Ablage/C.par"))));
    const auto targetOf = [](const QString& path) {
        return LockedFile::open(path, LockedFile::Access::Write, QString()).target();
    };
    EXPECT_EQ(targetOf(shortcut + QStringLiteral("/A.par")), rootPath(QStringLiteral("Ablage/A.par")));
    EXPECT_EQ(targetOf(shortcut + QStringLiteral("/C.par")), rootPath(QStringLiteral("Anders/C.par")));
    EXPECT_EQ(targetOf(shortcut + QStringLiteral("/B.par")), rootPath(QStringLiteral("Ablage/B.par")));

    // The shortcut now leads to another folder, whose B.par is another file.
    ASSERT_TRUE(QFile::remove(shortcut));
    ASSERT_TRUE(QFile::link(QStringLiteral("Neu"), shortcut));
    {
        LockedFile file = LockedFile::open(shortcut + QStringLiteral("/B.par"), LockedFile::Access::Write, QString());
        EXPECT_EQ(file.target(), rootPath(QStringLiteral("Neu/B.par")));
        file.replace("neu");
    }
    EXPECT_EQ(LockedFile::open(rootPath(QStringLiteral("Neu/B.par")), LockedFile::Access::Read, QString()).readAll(),
              QByteArray("neu"));
    EXPECT_EQ(LockedFile::open(rootPath(QStringLiteral("Ablage/B.par")), LockedFile::Access::Read, QString()).readAll(),
              QByteArray("Ablage/B.par"));
}

// Writers replace the file while others wait for its lock: a writer that took the lock
// on a file replaced meanwhile would save over the newer file and lose an increment.
TEST_F(LockedFileTest, WritersThatRaceForAReplacedFileLoseNoChange)
{
    LockedFile::write(path, "0", QString());
    constexpr int kWriters = 4;
    constexpr int kIncrements = 300;
    std::vector<std::thread> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        writers.emplace_back([this] {
            for (int done = 0; done < kIncrements;) {
                try {
                    LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
                    file.replace(QByteArray::number(file.readAll().toInt() + 1));
                    ++done;
                } catch (const runtime::Error&) {
                    std::this_thread::yield();  // another writer holds the file
                }
            }
        });
    }
    for (std::thread& writer : writers)
        writer.join();
    EXPECT_EQ(LockedFile::open(path, LockedFile::Access::Read, QString()).readAll().toInt(), kWriters * kIncrements);
}

// A program that takes no lock may still change the file in place after it was opened.
TEST_F(LockedFileTest, ReadAllReadsTheFileAsItStandsNow)
{
    const LockedFile file = LockedFile::open(path, LockedFile::Access::Read, QString());
    for (const QByteArray& content : {QByteArray("neu"), QByteArray(10000, 'x'), QByteArray("k"), QByteArray()}) {
        QFile inPlace(path);
        ASSERT_TRUE(inPlace.open(QIODevice::ReadWrite | QIODevice::Truncate));
        ASSERT_EQ(inPlace.write(content), content.size());
        inPlace.close();
        EXPECT_EQ(file.readAll(), content) << content.size() << " bytes";
    }
}

// A file beyond the limit (here a sparse one, or one that grows past it after the open)
// is refused before it is read.
TEST_F(LockedFileTest, ADocumentBeyondTheLimitIsRefusedUnread)
{
    for (const bool growsAfterOpen : {false, true}) {
        SCOPED_TRACE(growsAfterOpen);
        ASSERT_TRUE(QFile::resize(path, growsAfterOpen ? 10 : kMaxDocumentBytes + 1));
        const LockedFile file = LockedFile::open(path, LockedFile::Access::Read, QStringLiteral("Test"));
        if (growsAfterOpen) {
            ASSERT_TRUE(QFile::resize(path, 3 * kMaxDocumentBytes));
        }
        try {
            file.readAll();
            ADD_FAILURE() << "read";
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.number(), errors::FileAccess);
            EXPECT_TRUE(error.description().contains(QStringLiteral("zu groß"))) << qPrintable(error.description());
        }
    }
}

TEST_F(LockedFileTest, CreateNeverReplacesAFile)
{
    const QString target = rootPath(QStringLiteral("Neu.par"));
    LockedFile::create(target, "erster", QString());
    try {
        LockedFile::create(target, "zweiter", QString());
        ADD_FAILURE() << "created over an existing file";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::FileExists);
    }
    EXPECT_EQ(LockedFile::open(target, LockedFile::Access::Read, QString()).readAll(), QByteArray("erster"));
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), QStringList({"Neu.par", "Teil.par"}));
}

TEST_F(LockedFileTest, LeftoversOfEndedWritesGoAndAWriteStillAtWorkKeepsItsFile)
{
    // A write still at work on each of two documents: its temporary file stays locked.
    const QString welle = rootPath(QStringLiteral("Welle.par"));
    LockedFile::write(welle, "alt", QString());
    LockedFile teilWriter = LockedFile::open(path, LockedFile::Access::Write, QString());
    teilWriter.stage("neu");
    const QStringList teilAtWork = folder().filter(QStringLiteral(".kv-"));
    ASSERT_EQ(teilAtWork.size(), 1);
    LockedFile welleWriter = LockedFile::open(welle, LockedFile::Access::Write, QString());
    welleWriter.stage("neu");
    QStringList atWork = folder().filter(QStringLiteral(".kv-"));
    atWork.removeOne(teilAtWork.first());
    ASSERT_EQ(atWork.size(), 1);
    const QString welleAtWork = atWork.first();
    // Temporary files of writes that ended with their process: of this document in this
    // form and in that of earlier versions, and of the other document.
    const QString ended = teilAtWork.first().left(12) + QStringLiteral("0123abcd.tmp");
    const QString endedEarlier = QStringLiteral(".Teil.par.tmp1a2b");
    const QString otherEnded = welleAtWork.left(12) + QStringLiteral("0123abcd.tmp");
    for (const QString& name : {ended, endedEarlier, otherEnded})
        writeRootFile(name, "halb");

    LockedFile::removeLeftovers(path);
    QStringList expected{teilAtWork.first(), welleAtWork, otherEnded, QStringLiteral("Teil.par"), QStringLiteral("Welle.par")};
    expected.sort();
    QStringList left = folder();
    left.sort();
    EXPECT_EQ(left, expected);
}

// A temporary file's name is as long whatever the document's: a document whose name is as
// long as the system allows is made, replaced, staged and placed like any other.
TEST_F(LockedFileTest, ADocumentWithTheLongestNameIsWritten)
{
    for (const int length : {243, 255}) {
        SCOPED_TRACE(length);
        const QString name = QString(length - 4, u'l') + QStringLiteral(".par");
        const QString document = rootPath(name);
        LockedFile::create(document, "erster", QString());
        LockedFile::write(document, "zweiter", QString());
        {
            LockedFile file = LockedFile::open(document, LockedFile::Access::Write, QString());
            file.stage("dritter");
            file.place();
        }
        EXPECT_EQ(LockedFile::open(document, LockedFile::Access::Read, QString()).readAll(), QByteArray("dritter"));
        LockedFile::removeLeftovers(document);
        EXPECT_EQ(folder().filter(name).size(), 1);
        EXPECT_EQ(folder().size(), 2);
        QFile::remove(document);
    }
}

// A new file gets what any file made in its folder gets: the mode the umask leaves and,
// under a folder's default ACL, the ACL a new file takes from it.
TEST_F(LockedFileTest, ANewFileGetsThePermissionsOfAnyNewFileThere)
{
    for (const bool defaultAcl : {false, true}) {
        SCOPED_TRACE(defaultAcl ? "default ACL" : "umask");
        if (defaultAcl) {
            ASSERT_TRUE(setAttribute(root(), "system.posix_acl_default", accessAcl())) << std::strerror(errno);
        }
        const QString reference = rootPath(defaultAcl ? QStringLiteral("Vergleich2") : QStringLiteral("Vergleich1"));
        const int fd = ::open(QFile::encodeName(reference).constData(), O_CREAT | O_EXCL | O_WRONLY, 0666);
        ASSERT_GE(fd, 0);
        ::close(fd);
        const QString created = rootPath(defaultAcl ? QStringLiteral("Neu2.par") : QStringLiteral("Neu1.par"));
        LockedFile::create(created, "neu", QString());
        struct stat expected {};
        struct stat got {};
        ASSERT_EQ(::stat(QFile::encodeName(reference).constData(), &expected), 0);
        ASSERT_EQ(::stat(QFile::encodeName(created).constData(), &got), 0);
        EXPECT_EQ(got.st_mode, expected.st_mode);
        EXPECT_EQ(got.st_uid, expected.st_uid);
        EXPECT_EQ(got.st_gid, expected.st_gid);
        EXPECT_EQ(attribute(created, "system.posix_acl_access"), attribute(reference, "system.posix_acl_access"));
    }
}

// Watches folder for new files on a thread that acts as another user, and tries to open
// each one as that user while it is there. Gives each try's errno (0 when it opened).
class StrangerAtTheFolder {
public:
    explicit StrangerAtTheFolder(const QString& folder)
        : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), stop_(::eventfd(0, EFD_CLOEXEC))
    {
        ready_ = watch_ >= 0 && stop_ >= 0
                 && ::inotify_add_watch(watch_, QFile::encodeName(folder).constData(), IN_CREATE) >= 0;
        folder_ = QFile::encodeName(folder);
        if (ready_)
            thread_ = std::thread([this] { run(); });
    }
    ~StrangerAtTheFolder()
    {
        finish();
        ::close(watch_);
        ::close(stop_);
    }
    bool ready() const { return ready_; }
    // Ends the watch; the tries made.
    const std::vector<int>& finish()
    {
        if (thread_.joinable()) {
            const quint64 one = 1;
            EXPECT_EQ(::write(stop_, &one, sizeof one), ssize_t(sizeof one));
            thread_.join();
        }
        return tries_;
    }
    bool actedAsStranger() const { return actedAsStranger_; }

private:
    void run()
    {
        actedAsStranger_ = becomeOtherUser();
        pollfd waits[] = {{watch_, POLLIN, 0}, {stop_, POLLIN, 0}};
        alignas(inotify_event) char events[64 * 1024];
        while (actedAsStranger_) {
            if (::poll(waits, 2, -1) < 0 && errno != EINTR)
                return;
            const ssize_t got = ::read(watch_, events, sizeof events);
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(events + at);
                const QByteArray created = QByteArray(folder_).append('/').append(event->name);
                const int fd = ::open(created.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                tries_.push_back(fd >= 0 ? 0 : errno);
                if (fd >= 0)
                    ::close(fd);
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
            if (got <= 0 && (waits[1].revents & POLLIN))
                return;
        }
    }

    int watch_;
    int stop_;
    bool ready_ = false;
    bool actedAsStranger_ = false;
    QByteArray folder_;
    std::vector<int> tries_;
    std::thread thread_;
};

// Another user who may search a private document's folder tries to open every file that
// appears beside it while it is written: none opens, so the new content is never theirs.
TEST_F(LockedFileTest, AnotherUserCannotOpenAReplacementWhileItIsWritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can act as another user";
    ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    const QByteArray content(32 * 1024 * 1024, 'n');
    StrangerAtTheFolder stranger(root());
    ASSERT_TRUE(stranger.ready()) << std::strerror(errno);
    LockedFile::open(path, LockedFile::Access::Write, QString()).replace(content);
    LockedFile::write(rootPath(QStringLiteral("Neu.par")), content, QString());
    {
        LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
        file.stage(content);
        file.place();
    }
    const std::vector<int> tries = stranger.finish();
    ASSERT_TRUE(stranger.actedAsStranger());
    EXPECT_GE(tries.size(), 3u);
    for (const int error : tries)
        EXPECT_EQ(error, EACCES) << (error == 0 ? "opened" : std::strerror(error));
    EXPECT_EQ(readPath(), content);
}

}  // namespace
}  // namespace cad
