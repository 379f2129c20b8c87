// The top toolbar ToolbarBestandTop: the commands on the shown document as a whole
// (open, view, task menu, new revision, copy, delete menu, forwarding, orders, end) and
// the arrows of its drop-down buttons.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/TypeCaptions.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "common/records/RevisionSuffix.h"
#include "common/startup/Failure.h"
#include "common/startup/ForwardUserList.h"
#include "common/startup/MissingFileText.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace formdozezazaztoptoolbar {

// These indices must match the positions of the buttons on ToolbarBestandTop. The click handlers
// choose a command by its caption, while style, value and visibility are set by index, so moving a
// button means changing both the layout and these numbers.
constexpr int kSelection = 5;   // "Auswahl"
constexpr int kRevision = 7;    // "Revision"
constexpr int kCopy = 9;        // "Kopie SE"
constexpr int kExtras = 11;     // "Extras"
constexpr int kForward = 13;    // "Weiterleit."

const QString kForwardTitle = QStringLiteral("Weiterleiten der Dokumente");
const QString kForwardOff = QStringLiteral(
    "Kein Weiterleiten der Dokumente, da 'Forward' in der\r\n"
    "Ini-Tabelle der Datenbank auf '0' gesetzt ist oder fehlt!\r\n\r\n"
    "Eintrag muß lauten:\r\n\r\n"
    "Spalte 'Feld1' = '!KV_Ini'\r\n"
    "Spalte 'Feld2' = 'OnOff'\r\n"
    "Spalte 'Feld3' = 'Forward'\r\n"
    "Spalte 'Feld4' = '1'\r\n\r\n"
    "Nach Änderung muß Brenvik neu gestartet werden.");
// The click handler appends the text of the step that was running, the arrow handler shows this
// opening alone.
const QString kFailureText = QStringLiteral("Fehler beim Bearbeiten eines bestehenden Dokuments!\r\n\r\n");

// The create button and the extension of a document type; button -1 for types without.
struct TypeStart {
    // Index into both CmCreateRev and CmCreateCopy. It doesn't follow the document type: type 2
    // has button 3, while type 4 has button 1.
    int button;
    const char* extension;
};

// Types not listed, such as 5, give button -1 and an empty extension. Callers must test for button
// >= 0 before they index with it, because the cast to size_t would turn -1 into a huge index.
TypeStart typeStart(int docType)
{
    switch (docType) {
    case 1: return {0, ".par"};
    case 2: return {3, ".dft"};
    case 3: return {2, ".asm"};
    case 4: return {1, ".psm"};
    case 6: return {4, ".pwd"};
    default: return {-1, ""};
    }
}

void warn(ui::Ui& dialogs, QWidget* focusWindow, const QString& title, const QString& text)
{
    // The focus step is left out when there is no window, the message is shown either way.
    if (focusWindow)
        dialogs.focus(focusWindow);
    dialogs.message({title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
}

}  // namespace formdozezazaztoptoolbar

// Closes the selection pane, asks about a task that is still running, and only then hands the
// caption to topToolbarSteps. While TaskRunning is set no command gets past the question.
void FormDozezazAZ::ToolbarBestandTop_ButtonClick(int index)
{
    using namespace formdozezazaztoptoolbar;
    const QString caption = ToolbarBestandTop->caption(index);
    QString context = QStringLiteral("Fehler beim Status überprüfen.");
    try {
        // "Auswahl" tells an open menu by the pane and hides it itself.
        if (caption != u"Auswahl")
            FrmArray[19]->hide();
        if (state_.TaskRunning) {
            state_.ui->focus(this);
            const ui::Answer answer = state_.ui->message(
                {QStringLiteral("Vorgang verlassen?"),
                 QStringLiteral("Die Aufgabe\r\n     Revision / Kopie SE\r\nmuß zuerst beendet werden!\r\n"
                                "(<Erstellen> oder <Verlassen>)\r\n\r\nMöchten Sie den Vorgang verlassen?"),
                 ui::Icon::Question, ui::Buttons::YesNo, 0});
            // Yes only leaves the running task. The command that was clicked is not carried out
            // afterwards and has to be clicked again.
            if (answer == ui::Answer::Yes) {
                hooks.LeaveExistingDocument();
                return;
            }
            if (caption == u"Revision" || caption == u"Kopie SE") {
                const int button = caption == u"Revision" ? kRevision : kCopy;
                ToolbarBestandTop->setStyle(button, ui::ButtonStyle::Check);
                ToolbarBestandTop->setValue(button, true);
            }
            return;
        }
        // context goes in by reference: each step overwrites it before it starts work, so the
        // handler below can tell which step threw.
        topToolbarSteps(caption, context);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, workbench::kErrorTitle, kFailureText + context, caught);
        // A start that threw must not leave the flag set, or the next click would meet the
        // question about a running task instead of its command.
        state_.TaskRunning = false;
    }
}

// Each branch first names its failure in context and then acts. An exception is left to
// ToolbarBestandTop_ButtonClick, apart from those of the order manager, which end here.
void FormDozezazAZ::topToolbarSteps(const QString& caption, QString& context)
{
    using namespace formdozezazaztoptoolbar;
    if (caption == u"Bearbeiten") {
        context = QStringLiteral("Fehler beim Öffnen eines Dokuments mit Solid Edge.");
        openShownFile();
    } else if (caption == u"Viewer") {
        context = QStringLiteral("Fehler beim Answchauen eines Dokuments mit SmartView.");
        hooks.ResetTopToolbarButtons();
        FrmArray[11]->hide();
        // isFile is false for an empty name and for a folder as well, so both end in the message
        // about the missing file.
        if (QFileInfo(state_.CurrentDocument.filename).isFile())
            hooks.ShowSmartView();
        else
            warn(*state_.ui, state_.MainWindow, QStringLiteral("DA-Zada: Datei nicht vorhanden"),
                 startup::missingFileText(state_.CurrentDocument.filename));
    } else if (caption == u"Auswahl") {
        context = QStringLiteral("Fehler bei der Auswahl einer zusätzlichen Funktion.");
        SelectionButton_Click();
    } else if (caption == u"Revision") {
        context = QStringLiteral("Fehler beim Erstellen einer Revision.");
        // True means that the checks passed and the task is already flagged as running. From then
        // on startRevision has to finish the start or take it back through abandonTaskStart.
        if (startRevisionOrCopy(true))
            startRevision();
    } else if (caption == u"Kopie SE") {
        context = QStringLiteral("Fehler beim Erstellen einer Kopie.");
        if (startRevisionOrCopy(false))
            startCopy();
    } else if (caption == u"Extras") {
        context = QStringLiteral("Fehler beim Löschen aus Datenbank (und Verzeichnis).");
        // The button's value stands for the open pane: pressed means the delete menu is showing,
        // so a second click closes it and stops before the opening steps.
        if (ToolbarBestandTop->value(kExtras)) {
            ToolbarBestandTop->setStyle(kExtras, ui::ButtonStyle::DropDown);
            ToolbarBestandTop->setValue(kExtras, false);
            FrmArray[7]->hide();
            return;
        }
        // The body of the button returns to the info frame before it opens the menu, the arrow of
        // the same button opens the menu over whatever frame is shown.
        ShowTaskFrame(QStringLiteral("InfoBestand"));
        ToolbarBestandTop->setStyle(kExtras, ui::ButtonStyle::DropDown);
        ToolbarBestandTop->setValue(kExtras, true);
        openTopPane(FrmArray[7], 4440);
    } else if (caption == u"Weiterleit.") {
        context = QStringLiteral("Fehler beim Weiterleiten einer Solid Edge-Datei.");
        toggleForwardList();
    } else if (caption == u"Aufträge...") {
        // The order manager's failures are dropped without a word.
        try {
            hooks.frmManageOrders();
        } catch (const std::exception&) {
        }
    } else if (caption == u"Beenden") {
        context = QStringLiteral("Fehler beim Beenden der Anwendung.");
        state_.ui->setBusy(true);
        hooks.UnloadMainWindow();
        state_.ui->setBusy(false);
    }
}

// Serves the arrows of the drop-down buttons. Body and arrow share the button's value as the mark
// of an open pane, so a pane opened by one can be closed by the other.
void FormDozezazAZ::ToolbarBestandTop_ButtonDropDown(int index)
{
    using namespace formdozezazaztoptoolbar;
    const QString caption = ToolbarBestandTop->caption(index);
    try {
        if (caption == u"Extras") {
            // The old value is read before it is inverted, since it decides below whether the pane
            // is hidden or opened.
            const bool open = ToolbarBestandTop->value(kExtras);
            ToolbarBestandTop->setStyle(kExtras, ui::ButtonStyle::DropDown);
            ToolbarBestandTop->setValue(kExtras, !open);
            if (open)
                FrmArray[7]->hide();
            else
                openTopPane(FrmArray[7], 4440);
        } else if (caption == u"Auswahl") {
            // Closing also brings back the info frame, and the return keeps the pane from being
            // opened again right away.
            if (ToolbarBestandTop->value(kSelection)) {
                ToolbarBestandTop->setValue(kSelection, false);
                FrmArray[19]->hide();
                ShowTaskFrame(QStringLiteral("InfoBestand"));
                ToolbarBestandTop->setStyle(kSelection, ui::ButtonStyle::DropDown);
                return;
            }
            ToolbarBestandTop->setStyle(kSelection, ui::ButtonStyle::DropDown);
            ToolbarBestandTop->setValue(kSelection, true);
            openTopPane(FrmArray[19], 2700);
        } else if (caption == u"Weiterleit.") {
            toggleForwardList();
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, workbench::kErrorTitle, kFailureText, caught);
    }
}

// Places a pane under the toolbar and above the other controls. The left edge is given in twips,
// 1440 to the inch, so 4440 lies a little over three inches from the left.
void FormDozezazAZ::openTopPane(QGroupBox* pane, int leftTwips)
{
    pane->move(ui::twipsToPixels(leftTwips), ui::twipsToPixels(300));
    pane->show();
    pane->raise();
    // Raised last, so the toolbar stays on top wherever the pane reaches into it.
    ToolbarBestandTop->raise();
}

// Opens or closes the list of recipients for forwarding. Both conditions are tested before the
// button is looked at, so a refusal leaves the button and the pane as they are.
void FormDozezazAZ::toggleForwardList()
{
    using namespace formdozezazaztoptoolbar;
    // Only the value 1 switches forwarding on, any other number leads to the message.
    if (state_.ForwardOn != 1) {
        warn(*state_.ui, this, kForwardTitle, kForwardOff);
        return;
    }
    // Forwarding names a registered document, from the arrow as from the body.
    if (!state_.DocumentInDatabase) {
        warn(*state_.ui, this, QStringLiteral("Kein Eintrag in Datenbank"),
             QStringLiteral("Das Dokument muß in der Datenbank eingetragen sein!"));
        return;
    }
    if (ToolbarBestandTop->value(kForward)) {
        ToolbarBestandTop->setStyle(kForward, ui::ButtonStyle::DropDown);
        ToolbarBestandTop->setValue(kForward, false);
        FrmArray[14]->hide();
        return;
    }
    ShowTaskFrame(QStringLiteral("InfoBestand"));
    ToolbarBestandTop->setStyle(kForward, ui::ButtonStyle::DropDown);
    ToolbarBestandTop->setValue(kForward, true);
    // The list is filled anew at each opening and before the pane appears, so it isn't a copy kept
    // from the last time.
    startup::FillForwardUserList(state_.DbConnection, *state_.ui, state_.MainWindow, forwardUserControls());
    openTopPane(FrmArray[14], 6750);
}

// Common first half of both tasks. It returns true only after it has locked the tabs and set
// TaskRunning; on every false return TaskRunning is untouched. Callers go on to startRevision or
// startCopy only on true.
bool FormDozezazAZ::startRevisionOrCopy(bool revision)
{
    using namespace formdozezazaztoptoolbar;
    const int button = revision ? kRevision : kCopy;
    if (TxtDateiName->text().isEmpty()) {
        warn(*state_.ui, state_.MainWindow, workbench::kNoFileTitle, workbench::kNoFileText);
        releaseButton(*ToolbarBestandTop, button);
        return false;
    }
    // Unlike the refusals around it, this one shows no message and releases no button here.
    if (!hooks.CheckActiveDocumentMatches())
        return false;
    if (!state_.DocumentInDatabase) {
        warn(*state_.ui, state_.MainWindow, QStringLiteral("DA-Zada: Eintrag Datenbank"),
             revision ? QStringLiteral("Die Ausgangsdatei ist in der Datenbank nicht eingetragen!\r\n"
                                       "Eine neue Revision mit Brenvik kann nicht erstellt werden")
                      : QStringLiteral("Die Datei ist in der Datenbank nicht eingetragen!\r\n"
                                       "Eine Kopie mit Brenvik kann nicht erstellt werden"));
        releaseButton(*ToolbarBestandTop, button);
        return false;
    }
    state_.MessageComment.clear();
    // startRevision and startCopy give their button the Check style, which is how a task begun
    // earlier is recognised here.
    if (ToolbarBestandTop->style(button) == ui::ButtonStyle::Check) {
        // A task started before and not reset: only the toolbar is put right.
        for (int hidden = 15; hidden <= 18; ++hidden)
            ToolbarBestandTop->setButtonVisible(hidden, false);
        ToolbarBestandTop->setButtonVisible(kForward, state_.ForwardOn == 1);
        return false;
    }
    // The first tab is made current before the others are disabled, because Qt moves away from a
    // current tab that gets disabled.
    SSTabDataGrid->setCurrentIndex(0);
    for (int tab = 1; tab <= 6; ++tab)
        SSTabDataGrid->setTabEnabled(tab, false);
    // Set once nothing here can refuse any more. From now on the next toolbar click asks whether
    // to leave the task.
    state_.TaskRunning = true;
    return true;
}

// Takes back what startRevisionOrCopy did, for starts that end before the task frame and the
// toolbar buttons are changed. The first tab stays current and the message comment stays cleared.
void FormDozezazAZ::abandonTaskStart()
{
    state_.TaskRunning = false;
    for (int tab = 1; tab <= 6; ++tab)
        SSTabDataGrid->setTabEnabled(tab, true);
}

// Second half of a new revision: it compares the names, proposes the next revision and opens the
// task frame. It works directly on CurrentDocument, so the proposed names stay in the shared state
// after the start.
void FormDozezazAZ::startRevision()
{
    using namespace formdozezazaztoptoolbar;
    QString fileName = TxtDateiName->text();
    QString baseName;
    QString revision;
    // If the file name splits into Welle and A while the boxes show Welle and B, the advice
    // appears. It doesn't appear when the split fails or yields the null revision, and the task
    // goes on after it in any case.
    if (records::SplitRevisionFromFileName(state_.RevSeparator, state_.RevTwoDigit, state_.RevNullBez, fileName, baseName,
                                           revision, *state_.ui, state_.MainWindow)
        && (baseName != TxtDokuBezVorh->text() || revision != TxtRevBezVorh->text()) && revision != state_.RevNullBez)
        state_.ui->message({QStringLiteral("Dokumentname nicht gleich Dateiname"),
                            QStringLiteral("Achtung:\r\nBeim Ausgangsdokument ist der Dokumentname NICHT\r\n"
                                           "gleich dem Dateinamen (ohne Dateiendung)!\r\n\r\nEmpfehlung:\r\n"
                                           "Der Dokumentname (und Revision) sollten\r\n"
                                           "aus dem Dateinamen abgeleitet werden."),
                            ui::Icon::Warning, ui::Buttons::Ok, 0});
    records::DocumentRecord& current = state_.CurrentDocument;
    // The record takes the shown names first, since FileNameWithRevision below builds its proposal
    // from this record.
    current.DokuBez = TxtDokuBezVorh->text();
    current.RevBez = TxtRevBezVorh->text();
    if (!hooks.CheckDocNameAndRevision()) {
        abandonTaskStart();
        return;
    }
    // The create buttons are raised one over the other by type. For a type without a button none
    // is raised and the rest of the start still runs.
    const TypeStart start = typeStart(current.DocType);
    if (start.button >= 0)
        CmCreateRev[static_cast<size_t>(start.button)]->raise();
    ShowTaskFrame(QStringLiteral("NeueRevision"));
    ToolbarBestandTop->setStyle(kSelection, ui::ButtonStyle::DropDown);
    ToolbarBestandTop->setValue(kSelection, false);
    releaseButton(*ToolbarBestandTop, kCopy);
    releaseButton(*ToolbarBestandTop, kForward);
    for (int hidden = 15; hidden <= 18; ++hidden)
        ToolbarBestandTop->setButtonVisible(hidden, false);
    // The Check style is also what startRevisionOrCopy looks for to recognise a task already
    // begun.
    ToolbarBestandTop->setStyle(kRevision, ui::ButtonStyle::Check);
    ToolbarBestandTop->setValue(kRevision, true);
    OpFolderRev[0]->setChecked(true);
    if (records::FileNameWithRevision(state_.RevSeparator, state_.RevFirstSymbol, state_.RevTwoDigit, current, *state_.ui,
                                      state_.MainWindow)) {
        // current now holds the proposal. With ShowRevNull set, Welle, separator - and revision B
        // give the name Welle-B.
        TxtDokuBezNewRev->setText(current.DokuBez);
        TxtRevBezNewRev->setText(current.RevBez);
        // Without the extension: the create step completes the name.
        if (state_.ShowRevNull)
            current.Dateiname = current.DokuBez + state_.RevSeparator + current.RevBez;
        TxtDateinameNewRev->setText(current.Dateiname);
    } else {
        // Without a proposal the boxes are emptied, so no names from an earlier revision remain in
        // them.
        TxtDokuBezNewRev->clear();
        TxtRevBezNewRev->clear();
        TxtDateinameNewRev->clear();
    }
    TxtPfadDateiNewRev->setText(current.Folder);
    TxtAenderung->clear();
    TxtAenderung->setFocus();
}

// Second half of a copy. The names go to EditedDocument and the new name is left for the user to
// type, while CurrentDocument goes on describing the source.
void FormDozezazAZ::startCopy()
{
    using namespace formdozezazaztoptoolbar;
    records::DocumentRecord& current = state_.CurrentDocument;
    records::DocumentRecord& edited = state_.EditedDocument;
    edited.DokuBez = TxtDokuBezVorh->text();
    edited.RevBez = TxtRevBezVorh->text();
    if (!hooks.CheckDocNameAndRevision()) {
        abandonTaskStart();
        return;
    }
    // When the properties could not be opened the form can't supply them, so type and folder are
    // worked out from the file itself. Otherwise CollectFormProperties does the work and can still
    // refuse.
    if (state_.PropertiesOpenFailed) {
        const int type = records::DocTypeOfFile(current.filename, *state_.ui, state_.MainWindow);
        if (type == 0) {
            warn(*state_.ui, this, QStringLiteral("DA-Zada: Keine Solid Edge-Datei"),
                 QStringLiteral("Die Datei\r\n\r\n") + current.filename
                     + QStringLiteral("\r\n\r\nist keine Solid Edge-Datei!"));
            current.filename.clear();
            abandonTaskStart();
            return;
        }
        // Both records get the type: the create button, the extension and the target folder below
        // are chosen from edited.
        current.DocType = type;
        edited.DocType = type;
        workbench::showTypeCaptions(state_, *this, type);
        current.Folder = records::PathOfFile(current.filename);
        StatusBarDozezazAZ->setPanelText(4, current.Folder);
    } else if (!hooks.CollectFormProperties()) {
        abandonTaskStart();
        return;
    }
    const TypeStart start = typeStart(edited.DocType);
    if (start.button >= 0) {
        CmCreateCopy[static_cast<size_t>(start.button)]->raise();
        const QString extension = QString::fromLatin1(start.extension);
        // With separator - and null mark 0 a part gets -0.par as its name, otherwise just .par.
        // The part before it is missing on purpose, as the focus set at the end lets the user type
        // it.
        if (state_.ShowRevNull) {
            TxtDateinameCopy->setText(state_.RevSeparator + state_.RevNullBez + extension);
            TxtRevBezCopy->setText(state_.RevNullBez);
        } else {
            TxtDateinameCopy->setText(extension);
            TxtRevBezCopy->setText(QStringLiteral("0"));
        }
    }
    TxtDokuBezCopy->clear();
    OpFolderCopy[1]->setChecked(true);
    const int type = edited.DocType;
    // The range check guards the array access. A type outside 0 to 6 leaves the path box empty.
    TxtPfadCopy->setText(type >= 0 && type <= 6 ? state_.WorkingFolder[static_cast<size_t>(type)] : QString());
    for (QLineEdit* box : {TxtDokuBezCopy, TxtRevBezCopy, TxtDateinameCopy})
        box->raise();
    ShowTaskFrame(QStringLiteral("NeueSE"));
    ToolbarBestandTop->setStyle(kSelection, ui::ButtonStyle::DropDown);
    ToolbarBestandTop->setValue(kSelection, false);
    releaseButton(*ToolbarBestandTop, kRevision);
    releaseButton(*ToolbarBestandTop, kForward);
    for (int hidden = 15; hidden <= 18; ++hidden)
        ToolbarBestandTop->setButtonVisible(hidden, false);
    ToolbarBestandTop->setStyle(kCopy, ui::ButtonStyle::Check);
    ToolbarBestandTop->setValue(kCopy, true);
    state_.AssistantAllowed = true;
    // Comes last, after ShowTaskFrame has brought up the frame that holds the box.
    TxtDateinameCopy->setFocus();
}
