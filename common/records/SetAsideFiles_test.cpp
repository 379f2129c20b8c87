#include "common/records/SetAsideFiles.h"

#include "testing/core/HandMount.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A deletion killed with its file set aside: the next start settles the file by its row.
class SetAsideFilesTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        QDir().mkpath(rootPath(QStringLiteral("cad")));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("Welle");
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES ('W1', 'A', ?)", {path});
    }

    // Sets the file aside for the deletion of row W1/A in a process that then ends at once,
    // as a kill ends it.
    void setAsideAndDie(const QString& database) { setAsideAndDie(database, path, kRow); }
    // The same for the deletion of row of the file at file.
    void setAsideAndDie(const QString& database, const QString& file, const records::DeletedEntry& row)
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            records::SetAsideFiles files(notes, {database, QStringLiteral("PartTabelle"), file, row});
            ::_exit(files.setAside(file) == records::SetAsideFiles::Outcome::Done ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        ASSERT_FALSE(QFile::exists(file));
    }
    QStringList aside() const
    {
        return QDir(rootPath(QStringLiteral("cad"))).entryList({QStringLiteral(".Welle.par.geloescht-*")},
                                                                QDir::Files | QDir::Hidden);
    }

    // Makes the set-aside file immutable (or mutable again); false where the file system or
    // the user's rights offer no such flag.
    bool setImmutable(bool on) const
    {
        const QByteArray name = QFile::encodeName(rootPath(QStringLiteral("cad/")) + aside().value(0));
        const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        int flags = 0;
        const bool set = fd >= 0 && ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0
                         && (flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL,
                             ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0);
        if (fd >= 0)
            ::close(fd);
        return set;
    }

    const QString path = rootPath(QStringLiteral("cad/Welle.par"));
    const QString notes = rootPath(QStringLiteral("Notizen"));
    const records::DeletedEntry kRow{QStringLiteral("W1"), QStringLiteral("A")};
};

TEST_F(SetAsideFilesTest, AFileWhoseRowStandsIsPutBackAndOneWhoseRowWentIsRemoved)
{
    for (const bool committed : {false, true}) {
        SCOPED_TRACE(committed);
        setAsideAndDie(databasePath());
        ASSERT_EQ(aside().size(), 1);
        if (committed)
            connection.execute("DELETE FROM PartTabelle");
        const records::LeftDeletions done = records::PutRightLeftDeletions(connection, notes);
        EXPECT_EQ(done.putBack, committed ? QStringList() : QStringList{path});
        EXPECT_EQ(done.removed, committed ? QStringList{path} : QStringList());
        EXPECT_TRUE(done.unsettled.isEmpty());
        EXPECT_EQ(QFile::exists(path), !committed);
        EXPECT_TRUE(aside().isEmpty());
        const records::LeftDeletions again = records::PutRightLeftDeletions(connection, notes);
        EXPECT_TRUE(again.putBack.isEmpty() && again.removed.isEmpty() && again.unsettled.isEmpty());
    }
}

// A put-back that ended before its note went: the file is back under its name, so the
// note is settled, the file left as it is.
TEST_F(SetAsideFilesTest, ANoteWhoseFileIsBackUnderItsNameIsSettled)
{
    setAsideAndDie(databasePath());
    ASSERT_TRUE(QFile::rename(rootPath(QStringLiteral("cad/")) + aside().value(0), path));
    const records::LeftDeletions done = records::PutRightLeftDeletions(connection, notes);
    EXPECT_TRUE(done.putBack.isEmpty() && done.removed.isEmpty() && done.unsettled.isEmpty());
    EXPECT_TRUE(os::HeldNote::takeLeft(notes).empty());
    EXPECT_TRUE(QFile::exists(path));
}

// The deletion's files lie on a share mounted by hand (at its top and in a folder of it),
// and the share is away at the next start: its mount point reads as an empty folder, so
// neither note is settled; mounted again, the start after puts both files back.
TEST_F(SetAsideFilesTest, ANoteOnAShareThatIsAwayWaitsUntilTheShareIsBack)
{
    HandMount share(rootPath(QStringLiteral("Server/cad")), rootPath(QStringLiteral("Laufwerk")));
    if (!share.mounted())
        GTEST_SKIP() << qPrintable(share.whyNot());
    const QStringList files{rootPath(QStringLiteral("Laufwerk/Oben.par")),
                            rootPath(QStringLiteral("Laufwerk/Teile/Welle.par"))};
    for (qsizetype i = 0; i < files.size(); ++i) {
        QDir().mkpath(files[i].section(u'/', 0, -2));
        QFile file(files[i]);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Teil");
        file.close();
        const records::DeletedEntry row{QStringLiteral("S%1").arg(i), QStringLiteral("A")};
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES (?, ?, ?)",
                           {row.dokuBez, row.revBez, files[i]});
        setAsideAndDie(databasePath(), files[i], row);
    }
    const auto asSet = [](const QStringList& paths) { return QSet<QString>(paths.begin(), paths.end()); };
    ASSERT_TRUE(share.unmount());
    EXPECT_EQ(asSet(records::PutRightLeftDeletions(connection, notes).unsettled), asSet(files));
    ASSERT_TRUE(share.mount());
    EXPECT_EQ(asSet(records::PutRightLeftDeletions(connection, notes).putBack), asSet(files));
    for (const QString& path : files) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
        EXPECT_EQ(file.readAll(), "Teil");
    }
}

// A row naming the file in other letters is another file's: the set-aside file goes.
TEST_F(SetAsideFilesTest, ARowOfTheSamePathInOtherLettersIsNotTheFilesRow)
{
    setAsideAndDie(databasePath());
    connection.execute("UPDATE PartTabelle SET filename = ?", {path.toUpper()});
    EXPECT_EQ(records::PutRightLeftDeletions(connection, notes).removed, QStringList{path});
}

TEST_F(SetAsideFilesTest, WhatCannotBeSettledNowWaitsForALaterStart)
{
    // Another database's deletion waits for a start on it.
    setAsideAndDie(rootPath(QStringLiteral("Andere.kvdb")));
    EXPECT_TRUE(records::PutRightLeftDeletions(connection, notes).putBack.isEmpty());
    EXPECT_EQ(aside().size(), 1);
    QFile::copy(databasePath(), rootPath(QStringLiteral("Andere.kvdb")));
    const db::Connection otherDatabase = db::Connection::open(rootPath(QStringLiteral("Andere.kvdb")));
    // A new file under the name keeps the set-aside one aside, and its note.
    QFile newcomer(path);
    newcomer.open(QIODevice::WriteOnly);
    newcomer.write("Neu");
    newcomer.close();
    EXPECT_EQ(records::PutRightLeftDeletions(otherDatabase, notes).unsettled, QStringList{path});
    EXPECT_EQ(aside().size(), 1);
    QFile::remove(path);
    EXPECT_EQ(records::PutRightLeftDeletions(otherDatabase, notes).putBack, QStringList{path});
    QFile back(path);
    back.open(QIODevice::ReadOnly);
    EXPECT_EQ(back.readAll(), "Welle");
}

// The entry's deletion committed but its set-aside file would not go: the note stays, and a
// later start removes the file.
TEST_F(SetAsideFilesTest, ASetAsideFileThatWouldNotGoKeepsItsNote)
{
    {
        records::SetAsideFiles files(notes, {databasePath(), QStringLiteral("PartTabelle"), path, kRow});
        ASSERT_EQ(files.setAside(path), records::SetAsideFiles::Outcome::Done);
        if (!setImmutable(true))
            GTEST_SKIP() << "no immutable flag here";
        connection.execute("DELETE FROM PartTabelle");
        files.remove();
        ASSERT_TRUE(setImmutable(false));
    }
    EXPECT_EQ(aside().size(), 1);
    EXPECT_EQ(records::PutRightLeftDeletions(connection, notes).removed, QStringList{path});
    EXPECT_TRUE(aside().isEmpty());
}

// After the deletion committed, another row took the freed path (another user's
// reservation): only the row the note names is the file's, so the file goes.
TEST_F(SetAsideFilesTest, OnlyTheDeletedRowTakesItsFileBack)
{
    struct Case {
        const char* what;
        const char* rowsAfter;  // the statement run once the file is aside
        bool back;
    } const cases[] = {
        {"never committed", "UPDATE PartTabelle SET Autor = Autor", true},
        {"committed, the path taken by another row",
         "UPDATE PartTabelle SET DokuBez = 'Reserviert', RevBez = '0'", false},
        {"committed, the key given to another file", "UPDATE PartTabelle SET filename = '/anderswo/Welle.par'", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAsideAndDie(databasePath());
        connection.execute(QString::fromUtf8(c.rowsAfter));
        const records::LeftDeletions done = records::PutRightLeftDeletions(connection, notes);
        EXPECT_EQ(done.putBack, c.back ? QStringList{path} : QStringList());
        EXPECT_EQ(done.removed, c.back ? QStringList() : QStringList{path});
        EXPECT_EQ(QFile::exists(path), c.back);
        EXPECT_TRUE(aside().isEmpty());
        QFile::remove(path);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("Welle");
        connection.execute("DELETE FROM PartTabelle");
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename) VALUES ('W1', 'A', ?)", {path});
    }
}

// A note written before notes named their row (and its file's hidden name, however long)
// is settled as then: by any row of its path.
TEST_F(SetAsideFilesTest, ANoteOfTheFormerKindIsSettledByTheRowsOfItsPath)
{
    const QString asideName = QStringLiteral(".Welle.par.geloescht-00000000000000ab");
    ASSERT_TRUE(QFile::rename(path, rootPath(QStringLiteral("cad/")) + asideName));
    os::HeldNote::write(notes, os::noteText("Kelvana: zum Loeschen beiseitegelegte Datei 1",
                                            {databasePath(), QStringLiteral("PartTabelle"), path, path, asideName}));
    connection.execute("UPDATE PartTabelle SET DokuBez = 'Reserviert'");
    EXPECT_EQ(records::PutRightLeftDeletions(connection, notes).putBack, QStringList{path});
    EXPECT_TRUE(aside().isEmpty());
}

}  // namespace
