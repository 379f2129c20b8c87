/*
 * Checks the sync of properties and document links by storing rows, filling the record as an
 * import would, and reading the tables back after one sync() call. Fixture and stored rows share
 * the pair 4711/A and the same project, author and status, so a row differs from the record only
 * where a test makes it differ. Tables are read in rowid order, which puts surviving rows before
 * the added ones and lets a test tell an update from a delete with a new insert.
 */
#include "quandor/import/UserPropsSync.h"

#include "common/records/DocumentRecord.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/import/EventLog.h"
#include "testing/database/DatabaseTest.h"

#include <QStringList>

namespace {

class UserPropsSyncTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        log.ui = &ui;
        // No box is scripted in this fixture, so the failure test looks at the collected errors
        // and the log flag.
        log.EventMode = 2;
        log.ShowModuleErrorBox = [this](const runtime::Error& error) { errors.append(error.description()); };
        record.DokuBez = "4711";
        record.RevBez = "A";
        record.Status = 1;
        record.Projekt = "P";
        record.Autor = "meier";
    }

    // The author is the fixture's, and editor and material are empty as in its record, so with the
    // default arguments only name and value can differ.
    void stored(const QString& table, const QString& name, const QString& value, int status = 1,
                const QString& projekt = "P")
    {
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, Name, Wert, Type, Status, Projekt, Autor, "
                                          "Bearbeiter, Material) VALUES ('4711', 'A', ?, ?, 'Text', ?, ?, 'meier', '', '')")
                               .arg(table),
                           {name, value, status, projekt});
    }
    void property(int slot, const QString& name, const QString& value) { record.BenutzDef[slot] = {name, value, "Text"}; }
    bool sync(const QString& table = "PartTabelle", bool standard = true)
    {
        // The path is fixed; links stored by a test must carry the same one to be found by the
        // sync.
        return dbimport::SyncUserPropsAndZusDoku(log, connection, record, table, standard, "/cad/Welle.par");
    }
    // The rows of a table as "Name=Wert/Status/Projekt", in their order.
    QStringList rows(const QString& table = "PartTabelleBenutzDef")
    {
        // Null columns read as empty text, so a row with only a name shows as "Kaputt=//".
        QStringList result;
        db::Recordset set(connection, QStringLiteral("SELECT Name, Wert, Status, Projekt FROM %1 ORDER BY rowid").arg(table),
                          {}, db::LockType::ReadOnly);
        for (; !set.eof(); set.moveNext())
            result.append(set.field(0).textOrEmpty() + '=' + set.field(1).textOrEmpty() + '/' +
                          set.field(2).textOrEmpty() + '/' + set.field(3).textOrEmpty());
        return result;
    }
    QStringList column(const QString& sql)
    {
        QStringList result;
        db::Recordset set(connection, sql, {}, db::LockType::ReadOnly);
        for (; !set.eof(); set.moveNext())
            result.append(set.field(0).textOrEmpty());
        return result;
    }

    ui::ScriptedUi ui;
    EventLog log;
    records::DocumentRecord record;
    QStringList errors;
};

TEST_F(UserPropsSyncTest, StoredRowsMatchedIgnoringCaseUpdatedDeletedAndNewOnesAdded)
{
    stored("PartTabelleBenutzDef", "Farbe", "rot");
    // The value matches, so the change to status 1 shows that the other columns are compared as
    // well.
    stored("PartTabelleBenutzDef", "Gewicht", "3", 0);  // same value, other status
    stored("PartTabelleBenutzDef", "Alt", "x");  // the file no longer has it
    // The first "Farbe" row uses up the record's entry, so this one finds no match and is deleted.
    stored("PartTabelleBenutzDef", "Farbe", "blau");  // a second row of the name
    stored("PartTabelleBenutzDef", "Leer", "voll");
    property(0, "FARBE", "Rot");
    property(1, "Gewicht", "3");
    // An empty value clears the stored "voll" but keeps the row.
    property(2, "Leer", "");
    property(3, "Lang", QString(300, 'w'));
    property(4, QString(60, 'n'), "kurz");

    ASSERT_TRUE(sync());
    // Farbe keeps its stored spelling, as only the case differs. The two new properties follow in
    // slot order, cut to 255 characters of value and 50 of name.
    EXPECT_EQ(rows(), QStringList({"Farbe=rot/1/P", "Gewicht=3/1/P", "Leer=/1/P",
                                   "Lang=" + QString(255, 'w') + "/1/P", QString(50, 'n') + "=kurz/1/P"}));
    EXPECT_TRUE(record.BenutzDef[0].Name.isEmpty());  // found stored: emptied
    EXPECT_EQ(record.BenutzDef[3].Wert.size(), 255);
    EXPECT_TRUE(errors.isEmpty());
}

// With no named property and no additional document, both phases are skipped; an empty record does
// not count as an order to delete.
TEST_F(UserPropsSyncTest, NothingInTheFileLeavesTheStoredRows)
{
    stored("PartTabelleBenutzDef", "Farbe", "rot");
    connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES ('/cad/Welle.par', "
                       "'/doc/a.pdf')");
    ASSERT_TRUE(sync());
    EXPECT_EQ(rows(), QStringList({"Farbe=rot/1/P"}));
    EXPECT_EQ(column("SELECT ZusDokufilename FROM VerbindungPartZusDoku"), QStringList({"/doc/a.pdf"}));
}

TEST_F(UserPropsSyncTest, AdditionalDocumentsLinkedOnceWithTiffRowsAndTheJMark)
{
    // The first link matches slot 0 and stays; the second has no entry in the record and is
    // deleted.
    connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES ('/cad/Welle.par', "
                       "'/doc/A.pdf'), ('/cad/Welle.par', '/doc/weg.pdf')");
    connection.execute("INSERT INTO TIFFTabelle (Dateiname, filename) VALUES ('alt.tif', '/doc/alt.tif')");
    record.ZusDoku[0] = "/doc/A.pdf";  // linked already
    record.ZusDoku[1] = "/doc/Plan.TIF";
    record.ZusDoku[2] = "/doc/alt.tif";  // its TIFF row exists already
    record.ZusDoku[3] = "/doc/Blatt.tif/J";
    record.ZusDoku[4] = "/doc/plan.tif";  // another file than Plan.TIF

    ASSERT_TRUE(sync());
    EXPECT_EQ(column("SELECT ZusDokufilename FROM VerbindungPartZusDoku ORDER BY rowid"),
              QStringList({"/doc/A.pdf", "/doc/Plan.TIF", "/doc/alt.tif", "/doc/Blatt.tif/J", "/doc/plan.tif"}));
    EXPECT_EQ(column("SELECT ZusDokuDateiname FROM VerbindungPartZusDoku ORDER BY rowid").at(3), "Blatt.tif/J");
    // The existing row for alt.tif is refused as a duplicate without stopping the sync, and the
    // document with the "/J" mark gets no row here.
    EXPECT_EQ(column("SELECT filename FROM TIFFTabelle ORDER BY rowid"),
              QStringList({"/doc/alt.tif", "/doc/Plan.TIF", "/doc/plan.tif"}));
}

// Without the standard tables the TIFF document in the record is ignored, even though the property
// is stored.
TEST_F(UserPropsSyncTest, ASpecialTableGetsThePropertiesButNoLinks)
{
    property(0, "Farbe", "rot");
    record.ZusDoku[0] = "/doc/Plan.tif";
    ASSERT_TRUE(sync("STbl2Tabelle", false));
    EXPECT_EQ(rows("STbl2TabelleBenutzDef"), QStringList({"Farbe=rot/1/P"}));
    EXPECT_TRUE(column("SELECT filename FROM TIFFTabelle").isEmpty());
    EXPECT_TRUE(column("SELECT Dokufilename FROM VerbindungPartZusDoku").isEmpty());
}

TEST_F(UserPropsSyncTest, AFailureIsReportedAndLeavesNoRowsOfTheSync)
{
    stored("PartTabelleBenutzDef", "Alt", "x");
    // Wert and Status are left out and so are Null, which the sync refuses when it reads this row.
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name) VALUES ('4711', 'A', 'Kaputt')");
    property(0, "Farbe", "rot");
    EXPECT_FALSE(sync());
    // "Alt" has no entry in the record and is deleted before the sync reaches "Kaputt"; its
    // presence here shows the rollback.
    EXPECT_EQ(rows(), QStringList({"Alt=x/1/P", "Kaputt=//"}));
    EXPECT_EQ(errors.size(), 1);
    EXPECT_TRUE(log.EventLoggedForFile);
}

}  // namespace
