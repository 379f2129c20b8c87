/*
 * Checks the reader and the writer of the path file on real files below the test's root folder.
 * The fixture sets up the folder and a few empty databases; the tests then place raw bytes, links,
 * a fifo or missing rights there and compare the returned path, the bytes left in the file and the
 * boxes shown. Tests that depend on denied rights first probe whether the rights bind and skip
 * themselves if not.
 */
#include "common/startup/DatabasePathFile.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include <functional>

#include <sys/stat.h>

namespace {

class DatabasePathFileTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        folder = rootPath("Datenbank_Pfad");
        QDir().mkpath(folder);
        // The d.mdb file exists, so a refusal of it can only come from its extension; C.KVDB shows
        // that case does not matter.
        for (const char* name : {"a.kvdb", "b.kvdb", "C.KVDB", "d.mdb"})
            touch(rootPath(name));
    }

    static void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Writes past the program's own writer, so a test can place content that the writer would not
    // produce. The file is closed on return, before the reader opens it.
    void writeRaw(const QByteArray& bytes)
    {
        QFile file(startup::databasePathFilePath(folder));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    QByteArray fileBytes() const
    {
        QFile file(startup::databasePathFilePath(folder));
        // The marker keeps a file that cannot be opened apart from an empty one, which gives no
        // bytes either.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QString folder;
};

TEST_F(DatabasePathFileTest, MissingFileIsCreatedEmptyAndGivesNoPath)
{
    EXPECT_EQ(startup::ReadIniDatabasePath(ui, folder), QString());
    EXPECT_TRUE(QFileInfo(startup::databasePathFilePath(folder)).isFile());
    EXPECT_EQ(fileBytes(), QByteArray());
}

TEST_F(DatabasePathFileTest, ReaderTakesTheLastLineWhenItNamesADatabase)
{
    const QByteArray a = rootPath("a.kvdb").toUtf8();
    const QByteArray b = rootPath("b.kvdb").toUtf8();
    struct Case {
        QByteArray content;
        QString expected;
    };
    // One line end at the end is dropped, a second one leaves an empty last line: "a\r\n\r\n"
    // gives no path, not a. Blanks are not trimmed, so a path followed by two spaces lacks the
    // extension. The 70000 bytes exceed the 65536 that the reader looks at: the cut line is
    // dropped up to its line end, and with no line end nothing remains.
    const Case cases[] = {
        {a, rootPath("a.kvdb")},
        {a + "\r\n", rootPath("a.kvdb")},
        {a + "\n", rootPath("a.kvdb")},
        {a + "\r\n\r\n", ""},
        {a + "\r\n" + b, rootPath("b.kvdb")},
        {a + "\r" + b + "\r\n", rootPath("b.kvdb")},
        {rootPath("C.KVDB").toUtf8(), rootPath("C.KVDB")},
        {rootPath("missing.kvdb").toUtf8(), ""},
        {rootPath("d.mdb").toUtf8(), ""},
        {a + "  ", ""},
        {root().toUtf8(), ""},
        {"", ""},
        // A huge file is read from its end only; a line cut there names no database.
        {QByteArray(70000, 'x') + "\r\n" + a, rootPath("a.kvdb")},
        {QByteArray(70000, 'x') + a, ""},
        {a + "\r\n" + QByteArray(70000, 'x') + "\r\n", ""},
    };
    for (const Case& c : cases) {
        writeRaw(c.content);
        // Only the first 200 bytes go into the failure message, which the huge cases would
        // otherwise flood.
        EXPECT_EQ(startup::ReadIniDatabasePath(ui, folder), c.expected) << c.content.left(200).toStdString();
    }
}

TEST_F(DatabasePathFileTest, AFolderWhereTheDatabaseShouldBeIsToldUnlessTheProgramTellsItItself)
{
    const QString database = rootPath("Ordner.kvdb");
    ASSERT_TRUE(QDir().mkpath(database));
    writeRaw(database.toUtf8());
    // One answer is enough for two reads, since the second one must not show a box.
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(startup::ReadIniDatabasePath(ui, folder), QString());
    EXPECT_EQ(startup::ReadIniDatabasePath(ui, folder, startup::PathFileWarning{.tellsFolder = false}), QString());
    EXPECT_TRUE(boxShown("Modul: Fehler",
                         "Die Datenbank kann nicht geöffnet werden: an ihrer Stelle steht ein Ordner.\r\n\r\n" + database));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DatabasePathFileTest, UnreadableFileGivesNoPathWithoutAMessage)
{
    writeRaw(rootPath("a.kvdb").toUtf8());
    QFile::setPermissions(startup::databasePathFilePath(folder), QFileDevice::WriteOwner);
    // Rights do not bind a privileged user such as root; there the file opens and the test would
    // prove nothing.
    if (QFile(startup::databasePathFilePath(folder)).open(QIODevice::ReadOnly))
        GTEST_SKIP() << "running with rights that read any file";
    EXPECT_EQ(startup::ReadIniDatabasePath(ui, folder), QString());
}

TEST_F(DatabasePathFileTest, AFifoOrALinkInPlaceOfThePathFileGivesNoPathAndCreatesNothing)
{
    const QString pathFile = startup::databasePathFilePath(folder);
    const QString fifo = rootPath("rohr");
    // Opening a fifo to read waits for a writer, and none ever comes here, so a reader that opened
    // it would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString elsewhere = rootPath("anderswo/Kelvana.ini");
    // The link's target is missing but its folder exists, so a file created through the link would
    // succeed and be noticed.
    QDir().mkpath(rootPath("anderswo"));
    const QString naming = rootPath("nennt-a.ini");
    {
        QFile file(naming);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(rootPath("a.kvdb").toUtf8());
    }
    struct Case {
        const char* what;
        std::function<bool()> make;
    };
    const Case cases[] = {
        {"a fifo", [&] { return ::mkfifo(QFile::encodeName(pathFile).constData(), 0600) == 0; }},
        {"a link to a fifo", [&] { return QFile::link(fifo, pathFile); }},
        {"a dangling link", [&] { return QFile::link(elsewhere, pathFile); }},
        {"a link to a file naming a database", [&] { return QFile::link(naming, pathFile); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the link itself, not what it points to, so the fifo and the naming file survive
        // for the following cases.
        QFile::remove(pathFile);
        ASSERT_TRUE(c.make());
        EXPECT_EQ(startup::ReadIniDatabasePath(ui, folder), QString());
        EXPECT_FALSE(QFileInfo::exists(elsewhere));
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DatabasePathFileTest, TheWriterReplacesALinkInsteadOfWritingThroughIt)
{
    const QString outside = rootPath("fremd.ini");
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("fremd");
    }
    ASSERT_TRUE(QFile::link(outside, startup::databasePathFilePath(folder)));
    ASSERT_TRUE(startup::WriteIniDatabasePath(ui, folder, rootPath("a.kvdb")));
    // Three checks belong together: the link is gone, the new path stands in its place, and the
    // file it pointed to keeps its bytes.
    EXPECT_FALSE(QFileInfo(startup::databasePathFilePath(folder)).isSymLink());
    EXPECT_EQ(fileBytes(), rootPath("a.kvdb").toUtf8());
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("fremd"));
}

TEST_F(DatabasePathFileTest, WriterLeavesExactlyTheNewPath)
{
    // The longer path goes first, so leftover bytes would show after the shorter one. Its folder
    // does not exist, which the writer does not check, and its umlaut tests the UTF-8 encoding.
    const QString longer = rootPath("ein längerer Ordner/datenbank.kvdb");
    const QString shorter = rootPath("a.kvdb");
    ASSERT_TRUE(startup::WriteIniDatabasePath(ui, folder, longer));
    EXPECT_EQ(fileBytes(), longer.toUtf8());
    ASSERT_TRUE(startup::WriteIniDatabasePath(ui, folder, shorter));
    EXPECT_EQ(fileBytes(), shorter.toUtf8());
    EXPECT_EQ(startup::ReadIniDatabasePath(ui, folder), shorter);
}

TEST_F(DatabasePathFileTest, WriteIntoAMissingFolderWarnsFocusedAndFails)
{
    QWidget mainWindow;
    // Two answers for two boxes: the warning with the cause, then the error box.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    // Only the focus window is given; the title keeps its default, which the expected box shows.
    EXPECT_FALSE(startup::WriteIniDatabasePath(ui, rootPath("fehlt"), rootPath("a.kvdb"), {&mainWindow}));
    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Zurückschreiben in Kelvana.ini! (Datei oder Verzeichnis nicht gefunden)"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!"));
    EXPECT_EQ(ui.focusCalls(), QList<QWidget*>({&mainWindow}));
}

TEST_F(DatabasePathFileTest, FailedWriteKeepsTheOldPath)
{
    const QString old = rootPath("a.kvdb");
    ASSERT_TRUE(startup::WriteIniDatabasePath(ui, folder, old));
    // Replacing a file needs write rights on its folder, not on the file, so the folder loses
    // them.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFile probe(folder + "/probe"); probe.open(QIODevice::WriteOnly)) {
        // The probe could be written, so the rights do not bind; it is removed and the rights
        // restored before skipping.
        probe.remove();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        GTEST_SKIP() << "running with rights that write any folder";
    }
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(startup::WriteIniDatabasePath(ui, folder, rootPath("b.kvdb")));

    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(fileBytes(), old.toUtf8());
}

}  // namespace
