#pragma once
// Tormida's main window and its document browser wired together: the browser lives in the
// main window's MDI area, made and loaded the first time it is shown, and each window's
// hooks call the other's procedures.

#include <memory>

class MDIForm1;
class QMdiSubWindow;
struct TormidaState;
namespace browser {
class FormDAZada;
}
namespace infopages {
class InfoPages;
}
namespace whereused {
class WhereUsedViews;
}
namespace workflow {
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
    // The browser's information pages; null until the browser is made.
    infopages::InfoPages* infoPages() const { return infoPages_; }
    // The browser's where-used views; null until the browser is made.
    whereused::WhereUsedViews* whereUsedViews() const { return whereUsed_; }

private:
    void ShowFormDAZada();
    void HideFormDAZada();
    bool FormDAZadaShown() const;
    void CloseOverlayPanels();
    void ShowUsageLabels(bool shown);
    void FillForwardUserList();
    void UnloadFormDAZada();
    void wireBrowserHooks();

    TormidaState& state_;
    std::unique_ptr<MDIForm1> mainWindow_;
    browser::FormDAZada* browser_ = nullptr;  // owned by its MDI sub-window
    QMdiSubWindow* browserWindow_ = nullptr;
    infopages::InfoPages* infoPages_ = nullptr;  // owned by the browser
    whereused::WhereUsedViews* whereUsed_ = nullptr;  // owned by the browser
    std::unique_ptr<workflow::WorkflowControls> workflowControls_;  // the browser's workflow watch
};

}  // namespace app
