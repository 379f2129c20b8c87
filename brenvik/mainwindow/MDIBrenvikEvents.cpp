// The main window follows the CAD application: the hook of its event sinks and the
// handlers of the document change, the window activation, the end of the application and
// its commands for new files.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/loadsave/EmptyWorkbench.h"
#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/mainwindow/PageSwitches.h"
#include "brenvik/mainwindow/SolidEdgeEventSink.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/TypeCaptions.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "common/records/HighestRevision.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/cad/EventHook.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>
#include <utility>

namespace mdibrenvikevents {

const QString kMainErrorTitle = QStringLiteral("Hauptform: Fehler");

// Runs one step whose failure the handler passes over; true when it succeeded.
template <typename Step>
bool passOverFailure(Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace mdibrenvikevents

bool MDIBrenvik::HookSolidEdgeEvents()
{
    ReleaseApplicationEvents();
    startup::AttachSolidEdge(state_);
    if (state_.EventsActive != 1 || !state_.SERunning || !state_.SEApplication)
        return false;
    objSEAppEvents = state_.SEApplication->hookApplicationEvents(*eventSink_);
    objSEFileUIEvents = state_.SEApplication->hookFileUIEvents(*eventSink_);
    return true;
}

void MDIBrenvik::ReleaseApplicationEvents()
{
    objSEAppEvents.reset();
}

void MDIBrenvik::objSEAppEvents_AfterActiveDocumentChange()
{
    using namespace mdibrenvikevents;
    try {
        if (state_.EventsSuppressed)
            return;
        const std::shared_ptr<cad::Application> application = state_.SEApplication;
        if (state_.NewDocPageLoaded && newDocPageShown() && application) {
            // Without an active document there is no type to preselect.
            if (passOverFailure([&] { (void)application->activeDocument()->name(); })) {
                passOverFailure([&] { state_.SEActiveDocType = int16_t(application->activeDocumentType()); });
                passOverFailure([&] { formNeuSE().selectTypeByEvent(state_.SEActiveDocType); });
            }
        }
        state_.ActiveDocChanged = true;
        if (!state_.ActiveDocLoaded)
            return;
        if (const std::shared_ptr<cad::Document> held = state_.ActiveSEDocument) {
            passOverFailure([&] {
                bool readOnly = false;
                // A failing test lets the save be tried.
                passOverFailure([&] { readOnly = held->readOnly(); });
                if (!readOnly && !state_.NoDocumentBound)
                    held->save();
            });
        }
        state_.ActiveDocLoaded = false;
        state_.ActiveSEDocument.reset();
        state_.NoDocumentBound = true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, kMainErrorTitle,
                               QStringLiteral("Fehler beim Event 'AfterActiveDocumentChange'!"), caught);
    }
}

void MDIBrenvik::objSEAppEvents_AfterWindowActivate()
{
    using namespace mdibrenvikevents;
    try {
        if (state_.EventsSuppressed || !state_.ActiveDocChanged)
            return;
        state_.ActiveDocChanged = false;
        state_.StoredOnClose = false;
        if (formDozezazAZ_)
            formDozezazAZ_->hooks.CloseCompanionWindows();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, kMainErrorTitle,
                               QStringLiteral("Fehler beim Lesen eines neuen aktiven Dokuments!"), caught);
        return;
    }
    // From here on a failing step is skipped and the next one runs.
    passOverFailure([&] { afterWindowActivateSteps(); });
}

void MDIBrenvik::afterWindowActivateSteps()
{
    using namespace mdibrenvikevents;
    const bool declined = std::exchange(state_.NewFileDeclined, false);
    passOverFailure([&] { startup::AttachSolidEdge(state_); });
    QString folder;
    passOverFailure([&] {
        folder = records::UncToDrive(state_.SEApplication->activeDocument()->path(), *state_.ui, this, state_.mounts());
    });
    // The user kept the workbench's work when the CAD program announced this new file:
    // Brenvik stays where it was and leaves the new document to the CAD program.
    if (folder.isEmpty() && declined)
        return;
    if (folder.isEmpty()) {
        // A document made from a template and never saved.
        state_.NewDocTaskPending = true;
        state_.AssistantAllowed = true;
        passOverFailure([&] { formDozezazAZ().hide(); });
        passOverFailure([&] { DocSolidEdgeActiveDocNew(); });
        passOverFailure([&] { formNeuSE().show(); });
    } else {
        readActivatedDocument();
    }
    FormDozezazAZ& workbench = formDozezazAZ();
    records::DocumentRecord& current = state_.CurrentDocument;
    if (!current.filename.isEmpty()) {
        // Without a database there is no later revision to look for.
        passOverFailure([&] {
            workbench.LabelDoku[51]->setVisible(
                state_.DatabaseOpen && records::HighestRevision(state_.DbConnection, *state_.ui, this, kMainErrorTitle,
                                                                current.DokuBez, current.RevBez, state_.CurrentTableName));
        });
        passOverFailure([&] { loadsave::ShowToolbarBestandTop(state_, workbench, QStringLiteral("YES")); });
    }
    if (current.DocType >= 0 && current.DocType <= 6) {
        const QString& folderOfType = state_.WorkingFolder[size_t(current.DocType)];
        for (QLineEdit* box : {workbench.TxtPfadCopy, workbench.TxtWorkingFolder[0], workbench.TxtWorkingFolder[1]})
            box->setText(folderOfType);
    }
    passOverFailure([&] { state_.ui->setMinimized(this, true); });
}

// A saved file became active: it is read onto the workbench and, when editable, checked out.
void MDIBrenvik::readActivatedDocument()
{
    using namespace mdibrenvikevents;
    records::DocumentRecord& current = state_.CurrentDocument;
    records::ClearDocumentRecord(current);
    records::ClearDocumentRecord(state_.EditedDocument);
    if (formNeuSE_)
        formNeuSE_->hide();
    current.DocumentSource = 2;
    state_.EditedDocument.DocumentSource = 2;
    FormDozezazAZ& workbench = formDozezazAZ();
    std::shared_ptr<cad::Document> active;
    passOverFailure([&] { active = state_.SEApplication->activeDocument(); });
    passOverFailure([&] { current.DocType = int16_t(state_.SEApplication->activeDocumentType()); });
    workbench::showTypeCaptions(state_, workbench, current.DocType);
    passOverFailure([&] {
        const auto mounts = state_.mounts();
        current.filename = records::CutMasterSuffix(records::UncToDrive(active->fullName(), *state_.ui, this, mounts));
        current.Folder = records::UncToDrive(active->path(), *state_.ui, this, mounts);
        current.Dateiname = records::FileNameOfPath(current.filename);
    });
    passOverFailure([&] { state_.SEApplication->idle(); });
    const bool loaded = hooks.LoadExistingDocument();
    if (!loaded)
        return;
    // A write protection that cannot be read counts as write-protected: no check-out row,
    // the status options stay locked.
    bool readOnly = true;
    passOverFailure([&] { readOnly = active->readOnly(); });
    if (!readOnly) {
        passOverFailure([&] {
            QString dokuBez = current.DokuBez;
            QString revBez = current.RevBez;
            workflow::RegisterInWork(workflow::creatorContext(state_), dokuBez, revBez, current.Dateiname,
                                     current.filename);
        });
    }
    workbench.SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, true);
    // Set both ways: a write protection left over from the document before would keep
    // every later document from being written.
    state_.CurrentReadOnly = readOnly;
    if (!readOnly) {
        workbench.FrmArray[5]->setEnabled(true);
        for (QRadioButton* option : workbench.OpStatusBestand)
            option->setEnabled(true);
        const bool forwarding = state_.ForwardOn == 1;
        workbench.FrmArray[20]->setEnabled(forwarding);
        workbench.CheckWorkflow->setEnabled(forwarding);
    }
    workbench.show();
}

void MDIBrenvik::objSEAppEvents_BeforeQuit()
{
    try {
        if (state_.EventsSuppressed)
            return;
        loadsave::EmptyWorkbench(state_, formDozezazAZ_);
        if (formDozezazAZ_)
            formDozezazAZ_->hooks.CloseCompanionWindows();
        state_.SEActiveDocHasPath = false;
        state_.ActiveDocFolder.clear();
        state_.SEHasActiveDocument = false;
        state_.SEActiveDocType = 0;
        ReleaseApplicationEvents();
        state_.ActiveSEDocument.reset();
        state_.SEApplication.reset();
        state_.SERunning = false;
        if (state_.WriteDbInterval > 0 && state_.EventsActive == 1) {
            TimerActiveSE->setInterval(state_.WriteDbInterval);
            TimerActiveSE->start();
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, mdibrenvikevents::kMainErrorTitle,
                               QStringLiteral("Fehler beim Event 'BeforeQuite'!"), caught);
    }
}

void MDIBrenvik::objSEFileUIEvents_OnCreateInPlacePartUI()
{
    try {
        state_.InPlacePartMode = true;
        state_.InPlacePartAnnounced = true;
        mainwindow::ShowNewDocPage(*this);
        FormNeuSE& page = formNeuSE();
        // The page may have been up already: the in-place frame replaces the normal one in any case.
        page.showEntryFrame(true);
        page.LblTempKIZ->clear();
        page.LblTempWertKIZ->clear();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, mdibrenvikevents::kMainErrorTitle,
                               QStringLiteral("Fehler beim Event 'OnCreateInPlacePartUI'!"), caught);
    }
}

void MDIBrenvik::objSEFileUIEvents_OnFileNewUI()
{
    try {
        if (state_.TaskRunning) {
            state_.ui->focus(this);
            state_.ui->message({QStringLiteral("Aufgabe wird ohne zu speichern beendet"),
                                QStringLiteral("ACHTUNG: Die Aufgabe\r\n     Revision / Kopie SE\r\n"
                                               "wird ohne zu speichern beendet!"),
                                ui::Icon::Warning, ui::Buttons::Ok, 0});
            hooks.LeaveExistingDocument();
        }
        // A new file is never a part made in place, whatever in-place command came before.
        state_.InPlacePartAnnounced = false;
        state_.InPlacePartMode = false;
        mainwindow::ShowNewDocPageForNewFile(*this);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, mdibrenvikevents::kMainErrorTitle,
                               QStringLiteral("Fehler beim Event 'OnFileNewUI'!"), caught);
    }
}
