#include "platform/cad/LockedFile.h"

#include "platform/cad/CadError.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
