#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/MainWindowTestHooks.h"

#include "common/mainwindow/SideBarControls.h"
#include "common/startup/WindowTitle.h"
#include "platform/cad/Session.h"
#include "platform/os/WindowRegistration.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "tormida/mainwindow/FormDB.h"
#include "tormida/mainwindow/MainWindowTest.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QImage>
#include <QSet>
#include <QLabel>
#include <QTimer>

#include <memory>

namespace {

class MDIForm1Test : public MainWindowTest {
protected:
    // The indexes of the toolbar's visible buttons, as "1 2 3".
    static QString visibleButtons(const MDIForm1& window)
    {
        QStringList visible;
        for (int index = 1; index <= window.ToolbarMidiFrm->buttonCount(); ++index)
            if (window.ToolbarMidiFrm->buttonVisible(index))
                visible.append(QString::number(index));
        return visible.join(u' ');
    }
};

TEST_F(MDIForm1Test, WithoutDatabaseTheStartPageShowsAndNoWatchRuns)
{
    state.DbPath = "/daten/Alt.kvdb";
    MDIForm1 window(state);
    recordHookCalls(window.hooks);
    window.show();
    window.load();
    EXPECT_EQ(state.DbPath, "");
    EXPECT_TRUE(window.formDBShown());
    EXPECT_TRUE(state.FormDBLoaded);
    EXPECT_EQ(window.windowTitle(), "    Tormida Version " + startup::suiteVersion());
    EXPECT_EQ(window.windowTitle(), "    Tormida Version 2.7.0");
    EXPECT_EQ(visibleButtons(window), "1 8 9 16 17") << "no rights are loaded: the viewer layout";
    EXPECT_FALSE(window.TimerDBUpdate->isActive());
    EXPECT_FALSE(window.TimerCheckInOut->isActive());
    EXPECT_EQ(window.StatusBarUpdate->panelText(1), "Änderung DB (0,0 Sek-Takt):");
    EXPECT_EQ(window.height(), ui::twipsToPixels(10090));
    EXPECT_EQ(window.width(), ui::twipsToPixels(14085));
    EXPECT_FALSE(window.hooks.calls.contains("ShowFormDAZada"));
    EXPECT_TRUE(noFurtherBoxes());

    // The window is drawn, not blank.
    QCoreApplication::processEvents();
    const QImage picture = window.grab().toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); y += 7)
        for (int x = 0; x < picture.width(); x += 7)
            colours.insert(picture.pixel(x, y));
    EXPECT_GT(colours.size(), 8);
}

TEST_F(MDIForm1Test, WithADatabaseTheBrowserShowsAndTheWatchesRun)
{
    openDatabase();
    state.WriteDbInterval = 10000;
    state.CheckInOutOn = 1;
    MDIForm1 window(state);
    recordHookCalls(window.hooks);
    window.load();
    window.show();
    EXPECT_TRUE(window.hooks.calls.contains("ShowFormDAZada"));
    EXPECT_FALSE(window.formDBLoaded());
    EXPECT_EQ(window.windowTitle(), databasePath() + "    Tormida Version 2.7.0");
    EXPECT_TRUE(window.TimerDBUpdate->isActive());
    EXPECT_EQ(window.TimerDBUpdate->interval(), 10000);
    EXPECT_TRUE(window.TimerCheckInOut->isActive());
    EXPECT_EQ(window.StatusBarUpdate->panelText(1), "Änderung DB (10,0 Sek-Takt):");
    EXPECT_GE(window.width(), window.StatusBarUpdate->sizeHint().width()) << "the panels show their texts whole";
    EXPECT_FALSE(state.SERunning) << "the load drops the CAD link";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MDIForm1Test, TheToolbarLayoutFollowsInstallationRightsEventsAndForwarding)
{
    struct Case {
        const char* folder;
        bool allStatesVisible;
        int16_t events;
        int16_t forward;
        const char* visible;
        int16_t eventsAfter;
    };
    const Case cases[] = {
        {"", true, 1, 0, "1 2 3 4 5 6 7 8 9 10 11 16 17", 1},
        {"/opt/SolidEdge", true, 1, 1, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17", 1},
        {"/opt/SolidEdge", true, 0, 0, "1 2 3 8 9 10 11 16 17", 0},
        {"/opt/SolidEdge", true, 0, 1, "1 2 3 8 9 10 11 12 13 14 15 16 17", 0},
        {"/opt/SolidEdge", false, 1, 0, "1 8 9 16 17", 0},
        {"/opt/SolidEdge", false, 1, 1, "1 8 9 12 13 14 15 16 17", 0},
        {"/opt/Solid Edge Viewer", true, 1, 0, "1 8 9 16 17", 0},
        {"/opt/Solid Edge Viewer", true, 1, 1, "1 8 9 12 13 14 15 16 17", 0},
        {"/opt/SmartView", false, 0, 1, "1 8 9 12 13 14 15 16 17", 0},
        {"/opt/viewer", true, 1, 0, "1 2 3 4 5 6 7 8 9 10 11 16 17", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3 %4").arg(c.folder).arg(c.allStatesVisible).arg(c.events).arg(c.forward).toStdString());
        installSolidEdge(QString::fromUtf8(c.folder));
        state.StatusVisible.fill(1);
        if (!c.allStatesVisible)
            state.StatusVisible[1] = 0;
        state.ActiveFinderFlag = c.events;
        state.ForwardOn = c.forward;
        MDIForm1 window(state);
        recordHookCalls(window.hooks);
        window.applyToolbarLayout();
        EXPECT_EQ(visibleButtons(window), QString::fromUtf8(c.visible));
        EXPECT_EQ(state.ActiveFinderFlag, c.eventsAfter);
        if (c.allStatesVisible && c.eventsAfter == 1) {
            EXPECT_EQ(window.ToolbarMidiFrm->buttonToolTip(2), "Bearbeiten mit SE, Ereignisse sind aktiv!");
        }
    }
}

TEST_F(MDIForm1Test, PagesThatNeedADatabaseRefuseWithoutOne)
{
    MDIForm1 window(state);
    recordHookCalls(window.hooks);
    window.show();
    window.load();
    window.hooks.calls.clear();
    for (SideBarImage* image : {window.ImgDAZada, window.ImgSEFilter}) {
        ui.queueAnswer(ui::Answer::Ok);
        Q_EMIT image->mousePressed();
        Q_EMIT image->mouseReleased();
        EXPECT_TRUE(boxShown("Auswahl Datenbank", "Es ist keine Datenbank ausgewählt!"));
        EXPECT_EQ(image->effect(), SpecialEffect::Raised);
    }
    EXPECT_TRUE(window.hooks.calls.isEmpty());
    EXPECT_TRUE(window.formDBShown());
}

TEST_F(MDIForm1Test, PageSwitchesShowOnePageAtATime)
{
    openDatabase();
    MDIForm1 window(state);
    recordHookCalls(window.hooks);
    window.show();
    window.load();
    window.ShowStartPage();
    EXPECT_TRUE(window.formDBShown());
    EXPECT_EQ(window.formDB().LabelDB[0]->text(), "  Datenbank:  " + databasePath());
    EXPECT_EQ(window.formDB().StatusBarDB->panelText(2), "Kelvana.kvdb");
    window.hooks.calls.clear();

    bool filterShown = true;
    window.hooks.FormSEFilternShown = [&] { return filterShown; };
    window.ShowBrowserPage();
    EXPECT_EQ(window.hooks.calls,
              QStringList({"FormDAZadaShown", "OfferLiftingFilter", "CmChangeStar", "BrowserShownTab", "HideFormSEFiltern",
                           "ShowFormDAZada"}));
    EXPECT_FALSE(window.formDBShown());

    window.hooks.calls.clear();
    filterShown = false;
    window.ShowFilterPage();
    EXPECT_EQ(window.hooks.calls, QStringList({"HideFormDAZada", "ShowFormSEFiltern", "OpenFilterDialog"}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MDIForm1Test, TheCadLinkIsAttachedNeverStartedAndDroppedWhenTheApplicationQuits)
{
    MDIForm1 window(state);
    recordHookCalls(window.hooks);
    connector.setStartable(true);
    window.ConnectSolidEdge();
    EXPECT_FALSE(state.SERunning) << "no application runs and none is started";
    EXPECT_FALSE(connector.running());

    auto session = std::make_shared<cad::Session>();
    connector.setRunning(session);
    state.ActiveFinderFlag = 1;
    window.ConnectSolidEdge();
    EXPECT_TRUE(state.SERunning);
    EXPECT_EQ(window.ActiveDocTypeOrZero(), 0);
    session->quit();
    EXPECT_FALSE(state.SERunning);
    EXPECT_FALSE(state.SolidEdgeApp);
    QCoreApplication::processEvents();
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(MDIForm1Test, TheLoadReconcilesOnlyWithoutBrenvikAndDeletesTheReviewRowsOfEveryUserOfThisComputer)
{
    for (const bool creatorRunning : {true, false}) {
        SCOPED_TRACE(creatorRunning);
        connection.execute("DELETE FROM CheckInOut");
        openDatabase();
        state.CheckInOutOn = 1;
        addCheckInOut(1, "mueller", "KONSTRUKTION-07", "/daten/welle.par");
        addCheckInOut(2, "mueller", "KONSTRUKTION-07", "/daten/welle.par");
        addCheckInOut(2, "schulz", "KONSTRUKTION-07", "/daten/welle.par");
        addCheckInOut(2, "schulz", "KONSTRUKTION-09", "/daten/welle.par");
        connector.setRunning(std::make_shared<cad::Session>());
        std::unique_ptr<os::WindowRegistration> creator;
        if (creatorRunning)
            creator = std::make_unique<os::WindowRegistration>("Brenvik", "Brenvik Version 2.7.0");
        MDIForm1 window(state);
        recordHookCalls(window.hooks);
        window.show();
        window.load();
        // Another user's viewer that ended on this computer leaves no review row.
        const QStringList expected = creatorRunning ? QStringList({"1|mueller|KONSTRUKTION-07", "2|schulz|KONSTRUKTION-09"})
                                                    : QStringList({"2|schulz|KONSTRUKTION-09"});
        EXPECT_EQ(checkInOutRows(), expected);
        EXPECT_FALSE(state.SERunning);
    }
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
