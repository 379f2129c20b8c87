#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/MainWindowTestHooks.h"

#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/os/WindowRegistration.h"
#include "platform/ui/ToolBar.h"
#include "tormida/mainwindow/MainWindowTest.h"
#include "tormida/startup/TormidaState.h"

#include <QFile>

#include <memory>
#include <optional>

namespace {

class EditWithSolidEdgeTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openDatabase();
        state.CheckInOutOn = 1;
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
        window = std::make_unique<MDIForm1>(state);
        recordHookCalls(window->hooks);
        window->hooks.FormDAZadaShown = [] { return true; };
        select("Passfeder.par");
    }
    void TearDown() override
    {
        window.reset();
        if (const std::shared_ptr<cad::Session> session = connector.running())
            session->quit();
        MainWindowTest::TearDown();
    }
    QString sample(const QString& name) const { return samples.folder + u'/' + name; }
    void select(const QString& name)
    {
        state.SelectedDocument.filename = sample(name);
        state.SelectedDocument.Dateiname = name;
        state.SelectedDocument.DokuBez = "KV-10002";
        state.SelectedDocument.RevBez = "A";
    }
    // The status and last author stored in the sample file.
    void markFile(const QString& name, int status, const QString& lastAuthor)
    {
        cad::FileProperties file;
        file.open(sample(name), false);
        file.item("ExtendedSummaryInformation").item("Status").setValue(status);
        file.item("SummaryInformation").item("Last Author").setValue(lastAuthor);
        file.save();
    }
    std::shared_ptr<cad::Session> running()
    {
        auto session = std::make_shared<cad::Session>();
        connector.setRunning(session);
        return session;
    }

    cad::SampleSet samples;
    std::unique_ptr<MDIForm1> window;
};

TEST_F(EditWithSolidEdgeTest, AMissingFileStartsNothing)
{
    state.SelectedDocument.filename = sample("Fehlt.par");
    ui.expectBoxContaining("Prüfen der Datei", "ist im Verzeichnis nicht vorhanden!");
    window->EditWithSolidEdge();
    EXPECT_FALSE(connector.running());
    EXPECT_FALSE(window->hooks.calls.contains("DetachViewers"));
}

TEST_F(EditWithSolidEdgeTest, WithoutARunningApplicationOneIsStartedPlacedAndTheFileCheckedOut)
{
    window->EditWithSolidEdge();
    const std::shared_ptr<cad::Session> session = connector.running();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->activeDocument()->fullName(), sample("Passfeder.par"));
    EXPECT_EQ(session->geometry().width, 700);
    EXPECT_EQ(session->geometry().height, 550);
    EXPECT_EQ(session->geometry().top, 20);
    EXPECT_TRUE(session->visible());
    EXPECT_EQ(checkInOutRows(), QStringList{"1|mueller|KONSTRUKTION-07"});
    EXPECT_TRUE(window->hooks.calls.contains("DetachViewers"));
    EXPECT_FALSE(state.SolidEdgeApp);
    EXPECT_FALSE(state.SERunning);
}

TEST_F(EditWithSolidEdgeTest, ADocumentTheApplicationHasOpenIsRefused)
{
    const std::shared_ptr<cad::Session> session = running();
    session->open(sample("Passfeder.par"));
    ui.expectBox("Aktives Dokument", "Die Solid Edge-Datei\r\n" + sample("Passfeder.par") + "\r\nist das aktive Dokument!");
    window->CmMDIStartSE->click();

    session->open(sample("Kugellager.par"));
    ui.expectBoxContaining("Geöffnetes Dokument", "ist eines der geöffneten Dokumente!");
    window->CmMDIStartSE->click();
    EXPECT_EQ(session->documentCount(), 2);
    EXPECT_FALSE(state.SolidEdgeApp);

    // Beside one other document the selected one is opened.
    select("Welle.par");
    session->activeDocument()->close();
    session->activeDocument()->close();
    session->open(sample("Kugellager.par"));
    ui.queueAnswer(ui::Answer::Ok);  // Welle.par is released (status 3): opened read-only
    window->CmMDIStartSE->click();
    EXPECT_EQ(session->documentCount(), 2);
}

// A file whose path differs from an open document's only in letter case is another file:
// the viewer shows it and "Bearbeiten" opens it, beside the active document and beside
// another open one.
TEST_F(EditWithSolidEdgeTest, AFileNamedLikeAnOpenOneButForLetterCaseIsViewedAndEdited)
{
    ASSERT_TRUE(QFile::copy(sample("Passfeder.par"), sample("PASSFEDER.par")));
    ui::ToolBar& bar = *window->ToolbarMidiFrm;
    for (const bool active : {true, false}) {
        SCOPED_TRACE(active ? "the active document" : "another open document");
        const std::shared_ptr<cad::Session> session = running();
        session->open(sample("Passfeder.par"));
        if (!active)
            session->open(sample("Kugellager.par"));
        const int open = session->documentCount();
        select("PASSFEDER.par");
        window->ToolbarViewerFile.clear();
        bar.click(bar.indexOf("SmartViewer"));
        EXPECT_TRUE(state.SmartViewOpen);
        EXPECT_EQ(window->ToolbarViewerFile, sample("PASSFEDER.par"));
        bar.click(bar.indexOf("Bearbeiten"));
        EXPECT_EQ(session->documentCount(), open + 1);
        EXPECT_EQ(session->activeDocument()->fullName(), sample("PASSFEDER.par"));
        session->quit();
        connector.setRunning(nullptr);
        connection.execute("DELETE FROM CheckInOut");
    }
}

TEST_F(EditWithSolidEdgeTest, TheEditorAndTheStatusDecideTheRow)
{
    struct Case {
        const char* name;
        int status;
        const char* lastAuthor;
        ui::Answer answer;  // of the one box; Ok without a box means none is shown
        const char* box;
        bool stillOpen;
        QStringList rows;
    };
    const Case cases[] = {
        {"status 1 of another user", 1, "schulz", ui::Answer::Ok, "Status 1 = 'In Arbeit' von schulz", false, {}},
        {"status 1 of the user", 1, "MUELLER", ui::Answer::Ok, "", true, {"1|mueller|KONSTRUKTION-07"}},
        {"status 4, OK", 4, "schulz", ui::Answer::Ok, "Das Dokument ist schreibgeschützt", true, {}},
        {"status 4, Cancel", 4, "schulz", ui::Answer::Cancel, "Das Dokument ist schreibgeschützt", false,
         {"1|mueller|KONSTRUKTION-07"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        connection.execute("DELETE FROM CheckInOut");
        // An own work row of the file from before: a read-only opening with OK removes it.
        // While Brenvik runs no reconciliation takes it away first.
        std::optional<os::WindowRegistration> brenvik;
        if (c.status == 4) {
            addCheckInOut(1, "mueller", "KONSTRUKTION-07", sample("Passfeder.par"));
            brenvik.emplace("Brenvik", "    Brenvik Version 2.6.0");
        }
        markFile("Passfeder.par", c.status, c.lastAuthor);
        const std::shared_ptr<cad::Session> session = running();
        if (*c.box)
            ui.expectBoxContaining(c.box, QString(), c.answer);
        window->EditWithSolidEdge();
        EXPECT_EQ(session->documentCount() == 1, c.stillOpen);
        EXPECT_EQ(checkInOutRows(), c.rows);
        EXPECT_FALSE(state.SolidEdgeApp);
        session->quit();
    }
}

TEST_F(EditWithSolidEdgeTest, AReadOnlyFileIsToldAndBrenvikStopsTheReconciliation)
{
    os::setReadOnly(sample("Passfeder.par"), true);
    running();
    ui.expectBox("Bearbeiten mit Solid Edge", "Das Dokument konnte mit der Anwendung 'Tormida' nicht geöffnet werden!");
    window->EditWithSolidEdge();
    os::setReadOnly(sample("Passfeder.par"), false);
    EXPECT_EQ(ui.windowStates().last(), "normal");

    // A work row of a file no longer open goes by the reconciliation, unless Brenvik runs.
    addCheckInOut(1, "mueller", "KONSTRUKTION-07", sample("Welle.par"));
    {
        const os::WindowRegistration brenvik("Brenvik", "    Brenvik Version 2.6.0");
        window->EditWithSolidEdge();
        EXPECT_EQ(checkInOutRows(), (QStringList{"1|mueller|KONSTRUKTION-07", "1|mueller|KONSTRUKTION-07"}));
    }
    connector.running()->quit();
    running();
    window->EditWithSolidEdge();
    EXPECT_EQ(checkInOutRows(), QStringList{"1|mueller|KONSTRUKTION-07"});
}

TEST_F(EditWithSolidEdgeTest, TheToolbarEditsAndViewsTheSelectedDocument)
{
    ui::ToolBar& bar = *window->ToolbarMidiFrm;
    bar.click(bar.indexOf("Bearbeiten"));
    const std::shared_ptr<cad::Session> session = connector.running();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->activeDocument()->fullName(), sample("Passfeder.par"));

    // Open in the CAD system: the viewer refuses it.
    ui.expectBoxContaining("Geöffnetes Dokument", "ist eines der geöffneten Dokumente!");
    bar.click(bar.indexOf("SmartViewer"));
    EXPECT_FALSE(state.SmartViewOpen);
    session->activeDocument()->close();
    bar.click(bar.indexOf("SmartViewer"));
    EXPECT_TRUE(state.SmartViewOpen);
    EXPECT_EQ(window->ToolbarViewerFile, sample("Passfeder.par"));
}

}  // namespace
