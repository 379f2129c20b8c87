/*
 * Checks the database save from the filled workbench to the stored rows. The fixture loads a
 * sample part and enters it as a document that has no row yet; the tests then vary key, lists,
 * path or database, call the save and read the tables back. Database failures are forced with
 * SQLite triggers that abort a statement on one table, which places the error at a chosen step of
 * the transaction. Box answers are queued before the save, and noFurtherBoxes confirms that
 * nothing else was shown.
 */
#include "brenvik/fileprops/SaveRecordBeforeSwitch.h"

#include "brenvik/fileprops/FilepropsTest.h"
#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/ProgramEnded.h"

#include <QGroupBox>
#include <QLineEdit>

namespace {

class SaveRecordBeforeSwitchTest : public FilepropsTest {
protected:
    void SetUp() override
    {
        // The base class has to run first, since the lines below already use its workbench, state
        // and connection.
        FilepropsTest::SetUp();
        // Qt reports a child as visible only while its window is shown. Without this, the check
        // that the drawing-frame option gets hidden would pass even if nothing hid it.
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
        // Goes into the boxes that are read while DocumentInDatabase is false. The Vorh pair is
        // left for the tests that need it.
        workbench->TxtDokuBezNeu->setText("KV-10002");
        workbench->TxtRevBezNeu->setText("A");
        // Every change-time row starts as 'alt', so a row with any other value must have been
        // written by the save; changeTimes relies on this.
        for (const char* key : {"Zeitinterval", "PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
            connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', ?, 'alt')",
                               {QString::fromUtf8(key)});
    }

    // The keys of the change-time rows that were written, "key=value".
    QStringList changeTimes()
    {
        QStringList written;
        db::Recordset group(connection, "SELECT Feld3, Feld4 FROM Ini WHERE Feld2 = 'WriteDB' AND Feld4 <> 'alt'", {},
                            db::LockType::ReadOnly);
        for (; !group.eof(); group.moveNext())
            written.append(group["Feld3"].text() + "=" + group["Feld4"].text());
        return written;
    }

    // The number decides the slot in ZusDoku. Of the spellings used here only "Ja" marks the path
    // with "/J"; "JA" and "Nein" leave it bare.
    void addAdditionalDocument(const QString& nr, const QString& path, const QString& sendWithOrder)
    {
        state.ZusDokuRecordset->addNew();
        state.ZusDokuRecordset->field("Nr").setValue(nr);
        state.ZusDokuRecordset->field("filename").setValue(path);
        state.ZusDokuRecordset->field("SendWithOrder").setValue(sendWithOrder);
        state.ZusDokuRecordset->update();
    }
};

TEST_F(SaveRecordBeforeSwitchTest, WritesTheRowAndItsUserProperties)
{
    // Half a key in the pair that is not in use: it must neither reach the row nor make the key
    // count as incomplete.
    workbench->TxtDokuBezVorh->setText("anderer");
    fileprops::SaveDocumentRecordBeforeSwitch(state);

    EXPECT_EQ(rows("PartTabelle", {"DokuBez", "RevBez", "Dateiname", "Titel"}),
              QStringList({"KV-10002|A|Passfeder.par|Passfeder DIN 6885"}));
    EXPECT_EQ(rows("PartTabelleBenutzDef", {"DokuBez", "Name", "Wert"}),
              QStringList({"KV-10002|Kostenstelle|4711", "KV-10002|Oberfläche|verzinkt"}));
    // The record keeps the order of the workbench list, where Kostenstelle comes second, although
    // it is named first in the table rows expected above.
    EXPECT_EQ(state.EditedDocument.BenutzDef[1].Name, "Kostenstelle");
    EXPECT_FALSE(state.CustomPropsBusy);
}

TEST_F(SaveRecordBeforeSwitchTest, EmptyListsDeleteTheStoredUserPropertiesAndLinks)
{
    // The old rows carry the key and the path of the document being saved, so they are exactly
    // what the deletes for empty lists have to find.
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES ('KV-10002', 'A', 'alt', '1')");
    connection.execute("INSERT INTO VerbindungPartZusDoku (Dokufilename, ZusDokufilename) VALUES (?, '/d/alt.pdf')",
                       {sample("Passfeder.par")});
    // A newly created list has no rows. The list of additional documents is empty as well, so this
    // save takes both delete branches and skips the common writer.
    state.CustomPropsRecordset = fileprops::newCustomPropsList();
    fileprops::SaveDocumentRecordBeforeSwitch(state);
    EXPECT_TRUE(rows("PartTabelleBenutzDef", {"Name"}).isEmpty());
    EXPECT_TRUE(rows("VerbindungPartZusDoku", {"ZusDokufilename"}).isEmpty());
    EXPECT_EQ(rows("PartTabelle", {"DokuBez"}), QStringList({"KV-10002"}));
}

TEST_F(SaveRecordBeforeSwitchTest, IncompleteKeyEmptiesTheWorkbench)
{
    struct Case {
        bool inDatabase;
        const char* name;
        const char* revision;
    };
    // The pair the document's state does not choose holds a complete key each time.
    const Case cases[] = {{true, "KV-10002", ""}, {false, "", "A"}};
    for (const Case& c : cases) {
        state.DocumentInDatabase = c.inDatabase;
        state.NoDocumentBound = false;
        // Shown again on each pass, because the previous one ended with the option hidden.
        workbench->FrmSaveImg[8]->setVisible(true);
        workbench->Txtfilename->setText(sample("Passfeder.par"));
        workbench->TxtDateiName->setText("Passfeder.par");
        QLineEdit* chosenName = c.inDatabase ? workbench->TxtDokuBezVorh : workbench->TxtDokuBezNeu;
        QLineEdit* chosenRevision = c.inDatabase ? workbench->TxtRevBezVorh : workbench->TxtRevBezNeu;
        QLineEdit* otherName = c.inDatabase ? workbench->TxtDokuBezNeu : workbench->TxtDokuBezVorh;
        QLineEdit* otherRevision = c.inDatabase ? workbench->TxtRevBezNeu : workbench->TxtRevBezVorh;
        // In the first case the Vorh pair is chosen and holds "KV-10002" with an empty revision.
        // That gap alone empties the workbench, although the Neu pair has the complete key
        // KV-10002 and A.
        chosenName->setText(c.name);
        chosenRevision->setText(c.revision);
        otherName->setText("KV-10002");
        otherRevision->setText("A");

        fileprops::SaveDocumentRecordBeforeSwitch(state);

        for (QLineEdit* box : {workbench->TxtDokuBezVorh, workbench->TxtRevBezVorh, workbench->TxtDokuBezNeu,
                               workbench->TxtRevBezNeu, workbench->TxtDateiName, workbench->Txtfilename})
            EXPECT_TRUE(box->text().isEmpty()) << c.inDatabase;
        EXPECT_FALSE(workbench->FrmSaveImg[8]->isVisible()) << c.inDatabase;
        EXPECT_TRUE(state.NoDocumentBound) << c.inDatabase;
        EXPECT_TRUE(rows("PartTabelle", {"DokuBez"}).isEmpty()) << c.inDatabase;
        EXPECT_TRUE(changeTimes().isEmpty()) << c.inDatabase;
        EXPECT_TRUE(noFurtherBoxes());
    }
}

TEST_F(SaveRecordBeforeSwitchTest, ADocumentWithARowTakesItsKeyFromTheStoredPair)
{
    // The Neu boxes still hold KV-10002 and A from SetUp. The result must show KV-20000 and B, in
    // the document row as well as in its user-defined properties.
    state.DocumentInDatabase = true;
    workbench->TxtDokuBezVorh->setText("KV-20000");
    workbench->TxtRevBezVorh->setText("B");
    fileprops::SaveDocumentRecordBeforeSwitch(state);
    EXPECT_EQ(rows("PartTabelle", {"DokuBez", "RevBez"}), QStringList({"KV-20000|B"}));
    EXPECT_EQ(rows("PartTabelleBenutzDef", {"DokuBez", "RevBez", "Name"}),
              QStringList({"KV-20000|B|Kostenstelle", "KV-20000|B|Oberfläche"}));
}

TEST_F(SaveRecordBeforeSwitchTest, TheChangeTimeOfTheTypesTableIsWrittenWithTheRow)
{
    const QDateTime now(QDate(2004, 3, 15), QTime(10, 20, 30));
    // A fixed clock makes the stored text predictable.
    runtime::Clock::set(now);
    // The time written lies one minute ahead of the clock: 10:20:30 is stored as 10:21:30.
    const QString written = runtime::generalDateText(now.addSecs(60));
    struct Case {
        int16_t docType;
        QStringList keysLeftInTheGroup;
        QStringList changeTimes;
    };
    // Type 1 stamps PART and type 6 stamps WELD, while type 5 stamps nothing. In the last case
    // Zeitinterval and WELD are absent from the group, and then even PART stays as it was. In all
    // four the document row is written and no box appears.
    const Case cases[] = {
        {1, {"Zeitinterval", "PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"}, {"PART=" + written}},
        {6, {"Zeitinterval", "PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"}, {"WELD=" + written}},
        {5, {"Zeitinterval", "PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"}, {}},
        {1, {"PART", "DRAFT", "ASSEMB", "SHEETM"}, {}},
    };
    for (const Case& c : cases) {
        // Starts each pass with a fresh group, otherwise a time from the pass before would be
        // counted again.
        connection.execute("DELETE FROM Ini WHERE Feld2 = 'WriteDB'");
        for (const QString& key : c.keysLeftInTheGroup)
            connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', ?, 'alt')",
                               {key});
        // Set on the loaded record, but the save takes the type from EditedDocument, so the
        // collection has to carry it over. The table stays PartTabelle, because CurrentTableName
        // does not follow the type.
        state.CurrentDocument.DocType = c.docType;

        fileprops::SaveDocumentRecordBeforeSwitch(state);

        EXPECT_EQ(changeTimes(), c.changeTimes) << c.docType;
        EXPECT_EQ(rows("PartTabelle", {"DokuBez"}), QStringList({"KV-10002"})) << c.docType;
        EXPECT_TRUE(noFurtherBoxes());
    }
}

TEST_F(SaveRecordBeforeSwitchTest, AFailedChangeTimeLeavesTheRowAndItsSatellitesUnwritten)
{
    addAdditionalDocument("0", "/d/neu.pdf", "Ja");
    // The change time is the last step of the transaction. When it is refused, the document row,
    // the properties and the link have already been written, so empty tables afterwards prove the
    // rollback.
    connection.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Ini BEGIN SELECT RAISE(ABORT, 'refused'); END");
    state.TimeStampPending = true;
    state.NewDocTaskPending = true;
    // Two answers, one for the warning and one for the box with the database's message.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    fileprops::SaveDocumentRecordBeforeSwitch(state);

    EXPECT_TRUE(boxShown("Brenvik", "Fehler beim Eintrag Änderungszeit in 'Ini' der DB!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "refused"));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_TRUE(rows("PartTabelle", {"DokuBez"}).isEmpty());
    EXPECT_TRUE(rows("PartTabelleBenutzDef", {"Name"}).isEmpty());
    EXPECT_TRUE(rows("VerbindungPartZusDoku", {"ZusDokufilename"}).isEmpty());
    // Both flags survive: the stamp is still owed, and the document row itself had gone through
    // before the failure.
    EXPECT_TRUE(state.TimeStampPending);
    EXPECT_TRUE(state.NewDocTaskPending);
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(SaveRecordBeforeSwitchTest, AdditionalDocumentsKeepTheirNumbersAndFlagsWithoutUserProperties)
{
    // A stored property next to an empty property list, while links are present: the common writer
    // runs for the links, and the old property must still be deleted.
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) VALUES ('KV-10002', 'A', 'alt', '1')");
    state.CustomPropsRecordset = fileprops::newCustomPropsList();
    // Entered as 7, 0, 3, so a save that numbered the links by their position in the list would
    // fail the slot check below.
    addAdditionalDocument("7", "/d/sieben.pdf", "Nein");
    addAdditionalDocument("0", "/d/null.pdf", "Ja");
    addAdditionalDocument("3", "/d/drei.pdf", "JA");

    fileprops::SaveDocumentRecordBeforeSwitch(state);

    // Goes through all slots and not just the three in use, so a path that also landed in a wrong
    // place would be noticed.
    for (int i = 0; i < int(state.EditedDocument.ZusDoku.size()); ++i) {
        const QString expected = i == 0 ? "/d/null.pdf/J" : i == 3 ? "/d/drei.pdf" : i == 7 ? "/d/sieben.pdf" : "";
        EXPECT_EQ(state.EditedDocument.ZusDoku[i], expected) << i;
    }
    EXPECT_EQ(rows("VerbindungPartZusDoku", {"Dokufilename", "ZusDokufilename"}),
              QStringList({"~/Passfeder.par|/d/drei.pdf", "~/Passfeder.par|/d/null.pdf/J",
                           "~/Passfeder.par|/d/sieben.pdf"}));
    EXPECT_TRUE(rows("PartTabelleBenutzDef", {"Name"}).isEmpty());
    EXPECT_EQ(rows("PartTabelle", {"DokuBez"}), QStringList({"KV-10002"}));
}

TEST_F(SaveRecordBeforeSwitchTest, ADocumentOnAShareIsStoredInItsLocalForm)
{
    mountSamplesAsShare();
    // Document and link are both given in share form; the tables must hold the local form, which
    // the second pass then has to recognise.
    workbench->Txtfilename->setText("//srv/cad/Passfeder.par");
    addAdditionalDocument("1", "//srv/cad/Passfeder.pdf", "Ja");

    // A second save finds the row the first one stored.
    for (int save = 0; save < 2; ++save) {
        // On the second pass the path is already stored, but under the document's own key. That is
        // an update and not a conflict, so there is no box and still just one row.
        fileprops::SaveDocumentRecordBeforeSwitch(state);
        EXPECT_TRUE(noFurtherBoxes()) << save;
        EXPECT_EQ(rows("PartTabelle", {"DokuBez", "filename"}), QStringList({"KV-10002|~/Passfeder.par"})) << save;
        EXPECT_EQ(rows("VerbindungPartZusDoku", {"ZusDokufilename"}), QStringList({"~/Passfeder.pdf/J"})) << save;
        EXPECT_EQ(changeTimes().size(), 1) << save;
    }
}

TEST_F(SaveRecordBeforeSwitchTest, APathStoredUnderAnotherKeyRefusesTheRowAlsoInShareForm)
{
    // The same file is already stored in local form under another key, so saving it as KV-10002 is
    // a conflict.
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) "
                       "VALUES ('KV-99999', 'A', 'Passfeder.par', ?)",
                       {sample("Passfeder.par")});
    // From here on the workbench names the file by its share path. Comparing the texts as they
    // stand would miss the stored row; the path has to be brought into local form before the
    // check.
    mountSamplesAsShare();
    workbench->Txtfilename->setText("//srv/cad/Passfeder.par");
    state.NewDocTaskPending = true;
    // One answer is enough: a refusal is a single message without a database error after it.
    ui.queueAnswer(ui::Answer::Ok);

    fileprops::SaveDocumentRecordBeforeSwitch(state);

    EXPECT_TRUE(boxShownContaining("Modul: Fehler", "ist bereits in der Datenbank eingetragen!"));
    EXPECT_TRUE(noFurtherBoxes());
    // The refusal comes from the checks, before the transaction begins, and clears the flag there.
    // Properties and change times are therefore untouched.
    EXPECT_FALSE(state.NewDocTaskPending);
    EXPECT_EQ(rows("PartTabelle", {"DokuBez"}), QStringList({"KV-99999"}));
    EXPECT_TRUE(rows("PartTabelleBenutzDef", {"Name"}).isEmpty());
    EXPECT_TRUE(changeTimes().isEmpty());
}

TEST_F(SaveRecordBeforeSwitchTest, AFailedCollectionWritesNothing)
{
    // Shared by both failures below. It queues its own two answers, so it can be called
    // repeatedly, and it checks that the busy flag is not left set by the interrupted collection.
    const auto saveFails = [this] {
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        fileprops::SaveDocumentRecordBeforeSwitch(state);
        EXPECT_TRUE(failureShown("Hauptform: Fehler", "Fehler beim Lesen der Eigenschaften aus Formular!"));
        EXPECT_TRUE(noFurtherBoxes());
        EXPECT_TRUE(rows("PartTabelle", {"DokuBez"}).isEmpty());
        EXPECT_TRUE(rows("PartTabelleBenutzDef", {"Name"}).isEmpty());
        EXPECT_TRUE(changeTimes().isEmpty());
        EXPECT_FALSE(state.ZusDokuListBusy);
    };
    // An additional document numbered beyond 99.
    addAdditionalDocument("100", "/d/x.pdf", "Nein");
    saveFails();

    // A tenth revision row.
    db::Recordset& additional = *state.ZusDokuRecordset;
    // Removes the row numbered 100, so that the second failure can only come from the revisions.
    for (additional.moveFirst(); !additional.eof(); additional.moveNext())
        additional.deleteRow();
    db::Recordset& revisions = *state.RevisionRecordset;
    // Counts up to ten whatever number of revisions the sample file brought along.
    while (revisions.recordCount() < 10) {
        revisions.addNew();
        revisions["Nr"].setValue(QString::number(revisions.recordCount()));
        revisions.update();
    }
    saveFails();
}

TEST_F(SaveRecordBeforeSwitchTest, AFailedSatelliteWriteLeavesTheRowAndItsSatellitesAsTheyWere)
{
    const QString path = sample("Passfeder.par");
    // Same key and path as the document on the workbench, so the save changes this row instead of
    // adding one. Its old title and editor must be back after the rollback.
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
    // The first case fails at the properties and the second at the links. Both come after the
    // document row, so the row's changes have to be undone as well.
    const Case cases[] = {
        {"PartTabelleBenutzDef", "Bereich: benutzerdefinierte Eigenschaft"},
        {"VerbindungPartZusDoku", "Bereich: zusätzliche Dokumente"},
    };
    for (const Case& c : cases) {
        // Reacts to inserts only; the row in PartTabelle and any deletes go through before the
        // abort.
        connection.execute(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 "
                                          "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                               .arg(c.refusingTable));
        state.TimeStampPending = true;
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
        EXPECT_TRUE(state.TimeStampPending);  // the stamp waits for a row that is written
        // Still set because WriteDocumentRow had returned before the satellite failed.
        EXPECT_TRUE(state.NewDocTaskPending);   // the row itself was not refused
        EXPECT_TRUE(changeTimes().isEmpty()) << c.refusingTable;
        EXPECT_FALSE(connection.inTransaction());
        // Dropped so that the next case fails at its own table and the name can be used again.
        connection.execute("DROP TRIGGER refuse");
    }

    // Ending the program at the error box leaves the rows as they were, too.
    connection.execute("CREATE TRIGGER refuse BEFORE INSERT ON PartTabelleBenutzDef "
                       "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    ui.queueAnswer(ui::Answer::Ok);
    // Cancel at the second box ends the program by way of an exception. The save does not turn it
    // into a false result, and the transaction must be closed by then.
    ui.queueAnswer(ui::Answer::Cancel);
    EXPECT_THROW(fileprops::SaveDocumentRecordBeforeSwitch(state), ui::ProgramEnded);
    EXPECT_EQ(rows("PartTabelle", {"Titel"}), QStringList({"alt"}));
    EXPECT_FALSE(connection.inTransaction());
}

TEST_F(SaveRecordBeforeSwitchTest, ARowRefusedByTheDatabaseClearsThePendingNewDocument)
{
    // The checks pass and the database refuses the insert itself, inside the transaction. This is
    // the case in which the row was not written, so NewDocTaskPending is cleared, unlike after a
    // failed satellite.
    connection.execute("CREATE TRIGGER refuse BEFORE INSERT ON PartTabelle BEGIN SELECT RAISE(ABORT, 'refused'); END");
    state.NewDocTaskPending = true;
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    fileprops::SaveDocumentRecordBeforeSwitch(state);

    EXPECT_TRUE(boxShownContaining("Modul: Fehler", "Fehler beim Eintrag in Datenbank!"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "refused"));
    EXPECT_FALSE(state.NewDocTaskPending);
    // The row comes first in the transaction, so its failure keeps the properties and the change
    // time from being attempted.
    EXPECT_TRUE(rows("PartTabelleBenutzDef", {"Name"}).isEmpty());
    EXPECT_TRUE(changeTimes().isEmpty());
}

}  // namespace
