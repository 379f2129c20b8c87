#include "platform/cad/LockedFile.h"

#include "platform/cad/CadError.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/xattr.h>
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

// An access ACL as the kernel stores it in system.posix_acl_access: owner rw, the user
// 4242 r, owning group r, mask rw, others nothing.
QByteArray accessAcl()
{
    struct Entry {
        quint16 tag;
        quint16 permissions;
        quint32 id;
    };
    const quint32 version = 2;
    const Entry entries[] = {{0x01, 6, ~0u}, {0x02, 4, 4242}, {0x04, 4, ~0u}, {0x10, 6, ~0u}, {0x20, 0, ~0u}};
    QByteArray acl(reinterpret_cast<const char*>(&version), sizeof version);
    acl.append(reinterpret_cast<const char*>(entries), sizeof entries);
    return acl;
}

QByteArray attribute(const QString& path, const char* name)
{
    QByteArray value(4096, Qt::Uninitialized);
    const ssize_t got = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), size_t(value.size()));
    return got < 0 ? QByteArray() : value.left(got);
}

bool setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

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
// write is refused with the cause, and both names keep the file as it was.
TEST_F(LockedFileTest, AFileWithASecondNameIsRefusedAndKeepsItsContentUnderBoth)
{
    const QString second = rootPath(QStringLiteral("Zweitname.par"));
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    LockedFile file = LockedFile::open(path, LockedFile::Access::Write, QString());
    try {
        file.replace("neu");
        ADD_FAILURE() << "replaced under one name";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::FileAccess);
        EXPECT_TRUE(error.description().contains(QStringLiteral("weiteren Namen"))) << qPrintable(error.description());
    }
    EXPECT_EQ(readPath(), QByteArray("alt"));
    EXPECT_EQ(LockedFile::identityOf(second), LockedFile::identityOf(path));
    EXPECT_EQ(folder(), QStringList({"Teil.par", "Zweitname.par"}));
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
    // Temporary files of a write that ended with its process, of one still at work (its
    // file locked, as a writer's own is) and of another document.
    const QString ended = rootPath(QStringLiteral(".Teil.par.tmp1a2b"));
    const QString atWork = rootPath(QStringLiteral(".Teil.par.tmp3c4d"));
    const QString other = rootPath(QStringLiteral(".Welle.par.tmp5e6f"));
    for (const QString& name : {ended, atWork, other})
        LockedFile::write(name, "halb", QString());
    const LockedFile writer = LockedFile::open(atWork, LockedFile::Access::Write, QString());
    LockedFile::removeLeftovers(path);
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden),
              QStringList({".Teil.par.tmp3c4d", ".Welle.par.tmp5e6f", "Teil.par"}));
}

}  // namespace
}  // namespace cad
