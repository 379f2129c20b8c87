/*
 * Checks the look-ups by key and by path, with the three kinds of answer kept apart: a value, not
 * found, and nullopt after a reported failure. Output variables start as "vorher" or keep values
 * from an earlier call, which shows whether a look-up left them alone. Keys are tried in other
 * letter case and match, while paths in other letter case must not.
 */
#include "brenvik/records/DocumentLookups.h"

#include "brenvik/records/RecordsTest.h"

namespace {

// Two saved parts are present in every test; the expectations rely on their status 1 and editor
// "huber".
class DocumentLookupsTest : public RecordsTest {
protected:
    void SetUp() override
    {
        RecordsTest::SetUp();
        plantSaved("PartTabelle", "O'Neil", "A", "/mnt/cad/O'Neil-A.par");
        plantSaved("PartTabelle", "Welle", "B", "/mnt/cad/Welle-B.par");
    }

    // Answers the warning and the error box of a failure.
    void answerFailure()
    {
        // Needed before each look-up that is expected to fail, because both boxes wait for an
        // answer.
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
    }
};

TEST_F(DocumentLookupsTest, StatusAndEditorOfADocument)
{
    QString editor = "vorher";
    EXPECT_EQ(records::ReadStatusAndEditor(state, "PartTabelle", "o'neil", "a", editor), 1);
    EXPECT_EQ(editor, "huber");
    EXPECT_EQ(records::ReadEditor(state, "PartTabelle", "WELLE", "b"), QString("huber"));

    // No Bearbeiter is given, so the column is Null; the same row serves both readers below, which
    // treat Null differently.
    plant("PartTabelle", {{"DokuBez", "Neu"}, {"RevBez", "0"}, {"Status", 0}});
    EXPECT_EQ(records::ReadStatusAndEditor(state, "PartTabelle", "Neu", "0", editor), 0);
    EXPECT_TRUE(editor.isNull());  // a Null editor is passed on

    answerFailure();
    // Where ReadStatusAndEditor passes on a null text, ReadEditor fails with error 94.
    EXPECT_EQ(records::ReadEditor(state, "PartTabelle", "Neu", "0"), std::nullopt);  // Null read as text
    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Lesen Bearbeiter vom auszutauschenden Dokument!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. 94"));
}

TEST_F(DocumentLookupsTest, AMissingDocumentIsAFailureForStatusAndEditor)
{
    QString editor = "vorher";
    answerFailure();
    EXPECT_EQ(records::ReadStatusAndEditor(state, "PartTabelle", "Fehlt", "A", editor), std::nullopt);
    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Lesen Status vom auszutauschenden Dokument!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. 0 "));
    // The missing row is noticed before the editor is written, so the old text survives.
    EXPECT_EQ(editor, "vorher");

    answerFailure();
    EXPECT_EQ(records::ReadEditor(state, "PartTabelle", "Fehlt", "A"), std::nullopt);
    EXPECT_TRUE(boxShown("Modul: Fehler", "Fehler beim Lesen Bearbeiter vom auszutauschenden Dokument!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Fehler Nr. 0 "));
}

TEST_F(DocumentLookupsTest, TheKeyOfAModelFileIsFoundInItsTypesTable)
{
    // A second type of model file, to show that the ending selects the table and that
    // SheetMTabelle is searched for .psm.
    plantSaved("SheetMTabelle", "Blech", "0", "/mnt/cad/Blech.psm");
    QString dokuBez = "vorher";
    QString revBez = "vorher";
    // The upper-case ending still selects PartTabelle, but the path itself must match exactly.
    // Comparing the optional with false also rules out nullopt, so this is "not found" and not a
    // failure.
    EXPECT_EQ(records::FindDokuBezByFileName(state, "/MNT/CAD/O'NEIL-A.PAR", dokuBez, revBez), false);  // another file
    EXPECT_EQ(dokuBez, "vorher");
    EXPECT_EQ(records::FindDokuBezByFileName(state, "/mnt/cad/O'Neil-A.par", dokuBez, revBez), true);
    EXPECT_EQ(dokuBez, "O'Neil");
    EXPECT_EQ(revBez, "A");
    EXPECT_EQ(records::FindDokuBezByFileName(state, "/mnt/cad/Blech.psm", dokuBez, revBez), true);
    EXPECT_EQ(dokuBez, "Blech");

    // AssembTabelle holds no such path; the key from the previous call stays in place and no box
    // appears.
    EXPECT_EQ(records::FindDokuBezByFileName(state, "/mnt/cad/Fehlt.asm", dokuBez, revBez), false);
    EXPECT_EQ(dokuBez, "Blech");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DocumentLookupsTest, FindDokuBezByFileNameRefusesOtherEndings)
{
    // A draft, a foreign ending and a name without a dot: none of them belongs to a model table.
    for (const char* path : {"/mnt/cad/Welle.dft", "/mnt/cad/Welle.txt", "par"}) {
        QString dokuBez;
        QString revBez;
        // A single answer: the refusal is one message, not the two boxes of a failure.
        ui.queueAnswer(ui::Answer::Ok);
        EXPECT_EQ(records::FindDokuBezByFileName(state, path, dokuBez, revBez), false) << path;
        EXPECT_TRUE(boxShown("Falsche Dateiendung",
                             QString::fromUtf8(path) + "\r\n\r\nDateiendung ist keine Solid Edge-Datei!"));
    }
}

TEST_F(DocumentLookupsTest, ThePathOfADocumentAndTheDocumentOfAPath)
{
    EXPECT_EQ(records::FileNameOfDocument(state, "PartTabelle", "o'neil", "A"), QString("/mnt/cad/O'Neil-A.par"));
    // A null text compares equal to an empty one in Qt, so this holds for the default text
    // returned without a row.
    EXPECT_EQ(records::FileNameOfDocument(state, "PartTabelle", "Fehlt", "A"), QString(""));

    // Planted without Dateiname, so that a found document with a Null file name can be checked
    // below.
    plant("PartTabelle", {{"DokuBez", "Ohne"}, {"RevBez", "0"}, {"filename", "/mnt/cad/ohne.par"}});
    QString dokuBez = "vorher";
    QString revBez = "vorher";
    QString dateiname = "vorher";
    EXPECT_EQ(records::FindDocumentByFileName(state, "PartTabelle", "/mnt/CAD/welle-b.par", dokuBez, revBez, dateiname),
              false);  // another file
    EXPECT_EQ(records::FindDocumentByFileName(state, "PartTabelle", "/mnt/cad/Welle-B.par", dokuBez, revBez, dateiname),
              true);
    EXPECT_EQ(QStringList({dokuBez, revBez, dateiname}), QStringList({"Welle", "B", "Welle-B.par"}));
    EXPECT_EQ(records::FindDocumentByFileName(state, "PartTabelle", "/mnt/cad/ohne.par", dokuBez, revBez, dateiname),
              true);
    // Null is passed on as a null text, replacing the "Welle-B.par" of the call before.
    EXPECT_TRUE(dateiname.isNull());
    EXPECT_EQ(records::FindDocumentByFileName(state, "PartTabelle", "/mnt/x.par", dokuBez, revBez, dateiname), false);
    // Still the key of the last hit: a path that is not found does not touch the outputs.
    EXPECT_EQ(dokuBez, "Ohne");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(DocumentLookupsTest, SpecialTablesAreSearchedInOrder)
{
    // Display names by position: the first belongs to STbl1Tabelle, the second to STbl2Tabelle,
    // the third to STbl3Tabelle.
    state.SpecialTableNames = {"Normteile", "Kaufteile", "Hilfsmittel"};
    plantSaved("STbl1Tabelle", "Schraube", "0", "/mnt/norm/Schraube.par");
    // The same path is in the first and third tables, so the expected "Normteile" proves that the
    // search stops at the first hit.
    plantSaved("STbl3Tabelle", "Schraube", "0", "/mnt/norm/Schraube.par");
    plantSaved("STbl2Tabelle", "Motor", "0", "/mnt/kauf/Motor.asm");
    QString name;
    EXPECT_EQ(records::IsInSpecialTable(state, "/MNT/norm/schraube.par", name), false);  // another file
    EXPECT_EQ(records::IsInSpecialTable(state, "/mnt/norm/Schraube.par", name), true);
    EXPECT_EQ(name, "Normteile");
    EXPECT_EQ(records::IsInSpecialTable(state, "/mnt/kauf/Motor.asm", name), true);
    EXPECT_EQ(name, "Kaufteile");
    EXPECT_EQ(records::IsInSpecialTable(state, "/mnt/cad/O'Neil-A.par", name), false);
    // Nothing was found, so the name is that of the last table searched.
    EXPECT_EQ(name, "Hilfsmittel");

    // The path is not in the first table, so the search goes on to the dropped second one and
    // fails there.
    connection.execute("DROP TABLE STbl2Tabelle");
    answerFailure();
    EXPECT_EQ(records::IsInSpecialTable(state, "/mnt/kauf/Motor.asm", name), std::nullopt);
    // This look-up reports under its own title instead of the usual "Modul: Fehler".
    EXPECT_TRUE(boxShown("Eintrag in Sondertabelle", "Fehler beim Prüfen auf Eintrag in Sondertabelle!"));
}

}  // namespace
