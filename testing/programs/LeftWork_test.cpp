// Work that a program killed in the middle leaves half-way is put right by the next start
// of this user's programs on this computer, and what the close ends is ended: a name
// reserved through the naming assistant whose document was never made, and a deletion of
// a file with its row killed while its commit waited. Each program is the real one,
// started by its driver as its main starts it on a database made here; a kill is SIGKILL.

#include "common/secrets/ZipPasswordSeal.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/Connection.h"
#include "platform/os/Identity.h"
#include "testing/core/ProgramSession.h"
#include "testing/database/DatabaseTest.h"
#include "testing/programs/DriverCall.h"
#include "testing/programs/KillPoint.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <optional>

namespace {

// The bound of a wait for a program's state: it judges a hang, not the machine's speed.
constexpr int kStateWaitMs = 120000;

class LeftWorkTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        session.emplace(root());
        secrets::installZipDefaults(connection);
        const QString folder = rootPath(QStringLiteral("home/Dokumente und Einstellungen Kelvana/Datenbank_Pfad"));
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile pathFile(folder + QStringLiteral("/Kelvana.ini"));
        ASSERT_TRUE(pathFile.open(QIODevice::WriteOnly));
        pathFile.write(databasePath().toUtf8() + "\r\n");
        // The new-document page offers a part only with its template.
        const QString part = cad::writeSampleTemplates(rootPath(QStringLiteral("Vorlagen"))).first();
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) "
                           "VALUES (?, 'Template', 'Pfadname', 'Part', ?)",
                           {os::loginName(), part});
    }
    void TearDown() override
    {
        session.reset();
        DatabaseTest::TearDown();
    }

    // Starts the driver in state and waits until it holds it.
    ::testing::AssertionResult start(QProcess& driver, const char* program, const char* state)
    {
        driver.setProcessEnvironment(session->environment());
        driver.start(QString::fromUtf8(program), {QString::fromUtf8(state), root()});
        if (!driver.waitForReadyRead(kStateWaitMs) || driver.readLine().trimmed() != "ready")
            return ::testing::AssertionFailure() << state << ": " << driver.readAllStandardError().toStdString();
        return ::testing::AssertionSuccess();
    }
    static void kill(QProcess& driver)
    {
        driver.kill();
        driver.waitForFinished(kStateWaitMs);
    }
    // The file the deleting drivers delete, with its row W1/10 (status 1, the user's own).
    QString deletedDocumentWithRow()
    {
        const QString path = signaldriver::deletedDocument(root());
        QDir().mkpath(rootPath(QStringLiteral("cad")));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("Welle");
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Status, Autor) "
                           "VALUES ('W1', '10', 'Welle.par', ?, 1, ?)",
                           {path, os::loginName()});
        return path;
    }
    // The tables that hold the name the driver reserves.
    QStringList reservedIn()
    {
        QStringList tables;
        for (const char* table : {"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"})
            if (connection.firstRow(QStringLiteral("SELECT 1 FROM %1 WHERE DokuBez = 'Reserviert'").arg(QLatin1String(table))))
                tables << QString::fromLatin1(table);
        return tables;
    }
    // Puts another document beside the reserved name, as a working folder holds: an empty
    // folder may be a share's mount point while the share is away, and keeps the reservation.
    void furnishReservedFolder()
    {
        const std::optional<QVariantList> row =
            connection.firstRow("SELECT filename FROM PartTabelle WHERE DokuBez = 'Reserviert'");
        ASSERT_TRUE(row.has_value());
        const QString folder = row->at(0).toString().section(u'/', 0, -2);
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile other(folder + QStringLiteral("/Anderes.par"));
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    }
    // The files set aside in the documents' folder.
    QStringList setAside() const
    {
        return QDir(rootPath(QStringLiteral("cad"))).entryList({QStringLiteral(".Welle.par.*")}, QDir::Files | QDir::Hidden);
    }

    std::optional<ProgramSession> session;
};

TEST_F(LeftWorkTest, AReservationOfAKilledBrenvikIsLetGoAtItsNextStart)
{
    QProcess reserving;
    ASSERT_TRUE(start(reserving, BRENVIK_DRIVER, "reserved"));
    ASSERT_EQ(reservedIn().size(), 1);
    kill(reserving);
    ASSERT_EQ(reservedIn().size(), 1) << "the kill leaves the row";
    furnishReservedFolder();

    QProcess next;
    ASSERT_TRUE(start(next, BRENVIK_DRIVER, "started"));
    EXPECT_TRUE(reservedIn().isEmpty()) << "the name is free again";
    EXPECT_TRUE(endsOnSigterm(next));
}

TEST_F(LeftWorkTest, AReservationIsLetGoWhenBrenvikCloses)
{
    QProcess reserving;
    ASSERT_TRUE(start(reserving, BRENVIK_DRIVER, "reserved"));
    ASSERT_EQ(reservedIn().size(), 1);
    furnishReservedFolder();
    EXPECT_TRUE(endsOnSigterm(reserving));
    EXPECT_TRUE(reservedIn().isEmpty());
}

// Killed between the file and its row: the row never committed, so the next start of
// either program puts the file back under its name.
TEST_F(LeftWorkTest, AFileSetAsideByAKilledDeletionIsBackAtTheNextStart)
{
    for (const char* nextProgram : {BRENVIK_DRIVER, TORMIDA_DRIVER}) {
        SCOPED_TRACE(nextProgram);
        const QString path = deletedDocumentWithRow();
        QFile file(path);
        QProcess deleting;
        ASSERT_TRUE(start(deleting, BRENVIK_DRIVER, "deleting"));
        // Another workstation's read keeps the deletion's commit waiting.
        const db::Connection reader = db::Connection::open(databasePath(), {.standsForAnotherWorkstation = true});
        reader.execute("BEGIN");
        reader.firstRow("SELECT COUNT(*) FROM PartTabelle");
        deleting.write("los\n");
        ASSERT_TRUE(deleting.waitForReadyRead(kStateWaitMs));
        ASSERT_EQ(deleting.readLine().trimmed(), "waiting") << deleting.readAllStandardError().toStdString();
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(setAside().size(), 1);
        kill(deleting);
        reader.execute("ROLLBACK");
        ASSERT_TRUE(connection.firstRow("SELECT 1 FROM PartTabelle WHERE DokuBez = 'W1'")) << "the row never went";

        QProcess next;
        ASSERT_TRUE(start(next, nextProgram, "started"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the file is back under its name";
        EXPECT_EQ(file.readAll(), "Welle");
        file.close();
        EXPECT_TRUE(setAside().isEmpty());
        EXPECT_TRUE(endsOnSigterm(next));
        connection.execute("DELETE FROM PartTabelle");
        QFile::remove(path);
    }
}

// Killed once the deletion committed, before its set-aside file went; another user then
// reserved the freed name. The next start takes the file away for good: it was the
// deleted row's, never the reservation's. Each program deletes, the other one starts.
TEST_F(LeftWorkTest, AFileOfACommittedDeletionNeverComesBackUnderAnotherRow)
{
    struct Road {
        const char* deleting;
        const char* next;
    } const roads[] = {{BRENVIK_DRIVER, TORMIDA_DRIVER}, {TORMIDA_DRIVER, BRENVIK_DRIVER}};
    for (const Road& road : roads) {
        SCOPED_TRACE(road.deleting);
        const QString path = deletedDocumentWithRow();
        QProcess deleting;
        ASSERT_TRUE(start(deleting, road.deleting, "deleted"));
        ASSERT_TRUE(deleting.waitForFinished(kStateWaitMs));
        if (deleting.exitStatus() == QProcess::NormalExit && deleting.exitCode() == signaldriver::kNoKillPoint)
            GTEST_SKIP() << "no kill point on this system";
        ASSERT_EQ(deleting.exitStatus(), QProcess::CrashExit) << deleting.readAllStandardError().toStdString();
        ASSERT_FALSE(connection.firstRow("SELECT 1 FROM PartTabelle WHERE DokuBez = 'W1'")) << "the deletion committed";
        ASSERT_FALSE(QFile::exists(path));
        ASSERT_EQ(setAside().size(), 1);
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Autor) "
                           "VALUES ('Reserviert', '0', 'Welle.par', ?, 'mueller')",
                           {path});

        QProcess next;
        ASSERT_TRUE(start(next, road.next, "started"));
        EXPECT_FALSE(QFile::exists(path)) << "the deleted file is back under the reservation";
        EXPECT_TRUE(setAside().isEmpty());
        EXPECT_TRUE(connection.firstRow("SELECT 1 FROM PartTabelle WHERE DokuBez = 'Reserviert'"));
        EXPECT_TRUE(endsOnSigterm(next));
        connection.execute("DELETE FROM PartTabelle");
        QFile::remove(path);
    }
}

}  // namespace
