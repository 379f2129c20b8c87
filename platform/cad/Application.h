#pragma once
// The running CAD application ("SolidEdge.Application"): its window, its documents and
// its events. The desktop has one session, owned by the program cadhost; programs reach
// it through an ApplicationConnector. Every member may throw runtime::Error
// (ServerUnavailable when the application has gone; the errors named below).

#include "platform/cad/DocumentType.h"

#include <QString>

#include <memory>

namespace cad {

class ApplicationEvents;
class Document;
class EventHook;
class FileUIEvents;

// Position and size of the application window, in pixels.
struct WindowGeometry {
    int top = 0;
    int left = 0;
    int height = 0;
    int width = 0;
};

class Application {
public:
    virtual ~Application() = default;

    // Whether the application shows its own alert boxes.
    virtual bool displayAlerts() const = 0;
    // Switches the application's alert boxes on or off.
    virtual void setDisplayAlerts(bool on) = 0;
    // Whether the application window is visible.
    virtual bool visible() const = 0;
    // Shows or hides the application window.
    virtual void setVisible(bool visible) = 0;
    // The window state: 0 normal, 1 minimised, 2 maximised.
    virtual int windowState() const = 0;
    // Sets the window state.
    virtual void setWindowState(int state) = 0;
    // The window's position and size.
    virtual WindowGeometry geometry() const = 0;
    // Moves and sizes the window.
    virtual void setGeometry(const WindowGeometry& geometry) = 0;
    // Brings the application window to the front.
    virtual void activate() = 0;
    // Lets the application finish the work it has pending.
    virtual void idle() = 0;

    // The folder the application proposes for files.
    virtual QString defaultFilePath() const = 0;
    // Sets that folder.
    virtual void setDefaultFilePath(const QString& folder) = 0;

    // The type of the active document; None when no document is open.
    virtual DocumentType activeDocumentType() const = 0;
    // The active document; throws runtime::Error (InvalidCall) when there is none.
    virtual std::shared_ptr<Document> activeDocument() = 0;
    // The environment of the active document ("Part", "Draft", "Assembly", "SheetMetal",
    // "Weldment"); empty without one.
    virtual QString activeEnvironment() const = 0;
    // The caption of the active window; empty without one and while a part is edited in
    // place.
    virtual QString activeWindowCaption() const = 0;
    // The state of the active document window (0 normal, 1 minimised, 2 maximised).
    virtual int activeWindowState() const = 0;
    // Sets the state of the active document window.
    virtual void setActiveWindowState(int state) = 0;
    // The height and width of the active document window in pixels; InvalidCall without
    // an active window.
    virtual int activeWindowHeight() const = 0;
    virtual int activeWindowWidth() const = 0;
    // Fits the active window's view to its whole content; InvalidCall without an active window.
    virtual void fitActiveWindow() = 0;
    // Fits the active window's view in the given way (1: the whole sheet); InvalidCall
    // without an active window.
    virtual void fitActiveWindowEx(int mode) = 0;
    // Whether the application takes input and redraws as the user works.
    virtual bool interactive() const = 0;
    // Switches the interactive mode on or off.
    virtual void setInteractive(bool on) = 0;

    // The number of open documents.
    virtual int documentCount() const = 0;
    // The open document at position index (from 1); OutOfRange outside.
    virtual std::shared_ptr<Document> document(int index) = 0;
    // Opens a document file and makes it active (an open one is activated). A document
    // of status 3 to 5, or one another program reads, opens read-only; a brief hold of a
    // writer is waited out. Throws FileNotFound, AccessDenied (the file has the read-only
    // attribute or stays locked), FileAccess (no document file).
    virtual std::shared_ptr<Document> open(const QString& fileName, bool readOnly = false) = 0;
    // Creates a new, unsaved document of that type from a template file (empty: none)
    // and makes it active.
    virtual std::shared_ptr<Document> add(DocumentType type, const QString& templateFile = QString()) = 0;

    // Hooks an application-event sink; the returned hook releases it.
    virtual std::unique_ptr<EventHook> hookApplicationEvents(ApplicationEvents& sink) = 0;
    // Hooks a file-interface-event sink; the returned hook releases it.
    virtual std::unique_ptr<EventHook> hookFileUIEvents(FileUIEvents& sink) = 0;

    // Ends the application: BeforeQuit runs, then every document closes unsaved.
    virtual void quit() = 0;
};

}  // namespace cad
