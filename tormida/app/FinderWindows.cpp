#include "tormida/app/FinderWindows.h"

#include "common/startup/ForwardUserList.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "tormida/app/ViewerClearing.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/plotlist/OrderPanel.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/workflow/DeletePanel.h"
#include "tormida/workflow/FavouritesPanel.h"
#include "tormida/workflow/InUseNotices.h"
#include "tormida/workflow/MessagePanel.h"
#include "tormida/workflow/UsersPanel.h"
#include "tormida/workflow/WorkflowWatch.h"

#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QItemSelectionModel>
#include <QTabWidget>
#include <QTableView>

namespace app {

namespace finderwindows {

// The main toolbar's buttons that open the browser's overlay panels.
constexpr int kExtrasButton = 10;
constexpr int kForwardButton = 12;
constexpr int kMessagesButton = 14;
// The browser's toolbar button that opens its filter-information panel.
constexpr int kFilterInfoButton = 6;
// The browser's top toolbar buttons of the favourites and users panels.
constexpr int kFavouritesButton = 12;
constexpr int kUsersButton = 14;
// The main window's picture of a user on the forwarding labels.
constexpr int kUserSymbol = 7;

}  // namespace finderwindows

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
    hooks.FillForwardUserList = [this] { FillForwardUserList(); };
    hooks.UnloadFormDAZada = [this] { UnloadFormDAZada(); };
    hooks.DetachViewers = [this] { DetachViewers(state_, browser_, mainWindow_->smartView()); };
    hooks.MessageUserWork = [this](int16_t& kind, const QString& path) {
        return workflow::MessageUserWork(state_, kind, path, browser_ && browser_->CmListBenutzer->isEnabled());
    };
    hooks.CmStartPartVonDB = [this] {
        if (!browser_)
            ShowFormDAZada();
        browser_->CmStartPartVonDBClick();
    };
}

FinderWindows::~FinderWindows() = default;

void FinderWindows::ShowFormDAZada()
{
    if (!browser_) {
        browser_ = new browser::FormDAZada(state_);
        wireBrowserHooks();
        makeWorkflowPanels();
        makeOrderPanel();
        browserWindow_ = mainWindow_->mdiArea()->addSubWindow(browser_, Qt::FramelessWindowHint);
        browserWindow_->showMaximized();
        browser_->load();
    }
    // The browser fills the main window's document area.
    browserWindow_->showMaximized();
    browser_->show();
    browserWindow_->raise();
    mainWindow_->mdiArea()->setActiveSubWindow(browserWindow_);
}

void FinderWindows::wireBrowserHooks()
{
    browser::BrowserHooks& hooks = browser_->hooks;
    MDIForm1* window = mainWindow_.get();
    hooks.DetachViewers = [this] { DetachViewers(state_, browser_, mainWindow_->smartView()); };
    workflowControls_ = std::make_unique<workflow::WorkflowControls>();
    workflow::WorkflowControls& watch = *workflowControls_;
    watch.TggBtForward = {browser_->TggBtForward[0], browser_->TggBtForward[1]};
    watch.LblMsgForward = {browser_->LblMsgForward[0], browser_->LblMsgForward[1]};
    watch.lampOn = browser_->images.ImgForward.icon(7);
    watch.lampOff = browser_->images.ImgForward.icon(8);
    watch.TimerWorkflow = browser_->TimerWorkflow;
    watch.loading = [this] { return browser_->Loading; };
    hooks.TimerWorkflow = [this] { workflow::TimerWorkflow_Timer(state_, *workflowControls_); };
    hooks.TggBtForwardChanged = [this](int index) { workflow::TggBtForward_Click(state_, *workflowControls_, index); };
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
    run.SelectFirstTabs = [documents] { documents->SelectFirstTabs(); };
    run.ShowNotificationInterval = [documents] { documents->startWorkflowTimer(); };
    run.ShowForwardingToggles = [documents] { documents->ShowForwardingToggles(); };
    // The viewer page without the review rows, which come with the information pages.
    hooks.ShowTemplateInSmartView = [documents](const QString&, const QString&, const QString&,
                                                const QString& filename) {
        return documents->showFileInViewerPage(filename);
    };
    hooks.ClearSmartViewers = [documents] { documents->clearViewerPage(); };
    // The chosen document follows the current row; its tree comes with the structure view.
    // A document's tree is rebuilt: the overlay panels close first.
    hooks.ShowTypeRow = [this, documents](int tableIndex) {
        hideWorkflowPanels();
        writeOpenPlotList();
        documents->readCurrentDocument(tableIndex);
    };
    hooks.BuildDocumentTree = [documents](int tableIndex) { documents->readCurrentDocument(tableIndex); };
    for (int tableIndex = 1; tableIndex <= 8; ++tableIndex)
        QObject::connect(documents->DataGrid[size_t(tableIndex - 1)]->selectionModel(),
                         &QItemSelectionModel::currentRowChanged, documents,
                         [documents, tableIndex] { documents->GridRowChange(tableIndex); }, Qt::QueuedConnection);
}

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
    hooks.CloseMainWindowPanels = [this] { releaseMainPanelButtons(); };
}

void FinderWindows::makeOrderPanel()
{
    browser::FormDAZada& b = *browser_;
    orderPanel_ = std::make_unique<plotlist::OrderPanel>(
        state_, plotlist::OrderPanelControls{b.ToolbarSEDok3, b.ToolbarSEDok4, b.DataGridPlot, b.FrmEinzelDoku,
                                             b.FrmPlotauftrag, b.FrmPlotversand[0], b.FrmPlotversand[9],
                                             b.FrmPlotversand[18], b.FrmOrders, b.LblKopfListPlot, b.LblPlotTask[7],
                                             b.LblModellTask[3], &b.images.ImgLstPlot[1], b.tlbPlotOrder,
                                             b.OpTabellenBOM, b.CmPlotAuftrag[2], &b.images.ImgLstPlot[0]});
    b.hooks.ClosePlotList = [this] { orderPanel_->ClosePlotList(); };
}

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
    for (const bool drawings : {true, false})
        if (orderPanel_->orderPanelOpen(drawings))
            orderPanel_->WritePlotListFile(drawings);
}

void FinderWindows::hideWorkflowPanels()
{
    using namespace finderwindows;
    releaseMainPanelButtons();
    if (!browser_)
        return;
    for (const int button : {kFavouritesButton, kUsersButton}) {
        browser_->ToolbarSEDokTop->setStyle(button, ui::ButtonStyle::Default);
        browser_->ToolbarSEDokTop->setValue(button, false);
    }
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

void FinderWindows::ShowUsageLabels(bool shown)
{
    if (!browser_)
        return;
    for (const size_t label : {8, 9, 39, 40})
        browser_->LblInfo[label]->setVisible(shown);
}

void FinderWindows::FillForwardUserList()
{
    if (!browser_)
        return;
    const QPixmap symbol =
        mainWindow_->ImgListMDI.icon(finderwindows::kUserSymbol).pixmap(ui::twipsToPixels(240));
    startup::FillForwardUserList(state_.DbConnection, *state_.ui, mainWindow_.get(),
                                 browser_->forwardUserControls(symbol));
}

void FinderWindows::UnloadFormDAZada()
{
    if (browser_)
        browser_->unload();
}

}  // namespace app
