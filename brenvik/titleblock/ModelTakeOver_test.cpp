/*
 * Runs the take-over against CAD files that the fixture writes itself, then compares the workbench
 * and the state with what the model file holds. A typical test writes a model, writes a drawing
 * that links it, presets the boxes with a marker text, runs one mode and checks which fields
 * differ from the marker. Expected message boxes are queued before the call that shows them.
 * Several tests run one take-over after another on the same state without a new preset, so the
 * order of their steps is part of what they check.
 */
#include "brenvik/titleblock/ModelTakeOver.h"

#include "brenvik/fileprops/CollectFormProperties.h"
#include "brenvik/fileprops/PropertyLists.h"
#include "brenvik/fileprops/SaveFileProperties.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/cad/Document.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySets.h"
#include "platform/db/Recordset.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>
#include <vector>

namespace {

using Items = std::vector<std::pair<QString, QVariant>>;

// A model with every group: the seven properties, characteristics A to D, one main value
// and its name, revision A, one additional document and one user-defined property.
Items fullModelItems(const QString& additionalDocument)
{
    // Kostenstelle fits none of the names the other modes look for, so it is the one row expected
    // in the user-defined list. The main value is text with a decimal comma, which makes the
    // take-over parse it: "12,5" has to arrive as 12.5.
    return {{"Hauptmerkmal A", "MA"},       {"Hauptmerkmal B", "MB"},      {"Hauptmerkmal C", "MC"},
            {"Hauptmerkmal D", "MD"},       {"Hauptwert a", "12,5"},       {"Benennung a", "Länge"},
            {"Revision_A_Name", "mueller"}, {"Revision_A_Datum", "05.03.04"}, {"Revision_A_Text", "Erstausgabe"},
            {"ZusDoku_00", QString(additionalDocument + "/J")}, {"Kostenstelle", "4711"}};
}

// Changes are found by difference: presetWorkbench puts the same marker into the boxes and
// changedFields reports what no longer shows it. This works only while no model value in these
// tests is itself "alt"; a box filled with that text would count as untouched.
class ModelTakeOverTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        // The base class goes first, so its set-up cannot overwrite the values put into the
        // inherited state below.
        WorkbenchCadTest::SetUp();
        state.CurrentDocument.DocType = 2;
        // The three lists must exist before a test runs, because changedFields and
        // presetWorkbench's callers read their record counts without a null check.
        state.RevisionRecordset = fileprops::newRevisionList();
        state.ZusDokuRecordset = fileprops::newZusDokuList();
        state.CustomPropsRecordset = fileprops::newCustomPropsList();
        report = sample("Pruefbericht_Welle.pdf");
    }

    // Writes a model file with those custom items and the standard properties below.
    QString writeModel(const QString& name, const Items& custom, const QString& title = "Modelltitel")
    {
        // The file name alone decides the type: the exact ending ".asm" gives an assembly,
        // everything else a part, "MODELL.par" included.
        const cad::DocumentType type = name.endsWith(".asm") ? cad::DocumentType::Assembly : cad::DocumentType::Part;
        cad::DocumentFile file(type);
        cad::PropertySets& sets = file.properties();
        const auto set = [&sets](const char16_t* setName, const QString& item, const QVariant& value) {
            sets.item(QString::fromUtf16(setName)).item(item).setValue(value);
        };
        set(cad::sets::Summary, "Title", title);
        set(cad::sets::Summary, "Subject", " Thema M ");
        set(cad::sets::Summary, "Keywords", "Stich M");
        set(cad::sets::Summary, "Comments", "Komm M");
        set(cad::sets::DocumentSummary, "Manager", "Mgr M");
        set(cad::sets::DocumentSummary, "Company", "Firma M");
        set(cad::sets::DocumentSummary, "Category", "Kat M");
        set(cad::sets::Project, "Project Name", "Proj M");
        // find gives null when the new file has no such set, so the material is written only where
        // the file type offers a place for it. The assembly test relies on the material box
        // staying untouched.
        if (cad::PropertySet* mechanical = sets.find(QString::fromUtf16(cad::sets::MechanicalModeling)))
            mechanical->item("Material").setValue("Stahl M");
        for (const auto& [item, value] : custom)
            sets.item("Custom").add(item, value);
        const QString path = rootPath(name);
        file.save(path);
        return path;
    }

    // Writes a drawing that links these files and makes it the shown document.
    QString showDrawing(const QStringList& links)
    {
        // Each call writes the same Zeichnung.dft, so a second call within a test replaces the
        // links of the first one.
        cad::DocumentFile file(cad::DocumentType::Draft);
        file.links().modelLinks = links;
        const QString path = rootPath("Zeichnung.dft");
        file.save(path);
        // GetModelData is handed no path; the drawing it examines is the one named here in the
        // state.
        state.CurrentDocument.filename = path;
        return path;
    }

    // Every box holds "alt"; the lists are empty.
    void presetWorkbench()
    {
        // The marker differs from an empty text on purpose: a box that the take-over blanks shows
        // up as changed, just like one it fills.
        for (auto* boxes : {&workbench->TxtEigenSE, &workbench->TxtMerkA_G5, &workbench->TxtHW, &workbench->TxtDimName})
            for (QLineEdit* box : *boxes)
                box->setText("alt");
        workbench->TxtStich->setText("alt");
        workbench->TxtKomm->setText("alt");
        // Of the state, only the lists, the main values and the clause are reset here.
        // EditedDocument, CustomPropsChanged and RevTwoDigit keep what an earlier step of the same
        // test left in them.
        state.RevisionRecordset = fileprops::newRevisionList();
        state.ZusDokuRecordset = fileprops::newZusDokuList();
        state.CustomPropsRecordset = fileprops::newCustomPropsList();
        // 7 stands in no model of these tests, so a number that was reset to 0 can be told from
        // one that was never touched.
        state.MainValueNumbers.fill(7.0);
        state.StructurePathClause.clear();
    }

    // The fields a take-over changed since presetWorkbench.
    QStringList changedFields() const
    {
        // A box is reported as its group name plus its index, so a changed TxtEigenSE[1] gives
        // "Eigen1". A list counts as changed as soon as it has a row, whoever added it; a list
        // that a take-over emptied is not reported.
        QStringList changed;
        const std::pair<const char*, const std::array<QLineEdit*, 7>*> groups[] = {
            {"Eigen", &workbench->TxtEigenSE}, {"Merk", &workbench->TxtMerkA_G5},
            {"HW", &workbench->TxtHW},         {"Dim", &workbench->TxtDimName}};
        for (const auto& [name, boxes] : groups)
            for (size_t i = 0; i < boxes->size(); ++i)
                if ((*boxes)[i]->text() != "alt")
                    changed << QString::fromLatin1(name) + QString::number(i);
        if (workbench->TxtStich->text() != "alt")
            changed << "Stich";
        if (workbench->TxtKomm->text() != "alt")
            changed << "Komm";
        if (state.RevisionRecordset->recordCount() > 0)
            changed << "Rev";
        if (state.ZusDokuRecordset->recordCount() > 0)
            changed << "Zus";
        if (state.CustomPropsRecordset->recordCount() > 0)
            changed << "User";
        return changed;
    }

    // The values come in row order, so comparing them checks the order of the rows as well as
    // their content.
    static QStringList column(db::Recordset& list, const QString& field)
    {
        QStringList values;
        for (int i = 0; i < list.recordCount(); ++i)
            values << list.textAt(i, list.fieldIndex(field));
        return values;
    }

    // The result tells only whether the take-over ran to its end. A mode that finds none of its
    // items still gives true, which is why the tests look at the fields as well.
    bool take(int mode, bool onlyWithValue = false)
    {
        return titleblock::GetModelData(state, *workbench, mode, onlyWithValue);
    }

    // The plain path of an additional document. Models store it with "/J" behind it, while the
    // list's filename column is expected to hold exactly this text.
    QString report;
};

TEST_F(ModelTakeOverTest, EachModeFillsExactlyItsFields)
{
    // The first link names another drawing and has to be passed over; the model is found as the
    // second link.
    showDrawing({rootPath("Zeichnung2.dft"), writeModel("Modell.par", fullModelItems(report))});
    const QStringList properties{"Eigen0", "Eigen1", "Eigen2", "Eigen3", "Eigen4", "Eigen5", "Eigen6"};
    // The model has only "Hauptwert a" and "Benennung a". All seven number boxes change all the
    // same, because those without an item are blanked, while the name boxes 1 to 6 keep their text
    // and are not listed.
    const QStringList mainValues{"HW0", "HW1", "HW2", "HW3", "HW4", "HW5", "HW6", "Dim0"};
    const struct Case {
        int mode;
        QStringList fields;
    } cases[] = {
        {1, {"Rev"}},
        {2, properties},
        {3, {"Merk0", "Merk1"}},
        {4, {"Merk2", "Merk3"}},
        {5, mainValues},
        {6, {"User"}},
        {7, {"Stich"}},
        {8, {"Komm"}},
        {9, {"Zus"}},
        {10, properties + QStringList{"Merk0", "Merk1", "Merk2", "Merk3"} + mainValues + QStringList{"Stich", "Komm", "Rev", "Zus", "User"}},
    };
    for (const Case& c : cases) {
        // Without a fresh preset the fields of the earlier modes would still count as changed.
        // Mode 10 then asks nothing, as the lists are empty and every text in the model has
        // content, so no box is queued.
        presetWorkbench();
        EXPECT_TRUE(take(c.mode)) << c.mode;
        QStringList changed = changedFields();
        QStringList expected = c.fields;
        // changedFields reports in its own group order, so both sides are sorted and only the set
        // of names is compared.
        changed.sort();
        expected.sort();
        EXPECT_EQ(changed, expected) << c.mode;
    }
    // The values of the last, all-data take-over.
    EXPECT_EQ(workbench->TxtEigenSE[2]->text(), "Modelltitel");
    EXPECT_EQ(workbench->TxtEigenSE[3]->text(), "Thema M");  // trimmed
    EXPECT_EQ(workbench->TxtEigenSE[1]->text(), "Stahl M");
    EXPECT_EQ(workbench->TxtHW[0]->text(), "12,500");
    EXPECT_EQ(workbench->TxtHW[1]->text(), "");
    // The six values the model lacks become 0 here although their boxes are empty; none keeps the
    // preset 7.
    EXPECT_EQ(state.MainValueNumbers, (std::array<double, 7>{12.5, 0, 0, 0, 0, 0, 0}));
    // The clause is built from characteristics C and D alone; A and B were taken too but do not
    // appear in it.
    EXPECT_EQ(state.StructurePathClause, "Hauptmerkmal_C = 'MC' AND Hauptmerkmal_D = 'MD'");
    // The day loses its leading zero on the way: the model's "05.03.04" is listed as "5.03.04".
    EXPECT_EQ(column(*state.RevisionRecordset, "Datum"), QStringList{"5.03.04"});
    // A revision goes to two places, the list and the edited record, where letter A has index 0.
    EXPECT_EQ(state.EditedDocument.Revisions[0].Name, "mueller");
    EXPECT_EQ(column(*state.ZusDokuRecordset, "filename"), QStringList{report});
    EXPECT_EQ(column(*state.ZusDokuRecordset, "SendWithOrder"), QStringList{"Nein"});
    EXPECT_EQ(column(*state.CustomPropsRecordset, "Name"), QStringList{"Kostenstelle"});
    EXPECT_TRUE(state.CustomPropsChanged);
    EXPECT_TRUE(workbench->CmEditChange->isEnabled());
}

TEST_F(ModelTakeOverTest, ItemsAreTakenByTheirExactNames)
{
    // An assembly keeps the workbench's material; a name in other letter case is a user
    // property; a main value that is no number arrives as 0.
    showDrawing({writeModel("Baugruppe.asm", {{"hauptmerkmal a", "klein"}, {"Hauptwert b", "abc"}})});
    presetWorkbench();
    ASSERT_TRUE(take(2));
    EXPECT_EQ(workbench->TxtEigenSE[1]->text(), "alt");
    EXPECT_EQ(workbench->TxtEigenSE[2]->text(), "Modelltitel");
    // A characteristic without a matching item leaves its box alone, unlike a main value, whose
    // box is blanked below.
    ASSERT_TRUE(take(3));
    EXPECT_EQ(workbench->TxtMerkA_G5[0]->text(), "alt");
    ASSERT_TRUE(take(6));
    EXPECT_EQ(column(*state.CustomPropsRecordset, "Name"), QStringList{"hauptmerkmal a"});
    ASSERT_TRUE(take(5));
    // The box tells the two zeros apart: "abc" is present but no number and shows "0,000", while
    // the absent "Hauptwert a" shows nothing, though its number is 0 as well.
    EXPECT_EQ(workbench->TxtHW[1]->text(), "0,000");
    EXPECT_EQ(workbench->TxtHW[0]->text(), "");
    EXPECT_EQ(state.MainValueNumbers[0], 0.0);
}

// The boxes show the taken values rounded; the store writes the model's own numbers.
TEST_F(ModelTakeOverTest, TakenMainValuesReachTheDrawingAsTheModelHoldsThem)
{
    // Two items are numbers and one is text, so both ways of storing a main value are covered.
    // Each has more than three decimals: written back from the boxes, 0.0004 would be stored as
    // zero.
    const QString drawing = showDrawing({writeModel(
        "Modell.par", {{"Hauptwert a", 12.3456}, {"Hauptwert b", 0.0004}, {"Hauptwert c", "7,00049"}})});
    presetWorkbench();
    ASSERT_TRUE(take(5));
    EXPECT_EQ(workbench->TxtHW[0]->text(), "12,346");
    EXPECT_EQ(workbench->TxtHW[1]->text(), "0,000");

    state.CurrentDocument.Status = 0;
    // The edited record starts as a copy of the current one before the form is collected, so the
    // two records given to the save differ only by what the steps in between put in.
    state.EditedDocument = state.CurrentDocument;
    ASSERT_TRUE(fileprops::CollectFormProperties(state));
    cad::FileProperties file;
    file.open(drawing, false);
    ASSERT_TRUE(fileprops::SaveFileProperties(state, fileprops::fileTarget(file), state.CurrentDocument,
                                              state.EditedDocument));
    file.close();
    // The file is closed and opened again so that the checks read what was saved, not what the
    // object still holds.
    file.open(drawing, true);
    cad::PropertySet& custom = file.item("Custom");
    // A missing item gives a text of its own, so a failed check shows whether the item is absent
    // or merely empty.
    const auto stored = [&](const QString& name) {
        const cad::PropertyItem* item = custom.find(name);
        return item ? item->value().toString() : QString("<fehlt>");
    };
    EXPECT_EQ(stored("Hauptwert a"), "12,3456");
    EXPECT_EQ(stored("Hauptwert b"), "0,0004");
    EXPECT_EQ(stored("Hauptwert c"), "7,00049");
}

TEST_F(ModelTakeOverTest, WithoutAModelNothingChanges)
{
    // One preset serves all three calls, since none of them may change a field; the check at the
    // end covers them together.
    presetWorkbench();
    showDrawing({});
    ui.expectBoxContaining("DA-Zada: Zeichnung ist leer", "Die Zeichnung ist leer!\r\n\r\nMögliche Ursache:");
    EXPECT_FALSE(take(10));
    showDrawing({rootPath("Andere.dft"), rootPath("Bild.pdf")});
    EXPECT_FALSE(take(10));  // no model among the links: silent
    // No file was written under this name. An unreadable drawing is told to the user, as an empty
    // one is, whereas links without a model among them end without a box.
    state.CurrentDocument.filename = rootPath("fehlt.dft");
    ui.expectBox("DA-Zada: Modell der Zeichnung", "Das Modelle der Zeichnung konnte nicht gelesen werden!");
    EXPECT_FALSE(take(2));
    EXPECT_TRUE(changedFields().isEmpty());
}

TEST_F(ModelTakeOverTest, TheModelOpenBesideTheDrawingGivesItsUnsavedValues)
{
    const QString model = writeModel("Modell.par", {});
    const QString drawing = showDrawing({model});
    std::shared_ptr<cad::Document> open = session().open(model);
    // The title is changed in the open document and not saved, so the file still says
    // "Modelltitel". Only a read from the open document can give the other text.
    open->properties().item(QString::fromUtf16(cad::sets::Summary)).item(1).setValue("ungespeichert");
    session().open(drawing);
    // Attaching comes after both documents are open, so the state reflects the session as the
    // take-over will meet it; the assert confirms that before anything relies on it.
    startup::AttachSolidEdge(state);
    ASSERT_TRUE(state.SEActiveDocHasPath);
    presetWorkbench();
    ui.expectBox("Geöffnetes Dokument", "Die Solid Edge-Datei\r\n" + model + "\r\nist eines der geöffneten Dokumente!");
    ASSERT_TRUE(take(2));
    EXPECT_EQ(workbench->TxtEigenSE[2]->text(), "ungespeichert");
}

// An open document whose path differs from the model's only in letter case is another
// file: the model's values come from the model's own file, and no box names it open.
TEST_F(ModelTakeOverTest, AnOpenFileNamedLikeTheModelButForLetterCaseIsNotTheModel)
{
    const QString model = writeModel("Modell.par", {});
    const QString drawing = showDrawing({model});
    // This needs a file system that tells letter case apart; otherwise the second file would
    // replace the first. The three titles differ so that the result names its source: the model's
    // file, the other file or the other document's unsaved change.
    std::shared_ptr<cad::Document> other = session().open(writeModel("MODELL.par", {}, "Anderer Titel"));
    other->properties().item(QString::fromUtf16(cad::sets::Summary)).item(1).setValue("ungespeichert");
    session().open(drawing);
    startup::AttachSolidEdge(state);
    ASSERT_TRUE(state.SEActiveDocHasPath);
    presetWorkbench();
    ASSERT_TRUE(take(2));
    EXPECT_EQ(workbench->TxtEigenSE[2]->text(), "Modelltitel");
}

TEST_F(ModelTakeOverTest, AllDataAsksAboutEmptyModelTextsAndExistingLists)
{
    // Only the title is empty, so an all-data run asks about exactly one text.
    showDrawing({writeModel("Modell.par", fullModelItems(report), QString())});
    const QString titleQuestion = "Beim Modell ist für 'Titel' kein Text eingetragen!\r\n\r\n"
                                  "Soll der bei der Zeichnung vorhandene Text:\r\nalt\r\ngelöscht werden werden?";
    const struct Case {
        ui::Answer answer;
        const char* title;
    } cases[] = {{ui::Answer::Yes, ""}, {ui::Answer::No, "alt"}};
    for (const Case& c : cases) {
        // The preset is repeated because the answer Yes empties the title box, and the second
        // question has to quote "alt" again.
        presetWorkbench();
        ui.expectBox("Text der Eigenschaft löschen?", titleQuestion, c.answer);
        ASSERT_TRUE(take(10));
        EXPECT_EQ(workbench->TxtEigenSE[2]->text(), c.title);
    }

    // Existing revisions: Cancel changes nothing; No keeps them and fills the empty list.
    const QString lists = "Sollen bei der Übernahme aller Daten vom Modell die vorhandenen Einträge bei\r\n"
                          "- Revision\r\ngelöscht/überschrieben werden?";
    presetWorkbench();
    state.RevisionRecordset->addNew();
    state.RevisionRecordset->field("Nr").setValue("X");
    state.RevisionRecordset->update();
    ui.expectBox("Text der Eigenschaft löschen/überschreiben?", lists, ui::Answer::Cancel);
    EXPECT_FALSE(take(10));
    // "Rev" is the row the test added itself. Nothing else is reported, so Cancel stopped the run
    // before the first box was written.
    EXPECT_EQ(changedFields(), QStringList{"Rev"});
    EXPECT_EQ(state.MainValueNumbers[0], 7.0);
    ui.expectBox("Text der Eigenschaft löschen/überschreiben?", lists, ui::Answer::No);
    // The question about the lists comes before the one about the title, and the boxes are queued
    // in that order.
    ui.expectBox("Text der Eigenschaft löschen?", titleQuestion, ui::Answer::No);
    ASSERT_TRUE(take(10));
    EXPECT_EQ(column(*state.RevisionRecordset, "Nr"), QStringList{"X"});
    // No protects only lists that already have rows: revision X stays, while the empty document
    // list receives the model's one entry.
    EXPECT_EQ(state.ZusDokuRecordset->recordCount(), 1);
    // The run before left a row in the document list, so the question now names both lists. Yes
    // then replaces X by the model's revision A.
    ui.expectBoxContaining("Text der Eigenschaft löschen/überschreiben?", "- Revision\r\n- zusätzliche Dokumente",
                           ui::Answer::Yes);
    ui.expectBox("Text der Eigenschaft löschen?", titleQuestion, ui::Answer::No);
    ASSERT_TRUE(take(10));
    EXPECT_EQ(column(*state.RevisionRecordset, "Nr"), QStringList{"A"});
}

TEST_F(ModelTakeOverTest, RevisionItemsFindTheirRows)
{
    const Items lettered{{"Revision_A_Name", "a"}, {"Revision_B_Name", "b"}, {"Revision_C_Name", "c"},
                         {"Revision_J_Name", "j"}, {"Revision_K_Name", "k"}};
    const Items twoDigits{{"Revision_01_Name", "eins"}, {"Revision_01_Text", "Text eins"}};
    showDrawing({writeModel("Buchstaben.par", lettered)});
    presetWorkbench();
    ASSERT_TRUE(take(1));
    // The item for J gives no row, although its name has the same form as the others.
    EXPECT_EQ(column(*state.RevisionRecordset, "Nr"), (QStringList{"A", "B", "C", "K"}));
    EXPECT_EQ(column(*state.RevisionRecordset, "Name"), (QStringList{"a", "b", "c", "k"}));
    // The list closes gaps but the record does not: K is the fourth row of the list yet has index
    // 8 in the record. As the eleventh letter it would have index 10, so two letters before it, J
    // among them, have no place.
    EXPECT_EQ(state.EditedDocument.Revisions[8].Nr, "K");

    showDrawing({writeModel("Zweistellig.par", twoDigits)});
    state.RevTwoDigit = true;
    // The list still holds the four lettered rows here. That only "01" remains shows that a
    // take-over replaces the revisions instead of adding to them; the two items share a number and
    // so form one row.
    ASSERT_TRUE(take(1));
    EXPECT_EQ(column(*state.RevisionRecordset, "Nr"), QStringList{"01"});
    EXPECT_EQ(column(*state.RevisionRecordset, "Text"), QStringList{"Text eins"});
    state.RevTwoDigit = false;  // "0" reads as row 0
    ui.expectBox("DozezazAZ: Fehler", "Fehler beim Lesen der Eigenschaften vom zugehörigen Modell!");
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_FALSE(take(1));
    EXPECT_EQ(column(*state.RevisionRecordset, "Nr"), QStringList{"01"});  // the list is not refilled

    // A model without revision items empties the list.
    showDrawing({writeModel("Ohne.par", {})});
    ASSERT_TRUE(take(1));
    EXPECT_EQ(state.RevisionRecordset->recordCount(), 0);
    // The controls follow the list: the button is enabled once a revision row exists and disabled
    // when the list ends up empty.
    EXPECT_FALSE(workbench->CmEditChange->isEnabled());
    EXPECT_FALSE(workbench->LabelDoku[68]->isEnabled());
}

TEST_F(ModelTakeOverTest, AdditionalDocumentsAreAddedOnce)
{
    const QString missing = rootPath("weg.pdf");
    // "ZusDoku_xy" has no number behind the underscore and yields no row.
    showDrawing({writeModel("Modell.par", {{"ZusDoku_00", QString(report + "/J")}, {"ZusDoku_01", missing}, {"ZusDoku_xy", "/x"}})});
    presetWorkbench();
    ASSERT_TRUE(take(9));
    // The second run finds both documents already listed and must add neither again.
    ASSERT_TRUE(take(9));
    EXPECT_EQ(column(*state.ZusDokuRecordset, "Nr"), (QStringList{"00", "01"}));
    // Both rows read "Nein", whether the item ended in "/J" or not.
    EXPECT_EQ(column(*state.ZusDokuRecordset, "SendWithOrder"), (QStringList{"Nein", "Nein"}));
    // A document whose file does not exist is still listed; the date column then carries the
    // notice instead of a date.
    EXPECT_EQ(column(*state.ZusDokuRecordset, "Datum").at(1), "Datei nicht vorh.!");
    EXPECT_EQ(column(*state.ZusDokuRecordset, "Dateiname").at(1), "weg.pdf");
    EXPECT_FALSE(state.ZusDokuListBusy);
}

TEST_F(ModelTakeOverTest, UserPropertiesSkipRecipientsAndBlankValuesWhenAsked)
{
    // A property counts as a recipient when its name stands in this table, so the row has to be
    // there before the take-over.
    connection.execute("INSERT INTO Adresstabelle (Kennung) VALUES ('Lieferant Nord')");
    showDrawing({writeModel("Modell.par", {{"Lieferant Nord", "/auftrag.txt"}, {"Leer", "  "}, {"Farbe", "rot"}})});
    presetWorkbench();
    for (const auto& [name, value] : {std::pair<QString, QString>{"Lieferant Nord", "/eigener.txt"}, {"Farbe", "blau"}}) {
        state.CustomPropsRecordset->addNew();
        state.CustomPropsRecordset->field("Name").setValue(name);
        state.CustomPropsRecordset->field("Wert").setValue(value);
        state.CustomPropsRecordset->update();
    }
    ASSERT_TRUE(take(6, true));
    // "Leer" holds only blanks and is left out. "Farbe" is updated in its existing row, from
    // "blau" to "rot", and the recipient keeps the workbench's own value rather than the model's.
    EXPECT_EQ(column(*state.CustomPropsRecordset, "Name"), (QStringList{"Lieferant Nord", "Farbe"}));
    EXPECT_EQ(column(*state.CustomPropsRecordset, "Wert"), (QStringList{"/eigener.txt", "rot"}));
    // This run builds on the list of the one before: the blank property is now added at the end
    // and no existing row is doubled.
    ASSERT_TRUE(take(6, false));
    EXPECT_EQ(column(*state.CustomPropsRecordset, "Name"), (QStringList{"Lieferant Nord", "Farbe", "Leer"}));
    EXPECT_FALSE(state.CustomPropsBusy);
}

TEST_F(ModelTakeOverTest, FirstPartDataFillsSixBoxesFromTheFirstComponent)
{
    const QString part = writeModel("Teil.par", {}, "Teiltitel");
    cad::DocumentFile assembly(cad::DocumentType::Assembly);
    assembly.links().occurrences.push_back({part, 1, true, false});
    const QString assemblyPath = rootPath("Baugruppe.asm");
    assembly.save(assemblyPath);
    state.CurrentDocument.filename = assemblyPath;
    presetWorkbench();
    ASSERT_TRUE(titleblock::GetFirstPartData(state, *workbench));
    // "Eigen1", the material, has to be missing from this list.
    EXPECT_EQ(changedFields(), (QStringList{"Eigen0", "Eigen2", "Eigen3", "Eigen4", "Eigen5", "Eigen6"}));
    EXPECT_EQ(workbench->TxtEigenSE[2]->text(), "Teiltitel");
    EXPECT_TRUE(state.EntriesChanged);

    // An assembly without components is saved under the same path, so the state needs no change to
    // show it.
    cad::DocumentFile(cad::DocumentType::Assembly).save(assemblyPath);
    ui.expectBoxContaining("DA-Zada: Baugruppe ist leer", "Die Baugruppe ist leer!");
    EXPECT_FALSE(titleblock::GetFirstPartData(state, *workbench));
}

}  // namespace
