// The commands of the main toolbar: the selected document to the CAD system or the viewer
// window, the browser's deletion, forwarding and message panels, and the end of the program.

#include "tormida/mainwindow/MDIForm1.h"

#include "common/startup/Failure.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/mainwindow/IsOpenInSolidEdge.h"
#include "tormida/startup/TormidaState.h"

#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include <exception>

namespace mdiform1toolbarcommands {

// Carries out the toolbar's commands, chosen by the button's caption and not by its position. A
// click passes first the end command, then the forwarding switch, then the test for a visible
// browser, and only then reaches the command itself. Three buttons open and close panels over the
// browser, and their state is read back from the button's look instead of being stored separately.
// Errors from any command end in the click handler, which also lifts the busy state.
constexpr int kExtrasButton = 10;
constexpr int kForwardButton = 12;
constexpr int kMessagesButton = 14;
constexpr int kPanelTop = 0;  // twips: the panels drop from the browser's upper edge, their captions whole

// The left edge in twips of the panel of button, further right while events are followed.
int panelLeft(int button, bool following)
{
    // Following events adds two buttons to the left of these panels, so both move right by the
    // same 3540 twips: 3630 - 90 and 7530 - 3990. The message panel keeps its place.
    switch (button) {
    case kExtrasButton:
        return following ? 3630 : 90;
    case kForwardButton:
        return following ? 7530 : 3990;
    default:
        return 6210;
    }
}

QString forwardSwitchText(const QString& firstLine)
{
    // The caller supplies the first line, which runs on grammatically into the second; the rest
    // describes the table entry that turns forwarding on.
    return QStringList{firstLine,
                       QStringLiteral("Ini-Tabelle der Datenbank auf '0' gesetzt ist oder fehlt!"),
                       QString(),
                       QStringLiteral("Eintrag muss lauten:"),
                       QString(),
                       QStringLiteral("Spalte 'Feld1' = '!KV_Ini'"),
                       QStringLiteral("Spalte 'Feld2' = 'OnOff'"),
                       QStringLiteral("Spalte 'Feld3' = 'Forward'"),
                       QStringLiteral("Spalte 'Feld4' = '1'"),
                       QString(),
                       QStringLiteral("Nach Änderung muss Tormida neu gestartet werden.")}
        .join(QStringLiteral("\r\n"));
}

}  // namespace mdiform1toolbarcommands

void MDIForm1::ToolbarMidiFrm_ButtonClick(int index)
{
    try {
        toolbarCommand(ToolbarMidiFrm->caption(index));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Toolbar MDI-Form"),
                               QStringLiteral("Fehler bei Toolbar MDI-Form!"), caught);
        // A command may have failed after setting the busy state, as the end command does.
        state_.ui->setBusy(false);
    }
}

void MDIForm1::ToolbarMidiFrm_ButtonDropDown(int index)
{
    const QString caption = ToolbarMidiFrm->caption(index);
    // For these two buttons the arrow does the same as the button itself; other captions are
    // ignored.
    if (caption == u"Extras" || caption == u"Weiterleiten")
        ToolbarMidiFrm_ButtonClick(index);
}

void MDIForm1::toolbarCommand(const QString& caption)
{
    using namespace mdiform1toolbarcommands;
    // Ending comes before all tests, so it works with any page showing and with forwarding off.
    if (caption == u"Beenden") {
        endFromToolbar();
        return;
    }
    // Both switch tests stand before the browser test, so the explanation appears even when the
    // browser is hidden.
    if (caption == u"Weiterleiten"
        && forwardSwitchRefuses(QStringLiteral("Weiterleiten der Dokumente"),
                                QStringLiteral("Kein Weiterleiten der Dokumente, da 'Forward' in der")))
        return;
    if (caption == u"Nachrichten...."
        && forwardSwitchRefuses(QStringLiteral("Erfassen der Nachrichten"),
                                QStringLiteral("Die Nachrichten werden nicht registriert, da 'Forward' in der")))
        return;
    if (!hooks.FormDAZadaShown())
        return;
    // A copy, so the command keeps working on the same file if the selection changes meanwhile.
    const QString selected = state_.SelectedDocument.filename;
    const bool exists = QFileInfo::exists(selected);
    if (caption == u"Bearbeiten") {
        // A list without rows leaves no document chosen: there is nothing to open.
        if (selected.isEmpty())
            return;
        editUnlessOpen();
    } else if (caption == u"Einfügen Baugr.") {
        // The file becomes pending only after the assembly has been accepted; a refusal leaves
        // nothing behind for a later part request.
        if (!exists)
            informMissingFile(QStringLiteral("Kein Eintrag im Verzeichnis"), selected);
        else if (InsertIntoAssembly(state_.SelectedDocument.FileType))
            state_.PendingPlaceFile = selected;
    } else if (caption == u"Plazieren Zchn.") {
        if (!exists)
            informMissingFile(QStringLiteral("Kein Eintrag im Verzeichnis"), selected);
        else
            PlaceOnDrawing();
    } else if (caption == u"SmartViewer") {
        // Only an existing file is checked for being open in the CAD system. A missing one still
        // goes on to the viewer call.
        if (exists && mainwindow::IsOpenInSolidEdge(state_, selected, true))
            return;
        showInViewer(selected, ToolbarViewerFile);
    } else if (caption == u"Extras") {
        togglePanel(kExtrasButton, [] {});
    } else if (caption == u"Weiterleiten") {
        togglePanel(kForwardButton, [this] { hooks.FillForwardUserList(); });
    } else if (caption == u"Nachrichten....") {
        togglePanel(kMessagesButton, [this] { hooks.ShowOwnMessages(); });
    }
}

void MDIForm1::togglePanel(int button, const std::function<void()>& prepare)
{
    using namespace mdiform1toolbarcommands;
    ui::ToolBar& bar = *ToolbarMidiFrm;
    const bool messages = button == kMessagesButton;
    const ui::ButtonStyle closedStyle = messages ? ui::ButtonStyle::Default : ui::ButtonStyle::DropDown;
    // The message button shows that its panel is open by the check style, the two drop-down
    // buttons by their pressed value.
    const bool open = messages ? bar.style(button) == ui::ButtonStyle::Check : bar.value(button);
    QWidget* panel = hooks.OverlayPanel(button);
    // Closing puts back both style and value, as the next click decides by them whether the panel
    // is open.
    if (open) {
        if (panel)
            panel->hide();
        bar.setStyle(button, closedStyle);
        bar.setValue(button, false);
        return;
    }
    // Other panels are closed first, so the new one doesn't lie on top of them.
    hooks.CloseWorkflowPanels();
    // The user list is filled before the button changes, so a failure there leaves the button
    // looking closed. Messages are loaded only after their button has been switched.
    if (!messages)
        prepare();
    bar.setStyle(button, messages ? ui::ButtonStyle::Check : ui::ButtonStyle::DropDown);
    bar.setValue(button, true);
    if (messages)
        prepare();
    if (!panel)
        return;
    // The position is worked out on every opening, because following events may have been switched
    // since the last time.
    const int left = panelLeft(button, state_.ActiveFinderFlag == 1);
    panel->move(ui::twipsToPixels(left), ui::twipsToPixels(kPanelTop));
    panel->show();
    panel->raise();
}

// True means that the user has been told and the command must stop. Only 0 refuses; any other
// value lets the command pass.
bool MDIForm1::forwardSwitchRefuses(const QString& title, const QString& firstLine)
{
    if (state_.ForwardOn != 0)
        return false;
    state_.ui->focus(this);
    state_.ui->inform(title, mdiform1toolbarcommands::forwardSwitchText(firstLine), ui::Icon::Warning);
    return true;
}

void MDIForm1::endFromToolbar()
{
    state_.ui->setBusy(true);
    if (state_.BrowserLoaded) {
        // At most one plot list is written: the second kind is asked for only when the first isn't
        // open. This comes before closing, while the browser is still loaded.
        if (hooks.PlotListOpen(true))
            hooks.WritePlotListFile(true);
        else if (hooks.PlotListOpen(false))
            hooks.WritePlotListFile(false);
    }
    close();
}
