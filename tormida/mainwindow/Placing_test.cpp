/*
 * Drives the two ways a selected model reaches an open CAD document: insertion into an assembly
 * and a linked view on a drawing. Insertion takes two steps: the command stores the file in
 * PendingPlaceFile and connects to the session, and the session's place-part event later fetches
 * the name and ends the connection. Placing on a drawing is finished within the call. The
 * fixture's state, connector and sample files are shared by the window and the session, so the
 * tests check both sides.
 */
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/MainWindowTestHooks.h"

#include "platform/cad/Document.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/ui/ToolBar.h"
#include "tormida/mainwindow/MainWindowTest.h"
#include "tormida/startup/TormidaState.h"

#include <QFile>

#include <memory>

namespace {

// The main window attached to a CAD session with the sample documents, following its events.
class Placing : public MainWindowTest {
protected:
    void SetUp() override
    {
        // The base fixture and the database come first, because the window is built on the state
        // they prepare.
        MainWindowTest::SetUp();
        openDatabase();
        state.ActiveFinderFlag = 1;
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
        window = std::make_unique<MDIForm1>(state);
        recordHookCalls(window->hooks);
        // Set after recordHookCalls so that this answer stays in place; the toolbar commands act
        // only while the browser is shown.
        window->hooks.FormDAZadaShown = [] { return true; };
    }
    void TearDown() override
    {
        // The window goes before the session quits, so it no longer follows the session's events
        // at that point.
        window.reset();
        if (const std::shared_ptr<cad::Session> session = connector.running())
            session->quit();
        MainWindowTest::TearDown();
    }
    QString sample(const QString& name) const { return samples.folder + u'/' + name; }
    void select(const QString& name, int16_t fileType)
    {
        state.SelectedDocument.filename = sample(name);
        state.SelectedDocument.FileType = fileType;
    }
    std::shared_ptr<cad::Session> running()
    {
        auto session = std::make_shared<cad::Session>();
        // Until this call the connector has no running session, which is the case the first
        // refusal below relies on.
        connector.setRunning(session);
        return session;
    }
    static const QString undetermined;

    cad::SampleSet samples;
    std::unique_ptr<MDIForm1> window;
};

const QString Placing::undetermined = QStringLiteral(
    "Die Dokumentenart konnte nicht festgestellt werden!\r\n\r\nMögliche Ursache:\r\n- Solid Edge ist nicht gestartet.");

TEST_F(Placing, APartGoesIntoTheActiveAssemblyOnce)
{
    const std::shared_ptr<cad::Session> session = running();
    session->open(sample("Getriebe.asm"));
    // Both window states start at 1, so the 0 expected after the command proves that it changed
    // them.
    session->setWindowState(1);
    session->setActiveWindowState(1);
    select("Welle.par", 1);
    window->ToolbarMidiFrm_ButtonClick(window->ToolbarMidiFrm->indexOf("Einfügen Baugr."));
    // Nothing is inserted yet: the file waits here, and the link stays up, until the session
    // raises its event.
    EXPECT_EQ(state.PendingPlaceFile, sample("Welle.par"));
    EXPECT_TRUE(state.SERunning);
    EXPECT_EQ(ui.windowStates(), QStringList{"minimized"});
    EXPECT_EQ(session->windowState(), 0);
    EXPECT_EQ(session->activeWindowState(), 0);

    // The event hands over the waiting file and clears it, and the link is released with it.
    EXPECT_EQ(session->raisePlacePartUI(), sample("Welle.par"));
    EXPECT_TRUE(state.PendingPlaceFile.isEmpty());
    EXPECT_FALSE(state.SERunning);
    EXPECT_TRUE(session->raisePlacePartUI().isEmpty());  // released: no answer any more
}

TEST_F(Placing, NothingPendingLeavesTheRequestAndTheLink)
{
    const std::shared_ptr<cad::Session> session = running();
    session->open(sample("Getriebe.asm"));
    window->ConnectSolidEdge();
    // With no file waiting the event gets an empty answer and, unlike after a placement, the link
    // stays.
    EXPECT_TRUE(session->raisePlacePartUI().isEmpty());
    EXPECT_TRUE(state.SERunning);
}

TEST_F(Placing, RefusalsOfInserting)
{
    // The refusals are met in turn: no session, then a part as the active document, then an
    // assembly but file type 2 instead of 1.
    ui.expectBox("Einfügen in Baugruppe", undetermined);
    EXPECT_FALSE(window->InsertIntoAssembly(1));

    const std::shared_ptr<cad::Session> session = running();
    session->open(sample("Welle.par"));
    ui.expectBox("Einfügen in Baugruppe", "Es ist keine Baugruppe geöffnet!");
    EXPECT_FALSE(window->InsertIntoAssembly(1));
    session->open(sample("Getriebe.asm"));
    ui.expectBox("Einfügen in Baugruppe", "Es können nur Modelle eingefügt werden!");
    EXPECT_FALSE(window->InsertIntoAssembly(2));
    // A refused insertion leaves no link behind and does not minimize the finder.
    EXPECT_FALSE(state.SERunning);
    EXPECT_TRUE(ui.windowStates().isEmpty());
}

TEST_F(Placing, AModelIsLinkedToTheActiveDrawing)
{
    const std::shared_ptr<cad::Session> session = running();
    session->open(sample("Welle.par"));
    select("Grundrahmen.pwd", 1);
    ui.expectBox("Plazieren auf Zeichnung", "Es ist keine Zeichnung geöffnet!");
    window->PlaceOnDrawing();

    session->open(sample("Getriebe.dft"));
    // The bytes are taken before the link is made, to compare the file on disk afterwards.
    const QByteArray before = [&] {
        QFile file(sample("Getriebe.dft"));
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }();
    window->PlaceOnDrawing();
    // The link exists in the open document only; the comparison below shows that the file keeps
    // its old content.
    EXPECT_TRUE(session->activeDocument()->modelLinks().contains(sample("Grundrahmen.pwd")));
    EXPECT_TRUE(window->hooks.calls.contains("DetachViewers"));
    QFile file(sample("Getriebe.dft"));
    file.open(QIODevice::ReadOnly);
    EXPECT_EQ(file.readAll(), before);  // not saved
    EXPECT_FALSE(state.SERunning);

    // The drawing is still the active document, so this refusal comes from the selected file's
    // type 2 alone.
    select("Getriebe.dft", 2);
    ui.expectBox("Plazieren auf Zeichnung", "Es können nur Modelle auf einer Zeichnung plaziert werden!");
    window->PlaceOnDrawing();
}

}  // namespace
