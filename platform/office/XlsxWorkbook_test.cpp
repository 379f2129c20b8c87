#include "platform/office/XlsxWorkbook.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/core/HandMount.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/ScopedTemporaryFolder.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/spreadsheet/XlsxReader.h"
#include "testing/syscalls/FileCalls.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>

#include <cerrno>
#include <optional>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

using XlsxWorkbookTest = KelvanaTest;

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST_F(XlsxWorkbookTest, CellsFormatsAndWidthsReadBack)
{
    const QString path = rootPath("Liste.xlsx");
    writeFile(path, "alt");
    {
        office::XlsxWorkbook book(path);
        book.setColumnWidth(0, 30);
        book.setColumnWidth(1, 120);
        book.writeText(0, 0, "=SUMME(1;2)", {true, 12});
        book.writeText(1, 0, "Größe & <Maß>", {true, 10});
        book.writeText(2, 0, "");
        book.writeText(7, 0, "Quelle", {true, 0, 0x00CCFF});
        book.writeText(7, 1, "", {false, 0, 0x00CCFF});
        book.writeText(9, 1, "Titel", {true, 0, 0xFFFF99, true});
        book.save();
    }
    const XlsxSheet sheet = readXlsx(path);
    EXPECT_EQ(sheet.cell("A1").text, "=SUMME(1;2)");
    EXPECT_FALSE(sheet.cell("A1").formula);
    EXPECT_TRUE(sheet.cell("A1").bold);
    EXPECT_EQ(sheet.cell("A1").fontSize, 12);
    EXPECT_EQ(sheet.cell("A2").text, "Größe & <Maß>");
    EXPECT_EQ(sheet.cell("A2").fontSize, 10);
    EXPECT_FALSE(sheet.cell("A8").fill.isEmpty());
    EXPECT_EQ(sheet.cell("A8").fill, sheet.cell("B8").fill);
    EXPECT_TRUE(sheet.cell("A8").bold);
    EXPECT_FALSE(sheet.cell("B8").bold);
    EXPECT_NE(sheet.cell("B10").fill, sheet.cell("A8").fill);
    EXPECT_TRUE(sheet.cell("B10").border);
    EXPECT_FALSE(sheet.cell("A8").border);
    EXPECT_EQ(sheet.columnWidths.at(1), 30);
    EXPECT_EQ(sheet.columnWidths.at(2), 120);
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), QStringList({"Liste.xlsx"}));
    EXPECT_TRUE(QFileInfo(rootPath("Liste.xlsx")).permissions().testFlag(QFileDevice::ReadOther));
}

TEST_F(XlsxWorkbookTest, AnUnsavedOrFailedWorkbookLeavesTheOldFile)
{
    const QString path = rootPath("Liste.xlsx");
    writeFile(path, "alt");
    {
        office::XlsxWorkbook book(path);
        book.writeText(0, 0, "neu");
    }
    EXPECT_EQ(readFile(path), "alt");
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), QStringList({"Liste.xlsx"}));

    EXPECT_THROW(office::XlsxWorkbook(rootPath("fehlt/Liste.xlsx")), runtime::Error);
    EXPECT_EQ(readFile(path), "alt");
}

// The sheet replaces the old one as the one writer does: made readable by its writer alone,
// flushed before it takes the name, the folder flushed after, and with the replaced file's
// owner, group, mode and extended attributes (its ACL among them).
TEST_F(XlsxWorkbookTest, ASavedSheetIsPrivateUntilFlushedAndKeepsTheReplacedFilesProperties)
{
    const QString path = rootPath("Liste.xlsx");
    writeFile(path, "alt");
    const QByteArray native = QFile::encodeName(path);
    ASSERT_EQ(::chmod(native.constData(), 0640), 0);
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown(native.constData(), 65534, 65534), 0);
    }
    ASSERT_EQ(::setxattr(native.constData(), "user.kelvana.pruefung", "geprüft", 8, 0), 0);
    struct stat before {};
    ASSERT_EQ(::stat(native.constData(), &before), 0);
    {
        const filecalls::FileCallLog log;
        office::XlsxWorkbook book(path);
        book.writeText(0, 0, "neu");
        book.save();
        EXPECT_TRUE(log.createdPrivate(path));
        EXPECT_TRUE(log.flushedBeforeItsName(path));
    }
    EXPECT_EQ(readXlsx(path).cell("A1").text, "neu");
    struct stat after {};
    ASSERT_EQ(::stat(native.constData(), &after), 0);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    char mark[16] = {};
    EXPECT_EQ(::getxattr(native.constData(), "user.kelvana.pruefung", mark, sizeof mark), 8);
    EXPECT_STREQ(mark, "geprüft");
}

// A flush that fails: the old sheet stays, nothing is left beside it, and the cause is named.
TEST_F(XlsxWorkbookTest, ASaveWhoseFlushFailsLeavesTheOldSheetAndNamesTheCause)
{
    const QString path = rootPath("Liste.xlsx");
    writeFile(path, "alt");
    const filecalls::FailingFlushes failing(root());
    office::XlsxWorkbook book(path);
    book.writeText(0, 0, "neu");
    try {
        book.save();
        ADD_FAILURE() << "a save whose flush failed passed";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.cause(), runtime::systemErrorText(EIO)) << qPrintable(error.description());
    }
    EXPECT_GE(failing.failures(), 1);
    EXPECT_EQ(readFile(path), "alt");
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), QStringList({"Liste.xlsx"}));
}

// The library writes its parts in the private folder without checking those writes: on a
// full disk there the save fails and the old sheet stays; once there is room it is made.
TEST_F(XlsxWorkbookTest, ASheetWhosePrivateFolderIsOnAFullDiskIsNotPlaced)
{
    const QString path = rootPath("Liste.xlsx");
    writeFile(path, "alt");
    for (const qint64 free : {qint64(0), qint64(4096), qint64(16384)}) {
        SCOPED_TRACE(free);
        SmallFileSystem disk(rootPath("Voll"), 1 << 20);
        if (!disk.mounted())
            GTEST_SKIP() << qPrintable(disk.whyNot());
        const ScopedTemporaryFolder temporary(disk.path());
        const auto write = [&path] {
            office::XlsxWorkbook book(path);
            for (int row = 0; row < 2000; ++row)
                book.writeText(row, 0, QStringLiteral("Zeile %1 mit einem Text, der nicht kurz ist").arg(row));
            book.save();
        };
        disk.fill(free);
        EXPECT_THROW(write(), runtime::Error);
        EXPECT_EQ(readFile(path), "alt");
        disk.makeRoom();
        write();
        EXPECT_EQ(readXlsx(path).cell("A2000").text, "Zeile 1999 mit einem Text, der nicht kurz ist");
        writeFile(path, "alt");
    }
}

// A temporary folder on a file system mounted read-only: the workbook is refused with the
// temporary folder named and why, whether the folder is refused before the first cell or
// becomes read-only before the save; the target keeps its old sheet.
TEST_F(XlsxWorkbookTest, AReadOnlyTemporaryFolderIsNamedWithItsCauseAndTheTargetStays)
{
    const QString path = rootPath("Liste.xlsx");
    writeFile(path, "alt");
    const QString temporaryFolder = rootPath("tmp");
    HandMount share(rootPath("server/tmp"), temporaryFolder);
    if (!share.mounted())
        GTEST_SKIP() << qPrintable(share.whyNot());
    const ScopedTemporaryFolder temporary(temporaryFolder);
    const QString cause = QStringLiteral(" (") + runtime::systemErrorText(EROFS) + u')';
    std::optional<office::XlsxWorkbook> book(std::in_place, path);
    book->writeText(0, 0, "neu");
    if (!share.makeReadOnly())
        GTEST_SKIP() << "the mount cannot be made read-only here";
    try {
        book->save();
        ADD_FAILURE() << "a save into a read-only temporary folder passed";
    } catch (const runtime::Error& error) {
        EXPECT_TRUE(error.description().startsWith(QStringLiteral("Die Arbeitsmappe kann im temporären Ordner '")
                                                   + temporaryFolder + u'/'))
            << qPrintable(error.description());
        EXPECT_TRUE(error.description().endsWith(QStringLiteral("' nicht geschrieben werden.") + cause))
            << qPrintable(error.description());
    }
    book.reset();
    try {
        office::XlsxWorkbook refused(path);
        ADD_FAILURE() << "a workbook without a private folder was begun";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.description(), QStringLiteral("Im temporären Ordner '") + temporaryFolder
                                           + QStringLiteral("' kann kein eigener Ordner für die Arbeitsmappe angelegt "
                                                            "werden.")
                                           + cause);
        EXPECT_EQ(error.cause(), runtime::systemErrorText(EROFS));
    }
    EXPECT_EQ(readFile(path), "alt");
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), QStringList({"Liste.xlsx"}));
}

// A save removes what killed saves left: their temporary files beside the sheet and their
// private folders, but not the folder of a workbook still being written.
TEST_F(XlsxWorkbookTest, ASaveRemovesWhatKilledSavesLeftAndKeepsWhatARunningOneHolds)
{
    const QString path = rootPath("Liste.xlsx");
    const ScopedTemporaryFolder temporary(rootPath("tmp"));
    const QString killedFolder = QStringLiteral("tmp/kelvana-tabelle-%1-1-AbC123").arg(::getpid());
    writeRootFile(killedFolder + QStringLiteral("/Arbeitsmappe.xlsx"), "halb");
    writeRootFile(".~Liste.xlsx.0badf00d", "halb");
    office::XlsxWorkbook running(rootPath("Andere.xlsx"));
    {
        office::XlsxWorkbook book(path);
        book.writeText(0, 0, "neu");
        book.save();
    }
    EXPECT_EQ(readXlsx(path).cell("A1").text, "neu");
    EXPECT_EQ(QDir(root()).entryList(QDir::Files | QDir::Hidden), QStringList({"Liste.xlsx"}));
    const QStringList folders = QDir(rootPath("tmp")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    ASSERT_EQ(folders.size(), 1) << qPrintable(folders.join(u' '));
    EXPECT_TRUE(folders.first().startsWith(QStringLiteral("kelvana-tabelle-%1-").arg(::getpid())));
    EXPECT_NE(folders.first(), QFileInfo(killedFolder).fileName());
}

// A sheet whose name holds what a wildcard reads as a pattern ("[A]", "*", "?") still finds
// the temporary files its killed saves left, and leaves those of a sheet whose name the
// pattern would match.
TEST_F(XlsxWorkbookTest, ASaveRemovesTheLeftoversOfItsOwnNameWhateverCharactersItHolds)
{
    const ScopedTemporaryFolder temporary(rootPath("tmp"));
    for (const QString& name : {QStringLiteral("Liste [A].xlsx"), QStringLiteral("Liste *.xlsx"),
                                QStringLiteral("Liste ?.xlsx")}) {
        SCOPED_TRACE(name.toStdString());
        const QString own = ".~" + name + ".0badf00d";
        const QString other = QStringLiteral(".~Liste A.xlsx.0badf00d");
        writeRootFile(own, "halb");
        writeRootFile(other, "halb");
        office::XlsxWorkbook book(rootPath(name));
        book.writeText(0, 0, "neu");
        book.save();
        EXPECT_FALSE(QFile::exists(rootPath(own)));
        EXPECT_TRUE(QFile::exists(rootPath(other)));
        QFile::remove(rootPath(other));
    }
}
