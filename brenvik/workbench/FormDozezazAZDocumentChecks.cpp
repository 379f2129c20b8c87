// The workbench's checks of the shown document against the CAD application before it
// acts on it: the output tasks' check and the double click that opens the shown file.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/ActiveDocumentPath.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>

namespace formdozezazazdocumentchecks {

constexpr int kSelectionButton = 5;   // "Auswahl" of ToolbarBestandTop, which opens the task menu
constexpr int kBrowserButton = 2;     // "Bearbeiten von" of ToolbarBestandA
constexpr int kFullPathCaret = 256;   // behind any path of at most 255 characters

}  // namespace formdozezazazdocumentchecks

// Puts the button back to its released drop-down look and hides the menu frame in one step, so the
// two agree.
void FormDozezazAZ::closeTaskMenu()
{
    using namespace formdozezazazdocumentchecks;
    ToolbarBestandTop->setStyle(kSelectionButton, ui::ButtonStyle::DropDown);
    ToolbarBestandTop->setValue(kSelectionButton, false);
    FrmArray[19]->hide();
}

// True means the task may go on. Each refusal shows its warning, closes the task menu and returns
// false; an exception is reported and also counts as a refusal.
bool FormDozezazAZ::CheckPlotSendDocument()
{
    ui::Ui& dialogs = *state_.ui;
    // Returns false itself, so that a check can warn, close the menu and leave in a single return
    // statement.
    const auto refuse = [&](const QString& title, const QString& text) {
        dialogs.message({title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
        closeTaskMenu();
        return false;
    };
    try {
        // Comes first because it needs no CAD application: a document without a database entry is
        // refused before the active document is judged.
        if (!state_.DocumentInDatabase)
            return refuse(QStringLiteral("Plotten / Versenden"),
                          QStringLiteral("Die Ausgangsdatei ist in der Datenbank nicht eingetragen!\r\n"
                                         "Plotten / Versenden kann nicht durchgeführt werden."));
        const workbench::ActiveDocumentJudgement judgement = workbench::JudgeActiveDocument(state_, *this);
        switch (judgement.shown) {
        // With no active document, or nothing shown on the workbench, there is no mismatch to warn
        // of, so these cases pass like a match.
        case workbench::ShownDocument::Active:
        case workbench::ShownDocument::NoneActive:
        case workbench::ShownDocument::NothingShown:
            return true;
        case workbench::ShownDocument::Other:
            // The focus goes to the main window before the warning is shown.
            dialogs.focus(state_.MainWindow);
            return refuse(QStringLiteral("Keine Übereinstimmung der Dokumente beim Versenden per E-Mail"),
                          workbench::documentMismatchText(state_, judgement.activePath, TxtDateiName->text(),
                                                          Txtfilename->text()));
        case workbench::ShownDocument::Gone:
            dialogs.focus(state_.MainWindow);
            return refuse(QStringLiteral("Keine Übereinstimmung der vorhandenen Daten  beim Versenden per E-Mail"),
                          workbench::activeDocumentGoneText());
        }
        // The switch has no default and each case returns, so only a value outside the listed ones
        // gets here, and it is refused.
        return false;
    } catch (const std::exception& caught) {
        startup::reportFailure(dialogs, state_.MainWindow, QStringLiteral("DA-Zada: Prüfen der Daten für Plotten / Versenden"),
                               QStringLiteral("Fehler beim Prüfen der Daten für Plotten / Versenden!"), caught);
        return false;
    }
}

void FormDozezazAZ::Txtfilename_DblClick()
{
    // QLineEdit limits the position to the length of its text, so for a path of 40 characters the
    // caret lands at 40, behind the file name.
    Txtfilename->setCursorPosition(formdozezazazdocumentchecks::kFullPathCaret);
    openShownFile();
}

// Opens the path shown in Txtfilename in the CAD application unless it is already active there.
// The checks run in a fixed order, active document, empty path, missing file, and the first that
// applies shows its box and ends the method.
void FormDozezazAZ::openShownFile()
{
    using namespace formdozezazazdocumentchecks;
    ui::Ui& dialogs = *state_.ui;
    const QString path = Txtfilename->text();
    // Comes before the comparison, which relies on the state after the attach. The paths have to
    // be equal character by character to count as the same document.
    startup::AttachSolidEdge(state_);
    if (state_.SEHasActiveDocument && workbench::activeDocumentPath(state_) == path) {
        dialogs.focus(this);
        dialogs.message({QStringLiteral("Aktives Dokument"),
                    QStringList{QStringLiteral("Die Solid Edge-Datei"), path, QStringLiteral("ist das aktive Dokument!")}
                        .join(QStringLiteral("\r\n")),
                    ui::Icon::Warning, ui::Buttons::Ok, 0});
        return;
    }
    // Switched before the path is checked, so after the warning about a missing file the workbench
    // stays on this frame; only an empty path leads on to the browser.
    hooks.SwitchTaskFrame(QStringLiteral("InfoBestand"));
    if (path.isEmpty()) {
        dialogs.focus(state_.MainWindow);
        dialogs.message({QStringLiteral("DA-Zada: Kein Dokument"), QStringLiteral("Es ist kein Dokument ausgewählt!"),
                    ui::Icon::Warning, ui::Buttons::Ok, 0});
        hooks.SwitchTaskFrame(QStringLiteral("BearbeitenVon"));
        // The browser frame was opened by code and not by its button, so the button is set to its
        // pressed look here. CmSelectDatei_Click takes this back.
        ToolbarBestandA->setStyle(kBrowserButton, ui::ButtonStyle::Check);
        ToolbarBestandA->setValue(kBrowserButton, true);
        return;
    }
    // Also true for an existing folder, and Txtfilename can hold one: showBrowserFolder writes the
    // browser's current folder into it.
    if (!QFileInfo(path).isFile()) {
        dialogs.focus(state_.MainWindow);
        dialogs.message({QStringLiteral("DA-Zada: Datei nicht vorhanden"), startup::missingFileText(path),
                    ui::Icon::Warning, ui::Buttons::Ok, 0});
        return;
    }
    hooks.OpenInSolidEdge(path);
}

// Leaves the file browser without a file. Where it goes back to depends on why the browser was
// open: to the replacement task while a part was being chosen, otherwise to the document's
// information.
void FormDozezazAZ::CmSelectDatei_Click()
{
    using namespace formdozezazazdocumentchecks;
    if (PickExchangeTarget) {
        // Ends the choice, so the next click in the file list loads a document again and does not
        // hand on a part.
        PickExchangeTarget = false;
        hooks.SwitchTaskFrame(QStringLiteral("Ersetzen"));
        return;
    }
    ToolbarBestandA->setStyle(kBrowserButton, ui::ButtonStyle::Default);
    ToolbarBestandA->setValue(kBrowserButton, false);
    hooks.SwitchTaskFrame(QStringLiteral("InfoBestand"));
}

// Turns mouse events of the path field and the task labels into handler calls, which works only
// for widgets that have this form installed as their event filter.
bool FormDozezazAZ::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Txtfilename && event->type() == QEvent::MouseButtonDblClick) {
        Txtfilename_DblClick();
        // The event is used up here, so the field does not also select the word under the mouse.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease)
        for (size_t i = 0; i < LblSelectTask.size(); ++i)
            if (watched == LblSelectTask[i]) {
                // The label's place in the array is the task number: a release on LblSelectTask[3]
                // calls the handler with 3.
                LblSelectTask_Click(static_cast<int>(i));
                return true;
            }
    // Events not handled above go on to the base class, so the watched widgets otherwise behave as
    // usual.
    return QWidget::eventFilter(watched, event);
}
