#include "brenvik/mainwindow/PageSwitches.h"

#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/mainwindow/MainWindowTest.h"
#include "common/mainwindow/SideBarControls.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"

#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QMouseEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>

namespace {

class PageSwitchesTest : public MainWindowTest {
protected:
    // Which pages are shown: "S" start, "N" new document, "W" workbench, "A" assistant.
    QString shownPages() const
    {
        QString shown;
        if (window->startPageShown())
            shown += "S";
        if (window->newDocPageShown())
            shown += "N";
        if (window->workbenchShown())
            shown += "W";
        if (window->assistantShown())
            shown += "A";
        return shown;
    }
};

const QString kNoDatabase = QStringLiteral("Es ist keine Datenbank ausgewählt!");

TEST_F(PageSwitchesTest, WithoutADatabaseOnlyTheStartPageAndTheAssistantAreReached)
{
    MDIBrenvik& main = open();
    ui.expectBox("Brenvik", kNoDatabase);
    Q_EMIT main.LabelDozezazAZ->clicked();
    ui.expectBox("Brenvik", kNoDatabase);
    Q_EMIT main.LabelNeuSE->clicked();
    EXPECT_EQ(shownPages(), "S");

    // Not allowed: loaded (without a database its folder lists stay empty), shown and hidden again.
    Q_EMIT main.LabelAssistent->clicked();
    EXPECT_TRUE(state.AssistantPageLoaded);
    EXPECT_EQ(shownPages(), "S");
}

TEST_F(PageSwitchesTest, SideBarSwitchesBetweenThePagesAndRemembersThePageLeft)
{
    withDatabase();
    MDIBrenvik& main = open();
    ASSERT_EQ(shownPages(), "N");

    Q_EMIT main.LabelDozezazAZ->clicked();
    EXPECT_EQ(shownPages(), "W");
    FormDozezazAZ& workbench = main.formDozezazAZ();
    EXPECT_TRUE(state.NoDocumentBound);
    EXPECT_FALSE(state.AssistantAllowed);
    EXPECT_FALSE(workbench.FrmTask[0]->isHidden());
    EXPECT_FALSE(workbench.SSTabDataGrid->isTabEnabled(1));
    EXPECT_EQ(workbench.ToolbarBestandTop->style(5), ui::ButtonStyle::DropDown);
    EXPECT_EQ(workbench.DataGridRevision->model()->columnCount(), 4);
    EXPECT_EQ(workbench.DataGridRevision->model()->rowCount(), 0);

    mainwindow::ShowStartPage(main);
    EXPECT_EQ(shownPages(), "S");
    EXPECT_EQ(state.ReturnPage, 2);
    EXPECT_FALSE(main.formStart().FrameInfoNew->isHidden());

    mainwindow::ShowNewDocPage(main);
    EXPECT_EQ(shownPages(), "N");
    EXPECT_TRUE(state.AssistantAllowed);
    EXPECT_EQ(main.formNeuSE().LabelDAZadaNeu[0]->text(), " Neues Solid Edge-Dokument");

    mainwindow::ShowStartPage(main);
    EXPECT_EQ(state.ReturnPage, 1);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(PageSwitchesTest, SideBarPicturesFollowTheMouseAndSwitchOnRelease)
{
    withDatabase();
    MDIBrenvik& main = open();
    auto send = [](QWidget* target, QEvent::Type type) {
        const QPointF at(5, 5);
        QMouseEvent event(type, at, target->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(main.LabelAssistent, QEvent::MouseMove);
    EXPECT_TRUE(main.ImageAssistent->hasBorder());
    EXPECT_EQ(main.ImageAssistent->effect(), SpecialEffect::Raised);

    send(main.ImageStart, QEvent::MouseButtonPress);
    EXPECT_EQ(main.ImageStart->effect(), SpecialEffect::Flat) << "the start item does not sink";
    send(main.ImageDozezazAZ, QEvent::MouseButtonPress);
    EXPECT_EQ(main.ImageDozezazAZ->effect(), SpecialEffect::Sunken);
    send(main.ImageDozezazAZ, QEvent::MouseButtonRelease);
    EXPECT_EQ(main.ImageDozezazAZ->effect(), SpecialEffect::Raised);
    EXPECT_EQ(shownPages(), "W");

    send(main.Picture0, QEvent::MouseMove);
    for (const SideBarImage* image : {main.ImageStart, main.ImageNeuSE, main.ImageDozezazAZ, main.ImageAssistent}) {
        EXPECT_FALSE(image->hasBorder());
        EXPECT_EQ(image->effect(), SpecialEffect::Flat);
    }
}

TEST_F(PageSwitchesTest, RevisionOrCopyMustBeLeftFirst)
{
    withDatabase();
    MDIBrenvik& main = open();
    state.TaskRunning = true;

    ui.expectBoxContaining("Revision / Kopie SE verlassen?", "     Revision / Kopie SE\r\n", ui::Answer::Yes);
    mainwindow::ShowStartPage(main);
    EXPECT_EQ(main.hooks.calls.last(), "LeaveExistingDocument");
    EXPECT_EQ(shownPages(), "N");

    ui.expectBoxContaining("Vorgang verlassen?", "Möchten Sie den Vorgang verlassen?", ui::Answer::No);
    Q_EMIT main.LabelNeuSE->clicked();
    EXPECT_EQ(main.hooks.calls.count("LeaveExistingDocument"), 1);
}

TEST_F(PageSwitchesTest, NewDocumentEntryAndWorkbenchDocumentAskBeforeTheyAreLeft)
{
    withDatabase();
    MDIBrenvik& main = open();
    state.NewDocTaskPending = true;
    ui.expectBoxContaining("Eingabe löschen?", "     Neues Solid Edge-Dokument\r\n", ui::Answer::Yes);
    mainwindow::ShowStartPage(main);
    EXPECT_EQ(main.hooks.calls.last(), "ClearNewDocumentEntries");
    EXPECT_EQ(shownPages(), "N");

    state.NewDocTaskPending = false;
    mainwindow::ShowExistingDocPage(main);
    main.formDozezazAZ().Txtfilename->setText("/data/w1.par");
    ui.expectBoxContaining("Aufgabe verlassen?", "(<Eintrag SE>/<Verlassen> oder <Schließen>)", ui::Answer::No);
    mainwindow::ShowStartPage(main);
    EXPECT_EQ(shownPages(), "W");
    EXPECT_FALSE(main.hooks.calls.contains("LeaveExistingDocument"));
}

TEST_F(PageSwitchesTest, TheWorkbenchPageLetsGoOfItsDocumentAsEveryWayOfLeavingDoes)
{
    withDatabase();
    MDIBrenvik& main = open();
    mainwindow::ShowExistingDocPage(main);
    mainwindow::ShowStartPage(main);
    for (records::DocumentRecord* record : {&state.CurrentDocument, &state.EditedDocument}) {
        record->DocumentSource = 2;
        record->filename = "/data/w1.par";
        record->Dateiname = "w1.par";
        record->DokuBez = "W1";
    }
    state.WorkbenchTaskPending = true;
    main.formDozezazAZ().TxtDokuBezVorh->setText("W1");

    mainwindow::ShowExistingDocPage(main);

    for (const records::DocumentRecord* record : {&state.CurrentDocument, &state.EditedDocument}) {
        EXPECT_EQ(record->DocumentSource, 0);
        EXPECT_TRUE(record->filename.isEmpty() && record->Dateiname.isEmpty() && record->DokuBez.isEmpty());
    }
    EXPECT_TRUE(state.NoDocumentBound);
    EXPECT_FALSE(state.WorkbenchTaskPending);
    EXPECT_TRUE(main.formDozezazAZ().TxtDokuBezVorh->text().isEmpty());
    EXPECT_EQ(state.RevisionRecordset->recordCount(), 0);
}

// "SE-Neu" beside an active assembly asks as beside any document and makes nothing in
// place: only the CAD program's in-place command does.
TEST_F(PageSwitchesTest, NewDocumentBesideAnActiveAssemblyIsNoPartMadeInPlace)
{
    withDatabase();
    MDIBrenvik& main = open();
    mainwindow::ShowExistingDocPage(main);
    main.formDozezazAZ().Txtfilename->setText("/data/gruppe.asm");
    state.SEActiveDocType = 3;
    state.InPlacePartMode = true;
    ui.expectBoxContaining("Aufgabe verlassen?", "(<Eintrag SE>/<Verlassen> oder <Schließen>)", ui::Answer::Yes);
    mainwindow::ShowNewDocPage(main);
    EXPECT_TRUE(main.hooks.calls.contains("LeaveExistingDocument"));
    EXPECT_FALSE(state.InPlacePartMode);

    main.formDozezazAZ().Txtfilename->clear();  // as the leave empties it
    mainwindow::ShowNewDocPage(main);
    EXPECT_EQ(shownPages(), "N");
    EXPECT_FALSE(main.formNeuSE().FrameSENew[0]->isHidden());
    EXPECT_TRUE(main.formNeuSE().FrameSENew[1]->isHidden());
}

TEST_F(PageSwitchesTest, NewDocumentBesideACadApplicationWithoutADocument)
{
    withDatabase();
    MDIBrenvik& main = open();
    const auto session = std::make_shared<cad::Session>();
    state.SEApplication = session;
    mainwindow::ShowExistingDocPage(main);
    mainwindow::ShowNewDocPage(main);
    EXPECT_EQ(shownPages(), "N");
    session->quit();
}

TEST_F(PageSwitchesTest, AssistantNeedsTheTypeOfTheNewDocument)
{
    withDatabase();
    MDIBrenvik& main = open();
    ui.expectBox("Kein Dateityp ausgewählt",
                 "Es ist kein Dateityp ausgewählt!\r\nOder\r\nDie Vorlage ist nicht das aktive Dokument.");
    mainwindow::ShowAssistantPage(main);
    EXPECT_EQ(shownPages(), "N");

    state.NewDocType = 3;
    main.formNeuSE().TxtPfad->setText("/data/baugruppen");
    mainwindow::ShowAssistantPage(main);
    EXPECT_EQ(shownPages(), "A");
    EXPECT_EQ(state.ReservedTable, "AssembTabelle");
    EXPECT_EQ(main.formAssistentSE().TxtWorkingFolderAssi[2]->text(), "/data/baugruppen");

    ui.expectBoxContaining("Vorgang verlassen?", "(<Reservieren>/<Verlassen>)", ui::Answer::No);
    mainwindow::ShowStartPage(main);
    EXPECT_EQ(shownPages(), "A");
}

TEST_F(PageSwitchesTest, AssistantFromTheWorkbenchTakesTheCopysNameAndFolder)
{
    withDatabase();
    MDIBrenvik& main = open();
    mainwindow::ShowExistingDocPage(main);
    state.AssistantAllowed = true;
    mainwindow::ShowAssistantPage(main);
    EXPECT_EQ(shownPages(), "WA") << "without a revision or copy the assistant only shows";

    main.formAssistentSE().hide();
    FormDozezazAZ& workbench = main.formDozezazAZ();
    workbench.ToolbarBestandTop->setValue(9, true);
    workbench.TxtPfadCopy->setText("/data/kopien");
    state.CurrentDocument.DocType = 1;
    state.CurrentDocument.Dateiname = "welle-B.par";
    state.RevSeparator = "-";
    mainwindow::ShowAssistantPage(main);
    EXPECT_EQ(shownPages(), "A");
    FormAssistentSE& assistant = main.formAssistentSE();
    EXPECT_EQ(assistant.TxtDateiName->text(), "welle");
    EXPECT_EQ(assistant.TxtWorkingFolderAssi[0]->text(), "/data/kopien");
    EXPECT_EQ(state.ReservedTable, "PartTabelle");
}

}  // namespace
