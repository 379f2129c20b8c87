/*
 * Calls ShowTaskFrame with the name of a task and checks which frame of FrmTask is left showing,
 * along with the boxes, labels, buttons and state fields that go with it. The fixture builds a new
 * workbench on the inherited state for each test; withActive then puts a CAD session with an open
 * document into that state, and a test that skips it runs without a CAD system. A box is expected
 * before the call that raises it, because it appears while the call runs. Several tests call
 * ShowTaskFrame repeatedly on one workbench, so they also cover what one task leaves behind for
 * the next.
 */
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/startup/CreatorStateTest.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>

#include <memory>

namespace {

// Text of one of the two boxes that a failing set-up raises; the other, titled "Fehlermeldung",
// gives the cause.
const QString kFrameError = "Fehler beim Umschalten auf Sichtbarkeit eines Frames!";

class ShowTaskFrameTest : public CreatorStateTest {
protected:
    // The base class goes first because the workbench is constructed from its state. The recorder
    // is installed before load(), so hook calls made while loading are caught too. The computer
    // name turns up again in the plot frame's header as "  CAD07/mueller".
    void SetUp() override
    {
        CreatorStateTest::SetUp();
        state.ComputerName = "CAD07";
        workbench = std::make_unique<FormDozezazAZ>(state);
        recordWorkbenchHookCalls(workbench->hooks);
        workbench->load();
        workbench->show();
    }

    // Runs in the reverse order of SetUp: the workbench was built on state, so it is destroyed
    // before the base class tears down.
    void TearDown() override
    {
        workbench.reset();
        CreatorStateTest::TearDown();
    }

    // A running CAD session with file active; the workbench shows shown.
    void withActive(const QString& file, const QString& shown)
    {
        // The session gets file, while the text fields get shown, and nothing here ties the two
        // together; passing different paths sets up a workbench whose document is not the active
        // one. A second call replaces the session of the first in state as well.
        session = std::make_shared<cad::Session>();
        session->open(file);
        state.SEApplication = session;
        state.SEHasActiveDocument = true;
        workbench->Txtfilename->setText(shown);
        workbench->TxtDateiName->setText(QFileInfo(shown).fileName());
    }

    // Gives the indexes in ascending order, so a comparison with "9" also proves that no other
    // frame is showing; frames 0 and 9 together would give "0 9", none gives "". isHidden() looks
    // at the frame's own flag, so the result does not depend on whether its parents are on screen.
    QString shownFrames() const
    {
        QStringList shown;
        for (size_t i = 0; i < workbench->FrmTask.size(); ++i) {
            if (!workbench->FrmTask[i]->isHidden())
                shown << QString::number(i);
        }
        return shown.join(' ');
    }

    std::unique_ptr<FormDozezazAZ> workbench;
    std::shared_ptr<cad::Session> session;
};

TEST_F(ShowTaskFrameTest, EachNameShowsItsFrameClosesThePanesAndReleasesTheirButtons)
{
    struct Case {
        const char* name;
        const char* shown;
        const char* boxTitle;  // a warning the set-up gives without a CAD system, or ""
    };
    // The last two rows are names without a frame: "Plotten" is only a caption, and "infobestand"
    // differs from the first row by its case. Both leave no frame showing, yet the panes and
    // buttons are reset as for the other names. "AlsBildSpeichern" ends on frame 0 because the
    // image needs a CAD system.
    const Case cases[] = {
        {"InfoBestand", "0", ""},
        {"NeueSE", "5", ""},
        {"SpeichernIn", "3", ""},
        {"BearbeitenVon", "4", ""},
        {"NeueRevision", "1", ""},
        {"Auszüge", "7", ""},
        {"Ersetzen", "2", ""},
        {"Schriftkopf", "6", ""},
        {"Plotauftrag", "10", "Plotten oder Offline-Plotauftrag"},
        {"PlotVersandAuftrag", "10", ""},
        {"Versenden", "8", ""},
        {"AlsBildSpeichern", "0", "Als Bild speichern"},
        {"AlsPDFSpeichern", "11", "'Als PDF speichern' oder Offline PDF-Auftrag"},
        {"AlsTIFFSpeichern", "12", "'Als TIFF speichern' oder Offline TIFF-Auftrag"},
        {"Plotten", "", ""},
        {"infobestand", "", ""},
    };
    FormDozezazAZ& w = *workbench;
    w.Txtfilename->setText(rootPath("Welle.dft"));
    w.TxtDateiName->setText("Welle.dft");
    for (const Case& c : cases) {
        // Starting with every frame showing makes the later comparison prove that the call hides
        // the others, and not just that it shows its own.
        for (QFrame* frame : w.FrmTask)
            frame->show();
        for (size_t pane : {16, 7, 14, 11, 12})
            w.FrmArray[pane]->show();
        // The three buttons start pressed, in both style and value, so that the checks after the
        // call can tell a full release from a change of only one of the two.
        for (int index : {8, 10, 12}) {
            w.ToolbarBestandA->setStyle(index, ui::ButtonStyle::Check);
            w.ToolbarBestandA->setValue(index, true);
        }
        // An empty title marks a name that raises no box. The empty text in the expectation fits
        // any message, so only the title is compared.
        if (*c.boxTitle)
            ui.expectBoxContaining(c.boxTitle, "");
        w.ShowTaskFrame(c.name);
        if (*c.boxTitle) {
            EXPECT_TRUE(boxShownContaining(c.boxTitle, "")) << c.name;
        }
        EXPECT_EQ(shownFrames(), c.shown) << c.name;
        for (size_t pane : {16, 7, 14, 11, 12})
            EXPECT_TRUE(w.FrmArray[pane]->isHidden()) << c.name << pane;
        for (int index : {8, 10, 12}) {
            EXPECT_EQ(w.ToolbarBestandA->style(index), ui::ButtonStyle::Default) << c.name;
            EXPECT_FALSE(w.ToolbarBestandA->value(index)) << c.name;
        }
        // Asked within the loop, so that a surplus box is reported with the name that raised it.
        EXPECT_TRUE(noFurtherBoxes()) << c.name;
    }
    // Without a CAD system the copy frame's box is ticked and cannot be cleared.
    w.ShowTaskFrame("NeueSE");
    EXPECT_TRUE(w.ChKopieAktuell->isChecked());
    EXPECT_FALSE(w.ChKopieAktuell->isEnabled());
}

TEST_F(ShowTaskFrameTest, PlotAndPlotDispatchShareTheirFrameWithTheirOwnControls)
{
    FormDozezazAZ& w = *workbench;
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    // The same path twice: the active document is the one the workbench shows, which the set-ups
    // with a CAD system need.
    withActive(samples.partDrawing, samples.partDrawing);
    w.ShowTaskFrame("Plotauftrag");
    EXPECT_EQ(w.SSTabPlotSendTo->tabText(0), "Plotten");
    EXPECT_EQ(w.LblKopfOrders[5]->text(), "  CAD07/mueller");
    EXPECT_FALSE(w.FrmSaveImg[6]->isHidden());
    // Every drawing-frame box names the drawing's frame and sheet size.
    for (size_t label : {24, 35, 45, 46, 89})
        EXPECT_EQ(w.LabelDoku[label]->text(), "A3-Rahmen quer\nHoch 297, Breit 420") << label;
    EXPECT_TRUE(w.CmPlotSendTo->isHidden());
    EXPECT_FALSE(w.CmPlotAuftrag->isHidden());

    // Nothing is reset between the two calls. Both tasks use frame 10, so this one has to undo
    // what the plot task showed: CmPlotAuftrag and FrmSaveImg[6] were visible above and must be
    // hidden now.
    w.ShowTaskFrame("PlotVersandAuftrag");
    EXPECT_EQ(w.SSTabPlotSendTo->tabText(0), "Plot-Versandauftrag");
    EXPECT_EQ(w.LblKopfOrders[1]->text(), "  Versenden an:");
    EXPECT_FALSE(w.CmPlotSendTo->isHidden());
    // Visible but disabled: the dispatch button is offered right after the set-up without being
    // usable yet.
    EXPECT_FALSE(w.CmPlotSendTo->isEnabled());
    EXPECT_TRUE(w.CmPlotAuftrag->isHidden());
    EXPECT_TRUE(w.ChPlotDirect->isHidden());
    EXPECT_TRUE(w.FrmSaveImg[6]->isHidden());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ShowTaskFrameTest, OutputSetUpsRefuseAMinimisedCadWindowAndGoBackToTheDocumentFrame)
{
    FormDozezazAZ& w = *workbench;
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    withActive(samples.partDrawing, samples.partDrawing);
    // Set after withActive, which creates the session, and kept for all three names below.
    session->setWindowState(1);
    struct Case {
        const char* name;
        const char* title;
    };
    for (const Case& c : {Case{"AlsBildSpeichern", "Als Bild speichern"}, Case{"AlsPDFSpeichern", "Als PDF speichern"},
                          Case{"AlsTIFFSpeichern", "Als TIFF speichern"}}) {
        // Prepared anew in each round, since the call before has turned button 5 back into a
        // released drop-down. Button 7 is the control: it gets the same style and must keep it.
        w.ToolbarBestandTop->setStyle(5, ui::ButtonStyle::Check);
        w.ToolbarBestandTop->setValue(5, true);
        w.ToolbarBestandTop->setStyle(7, ui::ButtonStyle::Check);
        ui.expectBoxContaining(c.title, "Das Dokument muss in Solid Edge sichtbar sein!");
        w.ShowTaskFrame(c.name);
        EXPECT_TRUE(boxShownContaining(c.title, "Das Dokument muss in Solid Edge sichtbar sein!"));
        EXPECT_EQ(shownFrames(), "0") << c.name;
        EXPECT_EQ(w.ToolbarBestandTop->style(5), ui::ButtonStyle::DropDown) << c.name;
        EXPECT_FALSE(w.ToolbarBestandTop->value(5)) << c.name;
        EXPECT_EQ(w.ToolbarBestandTop->style(7), ui::ButtonStyle::Check) << c.name;  // only "Auswahl" is reset
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ShowTaskFrameTest, ImageOfADrawingWhileAModelIsActiveEndsInTheErrorHandling)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    // The active document is an assembly while the text fields name a drawing. The set-up goes by
    // the drawing, meets the wrong document type and ends in the error boxes instead of a refusal
    // of its own.
    withActive(samples.topAssembly, samples.partDrawing);
    ui.expectBox("DA-Zada: Fehler", kFrameError);
    ui.expectBoxContaining("Fehlermeldung", "Typen unverträglich");
    workbench->ShowTaskFrame("AlsBildSpeichern");
    EXPECT_TRUE(boxShown("DA-Zada: Fehler", kFrameError));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Typen unverträglich"));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ShowTaskFrameTest, ImageSetUpOfADrawingAndOfAModel)
{
    FormDozezazAZ& w = *workbench;
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    withActive(samples.partDrawing, samples.partDrawing);
    w.ShowTaskFrame("AlsBildSpeichern");
    EXPECT_EQ(shownFrames(), "9");
    EXPECT_EQ(state.OutputFormatType, "tif");
    // For a drawing this field holds dots per inch. For the model further down the same field
    // holds a multiple of the screen resolution, there 2, so its value means nothing without the
    // kind of document.
    EXPECT_EQ(state.ImageResolutionFactor, 300);
    EXPECT_EQ(w.cbImageRes[0]->count(), 3);
    EXPECT_TRUE(w.optSaveImgColor[0]->isChecked());
    EXPECT_FALSE(w.OpPicDraw[1]->isEnabled());
    EXPECT_TRUE(w.FrmSaveImg[5]->isHidden());
    EXPECT_TRUE(w.ChDateinameImage->isChecked());
    // The CAD check runs first, the image's points last: the whole sheet at 300 dots per inch.
    EXPECT_EQ(w.hooks.calls.filter(QRegularExpression("CmEventSEaufON")).size(), 1);
    EXPECT_EQ(w.LabelDoku[22]->text(), QString::number(state.ImagePointsHeight));
    // The sheet height in inches times the resolution, rounded. A sheet 297 mm high is about
    // 11.693 inches, and 300 times that is 3507.9, which gives 3508 points.
    EXPECT_EQ(state.ImagePointsHeight, qRound(300 * state.SheetHeightInches));

    // Goes on with the same workbench, so the choices made for the drawing are still there when
    // the model's set-up starts; the check on OpPicDraw[2] depends on that.
    withActive(samples.partWithPreview, samples.partWithPreview);
    w.ShowTaskFrame("AlsBildSpeichern");
    EXPECT_EQ(state.OutputFormatType, "bmp");
    EXPECT_TRUE(w.OpPicDraw[0]->isChecked());
    EXPECT_FALSE(w.OpPicDraw[2]->isChecked()) << "the drawing's type stays shown chosen beside the model's";
    EXPECT_EQ(state.ImageResolutionFactor, 2);
    EXPECT_EQ(w.cbImageRes[0]->currentText(), "2xBS-Auflösung");
    EXPECT_TRUE(w.optSaveImgColor[2]->isChecked());
    EXPECT_TRUE(w.ChSaveImg[0]->isHidden());
    // The proposed name joins the document's base name, the resolution, the colour depth and a
    // running number that starts at 01.
    EXPECT_TRUE(w.TxtSaveImg[0]->text().startsWith("Welle@2xBS-Aufl_24-Bit#01")) << w.TxtSaveImg[0]->text().toStdString();
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ShowTaskFrameTest, ASheetOfUnknownSizeLeavesTheImageASectionAndRefusesPdfAndTiff)
{
    // A square free sheet matches no DIN size.
    const QString path = rootPath("Quadrat.dft");
    cad::DocumentFile file(cad::DocumentType::Draft);
    cad::DrawingSheet sheet;
    sheet.setup = {-2, 2, 0.5, 0.5, "Quadrat"};
    file.sheets().sheets = {sheet};
    // The file has to be on disk before withActive, because the session opens it by path.
    file.save(path);
    withActive(path, path);
    FormDozezazAZ& w = *workbench;

    const QString unknown = "Das Blattformat konnte nicht ermittelt werden!";
    // For an image the unknown size is only a warning: frame 9 still opens, with ChSaveImg[0]
    // ticked for a section. PDF and TIFF below stop at the same finding and go back to frame 0.
    ui.expectBox("Als Bild speichern", unknown + "\r\n\r\nEs kann nur ein Bildausschnitt erstellt werden.");
    w.ShowTaskFrame("AlsBildSpeichern");
    EXPECT_TRUE(boxShownContaining("Als Bild speichern", unknown));
    EXPECT_EQ(shownFrames(), "9");
    EXPECT_TRUE(w.ChSaveImg[0]->isChecked());
    EXPECT_FALSE(w.FrmSaveImg[4]->isHidden());
    // Only the image page's box names the sheet; the other boxes keep their caption.
    EXPECT_EQ(w.LabelDoku[24]->text(), "Quadrat");
    EXPECT_EQ(w.LabelDoku[46]->text(), "");

    for (const char* word : {"PDF", "TIFF"}) {
        // Title and task name are both built from the word: "PDF" gives "Als PDF speichern" and
        // "AlsPDFSpeichern".
        const QString title = QString("Als %1 speichern").arg(word);
        ui.expectBox(title, unknown);
        w.ShowTaskFrame(QString("Als%1Speichern").arg(word));
        EXPECT_TRUE(boxShown(title, unknown));
        EXPECT_EQ(shownFrames(), "0") << word;
    }

    w.ShowTaskFrame("Plotauftrag");  // the plot set-up does not look at the result
    EXPECT_EQ(shownFrames(), "10");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ShowTaskFrameTest, TiffSetUpProposesTheDriversNameAtOnce)
{
    FormDozezazAZ& w = *workbench;
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    withActive(samples.partDrawing, samples.partDrawing);
    w.ChDateinameImage->setChecked(true);  // numbered names, as the image page leaves them
    w.ShowTaskFrame("AlsTIFFSpeichern");
    EXPECT_EQ(shownFrames(), "12");
    EXPECT_EQ(state.OutputFormatType, "tif");
    // The name holds "HSM" although the box for numbered names was ticked beforehand, so that
    // setting of the image page does not carry over to the TIFF proposal.
    EXPECT_TRUE(w.TxtSaveImg[2]->text().contains("HSM")) << w.TxtSaveImg[2]->text().toStdString();
    EXPECT_TRUE(w.TxtImageTrenn[2]->isHidden());
    EXPECT_FALSE(w.FrmSaveImg[12]->isHidden());
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
