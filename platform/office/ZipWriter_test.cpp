/*
 * Drives office::ZipWriter against real files below each test's root folder and judges the result
 * from outside: testing_archive lists and extracts what was written, and namesIn() shows what else
 * was left lying in the folder. A test builds a writer for an archive path, sets password, level
 * and callbacks, adds files through an opened folder and then calls write(), which returns an
 * outcome or throws runtime::Error. Several tests change the source files from inside the progress
 * callback, so that the change falls in the middle of a write. The helpers up to addAll() prepare
 * the files, and their sorted order is what the expectations on entry positions rest on.
 */
#include "platform/office/ZipWriter.h"

#include "platform/os/OpenFolder.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/archive/SevenZip.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/SmallFileSystem.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <sys/stat.h>

using ZipWriterTest = KelvanaTest;
using office::ZipWriter;

namespace {

// Opening with WriteOnly empties an existing file and keeps its inode, so a caller that wants a
// new file under the name removes the old one first. The ASSERT leaves this helper alone; the
// calling test runs on after it, though marked as failed.
void putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file. An expectation of
// non-empty content therefore also proves that the file is there.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text that deflates well, with some variety so that levels differ.
QByteArray compressible(int lines)
{
    // The number in a line runs 0, 919, 838, 757 and so on and repeats only after 1000 lines,
    // since 7919 and 1000 share no factor. The product stays within an int up to i = 271181, far
    // above the 40000 lines asked for here.
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "Zeile " + QByteArray::number(i * 7919 % 1000) + " Welle Bauteil Maß\n";
    return bytes;
}

// Hidden files are listed as well, so a temporary file with a leading dot left by a failed write
// would show up. The list comes sorted by name, which the comparisons with fixed lists need; a
// folder that does not exist gives an empty list.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

// Waits until a file written now gets another change time than the file at path: file
// systems stamp with a clock that moves in ticks, and a change within the tick of path's
// last one would not show in its change time.
void waitForANewChangeTime(const QString& path, const QString& probe)
{
    // The probe must lie on the same file system as path, since the two change times are compared
    // as stamps of one clock. Writing the probe again sets its change time anew, and the loop ends
    // with the first stamp that differs in seconds or nanoseconds.
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    for (;;) {
        putFile(probe, "uhr");
        struct stat now {};
        ASSERT_EQ(::stat(QFile::encodeName(probe).constData(), &now), 0);
        if (now.st_ctim.tv_sec != before.st_ctim.tv_sec || now.st_ctim.tv_nsec != before.st_ctim.tv_nsec)
            return;
    }
}

// The cause of the error write() fails with; "(geschrieben)" when it did not fail.
QString causeOfWrite(ZipWriter& zip)
{
    // Only runtime::Error is turned into a text; any other exception passes on to the test and
    // fails it. Every outcome returned without a throw gives the marker, Cancelled too.
    try {
        zip.write();
    } catch (const runtime::Error& error) {
        return error.cause();
    }
    return QStringLiteral("(geschrieben)");
}

std::shared_ptr<const os::OpenFolder> opened(const QString& folder)
{
    return std::make_shared<const os::OpenFolder>(os::OpenFolder::openRoot(folder));
}

// Adds every file below folder, named prefix followed by its path there, in path order.
int addAll(ZipWriter& zip, const QString& folder, const QString& prefix = {})
{
    // One opened folder is shared by all the files added, each named by its path relative to it.
    const auto root = opened(folder);
    QStringList relative;
    QDirIterator files(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        relative << QDir(folder).relativeFilePath(files.next());
    // QDirIterator promises no order. Sorting by UTF-16 units puts capitals before small letters,
    // so "A/p1.par" comes before "B/Größe.asm" and that before "leer.txt", the order in which the
    // archive's entries are expected.
    relative.sort();
    for (const QString& path : relative)
        EXPECT_EQ(zip.addFile(root, path, prefix + path), ZipWriter::Added::Added) << path.toStdString();
    return int(relative.size());
}

}  // namespace



// Three kinds of content are packed: text that deflates, one byte repeated under a name with
// umlauts, and an empty file, which must be marked as encrypted like the others.
TEST_F(ZipWriterTest, PasswordArchiveIsAes256AndExtractsOnlyWithThePassword)
{
    const QString order = rootPath("Versand/VersandS1");
    putFile(order + "/A/p1.par", compressible(3000));
    putFile(order + "/B/Größe.asm", QByteArray(1000, '\x7f'));
    putFile(order + "/leer.txt", "");
    const QString archive = rootPath("Versand/VersandS1.zip");

    ZipWriter zip(archive);
    zip.setPassword("Pa55wörter");
    EXPECT_EQ(addAll(zip, order, "VersandS1/"), 3);
    ASSERT_EQ(zip.write(), ZipWriter::Outcome::Written);

    const auto entries = testing_archive::listArchive(archive);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].path, "VersandS1/A/p1.par");
    EXPECT_EQ(entries[1].path, "VersandS1/B/Größe.asm");
    EXPECT_EQ(entries[2].path, "VersandS1/leer.txt");
    for (const auto& entry : entries) {
        EXPECT_TRUE(entry.encrypted) << entry.path.toStdString();
        EXPECT_TRUE(entry.method.startsWith("AES-256")) << entry.method.toStdString();
    }

    // Each attempt extracts into a folder of its own, so nothing a refused attempt may leave
    // behind can reach the comparison below. The wrong password differs from the right one in the
    // case of its first letter alone.
    EXPECT_FALSE(testing_archive::extractArchive(archive, rootPath("ohne"), ""));
    EXPECT_FALSE(testing_archive::extractArchive(archive, rootPath("falsch"), "pa55wörter"));
    ASSERT_TRUE(testing_archive::extractArchive(archive, rootPath("aus"), "Pa55wörter"));
    for (const char* file : {"A/p1.par", "B/Größe.asm", "leer.txt"})
        EXPECT_EQ(fileBytes(rootPath("aus/VersandS1/") + file), fileBytes(order + "/" + file)) << file;
}

// The same source is packed once per level and extracted again, so the method listed and the
// content are both checked. A level below the range, here -4, is expected to store like 0.
TEST_F(ZipWriterTest, LevelsChooseStoreOrDeflateWithoutPassword)
{
    const QString source = rootPath("p1.par");
    putFile(source, compressible(20000));
    struct Case {
        int level;
        QString method;
    };
    qint64 fastest = 0;
    qint64 smallest = 0;
    for (const Case& c : {Case{0, "Store"}, Case{1, "Deflate"}, Case{9, "Deflate"}, Case{-4, "Store"}}) {
        const QString archive = rootPath(QStringLiteral("stufe%1.zip").arg(c.level));
        ZipWriter zip(archive);
        zip.setLevel(c.level);
        zip.addFile(opened(root()), "p1.par", "p1.par");
        ASSERT_EQ(zip.write(), ZipWriter::Outcome::Written);
        const auto entries = testing_archive::listArchive(archive);
        ASSERT_EQ(entries.size(), 1) << c.level;
        EXPECT_TRUE(entries[0].method.startsWith(c.method)) << c.level << entries[0].method.toStdString();
        EXPECT_FALSE(entries[0].encrypted);
        ASSERT_TRUE(testing_archive::extractArchive(archive, rootPath(QStringLiteral("aus%1").arg(c.level)), ""));
        EXPECT_EQ(fileBytes(rootPath(QStringLiteral("aus%1/p1.par").arg(c.level))), fileBytes(source));
        // Only the archives of levels 1 and 9 are measured; the two sizes are compared after the
        // loop.
        if (c.level == 1)
            fastest = QFileInfo(archive).size();
        if (c.level == 9)
            smallest = QFileInfo(archive).size();
    }
    // Level 9 must beat level 1 on this text, and even level 1 must get below a quarter of the
    // source. This holds only while compressible() gives text varied enough for the levels to
    // differ.
    EXPECT_LT(smallest, fastest);
    EXPECT_LT(fastest, QFileInfo(source).size() / 4);
}

// Both callbacks capture local variables by reference, so these have to outlive write(). With five
// files at least five reports and five questions for a cancel are expected; the shares may repeat
// but not fall, and the last must be 1.0.
TEST_F(ZipWriterTest, ProgressRisesToTheWholeAndTheCancelIsAsked)
{
    for (int i = 0; i < 5; ++i)
        putFile(rootPath(QStringLiteral("teile/t%1.par").arg(i)), compressible(20000));
    ZipWriter zip(rootPath("teile.zip"));
    zip.setPassword("geheim");
    addAll(zip, rootPath("teile"));
    QList<double> shares;
    int asked = 0;
    zip.setProgress([&](double done) { shares.append(done); });
    zip.setCancel([&] {
        ++asked;
        return false;
    });
    ASSERT_EQ(zip.write(), ZipWriter::Outcome::Written);
    ASSERT_GE(shares.size(), 5);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_DOUBLE_EQ(shares.last(), 1.0);
    EXPECT_GE(asked, 5);
}

TEST_F(ZipWriterTest, CancelAndFailuresLeaveNoPartialArchiveAndKeepAnOlderOne)
{
    const QString folder = rootPath("auftrag");
    for (int i = 0; i < 4; ++i)
        putFile(QStringLiteral("%1/t%2.par").arg(folder, QString::number(i)), compressible(20000));
    const QString archive = rootPath("ablage/auftrag.zip");
    // The older archive is plain text and no zip at all, so any byte of a new archive written over
    // it would show in the comparison.
    putFile(archive, "altes Archiv");

    {
        // The block ends the writer's life before the folder is looked at, so the expectation
        // covers what stays after its destructor has run.
        ZipWriter zip(archive);
        zip.setPassword("geheim");
        addAll(zip, folder);
        int asked = 0;
        // The first three questions are answered with false and the fourth with true, so the
        // cancel comes after write() has begun asking and not at once.
        zip.setCancel([&] { return ++asked > 3; });
        EXPECT_EQ(zip.write(), ZipWriter::Outcome::Cancelled);
    }
    EXPECT_EQ(namesIn(rootPath("ablage")), QStringList{"auftrag.zip"});
    EXPECT_EQ(fileBytes(archive), "altes Archiv");

    {
        ZipWriter zip(archive);
        addAll(zip, folder);
        // An exception thrown by the caller's own callback has to come out of write() as
        // runtime::Error and leave as little behind as a cancel does.
        zip.setProgress([](double done) {
            if (done > 0.3)
                throw runtime::Error(7, "Test", "Abbruch im Fortschritt");
        });
        EXPECT_THROW(zip.write(), runtime::Error);
    }
    EXPECT_EQ(namesIn(rootPath("ablage")), QStringList{"auftrag.zip"});

    // A writer to which nothing was added throws instead of leaving an empty archive.
    ZipWriter empty(rootPath("ablage/leer.zip"));
    EXPECT_THROW(empty.write(), runtime::Error);
    // The folder "fehlt" was never created. The write has to fail with the system's text for
    // ENOENT and must not make the folder on its own.
    ZipWriter noFolder(rootPath("fehlt/auftrag.zip"));
    addAll(noFolder, folder);
    EXPECT_EQ(causeOfWrite(noFolder), runtime::systemErrorText(ENOENT));
    EXPECT_EQ(namesIn(rootPath("ablage")), QStringList{"auftrag.zip"});
    EXPECT_FALSE(QFileInfo::exists(rootPath("fehlt")));
}

// On a full disk the archive fails naming the full disk, and the older one stays.
TEST_F(ZipWriterTest, AFullDiskFailsTheArchiveNamingItAndKeepsTheOlderOne)
{
    const QString folder = rootPath("auftrag");
    // Random bytes do not deflate, so the 256 KiB stay about that size in the archive and cannot
    // fit into the space left. The fixed seed gives the same bytes in each run, and the fill
    // counts in units of four bytes.
    QByteArray noise(256 << 10, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    putFile(folder + "/t.par", noise);
    SmallFileSystem disk(rootPath("ablage"), 1 << 20);
    // Where the small file system cannot be mounted the test is skipped with the reason, and does
    // not count as failed.
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    const QString archive = disk.path() + "/auftrag.zip";
    putFile(archive, "altes Archiv");
    // With 0 bytes free there is no room for data from the start; with 16384 some can be written
    // before the 256 KiB run out of space. Both must end with the same cause.
    for (const qint64 free : {qint64(0), qint64(16384)}) {
        SCOPED_TRACE(free);
        disk.fill(free);
        ZipWriter zip(archive);
        addAll(zip, folder);
        EXPECT_EQ(causeOfWrite(zip), runtime::systemErrorText(ENOSPC));
        EXPECT_EQ(fileBytes(archive), "altes Archiv");
        // The list includes hidden names, so beside .Fueller and the older archive no temporary
        // file may stand.
        EXPECT_EQ(namesIn(disk.path()), (QStringList{".Fueller", "auftrag.zip"}));
        disk.makeRoom();
    }
}

// A link, a folder reached through a link, a fifo, a second name of a file outside, a
// folder or a missing file is refused, and so is an entry name taken in another letter
// case; a refused file fails the write, naming it.
TEST_F(ZipWriterTest, OnlyRegularFilesOfOneNameAreZippedAndEachEntryNameOnceInAnyCase)
{
    putFile(rootPath("auftrag/A/teil.par"), "teil");
    putFile(rootPath("draussen/geheim.txt"), "geheim");
    // QFile::link() makes a symbolic link, its second argument being the link's name. The one call
    // to ::link further down makes a hard link instead: an ordinary file to look at, told apart
    // only by its link count of 2.
    QFile::link(rootPath("draussen/geheim.txt"), rootPath("auftrag/link.txt"));
    QFile::link(rootPath("draussen"), rootPath("auftrag/B"));
    // Opening a fifo plainly for reading waits until someone opens it for writing. Nobody does so
    // here, so code that opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(rootPath("auftrag/rohr")).constData(), 0600), 0);
    ASSERT_EQ(::link(QFile::encodeName(rootPath("draussen/geheim.txt")).constData(),
                     QFile::encodeName(rootPath("auftrag/zweitname.txt")).constData()),
              0);
    const auto order = opened(rootPath("auftrag"));
    struct Case {
        const char* relative;
        const char* name;
        ZipWriter::Added added;
    };
    // The first case names a good file under a taken name, "a/TEIL.par" against "A/Teil.par". The
    // others ask for the free name "x", so the refusal can come only from the file itself.
    const Case cases[] = {
        {"A/teil.par", "a/TEIL.par", ZipWriter::Added::NameTaken}, {"link.txt", "x", ZipWriter::Added::NoFile},
        {"B/geheim.txt", "x", ZipWriter::Added::NoFile},           {"rohr", "x", ZipWriter::Added::NoFile},
        {"zweitname.txt", "x", ZipWriter::Added::NoFile},          {"A", "x", ZipWriter::Added::NoFile},
        {"fehlt.par", "x", ZipWriter::Added::NoFile},              {"../draussen/geheim.txt", "x", ZipWriter::Added::NoFile},
    };
    for (const Case& c : cases) {
        // Each case needs a writer of its own: one refused file makes the whole write fail, so a
        // shared writer could not tell which case was to blame. The good file added first shows
        // that the writer had something to pack.
        ZipWriter zip(rootPath("abgelehnt.zip"));
        EXPECT_EQ(zip.addFile(order, "A/teil.par", "A/Teil.par"), ZipWriter::Added::Added);
        EXPECT_EQ(zip.addFile(order, c.relative, c.name), c.added) << c.relative;
        try {
            zip.write();
            ADD_FAILURE() << c.relative << " was zipped";
        } catch (const runtime::Error& error) {
            // The path is expected joined as it was given, not tidied: for the last case the text
            // must hold "auftrag/../draussen/geheim.txt" behind the root.
            EXPECT_TRUE(error.description().contains(rootPath("auftrag/") + c.relative)) << error.description().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(rootPath("abgelehnt.zip"))) << c.relative;
    }
    // The counterpart without a refused file: the same good file alone is written, and its entry
    // keeps the spelling given to addFile(), not that of the file on disk.
    ZipWriter zip(rootPath("auftrag.zip"));
    EXPECT_EQ(zip.addFile(order, "A/teil.par", "A/Teil.par"), ZipWriter::Added::Added);
    ASSERT_EQ(zip.write(), ZipWriter::Outcome::Written);
    const auto entries = testing_archive::listArchive(rootPath("auftrag.zip"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].path, "A/Teil.par");
}

// While libzip writes, a planned file becomes a link to a secret outside or another file, or
// grows or shrinks in place: the write fails naming it, and no archive stands.
TEST_F(ZipWriterTest, AFileChangedWhileTheArchiveIsWrittenFailsIt)
{
    putFile(rootPath("draussen/geheim.txt"), "R1/anna geheim");
    const QString last = rootPath("auftrag/z.par");
    // The second change removes the file before writing, so another file stands under the old
    // name. The last two keep the file and alter its length, by 4 bytes more or down to 10.
    const std::function<void()> changes[] = {
        [&] { QFile::remove(last), QFile::link(rootPath("draussen/geheim.txt"), last); },
        [&] { QFile::remove(last), putFile(last, "anders"); },
        [&] {
            QFile file(last);
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write("mehr");
        },
        [&] { QFile::resize(last, 10); },
    };
    int run = 0;
    for (const auto& change : changes) {
        ++run;
        // The folder is built anew for each run, since the change before left z.par as a link,
        // another file or one of another length. Removing the folder takes the link away and
        // leaves its target.
        QDir(rootPath("auftrag")).removeRecursively();
        for (const char* name : {"a.par", "b.par", "z.par"})
            putFile(rootPath("auftrag/") + name, compressible(3000));
        // Each run writes into its own folder, so the closing look at that folder tells about this
        // run alone.
        const QString archive = rootPath(QStringLiteral("ablage%1/auftrag.zip").arg(run));
        QDir().mkpath(QFileInfo(archive).path());
        ZipWriter zip(archive);
        zip.setLevel(0);
        addAll(zip, rootPath("auftrag"));
        bool changed = false;
        // std::exchange() returns the old value, so the change is made at the first report and not
        // again. The changed file sorts last, with a.par and b.par planned ahead of it.
        zip.setProgress([&](double) {
            if (!std::exchange(changed, true))
                change();
        });
        try {
            zip.write();
            ADD_FAILURE() << "change " << run << " was zipped";
        } catch (const runtime::Error& error) {
            EXPECT_TRUE(error.description().contains(last)) << run << error.description().toStdString();
        }
        EXPECT_TRUE(namesIn(QFileInfo(archive).path()).isEmpty()) << run;
    }
}

// A planned file rewritten in place with as many bytes while libzip reads it: its entry
// would hold the start of one version and the end of the other. The write fails naming it.
TEST_F(ZipWriterTest, ASameSizeRewriteWhileTheFileIsReadFailsTheWrite)
{
    const QString file = rootPath("auftrag/z.par");
    const QByteArray bytes = compressible(40000);
    // This is the only file packed, so the share reported to the progress callback tells how far
    // the work on this very file has come.
    putFile(file, bytes);
    // The rewrite keeps the size, which leaves the change time as the sign of it. Without this
    // wait both writes could fall into one tick of the clock and carry the same stamp.
    waitForANewChangeTime(file, rootPath("uhr"));
    ZipWriter zip(rootPath("ablage/auftrag.zip"));
    QDir().mkpath(rootPath("ablage"));
    zip.setLevel(0);
    addAll(zip, rootPath("auftrag"));
    bool rewritten = false;
    zip.setProgress([&](double done) {
        // The order of the conditions matters: std::exchange() is reached only for a share between
        // 0.2 and 0.8. A report of 0.1 returns before it and leaves the flag unset, so the one
        // rewrite is still to come.
        if (done <= 0.2 || done >= 0.8 || std::exchange(rewritten, true))
            return;
        QFile inPlace(file);
        // ReadWrite does not empty the file, where WriteOnly alone would. The new bytes go over
        // the old ones from the start, so the length stays the same.
        ASSERT_TRUE(inPlace.open(QIODevice::ReadWrite));
        inPlace.write(QByteArray(bytes.size(), 'x'));
    });
    try {
        zip.write();
        ADD_FAILURE() << "the rewritten file was zipped";
    } catch (const runtime::Error& error) {
        EXPECT_TRUE(error.description().contains(file)) << error.description().toStdString();
    }
    // Shows that a report did fall between 0.2 and 0.8 and the rewrite took place.
    EXPECT_TRUE(rewritten);
    EXPECT_TRUE(namesIn(rootPath("ablage")).isEmpty());
}

// Entry names count as one where Windows takes them for one: each UTF-16 unit by its simple
// upper case, as the upcase table of NTFS maps it (no mapping outside the basic plane, none
// that turns one letter into two).
TEST_F(ZipWriterTest, EntryNamesAreOneExactlyWhereWindowsTakesThemForOne)
{
    struct Case {
        const char16_t* first;
        const char16_t* second;
        bool one;
    };
    // Small sigma and final sigma share the capital Σ, and i and ı share I, so these are one name.
    // İ is a capital already and differs from I; ß has no single capital, so FUSS stays another
    // name. The last pair lies outside the basic plane: its units D801 DC00 and D801 DC28 map to
    // themselves and differ.
    const Case cases[] = {
        {u"Teil.par", u"TEIL.PAR", true},      {u"Welle_σ.par", u"Welle_ς.par", true},
        {u"WELLE_Σ.par", u"welle_ς.par", true}, {u"Stift_i.par", u"Stift_ı.par", true},
        {u"Stift_İ.par", u"Stift_i.par", false}, {u"Fuß.par", u"FUSS.par", false},
        {u"\U00010400.par", u"\U00010428.par", false},
    };
    for (const Case& c : cases) {
        const QString first = QString::fromUtf16(c.first);
        const QString second = QString::fromUtf16(c.second);
        // The files of the case before are removed first. Both names then stand as files of their
        // own, so a refusal of the second comes from its entry name and not from a file that is
        // missing.
        QDir(rootPath("namen")).removeRecursively();
        putFile(rootPath("namen/") + first, "erste");
        putFile(rootPath("namen/") + second, "zweite");
        ZipWriter zip(rootPath("namen.zip"));
        const auto folder = opened(rootPath("namen"));
        EXPECT_EQ(zip.addFile(folder, first, first), ZipWriter::Added::Added) << first.toStdString();
        EXPECT_EQ(zip.addFile(folder, second, second), c.one ? ZipWriter::Added::NameTaken : ZipWriter::Added::Added)
            << first.toStdString() << " / " << second.toStdString();
    }
}

// 7-Zip opens an AES archive under a password of at most 99 bytes of UTF-8 and no longer
// one, so the writer refuses a longer password and leaves no archive.
TEST_F(ZipWriterTest, APasswordOfAtMost99BytesIsOpenedBy7ZipAndALongerOneIsRefused)
{
    putFile(rootPath("auftrag/teil.par"), "teil");
    struct Case {
        QString password;
        bool written;
    };
    // The limit counts bytes of UTF-8, not characters: 49 times ä at 2 bytes each and one x make
    // 99 and pass, while 50 times ä make 100 and are refused, though they are only half as many
    // characters as the first password.
    const Case cases[] = {
        {QString(99, u'p'), true},
        {QString(49, u'ä') + u'x', true},
        {QString(100, u'p'), false},
        {QString(50, u'ä'), false},
    };
    int run = 0;
    for (const Case& c : cases) {
        const QString archive = rootPath(QStringLiteral("lang%1.zip").arg(++run));
        ZipWriter zip(archive);
        zip.setPassword(c.password);
        zip.addFile(opened(rootPath("auftrag")), "teil.par", "teil.par");
        if (c.written) {
            ASSERT_EQ(zip.write(), ZipWriter::Outcome::Written) << run;
            const QString out = rootPath(QStringLiteral("aus%1").arg(run));
            // Extracting with the same password shows that the longest one allowed really opens
            // the archive, beyond write() reporting success.
            ASSERT_TRUE(testing_archive::extractArchive(archive, out, c.password)) << run;
            EXPECT_EQ(fileBytes(out + "/teil.par"), "teil") << run;
            continue;
        }
        try {
            zip.write();
            ADD_FAILURE() << run << " was zipped";
        } catch (const runtime::Error& error) {
            EXPECT_TRUE(error.description().contains("99 Byte")) << error.description().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(archive)) << run;
    }
}

// The archive's folder is reached from the root without a link: a user folder turned into a
// link to outside fails the write, and a link under the archive's own name is replaced by
// the archive, its target untouched.
TEST_F(ZipWriterTest, TheArchiveNeverGoesThroughALinkToOutside)
{
    const QString orders = rootPath("Auftraege");
    putFile(rootPath("auftrag/teil.par"), "teil");
    putFile(rootPath("draussen/geheim.txt"), "geheim");
    QDir().mkpath(orders + "/R1/bert");
    // The user folder itself is the link here, while in the next line the archive's own name is
    // one. The first must stop the write, the second must not.
    ASSERT_TRUE(QFile::link(rootPath("draussen"), orders + "/R1/anna"));
    ASSERT_TRUE(QFile::link(rootPath("draussen/geheim.txt"), orders + "/R1/bert/b.zip"));

    // The second argument is the folder from which the way to the archive is walked; R1/anna lies
    // on that way.
    ZipWriter throughLink(orders + "/R1/anna/a.zip", orders);
    throughLink.addFile(opened(rootPath("auftrag")), "teil.par", "teil.par");
    EXPECT_THROW(throughLink.write(), runtime::Error);
    // The target folder is listed with hidden files, so a temporary file made on the far side of
    // the link would show as well.
    EXPECT_EQ(namesIn(rootPath("draussen")), QStringList{"geheim.txt"});

    ZipWriter overLink(orders + "/R1/bert/b.zip", orders);
    overLink.addFile(opened(rootPath("auftrag")), "teil.par", "teil.par");
    ASSERT_EQ(overLink.write(), ZipWriter::Outcome::Written);
    // The name must now be a regular file. Together with the unchanged content of geheim.txt this
    // shows that the link was replaced and not written through.
    EXPECT_FALSE(QFileInfo(orders + "/R1/bert/b.zip").isSymLink());
    EXPECT_EQ(testing_archive::listArchive(orders + "/R1/bert/b.zip").size(), 1);
    EXPECT_EQ(fileBytes(rootPath("draussen/geheim.txt")), "geheim");
    EXPECT_EQ(namesIn(orders + "/R1/bert"), QStringList{"b.zip"});
}
