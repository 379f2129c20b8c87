/*
 * Drives the toolbar of the new-document page and checks the widgets, the shared state and the
 * recorded hook calls after the clicks. The CAD side is a cad::Session that a test builds for
 * itself; the CmEventSEaufON hook installed in SetUp() copies it into state, so a new session
 * counts for the page only once that hook has run. Expected message boxes are announced to ui
 * before the step that opens them. Buttons are found by caption, except where the one at index 4
 * is clicked by position, because its caption changes with the active document.
 */
#include "brenvik/newdocument/FormNeuSEFixture.h"

#include "platform/cad/Document.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <memory>

namespace {

class FormNeuSEToolbarTest : public FormNeuSEPageTest {
protected:
    void beforeLoad() override
    {
        writeTemplates({"Normal.par", "Normal.dft"});
        setWorkingFolders();
    }
    void SetUp() override
    {
        // The base class has to run first: the assignments below already need page and its hooks.
        FormNeuSEPageTest::SetUp();
        // The main window's CAD check: the session's active document.
        page->hooks.CmEventSEaufON = [this] {
            page->hooks.calls << "CmEventSEaufON";
            state.SEApplication = session;
            state.SERunning = session != nullptr;
            // A null or an empty session yields no active document. The next two lines turn that
            // into type 0 and no path, which the type options read as "nothing active".
            state.ActiveSEDocument = session && session->documentCount() > 0 ? session->activeDocument() : nullptr;
            state.SEActiveDocType = state.ActiveSEDocument ? int16_t(state.ActiveSEDocument->type()) : int16_t(0);
            // A document that was never saved has an empty path; this flag is what separates a new
            // document from one the page must refuse.
            state.SEActiveDocHasPath = state.ActiveSEDocument && !state.ActiveSEDocument->path().isEmpty();
        };
        // Leads the hook to the page's own method, so the drawing tests run through the real
        // derivation of name and folder from the linked model.
        page->hooks.DrawingNameFromModel = [this] { return page->DrawingNameFromModel(); };
    }
    void click(const QString& caption) { page->ToolbarNeuSE->click(page->ToolbarNeuSE->indexOf(caption)); }
    bool pressed(const QString& caption)
    {
        // Both conditions count: a button of another style is not reported as pressed, whatever
        // its value.
        const int index = page->ToolbarNeuSE->indexOf(caption);
        return page->ToolbarNeuSE->style(index) == ui::ButtonStyle::Check && page->ToolbarNeuSE->value(index);
    }
    // An unsaved drawing in the session, showing the model at modelPath (none when empty).
    void activeDrawing(const QString& modelPath)
    {
        // Starts a new session, so no document of an earlier case stays active. The state still
        // holds the former document until CmEventSEaufON runs, either through a click or called by
        // the test.
        session = std::make_shared<cad::Session>();
        auto drawing = session->add(cad::DocumentType::Draft);
        if (modelPath.isEmpty())
            return;
        // The folder has to exist before the open, since QFile creates files but no directories.
        // An empty file is enough as a model.
        QDir().mkpath(QFileInfo(modelPath).path());
        QFile(modelPath).open(QIODevice::WriteOnly);
        drawing->addModelLink(modelPath);
    }

    std::shared_ptr<cad::Session> session;
};

// The two pickers share the page: opening one closes the other, and a second click on the open one
// closes it. FrameInfoNew is hidden while a picker is open and comes back when the last one
// closes.
TEST_F(FormNeuSEToolbarTest, PickersOpenAndCloseEachOther)
{
    click("Template");
    EXPECT_TRUE(pressed("Template"));
    EXPECT_FALSE(page->FrameTemplate->isHidden());
    EXPECT_TRUE(page->FrameInfoNew->isHidden());

    // The storage picker starts in the folder of the chosen type, so type 1 is paired with
    // WorkingFolder[1].
    state.NewDocType = 1;
    const QString folder = rootPath("teile");
    QDir().mkpath(folder);
    state.WorkingFolder[1] = folder;
    click("Speicherort");
    EXPECT_TRUE(pressed("Speicherort"));
    EXPECT_FALSE(pressed("Template"));
    EXPECT_TRUE(page->FrameTemplate->isHidden());
    EXPECT_FALSE(page->FrameSpeichernIn->isHidden());
    EXPECT_EQ(page->TxtPfad->text(), folder);
    EXPECT_EQ(state.WorkingFolder[1], folder);  // a folder set by the program is no choice of the user

    click("Speicherort");
    EXPECT_FALSE(pressed("Speicherort"));
    EXPECT_TRUE(page->FrameSpeichernIn->isHidden());
    EXPECT_FALSE(page->FrameInfoNew->isHidden());

    click("Template");
    click("Template");
    EXPECT_FALSE(pressed("Template"));
    EXPECT_TRUE(page->FrameTemplate->isHidden());
}

// While AssistantHandOver is set, other buttons first ask whether the entry may be cleared. No
// leaves the page as it was with no hook called; Yes runs the clearing in place of the button's
// own action.
TEST_F(FormNeuSEToolbarTest, AHeldAssistantNameLetsOnlyTheClearingRun)
{
    state.AssistantHandOver = true;
    ui.expectBox("Eingabe löschen?",
                 "Die Aufgabe\r\n     Neues Solid Edge-Dokument\r\nmuß zuerst beendet werden!\r\n"
                 "(<Erstellen> oder <Löschen Eingabe>)\r\n\r\nMöchten Sie die Eingabe löschen?",
                 ui::Answer::No);
    click("Template");
    EXPECT_TRUE(page->FrameTemplate->isHidden());
    EXPECT_FALSE(pressed("Template"));
    EXPECT_TRUE(page->hooks.calls.isEmpty());

    ui.expectBoxContaining("Eingabe löschen?", "Möchten Sie", ui::Answer::Yes);
    click("Beenden");
    EXPECT_EQ(page->hooks.calls, QStringList{"ClearNewDocumentEntries"});

    page->hooks.calls.clear();
    // No box is announced for this click: the clearing button does its work without the question,
    // though the hand-over flag was never reset by the test.
    click("Löschen Eingabe");
    EXPECT_EQ(page->hooks.calls, QStringList{"ClearNewDocumentEntries"});
}

// Three sessions in turn: empty, with a saved part, with a new part. The first two end in a box
// and the clearing, and only the third fills the page.
TEST_F(FormNeuSEToolbarTest, ActiveDocumentIsReadOrRefused)
{
    // No document: refused and cleared.
    session = std::make_shared<cad::Session>();
    ui.expectBox("SE-Neu: Kein aktives Dokument", "Es ist kein aktives Dokument geöffnet!");
    click("Aktive Doku");
    // The order matters: the CAD state is refreshed before it is judged, and the clearing follows
    // the refusal.
    EXPECT_EQ(page->hooks.calls, (QStringList{"CmEventSEaufON", "ClearNewDocumentEntries"}));

    // A saved document belongs to the workbench.
    const QString saved = rootPath("welle.par");
    session->add(cad::DocumentType::Part)->saveAs(saved);
    page->hooks.calls.clear();
    ui.expectBox("SE-Neu: Wechseln zu 'DA-Zada'", saved
                     + "\r\n\r\nDie aktive Solid Edge-Datei ist bereits gespeichert!\r\n\r\nWechseln Sie zu 'DA-Zada'");
    click("Aktive Doku");
    EXPECT_EQ(page->hooks.calls.last(), "ClearNewDocumentEntries");

    // A new unsaved part: the part option, its table and the document's name as template.
    session = std::make_shared<cad::Session>();
    const QString name = session->add(cad::DocumentType::Part)->name();
    page->hooks.calls.clear();
    click("Aktive Doku");
    EXPECT_TRUE(page->OptSEPart->isChecked());
    EXPECT_EQ(state.NewDocType, 1);
    EXPECT_EQ(state.CurrentTableName, "PartTabelle");
    // The label has to end up with the document's own name, not with the standard template's file
    // name that takeTypeTemplate() writes into it.
    EXPECT_EQ(page->LblTempWert->text(), name);
    EXPECT_EQ(page->LblTemp->text(), "Bauteil");
    EXPECT_EQ(page->ToolbarNeuSE->caption(4), "Aktive Doku");
    EXPECT_TRUE(page->hooks.calls.contains("ShowWorkbenchTypePicture 7"));
    EXPECT_EQ(page->hooks.calls.last(), "ShowWorkbenchTaskButton");
}

// Each case builds a drawing, clicks the button and compares name, revision and folder. For
// base-B.par the part before the hyphen becomes the document name "base", the part after it
// revision "B", and the file name base-B.dft keeps both. Without a model only the extension and
// the drawing working folder remain.
TEST_F(FormNeuSEToolbarTest, ActiveDrawingTakesItsNameAndFolderFromTheModel)
{
    const QString models = rootPath("modelle");
    struct Case {
        const char* what;
        QString model;             // empty: the drawing shows no model
        const char* storedDokuBez;  // the model's row, "" none
        const char* fileName;
        const char* dokuBez;
        const char* revBez;
        int folderOption;
        QString folder;
        // True when the model's stored document name disagrees with its file name, as "Achse 12"
        // does with achse.par; the page then warns but still goes by the file name.
        bool differs;
    };
    const Case cases[] = {
        {"model with revision", models + "/base-B.par", "", "base-B.dft", "base", "B", 0, models, false},
        {"model without revision", models + "/welle.par", "", "welle.dft", "welle", "", 0, models, false},
        {"model stored under another name", models + "/achse.par", "Achse 12", "achse.dft", "achse", "", 0, models, true},
        {"no model", QString(), "", ".dft", "", "", 1, "/arbeit/2", false},
    };
    for (const Case& c : cases) {
        if (*c.storedDokuBez) {
            // The condition matches no row on purpose: the recordset is opened just to append one.
            db::Recordset rows(connection, "SELECT * FROM PartTabelle WHERE 0 = 1");
            rows.addNew();
            rows["DokuBez"].setValue(QString::fromUtf8(c.storedDokuBez));
            rows["RevBez"].setValue(QString());
            rows["Dateiname"].setValue(QString("achse.par"));
            // The row carries the full path of this case's model, so it does not describe the
            // models of the other cases.
            rows["filename"].setValue(c.model);
            rows.update();
        }
        activeDrawing(c.model);
        // NameFromModel and the revision box are reset because the first case leaves a revision
        // behind, which would otherwise show up in the cases without one.
        state.NameFromModel = false;
        page->TxtRevBez->clear();
        if (c.model.isEmpty())
            ui.expectBox("Dateiname Zeichnung", "Es ist kein Modell vorhanden, aus dem der Dokumentname(=Dateiname)\r\n"
                                                "abgeleitet werden kann!");
        if (c.differs)
            ui.expectBox("Dokumentname nicht gleich Dateiname",
                         "Achtung:\r\nBeim Modell ist der Dokumentname NICHT\r\ngleich dem Dateinamen (ohne "
                         "Dateiendung)!\r\nDokumentname Modell: Achse 12\r\nRevison Modell:             \r\n"
                         "Dateiname Modell:         achse.par\r\n\r\nEmpfehlung:\r\nDer Dokumentname (und Revision) "
                         "sollten\r\naus dem Dateinamen abgeleitet werden.");
        page->hooks.calls.clear();
        page->ToolbarNeuSE->click(4);  // "Dateiname Zchn." after the first drawing
        EXPECT_EQ(page->ToolbarNeuSE->caption(4), "Dateiname Zchn.") << c.what;
        EXPECT_TRUE(page->OptSEDraft->isChecked()) << c.what;
        EXPECT_TRUE(page->FrameSpeicherortDraw->isEnabled()) << c.what;
        EXPECT_EQ(page->TxtDateiNameNeu->text(), c.fileName) << c.what;
        EXPECT_EQ(page->TxtDokuBez->text(), c.dokuBez) << c.what;
        EXPECT_EQ(page->TxtRevBez->text(), c.revBez) << c.what;
        // The flag follows the revision: set for base-B.par, unset for welle.par although its name
        // comes from the model too.
        EXPECT_EQ(state.NameFromModel, *c.revBez != 0) << c.what;
        EXPECT_TRUE(page->OpFolderDraw[size_t(c.folderOption)]->isChecked()) << c.what;
        EXPECT_EQ(page->TxtPfad->text(), c.folder) << c.what;
        EXPECT_EQ(page->TxtPfadKIZ->text(), c.folder) << c.what;
        EXPECT_EQ(page->StatusBarNeuSE->panelText(4), c.folder) << c.what;
        // The task button is shown last only if a model supplied the name; the case without a
        // model has to end with another call.
        EXPECT_EQ(page->hooks.calls.last() == "ShowWorkbenchTaskButton", !c.model.isEmpty()) << c.what;
    }

    // Clearing brings the button's caption back.
    page->resetPageToolbar();
    EXPECT_EQ(page->ToolbarNeuSE->caption(4), "Aktive Doku");
}

// Option 0 stands for the model's folder, option 1 for WorkingFolder[2]. The hook is called
// directly after each new session, because no toolbar click brings it into state here.
TEST_F(FormNeuSEToolbarTest, DrawingFolderOptions)
{
    const QString models = rootPath("modelle");
    activeDrawing(models + "/base.par");
    page->hooks.CmEventSEaufON();
    page->OptSEDraft->setChecked(true);
    page->OpFolderDraw_Click(1);
    EXPECT_EQ(page->TxtPfad->text(), "/arbeit/2");
    page->OpFolderDraw[0]->setChecked(true);
    page->OpFolderDraw_Click(0);
    EXPECT_EQ(page->TxtPfad->text(), models);
    EXPECT_EQ(page->StatusBarNeuSE->panelText(4), models);

    activeDrawing(QString());
    page->hooks.CmEventSEaufON();
    ui.expectBox("Speicherort Zeichnung",
                 "Es ist kein Modell vorhanden, aus dem der Speicherort\r\nabgeleitet werden kann!");
    page->OpFolderDraw_Click(0);
    // With no model to take a folder from, option 0 cannot hold: after the box the choice falls
    // back to option 1 and its folder.
    EXPECT_TRUE(page->OpFolderDraw[1]->isChecked());
    EXPECT_EQ(page->TxtPfad->text(), "/arbeit/2");

    session = std::make_shared<cad::Session>();
    session->add(cad::DocumentType::Part);
    page->hooks.CmEventSEaufON();
    page->OpFolderDraw_Click(0);
    // With a part active instead of a drawing, the folder is emptied without a box and without the
    // fallback to option 1.
    EXPECT_TRUE(page->TxtPfad->text().isEmpty());
    EXPECT_TRUE(page->StatusBarNeuSE->panelText(4).isEmpty());
}

// Revision 9 has no successor the page can process, so two boxes appear in this order. The model's
// path is still returned, which lets a caller use its folder, but the file name box keeps
// "alt.dft".
TEST_F(FormNeuSEToolbarTest, AModelNameWithoutARaisableRevisionKeepsTheBoxes)
{
    activeDrawing(rootPath("modelle") + "/base-9.par");
    page->hooks.CmEventSEaufON();
    page->TxtDateiNameNeu->setText("alt.dft");
    ui.expectBox("Modul: Fehler", "Rev-Bez. > 9 wird (noch) nicht verarbeitet!");
    ui.expectBox("Dokumentname und Revision aus Dateinamen",
                 "Der Dokumentname u. Revision konnte nicht\r\naus dem Dateinamen abgeleitet werden!");
    EXPECT_EQ(page->DrawingNameFromModel(), rootPath("modelle") + "/base-9.par");
    EXPECT_EQ(page->TxtDateiNameNeu->text(), "alt.dft");
}

// After "L" the handler completes the text to "L.par" and must leave the caret at 1, so that "a"
// gives "La.par". A caret left at the end would give "L.para".
TEST_F(FormNeuSEToolbarTest, TypingAFileNameKeepsTheCaretAheadOfTheExtension)
{
    page->OptSEPart->setChecked(true);
    state.NewDocType = 1;
    for (const char* key : {"L", "a", "g"}) {
        page->TxtDateiNameNeu->insert(QString::fromLatin1(key));
        page->TxtDateiNameNeu_Change();
    }
    EXPECT_EQ(page->TxtDateiNameNeu->text(), "Lag.par");
    EXPECT_EQ(page->TxtDateiNameNeu->cursorPosition(), 3);
}

}  // namespace
