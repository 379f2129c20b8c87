// The CAD application closes a document: when it is the workbench's, the workbench lets
// go of it, writes its structure links and check-out row and lists it as used last.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/fileprops/AssemblyLinks.h"
#include "brenvik/fileprops/DraftLinks.h"
#include "brenvik/loadsave/AddLastUsedDocument.h"
#include "brenvik/loadsave/EmptyWorkbench.h"
#include "brenvik/loadsave/WorkbenchToolbarModes.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CreatorWorkflow.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "common/workflow/ReviewRows.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

#include <exception>

namespace mdibrenvikdocumentclose {

// Takes the workbench off a document that ends. The event handler reports failures,
// beforeDocumentCloseSteps decides whether the closing document concerns the workbench, and
// storeDocumentSteps does the finishing. That last part is reached through
// StoreDocumentBeforeSwitch, which followRenamedDocument also calls after a save under a new name.
// The links come from CurrentDocument, the check-out row and last-used entry from the path, and
// the workbench is emptied only after them. StoredOnClose keeps a repeated close event from
// storing twice.
const QString kMainErrorTitle = QStringLiteral("Hauptform: Fehler");

const QStringList kUnsavedEntriesLines = {
    QStringLiteral("ACHTUNG:"),
    QString(),
    QStringLiteral("Die von Ihnen vorgenommenen Erweiterungen oder Änderungen bei den"),
    QStringLiteral("Eigenschaften und Merkmalen wurden nicht gespeichert!"),
    QString(),
    QStringLiteral("Wiederholen Sie die Erweiterungen oder Änderungen und beenden Sie"),
    QStringLiteral("den Vorgang über <Schließen> in 'Brenvik'."),
};

}  // namespace mdibrenvikdocumentclose

void MDIBrenvik::objSEAppEvents_BeforeDocumentClose(const std::shared_ptr<cad::Document>& document)
{
    using namespace mdibrenvikdocumentclose;
    try {
        beforeDocumentCloseSteps(document);
    } catch (const std::exception& caught) {
        // Cleared so that a later close event does not stop at the StoredOnClose test.
        state_.StoredOnClose = false;
        startup::reportFailure(*state_.ui, this, kMainErrorTitle, QStringLiteral("Fehler beim Event 'BeforeDocumentClose'!"),
                               caught);
    }
}

void MDIBrenvik::beforeDocumentCloseSteps(const std::shared_ptr<cad::Document>& document)
{
    using namespace mdibrenvikdocumentclose;
    // The same conversion readActivatedDocument applies to current.filename; the comparison with
    // Txtfilename below is exact, including upper and lower case.
    const QString closing =
        records::CutMasterSuffix(records::UncToDrive(document->fullName(), *state_.ui, this, state_.mounts()));
    // While the new-document page is shown, the close of any document only clears that page's
    // entries; the workbench is not looked at.
    if (state_.NewDocPageLoaded && newDocPageShown()) {
        hooks.ClearNewDocumentEntries();
        return;
    }
    if (!formDozezazAZ_ || closing != formDozezazAZ_->Txtfilename->text())
        return;
    // Comes before the StoredOnClose and EventsSuppressed tests, so the user is told even when
    // nothing is stored below. Clearing the flag keeps the warning from repeating.
    if (state_.EntriesChanged) {
        state_.ui->focus(this);
        state_.ui->message({QStringLiteral("Speichern der Erweiterungen und Änderungen"),
                            kUnsavedEntriesLines.join(QStringLiteral("\r\n")), ui::Icon::Warning, ui::Buttons::Ok, 0});
        state_.EntriesChanged = false;
    }
    // StoredOnClose is reset in objSEAppEvents_AfterWindowActivate, once another document has
    // become active.
    if (state_.StoredOnClose || state_.EventsSuppressed)
        return;
    // Both flags are set before storing: with ActiveDocLoaded false, the document-change handler
    // returns before it would save the held document, and with NoDocumentBound true, a save event
    // writes neither properties nor row.
    state_.ActiveDocLoaded = false;
    state_.NoDocumentBound = true;
    formDozezazAZ_->hooks.CloseCompanionWindows();
    if (state_.SEApplication && !state_.SEApplication->activeWindowCaption().isEmpty()) {
        // text() returns its own string, so the path stays usable after the steps have emptied the
        // workbench.
        StoreDocumentBeforeSwitch(formDozezazAZ_->Txtfilename->text());
        state_.StoredOnClose = true;
        formDozezazAZ_->LblDAZadaBestand[0]->setText(QStringLiteral(" Bestehendes Solid Edge-Dokument "));
    }
}

// Failures are reported here and not passed on, so the callers continue: followRenamedDocument
// still goes on to read the renamed file.
void MDIBrenvik::StoreDocumentBeforeSwitch(const QString& path)
{
    try {
        storeDocumentSteps(path);
    } catch (const std::exception& caught) {
        startup::reportFailure(
            *state_.ui, this, mdibrenvikdocumentclose::kMainErrorTitle,
            QStringLiteral("Fehler beim Speichern in die Datenbank vor dem Wechsel zu einer anderen Datei!"), caught);
    }
}

void MDIBrenvik::storeDocumentSteps(const QString& path)
{
    FormDozezazAZ& workbench = formDozezazAZ();
    loadsave::ShowToolbarBestandTop(state_, workbench, QStringLiteral("NO"));
    // Page 0 is selected first because the pages being disabled could include the current one.
    // readActivatedDocument enables them again once a document has loaded.
    workbench.SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, false);
    workbench.LabelDoku[51]->hide();
    state_.ContainingAssemblies.reset();
    state_.ContainingDrawings.reset();
    ui::ToolBar& top = *workbench.ToolbarBestandTop;
    for (int button : {5, 7, 9}) {
        top.setStyle(button, ui::ButtonStyle::Default);
        top.setValue(button, false);
    }
    workbench.ToolbarBestandA->move(0, ui::twipsToPixels(360));
    workbench.ToolbarBestandA->raise();
    workbench.ToolbarBestandB->hide();
    workbench.ToolbarBestandA->show();
    // The links are written from the document as loaded: its type, key and path are there
    // even when the workbench was never collected.
    const records::DocumentRecord& linked = state_.CurrentDocument;
    const workflow::Context context = workflow::creatorContext(state_);
    if (state_.ForwardOn == 1)
        workflow::ReleasePreparedMessages(context, path);
    // Takes back the row RegisterInWork made when the document was activated. It runs for
    // write-protected documents too, although no row was registered for them.
    workflow::DeleteInWorkEntry(context, path);
    for (QWidget* control : {static_cast<QWidget*>(workbench.LabelDoku[65]), static_cast<QWidget*>(workbench.LabelDoku[52]),
                             static_cast<QWidget*>(workbench.CmRevisionenVomTeil), static_cast<QWidget*>(workbench.ChAlleDaten)})
        control->hide();
    // The numbers match the working-folder indexes: 3 assembly, 2 draft, 6 weldment. A sheet metal
    // part, type 4, falls to the default and writes no links.
    switch (linked.DocType) {
    case 3: fileprops::WriteAssemblyLinks(state_, linked); break;
    case 2: fileprops::WriteDraftLinks(state_, linked, false); break;
    case 6: fileprops::WriteWeldLinks(state_, linked, false); break;
    default: break;
    }
    state_.NewDocTaskPending = false;
    loadsave::AddLastUsedDocument(state_, workbench, path);
    if (state_.NewDocPageLoaded && newDocPageShown())
        hooks.ClearNewDocumentEntries();
    // Emptied after the links and the last-used entry: linked refers to the shared record and is
    // not a copy, so clearing that record earlier would lose type and key.
    loadsave::EmptyWorkbench(state_, &workbench);
    // A task frame of the finished document (an output page with its commands) closes with it.
    workbench.ShowTaskFrame(QStringLiteral("InfoBestand"));
}
