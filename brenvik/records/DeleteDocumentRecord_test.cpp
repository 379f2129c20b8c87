/*
 * Checks the four outcomes of deleting the current document, and which rows of its satellite
 * tables go with it. The fixture plants the satellites but no document row; the tests plant that
 * themselves, which decides whether the entry is found by key, by path or not at all. The counts
 * from satellites() then show what was removed.
 */
#include "brenvik/records/DeleteDocumentRecord.h"

#include "brenvik/records/RecordsTest.h"

namespace {

// Used both as the shown document's path and in the satellite rows, which must match it exactly to
// be found.
const QString kDeletedPath = QStringLiteral("/mnt/cad/Getriebe-A.asm");

class DeleteDocumentRecordTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        state.CurrentTableName = "AssembTabelle";
        state.DocumentInDatabase = true;
        state.CurrentDocument.DokuBez = "Getriebe";
        state.CurrentDocument.RevBez = "A";
        state.CurrentDocument.Dateiname = "Getriebe-A.asm";
        state.CurrentDocument.filename = kDeletedPath;
        plant("AssembTabelleBenutzDef", {{"DokuBez", "Getriebe"}, {"RevBez", "A"}, {"Name", "Farbe"}, {"Wert", "rot"}});
        plant("VerbindungPartZusDoku", {{"Dokufilename", kDeletedPath}, {"ZusDokufilename", "/mnt/cad/G.pdf"}});
        plant("ZusBauPart", {{"Assembfilename", kDeletedPath}, {"Part", "/mnt/cad/Welle.par"}});
        // Belongs to another assembly though it names the same part, so it must survive every
        // delete.
        plant("ZusBauPart", {{"Assembfilename", "/mnt/cad/Andere.asm"}, {"Part", "/mnt/cad/Welle.par"}});
        // Two workflow rows for the same file that differ in ADNutzer; with forwarding on, one of
        // them goes and the other stays.
        plant("CheckInOut", {{"filenameNutzer", kDeletedPath}, {"ADNutzer", 5}});
        plant("CheckInOut", {{"filenameNutzer", kDeletedPath}, {"ADNutzer", 1}});
    }

    // Rows left of the document's satellites: user properties, its links, its workflow rows.
    QList<int> satellites()
    {
        // Right after SetUp the counts are 1, 1, 2, 2; the tests compare against these.
        return {rowCount("AssembTabelleBenutzDef"), rowCount("VerbindungPartZusDoku"), rowCount("ZusBauPart"),
                rowCount("CheckInOut")};
    }
};

TEST_F(DeleteDocumentRecordTest, DeletesTheRowAndItsSatellitesByKey)
{
    plantSaved("AssembTabelle", "Getriebe", "A", kDeletedPath);
    state.ForwardOn = 1;
    EXPECT_EQ(records::DeleteDocumentRecord(state), records::DeleteOutcome::Deleted);
    EXPECT_EQ(rowCount("AssembTabelle"), 0);
    // The user property and the link are gone, the other assembly's part row is left, and one of
    // the two workflow rows remains.
    EXPECT_EQ(satellites(), (QList<int>{0, 0, 1, 1}));
    EXPECT_FALSE(state.DocumentInDatabase);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DeleteDocumentRecordTest, FallsBackToTheFullPathNeverTheFileName)
{
    // The shown key is Getriebe/A, but the row of its path has revision B, so the key finds
    // nothing and the path decides.
    plantSaved("AssembTabelle", "Getriebe", "B", kDeletedPath);
    plantSaved("AssembTabelle", "Anderes", "A", "/mnt/alt/Getriebe-A.asm");  // same file name elsewhere
    plant("AssembTabelleBenutzDef", {{"DokuBez", "Getriebe"}, {"RevBez", "B"}, {"Name", "Farbe"}});
    EXPECT_EQ(records::DeleteDocumentRecord(state), records::DeleteOutcome::Deleted);
    EXPECT_FALSE(stored("AssembTabelle", "Getriebe", "B", "DokuBez").isValid());
    EXPECT_TRUE(stored("AssembTabelle", "Anderes", "A", "DokuBez").isValid());
    // The user property of revision B went with the row found, so the 1 left is that of revision
    // A. Link and part rows go by path.
    EXPECT_EQ(satellites(), (QList<int>{1, 0, 1, 2}));  // workflow rows stay while forwarding is off
}

// The row of the document's key names another file (the shown one is a copy of it): that
// file's row and properties stay.
TEST_F(DeleteDocumentRecordTest, ADocumentWithoutRowIsReportedAndNothingGoes)
{
    plantSaved("AssembTabelle", "Getriebe", "A", "/mnt/alt/Getriebe-A.asm");
    ui.expectBoxContaining("DozezazAZ: Fehler", "Dokument wurde in der Datenbank nicht gefunden!");
    EXPECT_EQ(records::DeleteDocumentRecord(state), records::DeleteOutcome::NotFound);
    EXPECT_EQ(rowCount("AssembTabelle"), 1);
    // Same counts as after SetUp: without a matching row the satellites are not touched either.
    EXPECT_EQ(satellites(), (QList<int>{1, 1, 2, 2}));
    EXPECT_TRUE(state.DocumentInDatabase);
}

TEST_F(DeleteDocumentRecordTest, NothingSelectedAndFailuresDeleteNothing)
{
    // Clears all fields, including the key and file name that the selection check looks at.
    state.CurrentDocument = {};
    ui.expectBox("DA-Zada: Fehler", "Es ist kein Dokument ausgewählt!");
    EXPECT_EQ(records::DeleteDocumentRecord(state), records::DeleteOutcome::NothingSelected);

    // A DokuBez alone passes the selection check, so the call gets as far as the table name.
    state.CurrentDocument.DokuBez = "Getriebe";
    state.CurrentDocument.filename = kDeletedPath;
    // Not a document table, which makes the delete throw.
    state.CurrentTableName = "Ini";
    ui.expectBox("Modul: Fehler", "Fehler beim Löschen Datensatz aus der Datenbank!");
    // Answers the error box that follows the expected warning.
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(records::DeleteDocumentRecord(state), records::DeleteOutcome::Failed);
    EXPECT_EQ(satellites(), (QList<int>{1, 1, 2, 2}));
}

}  // namespace
