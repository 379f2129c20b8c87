/*
 * Runs properties through the full round trip on sample CAD files: load a closed file into
 * CurrentDocument and the workbench, change boxes or lists, collect them into EditedDocument,
 * save, and read the file again. The order matters, because collecting works from the boxes and
 * lists that loading filled, and saving writes the difference between the two records in state.
 * Failures are provoked by a throwing save step, by too many list rows or by values outside their
 * range. Where a box is expected, its answer is queued before the call that shows it.
 */
#include "brenvik/fileprops/SaveFileProperties.h"

#include "brenvik/fileprops/CollectFormProperties.h"
#include "brenvik/fileprops/FilepropsTest.h"
#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "platform/cad/FileProperties.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

namespace {

// load, save and reread each use a FileProperties local to the call, so what a test reads back has
// gone through the file and not through an object kept from loading.
class SaveFilePropertiesTest : public FilepropsTest {
protected:
    // Loads the closed file onto the workbench as the loaders do.
    void load(const QString& path, int docType)
    {
        cad::FileProperties file;
        file.open(path, true);
        // Clearing first lets a test load a second document: in the drawing test nothing of
        // Welle.par may remain in the record when Welle.dft is read.
        records::ClearDocumentRecord(state.CurrentDocument);
        state.CurrentDocument.DocumentSource = 1;
        state.CurrentDocument.DocType = docType;
        state.CurrentDocument.filename = path;
        // A failed ASSERT_TRUE leaves only this helper, not the calling test, which would then go
        // on with boxes that were not filled from the file.
        ASSERT_TRUE(fileprops::ReadFilePropertiesClean(state, file, state.CurrentDocument, docType, false));
        fileprops::BuildCharacteristicFilter(state);
        workbench->Txtfilename->setText(path);
    }

    // Empties EditedDocument, sets its key from the loaded record and collects the workbench.
    void collect()
    {
        records::ClearDocumentRecord(state.EditedDocument);
        state.EditedDocument.DokuBez = state.CurrentDocument.DokuBez;
        state.EditedDocument.RevBez = state.CurrentDocument.RevBez;
        fileprops::CollectFormProperties(state);
    }

    // Opens the file with false where load and reread pass true, since this time the property sets
    // are written back.
    bool save(const QString& path)
    {
        cad::FileProperties file;
        file.open(path, false);
        return fileprops::SaveFileProperties(state, fileprops::fileTarget(file), state.CurrentDocument,
                                             state.EditedDocument);
    }

    // Reads into a fresh record. CurrentDocument would prove nothing here, because a successful
    // save takes the written values over into it anyway.
    records::DocumentRecord reread(const QString& path, int docType)
    {
        cad::FileProperties file;
        file.open(path, true);
        records::DocumentRecord record;
        EXPECT_TRUE(fileprops::ReadFilePropertiesClean(state, file, record, docType, true));
        return record;
    }
};

TEST_F(SaveFilePropertiesTest, DisplayShowsTheLoadedRecord)
{
    load(sample("Welle.par"), 1);
    EXPECT_TRUE(workbench->OpStatusBestand[3]->isChecked());
    EXPECT_EQ(workbench->TxtEigenSE[0]->text(), "Getriebe GT-200");
    EXPECT_EQ(workbench->TxtEigenSE[1]->text(), "42CrMo4");
    EXPECT_EQ(workbench->TxtEigenSE[4]->text(), "Schmidt");
    EXPECT_EQ(workbench->TxtMerkA_G5[1]->text(), "Antrieb");
    // Main values are shown with a decimal comma and three places: 25.5 becomes "25,500", and a
    // value of 0 appears as "0,000", not as an empty box.
    EXPECT_EQ(workbench->TxtHW[0]->text(), "25,500");
    EXPECT_EQ(workbench->TxtHW[2]->text(), "0,000");
    EXPECT_EQ(workbench->TxtDimName[0]->text(), "Durchmesser");
    EXPECT_EQ(workbench->DataGridRevision->model()->rowCount(), 2);
    EXPECT_EQ(workbench->DataGridBenutzDef->model()->rowCount(), 2);
    // The clause is built from Hauptmerkmal[2] onwards, so the "Antrieb" held in level 1 adds
    // nothing to it.
    EXPECT_TRUE(state.StructurePathClause.isEmpty());
}

TEST_F(SaveFilePropertiesTest, OnlyDifferingFieldsAreWrittenAndTakenOver)
{
    const QString passfeder = sample("Passfeder.par");
    load(passfeder, 1);
    // Collecting trims the text and also puts the trimmed form back into the box, which is why the
    // box itself is checked after collect().
    workbench->TxtEigenSE[2]->setText("  Passfeder A 8x7  ");
    workbench->TxtEigenSE[1]->setText("C60");
    workbench->TxtMerkA_G5[1]->clear();
    workbench->TxtMerkA_G5[2]->setText("Wellen");
    // An emptied main value is collected as 0 and its property disappears from the file, whereas
    // "12,75" is stored as that text and read back as 12.75.
    workbench->TxtHW[0]->clear();
    workbench->TxtHW[1]->setText("12,75");
    workbench->TxtDimName[0]->clear();
    workbench->TxtDimName[1]->setText("Länge");
    db::Recordset& revisions = *state.RevisionRecordset;
    revisions.addNew();
    revisions["Nr"].setValue("B");
    revisions["Datum"].setValue("01.02.05");
    revisions["Name"].setValue("maier");
    revisions["Text"].setValue("Fase ergänzt");
    revisions.update();
    collect();
    EXPECT_EQ(workbench->TxtEigenSE[2]->text(), "Passfeder A 8x7");
    // Aenderung takes the text of revision B, the row just appended to the list.
    EXPECT_EQ(state.EditedDocument.Aenderung, "Fase ergänzt");
    EXPECT_FALSE(fileprops::ComparePropertiesInOut(state));

    ASSERT_TRUE(save(passfeder));
    // The records agree again without a reload, because the save copied the written values into
    // CurrentDocument.
    EXPECT_TRUE(fileprops::ComparePropertiesInOut(state));
    EXPECT_EQ(state.CurrentDocument.Titel, "Passfeder A 8x7");

    const records::DocumentRecord file = reread(passfeder, 1);
    EXPECT_EQ(file.Titel, "Passfeder A 8x7");
    EXPECT_EQ(file.Material, "C60");
    EXPECT_EQ(file.Hauptmerkmal[0], "Normteil");
    EXPECT_TRUE(file.Hauptmerkmal[1].isEmpty());
    EXPECT_EQ(file.Hauptmerkmal[2], "Wellen");
    EXPECT_DOUBLE_EQ(file.Hauptwert[0], 0);
    EXPECT_DOUBLE_EQ(file.Hauptwert[1], 12.75);
    EXPECT_EQ(customValue(passfeder, "Hauptwert b").toString(), "12,75");
    EXPECT_FALSE(customValue(passfeder, "Hauptwert a").isValid());
    EXPECT_FALSE(customValue(passfeder, "Benennung a").isValid());
    EXPECT_EQ(file.Revisions[1].Nr, "B");
    EXPECT_EQ(file.Revisions[1].Text, "Fase ergänzt");
    EXPECT_EQ(file.Thema, state.CurrentDocument.Thema);
}

TEST_F(SaveFilePropertiesTest, AdditionalDocumentsAndRevisionRowsFollowTheLists)
{
    const QString welle = sample("Welle.par");
    load(welle, 1);
    // Welle.par loads with status 3, above the limit of 2 up to which a document takes writes;
    // without this line the save would be refused.
    state.CurrentDocument.Status = 1;
    state.ZusDokuRecordset->moveFirst();
    state.ZusDokuRecordset->deleteRow();
    state.ZusDokuRecordset->addNew();
    // The number picks the slot, not the row's position: "7" leads to ZusDoku[7] and to the
    // property ZusDoku_07, while the deleted first row takes ZusDoku_00 with it.
    state.ZusDokuRecordset->field("Nr").setValue("7");
    state.ZusDokuRecordset->field("filename").setValue("/d/Zeichnung.tif");
    // In lower case the flag adds no "/J" to the path, so slot 7 holds the bare file name.
    state.ZusDokuRecordset->field("SendWithOrder").setValue("ja");
    state.ZusDokuRecordset->update();
    state.RevisionRecordset->moveLast();
    state.RevisionRecordset->deleteRow();
    collect();
    EXPECT_EQ(state.EditedDocument.ZusDoku[7], "/d/Zeichnung.tif");
    // Taken before the save so that type and value can both be compared with what the file holds
    // afterwards.
    const QVariant datum = customValue(welle, "Revision_A_Datum");

    ASSERT_TRUE(save(welle));
    EXPECT_FALSE(customValue(welle, "ZusDoku_00").isValid());
    EXPECT_EQ(customValue(welle, "ZusDoku_07").toString(), "/d/Zeichnung.tif");
    EXPECT_FALSE(customValue(welle, "Revision_B_Text").isValid());
    // The list shows the date by its day; the file keeps the date as it holds it.
    EXPECT_EQ(datum.typeId(), QMetaType::QDateTime);
    EXPECT_TRUE(customValue(welle, "Revision_A_Datum") == datum);
}

TEST_F(SaveFilePropertiesTest, EditsOfAFailedSaveAreWrittenByTheNextOne)
{
    const QString passfeder = sample("Passfeder.par");
    load(passfeder, 1);
    const records::DocumentRecord before = state.CurrentDocument;
    workbench->TxtEigenSE[1]->setText("C60");
    workbench->TxtHW[1]->setText("12,75");
    collect();

    bool locked = true;
    cad::FileProperties file;
    file.open(passfeder, false);
    // The property sets are the file's own and only the save step is replaced. The values are
    // therefore already written into the sets when the step throws, which is the case in which the
    // loaded record must still stay unchanged.
    const fileprops::PropertyTarget target{file.propertySets(), [&] {
                                               if (locked)
                                                   throw runtime::Error(70, "Test", "Zugriff verweigert");
                                               file.save();
                                           }};
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(fileprops::SaveFileProperties(state, target, state.CurrentDocument, state.EditedDocument));
    EXPECT_TRUE(boxShownContaining("Speichern der Eigenschaften", "Fehler beim Speichern der Eigenschaften"));
    EXPECT_EQ(state.CurrentDocument.Material, before.Material);
    EXPECT_DOUBLE_EQ(state.CurrentDocument.Hauptwert[1], before.Hauptwert[1]);
    file.close();

    locked = false;
    // The boxes still hold C60 and 12,75. Had the failed save taken them over into
    // CurrentDocument, the comparison would find no difference and the next save would leave them
    // out.
    collect();
    EXPECT_FALSE(fileprops::ComparePropertiesInOut(state));
    ASSERT_TRUE(save(passfeder));
    const records::DocumentRecord written = reread(passfeder, 1);
    EXPECT_EQ(written.Material, "C60");
    EXPECT_DOUBLE_EQ(written.Hauptwert[1], 12.75);
}

TEST_F(SaveFilePropertiesTest, ReleasedReadOnlyAndDrawingMaterialAreLeftAlone)
{
    const QString welle = sample("Welle.par");
    load(welle, 1);
    workbench->TxtEigenSE[2]->setText("Anders");
    collect();
    // Refused because of status 3, without a box, so no answer is queued. The drawing further down
    // is refused through CurrentReadOnly instead.
    EXPECT_FALSE(save(welle));
    EXPECT_EQ(state.CurrentDocument.Titel, "Antriebswelle");

    const QString drawing = sample("Welle.dft");
    load(drawing, 2);
    state.CurrentReadOnly = true;
    workbench->TxtEigenSE[1]->setText("Stahl");
    collect();
    EXPECT_FALSE(save(drawing));
    state.CurrentReadOnly = false;
    // The save succeeds, yet the material typed for a drawing (DocType 2) is not taken over. The
    // comparison does count it, so the two records still differ afterwards.
    ASSERT_TRUE(save(drawing));
    EXPECT_TRUE(state.CurrentDocument.Material.isEmpty());
    EXPECT_FALSE(fileprops::ComparePropertiesInOut(state));
}

TEST_F(SaveFilePropertiesTest, ComparisonCountsCaseButNotStatusOrFileName)
{
    load(sample("Passfeder.par"), 1);
    collect();
    // Sets the revisions equal, so that the comparisons below depend on the other fields alone.
    state.CurrentDocument.Revisions = state.EditedDocument.Revisions;
    EXPECT_TRUE(fileprops::ComparePropertiesInOut(state));
    workbench->OpStatusBestand[2]->setChecked(true);
    workbench->TxtDateiName->setText("anders.par");
    collect();
    EXPECT_EQ(state.EditedDocument.Status, 2);
    EXPECT_TRUE(fileprops::ComparePropertiesInOut(state));
    // Differs from the loaded title "Passfeder DIN 6885" in the case of one letter, which is
    // enough to count as a change.
    workbench->TxtEigenSE[2]->setText("passfeder DIN 6885");
    collect();
    EXPECT_FALSE(fileprops::ComparePropertiesInOut(state));
}

TEST_F(SaveFilePropertiesTest, FailuresOfCollectingAndSaving)
{
    load(sample("Passfeder.par"), 1);
    db::Recordset& revisions = *state.RevisionRecordset;
    // The file brings one revision, so nine more make ten, one beyond the nine places. Row i lands
    // in place i + 1: place 8 holds "7", and the row numbered 8 makes the collection fail.
    for (int i = 0; i < 9; ++i) {
        revisions.addNew();
        revisions["Nr"].setValue(QString::number(i));
        revisions.update();
    }
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    collect();
    EXPECT_TRUE(failureShown("Hauptform: Fehler", "Fehler beim Lesen der Eigenschaften aus Formular!"));
    EXPECT_EQ(state.EditedDocument.Revisions[8].Nr, "7");
    EXPECT_FALSE(state.ZusDokuListBusy);

    cad::PropertySets none(0);
    ui.queueAnswer(ui::Answer::Ok);
    // The save step does nothing and cannot fail, so the warning has to come from writing the
    // values into these sets.
    EXPECT_FALSE(fileprops::SaveFileProperties(state, {none, [] {}}, state.CurrentDocument, state.EditedDocument));
    EXPECT_TRUE(boxShownContaining("Speichern der Eigenschaften",
                                   "Fehler beim Speichern der Eigenschaften in die Solid Edge-Datei!\r\n\r\n"));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST(StructurePathClause, LevelsWhileFilledWithApostrophesDoubled)
{
    struct Case {
        std::array<QString, 5> levels;  // C to G
        QString expected;
    };
    // The clause ends at the first empty level: with C, D, "", F the filled F is dropped, and an
    // empty C gives no clause at all. The apostrophe in O'Neil is doubled because the value stands
    // inside an SQL string literal.
    const Case cases[] = {
        {{"", "D", "E", "F", "G"}, ""},
        {{"C", "D", "", "F", ""}, "Hauptmerkmal_C = 'C' AND Hauptmerkmal_D = 'D'"},
        {{"O'Neil", "", "", "", ""}, "Hauptmerkmal_C = 'O''Neil'"},
        {{"C", "D", "E", "F", "G"},
         "Hauptmerkmal_C = 'C' AND Hauptmerkmal_D = 'D' AND Hauptmerkmal_E = 'E' AND Hauptmerkmal_F = 'F' AND "
         "Hauptmerkmal_G = 'G'"},
    };
    for (const Case& c : cases) {
        records::DocumentRecord record;
        // Level C goes to index 2, so the five values fill Hauptmerkmal[2] to Hauptmerkmal[6].
        std::copy(c.levels.begin(), c.levels.end(), record.Hauptmerkmal.begin() + 2);
        EXPECT_EQ(fileprops::structurePathClause(record), c.expected);
    }
}

TEST_F(SaveFilePropertiesTest, StatusOutsideTheOptionsFailsTheDisplay)
{
    // No status option matches 6, so filling the workbench fails and is reported in two boxes, one
    // for each queued answer.
    state.CurrentDocument.Status = 6;
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    fileprops::BuildCharacteristicFilter(state);
    EXPECT_TRUE(failureShown("DA-Zada: Fehler", "Fehler beim Füllen der Eigenschaften aus SE-Datei!"));
}

TEST_F(SaveFilePropertiesTest, MainValuesFromTheActiveDocumentsVariables)
{
    session().open(sample("Welle.par"));
    state.SEApplication = connector.attachRunning();
    // A leftover value shows that reading the variables also resets: entry 2 goes from 5 back to 0
    // instead of keeping what was there.
    state.EditedDocument.Hauptwert[2] = 5;
    fileprops::ReadDraftVariables(state);
    EXPECT_DOUBLE_EQ(state.EditedDocument.Hauptwert[0], 25.5);
    EXPECT_EQ(workbench->TxtHW[0]->text(), "25,500");
    EXPECT_DOUBLE_EQ(state.EditedDocument.Hauptwert[2], 0);
    EXPECT_EQ(workbench->TxtHW[2]->text(), "0.000");
}

// A main value box counts as edited only when it no longer shows what loading showed;
// an edited box gives the number its text reads as, and what reaches the file is that.
TEST_F(SaveFilePropertiesTest, MainValueBoxesWriteOnlyWhatTheUserTyped)
{
    struct Case {
        const char* typed;  // nullptr: the box stays as loaded
        QVariant stored;    // "Hauptwert a" in the file afterwards
    };
    // The box shows 12.3456 rounded as "12,346". If the shown text were always collected, an
    // untouched box would replace the stored number with 12.346; the first two cases guard against
    // that.
    const Case cases[] = {
        {nullptr, 12.3456},
        {"12,346", 12.3456},  // typed as shown: nothing to tell it from the loaded value
        {"12,5", QStringLiteral("12,5")},
        {"12,3456", 12.3456},  // the loaded number itself: no difference to write
        {"", QVariant()},
    };
    const QString passfeder = sample("Passfeder.par");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "unedited");
        // Restores the number on each pass, because the case "12,5" leaves text in the file and
        // the empty case removes the property.
        setCustom(passfeder, {{"Hauptwert a", 12.3456}});
        load(passfeder, 1);
        EXPECT_EQ(workbench->TxtHW[0]->text(), "12,346");
        if (c.typed)
            workbench->TxtHW[0]->setText(QString::fromUtf8(c.typed));
        workbench->TxtEigenSE[2]->setText("Passfeder neu");
        collect();
        ASSERT_TRUE(save(passfeder));
        // The stored type counts too: an edited value is kept as text with a comma, an untouched
        // one stays a number, and an invalid QVariant means that the property is gone.
        EXPECT_EQ(customValue(passfeder, "Hauptwert a"), c.stored);
    }
}

}  // namespace
