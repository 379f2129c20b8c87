// The CAD application wrote a document: a save under a new name ("Speichern unter…" in the
// CAD window) renames the workbench's document, and the workbench follows it as the CAD
// system has it now: the old name is finished as at its close, the renamed file is read
// as a newly active document.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentPath.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"

#include <QLineEdit>

#include <exception>
#include <utility>

void MDIBrenvik::objSEAppEvents_AfterDocumentSave(const std::shared_ptr<cad::Document>& document)
{
    const std::shared_ptr<cad::Document> shown = std::exchange(savingShown_, nullptr);
    try {
        if (!shown || shown != document || !formDozezazAZ_ || state_.EventsSuppressed)
            return;
        // The program's own saves under a new name (a new file, revision or copy) take the
        // new file over themselves.
        if (state_.StatusWriteInProgress || state_.SaveAsRunning || state_.SavingRevisionOrCopy)
            return;
        const QString previous = formDozezazAZ_->Txtfilename->text();
        if (workbench::localDocumentPath(state_, document->fullName()) == previous)
            return;
        followRenamedDocument(document, previous);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Hauptform: Fehler"),
                               QStringLiteral("Fehler beim Event 'AfterDocumentSave'!"), caught);
    }
}

void MDIBrenvik::followRenamedDocument(const std::shared_ptr<cad::Document>& document, const QString& previousPath)
{
    // The before-save event stored the workbench's data under the old name; that name is
    // finished now: its links, check-out row, prepared messages and last-used entry.
    state_.ActiveDocLoaded = false;
    state_.NoDocumentBound = true;
    formDozezazAZ_->hooks.CloseCompanionWindows();
    StoreDocumentBeforeSwitch(previousPath);
    state_.ActiveSEDocument.reset();
    // A document renamed while another one is active is read when it becomes active.
    std::shared_ptr<cad::Document> active;
    try {
        active = state_.SEApplication ? state_.SEApplication->activeDocument() : nullptr;
    } catch (const std::exception&) {
        return;
    }
    if (active != document)
        return;
    state_.ActiveDocChanged = true;
    objSEAppEvents_AfterWindowActivate();
}
