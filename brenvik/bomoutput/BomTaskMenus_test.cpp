/*
 * Checks what picking an entry of either task menu does to the report window and to the state. The
 * tests pick entries through the shared fixture, after telling the fake user interface which
 * question boxes to expect and how to answer them. They then compare panes, visible tabs, presets
 * and the two task words. Window and state live on within a test, so a later pick starts from what
 * the earlier one left, and several tests use that on purpose. Expected boxes that never appear
 * show up as unused answers, which some tests check at their end.
 */
#include "brenvik/bomoutput/BomTaskMenus.h"

#include "brenvik/bomoutput/BomReportTest.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "testing/core/CutTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

const QString kLocalQuestion = QStringLiteral("Lokales Auftragsverzeichnis?");

using BomTaskMenuTest = BomReportTest;

// Each entry of both menus: the question asked, the pane, its tabs, the task words, the
// grid over the pane and the menu closed.
TEST_F(BomTaskMenuTest, EveryEntryPreparesItsPaneAndTaskWords)
{
    // Both task words hold "alt" before each pick. An expected "alt" therefore means that the
    // entry left that word alone, and an empty text that it cleared it.
    struct Case {
        bool drawingMenu;
        int entry;
        bool asks;
        bool offline;
        QStringList tabs;
        int currentTab;
        QString drawingTask;
        QString assemblyTask;
    };
    // The two words are not treated alike by all entries: drawing entry 5 sets "Export" and clears
    // the assembly word, model entries 2 and 3 clear the drawing word, while model entry 4 sets
    // "CopyDraw" and leaves the drawing word at "alt".
    const QList<Case> cases = {
        {true, 0, false, false, {"Texttabelle"}, 1, "Text", "alt"},
        {true, 1, false, false, {"Excel-Tabelle"}, 1, "Excel", "alt"},
        {true, 2, true, true, {"&Offline Plotauftrag", "Plotdaten"}, 0, "Plot", "alt"},
        {true, 3, true, true, {"PDF-Auftrag", "PDF-Verzeichnis", "PDF-Daten"}, 1, "PDF", "alt"},
        {true, 4, true, true, {"TIFF-Auftrag"}, 1, "TIFF", "alt"},
        {true, 5, true, true, {"Offline Übersetzung"}, 1, "Export", ""},
        {true, 6, true, true, {"Offline Plotversand", "Plotdaten"}, 2, "PlotSendTo", "alt"},
        {true, 7, true, false, {"Versandauftrag"}, 0, "Versand", "alt"},
        {true, 8, true, false, {"Kopierauftrag"}, 1, "CopyModel", "alt"},
        {false, 0, false, false, {"Texttabelle"}, 1, "alt", "Text"},
        {false, 1, false, false, {"Excel-Tabelle"}, 1, "alt", "Excel"},
        {false, 2, true, true, {"Offline Übersetzung"}, 1, "", "Export"},
        {false, 3, true, false, {"Versandauftrag"}, 0, "", "Versand"},
        {false, 4, true, false, {"Kopierauftrag"}, 1, "alt", "CopyDraw"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.drawingMenu ? QStringLiteral("Zeichnung") : QStringLiteral("Modell")).arg(c.entry).toStdString());
        // The words are set anew for each case because the state carries over; otherwise the word
        // of the previous entry would be compared.
        state.BomDrawingTask = QStringLiteral("alt");
        state.BomAssemblyTask = QStringLiteral("alt");
        // The grid goes back to its full height first, so that the geometry check below proves
        // this entry's fitting and not that of the entry before.
        window->DataGridBOM->resize(window->DataGridBOM->width(), ui::twipsToPixels(8880));
        // An answer is prepared only for entries that ask. One that failed to ask would leave its
        // answer behind for the check after the loop.
        if (c.asks)
            ui.expectBox(kLocalQuestion,
                         QStringLiteral("/lokal/auftraege\r\n\r\nEs ist das 'Lokale Auftragsverzeichnis' eingestellt!"
                                        "\r\n\r\nMöchten Sie fortfahren?"),
                         ui::Answer::Yes);
        pick(c.drawingMenu, c.entry);
        // One flag decides both expectations: the pane that belongs to the entry is shown and the
        // other one is hidden.
        EXPECT_EQ(window->FrmTaskOffline->isHidden(), !c.offline);
        EXPECT_EQ(window->FrmTaskSendTo->isHidden(), c.offline);
        const QTabWidget& tabs = c.offline ? *window->SSTabOffline : *window->SSTabSendTo;
        EXPECT_EQ(visibleTabs(tabs), c.tabs);
        // The index counts hidden tabs too. "Texttabelle" is the only visible tab of its entry and
        // still has index 1.
        EXPECT_EQ(tabs.currentIndex(), c.currentTab);
        EXPECT_EQ(state.BomDrawingTask, c.drawingTask);
        EXPECT_EQ(state.BomAssemblyTask, c.assemblyTask);
        // QRect::bottom() is the last pixel row inside the grid, so one more is the first row
        // below it, where the head of the pane has to begin without gap or overlap.
        EXPECT_EQ(window->DataGridBOM->geometry().bottom() + 1, window->FrmHeadListenBOM->y());
        EXPECT_TRUE(menuClosed());
        EXPECT_FALSE(window->FillingControls);
    }
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    EXPECT_EQ(window->LblKopfBOM[4]->text(), QStringLiteral("  PC7 / mia"));
}

// Every text of the window shows whole as the user gets it, in both modes: the list, the
// task menu open over it with its entries' pictures, and each entry's pane with each of its
// tabs, the mode line above the pane.
TEST_F(BomTaskMenuTest, EveryTextShowsWholeAsTheUserGetsTheWindow)
{
    for (const bool drawings : {true, false}) {
        SCOPED_TRACE(drawings ? "drawings" : "models");
        // The mode is chosen in the workbench before the window is loaded, so each round checks a
        // freshly loaded window.
        workbench->ChDrafts->setChecked(drawings);
        loadWindow();
        window->show();
        EXPECT_EQ(testing_layout::cutTextReport(*window), "");
        window->ToolbarReportBOM->clickArrow(frmReportBOM::SelectTask);
        EXPECT_EQ(testing_layout::cutTextReport(*window), "") << "the task menu";
        window->ToolbarReportBOM->clickArrow(frmReportBOM::SelectTask);
        // The count comes from the window's own labels, so an entry added to a menu is covered
        // without a change here.
        const int entries = int(drawings ? window->LblSelectDraw.size() : window->LblSelectAssemb.size());
        for (int entry = 0; entry < entries; ++entry) {
            // The entries from the third on ask about the local order folder.
            if (entry >= 2)
                ui.queueAnswer(ui::Answer::Yes);
            pick(drawings, entry);
            // The pane to walk through is the one the entry has left shown.
            QTabWidget* tabs = window->FrmTaskOffline->isHidden() ? window->SSTabSendTo : window->SSTabOffline;
            for (int tab = 0; tab < tabs->count(); ++tab) {
                // Tabs of other entries stay in the widget but hidden; bringing one to the front
                // would check a state that the user does not get from this entry.
                if (!tabs->isTabVisible(tab))
                    continue;
                // A tab widget shows only its current page, so each visible tab has to come to the
                // front before its texts can be checked.
                tabs->setCurrentIndex(tab);
                EXPECT_EQ(testing_layout::cutTextReport(*window), "")
                    << "entry " << entry << ", tab " << tabs->tabText(tab).toStdString();
            }
        }
    }
    // Nothing left over proves that every entry from the third on did ask its question.
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

// "Nein" to the local question closes the menu and changes neither pane nor task word;
// the copy entry has switched to its tab already.
TEST_F(BomTaskMenuTest, NoToTheLocalQuestionChangesNothingFurther)
{
    state.BomDrawingTask = QStringLiteral("alt");
    ui.expectBoxContaining(kLocalQuestion, QStringLiteral("Möchten Sie fortfahren?"), ui::Answer::No);
    pick(true, 2);
    EXPECT_TRUE(menuClosed());
    EXPECT_TRUE(window->FrmTaskOffline->isHidden());
    EXPECT_EQ(state.BomDrawingTask, QStringLiteral("alt"));
    // The unchanged height shows that no room was made for a pane.
    EXPECT_EQ(window->DataGridBOM->height(), ui::twipsToPixels(8880));

    // The copy entry differs from the plot entry above: its pane is already shown when the
    // question comes, and "Nein" does not take it back. Only the task word stays as it was.
    ui.queueAnswer(ui::Answer::No);
    pick(true, 8);
    EXPECT_FALSE(window->FrmTaskSendTo->isHidden());
    EXPECT_TRUE(window->FrmBOM[27]->isHidden());
    EXPECT_EQ(state.BomDrawingTask, QStringLiteral("alt"));
    EXPECT_TRUE(menuClosed());
}

// An incomplete printer assignment asks; "Nein" stops the entry, "Ja" takes the default printer.
TEST_F(BomTaskMenuTest, TheDefaultPrinterStandsInOnlyWhenTheUserAgrees)
{
    // With local orders off the folder question is not asked, so the printer question is the only
    // box in this test.
    state.LocalOrdersOn = false;
    state.PrinterAssignmentComplete = false;
    state.BomDrawingTask = QStringLiteral("alt");
    ui.expectBoxContaining(QStringLiteral("Standarddrucker verwenden?"),
                           QStringLiteral("fehlt oder ist unvollständig!"), ui::Answer::No);
    pick(true, 2);
    EXPECT_TRUE(menuClosed());
    EXPECT_TRUE(window->FrmTaskOffline->isHidden());
    EXPECT_EQ(state.BomDrawingTask, QStringLiteral("alt"));
    EXPECT_FALSE(window->FillingControls);

    // The same entry is picked again with the assignment still incomplete, which shows that the
    // earlier "Nein" was not remembered.
    ui.expectBoxContaining(QStringLiteral("Standarddrucker verwenden?"), QStringLiteral("Möchten Sie fortfahren?"),
                           ui::Answer::Yes);
    pick(true, 2);
    EXPECT_EQ(window->CbPlotDaten[0]->currentText(), QStringLiteral("Laser"));
    EXPECT_EQ(window->LblPrinter[0]->text(), QStringLiteral("Laser"));
    EXPECT_EQ(state.BomDrawingTask, QStringLiteral("Plot"));

    // The plot dispatch entry words its question differently and fills the second printer label,
    // where the plot entry fills the first.
    ui.expectBoxContaining(QStringLiteral("Standarddrucker eingetragen?"), QStringLiteral("unvollständig"),
                           ui::Answer::Yes);
    pick(true, 6);
    EXPECT_EQ(window->LblPrinter[1]->text(), QStringLiteral("Laser"));

    // With a complete assignment no box is expected, and the label goes from "Laser" back to the
    // text that asks for a printer.
    state.PrinterAssignmentComplete = true;
    pick(true, 2);
    EXPECT_EQ(window->LblPrinter[0]->text(), QStringLiteral("Plotter/Drucker ermitteln"));
}

// The PDF writer is missing only for "Keine Angabe" exactly or the empty name.
TEST_F(BomTaskMenuTest, ThePdfWriterCheckAsksForAMissingNameOnly)
{
    state.LocalOrdersOn = false;
    for (const char* writer : {"Keine Angabe", ""}) {
        state.PdfOfflineWriterName = QString::fromUtf8(writer);
        ui.expectBoxContaining(QStringLiteral("Standarddrucker eingetragen?"),
                               QStringLiteral("keine Angabe zum PDF-Writer!"), ui::Answer::Yes);
        pick(true, 3);
        EXPECT_EQ(window->CbPlotDaten[0]->currentText(), QStringLiteral("Laser"));
    }
    // The comparison minds upper and lower case: "keine angabe" counts as a writer's name, so no
    // question comes and the default printer is not entered.
    state.PdfOfflineWriterName = QStringLiteral("keine angabe");
    // The location starts at 0 so that the 3 found after the pick, together with both ticked
    // boxes, must come from the entry.
    state.PdfStorageLocation = 0;
    state.PdfFolder = QStringLiteral("/pdf");
    pick(true, 3);
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    EXPECT_EQ(window->CbPlotDaten[0]->currentText(), QStringLiteral("Plotter/Drucker ermitteln"));
    EXPECT_EQ(state.PdfStorageLocation, 3);
    EXPECT_TRUE(window->ChSavePDF[0]->isChecked() && window->ChSavePDF[1]->isChecked());
    EXPECT_EQ(window->TxtFolderPDF->text(), QStringLiteral("/pdf"));
    EXPECT_EQ(window->CmPlotauftrag[1]->text(), QStringLiteral("    PDF-Auftrag erstellen"));
    EXPECT_EQ(window->LblBOM[8]->text(), QStringLiteral("Resolution"));
    EXPECT_TRUE(window->ChPlotColor->isHidden());
    EXPECT_EQ(state.OutputNameOption, QStringLiteral("(1)"));
}

// Presets follow the last entry; the export formats follow the menu; the dispatch option
// follows the drawing menu's copy and plot-dispatch entries only.
TEST_F(BomTaskMenuTest, PresetsListsAndTheDispatchOptionFollowTheEntry)
{
    state.LocalOrdersOn = false;
    // The PDF entry goes first because it hides the colour box and renames the label to
    // "Resolution"; the plot dispatch entry must undo both.
    pick(true, 3);
    pick(true, 6);
    EXPECT_FALSE(window->ChPlotColor->isHidden());
    EXPECT_TRUE(window->ChPlotColor->isChecked());
    EXPECT_EQ(window->LblBOM[8]->text(), QStringLiteral("Exemplare"));
    EXPECT_EQ(window->CbPlotDaten[1]->count(), 10);
    EXPECT_EQ(window->CbPlotDaten[1]->currentText(), QStringLiteral("1"));
    EXPECT_EQ(window->CbPlotDaten[2]->currentText(), QStringLiteral("Wie in Solid Edge"));
    EXPECT_EQ(window->CbPlotDaten[3]->currentText(), QStringLiteral("1,000"));
    EXPECT_TRUE(window->OpPlotSendTo[0]->isChecked());
    EXPECT_TRUE(window->OpZusDokuVersand->isChecked());
    pick(true, 8);
    EXPECT_FALSE(window->OpZusDokuVersand->isChecked());
    // The model menu's copy entry is not the drawing menu's: after it the dispatch option is still
    // off.
    pick(false, 4);
    EXPECT_FALSE(window->OpZusDokuVersand->isChecked());

    // PDF before plot again, this time for the tabs: those of the PDF entry must be gone when the
    // plot entry shows its own two.
    pick(true, 3);
    pick(true, 2);
    EXPECT_EQ(visibleTabs(*window->SSTabOffline), (QStringList{"&Offline Plotauftrag", "Plotdaten"}));
    EXPECT_TRUE(window->FrmBOM[22]->isHidden());

    pick(true, 5);
    EXPECT_EQ(window->CbPlotDaten[4]->currentText(), QStringLiteral("IGES"));
    EXPECT_EQ(window->CbPlotDaten[4]->count(), 4);
    // Both menus share one format list, which has to be refilled and not extended: 4 formats after
    // the drawing entry, 7 after the model entry.
    pick(false, 2);
    EXPECT_EQ(window->CbPlotDaten[4]->currentText(), QStringLiteral("Parasolid"));
    EXPECT_EQ(window->CbPlotDaten[4]->count(), 7);
    // The TIFF entry chooses name option "(2)" where the PDF entry chose "(1)", and shows the
    // sixth list in place of the fifth.
    pick(true, 4);
    EXPECT_TRUE(window->OpFormatName[1]->isChecked());
    EXPECT_EQ(state.OutputNameOption, QStringLiteral("(2)"));
    EXPECT_FALSE(window->CbPlotDaten[5]->isHidden());
    EXPECT_TRUE(window->CbPlotDaten[4]->isHidden());
}

}  // namespace
