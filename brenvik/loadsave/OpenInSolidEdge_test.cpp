/*
 * Runs the open against a test CAD session and checks three things: the message boxes, the
 * documents left open and the sequence of window states. Expected boxes are queued in the order in
 * which the code shows them, so the write-back box comes before any question about the opened
 * file. The samples supply the status, the author and the write protection that select each
 * branch.
 */
#include "brenvik/loadsave/OpenInSolidEdge.h"

#include "brenvik/loadsave/LoadSaveTest.h"
#include "brenvik/workbench/frmSmartView.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/cad/Document.h"
#include "platform/os/ReadOnlyAttribute.h"

#include <QFile>

namespace {

class OpenInSolidEdgeTest : public LoadSaveTest {
protected:
    void SetUp() override
    {
        LoadSaveTest::SetUp();
        // Opening writes back what the workbench shows; an empty one says so.
        state.CurrentDocument.DocumentSource = 0;
    }
    // A successful open sets the source to 2. Setting it back to 0 before each call keeps the
    // workbench empty, so that a test with several opens meets the same write-back box each time.
    void open(const QString& path)
    {
        state.CurrentDocument.DocumentSource = 0;
        loadsave::OpenInSolidEdge(state, *workbench, path);
    }
    // Queued for each call that gets past the check for documents already open; a refused file
    // must not cause it.
    void expectWriteBack() { ui.expectBox(QStringLiteral("Eintrag SE"), QStringLiteral("Es sind keine Daten zur Speicherung vorhanden!")); }
    QString activePath() { return session().activeDocument()->fullName(); }
};

// No write-back box is queued here, as the refusal comes before that step. The empty list of
// window states confirms it: minimising is the first thing done after the check.
TEST_F(OpenInSolidEdgeTest, TheActiveDocumentIsRefusedAndAnOpenOneActivatedWithoutWriteBack)
{
    const QString part = sample(QStringLiteral("Passfeder.par"));
    const QString drawing = sample(QStringLiteral("Welle.dft"));
    session().open(part);
    ui.expectBoxContaining(QStringLiteral("Aktives Dokument"), QStringLiteral("ist das aktive Dokument!"));
    open(part);
    EXPECT_EQ(session().documentCount(), 1);

    // Opening the drawing makes it the active document and leaves the part open behind it, which
    // leads into the loop over the open documents.
    session().open(drawing);
    ui.expectBoxContaining(QStringLiteral("Geöffnetes Dokument"), QStringLiteral("ist eines der geöffneten Dokumente!"));
    open(part);
    EXPECT_EQ(activePath(), part);
    EXPECT_EQ(session().documentCount(), 2);
    EXPECT_TRUE(ui.windowStates().isEmpty());
}

TEST_F(OpenInSolidEdgeTest, WithoutAnApplicationOneIsStartedPlacedAndShown)
{
    const QString part = sample(QStringLiteral("Passfeder.par"));
    expectWriteBack();
    open(part);
    ASSERT_TRUE(connector.running());
    const cad::WindowGeometry geometry = connector.running()->geometry();
    // The fields are read by name, so a mix-up of height and width in the constant would show up
    // here.
    EXPECT_EQ((std::array<int, 4>{geometry.top, geometry.left, geometry.height, geometry.width}),
              (std::array<int, 4>{20, 20, 550, 700}));
    EXPECT_TRUE(connector.running()->visible());
    EXPECT_EQ(connector.running()->activeDocument()->fullName(), part);
    EXPECT_EQ(state.CurrentDocument.DocumentSource, 2);
    EXPECT_EQ(state.ActiveDocFolder, samples.folder);
    // Two entries and no "normal" between them: one before the open and one after it, with no
    // question that would have brought the window back.
    EXPECT_EQ(ui.windowStates(), (QStringList{QStringLiteral("minimized"), QStringLiteral("minimized")}));
    connector.running()->quit();
}

TEST_F(OpenInSolidEdgeTest, AnApplicationThatCannotStartIsReported)
{
    connector.setStartable(false);
    ui.expectBox(QStringLiteral("DA-Zada: Solid Edge-Anwendung"), QStringLiteral("Solid Edge kann nicht aufgerufen werden!"));
    open(sample(QStringLiteral("Passfeder.par")));
    // The start failed, so the flag must stay false, and the last busy call shows that the early
    // return ends the busy display too.
    EXPECT_FALSE(state.SERunning);
    EXPECT_EQ(ui.busyCalls().last(), false);
}

TEST_F(OpenInSolidEdgeTest, TheQuestionsConcernTheOpenedFile)
{
    // An unrelated document is open from the start. A count of 1 after a refused question
    // therefore means that only the newly opened file was closed.
    session().add(cad::DocumentType::Part);
    const QString held = sample(QStringLiteral("Passfeder.par"));
    // Status 1 together with an author other than the current user selects the first question; the
    // file itself stays writable.
    setProperty(held, QStringLiteral("ExtendedSummaryInformation"), QStringLiteral("Status"), 1);
    setProperty(held, QStringLiteral("SummaryInformation"), QStringLiteral("Last Author"), QStringLiteral("schulz"));
    // The workbench shows a document of this user: the opened file decides.
    state.HeldByOtherUser = false;
    expectWriteBack();
    ui.expectBoxContaining(QStringLiteral("Dokument mit Status 1 = 'In Arbeit' von schulz öffnen?"),
                           QStringLiteral("Bearbeiter: schulz"), ui::Answer::No);
    open(held);
    EXPECT_EQ(session().documentCount(), 1);

    // Released (status 3 opens read-only): OK or Cancel; Cancel closes it again.
    expectWriteBack();
    ui.expectBoxContaining(QStringLiteral("Das Dokument schreibgeschützt Öffnen?"),
                           QStringLiteral("Das angeforderte Dokument ist bereits freigegeben."), ui::Answer::Cancel);
    open(sample(QStringLiteral("Welle.par")));
    EXPECT_EQ(session().documentCount(), 1);

    // The same file again, with no answer given for the box: this time the document stays open, so
    // both outcomes of the question are covered.
    expectWriteBack();
    ui.expectBoxContaining(QStringLiteral("Das Dokument schreibgeschützt Öffnen?"), QStringLiteral("freigegeben"));
    open(sample(QStringLiteral("Welle.par")));
    EXPECT_EQ(activePath(), sample(QStringLiteral("Welle.par")));
    // The question had restored the window; the last entry shows that it was minimised again after
    // the document was kept.
    EXPECT_EQ(ui.windowStates().last(), QStringLiteral("minimized"));
}

TEST_F(OpenInSolidEdgeTest, TheViewerLetsGoOfItsFileBeforeTheOpen)
{
    const QString part = sample(QStringLiteral("Welle.par"));
    // Has to be set before the viewer opens, because the viewer takes its file from the current
    // document. The assertion below makes sure it really holds the file before the release is
    // tested.
    state.CurrentDocument.filename = part;
    frmSmartView::Services services;
    services.RegisterInReview = [](const QString&, const QString&, const QString&, const QString&) {};
    services.DeleteInReviewEntry = [](const QString&) { return true; };
    services.MessageUserWork = [](const QString&) { return false; };
    frmSmartView viewer(state, services);
    viewer.open();
    ASSERT_EQ(viewer.SEpartXSmV->fileName(), part);

    expectWriteBack();
    // This sample is released, so keeping it open passes through the question once more; the
    // release of the viewer has happened by then.
    ui.expectBoxContaining(QStringLiteral("Das Dokument schreibgeschützt Öffnen?"), QStringLiteral("freigegeben"));
    open(part);
    EXPECT_TRUE(viewer.SEpartXSmV->fileName().isEmpty());
    EXPECT_TRUE(viewer.SEDraftXSmV->fileName().isEmpty());
    EXPECT_EQ(connector.running()->activeDocument()->fullName(), part);
    viewer.close();
    connector.running()->quit();
}

TEST_F(OpenInSolidEdgeTest, AFailedOpenOfAReadOnlyFileRestoresTheWindowAndTellsTheUser)
{
    session().add(cad::DocumentType::Part);
    const QString part = sample(QStringLiteral("Kugellager.par"));
    // The write protection selects the ReadOnly message after the failed open instead of the
    // general one.
    ASSERT_TRUE(os::setReadOnly(part, true));
    expectWriteBack();
    ui.expectBox(QStringLiteral("DA-Zada: ReadOnly"), QStringLiteral("Die Datei ist schreibgeschützt!"));
    open(part);
    // "normal" follows "minimized" because the window is brought back before the message; the open
    // failed, so there is no final minimising.
    EXPECT_EQ(ui.windowStates(), (QStringList{QStringLiteral("minimized"), QStringLiteral("normal")}));
    EXPECT_EQ(session().documentCount(), 1);
    os::setReadOnly(part, false);

    // The counterpart: the file is writable but its content is no document, so the open fails and
    // the general message must appear.
    const QString broken = rootPath(QStringLiteral("Kaputt.par"));
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("kein Dokument");
    file.close();
    expectWriteBack();
    ui.expectBox(QStringLiteral("Bearbeiten mit Solid Edge"),
                 QStringLiteral("Das Dokument konnte mit der Anwendung 'Brenvik' nicht geöffnet werden!"));
    open(broken);
}

}  // namespace
