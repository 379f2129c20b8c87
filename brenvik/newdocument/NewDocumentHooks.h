#pragma once
// What the new-document page calls outside its own library: the main window's CAD check
// and its emptying of the entries, and the drawing name from the model. The main window
// connects each when it makes the page; a hook has no default. Tests install recorders
// (NewDocumentHooksRecorder.h).

#include <QString>
#include <QStringList>

#include <functional>

struct NewDocumentHooks {
    std::function<void()> CmEventSEaufON;           // attaches to the CAD application again
    std::function<void()> ClearNewDocumentEntries;  // empties the page's entries
    // Fills the name boxes from the active drawing's first model; that model's full path.
    std::function<QString()> DrawingNameFromModel;
    std::function<void()> ClearTextEntries;         // empties the workbench's text entries
    std::function<void(const QString& typeWord)> ShowTypeWord;  // the workbench header's type word
    // Shows the created document (CurrentDocument) on the workbench: key boxes, header
    // after its type word, toolbars with the type's picture, register 0 and status 0.
    std::function<void(int imageNo, int docType)> ShowNewDocument;
    // Lays the workbench's task menu, table and document type out for docType.
    std::function<void(int docType)> LayoutWorkbenchForType;
    std::function<void(const QString& folder)> ShowWorkingFolder;  // into the workbench's working-folder boxes
    // Leaves the page for the workbench's file browser with an empty document.
    std::function<void()> ShowFileBrowser;
    std::function<void(int picture)> ShowWorkbenchTypePicture;  // the workbench's close button shows the type
    std::function<void()> ShowWorkbenchTaskButton;  // the workbench's "Aufgabe" button pressed as a drop-down
    // The workbench's status header empty (status 0, no editor) and its file list refreshed.
    std::function<void()> ResetWorkbenchStatus;
    std::function<void()> UnloadMainWindow;         // ends the program with its closing work
    QStringList calls;  // the calls a test's recorders saw, in order
};
