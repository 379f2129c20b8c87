/*
 * Presses the main window's toolbar buttons and checks which browser hooks run, which boxes appear
 * and how the buttons look afterwards. The recorded hook calls stand for the browser, so their
 * order shows the path a command took. Two conditions steer most commands, the browser being shown
 * and ForwardOn, and the tests set them before pressing. The end command is tested on windows of
 * its own, because it closes the window it runs in.
 */
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/MainWindowTestHooks.h"

#include "platform/ui/ToolBar.h"
#include "tormida/mainwindow/MainWindowTest.h"
#include "tormida/startup/TormidaState.h"

#include <memory>
#include <stdexcept>

namespace {

// The main window's toolbar with recording browser hooks; the browser is hidden unless a
// test shows it.
class ToolbarCommandsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        openDatabase();
        window = std::make_unique<MDIForm1>(state);
        recordHookCalls(window->hooks);
    }
    // The button is looked up by its caption, so the captions in the tests must match the
    // toolbar's exactly.
    void press(const char* caption) { window->ToolbarMidiFrm_ButtonClick(window->ToolbarMidiFrm->indexOf(caption)); }
    void showBrowser()
    {
        // Replaces the recording hook, so from here on the question whether the browser is shown
        // no longer appears in hooks.calls.
        window->hooks.FormDAZadaShown = [] { return true; };
    }
    static QString forwardText(const QString& firstLine)
    {
        // The two refusals for a switched-off Forward differ only in their first line; the rest is
        // shared.
        return firstLine
               + "\r\nIni-Tabelle der Datenbank auf '0' gesetzt ist oder fehlt!\r\n\r\nEintrag muss lauten:\r\n\r\n"
                 "Spalte 'Feld1' = '!KV_Ini'\r\nSpalte 'Feld2' = 'OnOff'\r\nSpalte 'Feld3' = 'Forward'\r\n"
                 "Spalte 'Feld4' = '1'\r\n\r\nNach Änderung muss Tormida neu gestartet werden.";
    }

    std::unique_ptr<MDIForm1> window;
};

TEST_F(ToolbarCommandsTest, WithTheBrowserHiddenOnlyTheForwardRefusalsAndTheEndAct)
{
    // Forward is on, so that both workflow buttons get past their refusal and reach the question
    // about the browser.
    state.ForwardOn = 1;
    state.SelectedDocument.filename = rootPath("fehlt.par");
    for (const char* caption :
         {"Bearbeiten", "Einfügen Baugr.", "Plazieren Zchn.", "SmartViewer", "Extras", "Weiterleiten", "Nachrichten...."}) {
        SCOPED_TRACE(caption);
        window->hooks.calls.clear();
        press(caption);
        // Each command asks once whether the browser is shown, is told no, and stops there without
        // calling another hook.
        EXPECT_EQ(window->hooks.calls, QStringList{"FormDAZadaShown"});
    }
    EXPECT_FALSE(connector.running());
    EXPECT_TRUE(noFurtherBoxes());

    // With Forward off, the same two buttons show their box although the browser is still hidden.
    state.ForwardOn = 0;
    window->hooks.calls.clear();
    ui.queueAnswer(ui::Answer::Ok);
    press("Weiterleiten");
    EXPECT_TRUE(boxShown("Weiterleiten der Dokumente", forwardText("Kein Weiterleiten der Dokumente, da 'Forward' in der")));
    ui.queueAnswer(ui::Answer::Ok);
    press("Nachrichten....");
    EXPECT_TRUE(boxShown("Erfassen der Nachrichten",
                         forwardText("Die Nachrichten werden nicht registriert, da 'Forward' in der")));
    EXPECT_TRUE(window->hooks.calls.isEmpty()) << "the refusals come before the browser is asked";
    // One focus call for each of the two refusals.
    EXPECT_EQ(ui.focusCalls().size(), 2);
}

TEST_F(ToolbarCommandsTest, TheFileCommandsNameAMissingFile)
{
    showBrowser();
    // No selection and a path without a file are treated alike; for the empty selection the box
    // has an empty line where the name would stand.
    for (const QString& selected : {QString(), rootPath("fehlt.par")}) {
        state.SelectedDocument.filename = selected;
        const QString text = "Die Datei\r\n\r\n" + selected
                             + "\r\n\r\nist im Verzeichnis nicht vorhanden!\r\n\r\nMögliche Ursache:\r\n"
                               "- Falscher Pfad- und/oder Dateiname.\r\n- Datei wurde im Verzeichnis gelöscht.";
        for (const char* caption : {"Einfügen Baugr.", "Plazieren Zchn.", "SmartViewer"}) {
            SCOPED_TRACE(caption);
            ui.queueAnswer(ui::Answer::Ok);
            press(caption);
            EXPECT_TRUE(boxShown("Kein Eintrag im Verzeichnis", text));
        }
    }
    // The file check comes before any work: no CAD session was started, no file is waiting and no
    // viewer is open.
    EXPECT_FALSE(connector.running());
    EXPECT_TRUE(state.PendingPlaceFile.isEmpty());
    EXPECT_FALSE(state.SmartViewOpen);
}

TEST_F(ToolbarCommandsTest, PanelButtonsKeepTheirStateAndTheArrowActsLikeAClick)
{
    showBrowser();
    state.ForwardOn = 1;
    ui::ToolBar& bar = *window->ToolbarMidiFrm;
    // The button is found by caption here and checked by number below: 10 is Extras, 12
    // Weiterleiten and 14 Nachrichten.
    bar.click(bar.indexOf("Extras"));
    EXPECT_TRUE(bar.value(10));
    EXPECT_TRUE(window->hooks.calls.contains("CloseWorkflowPanels"));
    // The first click opened the panel, so the arrow finds it open and closes it.
    bar.clickArrow(bar.indexOf("Extras"));
    EXPECT_FALSE(bar.value(10)) << "the arrow closes the open panel as a click does";
    EXPECT_EQ(bar.style(10), ui::ButtonStyle::DropDown);

    window->hooks.calls.clear();
    bar.clickArrow(bar.indexOf("Weiterleiten"));
    EXPECT_TRUE(bar.value(12));
    // The whole list is compared, so the order counts: the panel is laid over, the other panels
    // close, and then the user list is filled.
    EXPECT_EQ(window->hooks.calls,
              (QStringList{"OverlayPanel(12)", "CloseWorkflowPanels", "FillForwardUserList"}));

    window->hooks.calls.clear();
    bar.click(bar.indexOf("Nachrichten...."));
    // This button changes its style along with its value: Check while its panel is open, Default
    // once it is closed.
    EXPECT_EQ(bar.style(14), ui::ButtonStyle::Check);
    EXPECT_TRUE(bar.value(14));
    EXPECT_TRUE(window->hooks.calls.contains("ShowOwnMessages"));
    // Calls the handler directly with a button whose arrow has no effect; style and value must
    // stay as the click left them.
    window->ToolbarMidiFrm_ButtonDropDown(bar.indexOf("Nachrichten...."));
    EXPECT_EQ(bar.style(14), ui::ButtonStyle::Check) << "the arrow of another button does nothing";
    bar.click(bar.indexOf("Nachrichten...."));
    EXPECT_EQ(bar.style(14), ui::ButtonStyle::Default);
    EXPECT_FALSE(bar.value(14));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(ToolbarCommandsTest, TheEndWritesTheDrawingsListBeforeTheModelsList)
{
    struct Case {
        bool browserLoaded;
        bool drawingsOpen;
        bool modelsOpen;
        QStringList calls;
    };
    // Drawings are asked for first, and an open drawings list ends the search, so in the first
    // case the open models list is neither asked for nor written. In the second case the drawings
    // list is closed and the models list is written. Without a loaded browser neither is asked
    // for.
    const Case cases[] = {
        {true, true, true, {"PlotListOpen(1)", "WritePlotListFile(1)"}},
        {true, false, true, {"PlotListOpen(1)", "PlotListOpen(0)", "WritePlotListFile(0)"}},
        {true, false, false, {"PlotListOpen(1)", "PlotListOpen(0)"}},
        {false, true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.join(u' ').toStdString());
        state.BrowserLoaded = c.browserLoaded;
        // A new window for each case, built after BrowserLoaded is set.
        MDIForm1 ending(state);
        recordHookCalls(ending.hooks);
        ending.show();
        QStringList calls;
        // These two replace the recording hooks and write to the local list, which keeps the plot
        // list calls apart from those of the unload.
        ending.hooks.PlotListOpen = [&](bool drawings) {
            calls.append(QStringLiteral("PlotListOpen(%1)").arg(int(drawings)));
            return drawings ? c.drawingsOpen : c.modelsOpen;
        };
        ending.hooks.WritePlotListFile = [&](bool drawings) {
            calls.append(QStringLiteral("WritePlotListFile(%1)").arg(int(drawings)));
        };
        ending.ToolbarMidiFrm_ButtonClick(ending.ToolbarMidiFrm->indexOf("Beenden"));
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(ending.isVisible());
        EXPECT_TRUE(ending.hooks.calls.contains("UnloadFormDAZada")) << "the window's unload ran";
    }
}

TEST_F(ToolbarCommandsTest, AFailingCommandIsReported)
{
    showBrowser();
    state.ForwardOn = 1;
    // Stands for any error inside a command; it is thrown from the last hook that opening the
    // forward panel calls.
    window->hooks.FillForwardUserList = [] { throw std::runtime_error("Liste gesperrt"); };
    ui.expectBox("Toolbar MDI-Form", "Fehler bei Toolbar MDI-Form!");
    ui.queueAnswer(ui::Answer::Ok);
    press("Weiterleiten");
    // First the general warning, then the box that carries the exception's own text. ASSERT stops
    // the test here, since last() needs a box.
    ASSERT_EQ(ui.boxes().size(), 2);
    EXPECT_TRUE(ui.boxes().last().text.contains("Liste gesperrt"));
    EXPECT_FALSE(ui.busyCalls().isEmpty());
    EXPECT_FALSE(ui.busyCalls().last()) << "the normal pointer comes back";
}

}  // namespace
