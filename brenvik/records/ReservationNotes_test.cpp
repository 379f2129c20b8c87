#include "brenvik/records/ReservationNotes.h"

#include "brenvik/records/RecordsTest.h"
#include "brenvik/records/ReserveDocumentRecord.h"
#include "testing/core/HandMount.h"

#include <QDir>
#include <QFile>

namespace {

class ReservationNotesTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        state.ComputerName = QStringLiteral("PC7");
        // A working folder that holds a document: an empty one may be a share's mount point.
        QDir().mkpath(rootPath("cad"));
        QFile(rootPath("cad/Anderes.par")).open(QIODevice::WriteOnly);
    }
    // Reserves the key W-<n>/0 for the file n.par under folder.
    QString reserve(const QString& n, const QString& folder = QStringLiteral("cad"))
    {
        const QString path = rootPath(folder + "/" + n + ".par");
        EXPECT_TRUE(records::ReserveDocumentRecord(
            state, {"PartTabelle", "W-" + n, "0", n + ".par", records::NameProposal::GivenKey, QString()}, path));
        return path;
    }
    bool reserved(const QString& n) { return stored("PartTabelle", "W-" + n, "0", "DokuBez").isValid(); }
};

// A reservation goes at the close only while no file took it over and it is still the
// reservation as written.
TEST_F(ReservationNotesTest, TheCloseLetsGoOfTheRunsReservationsThatNoFileTookOver)
{
    reserve("ohne");
    QFile(reserve("erstellt")).open(QIODevice::WriteOnly);
    reserve("gespeichert");
    connection.execute("UPDATE PartTabelle SET Geaendert = '2024-03-05 14:07:09' WHERE DokuBez = 'W-gespeichert'");
    reserve("verschoben");
    connection.execute("UPDATE PartTabelle SET filename = '/anderswo/verschoben.par' WHERE DokuBez = 'W-verschoben'");
    for (const char* key : {"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', ?, 'alt')",
                           {QString::fromLatin1(key)});

    records::ReleaseOwnReservations(state);
    EXPECT_FALSE(reserved("ohne"));
    EXPECT_TRUE(reserved("erstellt"));
    EXPECT_TRUE(reserved("gespeichert"));
    EXPECT_TRUE(reserved("verschoben"));
    EXPECT_TRUE(connection.firstRow("SELECT 1 FROM Ini WHERE Feld3 = 'PART' AND Feld4 <> 'alt'").has_value())
        << "the other programs learn of the change";
    records::ReleaseLeftReservations(state);
    EXPECT_EQ(rowCount("PartTabelle"), 3) << "no note is left for the next start";
    EXPECT_TRUE(noFurtherBoxes());
}

// A run that ended without its close (its notes let go unremoved, as a kill lets go)
// leaves its reservations to the next start on the same database.
TEST_F(ReservationNotesTest, TheNextStartLetsGoOfWhatAnEndedRunLeft)
{
    reserve("ohne");
    QFile(reserve("erstellt")).open(QIODevice::WriteOnly);
    state.Reservations.reset();

    BrenvikState elsewhere = state;
    QFile::copy(databasePath(), rootPath("Andere.kvdb"));
    elsewhere.DbConnection = db::Connection::open(rootPath("Andere.kvdb"));
    records::ReleaseLeftReservations(elsewhere);
    EXPECT_TRUE(elsewhere.DbConnection.firstRow("SELECT 1 FROM PartTabelle WHERE DokuBez = 'W-ohne'").has_value())
        << "another database keeps what its own notes name";

    BrenvikState next = state;
    records::ReleaseLeftReservations(next);
    EXPECT_FALSE(reserved("ohne"));
    EXPECT_TRUE(reserved("erstellt"));
    EXPECT_TRUE(noFurtherBoxes());
}

// A folder that cannot be opened (here a link to itself) or that reads empty (a share's
// mount point while the share is away) may still hold the reservation's file: the row stays
// until a start finds the folder again.
TEST_F(ReservationNotesTest, AFolderOutOfReachOrEmptyKeepsTheReservationForALaterStart)
{
    reserve("fern");
    const QString folder = rootPath("cad");
    ASSERT_TRUE(QDir().rename(folder, rootPath("cad-weg")));
    ASSERT_TRUE(QFile::link(folder, folder));
    records::ReleaseOwnReservations(state);
    EXPECT_TRUE(reserved("fern"));
    ASSERT_TRUE(QFile::remove(folder));
    ASSERT_TRUE(QDir().mkpath(folder));
    records::ReleaseLeftReservations(state);
    EXPECT_TRUE(reserved("fern"));
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ASSERT_TRUE(QDir().rename(rootPath("cad-weg"), folder));
    records::ReleaseLeftReservations(state);
    EXPECT_FALSE(reserved("fern"));
    EXPECT_TRUE(noFurtherBoxes());
}

// A reservation in a new project folder that is really empty is let go by the next start
// after a kill: the folder is still the one it was made in.
TEST_F(ReservationNotesTest, AReservationInANewEmptyFolderIsLetGoAtTheNextStart)
{
    QDir().mkpath(rootPath("neu"));
    reserve("leer", "neu");
    state.Reservations.reset();
    records::ReleaseLeftReservations(state);
    EXPECT_FALSE(reserved("leer"));
    EXPECT_TRUE(noFurtherBoxes());
}

// The top of a share mounted by hand that holds nothing yet: while the share is away its
// mount point is another folder, so the reservation stays until the share is back.
TEST_F(ReservationNotesTest, TheMountPointOfAShareThatIsAwayKeepsTheReservationsOfTheShare)
{
    const QString mountPoint = rootPath("W");
    HandMount share(rootPath("server/projekte"), mountPoint);
    if (!share.mounted())
        GTEST_SKIP() << qPrintable(share.whyNot());
    reserve("freigabe", "W");
    state.Reservations.reset();
    ASSERT_TRUE(share.unmount());
    records::ReleaseLeftReservations(state);
    EXPECT_TRUE(reserved("freigabe"));
    ASSERT_TRUE(share.mount());
    records::ReleaseLeftReservations(state);
    EXPECT_FALSE(reserved("freigabe"));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
