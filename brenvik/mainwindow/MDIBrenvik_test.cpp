/*
 * Runs the real main window against a test database and checks which page it opens on, which
 * timers run, what closing stores and whether its texts fit. The fixture's open() records the
 * document page hooks but leaves the check-in/out procedures real; tests that must see those calls
 * install the full recorders on top. Hooks have to be in place before load(), because loading
 * already calls them. Tests that need a CAD session or other hooks build the window themselves
 * instead of using open().
 */
#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/mainwindow/MainWindowHooksRecorder.h"
#include "brenvik/mainwindow/MainWindowTest.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/WindowTitle.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "testing/core/CutTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QSet>
#include <QTimer>

#include <tuple>

namespace {

using MDIBrenvikTest = MainWindowTest;

// No withDatabase() call, so DatabaseOpen is not set by the test. The empty call list shows that
// loading in this state reaches none of the recorded hooks.
TEST_F(MDIBrenvikTest, WithoutADatabaseItOpensOnTheStartPage)
{
    MDIBrenvik& main = open();
    EXPECT_TRUE(main.startPageShown());
    EXPECT_FALSE(main.newDocPageShown());
    EXPECT_EQ(main.windowTitle(), "    Brenvik Version " + startup::suiteVersion());
    EXPECT_EQ(main.size(), QSize(ui::twipsToPixels(11100), ui::twipsToPixels(7800)));
    EXPECT_EQ(main.formStart().LabelDB[0]->text(), " Datenbank: ");
    EXPECT_EQ(main.StatusBarZustandDB->panelText(1), "Änderung DB (0,0 Sek-Takt):");
    EXPECT_TRUE(main.hooks.calls.isEmpty());
    EXPECT_FALSE(main.objSEAppEvents);  // no CAD system runs
    EXPECT_FALSE(main.TimerDBUpdate->isActive());
    EXPECT_TRUE(noFurtherBoxes());
}

// SetUp() makes this computer PC7, so of the four rows the two with kind 3 on PC7 go, whoever the
// user is. Kind 3 on PC9 and kind 1 on PC7 stay.
TEST_F(MDIBrenvikTest, WithADatabaseAndNoActiveDocumentItOpensOnTheNewDocumentPage)
{
    withDatabase();
    state.CheckInOutOn = 1;
    // Review rows of every user on this computer go, another computer's and work rows stay.
    for (const auto& [kind, user, computer] : {std::tuple{3, "mueller", "PC7"}, std::tuple{3, "schulz", "PC7"},
                                               std::tuple{3, "schulz", "PC9"}, std::tuple{1, "schulz", "PC7"}})
        connection.execute("INSERT INTO CheckInOut (ADNutzer, AnwenderNutzer, RechnerNutzer, filenameNutzer) "
                           "VALUES (?, ?, ?, '/cad/Welle.par')",
                           {kind, QString::fromUtf8(user), QString::fromUtf8(computer)});
    MDIBrenvik& main = open();
    QStringList left;
    for (const QVariantList& row : connection.allRows("SELECT ADNutzer, AnwenderNutzer, RechnerNutzer FROM CheckInOut"))
        left << row[0].toString() + u' ' + row[1].toString() + u' ' + row[2].toString();
    EXPECT_EQ(left, (QStringList{"3 schulz PC9", "1 schulz PC7"}));
    EXPECT_TRUE(main.newDocPageShown());
    EXPECT_FALSE(main.startPageShown());
    EXPECT_EQ(main.windowTitle(), startup::mainWindowTitle(databasePath(), "Brenvik"));
    EXPECT_TRUE(state.AssistantAllowed);
    EXPECT_FALSE(state.NewDocTaskPending);
    // Stays empty although the check-in/out clean-up ran, because open() leaves those hooks at
    // their real procedures and records just the others.
    EXPECT_TRUE(main.hooks.calls.isEmpty());
}

// A successful load leads to the workbench with a database and to the start page without one. A
// failed load shows the workbench in both cases, but without the toolbar button and without the
// check-out reconciliation.
TEST_F(MDIBrenvikTest, SavedActiveDocumentIsLoadedOntoTheWorkbenchFirst)
{
    struct Case {
        bool database;
        bool loaded;
        const char* shown;  // "W" workbench, "S" start page
        bool toolbarAndCheckOuts;
    };
    // The workbench's load attaches to the CAD application again: an assembly is active.
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("samples"), 0);
    auto session = std::make_shared<cad::Session>();
    session->open(samples.topAssembly);
    cad::SessionConnector connector;
    connector.setRunning(session);
    // Loading changes the state, so each case starts again from this copy.
    const BrenvikState initial = state;
    for (const Case& c : {Case{true, true, "W", true}, Case{false, true, "S", true}, Case{true, false, "W", false},
                          Case{false, false, "W", false}}) {
        // The window works on the fixture's state by reference, so the old window is destroyed
        // before the state is overwritten.
        window.reset();
        state = initial;
        state.solidEdge = &connector;
        if (c.database)
            withDatabase();
        state.SEActiveDocHasPath = true;
        state.SEActiveDocType = 3;
        state.CheckInOutOn = 1;
        // The folders are indexed by document type; 3 is the assembly, and the copy path checked
        // below must come from this entry.
        state.WorkingFolder[3] = "/w/baugruppen";
        window = std::make_unique<MDIBrenvik>(state);
        recordHookCalls(window->hooks);
        // Set after the recorders, which would otherwise replace it with an answer of false. The
        // call is therefore missing from hooks.calls.
        window->hooks.LoadExistingDocument = [&] { return c.loaded; };
        // The window is loaded but not shown. The page queries still answer, as they ask whether a
        // page itself is hidden.
        window->load();
        const QString shown = QString(window->workbenchShown() ? "W" : "") + (window->startPageShown() ? "S" : "");
        EXPECT_EQ(shown, c.shown) << c.database << c.loaded;
        EXPECT_EQ(window->formDozezazAZ().ToolbarBestandTop->buttonVisible(1), c.toolbarAndCheckOuts);
        EXPECT_EQ(window->hooks.calls.contains("ReconcileCheckOuts(IN)"), c.toolbarAndCheckOuts);
        EXPECT_EQ(state.CurrentDocument.DocumentSource, 2);
        EXPECT_EQ(state.CurrentDocument.DocType, 3);
        // These texts are expected in all four cases, so the type's labels and copy folder do not
        // depend on the database or on the load's success.
        const FormDozezazAZ& workbench = window->formDozezazAZ();
        EXPECT_EQ(workbench.LabelDoku[7]->text(), "Speicherort der Baugruppe:");
        EXPECT_EQ(workbench.LabelDoku[18]->text(), "Standardspeicherort einer Kopie der Baugruppe*.");
        EXPECT_EQ(workbench.TxtPfadCopy->text(), "/w/baugruppen");
    }
}

// An interval of 0 keeps all three timers off, even with events and check-in/out switched on. With
// 5000, the database watch runs in each case, the CAD poll only while events are wanted and no CAD
// system runs, and the check-in/out watch only with its setting at 1.
TEST_F(MDIBrenvikTest, TimersShareTheIntervalOfTheSettings)
{
    struct Case {
        int32_t interval;
        int16_t eventsActive;
        int16_t checkInOut;
        bool cadRunning;
        bool activeSE, dbUpdate, checkInOutTimer;
    };
    const Case cases[] = {
        {0, 1, 1, false, false, false, false},
        {5000, 1, 0, false, true, true, false},  // the hook step polls until the CAD system runs
        {5000, 1, 0, true, false, true, false},  // events hooked: no more polling
        {5000, 0, 1, false, false, true, true},
    };
    for (const Case& c : cases) {
        withDatabase();
        state.WriteDbInterval = c.interval;
        state.EventsActive = c.eventsActive;
        state.CheckInOutOn = c.checkInOut;
        cad::SessionConnector connector;
        if (c.cadRunning)
            connector.setRunning(std::make_shared<cad::Session>());
        // Set before the window is built, so that loading already finds the connector, running or
        // not.
        state.solidEdge = &connector;
        window = std::make_unique<MDIBrenvik>(state);
        recordPageHookCalls(window->hooks);
        MDIBrenvik& main = *window;
        main.load();
        main.show();
        EXPECT_EQ(main.TimerActiveSE->isActive(), c.activeSE) << c.interval;
        EXPECT_EQ(main.TimerDBUpdate->isActive(), c.dbUpdate) << c.interval;
        EXPECT_EQ(main.TimerCheckInOut->isActive(), c.checkInOutTimer) << c.interval;
        if (c.dbUpdate) {
            EXPECT_EQ(main.TimerDBUpdate->interval(), c.interval);
        }
        // The event object exists only if events are switched on and a CAD system was there to
        // hook.
        EXPECT_EQ(main.objSEAppEvents != nullptr, c.eventsActive == 1 && c.cadRunning);
        // The connector is local to this pass, so the window that uses it goes first and the
        // pointer in the state is cleared.
        window.reset();
        state.solidEdge = nullptr;
    }
}

// The window gives up the maximised state at once and has its fixed size again, without waiting
// for an event loop.
TEST_F(MDIBrenvikTest, MaximisingReturnsToTheFixedSize)
{
    MDIBrenvik& main = open();
    main.showMaximized();
    EXPECT_FALSE(main.isMaximized());
    EXPECT_EQ(main.size(), QSize(ui::twipsToPixels(11100), ui::twipsToPixels(7800)));
}

// Four of the five types have a row. The weldment folder has none, so closing reports it in a box
// and adds no row for it.
TEST_F(MDIBrenvikTest, ClosingStoresTheWorkingFoldersIntoExistingRowsOnly)
{
    withDatabase();
    for (const char* type : {"Part", "SheetM", "Assemb", "Draft"})
        addIniRow("mueller", "Sicherung", "SpeichernIn", QString::fromUtf8(type));
    // Indexed by document type: 1 part, 2 draft, 3 assembly, 4 sheet metal, 6 weldment. Entries 0
    // and 5 are unused here.
    state.WorkingFolder = {"", "/w/part", "/w/draft", "/w/assemb", "/w/sheet", "", "/w/weld"};
    MDIBrenvik& main = open();
    // Replaces the real check-out procedures that open() left in place, so that the OUT call at
    // closing is recorded instead of run.
    recordHookCalls(main.hooks);
    state.SERunning = true;
    // The answer is queued before close(), which brings up the box for the missing weldment row
    // while it runs.
    ui.queueAnswer(ui::Answer::Ok);
    main.close();
    EXPECT_TRUE(boxShown("Modul: Falscher Eintrag Ini-Tabelle",
                         "Falscher Eintrag bei 'Sicherung' in der Ini-Tabelle!\r\n\r\n"
                         "Das Arbeitsverzeichnis für Schweißteile konnte nicht gesichert werden."));
    // Reads through the fixture's own connection, since closing the window closes the one in the
    // state.
    db::Recordset rows(connection, "SELECT Feld4, Feld5 FROM Ini WHERE Feld2 = 'Sicherung' ORDER BY Feld4", {},
                       db::LockType::ReadOnly);
    QStringList stored;
    for (; !rows.eof(); rows.moveNext())
        stored.append(rows["Feld4"].text() + "=" + rows["Feld5"].text());
    EXPECT_EQ(stored, (QStringList{"Assemb=/w/assemb", "Draft=/w/draft", "Part=/w/part", "SheetM=/w/sheet"}));
    EXPECT_TRUE(main.hooks.calls.contains("ReconcileCheckOuts(OUT)"));
    EXPECT_FALSE(state.DbConnection.isOpen());
    EXPECT_FALSE(state.SERunning);
}

// With rows for all five types no box appears. The workbench's own settings are written as well,
// which needs the connection to be still open when the workbench is unloaded.
TEST_F(MDIBrenvikTest, ClosingUnloadsTheWorkbenchWhileTheDatabaseIsOpen)
{
    withDatabase();
    for (const char* type : {"Part", "SheetM", "Assemb", "Draft", "Weld"})
        addIniRow("mueller", "Sicherung", "SpeichernIn", QString::fromUtf8(type));
    // The old folder in Feld5 must be replaced by CurrentSaveFolder.
    addIniRow("mueller", "Sicherung", "BearbeitenVon", QVariant(), "/alt");
    MDIBrenvik& main = open();
    recordHookCalls(main.hooks);
    // Called for its side effect: the accessor creates and loads the workbench, so that closing
    // has one to unload.
    main.formDozezazAZ();
    state.CurrentSaveFolder = "/cad/arbeit";
    main.close();
    db::Recordset rows(connection, "SELECT Feld3, Feld4, Feld5 FROM Ini WHERE Feld2 IN ('Sicherung', 'Eigenschaften') "
                       "AND Feld3 <> 'SpeichernIn'", {}, db::LockType::ReadOnly);
    QStringList stored;
    // Joins Feld4 and Feld5 because the value stands in one or the other: the folder row has an
    // empty Feld4 and gives BearbeitenVon=/cad/arbeit.
    for (; !rows.eof(); rows.moveNext())
        stored.append(rows["Feld3"].text() + "=" + rows["Feld4"].value().toString() + rows["Feld5"].value().toString());
    EXPECT_EQ(stored, (QStringList{"BearbeitenVon=/cad/arbeit", "Projekt=0", "Material=0", "Titel=0", "Thema=0",
                                   "Manager=0", "Firma=0", "Kategorie=0"}));
    EXPECT_TRUE(main.hooks.calls.contains("ReconcileCheckOuts(OUT)"));
    EXPECT_FALSE(state.DbConnection.isOpen());
    EXPECT_TRUE(noFurtherBoxes());
}

// The recorders go in after loading, so the list can only hold OUT if closing itself asked for it.
TEST_F(MDIBrenvikTest, ClosingWithoutADatabaseStoresNothing)
{
    MDIBrenvik& main = open();
    recordHookCalls(main.hooks);
    state.SERunning = true;
    main.close();
    EXPECT_FALSE(main.hooks.calls.contains("ReconcileCheckOuts(OUT)"));
    EXPECT_TRUE(noFurtherBoxes());
}

// The interval is part of a status panel's text, so different values give texts of different width
// to fit.
TEST_F(MDIBrenvikTest, EveryPanelAndStartPageLabelShowsItsTextWhole)
{
    for (const int32_t interval : {0, 10000, 2500}) {
        SCOPED_TRACE(interval);
        state.WriteDbInterval = interval;
        MDIBrenvik& main = open();
        ASSERT_TRUE(main.startPageShown());
        // No event loop runs in the test, so the pending layout requests are delivered by hand;
        // otherwise the sizes measured below could be out of date.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(testing_layout::cutTextReport(main, *main.StatusBarZustandDB), "");
        EXPECT_EQ(testing_layout::cutTextReport(main, main.formStart()), "");
        EXPECT_LE(main.StatusBarZustandDB->sizeHint().width(), main.width());
    }
}

// Saves a picture of the start page of a first run for review (under the build folder) and
// checks it is no blank window.
TEST_F(MDIBrenvikTest, ScreenshotOfTheStartPage)
{
    state.WriteDbInterval = 10000;
    MDIBrenvik& main = open();
    ASSERT_TRUE(main.startPageShown());
    const QImage image = main.grab().toImage();
    // Every second pixel in both directions is enough here: a blank window would have very few
    // colours, the drawn page must have more than 20.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 20);

    // Without the variable the picture goes below the test's own root folder.
    const QString buildDir = qEnvironmentVariable("KELVANA_BUILD_DIR", root());
    const QString folder = QDir(buildDir).filePath("screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(QDir(folder).filePath("brenvik-start-page.png")));
}

}  // namespace
