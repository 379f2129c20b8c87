/*
 * Checks the Windows-1252 conversions and the line writer on real files, each test in a temporary
 * folder of its own. What a call reports is compared with the bytes then found on the disk, so a
 * right answer over wrong bytes still fails. The tests go from encoding through the ways to open a
 * file to the error kept after a failure. The last part needs a small disk it can fill and is
 * skipped where none can be mounted.
 */
#include "platform/os/AnsiTextFile.h"

#include "platform/os/OpenFolder.h"
#include "testing/core/SmallFileSystem.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads through a handle of its own, so it sees what has reached the file and nothing a writer
// still holds back. A file that cannot be opened gives "<missing>", which keeps it apart from an
// empty one.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(AnsiTextFile, EncodesWhatTheCodePageHoldsAndRefusesTheRest)
{
    struct Case {
        QString text;
        std::optional<QByteArray> expected;  // nothing: refused, never folded to "?"
    };
    // The byte literals are split where a letter from a to f follows an escape: a hex escape takes
    // every hex digit after it, so "\xdf" and "e" written together would be read as one number.
    const Case cases[] = {
        {QStringLiteral("Größe Übung ß"), QByteArray("Gr\xf6\xdf" "e \xdc" "bung \xdf")},
        {QStringLiteral("€ „x“ – ™"), QByteArray("\x80 \x84x\x93 \x96 \x99")},
        {QStringLiteral("→ Ω"), std::nullopt},
        {QStringLiteral("Výkresy č 1"), std::nullopt},
        {QStringLiteral("Rysunki ł"), std::nullopt},
        // Long plain stretches around the special characters, which the writer copies in blocks.
        {QString(100, u'a') + QStringLiteral("ü") + QString(70, u'b') + QStringLiteral("€"),
         QByteArray(100, 'a') + "\xfc" + QByteArray(70, 'b') + "\x80"},
        {QString(100, u'a') + QStringLiteral("č"), std::nullopt},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(os::toWindows1252(c.text), c.expected);
        // Both functions have to agree on each text: one that converts is held, one that does not
        // is not.
        EXPECT_EQ(os::holdsWindows1252(c.text), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(os::fromWindows1252(*c.expected), c.text);
        }
        // The writer takes a line only whole: a refused one leaves the file as it was.
        os::AnsiTextWriter writer;
        // Every case uses the same name, so open has to empty what the case before wrote. The
        // empty content expected after a refused line rests on that.
        const QString path = dir.filePath(QStringLiteral("zeile.txt"));
        ASSERT_TRUE(writer.open(path));
        EXPECT_EQ(writer.writeLine(c.text), c.expected.has_value());
        writer.close();
        // A refused line leaves no byte behind, not even its CR LF.
        EXPECT_EQ(contentOf(path), c.expected ? *c.expected + "\r\n" : QByteArray());
    }
    // The code page holds ý, so it stays; only č is replaced, by exactly one "?".
    EXPECT_EQ(os::readableInWindows1252(QStringLiteral("Výkresy č 1")), QStringLiteral("Výkresy ? 1"));
}

TEST(AnsiTextFile, RewriteEmptiesOnlyARegularFileAndNeverWaitsOrFollows)
{
    QTemporaryDir dir;
    const QString outside = dir.filePath(QStringLiteral("fremd.txt"));
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("fremd");
    }
    // Opening a fifo for writing normally waits until someone reads from it, so a rewrite that
    // tried would hang here instead of returning false.
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("rohr.txt"))).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(outside, dir.filePath(QStringLiteral("link.txt"))));
    // This link leads to a file that does not exist. Following it while creating would make
    // fehlt.txt in the link's place, which is looked for below.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("fehlt.txt")), dir.filePath(QStringLiteral("tot.txt"))));
    os::AnsiTextWriter writer;
    for (const char* refused : {"rohr.txt", "link.txt", "tot.txt"})
        EXPECT_FALSE(writer.rewrite(dir.filePath(QString::fromLatin1(refused)))) << refused;
    EXPECT_EQ(contentOf(outside), QByteArray("fremd"));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("fehlt.txt"))));

    // The same file is accepted under its own name, which shows that the link was the reason for
    // the refusal above.
    ASSERT_TRUE(writer.rewrite(outside));
    ASSERT_TRUE(writer.writeLine(QStringLiteral("neu")));
    writer.close();
    EXPECT_EQ(contentOf(outside), QByteArray("neu\r\n"));
    // A name not yet in use is no refusal: rewrite makes the file, empty.
    ASSERT_TRUE(writer.rewrite(dir.filePath(QStringLiteral("frisch.txt"))));
    writer.close();
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("frisch.txt"))), QByteArray());
}

TEST(AnsiTextFile, RewriteInAFolderOfTheDoorNeverEmptiesAFileWithASecondName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("geteilt")));
    const QString outside = dir.filePath(QStringLiteral("fremd.txt"));
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("fremd");
    }
    // A hard link is a regular file by its type, so looking for symbolic links does not find it.
    // Both names share one content: emptying protokoll.txt would empty fremd.txt outside the
    // folder as well.
    ASSERT_EQ(::link(QFile::encodeName(outside).constData(),
                     QFile::encodeName(dir.filePath(QStringLiteral("geteilt/protokoll.txt"))).constData()),
              0);
    const os::OpenFolder shared = os::OpenFolder::openRoot(dir.filePath(QStringLiteral("geteilt")));
    os::AnsiTextWriter writer;
    EXPECT_FALSE(writer.rewrite(shared, QStringLiteral("protokoll.txt")));
    EXPECT_EQ(contentOf(outside), QByteArray("fremd"));
    EXPECT_FALSE(writer.rewrite(shared, QStringLiteral("..")));
    // The writer that was refused twice still takes a proper name in the same folder.
    ASSERT_TRUE(writer.rewrite(shared, QStringLiteral("neu.txt")));
    ASSERT_TRUE(writer.writeLine(QStringLiteral("neu")));
    writer.close();
    EXPECT_EQ(contentOf(dir.filePath(QStringLiteral("geteilt/neu.txt"))), QByteArray("neu\r\n"));
}

TEST(AnsiTextFile, CreateRefusesAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    os::AnsiTextWriter first;
    ASSERT_TRUE(first.create(path));
    EXPECT_TRUE(first.writeLine(QStringLiteral("eins")));
    first.close();
    // The first writer has closed by now, so the refusal rests on the file being there and not on
    // someone having it open.
    os::AnsiTextWriter second;
    EXPECT_FALSE(second.create(path));
    EXPECT_FALSE(second.isOpen());
    EXPECT_EQ(contentOf(path), QByteArray("eins\r\n"));
}

TEST(AnsiTextFile, WritesLinesWithCrLfAndEmptiesAnExistingFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.txt"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // These 24 bytes are longer than the 17 written below, so a file that was overwritten
        // without being emptied would show the last 7 of them.
        old.write("old content that must go");
    }
    os::AnsiTextWriter writer;
    EXPECT_FALSE(writer.writeLine(QStringLiteral("before open")));
    ASSERT_TRUE(writer.open(path));
    EXPECT_EQ(writer.path(), path);
    EXPECT_TRUE(writer.writeLine(QStringLiteral("Zeile ä")));
    // An empty text is still a line and gives a bare CR LF.
    EXPECT_TRUE(writer.writeLine(QString()));
    EXPECT_TRUE(writer.writeLine(QStringLiteral("a\r\nb")));
    // Each line is in the file at once, before the writer closes.
    EXPECT_EQ(contentOf(path), QByteArray("Zeile \xe4\r\n\r\na\r\nb\r\n"));
    writer.close();
    EXPECT_FALSE(writer.isOpen());
    EXPECT_FALSE(writer.writeLine(QStringLiteral("after close")));
}

TEST(AnsiTextFile, OpenFailsInAMissingFolder)
{
    QTemporaryDir dir;
    os::AnsiTextWriter writer;
    EXPECT_FALSE(writer.open(dir.filePath(QStringLiteral("fehlt/p.txt"))));
    EXPECT_FALSE(writer.isOpen());
    EXPECT_EQ(writer.error(), ENOENT);
}

// Each failure keeps why the system refused it, for the message that tells of it; a refusal
// of the writer's own has no such cause. A line the full disk refuses names it, and so does
// the close after it.
TEST(AnsiTextFile, EachFailureKeepsWhyTheSystemRefusedIt)
{
    QTemporaryDir dir;
    const QString taken = dir.filePath(QStringLiteral("da.txt"));
    // The unnamed QFile makes the file and closes it at the end of the statement, leaving an empty
    // file under that name.
    ASSERT_TRUE(QFile(taken).open(QIODevice::WriteOnly));
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("rohr.txt"))).constData(), 0600), 0);
    const os::OpenFolder missing = os::OpenFolder::openRoot(dir.filePath(QStringLiteral("fehlt")));
    struct Case {
        const char* failure;
        std::function<bool(os::AnsiTextWriter&)> call;
        int error;
    };
    const Case cases[] = {
        {"create of a name in use", [&](os::AnsiTextWriter& w) { return w.create(taken); }, EEXIST},
        {"create in a folder not open", [&](os::AnsiTextWriter& w) { return w.create(missing, QStringLiteral("p.txt")); },
         ENOENT},
        {"rewrite of a fifo", [&](os::AnsiTextWriter& w) { return w.rewrite(dir.filePath(QStringLiteral("rohr.txt"))); }, 0},
        {"a line without a character of the code page",
         [&](os::AnsiTextWriter& w) { return w.rewrite(taken) && w.writeLine(QStringLiteral("→")); }, 0},
        {"a line with no file open", [&](os::AnsiTextWriter& w) { return w.writeLine(QStringLiteral("x")); }, EBADF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failure);
        // Each case gets a fresh writer whose error starts at 0, so no case can pass on a value
        // left by the one before.
        os::AnsiTextWriter writer;
        EXPECT_FALSE(c.call(writer));
        EXPECT_EQ(writer.error(), c.error);
    }

    SmallFileSystem disk(dir.filePath(QStringLiteral("voll")), 64 << 10);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    os::AnsiTextWriter writer;
    // The file is made while there is still room, so that the line and not the create is what
    // meets the full disk.
    ASSERT_TRUE(writer.create(disk.path() + QStringLiteral("/p.txt")));
    disk.fill(0);
    // Each x takes one byte, so the line needs 8194 bytes with its CR LF.
    EXPECT_FALSE(writer.writeLine(QString(8192, u'x')));
    EXPECT_EQ(writer.error(), ENOSPC);
    writer.close();
    EXPECT_EQ(writer.error(), ENOSPC);
    // Opening a file successfully clears the error that the failed write and the close had kept.
    ASSERT_TRUE(writer.rewrite(disk.path() + QStringLiteral("/p.txt")));
    EXPECT_EQ(writer.error(), 0);
}

}  // namespace
