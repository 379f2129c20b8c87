#pragma once
// Tormida's main window and its document browser wired together: the browser lives in the
// main window's MDI area, made and loaded the first time it is shown, and each window's
// hooks call the other's procedures.

#include <memory>

class MDIForm1;
class QMdiSubWindow;
class QWidget;
struct TormidaState;
namespace browser {
class FormDAZada;
}
namespace finderorders {
class OrderManagerPanel;
class SendPage;
}
namespace mail {
class MailClient;
}
namespace filterdialog {
class FormSEFiltern;
}
namespace infopages {
class InfoPages;
}
namespace plotlist {
class OrderPanel;
}
namespace structure {
class StructureView;
}
namespace whereused {
class WhereUsedViews;
}
namespace workflow {
class DeletePanel;
class FavouritesPanel;
class MessagePanel;
class UsersPanel;
struct WorkflowControls;
}

namespace app {

class FinderWindows {
public:
    // Makes the main window (not yet loaded) with its browser hooks pointing here.
    explicit FinderWindows(TormidaState& state);
    ~FinderWindows();
    FinderWindows(const FinderWindows&) = delete;
    FinderWindows& operator=(const FinderWindows&) = delete;

    // The main window.
    MDIForm1& mainWindow() const { return *mainWindow_; }
    // The browser; null until the main window first shows it.
    browser::FormDAZada* documentBrowser() const { return browser_; }
    // The filter window; null until it is first shown or loaded.
    filterdialog::FormSEFiltern* filterWindow() const { return filter_; }
    // The browser's controls of the workflow watch; null until the browser is made.
    workflow::WorkflowControls* workflowControls() const { return workflowControls_.get(); }
    // The browser's workflow panels; null until the browser is made.
    workflow::MessagePanel* messagePanel() const { return messages_.get(); }
    workflow::UsersPanel* usersPanel() const { return users_.get(); }
    workflow::FavouritesPanel* favouritesPanel() const { return favourites_.get(); }
    workflow::DeletePanel* deletePanel() const { return deletion_.get(); }
    // The browser's information pages; null until the browser is made.
    infopages::InfoPages* infoPages() const { return infoPages_; }
    // The browser's where-used views; null until the browser is made.
    whereused::WhereUsedViews* whereUsedViews() const { return whereUsed_; }
    // The plot and dispatch list's order panel; null until the browser is made.
    plotlist::OrderPanel* orderPanel() const { return orderPanel_.get(); }
    // The plot list's dispatch page; null until the browser is made.
    finderorders::SendPage* sendPage() const { return sendPage_.get(); }
    // The order manager's panel; null until the browser is made.
    finderorders::OrderManagerPanel* orderManagerPanel() const { return orderManager_; }
    // The browser's structure trees, once the browser exists.
    structure::StructureView* structureView() const { return structure_; }

private:
    void ShowFormDAZada();
    void HideFormDAZada();
    bool FormDAZadaShown() const;
    void CloseOverlayPanels();
    void ShowUsageLabels(bool shown);
    // The drawing task menu's headings, shown while the offline orders go to Drucklan.
    void ShowOrderLabels(bool shown);
    void FillForwardUserList();
    // The browser's panel of main toolbar button 10, 12 or 14; null before the browser is made.
    QWidget* OverlayPanel(int button) const;
    // The message panel filled with the user's messages, in its normal (not management) view.
    void ShowOwnMessages();
    void UnloadFormDAZada();
    void wireBrowserHooks();
    // The filter window made and loaded on first use.
    filterdialog::FormSEFiltern& LoadFormSEFiltern();
    void ShowFormSEFiltern();
    void HideFormSEFiltern();
    bool FormSEFilternShown() const;
    void wireFilterHooks();
    // The browser's search and date panels closed with every filter lifted, in its start layout.
    void CloseSearchPanels();
    void makeWorkflowPanels();
    void makeOrderPanel();
    void releaseMainPanelButtons();
    // The five overlay panels hidden and every button that opens one released.
    void hideWorkflowPanels();
    // An open plot list written to its work file, the panel left open.
    void writeOpenPlotList();
    // Before a structure tree is built: the workflow panels and an open saved-filter list
    // closed, an open plot list written to its work file.
    void closeOverlaysBeforeTree();

    TormidaState& state_;
    std::unique_ptr<MDIForm1> mainWindow_;
    browser::FormDAZada* browser_ = nullptr;  // owned by its MDI sub-window
    QMdiSubWindow* browserWindow_ = nullptr;
    filterdialog::FormSEFiltern* filter_ = nullptr;  // owned by its MDI sub-window
    QMdiSubWindow* filterWindow_ = nullptr;
    infopages::InfoPages* infoPages_ = nullptr;  // owned by the browser
    whereused::WhereUsedViews* whereUsed_ = nullptr;  // owned by the browser
    structure::StructureView* structure_ = nullptr;  // owned by the browser
    std::unique_ptr<workflow::WorkflowControls> workflowControls_;  // the browser's workflow watch
    std::unique_ptr<workflow::MessagePanel> messages_;
    std::unique_ptr<workflow::UsersPanel> users_;
    std::unique_ptr<workflow::FavouritesPanel> favourites_;
    std::unique_ptr<workflow::DeletePanel> deletion_;
    std::unique_ptr<mail::MailClient> mailClient_;  // the desktop's, for the direct e-mail
    std::unique_ptr<plotlist::OrderPanel> orderPanel_;
    std::unique_ptr<finderorders::SendPage> sendPage_;
    finderorders::OrderManagerPanel* orderManager_ = nullptr;  // owned by the browser
};

}  // namespace app
