/*
 * Plays a program start with a document already open in the CAD session and checks that the main
 * window comes up on the workbench showing it. The session is prepared first, then attached to the
 * state, and only then is the window built, connected and loaded.
 */
#include "brenvik/mainwindow/ConnectDocumentProcedures.h"

#include "brenvik/mainwindow/MainWindowTest.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"

#include <QLineEdit>

namespace {

class ConnectDocumentProceduresTest : public MainWindowTest {};

TEST_F(ConnectDocumentProceduresTest, TheProgramStartsOnTheWorkbenchShowingTheActiveDocument)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    auto session = std::make_shared<cad::Session>();
    // A released part: shown write-protected.
    const QString part = samples.folder + "/Welle.par";
    // Opened before the session is attached, so the part is already active when the window loads.
    session->open(part);
    cad::SessionConnector connector;
    connector.setRunning(session);
    state.solidEdge = &connector;
    state.mounts = [] { return os::MountTable::fromText(QString()); };
    withDatabase();
    startup::AttachSolidEdge(state);
    window = std::make_unique<MDIBrenvik>(state);
    // The hooks have to be in place before load(), since the page is expected to be filled as soon
    // as load() returns.
    mainwindow::connectDocumentProcedures(*window);
    window->load();

    EXPECT_TRUE(window->workbenchShown());
    const FormDozezazAZ& workbench = window->formDozezazAZ();
    EXPECT_EQ(workbench.Txtfilename->text(), part);
    EXPECT_TRUE(workbench.TxtEigenSE[0]->isReadOnly());
    EXPECT_EQ(state.CurrentTableName, "PartTabelle");
    session->quit();
}

}  // namespace
