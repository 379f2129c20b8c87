/*
 * Runs the joint deletion of file and row against a real database and real files below the test's
 * root folder. The fixture writes a file, makes one row name it and builds the matching request;
 * each test then disturbs one thing, such as a lock, a link or a busy database, and compares
 * outcome, file and row. Most tests also check that no set-aside file or note is left over. Loops
 * reuse the same names, so a round has to undo its locks, attributes and extra files before the
 * next one.
 */
#include "common/records/DeleteDocumentFileAndEntry.h"

#include "platform/cad/LockedFile.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

using Outcome = records::FileDeletion::Outcome;

// Supplies the one file and one row a deletion needs, and the checks on what is left of them.
class DeleteDocumentFileAndEntryTest : public DatabaseTest {
protected:
    // A file at name with the row W1/A of PartTabelle (or of table) naming it.
    QString document(const QString& name, const QString& table = QStringLiteral("PartTabelle"))
    {
        const QString path = rootPath(QStringLiteral("cad/") + name);
        QDir().mkpath(rootPath(QStringLiteral("cad")));
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write("x");
        // Clears the row of an earlier round, so the table holds exactly the row inserted next and
        // rowStands may ask for any row at all.
        connection.execute("DELETE FROM " + table);
        connection.execute("INSERT INTO " + table + " (DokuBez, RevBez, filename) VALUES ('W1', 'A', ?)", {path});
        return path;
    }
    records::FileDeletionRequest request(const QString& path, const QString& table = QStringLiteral("PartTabelle"))
    {
        // The same path serves as the one the row stores and as the file to delete. The two
        // callbacks keep their null defaults, so a test sets them only when it needs them.
        return {{table, QStringLiteral("W1"), QStringLiteral("A"), path}, records::EntryLookUp::KeyAndPath, false, path,
                false, notes};
    }
    bool rowStands(const QString& table = QStringLiteral("PartTabelle"))
    {
        return connection.firstRow("SELECT 1 FROM " + table).has_value();
    }
    // Nothing set aside is left in the documents' folder, and no note.
    bool nothingLeftAside()
    {
        // The pattern starts with a dot, and QDir leaves such names out unless Hidden is asked
        // for; without it the check would pass whatever was left.
        return QDir(rootPath(QStringLiteral("cad"))).entryList({QStringLiteral(".*geloescht*")}, QDir::Files | QDir::Hidden).isEmpty()
               && QDir(notes).entryList({QStringLiteral("*.note")}, QDir::Files).isEmpty();
    }

    // One folder for both request and nothingLeftAside, so the check looks where the deletion
    // writes its notes.
    const QString notes = rootPath(QStringLiteral("Notizen"));
};

// A free file goes with its row; a read-only or locked one stays with its row and is named in
// kept.
TEST_F(DeleteDocumentFileAndEntryTest, FileAndEntryGoOnlyWhenNothingHoldsTheFile)
{
    enum class Hold { None, ReadOnly, Locked };
    struct Case {
        Hold hold;
        bool gone;
    } const cases[] = {{Hold::None, true}, {Hold::ReadOnly, false}, {Hold::Locked, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hold));
        const QString path = document(QStringLiteral("Welle.par"));
        // Empty unless the round needs a lock; being outside the if, it holds the lock until the
        // reset below.
        std::optional<cad::LockedFile> other;
        if (c.hold == Hold::ReadOnly)
            os::setReadOnly(path, true);
        // Another holder that merely reads is enough to make the deletion refuse.
        if (c.hold == Hold::Locked)
            other.emplace(cad::LockedFile::open(path, cad::LockedFile::Access::Read, QStringLiteral("test")));
        const records::FileDeletion deletion = records::DeleteDocumentFileAndEntry(connection, request(path));
        EXPECT_EQ(deletion.outcome, c.gone ? Outcome::Deleted : Outcome::FileStays);
        EXPECT_EQ(deletion.kept, c.gone ? QStringList() : QStringList{path});
        EXPECT_EQ(QFile::exists(path), !c.gone);
        EXPECT_EQ(rowStands(), !c.gone);
        EXPECT_TRUE(nothingLeftAside());
        // The lock and the read-only attribute go first, because the next round writes a file of
        // the same name.
        other.reset();
        os::setReadOnly(path, false);
        QFile::remove(path);
    }
}

// The file went between the look and the act: its entry goes with it only where its folder
// tells so by holding other files; an empty folder may be a share's mount point while the
// share is away, so the entry stays.
TEST_F(DeleteDocumentFileAndEntryTest, AFileGoneByTheActTakesItsEntryOnlyWhereItsFolderTellsSo)
{
    for (const bool others : {true, false}) {
        SCOPED_TRACE(others);
        const QString path = document(QStringLiteral("Welle.par"));
        // Opening for writing creates the file; the temporary closes it again at the end of the
        // statement.
        if (others)
            QFile(rootPath(QStringLiteral("cad/Anderes.par"))).open(QIODevice::WriteOnly);
        // The file had to exist only for the fixture to make its row; removing it here plays the
        // part of someone else deleting it first.
        ASSERT_TRUE(QFile::remove(path));
        const records::FileDeletion deletion = records::DeleteDocumentFileAndEntry(connection, request(path));
        EXPECT_EQ(deletion.outcome, others ? Outcome::Deleted : Outcome::FileStays);
        EXPECT_EQ(rowStands(), !others);
        EXPECT_TRUE(nothingLeftAside());
        // Leaves the folder empty for the second round, which depends on finding no other file
        // there.
        QFile::remove(rootPath(QStringLiteral("cad/Anderes.par")));
    }
}

// Each path breaks one condition: the folder and the link end in ".par" but are no regular files,
// while the text file is regular but has a foreign ending.
TEST_F(DeleteDocumentFileAndEntryTest, OnlyARegularDocumentFileIsDeleted)
{
    const QString target = document(QStringLiteral("Ziel.par"));
    const QString folder = rootPath(QStringLiteral("cad/Ordner.par"));
    QDir().mkpath(folder);
    const QString link = rootPath(QStringLiteral("cad/Verweis.par"));
    QFile::link(target, link);
    const QString text = rootPath(QStringLiteral("cad/Notiz.txt"));
    QFile(text).open(QIODevice::WriteOnly);
    for (const QString& path : {folder, link, text}) {
        SCOPED_TRACE(path.toStdString());
        // The row must name the path under test, or the lookup by key and path would end with
        // NoEntry before the file is considered.
        connection.execute("UPDATE PartTabelle SET filename = ?", {path});
        const records::FileDeletion deletion = records::DeleteDocumentFileAndEntry(connection, request(path));
        EXPECT_EQ(deletion.outcome, Outcome::FileStays);
        // exists() follows a link to its target, so isSymLink is asked as well to see the link
        // itself.
        EXPECT_TRUE(QFileInfo(path).exists() || QFileInfo(path).isSymLink());
        EXPECT_TRUE(rowStands());
    }
    // The link's target must survive too, which shows the link was not followed.
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(nothingLeftAside());
}

// Covers the ending in both cases, an assembly without a configuration file, and one whose
// configuration file is read-only.
TEST_F(DeleteDocumentFileAndEntryTest, AnAssemblyTakesItsConfigurationFileAlong)
{
    struct Case {
        QString assembly;
        bool withConfiguration;
        bool configurationReadOnly;
    } const cases[] = {{QStringLiteral("Getriebe.asm"), true, false},
                       {QStringLiteral("Getriebe.ASM"), true, false},
                       {QStringLiteral("Getriebe.asm"), false, false},
                       {QStringLiteral("Getriebe.asm"), true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.assembly.toStdString());
        const QString path = document(c.assembly, QStringLiteral("AssembTabelle"));
        const QString configuration = rootPath(QStringLiteral("cad/Getriebe.cfg"));
        if (c.withConfiguration)
            QFile(configuration).open(QIODevice::WriteOnly);
        if (c.configurationReadOnly)
            os::setReadOnly(configuration, true);
        const records::FileDeletion deletion =
            records::DeleteDocumentFileAndEntry(connection, request(path, QStringLiteral("AssembTabelle")));
        EXPECT_EQ(deletion.outcome, Outcome::Deleted);
        // A configuration file that does not exist is not reported as kept; only the read-only one
        // is. The outcome is Deleted in all four rounds.
        EXPECT_EQ(deletion.kept, c.configurationReadOnly ? QStringList{configuration} : QStringList());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_FALSE(rowStands(QStringLiteral("AssembTabelle")));
        EXPECT_EQ(QFile::exists(configuration), c.configurationReadOnly);
        EXPECT_TRUE(nothingLeftAside());
        // Done for every round, so that a protected configuration file can be removed and does not
        // carry over.
        os::setReadOnly(configuration, false);
        QFile::remove(configuration);
    }
}

// Without a row of the file, the file goes only when the caller asks for it alone too.
TEST_F(DeleteDocumentFileAndEntryTest, AFileWithoutItsRow)
{
    for (const bool fileWithoutEntry : {false, true}) {
        SCOPED_TRACE(fileWithoutEntry);
        const QString path = document(QStringLiteral("Welle.par"));
        // The key W1/A still matches but the stored path does not, so a lookup by KeyAndPath finds
        // no row.
        connection.execute("UPDATE PartTabelle SET filename = '/anderswo/Welle.par'");
        records::FileDeletionRequest without = request(path);
        without.fileWithoutEntry = fileWithoutEntry;
        bool furtherWritten = false;
        // Extra writes belong to a deleted row; with none found they must not run, even when the
        // file itself goes.
        without.furtherWrites = [&] { furtherWritten = true; };
        // NoEntry is the outcome both times, so only the file's presence tells the two rounds
        // apart.
        EXPECT_EQ(records::DeleteDocumentFileAndEntry(connection, without).outcome, Outcome::NoEntry);
        EXPECT_EQ(QFile::exists(path), !fileWithoutEntry);
        EXPECT_TRUE(rowStands()) << "another file's row";
        EXPECT_FALSE(furtherWritten);
        QFile::remove(path);
    }
}

// Another workstation holds the write lock longer than this one waits, or a reader keeps
// the commit from its end: the file is where it was and the row stands.
TEST_F(DeleteDocumentFileAndEntryTest, AWriteThatFailsLeavesFileAndRow)
{
    // The short wait lets a blocked write give up after 100 ms instead of holding up the test.
    const db::Connection deleter = db::Connection::open(databasePath(), {.busyTimeoutMs = 100});
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the deletion cannot write at all. A
    // plain BEGIN followed by a read holds only a read lock, so the deletion gets as far as its
    // commit.
    for (const char* hold : {"BEGIN IMMEDIATE", "BEGIN"}) {
        SCOPED_TRACE(hold);
        const QString path = document(QStringLiteral("Welle.par"));
        // A row of the same key in a second table, to show that the rollback brings back more than
        // the main row.
        connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name) VALUES ('W1', 'A', 'Farbe')");
        const db::Connection other = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
        other.execute(QString::fromLatin1(hold));
        // A plain BEGIN takes no lock by itself; this read is what makes the second connection a
        // reader until its ROLLBACK.
        other.firstRow("SELECT COUNT(*) FROM PartTabelle");
        EXPECT_ANY_THROW(records::DeleteDocumentFileAndEntry(deleter, request(path)));
        // Frees the database before the checks and the cleaning up below.
        other.execute("ROLLBACK");
        EXPECT_TRUE(QFile::exists(path));
        EXPECT_TRUE(rowStands());
        EXPECT_TRUE(connection.firstRow("SELECT 1 FROM PartTabelleBenutzDef").has_value());
        EXPECT_TRUE(nothingLeftAside());
        // A failed commit must not leave the connection inside its transaction, or its next use
        // would start there.
        EXPECT_FALSE(deleter.inTransaction());
        // The fixture clears only the main table, so this row would otherwise pile up in the next
        // round.
        connection.execute("DELETE FROM PartTabelleBenutzDef");
    }
}

// A name as long as the file system allows (or nearly) still leaves room for the hidden
// name the file is set aside under: file and entry go, an assembly with its configuration.
TEST_F(DeleteDocumentFileAndEntryTest, ADocumentOfTheLongestNamesGoes)
{
    // The names are 240, 254 and 255 bytes long: 236 + 4, 125 letters of two UTF-8 bytes each + 4,
    // and 251 + 4. The last reaches the 255 bytes common Linux file systems allow, and its
    // configuration file is just as long.
    struct Case {
        QString name;
        QString table;
    } const cases[] = {
        {QString(236, u'W') + QStringLiteral(".par"), QStringLiteral("PartTabelle")},
        {QString(125, u'\u00e4') + QStringLiteral(".par"), QStringLiteral("PartTabelle")},  // 254 bytes
        {QString(251, u'B') + QStringLiteral(".asm"), QStringLiteral("AssembTabelle")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.size());
        const QString path = document(c.name, c.table);
        // Only the assembly round creates this file; for the two parts the path merely names
        // something that does not exist.
        const QString configuration = path.chopped(3) + QStringLiteral("cfg");
        if (c.table == QStringLiteral("AssembTabelle")) {
            QFile file(configuration);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        const records::FileDeletion deletion = records::DeleteDocumentFileAndEntry(connection, request(path, c.table));
        EXPECT_EQ(deletion.outcome, Outcome::Deleted);
        EXPECT_TRUE(deletion.kept.isEmpty());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_FALSE(QFile::exists(configuration));
        EXPECT_FALSE(rowStands(c.table));
        EXPECT_TRUE(nothingLeftAside());
    }
}

// Before a file is deleted it must stand there: a file that is gone and one whose folder
// cannot be read are told apart.
TEST_F(DeleteDocumentFileAndEntryTest, TheFileToDeleteIsToldGoneOrOutOfReach)
{
    const QString there = document(QStringLiteral("Welle.par"));
    // A link pointing to itself cannot be resolved, so a path below it stands for a folder that
    // cannot be read.
    QFile::link(rootPath(QStringLiteral("Schleife")), rootPath(QStringLiteral("Schleife")));
    // "Fehlt.par" counts as gone because its folder can be read and still holds "Welle.par"; below
    // the looping link no such statement is possible.
    struct Case {
        QString path;
        const char* cause;  // nullptr: no box
    } const cases[] = {
        {there, nullptr},
        {rootPath(QStringLiteral("cad/Fehlt.par")), "Datei ist nicht vorhanden."},
        {rootPath(QStringLiteral("Schleife/Welle.par")), "Das Verzeichnis fehlt, ist leer oder kann nicht gelesen werden."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // The answer has to be waiting before the call, since the box is shown during it.
        if (c.cause)
            ui.queueAnswer(ui::Answer::Ok);
        EXPECT_EQ(records::FileIsThereToDelete(ui, nullptr, c.path), c.cause == nullptr);
        if (c.cause) {
            EXPECT_TRUE(boxShown(QStringLiteral("Fehler Löschen"),
                                 QStringLiteral("Fehler beim Löschen Datei im Verzeichnis!\r\n\r\n") + c.path
                                     + QStringLiteral("\r\n\r\nMögliche Ursache:\r\n") + QString::fromUtf8(c.cause)));
        }
    }
    // Also covers the first case, where the file stands and no box may appear.
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
