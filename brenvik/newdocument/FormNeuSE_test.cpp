/*
 * Checks the new-document page below its toolbar: choosing a type, picking templates, following
 * the file name, the completeness check and writing the standard templates back on unload. Most
 * tests put the CAD situation straight into state, then call choose(), which acts like the user's
 * click, and compare widgets, state and hook calls. This works as long as the fixture's
 * CmEventSEaufON hook leaves those state values alone. Boxes get a queued answer beforehand and
 * are checked after the step.
 */
#include "brenvik/newdocument/FormNeuSEFixture.h"

#include "brenvik/startup/TemplateZipSettings.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/PanelStatusBar.h"

#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <functional>
#include <memory>

namespace {

class FormNeuSETest : public FormNeuSEPageTest {
protected:
    void beforeLoad() override
    {
        // Part, drawing and assembly get a real template file. The sheet-metal entry names a file
        // that does not exist and the weldment entry is left unset, so both kinds of missing
        // template are covered.
        templates = writeTemplates({"Normal.par", "Normal.dft", "Normal.asm"});
        state.TemplatePaths[3] = {"Fehlt.psm", templates + "/Fehlt.psm"};
        setWorkingFolders();
    }
    // Selects the option of docType and runs its handler, as the user's click does.
    void choose(int16_t docType)
    {
        const std::pair<QRadioButton*, void (FormNeuSE::*)()> options[] = {
            {page->OptSEPart, &FormNeuSE::OptSEPart_Click}, {page->OptSEDraft, &FormNeuSE::OptSEDraft_Click},
            {page->OptSEAssemb, &FormNeuSE::OptSEAssemb_Click}, {page->OptSESheetM, &FormNeuSE::OptSESheetM_Click},
            {page->OptSEWeld, &FormNeuSE::OptSEWeld_Click}};
        // The array follows the type codes 1 to 4 at index 0 to 3; the weldment's code 6 does not
        // continue the row and is mapped to index 4.
        const auto& [option, handler] = options[docType == 6 ? 4 : docType - 1];
        option->setChecked(true);
        ((*page).*handler)();
    }
    // Returns the template rows of all users as "type|path" in rowid order, so a test can tell
    // rows changed in place from rows appended behind them.
    QStringList templateRows()
    {
        QStringList rows;
        db::Recordset read(connection,
                           "SELECT Feld4, Feld5 FROM Ini WHERE Feld2 = 'Template' AND Feld3 = 'Pfadname' ORDER BY rowid",
                           {}, db::LockType::ReadOnly);
        for (int row = 0; row < read.recordCount(); ++row)
            rows << read.textAt(row, 0) + '|' + read.textAt(row, 1);
        return rows;
    }

    QString templates;
};

// On unload the user's first Part row takes the current path, while the second one and the Weld
// row, which has no path, are emptied rather than deleted. The unknown key "Sonst" and the other
// user's row stay untouched. Draft, Assemb and SheetM had no row and are appended.
TEST_F(FormNeuSETest, StandardTemplatesAreWrittenBackAndReadAgain)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES "
                       "('maier', 'Template', 'Pfadname', 'Part', '/alt/a.par'), "
                       "('maier', 'Template', 'Pfadname', 'Part', '/alt/b.par'), "
                       "('maier', 'Template', 'Pfadname', 'Weld', '/alt/w.pwd'), "
                       "('maier', 'Template', 'Pfadname', 'Sonst', '/alt/x'), "
                       "('mueller', 'Template', 'Pfadname', 'Part', '/mueller.par')");
    page->unload();
    EXPECT_EQ(templateRows(), (QStringList{"Part|" + templates + "/Normal.par", "Part|", "Weld|", "Sonst|/alt/x",
                                           "Part|/mueller.par", "Draft|" + templates + "/Normal.dft",
                                           "Assemb|" + templates + "/Normal.asm", "SheetM|" + templates + "/Fehlt.psm"}));
    BrenvikState read;
    read.DbConnection = connection;
    read.UserName = "maier";
    // Reading back must give the same paths, so the emptied second Part row may not override the
    // first.
    startup::ReadTemplatePaths(read);
    EXPECT_EQ(read.TemplatePaths, state.TemplatePaths);

    // With an empty DbPath unload writes nothing: the changed part path does not reach the first
    // row.
    state.DbPath.clear();
    state.TemplatePaths[0][1] = "/neu.par";
    page->unload();
    EXPECT_EQ(templateRows().first(), "Part|" + templates + "/Normal.par");
}

TEST_F(FormNeuSETest, MissingTemplatesShowTheirPicture)
{
    // QIcon has no comparison operator, but copies of one icon share its cacheKey(). Picture 7
    // stands for a missing template, for the absent file as well as the unset path, while the part
    // shows picture 2.
    EXPECT_EQ(page->OptSESheetM->icon().cacheKey(), page->ImageListCm.icon(7).cacheKey());
    EXPECT_EQ(page->OptSEWeld->icon().cacheKey(), page->ImageListCm.icon(7).cacheKey());
    EXPECT_EQ(page->OptSEPart->icon().cacheKey(), page->ImageListCm.icon(2).cacheKey());
    EXPECT_EQ(page->StatusBarNeuSE->panelText(3), "Pfadname*");
}

// One situation of the active document with the expected outcome. The defaults of the last fields
// describe a choice that left nothing behind.
struct OptionCase {
    const char* what;
    int16_t option;      // DocType of the option clicked
    int16_t active;      // the active document's type, 0 none
    bool saved = false;  // the active document has a path
    bool running = false;
    bool inPlace = false;  // FrameSENew(1) shown
    bool preset = false;
    QString boxTitle;    // empty: no box
    int16_t newDocType = 0;
    QString fileName;
    QString folder;
};

// Runs the type options through the combinations of active type, saved, running, in place and
// preset. Two kinds of failure are told apart: a refusal calls ClearNewDocumentEntries, while a
// missing template or an empty CAD session takes the choice back through emptyChoice() without
// that call.
TEST_F(FormNeuSETest, TypeOptionsPresetOrRefuseByTheActiveDocument)
{
    const OptionCase cases[] = {
        {"part, nothing active", 1, 0, false, false, false, false, "", 1, ".par", "/arbeit/1"},
        {"sheet metal without template", 4, 0, false, false, false, false, "SE-Neu: Vorlage Blechteil fehlt", 0, "", ""},
        {"saved part active", 3, 1, true, true, false, false, "SE-Neu: Wechseln zu 'DA-Zada'", 0, "", ""},
        {"saved part active, preset", 1, 1, true, true, false, true, "", 0, "", ""},
        {"unsaved part, part", 1, 1, false, true, false, false, "", 1, ".par", "/arbeit/1"},
        {"unsaved part, drawing", 2, 1, false, true, false, false, "SE-Neu: Vorlage ist keine Zeichnung", 0, "", ""},
        {"assembly, part", 1, 3, true, true, false, false, "SE-Neu:  Wechsel der Vorlage", 0, "", ""},
        {"assembly in place, part", 1, 3, true, true, true, false, "", 1, ".par", "/arbeit/1"},
        {"assembly in place, drawing even preset", 2, 3, false, true, true, true, "SE-Neu:  Wechsel der Vorlage", 0,
         "", ""},
        {"assembly, assembly", 3, 3, true, true, false, false, "", 3, ".asm", "/arbeit/3"},
        {"drawing while the CAD system runs empty", 2, 0, false, true, false, false, "SE-Neu: Template", 0, "", ""},
        {"unsaved drawing without model", 2, 2, false, true, false, false, "", 2, ".dft", "/arbeit/2"},
        {"preset part", 1, 0, false, false, false, true, "", 1, ".par", "/arbeit/1"},
    };
    for (const OptionCase& c : cases) {
        page->hooks.calls.clear();
        // The cases share one page, so type, name and folder are reset; otherwise a value of the
        // case before could pass for a result of this one.
        state.NewDocType = 0;
        page->TxtDateiNameNeu->clear();
        page->TxtPfad->clear();
        page->FrameSENew[1]->setVisible(c.inPlace);
        state.SEActiveDocType = c.active;
        state.SEActiveDocHasPath = c.saved;
        state.SERunning = c.running;
        // Set directly instead of through selectTypeByEvent(), which keeps the flag under the
        // table's control.
        page->TypePresetByEvent = c.preset;
        if (!c.boxTitle.isEmpty())
            ui.queueAnswer(ui::Answer::Ok);
        choose(c.option);
        if (!c.boxTitle.isEmpty()) {
            EXPECT_TRUE(boxShownContaining(c.boxTitle, "")) << c.what;
        }
        const bool refused = page->hooks.calls.contains("ClearNewDocumentEntries");
        // A refused choice returns before NewDocType is assigned, so the 0 set above must still
        // stand.
        EXPECT_EQ(state.NewDocType, refused ? 0 : c.newDocType) << c.what;
        // Name and folder are compared for choices that were not refused. That includes the
        // emptied ones, where both boxes must be empty again.
        if (!refused) {
            EXPECT_EQ(page->TxtDateiNameNeu->text(), c.fileName) << c.what;
            EXPECT_EQ(page->TxtPfad->text(), c.folder) << c.what;
        }
        EXPECT_EQ(page->hooks.calls.first(), "CmEventSEaufON") << c.what;
    }
    // Proves the silent cases, such as the preset part beside a saved one, which is refused
    // without a box.
    EXPECT_TRUE(noFurtherBoxes());
}

// With separator "_" and revision "0" an assembly starts as "_0.asm" in both name boxes. The
// template comes from slot 2, the folder from WorkingFolder[3].
TEST_F(FormNeuSETest, AChosenTypeShowsItsTemplateAndRevisionZero)
{
    state.ShowRevNull = true;
    state.RevSeparator = "_";
    choose(3);
    EXPECT_EQ(page->TxtDateiNameNeu->text(), "_0.asm");
    EXPECT_EQ(page->TxtDateiNameNeuKIZ->text(), "_0.asm");
    EXPECT_EQ(page->TxtRevBez00->text(), "0");
    EXPECT_EQ(page->SelectedTemplate, templates + "/Normal.asm");
    EXPECT_EQ(page->LblTempWert->text(), "Normal.asm");
    EXPECT_EQ(page->LabelDAZadaNeu[0]->text(), " Neues Solid Edge-Dokument Baugruppe:");
    EXPECT_EQ(page->StatusBarNeuSE->panelText(4), "/arbeit/3");
    EXPECT_TRUE(state.NewDocTaskPending && state.AssistantAllowed);

    // With the assistant's flag set the drawing option returns at once, so the assembly's code 3
    // remains even though another button is now ticked.
    page->DraftPresetByAssistant = true;
    choose(2);
    EXPECT_EQ(state.NewDocType, 3);
}

// Covers both name boxes, with and without revision zero. The caret must be at 0: placed directly
// before the extension, it would turn "_0.asm" into "_0Lager.asm".
TEST_F(FormNeuSETest, ANameTypedAtOnceAfterTheChoiceGoesBeforeTheExtension)
{
    state.RevSeparator = "_";
    for (const bool revisionZero : {false, true})
        for (QLineEdit* box : {page->TxtDateiNameNeu, page->TxtDateiNameNeuKIZ}) {
            state.ShowRevNull = revisionZero;
            choose(3);
            box->insert("Lager");  // what typing does: in at the caret
            EXPECT_EQ(box->text(), revisionZero ? "Lager_0.asm" : "Lager.asm");
        }
}

// The hook returns a fixed model path, so only its use is tested: the folder /modelle/welle and
// option 0. Switching to option 1 then replaces it by the drawing working folder.
TEST_F(FormNeuSETest, ADrawingTakesItsModelsFolder)
{
    state.SEActiveDocType = 2;
    state.SERunning = true;
    page->hooks.DrawingNameFromModel = [] { return QStringLiteral("/modelle/welle/Welle.par"); };
    choose(2);
    EXPECT_TRUE(page->OpFolderDraw[0]->isChecked());
    EXPECT_EQ(page->TxtPfad->text(), "/modelle/welle");
    page->OpFolderDraw_Click(1);
    EXPECT_EQ(page->TxtPfadKIZ->text(), "/arbeit/2");
}

// The revision frame needs two things at once: a drawing as the chosen type and a drawing active
// in the CAD program. A part named Welle.par keeps it hidden; choosing a drawing beside an active
// one shows it.
TEST_F(FormNeuSETest, TheDrawingRevisionStandsInItsOwnFrameShownOnlyForADrawingBesideADrawing)
{
    EXPECT_TRUE(page->FrmZeichnRevNeu->isHidden());
    EXPECT_EQ(page->Label6[0]->text(), "Revision der Zeichnung:");
    for (QLineEdit* box : {page->TxtRevBez, page->TxtRevBezAssis}) {
        EXPECT_EQ(box->parentWidget(), page->FrmZeichnRevNeu);
        EXPECT_TRUE(box->isReadOnly());
    }
    choose(1);
    page->TxtDateiNameNeu->setText("Welle.par");
    page->TxtDateiNameNeu_Change();
    EXPECT_TRUE(page->FrmZeichnRevNeu->isHidden());

    state.SEActiveDocType = 2;
    state.SERunning = true;
    page->hooks.DrawingNameFromModel = [] { return QStringLiteral("/modelle/welle/Welle.par"); };
    choose(2);
    EXPECT_TRUE(page->TxtDateiNameNeu->text().endsWith(".dft"));
    EXPECT_FALSE(page->FrmZeichnRevNeu->isHidden());
}

TEST_F(FormNeuSETest, PickedTemplatesGoToTheTypeOfTheirExtension)
{
    QFile(templates + "/Neu.DFT").open(QIODevice::WriteOnly);
    choose(1);
    page->DirTemplate->setPath(templates);
    page->FileTemplate_Click("Neu.DFT");
    EXPECT_EQ(state.TemplatePaths[1], (std::array<QString, 2>{"Neu.DFT", templates + "/Neu.DFT"}));
    EXPECT_EQ(page->LblTempInfo->text(), "Zeichnung");
    EXPECT_EQ(page->SelectedTemplate, templates + "/Normal.par");
    page->FileTemplate_Click("Normal.asm");
    page->FileTemplate_Click("Anders.par");
    EXPECT_EQ(page->SelectedTemplate, templates + "/Anders.par");
    EXPECT_EQ(state.TemplatePaths[2][1], templates + "/Normal.asm");
    // An extension that belongs to no type is ignored, so the info label still shows the pick
    // before it.
    page->FileTemplate_Click("liesmich.txt");
    EXPECT_EQ(page->LblTempWertInfo->text(), "Anders.par");
}

// The steps build on one another: each entry mends what the step before was refused for or sets up
// the next refusal. The order shown is type, document name, storage folder, then the file name
// cases, until the last entry passes.
TEST_F(FormNeuSETest, FileNamesFollowTheTypeAndTheCheckRefusesInOrder)
{
    const auto type = [&](const QString& name) {
        page->TxtDateiNameNeu->setText(name);
        page->TxtDateiNameNeu_Change();
    };
    ui.queueAnswer(ui::Answer::Ok);
    // A name typed without a type is answered with a box and removed again, leaving the first step
    // below an empty page.
    type("W");
    EXPECT_TRUE(boxShown("Eingabe Dateiname", "Es ist kein Dateityp ausgewählt!"));
    EXPECT_TRUE(page->TxtDateiNameNeu->text().isEmpty());

    struct Step {
        std::function<void()> entry;
        QString title;  // empty: the check passes
    };
    const Step steps[] = {
        {[] {}, "SE-Neu: Dateityp auswählen"},
        {[&] { choose(1); }, "SE-Neu: Dokumentname"},
        {[&] {
             type("Welle-A");
             // choose(1) has filled in /arbeit/1, so the folder must be emptied to reach this
             // refusal. The test does not refill it before the last step.
             page->TxtPfad->clear();
         },
         "SE-Neu: Speicherort angeben"},
        {[&] {
             // Unticking the box separates the document name from the file name; the missing file
             // name can then be reported on its own.
             page->CheckDatei_DokuBez->setChecked(false);
             page->CheckDatei_DokuBez_Click();
             page->TxtDateiNameNeu->clear();
         },
         "SE-Neu: Dateiname fehlt"},
        {[&] { page->TxtDateiNameNeu->setText("../Oben.par"); }, "Unzulässiges Zeichen"},
        {[&] { page->TxtDateiNameNeu->setText("unter/Tief.par"); }, "Unzulässiges Zeichen"},
        {[&] {
             type("Welle-A.par");
             page->TxtPfad->setText("/arbeit/teile");
         },
         ""},
    };
    for (const Step& step : steps) {
        step.entry();
        if (!step.title.isEmpty())
            ui.queueAnswer(ui::Answer::Ok);
        EXPECT_EQ(page->CheckCompleteNeuSE(), step.title.isEmpty()) << step.title.toStdString();
        if (!step.title.isEmpty()) {
            EXPECT_TRUE(boxShownContaining(step.title, "")) << step.title.toStdString();
        }
        // "Welle-A" is split at the hyphen into name "Welle" and revision "A", and the type adds
        // ".par". These values are already in place although the folder check refuses afterwards.
        if (step.title == "SE-Neu: Speicherort angeben") {
            EXPECT_EQ(state.NewDokuBez, "Welle");  // set before the refusal
            EXPECT_EQ(page->TxtRevBez->text(), "A");
            EXPECT_EQ(state.NewDateiname, "Welle-A.par");
        }
    }
    EXPECT_EQ(state.NewRevBez, "0");
    // The target path is the folder joined with the checked file name.
    EXPECT_EQ(state.NewFilePath, "/arbeit/teile/Welle-A.par");

    // No type would be refused as in the first step, but a drawing name supplied by the assistant
    // lets the check pass without a box.
    state.NewDocType = 0;
    state.AssistantDrawingName = true;
    EXPECT_TRUE(page->CheckCompleteNeuSE());
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
