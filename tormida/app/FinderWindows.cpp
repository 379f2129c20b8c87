/*
 * Builds the main window and, on demand, the document browser and the filter window inside its MDI
 * area, and ties them together with hooks: lambdas that one window calls to reach the others. The
 * constructor fills the main window's hooks while neither of the other two exists, so those
 * lambdas look up the member pointers at the moment of the call. The first showing of the browser
 * makes it, wires it, adds its workflow, order and dispatch panels and only then loads it. The
 * filter window goes through the same steps by itself and can exist without the browser. Several
 * toolbar buttons mirror whether a panel is open, so the closing routines reset the buttons as
 * well as hiding panels.
 */
#include "tormida/app/FinderWindows.h"

#include "common/orders/AddressTable.h"
#include "common/orders/OrderCheck.h"
#include "common/orders/OrderContext.h"
#include "common/startup/ForwardUserList.h"
#include "platform/mail/DesktopMailClient.h"
#include "platform/runtime/Text.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "tormida/app/ViewerClearing.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/filterdialog/FormSEFiltern.h"
#include "tormida/savedfilters/SavedFilterLists.h"
#include "tormida/structure/StructureView.h"
#include "tormida/infopages/InfoPages.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/orders/OrderManagerPanel.h"
#include "tormida/orders/SendPage.h"
#include "tormida/plotlist/OrderPanel.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/workflow/DeletePanel.h"
#include "tormida/workflow/FavouritesPanel.h"
#include "tormida/workflow/InUseNotices.h"
#include "tormida/workflow/MessagePanel.h"
#include "tormida/workflow/UsersPanel.h"
#include "tormida/whereused/WhereUsedViews.h"
#include "tormida/workflow/WorkflowWatch.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace app {

namespace finderwindows {

// The main toolbar's buttons that open the browser's overlay panels.
constexpr int kExtrasButton = 10;
constexpr int kForwardButton = 12;
// When released this button goes back to the Default style, while the extras and forward buttons
// go back to DropDown; see releaseMainPanelButtons.
constexpr int kMessagesButton = 14;
// The browser's toolbar buttons: search and date panels, saved filters, lifting the filter.
constexpr int kSearchButton = 2;
constexpr int kDateButton = 4;
// Released to the DropDown style, unlike the search and date buttons, which are released to
// Default.
constexpr int kFilterInfoButton = 6;
constexpr int kLiftButton = 8;
// The browser's top toolbar buttons of the favourites and users panels.
constexpr int kFavouritesButton = 12;
// 12 and 14 are also the numbers of the forward and messages buttons on the main toolbar, so these
// two constants are right only together with ToolbarSEDokTop.
constexpr int kUsersButton = 14;
// The main window's picture of a user on the forwarding labels.
constexpr int kUserSymbol = 7;

}  // namespace finderwindows

// The lambdas capture this and not the browser or filter pointers, which are still null here. Each
// one therefore has to cope with a missing window, by testing for it, by making it, or by calling
// a method that does.
FinderWindows::FinderWindows(TormidaState& state)
    : state_(state)
    , mainWindow_(std::make_unique<MDIForm1>(state))
{
    MainWindowHooks& hooks = mainWindow_->hooks;
    hooks.ShowFormDAZada = [this] { ShowFormDAZada(); };
    hooks.HideFormDAZada = [this] { HideFormDAZada(); };
    hooks.FormDAZadaShown = [this] { return FormDAZadaShown(); };
    hooks.CloseOverlayPanels = [this] { CloseOverlayPanels(); };
    hooks.ShowUsageLabels = [this](bool shown) { ShowUsageLabels(shown); };
    hooks.ShowOrderLabels = [this](bool shown) { ShowOrderLabels(shown); };
    hooks.FillForwardUserList = [this] { FillForwardUserList(); };
    hooks.OverlayPanel = [this](int button) { return OverlayPanel(button); };
    // Hides the workflow panels and disables the user list button, but leaves the saved-filter
    // button as it is; CloseOverlayPanels releases that one too.
    hooks.CloseWorkflowPanels = [this] {
        hideWorkflowPanels();
        if (browser_)
            browser_->CmListBenutzer->setEnabled(false);
    };
    hooks.ShowOwnMessages = [this] { ShowOwnMessages(); };
    // Answers false until the browser, and with it the order panel, has been made.
    hooks.PlotListOpen = [this](bool drawings) { return orderPanel_ && orderPanel_->orderPanelOpen(drawings); };
    hooks.WritePlotListFile = [this](bool drawings) {
        if (orderPanel_)
            orderPanel_->WritePlotListFile(drawings);
    };
    hooks.UnloadFormDAZada = [this] { UnloadFormDAZada(); };
    // browser_ and whereUsed_ are passed as they stand at the call, so both are null when no
    // browser has been made yet.
    hooks.DetachViewers = [this] { DetachViewers(state_, browser_, whereUsed_, mainWindow_->smartView()); };
    // kind is handed on by reference, so a change made to it in the workflow code reaches the main
    // window. The last argument is false without a browser, and otherwise follows the enabled
    // state of the user list button, which the closing routines switch off.
    hooks.MessageUserWork = [this](int16_t& kind, const QString& path) {
        return workflow::MessageUserWork(state_, kind, path, browser_ && browser_->CmListBenutzer->isEnabled());
    };
    hooks.ShowFormSEFiltern = [this] { ShowFormSEFiltern(); };
    hooks.HideFormSEFiltern = [this] { HideFormSEFiltern(); };
    // Does nothing while there is no filter window; it is not made just to be locked.
    hooks.LockFilterValues = [this] {
        if (filter_)
            filter_->lockFilterValues();
    };
    hooks.FormSEFilternShown = [this] { return FormSEFilternShown(); };
    // Makes and loads the filter window if needed, but leaves its sub-window hidden;
    // ShowFormSEFiltern is what brings it to the front.
    hooks.OpenFilterDialog = [this] { LoadFormSEFiltern().OpenFilterDialog(); };
    hooks.UnloadFormSEFiltern = [this] {
        if (filter_)
            filter_->unload();
    };
    hooks.CmChangeStar = [this] {
        if (filter_)
            filter_->CmChangeStar_Click();
    };
    // The click handler needs a browser, so a missing one is made and shown first. An existing one
    // is used as it is, even when hidden.
    hooks.CmStartPartVonDB = [this] {
        if (!browser_)
            ShowFormDAZada();
        browser_->CmStartPartVonDBClick();
    };
}

// Defined here because the header only forward-declares the types held by unique_ptr, and their
// deletion needs the full types. Members die in reverse order of declaration: the dispatch page
// goes before the order panel and mail client it was given, and the main window, whose MDI area
// holds the browser, goes last. Keep that order when adding members.
FinderWindows::~FinderWindows() = default;

void FinderWindows::ShowFormDAZada()
{
    // The order of these steps matters. wireBrowserHooks creates the where-used views that
    // makeWorkflowPanels then hooks into, and the order panel must exist before load, which fills
    // the plot choice lists through a hook that uses it.
    if (!browser_) {
        browser_ = new browser::FormDAZada(state_);
        wireBrowserHooks();
        makeWorkflowPanels();
        makeOrderPanel();
        browserWindow_ = mainWindow_->mdiArea()->addSubWindow(browser_, Qt::FramelessWindowHint);
        browserWindow_->showMaximized();
        browser_->load();
        // The browser's load filled the plot choice lists; no printer warning until an order is begun.
        orderPanel_->PrinterWarningGiven = true;
        // The name is compared in upper case, so "Drucklan" and "DRUCKLAN" both show the labels.
        // This runs once, when the browser is made; later changes have to come through the
        // ShowOrderLabels hook.
        ShowOrderLabels(runtime::upper(state_.OfflinePlotProgram) == u"DRUCKLAN");
    }
    // The browser fills the main window's document area.
    browserWindow_->showMaximized();
    // Done on each call, not just the first, because the filter window shares the MDI area and may
    // be lying in front.
    browser_->show();
    browserWindow_->raise();
    mainWindow_->mdiArea()->setActiveSubWindow(browserWindow_);
}

// Runs once, right after browser_ is set. It fills the browser's hooks, adds the main window hooks
// that need a browser, and creates the information pages, where-used views and structure trees in
// the order in which they depend on each other.
void FinderWindows::wireBrowserHooks()
{
    browser::BrowserHooks& hooks = browser_->hooks;
    MDIForm1* window = mainWindow_.get();
    hooks.DetachViewers = [this] { DetachViewers(state_, browser_, whereUsed_, mainWindow_->smartView()); };
    // Bundles the browser's forwarding buttons, message labels, lamp pictures and timer, so the
    // workflow functions can work on them without knowing the browser class. The timer and toggle
    // hooks below dereference workflowControls_ when called, so it has to stay set as long as the
    // browser can fire them.
    workflowControls_ = std::make_unique<workflow::WorkflowControls>();
    workflow::WorkflowControls& watch = *workflowControls_;
    watch.TggBtForward = {browser_->TggBtForward[0], browser_->TggBtForward[1]};
    watch.LblMsgForward = {browser_->LblMsgForward[0], browser_->LblMsgForward[1]};
    watch.lampOn = browser_->images.ImgForward.icon(7);
    watch.lampOff = browser_->images.ImgForward.icon(8);
    watch.TimerWorkflow = browser_->TimerWorkflow;
    // A function and not a copied flag, so the watch sees the browser's loading state as it is at
    // that moment.
    watch.loading = [this] { return browser_->Loading; };
    hooks.TimerWorkflow = [this] { workflow::TimerWorkflow_Timer(state_, *workflowControls_); };
    hooks.TggBtForwardChanged = [this](int index) { workflow::TggBtForward_Click(state_, *workflowControls_, index); };
    // A click on a user label closes the panel and releases the main toolbar's forward button
    // before forwarding to the user whose name is the label's text. The text is read at the click,
    // so labels refilled later work without reconnecting. With browser_ as context object the
    // connection ends when the browser is destroyed.
    for (QToolButton* label : browser_->LblUser) {
        QObject::connect(label, &QToolButton::clicked, browser_, [this, label, window] {
            browser_->FrmInfoToUser->hide();
            window->ToolbarMidiFrm->setStyle(finderwindows::kForwardButton, ui::ButtonStyle::DropDown);
            window->ToolbarMidiFrm->setValue(finderwindows::kForwardButton, false);
            workflow::ForwardToUser(state_, label->text(), *browser_->TimerWorkflow, browser_);
        });
    }
    hooks.SetMainWindowCaption = [window](const QString& caption) { window->setWindowTitle(caption); };
    hooks.SetUpdatePanelText = [window](int panel, const QString& text) {
        window->StatusBarUpdate->setPanelText(panel, text);
    };
    hooks.UpdatePanelText = [window](int panel) { return window->StatusBarUpdate->panelText(panel); };
    hooks.FormDBLoaded = [window] { return window->formDBLoaded(); };
    hooks.HideFormDB = [window] { window->hideFormDB(); };
    hooks.SetMainToolbarPicture = [window](int picture) {
        window->ToolbarMidiFrm->setButtonIcon(2, window->ImgListMDI.icon(picture));
    };
    hooks.CmFilterEigenMerkBenutzDef = [window] { window->CmFilterEigenMerkBenutzDef->click(); };
    hooks.HideFormSEFiltern = [this] { HideFormSEFiltern(); };
    hooks.LoadFormSEFiltern = [this] { LoadFormSEFiltern(); };
    // Table numbers start at 1 and the array at 0: table 1 reads slot 0. Without an open recordset
    // the answer is false and nothing is listed.
    hooks.ListSavedFilters = [this](int tableIndex) {
        const std::shared_ptr<db::Recordset>& list = state_.SavedFilterRecordset[size_t(tableIndex - 1)];
        return list && savedfilters::ListSavedFilters(*state_.ui, mainWindow_.get(), *list, browser_->LblFilter,
                                                      *browser_->FrmInfoFilter, browser_->images.ImgNutzer.icon(7));
    };
    hooks.FilterStringOfName = [this](int tableIndex, const QString& name) {
        return savedfilters::FilterStringOfName(state_.Filter, state_.SavedFilterRecordset, tableIndex, name);
    };
    // Restoring a filter needs the filter window's controls, so the window is made and loaded here
    // if need be, without being shown.
    hooks.RestoreFilterFromString = [this](const QString& filterString) {
        LoadFormSEFiltern().RestoreFilterFromString(filterString);
    };

    // The other direction: main window hooks that can work only with a browser. They capture its
    // pointer directly and do no null test, so they must be set only after the browser has been
    // made.
    MainWindowHooks& run = window->hooks;
    browser::FormDAZada* documents = browser_;
    run.BrowserShownTab = [documents] { return documents->SSTabDGDoku->currentIndex(); };
    run.ShowFilterResult = [documents](int tableIndex, db::Recordset* rows) {
        documents->ShowFilterResult(tableIndex, rows);
    };
    run.OfferLiftingFilter = [documents] { documents->offerLiftingFilter(); };
    // The browser's share of a database switch.
    run.CreateFilterRecordsets = [documents] { documents->CreateFilterRecordsets(); };
    run.ShowDatabaseNames = [documents] { documents->SetupBrowserTabs(); };
    run.ShowAccessLegend = [documents](const QString& legend) { documents->setAccessHeader(legend); };
    // The filter window may not exist or may be made later, so it is looked up at each call, while
    // the browser is certain to exist here.
    run.SelectFirstTabs = [this, documents] {
        documents->SelectFirstTabs();
        if (filter_)
            filter_->SSTabDGFilter->setCurrentIndex(0);
    };
    run.ShowNotificationInterval = [documents] { documents->startWorkflowTimer(); };
    run.ShowForwardingToggles = [documents] { documents->ShowForwardingToggles(); };
    // Made before the where-used views and the structure trees, because both show templates or
    // documents through these pages.
    infoPages_ = new infopages::InfoPages(state_, *browser_);
    infopages::InfoPages* pages = infoPages_;
    pages->hooks.DetachViewers = [this] { DetachViewers(state_, browser_, whereUsed_, mainWindow_->smartView()); };
    hooks.ClearGeneralPage = [pages] { pages->ClearGeneralPage(); };
    hooks.FillGeneralPage = [pages](int tableIndex, const QString& table) { pages->FillGeneralPage(tableIndex, table); };
    hooks.ShowInSmartView = [pages](const QString& fileName) { return pages->ShowInSmartView(fileName); };
    hooks.ShowTemplateInSmartView = [pages](const QString& docName, const QString& revision, const QString& fileName,
                                            const QString& path) {
        return pages->ShowTemplateInSmartView(docName, revision, fileName, path);
    };
    hooks.ClearSmartViewers = [pages] { pages->EmptyLargeViewers(); };
    whereUsed_ = new whereused::WhereUsedViews(state_, *browser_);
    whereUsed_->hooks.CmMDIStartSE = [window] { window->CmMDIStartSE_Click(); };
    whereUsed_->hooks.ShowTemplateInSmartView = [pages](const QString& docName, const QString& revision,
                                                        const QString& fileName, const QString& path) {
        return pages->ShowTemplateInSmartView(docName, revision, fileName, path);
    };
    // Last of the three, since it takes references to the pages and the where-used views and both
    // must already exist.
    structure_ = new structure::StructureView(state_, *browser_, *pages, *whereUsed_);
    structure::StructureView* trees = structure_;
    // Takes the routine for trees and not CloseOverlayPanels, because an open plot list must also
    // be written to its file before the tree is built.
    trees->hooks.CloseOverlayPanels = [this] { closeOverlaysBeforeTree(); };
    trees->hooks.CmMDIStartSE = [window] { window->CmMDIStartSE_Click(); };
    trees->hooks.StartAssociatedApplication = [this, window](const QString& path) {
        orders::StartAssociatedApplication(*state_.ui, window, path);
    };
    hooks.ShowTypeRow = [trees](int tableIndex) { trees->ShowTypeRow(tableIndex); };
    // A table whose recordset is not open is skipped, so the tree builder gets an existing
    // recordset: table 3 uses slot 2, and if that is null nothing happens.
    hooks.BuildDocumentTree = [this, trees](int tableIndex) {
        if (db::Recordset* rows = state_.TypeRecordset[size_t(tableIndex - 1)].get())
            trees->BuildDocumentTree(tableIndex, *rows);
    };
    run.CmFilternMDIGridClick = [trees] { trees->CmFilternMDIGridClick(); };
    // Queued, so GridRowChange runs from the event loop after the grid has finished changing its
    // row, not in the middle of it. The grids must already have their models here: a view gets a
    // new selection model with each setModel, and a connection to the old one would no longer
    // report rows.
    for (int tableIndex = 1; tableIndex <= 8; ++tableIndex)
        QObject::connect(documents->DataGrid[size_t(tableIndex - 1)]->selectionModel(),
                         &QItemSelectionModel::currentRowChanged, documents,
                         [documents, tableIndex] { documents->GridRowChange(tableIndex); }, Qt::QueuedConnection);
}

// The single place that makes the filter window. The hooks are wired before load so that loading
// can use them, and the sub-window is hidden so that callers who only need the filter logic do not
// make it appear. Later calls just return the existing window.
filterdialog::FormSEFiltern& FinderWindows::LoadFormSEFiltern()
{
    if (!filter_) {
        filter_ = new filterdialog::FormSEFiltern(state_);
        wireFilterHooks();
        filterWindow_ = mainWindow_->mdiArea()->addSubWindow(filter_, Qt::FramelessWindowHint);
        filterWindow_->hide();
        filter_->load();
    }
    return *filter_;
}

void FinderWindows::ShowFormSEFiltern()
{
    // Ensures that filter_ and filterWindow_ are both set before they are used below.
    LoadFormSEFiltern();
    filterWindow_->showMaximized();
    filter_->show();
    filterWindow_->raise();
    mainWindow_->mdiArea()->setActiveSubWindow(filterWindow_);
}

void FinderWindows::HideFormSEFiltern()
{
    if (filterWindow_)
        filterWindow_->hide();
}

bool FinderWindows::FormSEFilternShown() const
{
    // isHidden reports an explicit hide. Unlike a test with isVisible, it still counts the window
    // as shown while the main window itself is not on screen.
    return filterWindow_ && !filterWindow_->isHidden();
}

// The filter window can be loaded before any browser has been made, so hooks that touch browser_
// test it first or call a method that does. ShowBrowser is the one that makes a missing browser.
void FinderWindows::wireFilterHooks()
{
    filterdialog::FilterDialogHooks& hooks = filter_->hooks;
    // Without a browser the first tab, 0, is reported.
    hooks.BrowserTab = [this] { return browser_ ? browser_->SSTabDGDoku->currentIndex() : 0; };
    hooks.BuildStatusClause = [this](int tab) {
        if (browser_)
            browser_->BuildStatusClause(tab);
    };
    hooks.SetBrowserInfoHeight = [this](int twips) {
        if (browser_)
            browser_->DataGridFilterEigenMerk->setFixedHeight(ui::twipsToPixels(twips));
    };
    hooks.UnloadBrowser = [this] { UnloadFormDAZada(); };
    hooks.UnloadFormDB = [this] { mainWindow_->hideFormDB(); };
    hooks.CloseSavedFilterList = [this] {
        if (!browser_)
            return;
        browser_->ToolbarSEDok2->setStyle(finderwindows::kFilterInfoButton, ui::ButtonStyle::DropDown);
        browser_->ToolbarSEDok2->setValue(finderwindows::kFilterInfoButton, false);
        browser_->FrmInfoFilter->hide();
    };
    // The style of the buttons is the record of whether a panel is open: Check means open.
    // CloseSearchPanels sets both to Default, after which this answers false.
    hooks.SearchPanelOpen = [this] {
        return browser_ && (browser_->ToolbarSEDok2->style(finderwindows::kSearchButton) == ui::ButtonStyle::Check
                            || browser_->ToolbarSEDok2->style(finderwindows::kDateButton) == ui::ButtonStyle::Check);
    };
    hooks.CloseSearchPanels = [this] { CloseSearchPanels(); };
    // Picture numbers start at 1 and those above 6 share the sixth tab's icon: 1 gives tab 0,
    // while 6 and 8 both give tab 5. Without a browser the icon is empty.
    hooks.TabPicture = [this](int picture) {
        return browser_ ? browser_->SSTabDGDoku->tabIcon(std::min(picture, 6) - 1) : QIcon();
    };
    hooks.PressFilterButton = [this] { mainWindow_->CmFilterEigenMerkBenutzDef->click(); };
    // The other two windows are hidden first, then the browser is made if necessary and brought to
    // the front.
    hooks.ShowBrowser = [this] {
        mainWindow_->hideFormDB();
        HideFormSEFiltern();
        ShowFormDAZada();
    };
    hooks.ShowBrowserAccess = [this](const QString& caption) {
        if (browser_)
            browser_->setAccessHeader(caption);
    };
    // The model gets a plain pointer; state_ keeps owning the recordset, so a replaced recordset
    // has to be handed to the model again through this call.
    hooks.ShowTableRows = [this](int tableIndex) {
        if (browser_)
            browser_->gridModel(tableIndex)->setRecordset(state_.TypeRecordset[size_t(tableIndex - 1)].get());
    };
    hooks.ShowLiftButtonPlain = [this] {
        if (!browser_)
            return;
        browser_->ToolbarSEDok2->setButtonIcon(finderwindows::kLiftButton, browser_->images.ImgListDoku.icon(15));
        browser_->ToolbarSEDok2->setButtonToolTip(finderwindows::kLiftButton, QStringLiteral("Zum Anfang der Tabelle"));
    };
    // The context is put together afresh for each check, so it carries the current user, folders
    // and connection. The order directory goes in as a local copy, so a change to it during the
    // check does not reach state_.
    hooks.KennungExists = [this](const QString& name) {
        QString orderDirectory = state_.OrderDirectory;
        orders::OrderContext context{*state_.ui,         mainWindow_.get(), &state_.DbConnection,
                                     orders::Program::Tormida, state_.ComputerName, state_.UserName,
                                     orderDirectory,     state_.OfflineDispatchFolder};
        return orders::KennungExists(context, name);
    };
}

void FinderWindows::CloseSearchPanels()
{
    using namespace finderwindows;
    if (!browser_)
        return;
    // Lifts the filters before the layout is put back. The measures below are in twips and are
    // converted to pixels; the tab control keeps its left edge and width and changes only its top
    // and height.
    browser_->ResetFilters();
    browser_->SSTabDGDoku->setGeometry(browser_->SSTabDGDoku->x(), ui::twipsToPixels(675),
                                       browser_->SSTabDGDoku->width(), ui::twipsToPixels(7135));
    for (const int button : {kSearchButton, kDateButton}) {
        browser_->ToolbarSEDok2->setStyle(button, ui::ButtonStyle::Default);
        browser_->ToolbarSEDok2->setValue(button, false);
    }
    for (QTableView* grid : browser_->DataGrid)
        grid->setFixedHeight(ui::twipsToPixels(6420));
    // Puts the tab control above its sibling widgets, so none of them overlaps it in the restored
    // layout.
    browser_->SSTabDGDoku->raise();
}

// Needs the browser and the where-used views, so it must run after wireBrowserHooks. The message
// and delete panels get callbacks for the main window, which lets them release their toolbar
// button without knowing that window.
void FinderWindows::makeWorkflowPanels()
{
    MDIForm1* window = mainWindow_.get();
    messages_ = std::make_unique<workflow::MessagePanel>(
        state_, *browser_,
        workflow::MessagePanelLinks{[window] {
                                        window->ToolbarMidiFrm->setStyle(finderwindows::kMessagesButton,
                                                                         ui::ButtonStyle::Default);
                                        window->ToolbarMidiFrm->setValue(finderwindows::kMessagesButton, false);
                                    },
                                    [window] { window->CmMDIStartSE->click(); }});
    users_ = std::make_unique<workflow::UsersPanel>(state_, *browser_);
    favourites_ = std::make_unique<workflow::FavouritesPanel>(state_, *browser_);
    deletion_ = std::make_unique<workflow::DeletePanel>(state_, *browser_, [window] {
        window->ToolbarMidiFrm->setStyle(finderwindows::kExtrasButton, ui::ButtonStyle::DropDown);
        window->ToolbarMidiFrm->setValue(finderwindows::kExtrasButton, false);
    });
    browser::BrowserHooks& hooks = browser_->hooks;
    hooks.AddCurrentToFavourites = [this](int tab) { favourites_->addCurrentDocument(tab); };
    hooks.FillFavouritesPanel = [this](int tab) { favourites_->fillPanel(tab); };
    hooks.OpenUsersPanel = [this] { users_->open(); };
    // Only resets the main toolbar's buttons; hiding the panels is not done by this call.
    hooks.CloseMainWindowPanels = [this] { releaseMainPanelButtons(); };
    whereUsed_->hooks.AddFavourite = [this](const QString& path, const QString& name, const QString& revision) {
        favourites_->AddFavourite(path, name, revision);
    };
}

// Makes the order panel, the dispatch page and the order manager's panel from the browser's
// controls. Order matters: the dispatch page takes references to the order panel and the mail
// client, so both come first.
void FinderWindows::makeOrderPanel()
{
    browser::FormDAZada& b = *browser_;
    // Besides widgets, the bundle holds addresses of the browser's own members, such as
    // DraftDateClause and TakeOverRunning. The panel thus works on the browser's live values, and
    // must not be used once the browser is gone.
    plotlist::OrderPanelControls controls{.ToolbarSEDok3 = b.ToolbarSEDok3,
                                          .ToolbarSEDok4 = b.ToolbarSEDok4,
                                          .DataGridPlot = b.DataGridPlot,
                                          .FrmEinzelDoku = b.FrmEinzelDoku,
                                          .FrmPlotauftrag = b.FrmPlotauftrag,
                                          .FrmOrders = b.FrmOrders,
                                          .FrmPlotversand = {},
                                          .LblKopfListPlot = b.LblKopfListPlot,
                                          .LblInfo108 = b.LblInfo108,
                                          .LblPlotTask7 = b.LblPlotTask[7],
                                          .LblModellTask3 = b.LblModellTask[3],
                                          .ImgLstPlot1 = &b.images.ImgLstPlot[1],
                                          .tlbPlotOrder = b.tlbPlotOrder,
                                          .OpTabellenBOM = b.OpTabellenBOM,
                                          .CmPlotAuftrag2 = b.CmPlotAuftrag[2],
                                          .CmSendOrder = b.CmSendOrder,
                                          .ImgLstPlot0 = &b.images.ImgLstPlot[0],
                                          .TlbPlotauftrag = b.TlbPlotauftrag,
                                          .SSTabDGDoku = b.SSTabDGDoku,
                                          .ToolbarSEDok2 = b.ToolbarSEDok2,
                                          .DraftDateClause = &b.DraftDateClause,
                                          .TakeOverRunning = &b.TakeOverRunning,
                                          .ChPlotVersand = b.ChPlotVersand,
                                          .LblKopfOrders0 = b.LblKopfOrders0,
                                          .TlbOrders = b.TlbOrders,
                                          .SSTabPlotSendTo = b.SSTabPlotSendTo,
                                          .LblPlotTask = b.LblPlotTask,
                                          .LblInfo107 = b.LblInfo107,
                                          .CmPlotAuftrag0 = b.CmPlotAuftrag[0],
                                          .LblModellTask = b.LblModellTask,
                                          .TxtFolderPDF = b.TxtFolderPDF,
                                          .CmPlotAuftrag1 = b.CmPlotAuftrag[1],
                                          .CmPlotEigen = b.CmPlotEigen,
                                          .ChSavePDF = b.ChSavePDF,
                                          .DrvPDF = b.DrvPDF,
                                          .DirPDF = b.DirPDF,
                                          .FilePDF = b.FilePDF,
                                          .TbUpSpeichernInPDF = b.TbUpSpeichernInPDF};
    // The frames are copied element by element into the array left empty above, which needs at
    // least as many slots as the browser's array has.
    std::copy(b.FrmPlotversand.begin(), b.FrmPlotversand.end(), controls.FrmPlotversand.begin());
    orderPanel_ = std::make_unique<plotlist::OrderPanel>(state_, controls);
    b.hooks.ClosePlotList = [this] { orderPanel_->ClosePlotList(); };
    b.hooks.FillPlotChoiceLists = [this] { orderPanel_->FillPlotChoiceLists(); };
    // Kept in a member because the dispatch page is given a reference to it, so it has to outlive
    // that page.
    if (!mailClient_)
        mailClient_ = std::make_unique<mail::DesktopMailClient>();
    sendPage_ = std::make_unique<finderorders::SendPage>(
        state_, *orderPanel_,
        finderorders::SendPageControls{.ToolbarSEDok3 = b.ToolbarSEDok3,
                                       .ToolbarSEDok4 = b.ToolbarSEDok4,
                                       .DataGridPlot = b.DataGridPlot,
                                       .CmSendOrder = b.CmSendOrder,
                                       .CmPlotAuftrag1 = b.CmPlotAuftrag[1],
                                       .ImgLstPlot0 = &b.images.ImgLstPlot[0],
                                       .plotDispatchFrame = b.FrmPlotversand[2],
                                       .dispatchFrame = b.FrmPlotversand[5]},
        *mailClient_);
    // The link back from the order panel to the dispatch page can be set only now, since the page
    // needed the finished order panel to be made.
    orderPanel_->hooks.FillSendToNames = [this] { sendPage_->FillSendToNames(); };
    orderManager_ = new finderorders::OrderManagerPanel(state_, b);
}

// Sets the style as well as the value, because a button of an open panel may have been switched to
// another style. It touches the main window alone and so works without a browser.
void FinderWindows::releaseMainPanelButtons()
{
    using namespace finderwindows;
    ui::ToolBar& bar = *mainWindow_->ToolbarMidiFrm;
    for (const int button : {kExtrasButton, kForwardButton}) {
        bar.setStyle(button, ui::ButtonStyle::DropDown);
        bar.setValue(button, false);
    }
    bar.setStyle(kMessagesButton, ui::ButtonStyle::Default);
    bar.setValue(kMessagesButton, false);
}

void FinderWindows::writeOpenPlotList()
{
    if (!orderPanel_)
        return;
    // Both lists are checked, drawings first, and each is written only if its panel is open.
    for (const bool drawings : {true, false})
        if (orderPanel_->orderPanelOpen(drawings))
            orderPanel_->WritePlotListFile(drawings);
}

void FinderWindows::hideWorkflowPanels()
{
    using namespace finderwindows;
    // Comes before the browser test, so the main toolbar is reset even when no browser exists yet.
    releaseMainPanelButtons();
    if (!browser_)
        return;
    for (const int button : {kFavouritesButton, kUsersButton}) {
        browser_->ToolbarSEDokTop->setStyle(button, ui::ButtonStyle::Default);
        browser_->ToolbarSEDokTop->setValue(button, false);
    }
    // The forward, delete and messages panels of the main toolbar and the favourites and users
    // panels of the browser's top toolbar.
    for (QGroupBox* panel : {browser_->FrmDelete, browser_->FrmInfoToUser, browser_->FrmForward, browser_->FrmFavoriten,
                             browser_->FrmNutzer})
        panel->hide();
}

void FinderWindows::HideFormDAZada()
{
    if (browserWindow_)
        browserWindow_->hide();
}

bool FinderWindows::FormDAZadaShown() const
{
    return browserWindow_ && !browserWindow_->isHidden();
}

// Goes further than hideWorkflowPanels by disabling the user list button, which MessageUserWork is
// told about, and by releasing the saved-filter button. An open plot list is not written here, as
// closeOverlaysBeforeTree does.
void FinderWindows::CloseOverlayPanels()
{
    using namespace finderwindows;
    hideWorkflowPanels();
    if (!browser_)
        return;
    browser_->CmListBenutzer->setEnabled(false);
    browser_->ToolbarSEDok2->setStyle(kFilterInfoButton, ui::ButtonStyle::DropDown);
    browser_->ToolbarSEDok2->setValue(kFilterInfoButton, false);
}

void FinderWindows::closeOverlaysBeforeTree()
{
    using namespace finderwindows;
    hideWorkflowPanels();
    // Comes before the early return below, so the plot list is written whether or not the
    // saved-filter list is open.
    writeOpenPlotList();
    // The pressed button stands for an open saved-filter list; if it is not pressed there is
    // nothing more to close.
    if (!browser_ || !browser_->ToolbarSEDok2->value(kFilterInfoButton))
        return;
    browser_->ToolbarSEDok2->setStyle(kFilterInfoButton, ui::ButtonStyle::DropDown);
    browser_->ToolbarSEDok2->setValue(kFilterInfoButton, false);
    browser_->FrmInfoFilter->hide();
}

void FinderWindows::ShowUsageLabels(bool shown)
{
    if (!browser_)
        return;
    // These are positions in LblInfo, which must therefore have more than 40 entries.
    for (const size_t label : {8, 9, 39, 40})
        browser_->LblInfo[label]->setVisible(shown);
}

void FinderWindows::ShowOrderLabels(bool shown)
{
    if (!browser_)
        return;
    browser_->LblInfo92->setVisible(shown);
    browser_->LblInfo93->setVisible(shown);
}

QWidget* FinderWindows::OverlayPanel(int button) const
{
    using namespace finderwindows;
    if (!browser_)
        return nullptr;
    // Button 10 gives the delete panel and 12 the user panel; any other number, not just 14, ends
    // up at the forward panel.
    if (button == kExtrasButton)
        return browser_->FrmDelete;
    return button == kForwardButton ? browser_->FrmInfoToUser : browser_->FrmForward;
}

void FinderWindows::ShowOwnMessages()
{
    if (!browser_ || !messages_)
        return;
    // The click comes first, so that its handler has run before the lines below choose the normal
    // view; in the reverse order it could undo what they set.
    messages_->CmForwardMDIClickButton->click();
    messages_->ChForwardAll->hide();
    browser_->TbarForwardVerw->hide();
    browser_->TbarForwardVerl->raise();
    browser_->TbarForwardVerl->show();
    browser_->FrmForwardMessage->show();
}

void FinderWindows::FillForwardUserList()
{
    if (!browser_)
        return;
    // The same picture is used for all the user labels, taken from the main window's image list at
    // a size of 240 twips converted to pixels.
    const QPixmap symbol =
        mainWindow_->ImgListMDI.icon(finderwindows::kUserSymbol).pixmap(ui::twipsToPixels(240));
    startup::FillForwardUserList(state_.DbConnection, *state_.ui, mainWindow_.get(),
                                 browser_->forwardUserControls(symbol));
}

void FinderWindows::UnloadFormDAZada()
{
    // browser_ stays set here, so a later ShowFormDAZada does not build or load a second browser.
    if (browser_)
        browser_->unload();
}

}  // namespace app
