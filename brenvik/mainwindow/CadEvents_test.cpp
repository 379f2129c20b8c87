#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/Document.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace {

// Counts the before-save events per file.
struct SaveCounter : cad::ApplicationEvents {
    void beforeDocumentSave(const std::shared_ptr<cad::Document>& document) override { saved << document->fullName(); }
    QStringList saved;
};

using CadEventsStreamTest = CadEventsTest;

TEST_F(CadEventsStreamTest, SwitchingDocumentsSavesTheEditedOneOnceBeforeTheNextIsRead)
{
    const QString a = sample("Passfeder.par");
    const QString b = sample("Kugellager.par");
    addRow("PartTabelle", "KV-10002", "A", a);
    MDIBrenvik& main = openMain();
    ASSERT_TRUE(main.objSEAppEvents);
    SaveCounter counter;
    const auto counting = session->hookApplicationEvents(counter);
    int loads = 0;
    const auto load = main.hooks.LoadExistingDocument;
    main.hooks.LoadExistingDocument = [&] {
        ++loads;
        return load();
    };

    const std::shared_ptr<cad::Document> first = session->open(a);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), a);
    EXPECT_TRUE(main.workbenchShown());
    EXPECT_TRUE(state.DocumentInDatabase);
    EXPECT_EQ(checkOuts(), QStringList{"1|Passfeder.par"});
    EXPECT_EQ(ui.windowStates().last(), "minimized");

    // A second activation of the same document reads nothing.
    session->raiseAfterWindowActivate();
    EXPECT_EQ(loads, 1);

    workbench.TxtEigenSE[0]->setText("Getriebe GT-300");
    session->open(b);
    EXPECT_EQ(counter.saved, QStringList{a});
    EXPECT_EQ(first->properties().item("ProjectInformation").item("Project Name").value().toString(), "Getriebe GT-300");
    EXPECT_EQ(rowValue("PartTabelle", "KV-10002", "A", "Projekt"), "Getriebe GT-300");
    EXPECT_EQ(workbench.Txtfilename->text(), b);
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(state.NoDocumentBound);
}

TEST_F(CadEventsStreamTest, ReadOnlyDocumentsAreNeitherSavedNorCheckedOut)
{
    const QString a = sample("Passfeder.par");
    addRow("PartTabelle", "KV-10002", "A", a);
    MDIBrenvik& main = openMain();
    SaveCounter counter;
    const auto counting = session->hookApplicationEvents(counter);

    session->open(a, true);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    EXPECT_EQ(workbench.Txtfilename->text(), a);
    EXPECT_TRUE(state.CurrentReadOnly);
    EXPECT_TRUE(checkOuts().isEmpty());
    EXPECT_FALSE(workbench.OpStatusBestand[0]->isEnabled());

    session->open(sample("Kugellager.par"));
    EXPECT_TRUE(counter.saved.isEmpty());
}

TEST_F(CadEventsStreamTest, AnUnsavedDocumentPresetsTheNewDocumentPage)
{
    struct Case {
        cad::DocumentType type;
        const char* caption;
        QRadioButton* FormNeuSE::*option;
        const char* table;
        bool takeOverShown;
    };
    const Case cases[] = {
        {cad::DocumentType::Draft, " Neues Solid Edge-Dokument Zeichnung", &FormNeuSE::OptSEDraft, "DraftTabelle", true},
        {cad::DocumentType::Assembly, " Neues Solid Edge-Dokument Baugruppe", &FormNeuSE::OptSEAssemb, "AssembTabelle", false},
        {cad::DocumentType::Weldment, " Neues Solid Edge-Dokument Schweißteil", &FormNeuSE::OptSEWeld, "WeldTabelle", false},
    };
    MDIBrenvik& main = openMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        session->add(c.type);
        FormNeuSE& page = main.formNeuSE();
        FormDozezazAZ& workbench = main.formDozezazAZ();
        EXPECT_TRUE(main.newDocPageShown());
        EXPECT_FALSE(main.workbenchShown());
        EXPECT_EQ(page.LabelDAZadaNeu[0]->text(), c.caption);
        EXPECT_TRUE((page.*c.option)->isChecked());
        EXPECT_FALSE(page.TypePresetByEvent);
        EXPECT_EQ(state.CurrentTableName, c.table);
        EXPECT_EQ(!workbench.ChAlleDaten->isHidden(), c.takeOverShown);
        EXPECT_FALSE(workbench.ChAlleDaten->isChecked());
        EXPECT_EQ(!workbench.LabelDoku[65]->isHidden(), c.takeOverShown);
        EXPECT_EQ(!workbench.CmRevisionenVomTeil->isHidden(), c.takeOverShown);
        EXPECT_EQ(workbench.ToolbarBestandTop->caption(5), "Aufgabe");
        EXPECT_TRUE(workbench.ToolbarBestandTop->value(5));
        EXPECT_TRUE(state.NewDocTaskPending);
    }
    EXPECT_EQ(state.NewDocType, 6);
    EXPECT_TRUE(main.formNeuSE().TxtDateiNameNeu->text().endsWith(".pwd"));
}

TEST_F(CadEventsStreamTest, TypeFiveAndNoTypeLeaveTheTypeSettings)
{
    MDIBrenvik& main = openMain();
    FormNeuSE& page = main.formNeuSE();
    FormDozezazAZ& workbench = main.formDozezazAZ();
    workbench.show();
    page.hide();
    state.CurrentTableName = "PartTabelle";

    state.SEActiveDocType = 0;
    main.DocSolidEdgeActiveDocNew();
    EXPECT_TRUE(main.workbenchShown());
    EXPECT_FALSE(main.newDocPageShown());

    state.SEActiveDocType = 5;
    workbench.ChAlleDaten->show();
    main.DocSolidEdgeActiveDocNew();
    EXPECT_EQ(state.CurrentTableName, "PartTabelle");
    EXPECT_EQ(page.LabelDAZadaNeu[0]->text(), " Neues Solid Edge-Dokument");
    EXPECT_EQ(state.NewDocType, 0);
    EXPECT_TRUE(workbench.ChAlleDaten->isHidden());
    EXPECT_EQ(workbench.ToolbarBestandTop->caption(5), "Aufgabe");
    EXPECT_TRUE(main.newDocPageShown());
    EXPECT_FALSE(main.workbenchShown());
}

TEST_F(CadEventsStreamTest, WithoutFollowingTheEventsNothingIsHooked)
{
    state.EventsActive = 0;
    state.WriteDbInterval = 5000;
    MDIBrenvik& main = openMain();
    session->open(sample("Passfeder.par"));
    EXPECT_FALSE(main.objSEAppEvents);
    EXPECT_FALSE(main.objSEFileUIEvents);
    EXPECT_FALSE(main.TimerActiveSE->isActive());
    EXPECT_FALSE(state.ActiveDocChanged);
    EXPECT_FALSE(state.ExistingDocPageLoaded);
}

TEST_F(CadEventsStreamTest, QuitEmptiesTheRecordsAndPollsForTheNextStart)
{
    const QString a = sample("Passfeder.par");
    state.WriteDbInterval = 5000;
    MDIBrenvik& main = openMain();
    session->open(a);
    ASSERT_EQ(state.CurrentDocument.filename, a);

    session->raiseBeforeQuit();
    EXPECT_TRUE(state.CurrentDocument.filename.isEmpty());
    EXPECT_TRUE(state.CurrentDocument.DokuBez.isEmpty());
    EXPECT_EQ(state.EditedDocument.DocumentSource, 0);
    EXPECT_TRUE(main.formDozezazAZ().Txtfilename->text().isEmpty());
    EXPECT_TRUE(state.NoDocumentBound);
    EXPECT_FALSE(state.SEApplication);
    EXPECT_FALSE(state.SERunning);
    EXPECT_FALSE(main.objSEAppEvents);
    EXPECT_TRUE(main.TimerActiveSE->isActive());

    // The next tick finds the application again and hooks it.
    main.TimerActiveSE_Timer();
    EXPECT_TRUE(main.objSEAppEvents);
    EXPECT_FALSE(main.TimerActiveSE->isActive());
}

TEST_F(CadEventsStreamTest, AFailingHookStepStopsThePolling)
{
    state.WriteDbInterval = 5000;
    MDIBrenvik& main = openMain();
    connector.setRunning(nullptr);
    main.TimerActiveSE_Timer();
    EXPECT_TRUE(main.TimerActiveSE->isActive());  // no CAD system: it polls

    auto failing = std::make_shared<cad::Session>();
    failing->failCall("ActiveDocument", 462);
    connector.setRunning(failing);
    main.TimerActiveSE_Timer();  // a failing document query is passed over by the attachment
    EXPECT_TRUE(main.objSEAppEvents);
    failing->quit();
}

using CloseAndNewFileTest = CadEventsTest;

TEST_F(CloseAndNewFileTest, ClosingTheWorkbenchDocumentFinishesIt)
{
    const QString assembly = sample("Lager_BG.asm");
    addRow("AssembTabelle", "KV-20001", "A", assembly);
    state.ForwardOn = 1;
    MDIBrenvik& main = openMain();
    std::shared_ptr<cad::Document> document = session->open(assembly);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), assembly);
    connection.execute("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, ADNutzer, AnwenderNutzer, "
                       "RechnerNutzer, filenameNutzer) VALUES ('KV-20001', 'A', 'Lager_BG.asm', 5, 'schulz', 'PC7', ?)",
                       {assembly});
    state.EntriesChanged = true;
    // A never collected workbench: the links come from the document as loaded.
    state.EditedDocument.DocType = 0;

    ui.expectBoxContaining("Speichern der Erweiterungen und Änderungen",
                           "Eigenschaften und Merkmalen wurden nicht gespeichert!");
    document->close();
    EXPECT_FALSE(state.EntriesChanged);
    EXPECT_EQ(checkOuts(), QStringList{"6|Lager_BG.asm"});
    db::Recordset links(connection, "SELECT Part FROM ZusBauPart WHERE AssembDokuBez = ?", {QString("KV-20001")},
                        db::LockType::ReadOnly);
    EXPECT_GT(links.recordCount(), 0);
    EXPECT_NE(std::find(state.LastUsedList.begin(), state.LastUsedList.end(), assembly), state.LastUsedList.end());
    EXPECT_TRUE(workbench.Txtfilename->text().isEmpty());
    EXPECT_TRUE(state.StoredOnClose);
    EXPECT_TRUE(state.NoDocumentBound);
    EXPECT_EQ(workbench.LblDAZadaBestand[0]->text(), " Bestehendes Solid Edge-Dokument ");
}

TEST_F(CloseAndNewFileTest, ClosingAnotherDocumentOrWithoutCaptionStoresNothing)
{
    const QString a = sample("Passfeder.par");
    MDIBrenvik& main = openMain();
    std::shared_ptr<cad::Document> other = session->open(sample("Kugellager.par"));
    std::shared_ptr<cad::Document> document = session->open(a);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    ASSERT_EQ(workbench.Txtfilename->text(), a);

    session->raiseBeforeDocumentClose(other);
    EXPECT_EQ(workbench.Txtfilename->text(), a);
    EXPECT_FALSE(state.StoredOnClose);

    session->setEditingInPlace(true);
    session->raiseBeforeDocumentClose(document);
    EXPECT_EQ(workbench.Txtfilename->text(), a);
    EXPECT_FALSE(state.StoredOnClose);
    EXPECT_TRUE(state.NoDocumentBound);
    EXPECT_EQ(checkOuts(), (QStringList{"1|Kugellager.par", "1|Passfeder.par"}));
}

TEST_F(CloseAndNewFileTest, ANewFileDuringARevisionTaskLeavesTheTask)
{
    MDIBrenvik& main = openMain();
    state.TaskRunning = true;
    ui.expectBox("Aufgabe wird ohne zu speichern beendet",
                 "ACHTUNG: Die Aufgabe\r\n     Revision / Kopie SE\r\nwird ohne zu speichern beendet!");
    session->raiseFileNewUI();
    EXPECT_FALSE(state.TaskRunning);
    EXPECT_TRUE(main.newDocPageShown());
}

TEST_F(CloseAndNewFileTest, AnInPlacePartLeavesOutTheDrawing)
{
    MDIBrenvik& main = openMain();
    main.formNeuSE().LblTempKIZ->setText("Vorlage");
    session->raiseCreateInPlacePartUI();
    FormNeuSE& page = main.formNeuSE();
    EXPECT_TRUE(state.InPlacePartMode);
    EXPECT_TRUE(state.InPlacePartAnnounced);
    EXPECT_TRUE(main.newDocPageShown());
    EXPECT_FALSE(page.OptSEDraft->isEnabled());
    EXPECT_TRUE(page.OptSEWeld->isEnabled());
    EXPECT_TRUE(page.LblTempKIZ->text().isEmpty());
}

}  // namespace
