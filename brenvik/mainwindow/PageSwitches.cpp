#include "brenvik/mainwindow/PageSwitches.h"

#include "brenvik/mainwindow/FormStart.h"
#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/CutExtension.h"
#include "common/records/DocumentRecord.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace mainwindow {

namespace {

const QString kNoDatabaseText = QStringLiteral("Es ist keine Datenbank ausgewählt!");
const QString kMainWindowErrorTitle = QStringLiteral("Hauptform: Fehler");
const QString kLeaveProcedureTitle = QStringLiteral("Vorgang verlassen?");
const QString kLeaveTaskTitle = QStringLiteral("Aufgabe verlassen?");
const QString kLeaveProcedureQuestion = QStringLiteral("Möchten Sie den Vorgang verlassen?");
const QString kLeaveTaskQuestion = QStringLiteral("Möchten Sie die Aufgabe verlassen?");
const QString kPendingTask = QStringLiteral("Die anstehende Aufgabe muß zuerst beendet werden!");
const QString kPropertiesNotStored = QStringLiteral("                Eigenschaften und Merkmale nicht gespeichert.");

constexpr int kRevisionButton = 7;
constexpr int kCopyButton = 9;
constexpr int kSelectionButton = 5;

enum class Page { Start, NewDocument, Workbench, Assistant };

bool ask(MDIBrenvik& window, const QString& title, const QStringList& lines)
{
    window.state().ui->focus(&window);
    return window.state().ui->askYesNo(title, lines.join(QStringLiteral("\r\n")));
}

bool pageLoaded(MDIBrenvik& window, Page page)
{
    const BrenvikState& state = window.state();
    switch (page) {
    case Page::Start:
        return state.StartPageLoaded;
    case Page::NewDocument:
        return state.NewDocPageLoaded;
    case Page::Workbench:
        return state.ExistingDocPageLoaded;
    case Page::Assistant:
        return state.AssistantPageLoaded;
    }
    return false;
}

QWidget& pageWidget(MDIBrenvik& window, Page page)
{
    switch (page) {
    case Page::Start:
        return window.formStart();
    case Page::NewDocument:
        return window.formNeuSE();
    case Page::Workbench:
        return window.formDozezazAZ();
    case Page::Assistant:
        break;
    }
    return window.formAssistentSE();
}

void hidePage(MDIBrenvik& window, Page page)
{
    if (pageLoaded(window, page))
        pageWidget(window, page).hide();
}

void hideOthers(MDIBrenvik& window, Page shown)
{
    for (Page page : {Page::Start, Page::NewDocument, Page::Workbench, Page::Assistant})
        if (page != shown)
            hidePage(window, page);
}

bool taskButtonPressed(MDIBrenvik& window, bool revisionCounts)
{
    const ui::ToolBar& top = *window.formDozezazAZ().ToolbarBestandTop;
    return top.value(kCopyButton) || (revisionCounts && top.value(kRevisionButton));
}

// G1: a revision or copy runs. True when the switch stops (always, after either answer).
bool revisionCopyGuard(MDIBrenvik& window, const QString& title)
{
    if (!window.state().RevisionCopyTaskPending)
        return false;
    if (ask(window, title,
            {QStringLiteral("Die Aufgabe"), QStringLiteral("     Revision / Kopie SE"),
             QStringLiteral("muß zuerst beendet werden!"), QStringLiteral("(<Erstellen> oder <Verlassen>)"), QString(),
             kLeaveProcedureQuestion}))
        window.hooks.LeaveExistingDocument();
    return true;
}

// G2: the assistant is open. False when the switch stops ("Nein"); "Ja" brings back the
// page under the assistant.
bool assistantGuard(MDIBrenvik& window, bool revisionCounts)
{
    BrenvikState& state = window.state();
    if (!state.AssistantPageLoaded || !window.assistantShown())
        return true;
    if (!ask(window, kLeaveProcedureTitle,
             {kPendingTask, QStringLiteral("(<Reservieren>/<Verlassen>)"), QString(), kLeaveProcedureQuestion}))
        return false;
    if (state.ExistingDocPageLoaded) {
        if (taskButtonPressed(window, revisionCounts)) {
            hidePage(window, Page::NewDocument);
            window.formDozezazAZ().show();
        } else {
            window.formNeuSE().show();
            window.formDozezazAZ().hide();
        }
        window.formAssistentSE().hide();
    }
    return true;
}

// G3: a new document is being entered. True when the switch stops.
bool newDocumentGuard(MDIBrenvik& window, bool fromStartPage)
{
    BrenvikState& state = window.state();
    if (!state.NewDocTaskPending)
        return false;
    if (fromStartPage)
        hidePage(window, Page::Start);
    hidePage(window, Page::Workbench);
    window.formNeuSE().show();
    if (ask(window, QStringLiteral("Eingabe löschen?"),
            {QStringLiteral("Die Aufgabe"), QStringLiteral("     Neues Solid Edge-Dokument"),
             QStringLiteral("muß zuerst beendet werden!"), QStringLiteral("(<Erstellen> oder <Löschen Eingabe>)"),
             QString(), QStringLiteral("Möchten Sie die Eingabe löschen?")}))
        window.hooks.ClearNewDocumentEntries();
    return true;
}

bool workbenchHoldsWork(MDIBrenvik& window)
{
    return !window.formDozezazAZ().Txtfilename->text().isEmpty() || window.state().WorkbenchTaskOpen;
}

void showWorkbenchWithWork(MDIBrenvik& window)
{
    hidePage(window, Page::Start);
    hidePage(window, Page::NewDocument);
    window.formDozezazAZ().show();
}

// G4: the workbench holds a document or an unstored entry. True when the switch stops.
bool workbenchGuard(MDIBrenvik& window)
{
    if (!workbenchHoldsWork(window))
        return false;
    showWorkbenchWithWork(window);
    if (ask(window, kLeaveTaskTitle,
            {kPendingTask, QStringLiteral("(<Eintrag SE>/<Verlassen> oder <Schließen>)"), QString(),
             QStringLiteral("Achtung: Bei nur <Verlassen> werden die in diesem Dokument neuen/geänderten"),
             kPropertiesNotStored, QString(), kLeaveTaskQuestion}))
        window.hooks.LeaveExistingDocument();
    return true;
}

// G4a: as G4 while an assembly is active; "Ja" goes on in the mode of a part created in place.
bool assemblyWorkbenchGuard(MDIBrenvik& window)
{
    showWorkbenchWithWork(window);
    if (!ask(window, kLeaveTaskTitle,
             {kPendingTask, QStringLiteral("(<Eintrag SE>/<Verlassen>)"), QString(),
              QStringLiteral("Achtung: Beim Wechsel zu 'Vor Ort erstellen' werden die in diesem Dokument "
                             "neuen/geänderten"),
              kPropertiesNotStored, QString(), kLeaveTaskQuestion}))
        return true;
    window.hooks.LeaveExistingDocument();
    window.state().InPlacePartMode = true;
    return false;
}

std::shared_ptr<db::Recordset> emptyTextList(const QStringList& fields)
{
    auto list = std::make_shared<db::Recordset>();
    for (const QString& field : fields)
        list->appendField(field, db::FieldType::Text);
    list->open();
    return list;
}

void emptyDocumentRecords(BrenvikState& state)
{
    state.CurrentDocument.DocumentSource = 0;
    state.CurrentDocument.Dateiname.clear();
    state.CurrentDocument.Folder.clear();
    state.CurrentDocument.filename.clear();
    records::ClearDocumentRecord(state.CurrentDocument);
    records::ClearDocumentRecord(state.EditedDocument);
}

// Runs a switch and reports its failure with the switch's text and title.
void guarded(MDIBrenvik& window, const QString& errorText, const QString& errorTitle,
             const std::function<void()>& steps)
{
    try {
        steps();
    } catch (const std::exception& caught) {
        startup::reportFailure(*window.state().ui, &window, errorTitle, errorText, caught);
    }
}

// The active CAD document's type, or nothing when the application cannot tell it.
std::optional<int16_t> activeDocumentType(const BrenvikState& state)
{
    if (!state.SEApplication)
        return std::nullopt;
    try {
        return static_cast<int16_t>(state.SEApplication->activeDocumentType());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

QString activeDocumentFolder(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    const std::shared_ptr<cad::Document> document = state.SEApplication->activeDocument();
    return document ? records::UncToDrive(document->path(), *state.ui, &window, state.mounts()) : QString();
}

void handOverActiveDocument(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    FormDozezazAZ& workbench = window.formDozezazAZ();
    state.ActiveDocFolder = activeDocumentFolder(window);
    if (state.ActiveDocFolder.isEmpty())
        return;
    state.EditedDocument.DokuBez =
        state.DocumentInDatabase ? workbench.TxtDokuBezVorh->text() : workbench.TxtDokuBezNeu->text();
    state.EditedDocument.RevBez =
        state.DocumentInDatabase ? workbench.TxtRevBezVorh->text() : workbench.TxtRevBezNeu->text();
    if (state.EditedDocument.DokuBez.isEmpty() && !state.EditedDocument.RevBez.isEmpty())
        return;
    const std::shared_ptr<cad::Document> document = state.SEApplication->activeDocument();
    if (document && !document->readOnly())
        document->save();
    state.ActiveDocSavedForNew = true;
}

void prepareNewDocumentPage(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    hidePage(window, Page::Start);
    hidePage(window, Page::Workbench);
    hidePage(window, Page::Assistant);
    FormNeuSE& page = window.formNeuSE();
    page.TxtDokuBez->raise();
    page.TxtDateiNameNeu->raise();
    page.TxtDateiNameNeuKIZ->raise();
    state.AssistantAllowed = true;
    page.TxtPfad->clear();
    page.TxtPfadKIZ->clear();
    page.LabelDAZadaNeu[0]->setText(QStringLiteral(" Neues Solid Edge-Dokument"));
    page.CmErstellenNeu->setIcon(page.ImageListCm.icon(8));
    window.hooks.ClearTextEntries();
    state.CurrentDocument.DocumentSource = 0;
    state.CurrentDocument.Dateiname.clear();
    state.CurrentDocument.Folder.clear();
    state.CurrentDocument.filename.clear();
    if (state.ExistingDocPageLoaded) {
        FormDozezazAZ& workbench = window.formDozezazAZ();
        for (QLineEdit* box : {workbench.TxtDokuBezVorh, workbench.TxtRevBezVorh, workbench.TxtDokuBezNeu,
                               workbench.TxtRevBezNewRev, workbench.TxtDateiName, workbench.Txtfilename})
            box->clear();
    }
    records::ClearDocumentRecord(state.CurrentDocument);
    records::ClearDocumentRecord(state.EditedDocument);
    state.RevisionRecordset = emptyTextList({"Nr", "Datum", "Name", "Text"});
    state.ZusDokuRecordset = emptyTextList({"Nr", "Datum", "Dateiname", "SendWithOrder", "filename"});
    state.CustomPropsRecordset = emptyTextList({"Name", "Wert", "Type"});
    if (state.ExistingDocPageLoaded) {
        window.formDozezazAZ().LabelDoku[68]->setEnabled(false);
        window.formDozezazAZ().CmEditChange->setEnabled(false);
    }
}

void resetNewDocumentEntry(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    FormNeuSE& page = window.formNeuSE();
    for (QRadioButton* option : {page.OptSEPart, page.OptSESheetM, page.OptSEAssemb, page.OptSEDraft, page.OptSEWeld}) {
        if (option->isChecked()) {
            option->setAutoExclusive(false);
            option->setChecked(false);
            option->setAutoExclusive(true);
        }
    }
    page.TxtDateiNameNeu->clear();
    page.TxtDateiNameNeuKIZ->clear();
    page.TxtDokuBez->clear();
    state.NewDocType = 0;
    page.StatusBarNeuSE->setPanelText(2, QString());
    page.StatusBarNeuSE->setPanelText(4, QString());
    page.FrameSENew[0]->setVisible(!state.InPlacePartMode);
    page.FrameSENew[1]->setVisible(state.InPlacePartMode);
    page.show();
}

// Steps 17 and 18 of "SE-Neu": an unsaved active document fills the page, else the page is reset.
void fillOrResetNewDocumentPage(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    try {
        const std::optional<int16_t> type = activeDocumentType(state);
        if (type && *type > 0) {
            state.ActiveDocFolder = activeDocumentFolder(window);
            if (state.ActiveDocFolder.isEmpty()) {
                state.CurrentDocument.DocumentSource = 2;
                state.EditedDocument.DocumentSource = 2;
                window.hooks.DocSolidEdgeActiveDocNew();
                window.formNeuSE().show();
                return;
            }
        }
    } catch (const std::exception&) {
        // The second question for the active document ignores its failure.
    }
    resetNewDocumentEntry(window);
}

void newDocPageSteps(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    if (state.DbPath.isEmpty()) {
        state.ui->inform(QString(), kNoDatabaseText, ui::Icon::Warning);
        return;
    }
    if (state.NewDocPageLoaded && window.newDocPageShown()) {
        hideOthers(window, Page::NewDocument);
        return;
    }
    if (!state.NewDocPageLoaded) {
        hidePage(window, Page::Workbench);
        window.formNeuSE();
        state.NewDocPageLoaded = true;
        window.formNeuSE().show();
    }
    if (!assistantGuard(window, false))
        return;
    if (!state.InPlacePartAnnounced) {
        if (workbenchHoldsWork(window)) {
            const bool stop = state.SEActiveDocType == 3 ? assemblyWorkbenchGuard(window) : workbenchGuard(window);
            if (stop)
                return;
        } else {
            window.hooks.LeaveExistingDocument();
            state.InPlacePartMode = false;
        }
    }
    state.AssistantAllowed = true;
    const std::optional<int16_t> type = activeDocumentType(state);
    if (type) {
        state.SEActiveDocType = *type;
        handOverActiveDocument(window);
        prepareNewDocumentPage(window);
    } else {
        try {
            prepareNewDocumentPage(window);
        } catch (const std::exception&) {
            // Without an answer of the CAD application the page is prepared as far as it goes.
        }
    }
    fillOrResetNewDocumentPage(window);
}

void startPageSteps(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    if (revisionCopyGuard(window, QStringLiteral("Revision / Kopie SE verlassen?")))
        return;
    if (state.StartPageLoaded && window.startPageShown()) {
        hideOthers(window, Page::Start);
        return;
    }
    FormStart& start = window.formStart();
    if (!assistantGuard(window, false))
        return;
    if (newDocumentGuard(window, true))
        return;
    if (state.ExistingDocPageLoaded && workbenchGuard(window))
        return;
    state.ReturnPage = 0;
    if (state.NewDocPageLoaded && window.newDocPageShown())
        state.ReturnPage = 1;
    if (state.ExistingDocPageLoaded && window.workbenchShown())
        state.ReturnPage = 2;
    start.closeOptionPanels();
    state.AssistantAllowed = false;
    start.show();
    hideOthers(window, Page::Start);
}

void existingDocPageSteps(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    if (state.DbPath.isEmpty()) {
        state.ui->inform(QString(), kNoDatabaseText, ui::Icon::Warning);
        return;
    }
    if (state.ExistingDocPageLoaded && window.workbenchShown()) {
        hideOthers(window, Page::Workbench);
        return;
    }
    if (!state.ExistingDocPageLoaded) {
        state.ExistingDocPageLoaded = true;
        window.formDozezazAZ().show();
    }
    if (state.AssistantPageLoaded && window.assistantShown()) {
        if (assistantGuard(window, true))
            state.AssistantAllowed = true;
        return;
    }
    if (newDocumentGuard(window, false))
        return;
    state.AssistantAllowed = false;
    hideOthers(window, Page::Workbench);

    FormDozezazAZ& workbench = window.formDozezazAZ();
    for (QLineEdit* box : {workbench.TxtDokuBezVorh, workbench.TxtRevBezVorh, workbench.TxtDokuBezNeu,
                           workbench.TxtRevBezNeu, workbench.TxtDateiName, workbench.Txtfilename})
        box->clear();
    workbench.FrmSaveImg[8]->hide();
    state.NoDocumentBound = true;
    workbench.ToolbarBestandA->move(0, 360 / 15);
    workbench.ToolbarBestandA->raise();
    workbench.ToolbarBestandA->show();
    workbench.ToolbarBestandB->hide();
    window.hooks.SwitchTaskFrame(QStringLiteral("InfoBestand"));
    workbench.ToolbarBestandTop->setStyle(kSelectionButton, ui::ButtonStyle::DropDown);
    emptyDocumentRecords(state);
    state.RevisionRecordset = emptyTextList({"Nr", "Datum", "Name", "Text"});
    workbench.LabelDoku[68]->setEnabled(false);
    workbench.CmEditChange->setEnabled(false);
    workbench.SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        workbench.SSTabDataGrid->setTabEnabled(tab, false);
    workbench.show();
}

void typeWarning(MDIBrenvik& window)
{
    window.formAssistentSE().hide();
    window.state().ui->focus(&window);
    window.state().ui->inform(QStringLiteral("Kein Dateityp ausgewählt"),
                              QStringLiteral("Es ist kein Dateityp ausgewählt!\r\nOder\r\n"
                                             "Die Vorlage ist nicht das aktive Dokument."),
                              ui::Icon::Warning);
}

void setAssistantFolder(FormAssistentSE& assistant, const QString& folder)
{
    for (QLineEdit* box : assistant.TxtWorkingFolderAssi)
        box->setText(folder);
    assistant.StatusBarAssistent->setPanelText(4, folder);
}

void assistantPageSteps(MDIBrenvik& window)
{
    BrenvikState& state = window.state();
    if (state.AssistantPageLoaded) {
        state.ReservedDokuBez.clear();
        state.ReservedRevBez.clear();
        state.ReservedFileName.clear();
        state.ReservedFullPath.clear();
        FormAssistentSE& assistant = window.formAssistentSE();
        assistant.CmCheckDateiname->setIcon(assistant.ImageListCm.icon(6));
        assistant.CmCheckDateiname->setText(QStringLiteral("Prüfen"));
        if (window.assistantShown())
            return;
    }
    FormAssistentSE& assistant = window.formAssistentSE();
    assistant.show();
    if (!state.AssistantAllowed) {
        assistant.hide();
        return;
    }
    if (state.ExistingDocPageLoaded && window.workbenchShown()) {
        FormDozezazAZ& workbench = window.formDozezazAZ();
        const bool revision = workbench.ToolbarBestandTop->value(kRevisionButton);
        const bool copy = workbench.ToolbarBestandTop->value(kCopyButton);
        if (!revision && !copy)
            return;
        state.AssistantDocType = static_cast<int16_t>(state.CurrentDocument.DocType);
        if (state.AssistantDocType == 0) {
            typeWarning(window);
            return;
        }
        QString revisionText;
        assistant.TxtDateiName->setText(records::CutExtension(state.CurrentDocument.Dateiname, revisionText,
                                                              {state.RevSeparator, state.RevTwoDigit}, *state.ui,
                                                              &window));
        assistant.TxtDateiName->end(false);
        assistant.OpWorkingFolder->setChecked(true);
        assistant.StatusBarAssistent->setPanelText(2, assistant.TxtDateiName->text());
        assistant.OpLfdSprech->setChecked(false);
        setAssistantFolder(assistant, copy ? workbench.TxtPfadCopy->text() : workbench.TxtPfadDateiNewRev->text());
    } else if (state.NewDocPageLoaded && window.newDocPageShown()) {
        FormNeuSE& page = window.formNeuSE();
        for (QRadioButton* option : {page.OptSEPart, page.OptSESheetM, page.OptSEAssemb, page.OptSEDraft,
                                     page.OptSEWeld})
            option->setEnabled(true);
        state.AssistantHandOver = false;
        assistant.TxtDateiName->clear();
        assistant.OpWorkingFolder->setChecked(true);
        assistant.StatusBarAssistent->setPanelText(2, QString());
        state.AssistantDocType = state.NewDocType;
        if (state.AssistantDocType == 0) {
            typeWarning(window);
            return;
        }
        setAssistantFolder(assistant, page.TxtPfad->text());
    }
    switch (state.AssistantDocType) {
    case 1:
        state.ReservedTable = QStringLiteral("PartTabelle");
        break;
    case 2:
        state.ReservedTable = QStringLiteral("DraftTabelle");
        break;
    case 3:
        state.ReservedTable = QStringLiteral("AssembTabelle");
        break;
    case 4:
        state.ReservedTable = QStringLiteral("SheetMTabelle");
        break;
    case 6:
        state.ReservedTable = QStringLiteral("WeldTabelle");
        break;
    default:
        break;
    }
    if (state.SERunning && state.SEActiveDocType == 2 && !state.ModelDokuBez.isEmpty()) {
        state.ReservedFileName = state.ModelDokuBez;
        assistant.TxtDateiName->setText(state.ModelDokuBez);
        assistant.TxtDateiName->end(false);
    }
    hidePage(window, Page::Start);
    hidePage(window, Page::NewDocument);
    hidePage(window, Page::Workbench);
    assistant.show();
    assistant.SSTabAssistent->setCurrentIndex(0);
    assistant.TxtDateiName->setFocus();
}

}  // namespace

void ShowStartPage(MDIBrenvik& window)
{
    guarded(window, QStringLiteral("Fehler beim Wechsel zu 'Startseite'!"), kMainWindowErrorTitle,
            [&] { startPageSteps(window); });
}

void ShowExistingDocPage(MDIBrenvik& window)
{
    guarded(window, QStringLiteral("Fehler beim Wechsel zu 'Bestand SE'!"), kMainWindowErrorTitle,
            [&] { existingDocPageSteps(window); });
}

void ShowNewDocPage(MDIBrenvik& window)
{
    guarded(window, QStringLiteral("Fehler beim Wechsel zu 'SE-Neu'!"), kMainWindowErrorTitle,
            [&] { newDocPageSteps(window); });
}

void ShowAssistantPage(MDIBrenvik& window)
{
    guarded(window, QStringLiteral("Fehler beim Aufruf Assistent!"), QStringLiteral("Assistent: Fehler"),
            [&] { assistantPageSteps(window); });
}

void NewDocumentItemClick(MDIBrenvik& window)
{
    guarded(window, QStringLiteral("Fehler beim Wechsel zu 'SE-Neu'!"), kMainWindowErrorTitle, [&] {
        if (!revisionCopyGuard(window, kLeaveProcedureTitle))
            ShowNewDocPage(window);
    });
}

}  // namespace mainwindow
