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
namespace filterdialog {
class FormSEFiltern;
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
    // The filter window; null until it is first shown or loaded.
    filterdialog::FormSEFiltern* filterWindow() const { return filter_; }

private:
    void ShowFormDAZada();
    void HideFormDAZada();
    bool FormDAZadaShown() const;
    void CloseOverlayPanels();
    void ShowUsageLabels(bool shown);
    void FillForwardUserList();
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

    TormidaState& state_;
    std::unique_ptr<MDIForm1> mainWindow_;
    browser::FormDAZada* browser_ = nullptr;  // owned by its MDI sub-window
    QMdiSubWindow* browserWindow_ = nullptr;
    filterdialog::FormSEFiltern* filter_ = nullptr;  // owned by its MDI sub-window
    QMdiSubWindow* filterWindow_ = nullptr;
    std::unique_ptr<workflow::WorkflowControls> workflowControls_;  // the browser's workflow watch
};

}  // namespace app
