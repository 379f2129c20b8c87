#pragma once
// The running CAD application in this process: its window settings, its open documents
// and its events. cadhost owns the desktop's session and serves it over the local
// socket; tests drive a session directly, raise any event and make any call fail.

#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/EventSinks.h"
#include "platform/cad/FileUIEvents.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace cad {

class SessionDocument;

class Session : public Application, public std::enable_shared_from_this<Session> {
public:
    Session();
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool displayAlerts() const override;
    void setDisplayAlerts(bool on) override;
    bool visible() const override;
    void setVisible(bool visible) override;
    int windowState() const override;
    void setWindowState(int state) override;
    WindowGeometry geometry() const override;
    void setGeometry(const WindowGeometry& geometry) override;
    void activate() override;
    void idle() override;
    QString defaultFilePath() const override;
    void setDefaultFilePath(const QString& folder) override;

    DocumentType activeDocumentType() const override;
    std::shared_ptr<Document> activeDocument() override;
    QString activeEnvironment() const override;
    QString activeWindowCaption() const override;
    int activeWindowState() const override;
    void setActiveWindowState(int state) override;
    // The active window fills the application window: its size is the window's.
    int activeWindowHeight() const override;
    int activeWindowWidth() const override;
    void fitActiveWindow() override;
    void fitActiveWindowEx(int mode) override;
    bool interactive() const override;
    void setInteractive(bool on) override;
    // The way the active window's view was fitted last: 0 plain, a mode of the extended
    // fit, -1 not since the window became active.
    int lastFit() const { return lastFit_; }

    int documentCount() const override;
    std::shared_ptr<Document> document(int index) override;
    std::shared_ptr<Document> open(const QString& fileName, bool readOnly = false) override;
    std::shared_ptr<Document> add(DocumentType type, const QString& templateFile = QString()) override;

    std::unique_ptr<EventHook> hookApplicationEvents(ApplicationEvents& sink) override;
    std::unique_ptr<EventHook> hookFileUIEvents(FileUIEvents& sink) override;

    void quit() override;

    // True once the application has quit; every call then fails with ServerUnavailable.
    bool hasQuit() const { return quit_; }
    // Calls listener after every change of the documents, the active document or the
    // window settings (the stand-in window redraws itself).
    void setChangeListener(std::function<void()> listener);

    // Raises AfterActiveDocumentChange alone (tests; the session raises it on every change).
    void raiseAfterActiveDocumentChange();
    // Raises AfterWindowActivate alone.
    void raiseAfterWindowActivate();
    // Raises BeforeDocumentSave for the document without saving it.
    void raiseBeforeDocumentSave(const std::shared_ptr<Document>& document);
    // Raises AfterDocumentSave for the document without saving it.
    void raiseAfterDocumentSave(const std::shared_ptr<Document>& document);
    // Raises BeforeDocumentClose for the document without closing it.
    void raiseBeforeDocumentClose(const std::shared_ptr<Document>& document);
    // Raises BeforeQuit without ending the session.
    void raiseBeforeQuit();
    // Raises the file-interface event of the new-file command.
    void raiseFileNewUI();
    // Raises the file-interface event of an in-place part creation.
    void raiseCreateInPlacePartUI();
    // Raises the place-part event and returns the file name the handlers handed back:
    // the first non-empty answer.
    QString raisePlacePartUI();
    // Marks a part being edited in place inside the active assembly (the active window
    // then has no caption).
    void setEditingInPlace(bool editing);

    // Tests: every later call of that member ("Open", "Save", "ActiveDocument", …) fails
    // with that error number, until clearFailures.
    void failCall(const QString& member, int errorNumber);
    // Tests: lets every member succeed again.
    void clearFailures();
    // Tests: from now on every print job is recorded; a job for a printer is not printed.
    void recordPrints() { recordPrints_ = true; }
    // Tests: every later print into a file begins the file and then fails with that error
    // number, as a printer driver breaking off, until clearFailures.
    void breakPrints(int errorNumber) { brokenPrints_ = errorNumber; }
    // The print jobs recorded so far, in order.
    const std::vector<PrintJob>& printedJobs() const { return printedJobs_; }
    // For the documents: records job when printing is recorded, and fails it when prints
    // are broken; true when the job must not reach a printer.
    bool interceptPrint(const PrintJob& job);

    // For the documents: throws the failure set for that member, or ServerUnavailable
    // after quit.
    void checkCall(const QString& member) const;
    // For the documents: makes the document active, raising the activation events when
    // it was not.
    void activateDocument(const std::shared_ptr<SessionDocument>& document);
    // For the documents: raises BeforeDocumentClose, then drops the document; another
    // document becomes active when the closed one was.
    void closeDocument(const std::shared_ptr<SessionDocument>& document);
    // For the documents: the read-only document of the file at fileName, one per file and
    // read again when the file changed; null when the file cannot be read.
    std::shared_ptr<SessionDocument> referenceDocument(const QString& fileName);
    // Counts a change and tells the change listener.
    void notifyChanged();
    // The number of changes so far (attached programs refresh their copies by it).
    quint64 changeCount() const { return changeCount_; }

private:
    void checkRunning() const;
    void detachAll();
    std::shared_ptr<SessionDocument> findOpen(const QString& fileName) const;
    void makeActive(const std::shared_ptr<SessionDocument>& document);
    QString newDocumentName(DocumentType type);

    bool displayAlerts_ = true;
    bool visible_ = false;
    int windowState_ = 0;
    int activeWindowState_ = 2;
    int lastFit_ = -1;
    bool interactive_ = true;
    WindowGeometry geometry_{20, 20, 550, 700};
    QString defaultFilePath_;
    bool editingInPlace_ = false;
    bool quit_ = false;
    bool recordPrints_ = false;
    int brokenPrints_ = 0;
    std::vector<PrintJob> printedJobs_;
    quint64 changeCount_ = 0;

    std::vector<std::shared_ptr<SessionDocument>> documents_;
    std::shared_ptr<SessionDocument> active_;
    std::map<DocumentType, int> newDocumentCounts_;
    struct Reference {
        std::shared_ptr<SessionDocument> document;
        QByteArray identity;  // the file's device, inode, size and change time when it was read
    };
    std::map<QString, Reference> references_;

    EventSinks<ApplicationEvents> applicationSinks_;
    EventSinks<FileUIEvents> fileUISinks_;
    std::map<QString, int> failures_;
    std::function<void()> changeListener_;
};

}  // namespace cad
