#pragma once
// Tormida's MDI main window MDIForm1: the side bar of the three pages, the main toolbar,
// the status bar of the database-change watch, the two watch timers, the hidden buttons
// through which other windows trigger work, and the short-lived link to the CAD system.

#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/FileUIEvents.h"
#include "platform/ui/ImageList.h"
#include "tormida/mainwindow/MainWindowHooks.h"

#include <QMainWindow>

#include <cstdint>
#include <functional>
#include <memory>

class FormDB;
namespace finder { class frmSmartView; }
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QTimer;
class SideBarImage;
class SideBarLabel;
class SideBarPanel;
struct TormidaState;
namespace cad { class Application; class Document; class EventHook; }
namespace db {
class Recordset;
}
namespace ui {
class PanelStatusBar;
class ToolBar;
}  // namespace ui

class MDIForm1 : public QMainWindow {
    Q_OBJECT

public:
    explicit MDIForm1(TormidaState& state, QWidget* parent = nullptr);
    ~MDIForm1() override;

    // The load: fixed size, side-bar pictures, toolbar layout, status bar, the first page
    // (start page without a database, DbPath then emptied; else the browser), caption,
    // the watches, the CAD link for this computer's check-ins and outs, and the check
    // against a second finder. A failure before the browser is shown ends the program
    // after its warning and the error box.
    void load();
    // Sets the caption from the database path: "<DbPath>    Tormida Version 2.7.0".
    void updateCaption();
    // The MDI area that holds the pages.
    QMdiArea* mdiArea() const { return mdiArea_; }
    // The start page; the first access creates and loads it (hidden).
    FormDB& formDB();
    // The viewer window; the first access creates it (not loaded).
    finder::frmSmartView& smartView();
    // True once the start page has been loaded.
    bool formDBLoaded() const { return formDB_ != nullptr; }
    // True when the start page has been loaded and is shown.
    bool formDBShown() const;
    // Hides the start page when it has been loaded.
    void hideFormDB();

    // The page switches of the side bar.
    void ShowStartPage();
    void ShowBrowserPage();
    void ShowFilterPage();

    // The main toolbar's layout by installation, rights, events flag and forwarding.
    void applyToolbarLayout();
    // The toolbar and side bar when the start page switches the following of events.
    void showEventsLayout(bool following);

    // Attaches to a running CAD application (never starts one); with ActiveFinderFlag 1
    // also hooks its application and file-interface events. Silent on failure.
    void ConnectSolidEdge();
    // The hidden button "StartSE" (only while the browser is shown): the browser's selected
    // document to the CAD system, refused with a warning when the application has it open
    // already; in a view-only installation into the viewer window instead.
    void CmMDIStartSE_Click();
    // The main toolbar's commands by caption: "Bearbeiten" (as "StartSE" without the viewer
    // road), "Einfügen Baugr." (prepares the place-part request with the selected file),
    // "Plazieren Zchn.", "SmartViewer" (the selected file into the viewer window unless the
    // CAD system has it open), the browser's panels "Extras", "Weiterleiten" and
    // "Nachrichten...." (opened one at a time, closed by a second press) and "Beenden" (an
    // open plot list written, then the program ended). Only "Beenden" and the refusals of
    // the forwarding switch act while the browser is hidden. A failure is reported.
    void ToolbarMidiFrm_ButtonClick(int index);
    // The arrow of a drop-down button: as a click for "Extras" and "Weiterleiten", else nothing.
    void ToolbarMidiFrm_ButtonDropDown(int index);
    // Opens the selected document in the CAD application, starting one when none runs: an
    // editable document gets this user's work row, a read-only one loses it (after the
    // status question or the in-use notice), another user's document in work is closed
    // again. Every road ends with the application released; failures are reported.
    void EditWithSolidEdge();
    // Prepares the CAD system's next place-part request in the active assembly: true (the
    // main window minimised, the CAD windows restored, still attached) when an assembly is
    // active and docType is a model; otherwise a warning and false.
    bool InsertIntoAssembly(int16_t docType);
    // Answers a place-part request with PendingPlaceFile and releases the CAD system; with
    // nothing pending the request is left unanswered and the link stays.
    void OnPlacePartUI(QString& fileName);
    // Links the selected model to the active drawing (left unsaved); otherwise a warning.
    void PlaceOnDrawing();
    // The type of the active CAD document: 0 when not attached or when none is active.
    int16_t ActiveDocTypeOrZero() const;
    // Drops the CAD link: SERunning off, both event links and the application released.
    void releaseSolidEdge();

    // Starts the two watches with WriteDbInterval (the check-in/out watch by its switch).
    void startWatches();
    // The timers' ticks and the hidden buttons' clicks.
    void TimerDBUpdate_Timer();
    void TimerCheckInOut_Timer();
    void CmEventSEaufON_Click();
    void CmEventSEaufOFF_Click();
    // The hidden button "Filtern": the browser's "Zurück" lifts the filter, the dialog's
    // wildcard values go into the slots, then the filter run.
    void CmFilterEigenMerkBenutzDef_Click();
    // Filters the browser's shown table by the kind of the filter dialog's shown page: the
    // property stages (page 0), the characteristic stages with the main-value ranges
    // (page 1) or the user-defined-property filter into the table's result (page 2), and
    // shows the outcome with the filter information. A failure shows its box and the error box.
    void FilterEigenMerkBenutzDef();

    SideBarPanel* Picture0;
    SideBarImage* ImgStart;
    SideBarLabel* LblStart;
    SideBarImage* ImgDAZada;
    SideBarLabel* LblDAZada;
    SideBarImage* ImgSEFilter;
    SideBarLabel* LblSEFilter;
    ui::ImageList ImageList1;  // 1 start page, 2 browser (events off), 3 filter dialog, 4 browser (events on)
    ui::ToolBar* ToolbarMidiFrm;
    ui::ImageList ImgListMDI;
    ui::PanelStatusBar* StatusBarUpdate;
    QTimer* TimerDBUpdate;
    QTimer* TimerCheckInOut;
    QPushButton* CmMDIStartSE;
    QPushButton* CmEventSEaufON;
    QPushButton* CmEventSEaufOFF;
    QPushButton* CmFilterEigenMerkBenutzDef;
    QString StartSEViewerFile;  // the file "StartSE" last handed to the viewer window
    QString ToolbarViewerFile;  // the file "SmartViewer" last handed to the viewer window

    MainWindowHooks hooks;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The CAD events the window follows: the application's end and the place-part request.
    class SolidEdgeEvents : public cad::ApplicationEvents, public cad::FileUIEvents {
    public:
        explicit SolidEdgeEvents(MDIForm1& window) : window_(window) {}
        void beforeQuit() override;
        void onPlacePartUI(QString& fileName) override;

    private:
        MDIForm1& window_;
    };

    void buildSideBar();
    void connectSideBar();
    void buildToolbar();
    void showPage(FormDB& page);
    void setupChangePanels();
    void reconcileAtStart();
    void unhookSolidEdgeEvents();
    // Binds both event sinks to application; a failing binding is passed over.
    void hookSolidEdgeEvents(cad::Application& application);
    // Restores the CAD application and its active window and minimises the main window.
    void restoreSolidEdge();
    // The selected file to the CAD system unless the application has it open already.
    void editUnlessOpen();
    // The commands of ToolbarMidiFrm_ButtonClick; they may throw.
    void toolbarCommand(const QString& caption);
    // The selected file's missing-file box under title.
    void informMissingFile(const QString& title, const QString& path);
    // The browser's panel of main toolbar button 10, 12 or 14 closed when open, else opened
    // alone and placed; prepare runs between closing the others and the opening.
    void togglePanel(int button, const std::function<void()>& prepare);
    // With the forwarding switch off the box that names the missing setting; true then.
    bool forwardSwitchRefuses(const QString& title, const QString& firstLine);
    // "Beenden": an open plot list written to its work file, then the window closed.
    void endFromToolbar();
    // The selected file into the viewer window (its warning for a missing file); another
    // file than lastFile reloads an open window, the same only brings it up.
    void showInViewer(const QString& selected, QString& lastFile);
    // ConnectSolidEdge, else a new application placed and shown; false after its warning.
    bool attachOrStartSolidEdge();
    // The steps of EditWithSolidEdge from the reconciliation on; they may throw.
    void editSteps(std::shared_ptr<cad::Document>& opened);
    void SolidEdgeBeforeQuit();
    void setBrowserPicture(bool following);
    // Shows the rows of a filter run in the table's grid with the filter information.
    void showFilterRunResult(int tableIndex, db::Recordset& rows);

    TormidaState& state_;
    QMdiArea* mdiArea_;
    FormDB* formDB_ = nullptr;
    finder::frmSmartView* smartView_ = nullptr;
    QMdiSubWindow* formDBWindow_ = nullptr;
    SolidEdgeEvents solidEdgeEvents_;
    std::unique_ptr<cad::EventHook> objSEAppEvents;
    std::unique_ptr<cad::EventHook> objSEFileUIEvents;
    bool unloaded_ = false;
};
