/*
 * Keeps the state of the CAD application in memory and raises its events. The application's
 * members pass checkCall first, which throws after quit or when a failure is set for the member's
 * name. Open documents are held in documents_, one of them also in active_, while the documents of
 * referenceDocument are kept apart in references_ under their absolute paths. Opening and adding
 * both end in makeActive, closeDocument picks the successor, and notifyChanged counts changes and
 * tells the listener.
 */
#include "platform/cad/Session.h"

#include "platform/cad/CadError.h"
#include "platform/cad/SessionDocument.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace cad {

namespace {

// What tells one state of a file from another: device, inode, size and change time;
// empty when the file is missing.
QByteArray fileIdentity(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    // The separators keep neighbouring numbers apart: size 12 with second 3 gives 12:3, size 1
    // with second 23 gives 1:23. The nanoseconds tell two writes within the same second apart
    // where the file system records them.
    return QByteArray::number(quint64(status.st_dev)) + ':' + QByteArray::number(quint64(status.st_ino)) + ':'
        + QByteArray::number(qint64(status.st_size)) + ':' + QByteArray::number(qint64(status.st_mtim.tv_sec)) + '.'
        + QByteArray::number(qint64(status.st_mtim.tv_nsec));
}

}  // namespace

Session::Session() = default;

Session::~Session()
{
    // Documents are shared, so a caller may hold one longer than the session lives; each is
    // detached while the session's members still exist.
    detachAll();
}

// Detaches the open and the reference documents before the session gives up its shares in them.
// active_ is not touched here, so quit resets it itself.
void Session::detachAll()
{
    for (const std::shared_ptr<SessionDocument>& document : documents_)
        document->detach();
    for (const auto& [path, reference] : references_)
        reference.document->detach();
    documents_.clear();
    references_.clear();
}

void Session::checkRunning() const
{
    if (quit_)
        failApplication(errors::ServerUnavailable, QStringLiteral("Die CAD-Anwendung ist beendet."));
}

void Session::checkCall(const QString& member) const
{
    // The quit check comes first, so after quit a call reports ServerUnavailable even when another
    // failure is set for its member.
    checkRunning();
    // Failures are found by the exact name. A getter and its setter check the same name, so a
    // failure set for "Visible" hits visible and setVisible alike.
    const auto failure = failures_.find(member);
    if (failure != failures_.end())
        failApplication(failure->second, QStringLiteral("Der Aufruf %1 ist fehlgeschlagen.").arg(member));
}

void Session::notifyChanged()
{
    // Counted before the listener runs, so a listener that reads changeCount gets the new number.
    ++changeCount_;
    if (changeListener_)
        changeListener_();
}

bool Session::displayAlerts() const
{
    checkCall(QStringLiteral("DisplayAlerts"));
    return displayAlerts_;
}

void Session::setDisplayAlerts(bool on)
{
    checkCall(QStringLiteral("DisplayAlerts"));
    displayAlerts_ = on;
}

bool Session::visible() const
{
    checkCall(QStringLiteral("Visible"));
    return visible_;
}

void Session::setVisible(bool visible)
{
    checkCall(QStringLiteral("Visible"));
    visible_ = visible;
    notifyChanged();
}

int Session::windowState() const
{
    checkCall(QStringLiteral("WindowState"));
    return windowState_;
}

void Session::setWindowState(int state)
{
    checkCall(QStringLiteral("WindowState"));
    // Checked before anything is stored: 0, 1 and 2 pass, while -1 or 3 throws and leaves both the
    // state and the change count as they were.
    if (state < 0 || state > 2)
        failApplication(errors::InvalidCall, QStringLiteral("Der Fensterzustand %1 ist ungültig.").arg(state));
    windowState_ = state;
    notifyChanged();
}

WindowGeometry Session::geometry() const
{
    checkCall(QStringLiteral("Geometry"));
    return geometry_;
}

void Session::setGeometry(const WindowGeometry& geometry)
{
    checkCall(QStringLiteral("Geometry"));
    geometry_ = geometry;
    notifyChanged();
}

void Session::activate()
{
    checkCall(QStringLiteral("Activate"));
    visible_ = true;
    // Only state 1 is turned back into 0; a window in state 0 or 2 keeps its state.
    if (windowState_ == 1)
        windowState_ = 0;
    notifyChanged();
}

void Session::idle()
{
    checkCall(QStringLiteral("Idle"));
}

QString Session::defaultFilePath() const
{
    checkCall(QStringLiteral("DefaultFilePath"));
    return defaultFilePath_;
}

void Session::setDefaultFilePath(const QString& folder)
{
    checkCall(QStringLiteral("DefaultFilePath"));
    defaultFilePath_ = folder;
}

DocumentType Session::activeDocumentType() const
{
    checkCall(QStringLiteral("ActiveDocumentType"));
    // Having no active document is an ordinary answer here, None, whereas activeDocument throws in
    // that case.
    return active_ ? active_->file().type() : DocumentType::None;
}

std::shared_ptr<Document> Session::activeDocument()
{
    checkCall(QStringLiteral("ActiveDocument"));
    if (!active_)
        failApplication(errors::InvalidCall, QStringLiteral("Es ist kein Dokument aktiv."));
    return active_;
}

QString Session::activeEnvironment() const
{
    checkCall(QStringLiteral("ActiveEnvironment"));
    if (!active_)
        return {};
    // In-place editing goes before the type of the active document: an active assembly answers
    // "Part" while one of its parts is being edited, and "Assembly" again afterwards.
    if (editingInPlace_)
        return QStringLiteral("Part");
    switch (active_->file().type()) {
    case DocumentType::Part: return QStringLiteral("Part");
    case DocumentType::Draft: return QStringLiteral("Draft");
    case DocumentType::Assembly: return QStringLiteral("Assembly");
    case DocumentType::SheetMetal: return QStringLiteral("SheetMetal");
    case DocumentType::Weldment: return QStringLiteral("Weldment");
    case DocumentType::None: break;
    }
    return {};
}

QString Session::activeWindowCaption() const
{
    checkCall(QStringLiteral("ActiveWindow"));
    if (!active_ || editingInPlace_)
        return {};
    return active_->caption();
}

int Session::activeWindowState() const
{
    checkCall(QStringLiteral("ActiveWindow"));
    if (!active_)
        failApplication(errors::InvalidCall, QStringLiteral("Es ist kein Fenster aktiv."));
    return activeWindowState_;
}

void Session::setActiveWindowState(int state)
{
    checkCall(QStringLiteral("ActiveWindow"));
    if (!active_)
        failApplication(errors::InvalidCall, QStringLiteral("Es ist kein Fenster aktiv."));
    activeWindowState_ = state;
    notifyChanged();
}

// Looks at broken prints before recording, so a print into a file that breaks off is not added to
// the recorded jobs. A job without an output file is never broken off; it is recorded when
// recording is on.
bool Session::interceptPrint(const PrintJob& job)
{
    if (brokenPrints_ != 0 && !job.outputFile.isEmpty()) {
        // Leaves a begun file behind, holding just the first bytes of a PDF header. If the file
        // cannot be opened the print fails all the same.
        QFile begun(job.outputFile);
        if (begun.open(QIODevice::WriteOnly))
            begun.write("%PDF-");
        failApplication(brokenPrints_, QStringLiteral("Der Druck in %1 wurde abgebrochen.").arg(job.outputFile));
    }
    if (!recordPrints_)
        return false;
    printedJobs_.push_back(job);
    // Only a job without an output file is held back. A print into a file is recorded too, but
    // false lets the document go on and write it.
    return job.outputFile.isEmpty();
}

int Session::activeWindowHeight() const
{
    // Called for its checks alone, the result is dropped: without an active document or after quit
    // this throws before the size is read.
    activeWindowState();
    return geometry_.height;
}

int Session::activeWindowWidth() const
{
    activeWindowState();
    return geometry_.width;
}

void Session::fitActiveWindow()
{
    fitActiveWindowEx(0);
}

void Session::fitActiveWindowEx(int mode)
{
    checkCall(QStringLiteral("ActiveWindow"));
    if (!active_)
        failApplication(errors::InvalidCall, QStringLiteral("Es ist kein Fenster aktiv."));
    lastFit_ = mode;
    notifyChanged();
}

bool Session::interactive() const
{
    checkCall(QStringLiteral("Interactive"));
    return interactive_;
}

void Session::setInteractive(bool on)
{
    checkCall(QStringLiteral("Interactive"));
    interactive_ = on;
}

int Session::documentCount() const
{
    checkCall(QStringLiteral("Documents"));
    return int(documents_.size());
}

std::shared_ptr<Document> Session::document(int index)
{
    checkCall(QStringLiteral("Documents"));
    // Indexes count from 1: with three open documents, 1 is documents_[0] and 3 is documents_[2],
    // while 0 and 4 fail with OutOfRange.
    if (index < 1 || index > int(documents_.size()))
        failApplication(errors::OutOfRange, QStringLiteral("Das Dokument Nummer %1 ist nicht geöffnet.").arg(index));
    return documents_[std::size_t(index - 1)];
}

std::shared_ptr<SessionDocument> Session::findOpen(const QString& fileName) const
{
    // A relative name is resolved against the current directory, so it finds a document opened
    // under its full path. Symbolic links are not followed: a link and its target are two paths
    // here.
    const QString path = QFileInfo(fileName).absoluteFilePath();
    for (const std::shared_ptr<SessionDocument>& document : documents_) {
        if (document->filePath() == path)
            return document;
    }
    return nullptr;
}

std::shared_ptr<Document> Session::open(const QString& fileName, bool readOnly)
{
    checkCall(QStringLiteral("Open"));
    // A file that is already open keeps its one document, which becomes active as it is; readOnly
    // counts only when the file is opened anew.
    if (std::shared_ptr<SessionDocument> document = findOpen(fileName)) {
        makeActive(document);
        return document;
    }
    std::shared_ptr<SessionDocument> document = SessionDocument::openFile(*this, fileName, readOnly);
    // Added only once openFile has returned, so a file that fails to open leaves the list and the
    // active document unchanged.
    documents_.push_back(document);
    makeActive(document);
    return document;
}

QString Session::newDocumentName(DocumentType type)
{
    // Each type has its own count, and a missing entry starts at 0: the first part is Teil1.par,
    // the next Teil2.par, and the first draft after them Zeichnung1.dft. Numbers are not given
    // back, neither when a document is closed nor when creating it fails.
    const int number = ++newDocumentCounts_[type];
    switch (type) {
    case DocumentType::Part: return QStringLiteral("Teil%1.par").arg(number);
    case DocumentType::Draft: return QStringLiteral("Zeichnung%1.dft").arg(number);
    case DocumentType::Assembly: return QStringLiteral("Baugruppe%1.asm").arg(number);
    case DocumentType::SheetMetal: return QStringLiteral("Blech%1.psm").arg(number);
    case DocumentType::Weldment: return QStringLiteral("Schweißteil%1.pwd").arg(number);
    case DocumentType::None: break;
    }
    failApplication(errors::InvalidCall, QStringLiteral("Unbekannte Dokumentart."));
}

std::shared_ptr<Document> Session::add(DocumentType type, const QString& templateFile)
{
    checkCall(QStringLiteral("Add"));
    std::shared_ptr<SessionDocument> document =
        SessionDocument::create(*this, type, newDocumentName(type), templateFile);
    documents_.push_back(document);
    makeActive(document);
    return document;
}

void Session::makeActive(const std::shared_ptr<SessionDocument>& document)
{
    // Opening or activating the document that is already active raises no events, counts no change
    // and keeps the last fit.
    if (active_ == document)
        return;
    // The new state is complete before the listener and the event handlers run, so they already
    // find this document active. The document change is raised before the window's activation.
    active_ = document;
    visible_ = true;
    lastFit_ = -1;
    notifyChanged();
    raiseAfterActiveDocumentChange();
    raiseAfterWindowActivate();
}

void Session::activateDocument(const std::shared_ptr<SessionDocument>& document)
{
    makeActive(document);
}

void Session::raiseAfterActiveDocumentChange()
{
    applicationSinks_.raise([](ApplicationEvents& sink) { sink.afterActiveDocumentChange(); });
}

void Session::raiseAfterWindowActivate()
{
    applicationSinks_.raise([](ApplicationEvents& sink) { sink.afterWindowActivate(); });
}

void Session::raiseBeforeDocumentSave(const std::shared_ptr<Document>& document)
{
    applicationSinks_.raise([&](ApplicationEvents& sink) { sink.beforeDocumentSave(document); });
}

void Session::raiseAfterDocumentSave(const std::shared_ptr<Document>& document)
{
    applicationSinks_.raise([&](ApplicationEvents& sink) { sink.afterDocumentSave(document); });
}

void Session::raiseBeforeDocumentClose(const std::shared_ptr<Document>& document)
{
    applicationSinks_.raise([&](ApplicationEvents& sink) { sink.beforeDocumentClose(document); });
}

void Session::raiseBeforeQuit()
{
    applicationSinks_.raise([](ApplicationEvents& sink) { sink.beforeQuit(); });
}

void Session::closeDocument(const std::shared_ptr<SessionDocument>& document)
{
    // Raised while the document is still in the list, so handlers find it open. A handler may
    // close documents itself, which is why the place is looked up only afterwards; an iterator
    // taken earlier could be invalid by now.
    raiseBeforeDocumentClose(document);
    const auto place = std::find(documents_.begin(), documents_.end(), document);
    if (place == documents_.end())
        return;  // a handler closed it already
    documents_.erase(place);
    document->detach();
    if (active_ == document) {
        // The last document in the list follows: with A, B and C open, closing the active A makes
        // C active. Closing a document that is not active leaves the active one alone.
        active_ = documents_.empty() ? nullptr : documents_.back();
        editingInPlace_ = false;
        notifyChanged();
        raiseAfterActiveDocumentChange();
        // When the last document is closed no window is left to activate, so handlers get the
        // document change alone.
        if (active_)
            raiseAfterWindowActivate();
    }
    notifyChanged();
}

std::shared_ptr<SessionDocument> Session::referenceDocument(const QString& fileName)
{
    const QString path = QFileInfo(fileName).absoluteFilePath();
    // Taken before the file is read. If the file changes in between, the older identity is stored
    // with the document, and the next call sees a difference and reads again instead of keeping an
    // outdated copy.
    const QByteArray identity = fileIdentity(path);
    const auto known = references_.find(path);
    // An empty identity never counts as a match, so a missing file is not answered from the cache
    // even when it was read earlier.
    if (known != references_.end() && !identity.isEmpty() && known->second.identity == identity)
        return known->second.document;
    // The old entry has to go first, because emplace does not replace an existing key.
    if (known != references_.end())
        references_.erase(known);
    std::shared_ptr<SessionDocument> document = SessionDocument::reference(*this, path);
    // Nothing is stored for a file that could not be read, so the next call tries it again.
    if (document)
        references_.emplace(path, Reference{document, identity});
    return document;
}

std::unique_ptr<EventHook> Session::hookApplicationEvents(ApplicationEvents& sink)
{
    checkCall(QStringLiteral("ApplicationEvents"));
    return applicationSinks_.hook(sink);
}

std::unique_ptr<EventHook> Session::hookFileUIEvents(FileUIEvents& sink)
{
    checkCall(QStringLiteral("FileUIEvents"));
    return fileUISinks_.hook(sink);
}

void Session::quit()
{
    checkCall(QStringLiteral("Quit"));
    // The handlers run with the documents still open and quit_ still false, so they can use the
    // session as usual. The listener is told last, when hasQuit is already true.
    raiseBeforeQuit();
    detachAll();
    active_.reset();
    quit_ = true;
    notifyChanged();
}

void Session::setChangeListener(std::function<void()> listener)
{
    changeListener_ = std::move(listener);
}

void Session::raiseFileNewUI()
{
    fileUISinks_.raise([](FileUIEvents& sink) { sink.onFileNewUI(); });
}

void Session::raiseCreateInPlacePartUI()
{
    fileUISinks_.raise([](FileUIEvents& sink) { sink.onCreateInPlacePartUI(); });
}

QString Session::raisePlacePartUI()
{
    QString answer;
    // Each sink gets an empty name of its own and is asked even when an answer is already there.
    // The answers "", "a.par" and "b.par" give "a.par".
    fileUISinks_.raise([&](FileUIEvents& sink) {
        QString fileName;
        sink.onPlacePartUI(fileName);
        if (answer.isEmpty())
            answer = fileName;
    });
    return answer;
}

void Session::setEditingInPlace(bool editing)
{
    editingInPlace_ = editing;
    notifyChanged();
}

void Session::failCall(const QString& member, int errorNumber)
{
    // Setting a failure again for the same member replaces its error number.
    failures_[member] = errorNumber;
}

void Session::clearFailures()
{
    failures_.clear();
    // Broken prints end here as well, but recording stays on and the jobs recorded so far are
    // kept.
    brokenPrints_ = 0;
}

}  // namespace cad
