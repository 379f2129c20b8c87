#pragma once
// The procedures of other libraries the workbench calls: the special-table layout, the
// loaders and the part replacement behind the file browser, the workflow timer and
// notification toggles, the image points, the main window's check of the CAD system and
// the reconciliation of check-outs. The main window points every hook at its procedure
// when it creates the workbench; a hook has no default. Tests install recorders
// (WorkbenchHooksRecorder.h) and replace a single hook to steer it.

#include <QString>
#include <QStringList>

#include <functional>

struct WorkbenchHooks {
    std::function<void(bool special)> LayoutForSpecialTable;
    std::function<void()> TimerWorkflow;                // the workflow timer's tick
    std::function<void(int index)> TggBtForward;        // a notification toggle changed
    // Enters an additional document into the CAD file's properties at once.
    std::function<void(const QString& filePath, const QString& documentPath)> AddZusDokuToFile;
    std::function<void(const QString& mode)> ReconcileCheckOuts;  // "OUT" at exit
    // The header, toolbars and task frames that fit the workbench to its document.
    std::function<void(int label, int status, const QString& editor)> ShowStatusLabel;
    std::function<void(const QString& mode)> ShowToolbarBestandTop;  // "YES", "NO" or "YESNO"
    std::function<void(const QString& mode)> ShowToolbarBestandB;    // "YES" or "NO"
    std::function<void()> ResetTopToolbarButtons;
    std::function<void()> ResetRevisionGrid;
    std::function<void(const QString& task)> SwitchTaskFrame;
    std::function<void()> LoadDocumentFromFile;     // reads CurrentDocument's closed file onto the workbench
    std::function<void()> ReadActiveDocument;       // reads the CAD application's active document onto the workbench
    std::function<void(const QString& path)> AddLastUsedDocument;  // puts the path into the last-used list
    std::function<void(const QString& path)> ReadExchangeFile;     // takes the file as the replacement part
    std::function<void()> CloseCompanionWindows;    // bill of materials, exchange wizard, viewer, picker
    std::function<void()> HideNewDocumentPages;     // hides the new-document page and the naming assistant
    std::function<void()> ResetNewDocumentChoice;   // the new-document page's type and names emptied
    std::function<void(const QString& path)> OpenInSolidEdge;  // opens a file in the CAD system
    std::function<void()> CmEventSEaufON;           // the main window hooks the CAD events again
    // Bringing documents onto the workbench and the lists beside it.
    std::function<void()> ReadDocumentFile;         // loads CurrentDocument's filename
    std::function<void()> CreateRecordsetForward;   // builds and binds the message list
    // The task menu's helpers: the shown document is the active one (false after the
    // reason was told; the recorder answers true), the record of the title block, the
    // replacement part's proposals, the order manager and the model-data take-over
    // (mode 1 the change data, 10 all data; the recorder answers false).
    std::function<bool()> CheckActiveDocumentMatches;
    std::function<void()> CollectEditedDocument;
    std::function<void()> FindHighestRevision;
    std::function<void()> frmManageOrders;
    std::function<void()> frmExchange;
    std::function<bool(int mode)> GetModelData;
    // The top toolbar's procedures: leaving the shown document, the name-and-revision check
    // and collecting the workbench into EditedDocument (false after a told reason; the
    // recorder answers true), the viewer window and the end of the program.
    std::function<void()> LeaveExistingDocument;
    std::function<bool()> CheckDocNameAndRevision;
    std::function<bool()> CollectFormProperties;
    std::function<void()> ShowSmartView;
    std::function<void()> UnloadMainWindow;
    std::function<void()> ClearChangeDatePanels;  // the main window's change dates of the five tables emptied

    QStringList calls;  // the calls a test's recorders saw, in order
};
