#include "quandor/worklist/FolderWalk.h"

#include "platform/runtime/Error.h"
#include "testing/core/OtherUser.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class FolderWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* file : {"a.par", "B.PAR", "z.txt", "sub1/c.par", "sub1/deep/d.dft", "sub2/e.asm", "empty/x/f.psm"})
            touch(QString::fromLatin1(file));
    }
    void touch(const QString& relative)
    {
        const QString path = dir.filePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList walk(const QString& pattern, std::function<bool()> escape = [] { return false; })
    {
        QStringList seen;
        worklist::walkFolderTree(dir.path(), {pattern, std::move(escape),
                                              [&](const QString& folder, const QString& name) {
                                                  seen.append(QDir(dir.path()).relativeFilePath(folder + '/' + name));
                                              },
                                              [](const QString&, const std::exception&) { FAIL(); }});
        return seen;
    }

    QTemporaryDir dir;
};

TEST_F(FolderWalkTest, VisitsOwnFilesBeforeSubfoldersDepthFirst)
{
    EXPECT_EQ(walk(QStringLiteral("*.par;*.dft;*.asm;*.psm;*.pwd")),
              (QStringList{"a.par", "B.PAR", "empty/x/f.psm", "sub1/c.par", "sub1/deep/d.dft", "sub2/e.asm"}));
    EXPECT_EQ(walk(QStringLiteral("*.txt")), QStringList{"z.txt"});
}

TEST_F(FolderWalkTest, EscapeHeldEntersNothing)
{
    EXPECT_TRUE(walk(QStringLiteral("*.*"), [] { return true; }).isEmpty());
}

TEST_F(FolderWalkTest, EscapeAmongOwnFilesStillWalksTheSubfolders)
{
    int asked = 0;
    // Esc is reported once, at the first question: the root's files are left, the
    // subfolders are asked again and walked.
    const QStringList seen = walk(QStringLiteral("*.par"), [&] { return ++asked == 1; });
    EXPECT_EQ(seen, QStringList{"sub1/c.par"});
}

TEST_F(FolderWalkTest, AFailureEndsOnlyThatFoldersVisit)
{
    QStringList seen;
    int failures = 0;
    worklist::walkFolderTree(dir.path(), {QStringLiteral("*.*"), [] { return false; },
                                          [&](const QString& folder, const QString& name) {
                                              if (folder.endsWith("sub1"))
                                                  throw std::runtime_error("unreadable");
                                              seen.append(name);
                                          },
                                          [&](const QString&, const std::exception&) { ++failures; }});
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(seen, (QStringList{"a.par", "B.PAR", "z.txt", "f.psm", "e.asm"}));
}

TEST_F(FolderWalkTest, LinksToFilesAndFoldersAreNeverEnteredSoEachFileIsListedOnce)
{
    // A link to a file of the tree would enter the same file under a second path.
    ASSERT_TRUE(QFile::link(dir.filePath("a.par"), dir.filePath("sub2/verweis.par")));
    ASSERT_TRUE(QFile::link(dir.filePath("sub1"), dir.filePath("sub2/ordner")));
    EXPECT_EQ(walk(QStringLiteral("*.par;*.asm")), (QStringList{"a.par", "B.PAR", "sub1/c.par", "sub2/e.asm"}));
}

TEST_F(FolderWalkTest, AFileUnderASecondNameIsVisitedOnceAtItsFirstPlace)
{
    // Hard links: the same file under another name in its own folder and in a subfolder.
    for (const char* second : {"a2.par", "sub2/zweit.par", "sub2/deep2/dritt.par"}) {
        QDir().mkpath(QFileInfo(dir.filePath(second)).absolutePath());
        ASSERT_EQ(::link(QFile::encodeName(dir.filePath("sub1/c.par")).constData(),
                         QFile::encodeName(dir.filePath(second)).constData()),
                  0);
    }
    EXPECT_EQ(walk(QStringLiteral("*.par")), (QStringList{"a.par", "a2.par", "B.PAR"}));
}

// What a walk that meets failures saw: the files, and the number and description of each failure.
struct FailedWalk {
    QStringList seen;
    QList<QPair<int, QString>> failures;
};

FailedWalk walkWithFailures(const QString& root)
{
    FailedWalk walk;
    worklist::walkFolderTree(root, {QStringLiteral("*.*"), [] { return false; },
                                    [&](const QString& folder, const QString& name) {
                                        walk.seen.append(QDir(root).relativeFilePath(folder + '/' + name));
                                    },
                                    [&](const QString&, const std::exception& caught) {
                                        const auto* error = dynamic_cast<const runtime::Error*>(&caught);
                                        walk.failures.append({error ? error->number() : 0,
                                                              error ? error->description() : QString()});
                                    }});
    return walk;
}

// An ordinary user walks a tree with a folder only its owner may read: that folder is
// told as a failure that names it, never taken for an empty one, and the walk goes on.
TEST_F(FolderWalkTest, AFolderThisUserMayNotReadIsToldAndTheWalkGoesOn)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the tree needs a folder of another owner";
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("sub1")).constData(), 0700), 0);
    FailedWalk walk;
    ASSERT_TRUE(runAsOtherUser([&] { walk = walkWithFailures(dir.path()); }));
    EXPECT_EQ(walk.seen, (QStringList{"a.par", "B.PAR", "z.txt", "empty/x/f.psm", "sub2/e.asm"}));
    ASSERT_EQ(walk.failures.size(), 1);
    EXPECT_EQ(walk.failures[0].first, 70);
    EXPECT_TRUE(walk.failures[0].second.contains(dir.filePath("sub1"))) << qPrintable(walk.failures[0].second);
}

// A tree deeper than the descriptors the process may hold: the folder that cannot be
// opened for want of one is told, what lies above it is walked.
TEST_F(FolderWalkTest, AFolderBeyondTheLastDescriptorIsTold)
{
    QString deep = QStringLiteral("tief");
    for (int level = 0; level < 40; ++level) {
        touch(deep + QStringLiteral("/f%1.par").arg(level));
        deep += QStringLiteral("/t");
    }
    const int open = int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit few = before;
    few.rlim_cur = rlim_t(open + 12);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &few), 0);
    const FailedWalk walk = walkWithFailures(dir.filePath("tief"));
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &before), 0);
    EXPECT_GE(walk.seen.size(), 3);
    EXPECT_LT(walk.seen.size(), 40);
    ASSERT_EQ(walk.failures.size(), 1);
    EXPECT_EQ(walk.failures[0].first, 67);
}

}  // namespace
