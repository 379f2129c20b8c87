/*
 * Runs the command behind a click on the workbench's action toolbar, chosen by the caption of the
 * button. The common steps come first and can end the click; after them runCommand dispatches to a
 * command that works on CurrentDocument, the shared state and the form. The text of the current
 * step is kept in ClickProgress, so the single catch in ToolbarBestandB_ButtonClick can say what
 * failed. The saveMark in the same struct decides whether a failure is only reported or ends the
 * program.
 */
#include "brenvik/loadsave/ActionToolbar.h"

#include "brenvik/fileprops/ReadFileProperties.h"
#include "brenvik/fileprops/WorkbenchDisplay.h"
#include "brenvik/loadsave/CloseAndStore.h"
#include "brenvik/loadsave/LeaveExistingDocument.h"
#include "brenvik/loadsave/ReadActiveDocument.h"
#include "brenvik/loadsave/SaveBeforeChange.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "brenvik/workflow/Favourites.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

#include <exception>

namespace loadsave {

namespace actiontoolbar {

constexpr int kBrowserButton = 2;   // "Bearbeiten von" of ToolbarBestandA
constexpr int kAdditionalTab = 6;   // "Zusätzl. Doku."

const QString kClipboardTitle = QStringLiteral("Zusätzliches Dokument in Zwischenspeicher");

void warn(BrenvikState& state, QWidget* focusWindow, const QString& title, const QString& text)
{
    state.ui->focus(focusWindow);
    state.ui->message({title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
}

void rebuild(BrenvikState& state, FormDozezazAZ& workbench)
{
    // Flags and times are reset before the tab changes, because setCurrentIndex emits
    // currentChanged when another tab was showing.
    state.PropertyListsLoaded.fill(false);
    workbench.hooks.ClearChangeDatePanels();
    // The clock is read once, so all entries get the same moment: at 09:00:00 each becomes
    // 09:01:00.
    const QDateTime next = runtime::Clock::now().addSecs(60);
    state.NextCheckTimes.fill(next);
    workbench.SSTabDataGrid->setCurrentIndex(0);
}

void readFromActiveFile(BrenvikState& state, FormDozezazAZ& workbench)
{
    // Attaching comes before the test of SEActiveDocType, where 0 is taken as no active document.
    startup::AttachSolidEdge(state);
    if (state.SEActiveDocType == 0) {
        warn(state, state.MainWindow, workbench::kNoActiveDocumentTitle, workbench::kNoActiveDocumentText);
        return;
    }
    const std::shared_ptr<cad::Document> document = workbench::ShownActiveDocument(state, workbench);
    // A null document ends the command without a further message from here.
    if (!document)
        return;
    // This is a reference to the shared record, so what is read and the status set below land in
    // CurrentDocument itself.
    records::DocumentRecord& current = state.CurrentDocument;
    if (!fileprops::ReadFileProperties(state, document->properties(), current, current.DocType)) {
        warn(state, &workbench, QStringLiteral("Hauptform: Eigenschaften der Solid Edge-Datei"),
             QStringLiteral("Die Eigenschaften der aktiven Solid Edge-Datei\r\n") + current.filename
                 + QStringLiteral("\r\nkonnten nicht gelesen werden!"));
        return;
    }
    // The status has to be in the record before the label and the option button are set from it.
    current.Status = document->status();
    workbench.LblKopfStatus[0]->setFrameShape(QFrame::Box);
    workbench.hooks.ShowStatusLabel(0, current.Status, current.LastAuthor);
    // The re-read status is taken as if the user had chosen it.
    state.StatusOptionFireClick = true;
    // BuildCharacteristicFilter catches a failure while filling and reports it itself, so the flag
    // is also dropped after a failed fill.
    fileprops::BuildCharacteristicFilter(state);
    state.StatusOptionFireClick = false;
    // The call above has just set both from the record, so they can only be emptied after it.
    // Clause and pairs describe the same levels and are cleared together.
    state.StructurePathClause.clear();
    state.StructurePathPairs.clear();
}

void pathToClipboard(BrenvikState& state, FormDozezazAZ& workbench)
{
    // Emptied before anything is checked, so that a click without a chosen additional document
    // leaves no earlier path behind.
    state.ui->clearClipboard();
    if (workbench.SSTabDataGrid->currentIndex() != kAdditionalTab) {
        state.ui->setClipboardText(state.CurrentDocument.filename);
        return;
    }
    db::Recordset* list = state.ZusDokuRecordset.get();
    // A missing list, or a position before the first or after the last row, counts as no choice;
    // the field is read only on a row.
    const bool onRow = list && !list->bof() && !list->eof();
    const QString path = onRow ? (*list)["filename"].text() : QString();
    // This box comes in either case; without a row its path is empty and the second box follows.
    state.ui->message({kClipboardTitle,
                       path + QStringLiteral("\r\n\r\nEs wird der Pfad- u. Dateiname des zusätzl. Dokuments in den "
                                             "Zwischenspeicher geladen!"),
                       ui::Icon::Warning, ui::Buttons::Ok, 0});
    if (!onRow) {
        state.ui->message({kClipboardTitle, QStringLiteral("Es ist kein zusätzl. Dokument ausgewählt!"), ui::Icon::Warning,
                           ui::Buttons::Ok, 0});
        return;
    }
    state.ui->setClipboardText(path);
}

void addFavourite(BrenvikState& state)
{
    const records::DocumentRecord& current = state.CurrentDocument;
    // "Welle.PAR" gives ".par". An ending outside the table writes no favourite and gives no
    // message.
    const QString ending = current.filename.right(4).toLower();
    const std::pair<const char*, const char*> words[] = {
        {".par", "Part"}, {".psm", "SheetM"}, {".asm", "Assemb"}, {".dft", "Draft"}, {".pwd", "Weld"}};
    for (const auto& [extension, word] : words)
        if (ending == QLatin1String(extension))
            workflow::WriteFavourite(state, QString::fromLatin1(word), current.DokuBez, current.RevBez);
}

// The common steps; false when the click ends with them.
bool commonSteps(BrenvikState& state, FormDozezazAZ& workbench, const QString& caption)
{
    // Only "Verlassen" is held up by a running task. Both answers return false: after Yes the
    // leaving is already done here, and runCommand would do it a second time.
    if (state.TaskRunning && caption == u"Verlassen") {
        state.ui->focus(&workbench);
        const ui::Answer answer = state.ui->message(
            {QStringLiteral("Vorgang verlassen?"),
             QStringLiteral("Die Aufgabe\r\n     Revision / Kopie SE\r\nmuß zuerst beendet werden!\r\n"
                            "(<Erstellen> oder <Verlassen>)\r\n\r\nMöchten Sie den Vorgang verlassen?"),
             ui::Icon::Question, ui::Buttons::YesNo, 0});
        if (answer == ui::Answer::Yes)
            LeaveExistingDocument(state, workbench);
        return false;
    }
    workbench.FrmArray[19]->hide();
    // The exception is the case in which pathToClipboard takes the path from the list of
    // additional documents, recognised by the same tab index.
    if (!(caption == u"Pfad in ZSp" && workbench.SSTabDataGrid->currentIndex() == kAdditionalTab))
        workbench.ShowTaskFrame(QStringLiteral("InfoBestand"));
    FormDozezazAZ::releaseButton(*workbench.ToolbarBestandA, kBrowserButton);
    return true;
}

void runCommand(BrenvikState& state, FormDozezazAZ& workbench, const QString& caption, ClickProgress& progress)
{
    // Captions are compared exactly, including the blank at the end of "Zu Favorit. "; a caption
    // that matches no branch does nothing. Each step text is set before its command starts, since
    // the catch reads it after a throw.
    if (caption == u"Neuaufbau") {
        progress.step = QStringLiteral("Fehler beim Neuaufbau.");
        rebuild(state, workbench);
    } else if (caption == u"Lesen SE") {
        progress.step = QStringLiteral("Fehler beim Lesen der Bestandsdaten der Solid Edge-Datei.");
        readFromActiveFile(state, workbench);
    } else if (caption == u"Pfad in ZSp") {
        progress.step = QStringLiteral("Fehler beim Eintrag des Pfadnamens in den Zwischenspeicher.");
        pathToClipboard(state, workbench);
    } else if (caption == u"Zu Favorit. ") {
        progress.step = QStringLiteral("Fehler beim Hinzufügen eines Favoriten.");
        addFavourite(state);
    } else if (caption == u"Eintrag SE") {
        progress.step = QStringLiteral("Fehler beim Eintragen der Daten in die Solid Edge-Datei.");
        state.NoDocumentBound = false;
        workbench.hooks.CmEventSEaufON();
        WriteDataToSolidEdge(state, workbench);
    } else if (caption == u"Verlassen") {
        progress.step = QStringLiteral("Fehler beim Verlassen der aktuellen Solid Edge-Datei.");
        LeaveExistingDocument(state, workbench);
    } else if (caption == u"Schließen") {
        // This is the only command that is handed progress, so a saveMark of 1 can only come from
        // here.
        CloseAndStore(state, workbench, progress);
    }
}

// The end of a click that failed: an error out of the CAD system's save ends the program.
void reportClickFailure(BrenvikState& state, FormDozezazAZ& workbench, const ClickProgress& progress,
                        const std::exception& caught)
{
    // A throw skips the setBusy(false) that follows runCommand, so the busy state is ended here
    // before a box appears.
    state.ui->setBusy(false);
    state.ui->focus(state.MainWindow);
    if (progress.saveMark != 1) {
        startup::reportFailure(*state.ui, state.MainWindow, workbench::kErrorTitle,
                               QStringLiteral("Fehler beim Bearbeiten eines bestehenden Dokuments!\r\n\r\n") + progress.step,
                               caught);
        return;
    }
    state.ui->message({QStringLiteral("Alle Anwendungen von Kelvana beenden"),
                       QStringLiteral("Beim Speichern mit Solid Edge ist ein schwerwiegender Fehler aufgetreten!\r\n\r\n"
                                      "Die Anwendung 'Brenvik' wird beendet.\r\n\r\n"
                                      "Mögliche Ursache:\r\n"
                                      "Das Dokument ist in einer anderen Anwendung geöffnet.\r\n"
                                      "Dies gilt auch für den Viewer.\r\n\r\n"
                                      "A C H T U N G !\r\n"
                                      "Beenden Sie auch 'Tormida' und/oder 'Quandor'\r\n\r\n"
                                      "Empfehlung:\r\n"
                                      "Speichern und schließen Sie auch Solid Edge."),
                       ui::Icon::Critical, ui::Buttons::Ok, 0});
    // The window is unloaded first, because endProgram need not return: the scripted ui of the
    // tests throws from it.
    workbench.hooks.UnloadMainWindow();
    state.ui->endProgram();
}

}  // namespace actiontoolbar

void ToolbarBestandB_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index)
{
    using namespace actiontoolbar;
    const QString caption = workbench.ToolbarBestandB->caption(index);
    // This text covers the common steps; saveMark starts at 0, so a failure there is only
    // reported.
    ClickProgress progress{QStringLiteral("Fehler beim Status überprüfen."), 0};
    try {
        if (!commonSteps(state, workbench, caption))
            return;
        runCommand(state, workbench, caption, progress);
        state.ui->setBusy(false);
    } catch (const std::exception& caught) {
        reportClickFailure(state, workbench, progress, caught);
    }
}

void connectActionToolbar(BrenvikState& state, FormDozezazAZ& workbench)
{
    // The lambda keeps bare addresses. The workbench is also the context object, so the connection
    // ends with it, but the state must live at least as long as the workbench.
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    QObject::connect(workbench.ToolbarBestandB, &ui::ToolBar::buttonClicked, w,
                     [s, w](int index) { ToolbarBestandB_ButtonClick(*s, *w, index); });
}

}  // namespace loadsave
