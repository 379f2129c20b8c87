// The hand-over of the browser's selected document to the CAD system for editing: the
// application is attached or started, the file opened under the check-out rules of
// CheckInOut and its status, and the application released again at the end.

#include "tormida/mainwindow/MDIForm1.h"

#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/ReconcileCheckOuts.h"
#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/Document.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/PropertySets.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/mainwindow/FinderWorkflowContext.h"
#include "tormida/mainwindow/frmSmartView.h"
#include "tormida/startup/InstanceChecks.h"
#include "tormida/startup/TormidaState.h"

#include <QFileInfo>
#include <QStringList>

#include <exception>

namespace mdiform1editwithsolidedge {

constexpr int kEditButton = 2;  // "Bearbeiten" of the main toolbar
const QString kEditTitle = QStringLiteral("Bearbeiten mit Solid Edge");

QString inWorkByOtherText(const QString& editor)
{
    return QStringList{QStringLiteral("Das angeforderte Dokument ist von"), QString(),
                       QStringLiteral("Bearbeiter: ") + editor, QString(),
                       QStringLiteral("als Status 1 = 'In Arbeit' markiert."), QString(), QStringLiteral("Anmerkung:"),
                       QStringLiteral("Die Datei kann in Kelvana nicht geöffnet werden,"),
                       QStringLiteral("da kein interner Schreibschutz vergeben werden kann."), QString(),
                       QStringLiteral("Empfehlung:"), QStringLiteral("- In Tormida Menü 'Pfad in ZwSp'"),
                       QStringLiteral("- In Solid Edge Menü 'Datei / Öffnen...'"),
                       QStringLiteral("- In das Eingabefeld 'Dateiname' mit rechter Maustaste"),
                       QStringLiteral("  und 'Einfügen' den Pfad- u. Dateinamen eintragen."),
                       QStringLiteral("- Öffnen mit Solid Edge.")}
        .join(QStringLiteral("\r\n"));
}

QString releasedText(int status)
{
    const QString word = status == 3   ? QStringLiteral("freigegeben.")
                         : status == 4 ? QStringLiteral("festgeschrieben.")
                                       : QStringLiteral("ungültig.");
    return QStringList{QStringLiteral("Das angeforderte Dokument ist ") + word,
                       QStringLiteral("Sie können es jedoch schreibgeschützt öffnen."), QString(),
                       QStringLiteral("OK =                Dokument öffnen"),
                       QStringLiteral("Abbrechen =    Vorgang abbrechen")}
        .join(QStringLiteral("\r\n"));
}

// The hand-over ends here; the application is released on the way out.
struct HandOverEnded {};

}  // namespace mdiform1editwithsolidedge

void MDIForm1::CmMDIStartSE_Click()
{
    using namespace mdiform1editwithsolidedge;
    if (!hooks.FormDAZadaShown())
        return;
    const QString selected = state_.SelectedDocument.filename;
    if (selected.isEmpty())
        return;
    if (!ToolbarMidiFrm->buttonVisible(kEditButton)) {
        showInViewer(selected, StartSEViewerFile);
        return;
    }
    editUnlessOpen();
}

void MDIForm1::editUnlessOpen()
{
    using namespace mdiform1editwithsolidedge;
    const QString selected = state_.SelectedDocument.filename;
    ConnectSolidEdge();
    if (ActiveDocTypeOrZero() == 0) {
        EditWithSolidEdge();
        return;
    }
    try {
        cad::Application& application = *state_.SolidEdgeApp;
        // Paths compare by their bytes: a name that differs only in letter case is another file.
        const QString active = application.activeDocument()->fullName();
        QString title;
        QString where;
        if (active == selected) {
            title = QStringLiteral("Aktives Dokument");
            where = QStringLiteral("ist das aktive Dokument!");
        } else {
            for (int index = 1; index <= application.documentCount() && title.isEmpty(); ++index) {
                const QString open = application.document(index)->fullName();
                if (open != active && open == selected) {
                    title = QStringLiteral("Geöffnetes Dokument");
                    where = QStringLiteral("ist eines der geöffneten Dokumente!");
                }
            }
        }
        if (title.isEmpty()) {
            EditWithSolidEdge();
            return;
        }
        state_.ui->focus(this);
        state_.ui->inform(title, QStringList{QStringLiteral("Die Solid Edge-Datei"), selected, where}.join(QStringLiteral("\r\n")),
                          ui::Icon::Warning);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, kEditTitle,
                               QStringLiteral("Fehler beim Aufruf der Datei zur Bearbeitung mit Solid Edge!"), caught);
    }
    releaseSolidEdge();
}

void MDIForm1::showInViewer(const QString& selected, QString& lastFile)
{
    if (!QFileInfo::exists(selected)) {
        informMissingFile(QStringLiteral("Kein Eintrag im Verzeichnis"), selected);
        return;
    }
    // Another file reloads the window; the same file only brings it up.
    if (!lastFile.isEmpty() && lastFile != selected && state_.SmartViewOpen)
        smartView().close();
    lastFile = selected;
    smartView().open();
}

void MDIForm1::informMissingFile(const QString& title, const QString& path)
{
    state_.ui->focus(this);
    state_.ui->inform(title, startup::missingFileText(path), ui::Icon::Warning);
}

finder::frmSmartView& MDIForm1::smartView()
{
    if (!smartView_)
        smartView_ = new finder::frmSmartView(state_, this);
    return *smartView_;
}

void MDIForm1::EditWithSolidEdge()
{
    using namespace mdiform1editwithsolidedge;
    const QString path = state_.SelectedDocument.filename;
    if (!QFileInfo::exists(path)) {
        informMissingFile(QStringLiteral("Prüfen der Datei"), path);
        return;
    }
    state_.ui->setBusy(true);
    hooks.DetachViewers();
    if (!attachOrStartSolidEdge())
        return;
    std::shared_ptr<cad::Document> opened;
    try {
        editSteps(opened);
    } catch (const HandOverEnded&) {
        // The step that ended the hand-over has told the user.
    } catch (const std::exception& caught) {
        state_.ui->focus(this);
        state_.ui->inform(kEditTitle, QStringLiteral("Fehler beim Aufruf der Datei zur Bearbeitung mit Solid Edge!"),
                          ui::Icon::Warning);
        startup::ShowErrorBox(*state_.ui, startup::errorOf(caught, state_.ui->programName()));
    }
    state_.ui->setBusy(false);
    opened.reset();
    releaseSolidEdge();
}

bool MDIForm1::attachOrStartSolidEdge()
{
    ConnectSolidEdge();
    if (state_.SERunning)
        return true;
    std::shared_ptr<cad::Application> started;
    try {
        if (state_.solidEdge)
            started = state_.solidEdge->start();
    } catch (const std::exception&) {
        started.reset();
    }
    if (!started) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("Solid Edge"), QStringLiteral("Solid Edge kann nicht aufgerufen werden!"),
                          ui::Icon::Warning);
        state_.ui->setBusy(false);
        state_.SolidEdgeApp.reset();
        return false;
    }
    state_.SolidEdgeApp = started;
    state_.SERunning = true;
    if (state_.ActiveFinderFlag == 1)
        hookSolidEdgeEvents(*started);
    // The window's place is a wish; an application that refuses it is used as it is.
    const auto tryStep = [](const auto& step) {
        try {
            step();
        } catch (const std::exception&) {
        }
    };
    tryStep([&] { started->setGeometry(cad::WindowGeometry{20, 20, 550, 700}); });
    tryStep([&] { started->setVisible(true); });
    tryStep([&] { started->activate(); });
    return true;
}

void MDIForm1::editSteps(std::shared_ptr<cad::Document>& opened)
{
    using namespace mdiform1editwithsolidedge;
    SelectedDocumentRecord& selected = state_.SelectedDocument;
    cad::Application& application = *state_.SolidEdgeApp;
    const workflow::Context context = mainwindow::finderContext(state_);
    if ((state_.CheckInOutOn == 1 || state_.ForwardOn == 1) && !startup::IsCreatorRunning())
        workflow::ReconcileCheckOuts(context, &application, QStringLiteral("IN"));
    state_.ui->setMinimized(this, true);
    if (application.windowState() == 1)
        application.setWindowState(0);
    const auto backToFront = [this] {
        state_.ui->setMinimized(this, false);
        state_.ui->focus(this);
    };
    try {
        opened = application.open(selected.filename);
    } catch (const std::exception&) {
        // A read-only attribute refuses the opening as well; the user is told either way.
        backToFront();
        state_.ui->inform(kEditTitle, QStringLiteral("Das Dokument konnte mit der Anwendung 'Tormida' nicht geöffnet werden!"),
                          ui::Icon::Warning);
        throw HandOverEnded{};
    }
    if (opened->status() == 1 && !opened->readOnly()) {
        const QString editor =
            opened->properties().item(QStringLiteral("SummaryInformation")).item(QStringLiteral("Last Author")).value().toString();
        if (editor.toUpper() != state_.UserName.toUpper()) {
            backToFront();
            state_.ui->inform(QStringLiteral("Status 1 = 'In Arbeit' von ") + editor, inWorkByOtherText(editor),
                              ui::Icon::Warning);
            opened->close(false);
            throw HandOverEnded{};
        }
    }
    if (opened->readOnly()) {
        const int status = opened->status();
        if (status > 2) {
            backToFront();
            const ui::Answer answer = state_.ui->message(
                {QStringLiteral("Das Dokument ist schreibgeschützt"), releasedText(status), ui::Icon::Warning,
                 ui::Buttons::OkCancel, 0});
            if (answer != ui::Answer::Ok) {
                opened->close(false);
                throw HandOverEnded{};
            }
        } else {
            int16_t kind = 0;
            if (hooks.MessageUserWork(kind, selected.filename)) {
                if (kind == 9) {
                    opened->close(false);
                    throw HandOverEnded{};
                }
            } else {
                backToFront();
                state_.ui->inform(QStringLiteral("DA-Zada: ReadOnly"), QStringLiteral("Die Datei ist schreibgeschützt!"),
                                  ui::Icon::Warning);
            }
        }
        workflow::DeleteInWorkEntry(context, selected.filename);
    } else {
        workflow::RegisterInWork(context, selected.DokuBez, selected.RevBez, selected.Dateiname, selected.filename);
    }
    opened.reset();
    state_.ui->setMinimized(this, true);
    state_.ui->setBusy(false);
    application.activate();
}
