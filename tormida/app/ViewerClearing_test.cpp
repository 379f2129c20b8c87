#include "tormida/app/ViewerClearing.h"
#include "tormida/browser/BrowserTestHooks.h"

#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "testing/database/IniTest.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/mainwindow/IsOpenInSolidEdge.h"
#include "tormida/mainwindow/frmSmartView.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/whereused/WhereUsedTestHooks.h"

#include <QFile>
#include <QFrame>
#include <QLabel>

namespace {

// The browser (not loaded) and the viewer window of a finder that shows sample documents.
class ViewerClearingTest : public IniTest {
protected:
    void SetUp() override
    {
        IniTest::SetUp();
        ui.setProgramName(QStringLiteral("Tormida"));
        state.ui = &ui;
        state.solidEdge = &connector;
        state.UserName = QStringLiteral("mueller");
        state.ComputerName = QStringLiteral("KONSTRUKTION-07");
        state.DbConnection = connection;
        state.DatabaseOpen = true;
        state.CheckInOutOn = 1;
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
        browser = std::make_unique<browser::FormDAZada>(state);
        browser::recordBrowserHookCalls(browser->hooks);
        browser->StatusBarDatei->addPanels(3);  // as the browser's load lays them out
        whereUsed = std::make_unique<whereused::WhereUsedViews>(state, *browser);
        whereused::recordWhereUsedHookCalls(whereUsed->hooks);
        viewer = std::make_unique<finder::frmSmartView>(state);
    }
    void TearDown() override
    {
        viewer.reset();
        whereUsed.reset();
        browser.reset();
        IniTest::TearDown();
    }
    QString sample(const QString& name) const { return samples.folder + u'/' + name; }
    // Shows the file in the viewer with its review row, as the viewers do.
    void review(cad::DocumentViewer& control, const QString& name)
    {
        control.setFileName(sample(name));
        connection.execute("INSERT INTO CheckInOut (ADNutzer, AnwenderNutzer, RechnerNutzer, filenameNutzer) "
                           "VALUES (2, 'mueller', 'KONSTRUKTION-07', ?)",
                           {sample(name)});
    }
    int reviewRows()
    {
        db::Recordset rows(connection, "SELECT ADNutzer FROM CheckInOut WHERE ADNutzer = 2", {}, db::LockType::ReadOnly);
        return rows.recordCount();
    }

    TormidaState state;
    cad::SessionConnector connector;
    cad::SampleSet samples;
    std::unique_ptr<browser::FormDAZada> browser;
    std::unique_ptr<whereused::WhereUsedViews> whereUsed;
    std::unique_ptr<finder::frmSmartView> viewer;
};

TEST_F(ViewerClearingTest, DetachingEmptiesEveryViewerAndEndsTheReviews)
{
    review(*browser->SEDraftXSmartView, "Welle.dft");
    browser->SEPartX1->setFileName(sample("Welle.par"));
    state.SelectedDocument.Dateiname = "Welle.par";
    state.SelectedDocument.filename = sample("Welle.par");
    state.SelectedDocument.Status = 2;
    // The viewer view hides "Neuaufbau" and its separator and buttons 6 onward.
    browser->ToolbarSEDokTop->setStyle(4, ui::ButtonStyle::Check);
    for (int button : {2, 3, 6, 14})
        browser->ToolbarSEDokTop->setButtonVisible(button, false);
    browser->FrmDokuSmartView_SmartView->show();
    for (whereused::DetailPane& pane : whereUsed->panes)
        pane.viewer->setFileName(sample("Welle.par"));
    // The viewer window is not loaded: its viewers stay as they are.
    viewer->SEpartXSmV->setFileName(sample("Passfeder.par"));

    app::DetachViewers(state, browser.get(), whereUsed.get(), *viewer);
    EXPECT_TRUE(browser->SEDraftXSmartView->fileName().isEmpty());
    EXPECT_TRUE(browser->SEPartX1->fileName().isEmpty());
    for (const whereused::DetailPane& pane : whereUsed->panes)
        EXPECT_TRUE(pane.viewer->fileName().isEmpty()) << "the where-used panes show nothing of the old document";
    EXPECT_EQ(reviewRows(), 0);
    EXPECT_FALSE(viewer->SEpartXSmV->fileName().isEmpty());
    EXPECT_TRUE(browser->FrmDokuSmartView_SmartView->isHidden());
    EXPECT_EQ(browser->ToolbarSEDokTop->style(4), ui::ButtonStyle::Default);
    EXPECT_EQ(browser->StatusBarDatei->panelText(2), "Welle.par");
    EXPECT_EQ(browser->LblKopfStatus->text(), " Status 2");
    for (int button : {2, 3, 6, 14})
        EXPECT_TRUE(browser->ToolbarSEDokTop->buttonVisible(button)) << button;
    EXPECT_EQ(browser->ToolbarSEDokTop->caption(2), "Neuaufbau");

    // A loaded viewer window is emptied too; without check-in/out the users' button stays hidden.
    state.CheckInOutOn = 0;
    state.SmartViewOpen = true;
    review(*viewer->SEpartXSmV, "Passfeder.par");
    browser->ToolbarSEDokTop->setStyle(4, ui::ButtonStyle::Check);
    app::DetachViewers(state, browser.get(), whereUsed.get(), *viewer);
    EXPECT_TRUE(viewer->SEpartXSmV->fileName().isEmpty());
    EXPECT_FALSE(browser->ToolbarSEDokTop->buttonVisible(14));
}

// A file whose path differs from the open one's only in letter case is another file.
TEST_F(ViewerClearingTest, TheOpenTestComparesThePathsBytes)
{
    EXPECT_FALSE(mainwindow::IsOpenInSolidEdge(state, sample("Welle.par"), true));
    ASSERT_TRUE(QFile::copy(sample("Welle.par"), sample("WELLE.par")));
    auto session = std::make_shared<cad::Session>();
    connector.setRunning(session);
    session->open(sample("Welle.par"));
    EXPECT_FALSE(mainwindow::IsOpenInSolidEdge(state, sample("WELLE.par"), true));
    EXPECT_FALSE(mainwindow::IsOpenInSolidEdge(state, QString(samples.folder + "/welle.par"), true));
    ui.expectBoxContaining("Geöffnetes Dokument", "ist eines der geöffneten Dokumente!");
    EXPECT_TRUE(mainwindow::IsOpenInSolidEdge(state, sample("Welle.par"), true));
    EXPECT_FALSE(mainwindow::IsOpenInSolidEdge(state, sample("Passfeder.par"), true));
    session->quit();
}

}  // namespace
