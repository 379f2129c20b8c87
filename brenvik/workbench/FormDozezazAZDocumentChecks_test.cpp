/*
 * Checks how the workbench form reacts to the shown document: whether it may be plotted or sent,
 * where leaving the file browser leads, and what a double click on the file name does. The fixture
 * builds the form on a fresh state with sample documents, a CAD session that a test starts on
 * demand, and recorded hooks. A test sets the shown name and state flags, announces the expected
 * message box, calls the handler, and then compares return value, menu state and the last recorded
 * hook call.
 */
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/ui/ToolBar.h"
#include "testing/database/DatabaseTest.h"

#include <QGroupBox>
#include <QLineEdit>

#include <memory>

namespace {

class DocumentChecksTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The state keeps plain pointers to members of the fixture, and the form is built on that
        // state, so these assignments come before its construction.
        state.ui = &ui;
        state.DbConnection = connection;
        state.MainWindow = &mainWindow;
        state.solidEdge = &connector;
        // Empty printer and mount lists keep the results independent of the machine that runs the
        // tests.
        state.printerNames = [] { return QStringList(); };
        state.mounts = [] { return os::MountTable::fromText(QString()); };
        samples = cad::writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
        workbench = std::make_unique<FormDozezazAZ>(state);
        // Installed before load(), so that hook calls made while loading are recorded as well.
        recordWorkbenchHookCalls(workbench->hooks);
        workbench->load();
    }
    void TearDown() override
    {
        // Tests that never call run() have no session to quit.
        if (session)
            session->quit();
        workbench.reset();
        DatabaseTest::TearDown();
    }
    void run(const QString& activePath)
    {
        session = std::make_shared<cad::Session>();
        connector.setRunning(session);
        session->open(activePath);
    }
    QString sample(const char* name) const { return samples.folder + u'/' + QString::fromUtf8(name); }
    // Opens the task menu as its selection button does.
    void openMenu()
    {
        workbench->ToolbarBestandTop->setValue(5, true);
        workbench->FrmArray[19]->show();
    }
    // isHidden() asks for the frame's own flag; isVisible() would also depend on its parents being
    // on screen.
    bool menuClosed() const { return !workbench->ToolbarBestandTop->value(5) && workbench->FrmArray[19]->isHidden(); }

    cad::SessionConnector connector;
    std::shared_ptr<cad::Session> session;
    QWidget mainWindow;
    BrenvikState state;
    std::unique_ptr<FormDozezazAZ> workbench;
    cad::SampleSet samples;
};

TEST_F(DocumentChecksTest, AnUnregisteredDocumentIsRefusedBeforeTheCadSystemIsAsked)
{
    run(sample("Welle.par"));
    workbench->Txtfilename->setText(sample("Welle.par"));
    openMenu();
    ui.expectBoxContaining(QStringLiteral("Plotten / Versenden"),
                           QStringLiteral("Die Ausgangsdatei ist in der Datenbank nicht eingetragen!"));
    EXPECT_FALSE(workbench->CheckPlotSendDocument());
    EXPECT_TRUE(menuClosed());
    // A session is running here, so the flag staying false shows that the refusal came before any
    // attempt to attach.
    EXPECT_FALSE(state.SERunning);
}

TEST_F(DocumentChecksTest, TheActiveDocumentMustBeTheLoadedOne)
{
    // Gets every row past the registration check, so that only the comparison with the active
    // document decides.
    state.DocumentInDatabase = true;
    struct Case {
        const char* name;
        const char* active;  // null: no application runs
        QString shown;
        // The last two rows differ only here: without a running application, 1 passes and 2 is
        // refused.
        int source;
        const char* title;   // null: true without a box
    };
    const Case cases[] = {
        {"same file", "Welle.par", sample("Welle.par"), 2, nullptr},
        {"another file in other case", "Welle.par", sample("Welle.par").toUpper(), 2,
         "Keine Übereinstimmung der Dokumente beim Versenden per E-Mail"},
        {"another document", "Deckel.psm", sample("Welle.par"), 2, "Keine Übereinstimmung der Dokumente beim Versenden per E-Mail"},
        {"closed file without CAD", nullptr, sample("Welle.par"), 1, nullptr},
        {"active data gone", nullptr, sample("Welle.par"), 2,
         "Keine Übereinstimmung der vorhandenen Daten  beim Versenden per E-Mail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts without an application; otherwise the rows with a null active document
        // would still find the previous row's session.
        if (session)
            session->quit();
        session.reset();
        connector.setRunning(nullptr);
        if (c.active)
            run(sample(c.active));
        workbench->Txtfilename->setText(c.shown);
        state.EditedDocument.DocumentSource = c.source;
        openMenu();
        if (c.title)
            ui.expectBoxContaining(QString::fromUtf8(c.title), QStringLiteral("Beenden sie den Vorgang über 'Verlassen'."));
        EXPECT_EQ(workbench->CheckPlotSendDocument(), c.title == nullptr);
        // A refusal closes the task menu, while a passed check leaves it open; hence openMenu() in
        // each round.
        EXPECT_EQ(menuClosed(), c.title != nullptr);
    }
}

TEST_F(DocumentChecksTest, LeavingTheFileBrowserReturnsToTheFrameItWasOpenedFor)
{
    // The click uses this flag up, so the second click below is decided by toolbar button 2 alone.
    workbench->PickExchangeTarget = true;
    workbench->CmSelectDatei_Click();
    EXPECT_FALSE(workbench->PickExchangeTarget);
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("SwitchTaskFrame(Ersetzen)"));

    workbench->ToolbarBestandA->setValue(2, true);
    workbench->CmSelectDatei_Click();
    EXPECT_FALSE(workbench->ToolbarBestandA->value(2));
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("SwitchTaskFrame(InfoBestand)"));
}

TEST_F(DocumentChecksTest, ADoubleClickOpensTheNamedFileUnlessItIsActiveOrMissing)
{
    run(sample("Welle.par"));
    workbench->Txtfilename->setText(sample("Welle.par"));
    ui.expectBoxContaining(QStringLiteral("Aktives Dokument"), QStringLiteral("ist das aktive Dokument!"));
    workbench->Txtfilename_DblClick();

    // With no name the box is followed by the file browser, and button 2 is pressed so that
    // leaving it leads back to "InfoBestand".
    workbench->Txtfilename->clear();
    ui.expectBox(QStringLiteral("DA-Zada: Kein Dokument"), QStringLiteral("Es ist kein Dokument ausgewählt!"));
    workbench->Txtfilename_DblClick();
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("SwitchTaskFrame(BearbeitenVon)"));
    EXPECT_TRUE(workbench->ToolbarBestandA->value(2));

    workbench->Txtfilename->setText(rootPath(QStringLiteral("Fehlt.par")));
    ui.expectBoxContaining(QStringLiteral("DA-Zada: Datei nicht vorhanden"), QStringLiteral("ist im Verzeichnis nicht vorhanden!"));
    workbench->Txtfilename_DblClick();

    workbench->Txtfilename->setText(sample("Deckel.psm"));
    workbench->Txtfilename_DblClick();
    EXPECT_EQ(workbench->hooks.calls.last(), QStringLiteral("OpenInSolidEdge(") + sample("Deckel.psm") + u')');
}

}  // namespace
