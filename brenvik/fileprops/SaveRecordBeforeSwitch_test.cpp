#include "brenvik/fileprops/SaveRecordBeforeSwitch.h"

#include "brenvik/fileprops/FilepropsTest.h"
#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ProgramEnded.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

class SaveRecordBeforeSwitchTest : public FilepropsTest {
protected:
    void SetUp() override
    {
        FilepropsTest::SetUp();
        workbench->show();
        const QString path = sample("Passfeder.par");
        cad::FileProperties file;
        file.open(path, true);
        state.CurrentDocument.DocType = 1;
        ASSERT_TRUE(fileprops::ReadFilePropertiesClean(state, file, state.CurrentDocument, 1, false));
        fileprops::BuildCharacteristicFilter(state);
        state.CurrentTableName = "PartTabelle";
        state.NoDocumentBound = false;
        workbench->Txtfilename->setText(path);
        workbench->TxtDateiName->setText("Passfeder.par");
        workbench->TxtDokuBezNeu->setText("KV-10002");
        workbench->TxtRevBezNeu->setText("A");
    }
};

TEST_F(SaveRecordBeforeSwitchTest, WritesTheRowAndItsUserProperties)
{
    workbench->TxtDokuBezVorh->setText("anderer");
    fileprops::SaveDocumentRecordBeforeSwitch(state);

    EXPECT_EQ(rows("PartTabelle", {"DokuBez", "RevBez", "Dateiname", "Titel"}),
              QStringList({"KV-10002|A|Passfeder.par|Passfeder DIN 6885"}));
    EXPECT_EQ(rows("PartTabelleBenutzDef", {"DokuBez", "Name", "Wert"}),
              QStringList({"KV-10002|Kostenstelle|4711", "KV-10002|Oberfläche|verzinkt"}));
    EXPECT_EQ(state.EditedDocument.BenutzDef[1].Name, "Kostenstelle");
    EXPECT_FALSE(state.CustomPropsBusy);
}

TEST_F(SaveRecordBeforeSwitchTest, EmptyListsDeleteTheStoredUserPropertiesAndLinks)
{
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES ('KV-10002', 'A', 'alt', '1')");
    connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES (?, '/d/alt.pdf')",
                       {sample("Passfeder.par")});
    state.CustomPropsRecordset = fileprops::newCustomPropsList();
    fileprops::SaveDocumentRecordBeforeSwitch(state);
    EXPECT_TRUE(rows("PartTabelleBenutzDef", {"Name"}).isEmpty());
    EXPECT_TRUE(rows("VerbindungPartZusDoku", {"ZusDokufilename"}).isEmpty());
    EXPECT_EQ(rows("PartTabelle", {"DokuBez"}), QStringList({"KV-10002"}));
}

TEST_F(SaveRecordBeforeSwitchTest, IncompleteKeyEmptiesTheWorkbench)
{
    state.DocumentInDatabase = true;
    workbench->TxtDokuBezVorh->setText("KV-10002");
    fileprops::SaveDocumentRecordBeforeSwitch(state);
    for (QLineEdit* box : {workbench->TxtDokuBezVorh, workbench->TxtDokuBezNeu, workbench->TxtRevBezNeu,
                           workbench->TxtDateiName, workbench->Txtfilename})
        EXPECT_TRUE(box->text().isEmpty());
    EXPECT_FALSE(workbench->FrmSaveImg[8]->isVisible());
    EXPECT_TRUE(state.NoDocumentBound);
    EXPECT_TRUE(rows("PartTabelle", {"DokuBez"}).isEmpty());
}

TEST_F(SaveRecordBeforeSwitchTest, BadListNumberIsReportedBeforeAnythingIsWritten)
{
    state.ZusDokuRecordset->addNew();
    state.ZusDokuRecordset->field("Nr").setValue("100");
    state.ZusDokuRecordset->field("filename").setValue("/d/x.pdf");
    state.ZusDokuRecordset->update();
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    fileprops::SaveDocumentRecordBeforeSwitch(state);
    EXPECT_TRUE(failureShown("Hauptform: Fehler", "Fehler beim Lesen der Eigenschaften aus Formular!"));
    EXPECT_TRUE(failureShown("Hauptform: Fehler", "Fehler beim Speichern der Eigenschaften in die Datenbank\r\n"
                                                  "vor dem Wechsel zu einer anderen Datei!"));
    EXPECT_TRUE(rows("PartTabelle", {"DokuBez"}).isEmpty());
    EXPECT_TRUE(rows("PartTabelleBenutzDef", {"Name"}).isEmpty());
    EXPECT_FALSE(state.ZusDokuListBusy);
}

TEST_F(SaveRecordBeforeSwitchTest, AFailedSatelliteWriteLeavesTheRowAndItsSatellitesAsTheyWere)
{
    const QString path = sample("Passfeder.par");
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Titel, Bearbeiter) "
                       "VALUES ('KV-10002', 'A', 'Passfeder.par', ?, 'alt', 'huber')",
                       {path});
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) "
                       "VALUES ('KV-10002', 'A', 'Kostenstelle', '1')");
    connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES (?, '/d/alt.pdf')",
                       {path});
    state.ZusDokuRecordset->addNew();
    state.ZusDokuRecordset->field("Nr").setValue("0");
    state.ZusDokuRecordset->field("filename").setValue("/d/neu.pdf");
    state.ZusDokuRecordset->update();

    struct Case {
        const char* refusingTable;
        const char* warning;
    };
    const Case cases[] = {
        {"PartTabelleBenutzDef", "Bereich: benutzerdefinierte Eigenschaft"},
        {"VerbindungPartZusDoku", "Bereich: zusätzliche Dokumente"},
    };
    for (const Case& c : cases) {
        connection.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                               .arg(c.refusingTable));
        state.AuthorStampPending = true;
        state.NewDocTaskPending = true;
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);

        fileprops::SaveDocumentRecordBeforeSwitch(state);

        EXPECT_TRUE(boxShownContaining("Modul: Fehler", c.warning)) << c.refusingTable;
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "refused")) << c.refusingTable;
        EXPECT_TRUE(noFurtherBoxes());
        EXPECT_EQ(rows("PartTabelle", {"DokuBez", "Titel", "Bearbeiter"}), QStringList({"KV-10002|alt|huber"}))
            << c.refusingTable;
        EXPECT_EQ(rows("PartTabelleBenutzDef", {"Name", "Wert"}), QStringList({"Kostenstelle|1"})) << c.refusingTable;
        EXPECT_EQ(rows("VerbindungPartZusDoku", {"ZusDokufilename"}), QStringList({"/d/alt.pdf"})) << c.refusingTable;
        EXPECT_TRUE(state.AuthorStampPending);  // the stamp waits for a row that is written
        EXPECT_TRUE(state.NewDocTaskPending);   // the row itself was not refused
        EXPECT_FALSE(connection.inTransaction());
        connection.execute("DROP TRIGGER refuse");
    }

    // Ending the program at the error box leaves the rows as they were, too.
    connection.execute("CREATE TRIGGER refuse BEFORE INSERT ON PartTabelleBenutzDef "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Cancel);
    EXPECT_THROW(fileprops::SaveDocumentRecordBeforeSwitch(state), ui::ProgramEnded);
    EXPECT_EQ(rows("PartTabelle", {"Titel"}), QStringList({"alt"}));
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(SaveRecordBeforeSwitchTest, ARowRefusedByTheDatabaseClearsThePendingNewDocument)
{
    connection.execute("CREATE TRIGGER refuse BEFORE INSERT ON PartTabelle BEGIN SELECT RAISE(ABORT, 'refused'); END");
    state.NewDocTaskPending = true;
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    fileprops::SaveDocumentRecordBeforeSwitch(state);

    EXPECT_TRUE(boxShownContaining("Modul: Fehler", "Fehler beim Eintrag in Datenbank!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "refused"));
    EXPECT_FALSE(state.NewDocTaskPending);
    EXPECT_TRUE(rows("PartTabelleBenutzDef", {"Name"}).isEmpty());
}

}  // namespace
