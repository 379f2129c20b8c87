#pragma once
// The procedures of the document pages and of check-in/out that the main window, its
// page switches and the start page call. The main window points the check-in/out hooks
// at their procedures and the program's start the others (connectDocumentProcedures); a
// hook has no default. Tests install recorders (MainWindowHooksRecorder.h) and replace a
// single hook to see or steer it.

#include <QString>
#include <QStringList>

#include <functional>

struct MainWindowHooks {
    std::function<bool()> LoadExistingDocument;               // loads the active CAD document; true on success
    std::function<void()> ResetDocumentState;                  // clears the task flags after a database switch
    std::function<void()> LeaveExistingDocument;
    std::function<void()> ClearNewDocumentEntries;
    std::function<void()> ClearTextEntries;
    std::function<void(const QString& path)> OpenInSolidEdge;  // opens a file in the CAD system
    std::function<void(const QString& mode)> ReconcileCheckOuts;  // "IN" at start and switch, "OUT" at exit
    std::function<void()> DeleteInReviewEntriesOfMachine;

    QStringList calls;  // the calls a test's recorders saw, in order
};
