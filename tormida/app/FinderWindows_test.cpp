/*
 * Runs the whole finder, built by app::FinderWindows, against a small test database and checks
 * what the user would see and what is written back. Each test first puts rows in the database and
 * values in the shared TormidaState, then makes the windows from that state, loads the main window
 * and shows it where visibility or mouse clicks matter. It then acts through hooks, toolbar
 * buttons or mouse events and reads the results from the widgets, the state and the tables. Row
 * changes and layouts partly run from the event queue, so tests deliver posted events before
 * reading them. Message boxes must be expected or answered before the step that raises them, and
 * many tests end by checking that no other box came.
 */
#include "tormida/app/FinderWindows.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WheelNeedsFocus.h"
#include "schema/Schema.h"
#include "testing/core/CutTexts.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/HookWiring.h"
#include "testing/core/RowClicks.h"
#include "testing/core/WheelTurn.h"
#include "testing/database/IniTest.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/filterdialog/FormSEFiltern.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/mainwindow/FormDB.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/plotlist/OrderPanel.h"
#include "tormida/savedfilters/SavedFilterStorage.h"
#include "tormida/infopages/InfoPages.h"
#include "tormida/structure/StructureView.h"
#include "tormida/whereused/WhereUsedViews.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/workflow/FavouritesPanel.h"
#include "tormida/workflow/MessagePanel.h"
#include "tormida/workflow/WorkflowWatch.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QToolButton>

#include <vector>

namespace {

// The finder on a database with two parts and one drawing, opened for "mueller" who sees
// every status, with the change watch running.
class FinderWindowsTest : public IniTest {
protected:
    // The base runs first, because the steps after it write rows through its connection and take
    // its database path. The state is complete before a test makes its windows, as FinderWindows
    // is constructed from it.
    void SetUp() override
    {
        IniTest::SetUp();
        // The clock is frozen before the WriteDB rows are written, so that they carry exactly 2
        // March 2026, 09:00:00. Tests can then move one stamp by a known number of seconds and
        // know that it differs.
        runtime::Clock::set(QDateTime(QDate(2026, 3, 2), QTime(9, 0, 0)));
        ui.setProgramName(QStringLiteral("Tormida"));
        state.ui = &ui;
        state.Filter.ui = &ui;
        // The state holds plain addresses of the fixture's members. That works because a test's
        // FinderWindows is a local of the test body and is gone before the fixture and these
        // members are destroyed.
        state.solidEdge = &connector;
        state.UserName = QStringLiteral("mueller");
        state.ComputerName = QStringLiteral("KONSTRUKTION-07");
        state.DbConnection = connection;
        state.DbPath = databasePath();
        state.DatabaseOpen = true;
        state.StatusVisible.fill(1);
        // The same 5000 ms stands in the state and in the Zeitinterval row below, so the settings
        // in memory and in the database agree at the start.
        state.WriteDbInterval = 5000;
        addRow("mueller", "Starttabelle", "Bauteile");
        addRow("!KV_Ini", "WriteDB", "Zeitinterval", "5000");
        // One stamp per table word, with the four values landing in Feld1 to Feld4. The change
        // watch test later finds the row by Feld2 'WriteDB' and Feld3 'PART' and moves its Feld4.
        for (const char* word : {"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
            addRow("!KV_Ini", "WriteDB", word, runtime::generalDateText(runtime::Clock::now()));
        // The order counts: tests take W-1 as the row chosen after loading and W-2 as the last
        // one. A further part here would also change the expected "Anzahl: 2" captions.
        for (const char* name : {"W-1", "W-2"})
            addDocument("PartTabelle", name);
        // The drawing takes the default extension, so its path is /cad/Z-1.par and several tests
        // expect just that. The rows made by addDrawingOf name their drawings with .dft instead.
        addDocument("DraftTabelle", "Z-1");
    }
    void TearDown() override
    {
        // The clock is shared by the whole process, so without this reset the frozen time would
        // carry over into the tests that run next.
        runtime::Clock::reset();
        IniTest::TearDown();
    }

    // A row of table for the document name, revision "01", its file name with extension in folder.
    void addDocument(const QString& table, const QString& name, const QString& extension = QStringLiteral(".par"),
                     const QString& folder = QStringLiteral("/cad/"))
    {
        // The table name is joined into the statement because SQL placeholders stand only for
        // values; the values themselves are bound. The folder must end with a slash, as nothing is
        // put between it and the name: "W-1" with the defaults gives Dateiname "W-1.par" and
        // filename "/cad/W-1.par".
        connection.execute(QStringLiteral("INSERT INTO ") + table
                               + " (DokuBez, RevBez, Dateiname, filename, Status) VALUES (?, '01', ?, ?, 0)",
                           {name, QString(name + extension), QString(folder + name + extension)});
    }
    // The link of the drawing named drawing, in folder, to the model file model there.
    void addDrawingOf(const QString& drawing, const QString& folder, const QString& model)
    {
        // Writes only the link, not the documents at its ends, so a test that needs the drawing or
        // the model as a row adds it with addDocument. Z-1, /cad/ and W-1.par give PfadAssembPart
        // "/cad/W-1.par" and filenameDraft "/cad/Z-1.dft". The revision is "01" as in addDocument.
        connection.execute("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, DateinameDraft, "
                           "filenameDraft, DateinameAssembPart) VALUES (?, '01', ?, ?, ?, ?)",
                           {drawing, QString(folder + model), QString(drawing + ".dft"),
                            QString(folder + drawing + ".dft"), model});
    }

    // The office's deep folder of long names.
    const QString officeFolder =
        QStringLiteral("/srv/Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C/");

    // One state is shared by the test and all windows made from it. Tests change it to steer the
    // windows and read it to see what the windows did.
    TormidaState state;
    cad::SessionConnector connector;
};

// Every hook of the finder's windows points at a procedure once they are made; a hook
// added to a struct without its name here fails too.
TEST_F(FinderWindowsTest, EveryHookOfTheFindersWindowsIsWired)
{
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();
    ASSERT_NE(windows.documentBrowser(), nullptr);
    // This hook runs before filterWindow() is read, so that there is a filter window whose hooks
    // can be compared further down.
    window.hooks.ShowFormSEFiltern();
    ASSERT_NE(windows.filterWindow(), nullptr);
    expectEveryHookWired(
        window.hooks,
        {HOOK(ShowFormDAZada),      HOOK(HideFormDAZada),         HOOK(FormDAZadaShown),
         HOOK(CloseOverlayPanels),  HOOK(UnloadFormDAZada),       HOOK(FillForwardUserList),
         HOOK(OverlayPanel),        HOOK(CloseWorkflowPanels),    HOOK(ShowOwnMessages),
         HOOK(PlotListOpen),        HOOK(WritePlotListFile),      HOOK(ShowUsageLabels),
         HOOK(ShowOrderLabels),     HOOK(ShowFormSEFiltern),      HOOK(HideFormSEFiltern),
         HOOK(LockFilterValues),    HOOK(FormSEFilternShown),     HOOK(OpenFilterDialog),
         HOOK(UnloadFormSEFiltern), HOOK(BrowserShownTab),        HOOK(ShowFilterResult),
         HOOK(OfferLiftingFilter),  HOOK(CmFilternMDIGridClick),  HOOK(DetachViewers),
         HOOK(MessageUserWork),     HOOK(CmChangeStar),           HOOK(CmStartPartVonDB),
         HOOK(CreateFilterRecordsets), HOOK(ShowDatabaseNames),   HOOK(ShowAccessLegend),
         HOOK(SelectFirstTabs),     HOOK(ShowNotificationInterval), HOOK(ShowForwardingToggles)});
    expectEveryHookWired(
        windows.documentBrowser()->hooks,
        {HOOK(BuildDocumentTree),     HOOK(ShowTypeRow),           HOOK(ClearGeneralPage),
         HOOK(FillGeneralPage),       HOOK(ShowInSmartView),       HOOK(ShowTemplateInSmartView),
         HOOK(ClearSmartViewers),     HOOK(ClosePlotList),         HOOK(FillPlotChoiceLists),
         HOOK(DetachViewers),         HOOK(TimerWorkflow),         HOOK(TggBtForwardChanged),
         HOOK(AddCurrentToFavourites), HOOK(FillFavouritesPanel),  HOOK(OpenUsersPanel),
         HOOK(ListSavedFilters),      HOOK(FilterStringOfName),    HOOK(RestoreFilterFromString),
         HOOK(SetMainWindowCaption),  HOOK(SetMainToolbarPicture), HOOK(CloseMainWindowPanels),
         HOOK(SetUpdatePanelText),    HOOK(UpdatePanelText),       HOOK(FormDBLoaded),
         HOOK(HideFormDB),            HOOK(HideFormSEFiltern),     HOOK(LoadFormSEFiltern),
         HOOK(CmFilterEigenMerkBenutzDef)});
    expectEveryHookWired(windows.whereUsedViews()->hooks,
                         {HOOK(CmMDIStartSE), HOOK(AddFavourite), HOOK(ShowTemplateInSmartView)});
    // The last argument is the number of struct members that are not hooks: 0 here, 8 for the
    // filter model's links (seven flags and a clause) and 6 for the workflow controls (five
    // controls and a wait). Change it together with such a member, or the count no longer matches.
    expectEveryHookWired(windows.structureView()->hooks,
                         {HOOK(CloseOverlayPanels), HOOK(CmMDIStartSE), HOOK(StartAssociatedApplication)}, 0);
    expectEveryHookWired(windows.infoPages()->hooks, {HOOK(DetachViewers)}, 0);
    expectEveryHookWired(
        windows.filterWindow()->hooks,
        {HOOK(BrowserTab),         HOOK(BuildStatusClause),   HOOK(SetBrowserInfoHeight), HOOK(UnloadBrowser),
         HOOK(UnloadFormDB),       HOOK(KennungExists),       HOOK(CloseSavedFilterList), HOOK(SearchPanelOpen),
         HOOK(CloseSearchPanels),  HOOK(TabPicture),          HOOK(PressFilterButton),    HOOK(ShowBrowser),
         HOOK(ShowBrowserAccess),  HOOK(ShowTableRows),       HOOK(ShowLiftButtonPlain)});
    // The filter model's links to the browser's and the dialog's controls, among its seven
    // flags and its clause.
    expectEveryHookWired(state.Filter.windows,
                         {HOOK(emptyMainValueControls), HOOK(bindFilterInfoGrid), HOOK(bindMainValueGrid),
                          HOOK(bindDialogFilterInfoGrid), HOOK(statusBoxTicked), HOOK(setStatusBox),
                          HOOK(showStatusGrid), HOOK(setUserDefProgress)},
                         8);
    // The workflow watch's look at the browser, among its five controls and its wait.
    expectEveryHookWired(*windows.workflowControls(), {HOOK(loading)}, 6);
    expectEveryHookWired(windows.orderPanel()->hooks, {HOOK(FillSendToNames)}, 0);
}

TEST_F(FinderWindowsTest, WhereUsedFavouritesAndTheOrderHeadingsReachTheirWindows)
{
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();
    ASSERT_NE(windows.documentBrowser(), nullptr);
    const browser::FormDAZada& documents = *windows.documentBrowser();

    // "Zu Favoriten" of a where-used list adds the document to the favourites of its type.
    windows.whereUsedViews()->hooks.AddFavourite("/cad/W-2.par", "W-2", "01");
    // This is a reference to the array's element, not a copy of the pointer, so it shows whatever
    // recordset the panel holds there at the time of each check.
    const std::shared_ptr<db::Recordset>& parts = windows.favouritesPanel()->FavouritesRecordset[0];
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->recordCount(), 1);
    EXPECT_EQ(parts->valueAt(0, parts->fieldIndex("DokuBez")).toString(), "W-2");

    // The drawing task menu's headings stand while the offline orders go to Drucklan.
    EXPECT_TRUE(documents.LblInfo92->isHidden());
    window.formDB().OpOfflinePlot[1]->click();
    EXPECT_EQ(state.OfflinePlotProgram, "Drucklan");
    EXPECT_FALSE(documents.LblInfo92->isHidden());
    EXPECT_FALSE(documents.LblInfo93->isHidden());
    EXPECT_EQ(documents.LblInfo93->text(), "Auftrag anlegen/umwandeln:");
    // Going back to the first option shows that the headings follow the choice both ways and are
    // not merely switched on once.
    window.formDB().OpOfflinePlot[0]->click();
    EXPECT_TRUE(documents.LblInfo92->isHidden());
}

TEST_F(FinderWindowsTest, TheMainWindowOpensItsBrowserOnTheDatabaseAndTheCaptionsAndPanelsFlow)
{
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();

    browser::FormDAZada* documents = windows.documentBrowser();
    ASSERT_NE(documents, nullptr) << "the main window shows the browser when a database is open";
    // The browser is embedded as the main window's only MDI page. The page and the widget inside
    // it have separate visibility, so both are checked.
    const QList<QMdiSubWindow*> pages = window.mdiArea()->subWindowList();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_EQ(pages[0]->widget(), documents);
    EXPECT_TRUE(pages[0]->isVisible());
    EXPECT_TRUE(documents->isVisible());
    EXPECT_TRUE(window.hooks.FormDAZadaShown());
    EXPECT_TRUE(state.BrowserLoaded);

    EXPECT_EQ(state.TypeMode[0], kModeRows);
    EXPECT_EQ(state.TypeRecordCount[0], 2);
    EXPECT_EQ(documents->LabelDAZada->text(), "  Solid Edge - Dokumente, Bauteile, Anzahl: 2");
    EXPECT_EQ(window.windowTitle(), databasePath() + "    Tormida Version 2.7.0") << "the browser's caption";
    // The panel gets a text first, because otherwise the empty text after the load would prove
    // nothing: it might have been empty all along.
    window.StatusBarUpdate->setPanelText(3, "alt");
    documents->LoadPartTable();
    EXPECT_EQ(window.StatusBarUpdate->panelText(3), "") << "the part table's load empties its change panel";

    // The change watch marks the loaded table where the browser reads it.
    state.NextCheckTimes[CheckPart] = runtime::Clock::now();
    // SetUp stamped the parts with 09:00:00; this makes it 09:00:05, as if another station had
    // written to the table. The watch recognises a change by this stamp, so no part row has to be
    // touched.
    connection.execute("UPDATE Ini SET Feld4 = ? WHERE Feld2 = 'WriteDB' AND Feld3 = 'PART'",
                       {runtime::generalDateText(runtime::Clock::now().addSecs(5))});
    // The timer's procedure is called directly, so the test does not wait for the interval and
    // depends on no real time.
    window.TimerDBUpdate_Timer();
    EXPECT_EQ(state.TypeMode[0], kModeChanged);
    EXPECT_NE(window.StatusBarUpdate->panelText(3), "");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FinderWindowsTest, ThePageSwitchesHideAndShowTheBrowserAndCloseItsPanels)
{
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();
    browser::FormDAZada& documents = *windows.documentBrowser();
    // The favourites frame, the user button and the main toolbar's button 14 are switched on by
    // hand, so that the page switch has something to close. Their checks below would otherwise
    // pass without any closing.
    documents.FrmFavoriten->show();
    documents.CmListBenutzer->setEnabled(true);
    window.ToolbarMidiFrm->setValue(14, true);

    window.ShowStartPage();
    EXPECT_TRUE(window.formDBShown());
    EXPECT_FALSE(window.hooks.FormDAZadaShown());
    // isVisibleTo asks whether the frame would show if the browser did. The browser is hidden at
    // this point, so isVisible would be false even for a frame left open.
    EXPECT_FALSE(documents.FrmFavoriten->isVisibleTo(&documents));
    EXPECT_FALSE(documents.CmListBenutzer->isEnabled());
    EXPECT_FALSE(window.ToolbarMidiFrm->value(14));
    EXPECT_EQ(window.ToolbarMidiFrm->style(12), ui::ButtonStyle::DropDown);

    window.ShowBrowserPage();
    EXPECT_TRUE(window.hooks.FormDAZadaShown());
    EXPECT_FALSE(window.formDBShown());
    // The address is compared with the one taken before the switch: the browser was hidden and
    // shown again, not made anew, so its table, row and panels live on across page changes.
    EXPECT_EQ(windows.documentBrowser(), &documents) << "the browser is made once";
    EXPECT_EQ(window.mdiArea()->activeSubWindow()->widget(), &documents);

    window.hooks.ShowUsageLabels(false);
    EXPECT_FALSE(documents.LblInfo[39]->isVisibleTo(&documents));
    window.hooks.ShowUsageLabels(true);
    EXPECT_TRUE(documents.LblInfo[39]->isVisibleTo(&documents));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FinderWindowsTest, ForwardingLabelsTakeTheMainWindowsUserSymbol)
{
    // The second user has to be in the table before the windows are made. The two names stand in
    // the same order by insertion and by alphabet, so the test does not tell which of the two
    // orders the labels follow.
    addRow("schmidt", "Starttabelle", "Bauteile");
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.hooks.FillForwardUserList();
    const browser::FormDAZada& documents = *windows.documentBrowser();
    EXPECT_EQ(documents.LblUser[0]->text(), "mueller");
    EXPECT_EQ(documents.LblUser[1]->text(), "schmidt");
    // QIcon has no comparison of its own, so both icons are drawn at 16 pixels and their images
    // compared.
    EXPECT_EQ(documents.LblUser[0]->icon().pixmap(16).toImage(),
              window.ImgListMDI.icon(7).pixmap(16).toImage());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FinderWindowsTest, BearbeitenShowsTheSymbolOfTheTableOnTheCurrentTab)
{
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    browser::FormDAZada& documents = *windows.documentBrowser();
    const auto image = [](const QIcon& icon) { return icon.pixmap(16).toImage(); };
    // The picture of "Beenden" serves as a counterexample. A toolbar whose button pictures had
    // slipped onto the wrong buttons would be caught by the last check of the loop.
    const QImage endPicture = image(window.ToolbarMidiFrm->buttonIcon(window.ToolbarMidiFrm->indexOf("Beenden")));
    // Tab 0 comes last because it is already current after the load, and setting a tab that is
    // current sends no change signal. Starting with 1 makes every step a real change. Only the
    // first pair names its type; the element type of the list is deduced from it.
    for (const auto& [tab, picture] : {std::pair{1, 10}, {2, 11}, {3, 12}, {4, 13}, {0, 9}}) {
        SCOPED_TRACE(tab);
        documents.SSTabDGDoku->setCurrentIndex(tab);
        const QImage shown = image(window.ToolbarMidiFrm->buttonIcon(2));
        // Two null images compare equal, so a missing icon on both sides would pass the next check
        // without this one.
        EXPECT_FALSE(shown.isNull());
        EXPECT_EQ(shown, image(window.ImgListMDI.icon(picture)));
        EXPECT_NE(shown, endPicture);
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FinderWindowsTest, ClosingTheMainWindowUnloadsTheBrowserWhileTheDatabaseIsOpen)
{
    {
        // The inner block destroys all windows before the database is read, so the rows checked
        // below are what remains after closing and not what a later step might still write.
        app::FinderWindows windows(state);
        MDIForm1& window = windows.mainWindow();
        window.load();
        window.show();
        // The user's start table is "Bauteile" from SetUp. Leaving the browser on the drawings
        // makes the unload store a different name, so an unload that wrote nothing would show up.
        windows.documentBrowser()->SSTabDGDoku->setCurrentIndex(3);
        window.close();
    }
    // Exactly one row is expected: the unload replaces the user's entry and does not add a second
    // one beside it.
    EXPECT_EQ(groupRows("Starttabelle"), QStringList({"mueller|Zeichnungen|-|-"}));
    EXPECT_TRUE(noFurtherBoxes()) << "the browser's unload wrote before the connection closed";
}

TEST_F(FinderWindowsTest, TheChosenDocumentFollowsTheCurrentRowOfTheShownTable)
{
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    browser::FormDAZada& documents = *windows.documentBrowser();
    EXPECT_EQ(state.SelectedDocument.DokuBez, "W-1");
    documents.SSTabDGDoku->setCurrentIndex(3);
    // The path ends in .par because the fixture added Z-1 with the default extension.
    EXPECT_EQ(state.SelectedDocument.filename, "/cad/Z-1.par");
    EXPECT_EQ(state.SelectedDocument.FileType, 2);

    documents.SSTabDGDoku->setCurrentIndex(0);
    // Moving the recordset alone is not enough here; GridRowChange carries the new row into the
    // chosen document and the status bar. Its argument counts tables from 1, while TypeRecordset
    // counts from 0, so table 1 belongs to index 0.
    state.TypeRecordset[0]->moveLast();
    documents.GridRowChange(1);
    EXPECT_EQ(state.SelectedDocument.DokuBez, "W-2");
    EXPECT_EQ(documents.StatusBarDatei->panelText(2), "W-2.par");
    // From W-2, the last row, this step leads behind the end. GridRowChange is expected to notice
    // that, to set SearchReachedEnd and to go back to the first row, W-1, so that a document stays
    // chosen.
    state.TypeRecordset[0]->moveNext();
    documents.GridRowChange(1);
    EXPECT_TRUE(documents.SearchReachedEnd) << "behind the last row: the first";
    EXPECT_EQ(state.SelectedDocument.DokuBez, "W-1");
    EXPECT_TRUE(noFurtherBoxes());
}

// A search filter that leaves no row leaves no document behind: the panes are empty and
// "Bearbeiten" opens nothing and checks nothing out.
TEST_F(FinderWindowsTest, AFilterWithoutRowsLeavesNoDocumentToEdit)
{
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    browser::FormDAZada& documents = *windows.documentBrowser();
    // Takes the user's way: the text goes into the edit field and a mouse click presses the filter
    // button, so the button's connection is tested along with the filter.
    const auto filter = [&](const QString& text) {
        documents.CombSuchStr->setEditText(text);
        QTest::mouseClick(documents.CmDokuDateiFiltern, Qt::LeftButton);
    };
    filter(QStringLiteral("W-1"));
    ASSERT_EQ(state.TypeRecordset[0]->recordCount(), 1);
    // The chosen document follows the row change through the event queue. Without delivering the
    // events, the test might read the document from before the filter.
    QCoreApplication::processEvents();
    ASSERT_EQ(state.SelectedDocument.DokuBez, "W-1");
    // The quote would end an SQL string and _ and % are wildcards of LIKE. The text matches no
    // part, so the count must be 0, and the run may raise no box about a broken statement.
    filter(QStringLiteral("a'_%"));
    ASSERT_EQ(state.TypeRecordset[0]->recordCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(state.SelectedDocument.filename.isEmpty());
    EXPECT_TRUE(documents.BrowserDocumentRecord[0].DokuBez.isEmpty());
    EXPECT_TRUE(documents.LblInfo[7]->text().isEmpty()) << "the general page keeps the document's name";
    EXPECT_EQ(documents.TreeView[0]->topLevelItemCount(), 0);

    // The edit command is tried both through the toolbar button and through its procedure, since
    // either could act on a document remembered from before the filter. An entry in CheckInOut
    // would show that it did.
    window.ToolbarMidiFrm->click(window.ToolbarMidiFrm->indexOf(QStringLiteral("Bearbeiten")));
    window.CmMDIStartSE_Click();
    EXPECT_TRUE(connection.allRows(QStringLiteral("SELECT * FROM CheckInOut")).isEmpty());
    EXPECT_TRUE(noFurtherBoxes());
}

// Ctrl+click on the chosen row takes its highlight away, in a where-used list and in the
// document list: nothing is chosen there, the panes show nothing, and the commands act on
// nothing ("   Pfad in ZwSp" copies no path, "Bearbeiten" opens nothing and checks nothing out).
TEST_F(FinderWindowsTest, ACtrlClickOnTheChosenRowLeavesNothingForTheCommands)
{
    // Without this link the part's tree has no drawing to offer. The drawing's path in the list
    // comes from the link, so the test expects /cad/Z-1.dft and not the .par path of the drawing
    // table.
    addDrawingOf(QStringLiteral("Z-1"), QStringLiteral("/cad/"), QStringLiteral("W-1.par"));
    state.TreeviewOptions.fill(true);
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();
    ASSERT_TRUE(testing_focus::activated(window));
    browser::FormDAZada& documents = *windows.documentBrowser();
    QTableView& grid = *documents.DataGrid[0];
    clickRow(grid, 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(state.SelectedDocument.DokuBez, "W-1");

    // The node lies below the top level of the tree, and findItems looks at the top level only
    // unless MatchRecursive is given.
    const QList<QTreeWidgetItem*> nodes =
        documents.TreeView[0]->findItems(QStringLiteral("Enthalten in Zeichnung"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_FALSE(nodes.isEmpty());
    // NodeClick counts tables from 1, so 1 goes with TreeView[0]. The call opens the page that
    // holds the list of drawings.
    windows.structureView()->NodeClick(1, nodes.first());
    QTableView& drawings = *documents.InfoDraftDG;
    ASSERT_TRUE(drawings.isVisible());
    ui::ToolBar& drawingTools = *documents.TlbModellInDraft;
    // The three blanks belong to the button's caption, and indexOf finds the button by its
    // caption.
    const int copyPath = drawingTools.indexOf(QStringLiteral("   Pfad in ZwSp"));
    // The ordinary case comes first: it proves that the command copies a path when a row is
    // chosen. It also leaves that path in the clipboard, which makes the next check sharper.
    clickRow(drawings, 0);
    drawingTools.click(copyPath);
    ASSERT_EQ(ui.clipboardText(), "/cad/Z-1.dft");
    clickRow(drawings, 0, Qt::ControlModifier);
    EXPECT_TRUE(drawings.selectionModel()->selectedRows().isEmpty());
    // With no row chosen the command must empty the clipboard. Doing nothing would not be enough,
    // as /cad/Z-1.dft from the click before would still be there and could be pasted by mistake.
    drawingTools.click(copyPath);
    EXPECT_EQ(ui.clipboardText(), "") << "the path of a drawing nobody chose was copied";

    clickRow(grid, 0, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(grid.selectionModel()->selectedRows().isEmpty());
    // With nothing chosen, the recordset stands before its first row. The commands read the
    // current row from there, so this position is what keeps them from finding a document.
    EXPECT_TRUE(state.TypeRecordset[0]->bof());
    EXPECT_TRUE(state.SelectedDocument.filename.isEmpty());
    EXPECT_TRUE(documents.BrowserDocumentRecord[0].DokuBez.isEmpty());
    EXPECT_EQ(documents.TreeView[0]->topLevelItemCount(), 0);
    window.ToolbarMidiFrm->click(window.ToolbarMidiFrm->indexOf(QStringLiteral("Bearbeiten")));
    window.CmMDIStartSE_Click();
    EXPECT_TRUE(connection.allRows(QStringLiteral("SELECT * FROM CheckInOut")).isEmpty());

    // An ordinary click afterwards must choose a document again, so the empty state is not one the
    // list gets stuck in.
    clickRow(grid, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(state.SelectedDocument.DokuBez, "W-2");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FinderWindowsTest, AFilterRunNarrowsTheShownTableByTheDialogsPage)
{
    // Adds Z-002 to Z-120, which is 119 drawings and 120 together with Z-1. The numbers are padded
    // to three digits so that comparing the names as text gives the same order as comparing the
    // numbers.
    for (int i = 2; i <= 120; ++i)
        addDocument("DraftTabelle", QStringLiteral("Z-%1").arg(i, 3, 10, QChar(u'0')));
    // The range covers Z-002 to Z-008, which makes the 7 hits expected below. Z-1 stays outside,
    // because as text "Z-1" sorts after "Z-008".
    connection.execute("UPDATE DraftTabelle SET Projekt = 'Anlage 7' WHERE DokuBez >= 'Z-002' AND DokuBez <= 'Z-008'");
    state.SpecialTableNames = {"Sonder1", "Sonder2", "Vorrichtungen"};
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    browser::FormDAZada& documents = *windows.documentBrowser();
    documents.SSTabDGDoku->setCurrentIndex(3);
    filterengine::FilterModel& filter = state.Filter;
    filterengine::CreateFilterInfoRecordsets(filter, filter.FilterInfoRecordset);  // the dialog's list
    filter.windows.SSTabDGFilterTab = 0;
    // This stands in for an entry made on the dialog's page 0: the field, the pattern and a 0,
    // stored under index 3 for the drawings. FilterCount has to say how many entries count, so
    // both are set together.
    filter.FilterArray[3][0] = {"Projekt", "Anlage*", 0};
    filter.FilterCount[3] = 1;
    window.CmFilterEigenMerkBenutzDef->click();
    // The caption gives the size of the whole table and then the number of hits, so filtering must
    // leave the first number at 120.
    EXPECT_EQ(documents.LabelDAZada->text(), "  Solid Edge - Dokumente, Zeichnungen, Anzahl: 120; Filteranzahl: 7");
    EXPECT_EQ(state.TypeMode[3], kModeFiltered);
    EXPECT_EQ(filter.TypeFilterCriterion[3], "Projekt Like 'Anlage*'");
    EXPECT_EQ(documents.ToolbarSEDok2->buttonToolTip(8), "Filterung aufheben, alle Dokumente anzeigen");

    // The count is set to its limit, so the run has to refuse with a box. The mode is put back to
    // kModeRows first; only then can the check afterwards tell a refused run from a new one, as a
    // run would set kModeFiltered again.
    filter.FilterCount[3] = filterengine::kFilterCountFull;
    ui.expectBox("Anzahl Filter", "Alle Filter sind gefüllt!");
    state.TypeMode[3] = kModeRows;
    window.FilterEigenMerkBenutzDef();
    EXPECT_TRUE(boxShown("Anzahl Filter", "Alle Filter sind gefüllt!"));
    EXPECT_EQ(state.TypeMode[3], kModeRows) << "a refused count leaves the list as it was";
    // The caption still shows the 7 hits of the earlier run, so the refusal touched neither the
    // mode nor the text.
    EXPECT_TRUE(documents.LabelDAZada->text().endsWith("; Filteranzahl: 7"));

    // "Vorrichtungen" is the third special table and stands at index 7. Its table is loaded before
    // its tab is chosen. It has no rows, so both dialog pages must give 0 hits of 0 without
    // raising a box.
    documents.LoadSTbl3Table();
    documents.SSTabDGDoku->setCurrentIndex(7);
    filter.FilterArray[7][0] = {"Projekt", "x*", 0};
    filter.FilterCount[7] = 1;
    for (const int page : {0, 1}) {
        filter.windows.SSTabDGFilterTab = page;
        window.FilterEigenMerkBenutzDef();
        EXPECT_EQ(documents.LabelDAZada->text(), "  Solid Edge - Dokumente, Vorrichtungen, Anzahl: 0; Filteranzahl: 0");
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// The wheel over a tab strip the user has not given the focus turns no page: the filter
// window keeps its page and the value chosen there, the browser its table.
TEST_F(FinderWindowsTest, TheWheelOverATabStripWithoutFocusTurnsNoPage)
{
    ui::installWheelNeedsFocus(*QApplication::instance());  // as every program's frame does
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();
    window.ShowFilterPage();
    filterdialog::FormSEFiltern& filters = *windows.filterWindow();
    // setText changes only the text, so the combo's procedure is called with ComboText as the edit
    // would call it. One filter is then counted for the parts, and turning the page would put this
    // value at stake.
    filters.CbEigen[1]->setText("Anlage 7");
    filters.CbEigen_Click(1, ui::ComboText);
    ASSERT_EQ(state.Filter.FilterCount[0], 1);
    // By itself a QTabBar changes its tab when the wheel turns over it. The event filter installed
    // at the start has to stop that while the strip is without focus.
    turnWheel(*filters.SSTabDGFilter->tabBar());
    EXPECT_EQ(filters.SSTabDGFilter->currentIndex(), 0);
    EXPECT_EQ(state.Filter.FilterCount[0], 1) << "the chosen value stays";

    window.ShowBrowserPage();
    QTabWidget& tables = *windows.documentBrowser()->SSTabDGDoku;
    turnWheel(*tables.tabBar());
    EXPECT_EQ(tables.currentIndex(), 0);
}

TEST_F(FinderWindowsTest, TheSavedFilterListShowsWhereTheUserLooksAndANameFilters)
{
    // Only W-1 gets the project, so running the saved filter has to show 1 hit among 2 parts.
    connection.execute("UPDATE PartTabelle SET Projekt = 'P1' WHERE DokuBez = 'W-1'");
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();
    browser::FormDAZada& documents = *windows.documentBrowser();
    // The saved list is made in memory and placed at index 0, for the parts. The list's labels are
    // filled from it, and the filter is rebuilt from the Filterstring column, whose pieces are
    // parted by backslashes and closed by a bar.
    state.SavedFilterRecordset[0] = savedfilters::newSavedFilterList();
    db::Recordset& saved = *state.SavedFilterRecordset[0];
    saved.addNew();
    saved["Filtername"].setValue("Projekt P1");
    saved["Filterstring"].setValue("Projekt\\P1\\0\\Projekt|");
    saved.update();

    QToolButton* favourites = nullptr;
    for (QToolButton* button : documents.ToolbarSEDok2->findChildren<QToolButton*>())
        if (button->text() == "Filtern Favo.")
            favourites = button;
    ASSERT_NE(favourites, nullptr);
    // The click goes near the left edge and not to the centre, which mouseClick would take by
    // default. It is meant for the button's face, the part that opens the list.
    QTest::mouseClick(favourites, Qt::LeftButton, {}, QPoint(8, favourites->height() / 2));
    // The grid's row change that the opening's reset set off has run.
    QCoreApplication::sendPostedEvents();
    QToolButton* name = documents.LblFilter[0];
    ASSERT_TRUE(name->isVisible()) << "a click on the button shows the list";
    EXPECT_EQ(name->text(), "Projekt P1");
    // Nothing covers the list: the widget at the centre of its first name is that name.
    QWidget* top = name->window();
    // isVisible stays true for a label that another widget covers. Mapping the label's centre into
    // the window and asking for the child there finds what the user would really hit.
    const QPoint centre = name->mapTo(top, name->rect().center());
    EXPECT_EQ(top->childAt(centre), name);

    // Choosing the name does two things: it closes the list and runs the filter, so the frame and
    // the caption are both checked.
    name->click();
    EXPECT_TRUE(documents.FrmInfoFilter->isHidden());
    EXPECT_EQ(documents.LabelDAZada->text(), "  Solid Edge - Dokumente, Bauteile, Anzahl: 2; Filteranzahl: 1");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FinderWindowsTest, AUserDefinedRunShowsItsOwnResultEmptyOrNotAndNeverTwice)
{
    // Only W-2 has the property, with the value "rot". A run for "blau" therefore finds nothing
    // and a run for "rot" finds exactly one part.
    connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert, Status) "
                       "VALUES ('W-2', '01', 'Farbe', 'rot', 0)");
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    browser::FormDAZada& documents = *windows.documentBrowser();
    filterengine::FilterModel& filter = state.Filter;
    filterengine::CreateFilterInfoRecordsets(filter, filter.FilterInfoRecordset);  // the dialog's list
    filter.windows.SSTabDGFilterTab = 2;
    // On page 2 the first place stays empty and the other two hold the property's name and its
    // value. On page 0, used at the end of this test, the first place is the field and the second
    // the pattern.
    filter.FilterArray[0][0] = {QString(), "Farbe", "blau"};
    filter.FilterCount[0] = 1;
    // The author and the flag get values that the run is expected to reset. Both are checked after
    // the click, so a run that left them alone would fail.
    filter.UserDefFilter.ZusBenutzDefAutor = "niemand";
    filter.windows.UserDefNamesUnlocked = false;
    window.CmFilterEigenMerkBenutzDef->click();
    EXPECT_EQ(documents.LabelDAZada->text(), "  Solid Edge - Dokumente, Bauteile, Anzahl: 2; Filteranzahl: 0");
    EXPECT_EQ(state.TypeMode[0], kModeUserDefResult) << "the part table shows its empty result too";
    // On this page the grid is switched from the part table to a separate result recordset, even
    // when the result is empty. gridModel counts from 1, so 1 belongs to index 0 of the
    // recordsets.
    EXPECT_EQ(documents.gridModel(1)->recordset(), filter.FilterResultRecordset[0].get());
    EXPECT_EQ(filter.CurrentFilterTable, "PartTabelleBenutzDef");
    EXPECT_EQ(filter.UserDefFilter.ZusBenutzDefAutor, "");
    EXPECT_TRUE(filter.windows.UserDefNamesUnlocked);

    filter.FilterArray[0][0] = {QString(), "Farbe", "rot"};
    // Two runs in a row without a change between them: the result must be built anew each time.
    // Were the second run to add to the first, W-2 would stand there twice.
    window.FilterEigenMerkBenutzDef();
    window.FilterEigenMerkBenutzDef();
    EXPECT_EQ(filter.FilterResultRecordset[0]->recordCount(), 1) << "a second run adds no duplicate";
    EXPECT_EQ((*filter.FilterResultRecordset[0])["DokuBez"].text(), "W-2");

    // Page 0 filters the table itself, so the grid has to leave the user-defined result and point
    // at the part recordset again.
    filter.windows.SSTabDGFilterTab = 0;
    filter.FilterArray[0][0] = {"DokuBez", "W*", 0};
    window.FilterEigenMerkBenutzDef();
    EXPECT_EQ(documents.gridModel(1)->recordset(), state.TypeRecordset[0].get()) << "page 0 shows the table again";
    EXPECT_EQ(state.TypeMode[0], kModeFiltered);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace

TEST_F(FinderWindowsTest, ASecondDatabaseBringsTheBrowserIntoLineWithItsSettings)
{
    // A default QLocale is a copy of the current default, so it is taken before the change and
    // restored at the end. The German locale is needed for the decimal comma in "12,0 Sek.". The
    // default holds for the whole process; an ASSERT added between here and the restore would
    // return early and leave it changed.
    const QLocale previousLocale;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    state.DatabasePathFolder = rootPath("Datenbank_Pfad");
    QDir().mkpath(state.DatabasePathFolder);
    const QString secondPath = QDir(state.DatabasePathFolder).filePath("Zweite.kvdb");
    {
        // The second database is filled through its own connection, which ends with the block,
        // before the start page opens the same file.
        db::Connection second = schema::createDatabase(secondPath);
        // Rights for the statuses 0 to 5 are all granted, which gives the access text "Alle Stati
        // von 0 bis 5" after the change of database.
        for (int status = 0; status <= 5; ++status)
            second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES ('mueller', 'Berechtigung', ?, '1', '0')",
                           {QVariant(QString::number(status) + "_Status")});
        secrets::installZipDefaults(second);
        second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'OnOff', 'CheckInOut', '0')");
        second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'OnOff', 'Forward', '1')");
        second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', 'Zeitinterval', '12000')");
        second.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES "
                       "('mueller', 'Nachricht', 'Weiterleiten', 'Tormida', '0'), "
                       "('mueller', 'Nachricht', 'Workflow', 'Tormida', '1')");
    }
    // The settings in memory are the opposite of those just stored: the file says 0 and 1 for the
    // two notices and 0 for CheckInOut. The checks below can therefore only pass if the values are
    // read from the second database.
    state.NotifyImmediately = {true, false};
    state.CheckInOutOn = 1;
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    browser::FormDAZada& documents = *windows.documentBrowser();
    // The browser is left on another tab, with an entry in the watch list and with edit triggers
    // on the filter grid, so that opening the database has something to set back in each place.
    documents.SSTabDGDoku->setCurrentIndex(3);
    // The old address is kept only to be compared with the new one. It must not be used to reach
    // the recordset, which may be gone once the second database is open.
    const db::Recordset* oldFilterInfo = state.Filter.TypeFilterInfoRecordset[0].get();
    state.WatchListInReview[0][2] = "/cad/alt.par";
    documents.hooks.LoadFormSEFiltern();
    filterdialog::FormSEFiltern& filter = *windows.filterWindow();
    filter.DataGridFilterEigenMerk->setEditTriggers(QAbstractItemView::DoubleClicked);

    FormDB& page = window.formDB();
    page.DirDB->setPath(state.DatabasePathFolder);
    page.FileDB->setPath(state.DatabasePathFolder);
    // The procedure is called by hand after both paths are set, so the file list is brought up to
    // date before the file is clicked in it.
    page.DirDB_Change();
    // The answers are queued in the order in which the boxes come: one Yes and then three Ok. They
    // have to be ready before the button is pressed, and the check for unused answers at the end
    // shows that every one of them was asked for.
    ui.queueAnswer(ui::Answer::Yes);
    page.FileDB->clickFile("Zweite.kvdb");
    for (int box = 0; box < 3; ++box)
        ui.queueAnswer(ui::Answer::Ok);  // the loader's boxes on the empty name and path groups
    page.ToolbarDB_ButtonClick(page.ToolbarDB->indexOf("Öffnen"));

    EXPECT_EQ(state.DbPath, secondPath);
    // The interval of 12000 ms from the second database becomes 12,0 seconds in the title, and the
    // workflow timer must run with the same value.
    EXPECT_EQ(documents.FrmForwardMessage->title(), "Innerhalb 12,0 Sek. benachrichtigen Ja/Nein.");
    EXPECT_TRUE(documents.TimerWorkflow->isActive());
    EXPECT_EQ(documents.TimerWorkflow->interval(), 12000);
    EXPECT_EQ(documents.LblZugriffDAZada->text(), "Zugriffsberechtigung:             Alle Stati von 0 bis 5");
    EXPECT_EQ(documents.SSTabDGDoku->currentIndex(), 0);
    EXPECT_NE(state.Filter.TypeFilterInfoRecordset[0].get(), oldFilterInfo) << "new filter recordsets";
    EXPECT_TRUE(state.WatchListInReview[0][2].isEmpty());
    EXPECT_FALSE(documents.TggBtForward[0]->isChecked());
    EXPECT_TRUE(documents.TggBtForward[1]->isChecked());
    EXPECT_FALSE(documents.ToolbarSEDokTop->buttonVisible(14)) << "no check-in/out in the second database";
    EXPECT_TRUE(window.ToolbarMidiFrm->buttonVisible(12));
    EXPECT_TRUE(window.TimerDBUpdate->isActive());
    EXPECT_EQ(filter.LblKopfFilterWerte->text(), "      Filterwerte");
    EXPECT_EQ(filter.DataGridFilterEigenMerk->editTriggers(), QAbstractItemView::NoEditTriggers);
    // An answer left over would mean that a box the test counts on did not appear, which the other
    // checks would not show.
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
    QLocale::setDefault(previousLocale);
}

TEST_F(FinderWindowsTest, TheMainToolbarOpensTheBrowsersPanelsOneAtATimeInTheirPlaces)
{
    // The positions are in twips, the unit the panels' places are given in, and are turned into
    // pixels by the at helper before they are compared.
    struct Case {
        int16_t following;
        int deleteLeft;
        int forwardLeft;
    };
    // With the flag at 1, both panels stand 3540 twips further right: 90 becomes 3630 and 3990
    // becomes 7530. The message panel does not move with it and is expected at 6210 in both
    // rounds. Each round makes its own windows, so no open panel carries over.
    for (const Case c : {Case{0, 90, 3990}, Case{1, 3630, 7530}}) {
        SCOPED_TRACE(c.following);
        state.ForwardOn = 1;
        app::FinderWindows windows(state);
        MDIForm1& window = windows.mainWindow();
        window.load();
        window.show();
        // The flag is set after the load, so the panels have to read it when they are opened and
        // not when the windows are made.
        state.ActiveFinderFlag = c.following;
        browser::FormDAZada& documents = *windows.documentBrowser();
        ui::ToolBar& bar = *window.ToolbarMidiFrm;
        const auto press = [&bar](const char* caption) { bar.click(bar.indexOf(caption)); };
        const auto shown = [&documents](const QWidget* panel) { return panel->isVisibleTo(&documents); };
        // The panels drop from the top of the browser's pane, their captions inside it.
        const auto at = [](int left) { return QPoint(ui::twipsToPixels(left), 0); };
        // The browser's own panel, its button 12 and the user button are switched on by hand.
        // Opening "Extras" has to close and reset them all, as only one panel may be open at a
        // time.
        documents.FrmFavoriten->show();
        documents.ToolbarSEDokTop->setStyle(12, ui::ButtonStyle::Check);
        documents.ToolbarSEDokTop->setValue(12, true);
        documents.CmListBenutzer->setEnabled(true);

        press("Extras");
        EXPECT_TRUE(shown(documents.FrmDelete));
        EXPECT_EQ(documents.FrmDelete->pos(), at(c.deleteLeft));
        EXPECT_TRUE(bar.value(10));
        EXPECT_FALSE(shown(documents.FrmFavoriten));
        EXPECT_EQ(documents.ToolbarSEDokTop->style(12), ui::ButtonStyle::Default);
        EXPECT_FALSE(documents.ToolbarSEDokTop->value(12));
        EXPECT_FALSE(documents.CmListBenutzer->isEnabled());

        // Pressing the next button while a panel is open must close that panel and release its
        // button 10 before the new one shows. The steps that follow rely on this and close nothing
        // themselves.
        press("Weiterleiten");
        EXPECT_FALSE(shown(documents.FrmDelete));
        EXPECT_FALSE(bar.value(10));
        EXPECT_EQ(bar.style(10), ui::ButtonStyle::DropDown);
        EXPECT_TRUE(shown(documents.FrmInfoToUser));
        EXPECT_EQ(documents.FrmInfoToUser->pos(), at(c.forwardLeft));
        EXPECT_TRUE(bar.value(12));
        EXPECT_EQ(documents.LblUser[0]->text(), "mueller") << "the recipients are filled";
        // A layout normally places its widgets only when its event is delivered. Activating it
        // here makes the label's height and position current before they are measured.
        documents.FrmInfoToUser->layout()->activate();
        EXPECT_EQ(documents.LblUser[0]->height(), ui::twipsToPixels(300));
        EXPECT_LE(documents.LblUser[0]->geometry().bottom(), documents.FrmInfoToUser->height())
            << "the recipient shows inside the panel";

        press("Nachrichten....");
        EXPECT_FALSE(shown(documents.FrmInfoToUser));
        EXPECT_FALSE(bar.value(12));
        EXPECT_TRUE(shown(documents.FrmForward));
        EXPECT_EQ(documents.FrmForward->pos(), at(6210));
        EXPECT_EQ(bar.style(14), ui::ButtonStyle::Check);
        EXPECT_TRUE(bar.value(14));
        EXPECT_FALSE(shown(documents.TbarForwardVerw));
        EXPECT_TRUE(shown(documents.TbarForwardVerl));
        EXPECT_TRUE(shown(documents.FrmForwardMessage));
        EXPECT_FALSE(windows.messagePanel()->managementView());

        // The same button closes its panel again. Its style is Check only while the panel is open
        // and goes back to Default, so both the style and the pressed state are looked at.
        press("Nachrichten....");
        EXPECT_FALSE(shown(documents.FrmForward));
        EXPECT_EQ(bar.style(14), ui::ButtonStyle::Default);
        EXPECT_FALSE(bar.value(14));

        press("Extras");
        press("Extras");
        EXPECT_FALSE(shown(documents.FrmDelete)) << "a second press closes the panel";
        EXPECT_FALSE(bar.value(10));
        EXPECT_TRUE(noFurtherBoxes());
    }
}

// The finder as the user sees it after start, on a part with the office's long name and
// folder that an assembly and a drawing with long names hold: every text of the main window
// shows whole with the general page in front, with each page the part's tree opens, and
// with each page of the trees of an assembly, a drawing and a weldment.
TEST_F(FinderWindowsTest, TheBrowserShowsItsTextsWholeWithLongNamesOnEachPageOfItsTrees)
{
    const QString& folder = officeFolder;
    const QString part = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_lang");
    const QString assembly = QStringLiteral("Antriebseinheit_Hauptgetriebe_Gesamtbaugruppe_lang");
    const QString drawing = QStringLiteral("Antriebseinheit_Hauptgetriebe_Zwischenwelle_Zeichnung");
    // The fixture's short-named parts go, so the long-named part is the only one and is the
    // document chosen after loading.
    connection.execute("DELETE FROM PartTabelle");
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename, Status, Titel) "
                       "VALUES (?, '01', ?, ?, 0, ?)",
                       {part, QString(part + ".par"), QString(folder + part + ".par"),
                        QStringLiteral("Zwischenwelle des Hauptgetriebes mit Passfedernut")});
    // The panes beside the lists show the documents' long values: title, project and author.
    connection.execute("INSERT INTO AssembTabelle (DokuBez, RevBez, Dateiname, filename, Status, Titel, Projekt, Autor) "
                       "VALUES (?, '01', ?, ?, 0, ?, ?, ?)",
                       {assembly, QString(assembly + ".asm"), QString(folder + assembly + ".asm"),
                        QStringLiteral("Gesamtbaugruppe des Hauptgetriebes mit Antriebswelle und Lagerung"),
                        QStringLiteral("Antriebseinheit Hauptgetriebe Revision C Kundenauftrag 2026-0417"),
                        QStringLiteral("Konstruktionsabteilung Getriebebau Mueller-Lüdenscheidt")});
    // This row makes the part a member of the assembly, which "Enthalten in Baugruppe" in the
    // part's tree needs. The part is named by its full path, so the path must match the filename
    // in the part table exactly.
    connection.execute("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, Part) "
                       "VALUES (?, '01', ?, ?, ?)",
                       {assembly, QString(assembly + ".asm"), QString(folder + assembly + ".asm"),
                        QString(folder + part + ".par")});
    addDrawingOf(drawing, folder, part + ".par");
    state.TreeviewOptions.fill(true);
    state.OrderDirectory = rootPath("Versand und Plot");
    QDir().mkpath(state.OrderDirectory);
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();
    browser::FormDAZada& documents = *windows.documentBrowser();
    // Only the waiting layout requests are delivered, so all widgets have their final sizes before
    // the texts are measured. The same step follows each later change of page for the same reason.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_EQ(documents.BrowserDocumentRecord[0].DokuBez, part);
    // The report is a text that is empty when nothing is cut. Comparing it with "" makes a failure
    // print the texts concerned.
    const auto cut = [&] { return testing_layout::cutTextReport(window); };
    EXPECT_EQ(cut(), "") << "after start";
    // The names of the nodes are collected only for the failure message, so that a missing page is
    // reported together with the pages the tree really has.
    QStringList shownNodes;
    for (QTreeWidgetItemIterator it(documents.TreeView[0]); *it; ++it)
        shownNodes << (*it)->text(0);
    for (const char* page : {"Enthalten in Baugruppe", "Enthalten in Zeichnung", "Revision", "Eigenschaften"}) {
        const QList<QTreeWidgetItem*> nodes =
            documents.TreeView[0]->findItems(QString::fromUtf8(page), Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_FALSE(nodes.isEmpty()) << page << " among " << shownNodes.join(", ").toStdString();
        windows.structureView()->NodeClick(1, nodes.first());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(cut(), "") << page;
    }
    // The model's order list opens from the task toolbar with its order kinds over the page,
    // and a kind chosen shows the list.
    documents.ToolbarSEDok4->click(documents.ToolbarSEDok4->indexOf(QStringLiteral("Auftragsliste")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ASSERT_TRUE(documents.FrmPlotversand[18]->isVisible());
    EXPECT_EQ(testing_layout::cutTextReport(window, *documents.FrmPlotversand[18]), "") << "order kinds";
    documents.LblModellTask[0]->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    EXPECT_EQ(cut(), "") << "order list";
    // The trees of the assembly, the drawing and the weldment show their pages whole too;
    // the first weldment holds an assembly the database lacks, so its pane shows the notice.
    const QString weldment = QStringLiteral("Antriebseinheit_Hauptgetriebe_Schweissrahmen_lang");
    // This path is never added to the assembly table; only the weldment's link names it. That gap
    // is what brings up the notice in the pane, so adding the assembly would take the case away.
    const QString missing = folder + QStringLiteral("Antriebseinheit_Hauptgetriebe_Lagerbock_nicht_erfasst.asm");
    // The assembly lies in a machine assembly and on a drawing of its own, both with long names.
    const QString machine = QStringLiteral("Antriebseinheit_Maschinenrahmen_Gesamtanlage_lang");
    const QString assemblyDrawing = QStringLiteral("Antriebseinheit_Hauptgetriebe_Gesamtbaugruppe_Zeichnung");
    addDocument("AssembTabelle", machine, ".asm", folder);
    connection.execute("INSERT INTO ZusBauSubAss (AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename, "
                       "Subassembly) VALUES (?, '01', ?, ?, ?)",
                       {machine, QString(machine + ".asm"), QString(folder + machine + ".asm"),
                        QString(folder + assembly + ".asm")});
    addDrawingOf(assemblyDrawing, folder, assembly + ".asm");
    // With the fixture's drawing gone, the first row is the long-named drawing of the part, which
    // the tree on the drawings' tab then shows.
    connection.execute("DELETE FROM DraftTabelle");
    for (const QString& name : {drawing, assemblyDrawing})
        addDocument("DraftTabelle", name, ".dft", folder);
    // A second weldment, after the first in the table, holds the assembly.
    const QString carrier = QStringLiteral("Antriebseinheit_Hauptgetriebe_Schweisstraeger_lang");
    // The first weldment gets the unknown assembly, the second one the assembly that exists. The
    // second link is also what gives the assembly its page "Enthalten in Schweißteil".
    for (const auto& [weld, held] : {std::pair{weldment, missing}, {carrier, QString(folder + assembly + ".asm")}}) {
        addDocument("WeldTabelle", weld, ".pwd", folder);
        // section with -1 takes the text after the last slash, so the file name of the held
        // assembly always agrees with its path in the same row.
        connection.execute("INSERT INTO VerbindungWeldAssemb (DokuBezWeld, RevBezWeld, PfadAssemb, DateinameWeld, "
                           "filenameWeld, DateinameAssemb) VALUES (?, '01', ?, ?, ?, ?)",
                           {weld, held, QString(weld + ".pwd"), QString(folder + weld + ".pwd"), held.section(u'/', -1)});
    }
    struct TreePages {
        int tableIndex;
        std::vector<const char*> pages;
    };
    // The table index counts from 1, as NodeClick wants it, while tabs and trees count from 0: 3
    // is the assemblies on tab 2, 4 the drawings on tab 3 and 5 the weldments on tab 4. The page
    // names contain umlauts, so they are converted with fromUtf8.
    for (const TreePages& tree : {TreePages{3, {"Enthalten in Baugruppe", "Enthalten in Zeichnung", "Enthalten in Schweißteil",
                                                  "Besteht aus", "Revision", "Eigenschaften"}},
                                  TreePages{4, {"Enthält", "Revision", "Eigenschaften"}},
                                  TreePages{5, {"Enthält Baugruppe", "Eigenschaften"}}}) {
        SCOPED_TRACE(tree.tableIndex);
        // Changing the tab chooses the first document of that table and builds its tree, so the
        // tree is searched only after this step. The pages listed for each table must exist for
        // that first document.
        documents.SSTabDGDoku->setCurrentIndex(tree.tableIndex - 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        EXPECT_EQ(cut(), "") << "the tree's first page";
        QTreeWidget* treeView = documents.TreeView[size_t(tree.tableIndex - 1)];
        for (const char* page : tree.pages) {
            const QList<QTreeWidgetItem*> nodes =
                treeView->findItems(QString::fromUtf8(page), Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_FALSE(nodes.isEmpty()) << page << " of " << state.SelectedDocument.DokuBez.toStdString();
            windows.structureView()->NodeClick(tree.tableIndex, nodes.first());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_EQ(cut(), "") << page;
        }
    }
    EXPECT_TRUE(noFurtherBoxes());
}

// The drawing's order list by mouse: "Zu Auftragslst" takes the drawing once, in the closed
// list's work file and in the open list, and says so the second time; the arrow of
// "Auftragsliste" shows the order kinds, each once, in front of the open list, which stays.
TEST_F(FinderWindowsTest, TheOrderListTakesADrawingOnceAndItsArrowShowsTheKindsOfTheOpenList)
{
    state.OrderDirectory = rootPath("Versand und Plot");
    QDir().mkpath(state.OrderDirectory);
    state.PlotDefaults = {"Plotter 1", "DIN A3, 297 x 420 mm", "In Farbe", 1, "Querformat", 0.5};
    state.PrinterAssignmentComplete = true;
    // The function is replaced by one with a set answer, so the test does not depend on the
    // printers of the machine it runs on. The name matches the plotter in the defaults above.
    state.installedPrinterNames = [] { return QStringList{"Plotter 1"}; };
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();
    ASSERT_TRUE(testing_focus::activated(window));
    browser::FormDAZada& documents = *windows.documentBrowser();
    documents.SSTabDGDoku->setCurrentIndex(3);
    ASSERT_EQ(state.SelectedDocument.filename, "/cad/Z-1.par");
    ui::ToolBar& bar = *documents.ToolbarSEDok3;
    // indexOf counts the buttons from 1 and the list of actions counts from 0, hence the minus 1.
    // The button's widget is needed because the test sends real mouse clicks to chosen points on
    // it.
    const auto face = [&bar](const char* caption) {
        return bar.widgetForAction(bar.actions().at(bar.indexOf(QString::fromUtf8(caption)) - 1));
    };
    QWidget* add = face("Zu Auftragslst");
    QWidget* list = face("Auftragsliste");
    ASSERT_TRUE(add && list && list->isVisible());
    // The path is made of the order directory, the computer name and the user name from SetUp. A
    // change to either name there has to be repeated here.
    const QString workFile = state.OrderDirectory + "/KONSTRUKTION-07/mueller/KVdrawingPart.txt";
    // Each order is one line ended by CR LF, so counting the ends counts the orders. The -1 sets a
    // file that cannot be opened apart from an empty one, which gives 0.
    const auto workFileLines = [&workFile] {
        QFile file(workFile);
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()).count("\r\n") : -1;
    };
    const QString already = QStringLiteral("Das Dokument\r\n/cad/Z-1.par\r\nsteht bereits in der Auftragsliste. "
                                           "Es wird nicht noch einmal hinzugefügt.");

    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(workFileLines(), 1);
    // The box is announced before the click that raises it. Its title is longer here, with
    // "hinzufügen", than the one expected while the list is open, so the two ways of refusing can
    // be told apart.
    ui.expectBox("Versand-/Plot-/TIFF-Auftrag hinzufügen", already);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(workFileLines(), 1);

    // The point 4 pixels from the left hits the button's face; the arrow at the right edge is
    // clicked further down and does something else.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(4, list->height() / 2));
    ASSERT_TRUE(documents.FrmPlotversand[9]->isVisible());
    QTest::mouseClick(documents.LblPlotTask[2], Qt::LeftButton);  // "Offline TIFF-Auftrag"
    ASSERT_TRUE(documents.FrmPlotauftrag->isVisible());
    // The list was opened after the drawing went into the work file, so the one record shows that
    // the file was read and that opening it added nothing.
    ASSERT_EQ(state.PlotList->recordCount(), 1);
    ui.expectBox("Versand-/Plot-/TIFF-Auftrag", already);
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(state.PlotList->recordCount(), 1);

    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(list->width() - 3, list->height() / 2));  // its arrow
    EXPECT_TRUE(bar.value(bar.indexOf("Auftragsliste"))) << "the list stays open";
    ASSERT_TRUE(documents.FrmPlotversand[9]->isVisible());
    EXPECT_EQ(state.PlotList->recordCount(), 1);
    QStringList entries;
    // Only visible entries count, as the labels of all kinds exist the whole time and the unused
    // ones are merely hidden.
    for (QToolButton* entry : documents.LblPlotTask)
        if (entry->isVisible())
            entries << entry->text();
    EXPECT_EQ(entries.count("Offline TIFF-Auftrag"), 1);
    // filter keeps every entry that contains the text, so it finds "Offline TIFF-Auftrag" and
    // "TIFF-Auftrag bearbeiten", which makes 2. The count before it compares whole texts and
    // therefore gives 1.
    EXPECT_EQ(entries.filter("TIFF-Auftrag").size(), 2) << "making one and editing the list's";
    EXPECT_EQ(documents.LblPlotTask[7]->text(), "TIFF-Auftrag bearbeiten");
    for (const QString& entry : entries)
        EXPECT_EQ(entries.count(entry), 1) << entry.toStdString();
}

// The order list of a drawing and of an assembly with the office's long names: the order
// kinds over the page and, for each kind chosen, the list with the document added show
// their texts whole.
TEST_F(FinderWindowsTest, TheOrderListShowsItsTextsWholeForALongNamedDrawingAndAssemblyInEachKind)
{
    const QString& folder = officeFolder;
    const QString assembly = QStringLiteral("Antriebseinheit_Hauptgetriebe_Gesamtbaugruppe_lang");
    const QString drawing = QStringLiteral("Antriebseinheit_Hauptgetriebe_Gesamtbaugruppe_Zeichnung");
    connection.execute("DELETE FROM DraftTabelle");
    addDocument("DraftTabelle", drawing, ".dft", folder);
    addDocument("AssembTabelle", assembly, ".asm", folder);
    addDrawingOf(drawing, folder, assembly + ".asm");
    state.TreeviewOptions.fill(true);
    state.OrderDirectory = rootPath("Versand und Plot");
    QDir().mkpath(state.OrderDirectory);
    // The office's plotter with its long name, found by the printer assignment.
    const QString plotter = QStringLiteral("HP DesignJet T1700dr PostScript Konstruktion Obergeschoss");
    state.PlotDefaults = {plotter, "DIN A3, 297 x 420 mm", "In Farbe", 1, "Querformat", 0.5};
    state.PrinterAssignmentComplete = true;
    state.PdfWriterName = QStringLiteral("Kelvana PDF-Drucker");
    state.PdfDefaults.Printer = state.PdfWriterName;
    // The function holds plotter by reference. That works because plotter is declared before the
    // windows and so outlives them.
    state.installedPrinterNames = [&] { return QStringList{plotter, state.PdfWriterName}; };
    app::FinderWindows windows(state);
    MDIForm1& window = windows.mainWindow();
    window.load();
    window.show();
    browser::FormDAZada& documents = *windows.documentBrowser();
    const auto settle = [] { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); };
    // Gathers what differs between the two order lists, so that one loop can run through both: the
    // drawings on tab 3 with seven kinds and the assemblies on tab 2 with four.
    struct OrderList {
        int tab;
        ui::ToolBar* bar;
        QWidget* kinds;
        QToolButton* current;  // the entry that opens the list in its current kind
        std::vector<QToolButton*> tasks;
    };
    const auto& plot = documents.LblPlotTask;
    const auto& model = documents.LblModellTask;
    for (const OrderList& list :
         {OrderList{3, documents.ToolbarSEDok3, documents.FrmPlotversand[9], plot[7],
                    {plot[0], plot[1], plot[2], plot[3], plot[4], plot[5], plot[6]}},
          OrderList{2, documents.ToolbarSEDok4, documents.FrmPlotversand[18], model[3],
                    {model[0], model[5], model[1], model[2]}}}) {
        documents.SSTabDGDoku->setCurrentIndex(list.tab);
        settle();
        // The same button opens and closes, so the result depends on what is open now. Each round
        // must end with the list closed, or the first call of the next round would close it
        // instead of showing the kinds.
        const auto toggleList = [&] {
            list.bar->click(list.bar->indexOf(QStringLiteral("Auftragsliste")));
            settle();
        };
        for (QToolButton* task : list.tasks) {
            SCOPED_TRACE(task->text().toStdString());
            toggleList();
            ASSERT_TRUE(list.kinds->isVisible());
            EXPECT_EQ(testing_layout::cutTextReport(window, *list.kinds), "") << "order kinds, the list empty";
            task->click();
            // The document is added after the kind is chosen, so it goes into the open list.
            // Because the round before emptied the list, the count must be 1 in every kind.
            list.bar->click(list.bar->indexOf(QStringLiteral("Zu Auftragslst")));
            settle();
            ASSERT_TRUE(documents.FrmPlotauftrag->isVisible());
            EXPECT_EQ(state.PlotList->recordCount(), 1) << "the document is on the list";
            EXPECT_EQ(testing_layout::cutTextReport(window), "") << "order list";
            // Each page of the list's order tabs the kind shows.
            QTabWidget* orderPages = documents.SSTabPlotSendTo;
            for (int page = 0; page < orderPages->count(); ++page) {
                // Which order tabs show depends on the kind. A hidden tab is left out, since the
                // user cannot reach it in this kind.
                if (!orderPages->isTabVisible(page))
                    continue;
                orderPages->setCurrentIndex(page);
                settle();
                EXPECT_EQ(testing_layout::cutTextReport(window), "") << orderPages->tabText(page).toStdString();
            }
            // The first order tab is put in front again, so that the checks that follow and the
            // next kind start from the same page.
            orderPages->setCurrentIndex(0);
            // Opened again, the kinds offer the list's own kind, which shows the list again.
            toggleList();
            // The first call closes the open list and the second opens it again, now with a kind
            // already chosen. Only then is the entry for the list's own kind expected to be
            // enabled.
            toggleList();
            ASSERT_TRUE(list.current->isEnabled()) << list.current->text().toStdString();
            EXPECT_EQ(testing_layout::cutTextReport(window, *list.kinds), "") << "order kinds with the list's kind";
            list.current->click();
            settle();
            ASSERT_TRUE(documents.FrmPlotauftrag->isVisible());
            EXPECT_EQ(testing_layout::cutTextReport(window), "") << "order list in its kind";
            // The next kind starts on an empty list, so no question on its data comes.
            documents.TlbPlotauftrag->click(documents.TlbPlotauftrag->indexOf(QStringLiteral("Liste löschen")));
            toggleList();
        }
    }
    // While the offline orders go to Drucklan, the drawing's kinds stand under their headings.
    window.formDB().OpOfflinePlot[1]->click();
    documents.SSTabDGDoku->setCurrentIndex(3);
    documents.ToolbarSEDok3->click(documents.ToolbarSEDok3->indexOf(QStringLiteral("Auftragsliste")));
    settle();
    ASSERT_TRUE(documents.LblInfo93->isVisible());
    EXPECT_EQ(testing_layout::cutTextReport(window, *documents.FrmPlotversand[9]), "") << "order kinds under headings";
    EXPECT_TRUE(noFurtherBoxes());
}
