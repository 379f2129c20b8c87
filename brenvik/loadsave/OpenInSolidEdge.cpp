/*
 * Opens a file in the CAD application and settles with the user whether it stays open. The steps
 * run in a fixed order: release the viewer's files, attach or start the application, refuse a
 * document that is already open, write the workbench's data back, open, then ask the questions.
 * The helpers report through their bool results, and a helper that ends the operation has already
 * told the user why. BrenvikState carries the application pointer and the flags between the steps,
 * and the write-back may replace that pointer. The busy display is switched on at the start and
 * off on each way out.
 */
#include "brenvik/loadsave/OpenInSolidEdge.h"

#include "brenvik/loadsave/SaveBeforeChange.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/frmSmartView.h"
#include "brenvik/workflow/InUseNotices.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/Document.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/ui/Ui.h"

#include <QStringList>

namespace loadsave {

namespace openinsolidedge {

const QString kReadOnlyTitle = QStringLiteral("DA-Zada: ReadOnly");
const QString kReadOnlyText = QStringLiteral("Die Datei ist schreibgeschützt!");
// Top 20, left 20, height 550 and width 700, applied only to an application started here; one
// already running keeps its place.
constexpr cad::WindowGeometry kStartedGeometry{20, 20, 550, 700};

QString joined(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// The suffix is cut from the first argument only, so callers pass the document's full name first
// and the plain path second. The comparison itself is case-sensitive.
bool samePath(const QString& a, const QString& b)
{
    return records::CutMasterSuffix(a) == b;
}

// The last author stored in the document's summary set; empty when it holds none.
QString lastAuthorOf(cad::Document& document)
{
    // Both lookups can come back as null, for the set and for the item. Either case gives an empty
    // author, which the caller takes as "nobody to ask about".
    cad::PropertySet* summary = document.properties().find(QString::fromUtf16(cad::sets::Summary));
    const cad::PropertyItem* item = summary ? summary->find(QStringLiteral("Last Author")) : nullptr;
    return item ? item->value().toString() : QString();
}

// Starts an application when none runs; false after telling the user it cannot.
bool ensureRunning(BrenvikState& state, FormDozezazAZ& workbench)
{
    // SERunning reflects the attachment tried just before, so a running application is reused and
    // no second one is started.
    if (state.SERunning)
        return true;
    // Starting and placing have separate try blocks: a failed start ends the operation, whereas a
    // failure to place the window still returns true.
    try {
        state.SEApplication = state.solidEdge->start();
        state.SERunning = true;
    } catch (const std::exception&) {
        state.SERunning = false;
        state.ui->focus(&workbench);
        state.ui->message({QStringLiteral("DA-Zada: Solid Edge-Anwendung"),
                           QStringLiteral("Solid Edge kann nicht aufgerufen werden!"), ui::Icon::Warning,
                           ui::Buttons::Ok, 0});
        return false;
    }
    try {
        state.SEApplication->setGeometry(kStartedGeometry);
        state.SEApplication->setVisible(true);
    } catch (const std::exception&) {
        // A window that cannot be placed still serves.
    }
    return true;
}

// Refuses the active document and activates one already open; true when refused.
bool refusedAsOpen(BrenvikState& state, FormDozezazAZ& workbench, const QString& path)
{
    // Without a path on the active document the check ends here, before any document is asked for
    // its name.
    if (!state.SEActiveDocHasPath)
        return false;
    cad::Application& application = *state.SEApplication;
    if (samePath(application.activeDocument()->fullName(), path)) {
        state.ui->focus(&workbench);
        state.ui->message({QStringLiteral("Aktives Dokument"),
                           joined({QStringLiteral("Die Solid Edge-Datei"), path, QStringLiteral("ist das aktive Dokument!")}),
                           ui::Icon::Warning, ui::Buttons::Ok, 0});
        return true;
    }
    const int count = application.documentCount();
    // With a single document the comparison above has covered everything; the loop is needed only
    // from two on.
    if (count <= 1)
        return false;
    // Documents are numbered from 1, so the loop runs up to and including count.
    for (int i = 1; i <= count; ++i) {
        const auto document = application.document(i);
        if (!samePath(document->fullName(), path))
            continue;
        state.ui->focus(state.MainWindow);
        state.ui->message({QStringLiteral("Geöffnetes Dokument"),
                           joined({QStringLiteral("Die Solid Edge-Datei"), path,
                                   QStringLiteral("ist eines der geöffneten Dokumente!")}),
                           ui::Icon::Warning, ui::Buttons::Ok, 0});
        // Activated after the message is closed. The return value is still true, because the file
        // is open already and neither the write-back nor another open may follow.
        document->activate();
        return true;
    }
    return false;
}

// The open itself, with the application's alerts off; false when it failed, after the
// user was told.
bool openFile(BrenvikState& state, const QString& path)
{
    // The local shared pointer keeps the application alive through both try blocks, even if
    // state's pointer changes. A null pointer is treated as a failed open and ends in the messages
    // below.
    const std::shared_ptr<cad::Application> application = state.SEApplication;
    bool opened = application != nullptr;
    try {
        if (opened) {
            application->setDisplayAlerts(false);
            application->open(path);
        }
    } catch (const std::exception&) {
        opened = false;
    }
    // Runs after success and failure alike, in its own try block, so that an error here does not
    // turn a successful open into a failed one.
    try {
        if (application)
            application->setDisplayAlerts(true);
    } catch (const std::exception&) {
        // The alerts come back with the next attachment.
    }
    if (opened)
        return true;
    // The file attribute is looked at only after the open has failed, to choose the more precise
    // message.
    if (os::isReadOnly(path)) {
        // Not silently: the data were written back and the window minimised already.
        state.ui->setMinimized(state.MainWindow, false);
        state.ui->message({kReadOnlyTitle, kReadOnlyText, ui::Icon::Warning, ui::Buttons::Ok, 0});
        return false;
    }
    state.ui->message({QStringLiteral("Bearbeiten mit Solid Edge"),
                       QStringLiteral("Das Dokument konnte mit der Anwendung 'Brenvik' nicht geöffnet werden!"),
                       ui::Icon::Warning, ui::Buttons::Ok, 0});
    return false;
}

// The shared ending of both questions that open a file protected. The empty entries become blank
// lines when joined, and the first one separates this ending from the text before it.
const QStringList& protectedOpenLines()
{
    static const QStringList lines{QString(), QStringLiteral("Die Datei wird schreibgeschützt geöffnet."), QString(),
                                   QStringLiteral("Möchten Sie fortfahren?"), QString()};
    return lines;
}

// The questions about the opened file; false when the user declined and it was closed.
bool keptAfterQuestions(BrenvikState& state, FormDozezazAZ& workbench, cad::Document& opened, const QString& path)
{
    const int status = opened.status();
    // Shared ending of the three questions. The window was minimised before the open, so it is
    // brought back first, otherwise the question could stay out of sight. Any answer other than
    // keep, including a dismissed box, closes the document.
    const auto ask = [&](const ui::Box& box, ui::Answer keep) {
        state.ui->setMinimized(state.MainWindow, false);
        state.ui->focus(&workbench);
        if (state.ui->message(box) == keep)
            return true;
        opened.close();
        return false;
    };
    // Two groups of cases follow. A document opened for writing is questioned because of its
    // status, its author or the file attribute; one opened read-only because of its status or of
    // someone working on it.
    if (!opened.readOnly()) {
        const QString author = lastAuthorOf(opened);
        // Upper case on both sides makes the comparison independent of spelling such as "Abc" and
        // "ABC". An empty author raises no question. When this question is asked, its answer is
        // final and the next condition is not reached.
        if (status == 1 && !author.isEmpty() && author.toUpper() != state.UserName.toUpper())
            return ask({QStringLiteral("Dokument mit Status 1 = 'In Arbeit' von ") + author + QStringLiteral(" öffnen?"),
                        joined(QStringList{QStringLiteral("Das angeforderte Dokument ist von"), QString(),
                                           QStringLiteral("Bearbeiter: ") + author, QString(),
                                           QStringLiteral("als Status 1 = 'In Arbeit' markiert.")} +
                               protectedOpenLines()),
                        ui::Icon::Question, ui::Buttons::YesNo, 0},
                       ui::Answer::Yes);
        // The file attribute alone is enough: a document of status 2 in a write-protected file
        // gets this question as well.
        if ((status >= 3 && status <= 5) || os::isReadOnly(path))
            return ask({QStringLiteral("Dokument mit Status 3, 4 oder 5 schreibgeschützt öffnen?"),
                        joined(QStringList{QStringLiteral("Das angeforderte Dokument ist mit"), QString(),
                                           QStringLiteral("Status 3 = 'Freigeben' oder"),
                                           QStringLiteral("Status 4 = 'Festgeschrieben' oder"),
                                           QStringLiteral("Status 5 = 'Ungültig'"), QStringLiteral("markiert.")} +
                               protectedOpenLines()),
                        ui::Icon::Question, ui::Buttons::YesNo, 0},
                       ui::Answer::Yes);
        return true;
    }
    // Status 3, 4 and 5 each have their own ending of the sentence; any higher value leaves the
    // word empty and still asks.
    if (status > 2) {
        const QString word = status == 3   ? QStringLiteral("bereits freigegeben.")
                             : status == 4 ? QStringLiteral("festgeschrieben.")
                             : status == 5 ? QStringLiteral("ungültig.")
                                           : QString();
        return ask({QStringLiteral("Das Dokument schreibgeschützt Öffnen?"),
                    joined({QStringLiteral("Das angeforderte Dokument ist ") + word,
                            QStringLiteral("Sie können es jedoch schreibgeschützt öffnen."), QString(),
                            QStringLiteral("OK =                Dokument öffnen"),
                            QStringLiteral("Abbrechen =    Vorgang abbrechen")}),
                    ui::Icon::Question, ui::Buttons::OkCancel, 0},
                   ui::Answer::Ok);
    }
    // The notice goes in as Opening and is inspected after the call. When the call returns true
    // the user has been informed already, and only Cancelled closes the document.
    workflow::WorkNotice notice = workflow::WorkNotice::Opening;
    if (workflow::MessageUserWork(state, notice, path)) {
        if (notice != workflow::WorkNotice::Cancelled)
            return true;
        opened.close();
        return false;
    }
    // Reached for a read-only document of status 2 or less for which no work notice was given. The
    // user is told about the protection, and the document stays open.
    state.ui->setMinimized(state.MainWindow, false);
    state.ui->focus(&workbench);
    state.ui->message({kReadOnlyTitle, kReadOnlyText, ui::Icon::Warning, ui::Buttons::Ok, 0});
    return true;
}

// The window is minimised before the slow steps and again at the end, because a question in
// between brings it back. PropertiesOpenFailed skips the write-back but not the open.
void openSteps(BrenvikState& state, FormDozezazAZ& workbench, const QString& path)
{
    state.ui->setMinimized(state.MainWindow, true);
    if (state.SEApplication->windowState() == 1)
        state.SEApplication->setWindowState(0);
    // Writing back attaches to the CAD application anew: the application is read again after it.
    if (!state.PropertiesOpenFailed)
        WriteDataToSolidEdge(state, workbench);
    if (!openFile(state, path))
        return;
    const std::shared_ptr<cad::Application> application = state.SEApplication;
    // The document just opened is taken to be the active one; the folder, the status and the
    // questions all refer to it.
    const auto opened = application->activeDocument();
    state.ActiveDocFolder = records::UncToDrive(opened->path(), *state.ui, state.MainWindow, state.mounts());
    // Source 2 marks the data as coming from the CAD application's active document. Both records
    // get it, so that the current and the edited one agree.
    state.CurrentDocument.DocumentSource = 2;
    state.EditedDocument.DocumentSource = 2;
    workbench.hooks.CmEventSEaufON();
    if (!keptAfterQuestions(state, workbench, *opened, path))
        return;
    state.ui->setMinimized(state.MainWindow, true);
    application->idle();
}

}  // namespace openinsolidedge

void OpenInSolidEdge(BrenvikState& state, FormDozezazAZ& workbench, const QString& path)
{
    using namespace openinsolidedge;
    state.ui->setBusy(true);
    // Has to precede the open: the viewer holds a file, possibly the very one to be opened.
    if (state.SmartViewOpen)
        ReleaseViewerFiles();
    try {
        startup::AttachSolidEdge(state);
    } catch (const std::exception&) {
        // An application that cannot be reached is started below.
    }
    // This return lies before the try block, so the busy display has to be cleared here
    // separately.
    if (!ensureRunning(state, workbench)) {
        state.ui->setBusy(false);
        return;
    }
    workbench.hooks.CmEventSEaufON();
    // Failures of the check, the write-back and the open are reported with the path and do not
    // leave this function, so the line that ends the busy display is reached.
    try {
        if (!refusedAsOpen(state, workbench, path))
            openSteps(state, workbench, path);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, &workbench, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim Bearbeiten von: ") + path, caught);
    }
    state.ui->setBusy(false);
}

}  // namespace loadsave
