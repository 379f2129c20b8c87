#pragma once
// Brenvik's main window MDIBrenvik: the side bar of the four pages, the status bar of the
// database-change watch, the three watch timers and the two hidden buttons through which
// other windows switch the following of the CAD events on and off.

#include "brenvik/mainwindow/MainWindowHooks.h"
#include "brenvik/mainwindow/StartPageHost.h"
#include "platform/ui/ImageList.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class FormAssistentSE;
class FormDozezazAZ;
class FormNeuSE;
class FormStart;
class QPushButton;
class QTimer;
class SideBarImage;
class SideBarLabel;
class SideBarPanel;
class SolidEdgeEventSink;
struct BrenvikState;
namespace cad { class Document; class EventHook; }
namespace ui { class PanelStatusBar; }

class MDIBrenvik : public QMainWindow, public StartPageHost {
    Q_OBJECT

public:
    explicit MDIBrenvik(BrenvikState& state, QWidget* parent = nullptr);
    ~MDIBrenvik() override;

    // The load event: fixed size, timers, status-bar panels, side-bar pictures, the first
    // page, the caption, the check against a second Brenvik. A failure ends the program
    // after its warning and the error box.
    void load();
    // The unload: the start page's settings, the workbench's unload, the working folders, this computer's
    // check-outs, the release of the connection and the CAD objects. Runs once.
    void unload();
    // Sets the caption "<DbPath>    Brenvik Version 2.x.y" from the state.
    void updateCaption() override;
    // Sets the caption for dbPath (empty while a database switch is pending).
    void setCaption(const QString& dbPath) override;

    // The timers' ticks and the hidden buttons' clicks.
    void TimerActiveSE_Timer();
    void TimerDBUpdate_Timer();
    void TimerCheckInOut_Timer();
    void CmEventSEaufON_Click();
    void CmEventSEaufOFF_Click();

    // The hook step's work: releases the application events, attaches to the CAD
    // application and, while events are followed (EventsActive 1) and it runs, hooks the
    // application and file-interface events; true when hooked. May throw.
    bool HookSolidEdgeEvents();
    // Releases the application events; the file-interface events stay hooked.
    void ReleaseApplicationEvents();
    // Prepares the new-document page and the workbench for the unsaved active document of
    // type SEActiveDocType (nothing for 0) and shows the page; a failure is reported.
    void DocSolidEdgeActiveDocNew();

    // The handlers of the CAD application's events; each traps and reports its failures.
    // Another document became active: its type preselected on the new-document page, the
    // workbench's editable document with waiting data saved through the CAD system.
    void objSEAppEvents_AfterActiveDocumentChange();
    // Once per announced change: the active document onto the workbench (a saved file) or
    // the new-document page (never saved).
    void objSEAppEvents_AfterWindowActivate();
    // The workbench's document is finished when the CAD system closes it.
    void objSEAppEvents_BeforeDocumentClose(const std::shared_ptr<cad::Document>& document);
    // The workbench's document is brought in line with its row before the CAD system writes it.
    void objSEAppEvents_BeforeDocumentSave(const std::shared_ptr<cad::Document>& document);
    // The CAD system wrote a document: when a save under a new name renamed the workbench's
    // document, its old name is finished as at a close and the renamed document is read as a
    // newly active one.
    void objSEAppEvents_AfterDocumentSave(const std::shared_ptr<cad::Document>& document);
    // The CAD system ends: the records emptied, the application released, polling resumed.
    void objSEAppEvents_BeforeQuit();
    // A part is created inside the assembly: the new-document page without the drawing option.
    void objSEFileUIEvents_OnCreateInPlacePartUI();
    // A new file is started: a revision or copy task is left, the new-document page shown.
    void objSEFileUIEvents_OnFileNewUI();

    // The hooked event sinks; destroying one releases it.
    std::unique_ptr<cad::EventHook> objSEAppEvents;
    std::unique_ptr<cad::EventHook> objSEFileUIEvents;

    // The pages; the first access creates and loads a page (hidden).
    FormStart& formStart();
    FormDozezazAZ& formDozezazAZ();
    FormNeuSE& formNeuSE();
    FormAssistentSE& formAssistentSE();
    // True when the page has been created and is not hidden.
    bool startPageShown() const;
    bool workbenchShown() const;
    bool newDocPageShown() const;
    bool assistantShown() const;

    // Shows the page the start page was called from (ReturnPage 1 the new-document page,
    // 2 the workbench) and hides the others; 0 shows none.
    void showReturnPage() override;
    // After a database switch: with an interval, the event hook (when events are followed),
    // the change watch and, by the check-in/out setting, its watch run at that interval.
    void rearmWatchTimers();
    // Gives the side bar's workbench item the picture of followed (5) or ignored (3) events.
    void setSideBarEventsPicture(bool following);

    // The settings loader the database switch runs on fresh settings; true on success.
    std::function<bool(BrenvikState&)> settingsLoader;

    // What the start page needs of this window.
    QWidget* hostWindow() override { return this; }
    QIcon eventsPicture(bool following) const override;
    void followCadEvents(bool following) override;
    void layoutForSpecialTable(bool special) override;
    bool loadDatabaseSettings(BrenvikState& loading) override { return settingsLoader(loading); }
    void takeSwitchedDatabase() override;
    void closeProgram() override { close(); }

    // The state the window works on.
    BrenvikState& state() { return state_; }

    SideBarPanel* Picture0;
    QPushButton* CmEventSEaufON;
    QPushButton* CmEventSEaufOFF;
    SideBarImage* ImageStart;
    SideBarImage* ImageNeuSE;
    SideBarImage* ImageDozezazAZ;
    SideBarImage* ImageAssistent;
    SideBarLabel* LabelStart;
    SideBarLabel* LabelNeuSE;
    SideBarLabel* LabelDozezazAZ;
    SideBarLabel* LabelAssistent;
    ui::ImageList ImageList1;  // 1 start, 2 new, 3 existing (events off), 4 assistant, 5 existing (events on)
    ui::PanelStatusBar* StatusBarZustandDB;
    QTimer* TimerActiveSE;
    QTimer* TimerDBUpdate;
    QTimer* TimerCheckInOut;

    MainWindowHooks hooks;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Points the workbench's header, toolbar, revision-grid and task-frame hooks at their procedures.
    void connectWorkbenchLayout();
    void buildSideBar();
    void connectSideBar();
    void loadSteps();
    // Puts right what this user's work on this computer left unfinished when its program
    // ended in the middle: deletions whose files were set aside, reservations no document took.
    void settleLeftWork();
    void startTimers();
    void chooseFirstPage();
    void loadActiveDocumentPage();
    void SaveWorkingFolder(int typeIndex, const QString& typeWord, const QString& typeCaption);
    void unloadSteps();
    void placePage(QWidget* page);
    // Finishes the workbench's document at its close: links, check-out row, messages,
    // last-used list, emptied boxes, the information frame in place of its task frame; a
    // failure is reported and ends it.
    void StoreDocumentBeforeSwitch(const QString& path);
    void storeDocumentSteps(const QString& path);
    // The steps of the handlers; they may throw.
    void afterWindowActivateSteps();
    void readActivatedDocument();
    void beforeDocumentCloseSteps(const std::shared_ptr<cad::Document>& document);
    void beforeDocumentSaveSteps(const std::shared_ptr<cad::Document>& document);
    void followRenamedDocument(const std::shared_ptr<cad::Document>& document, const QString& previousPath);
    void activeDocNewSteps();

    BrenvikState& state_;
    QWidget* client_;
    FormStart* formStart_ = nullptr;
    FormDozezazAZ* formDozezazAZ_ = nullptr;
    FormNeuSE* formNeuSE_ = nullptr;
    FormAssistentSE* formAssistentSE_ = nullptr;
    bool unloaded_ = false;
    std::unique_ptr<SolidEdgeEventSink> eventSink_;
    // The workbench's document from its before-save event to its after-save event.
    std::shared_ptr<cad::Document> savingShown_;
};
