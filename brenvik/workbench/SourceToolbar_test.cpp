/*
 * Clicks the source toolbar's buttons by caption and checks the pane or frame each one opens, the
 * state it leaves the button in and the hooks it calls. The fixture takes the loaded workbench of
 * WorkbenchCadTest and empties the recorded calls, so a test sees only what its own clicks cause.
 * The panes exclude one another, which is why the first test follows one chain of clicks on a
 * single workbench. The clipboard tests compare the whole call list, because reading a file has to
 * come before listing it as last used.
 */
#include "brenvik/workbench/WorkbenchCadTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"

#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>

namespace {

class SourceToolbarTest : public WorkbenchCadTest {
protected:
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        // Comes after the base set-up, so that calls recorded there do not count; otherwise the
        // comparisons with a complete or an empty list would fail.
        workbench->hooks.calls.clear();
    }

    // Calls the handler directly with the index of the caption, so nothing the toolbar itself does
    // on a click takes part.
    void click(const QString& caption) { workbench->ToolbarBestandA_ButtonClick(workbench->ToolbarBestandA->indexOf(caption)); }

    // Needs both halves: a button whose style went back to Default does not count as pressed even
    // if its value is still true.
    bool pressed(const QString& caption) const
    {
        const int index = workbench->ToolbarBestandA->indexOf(caption);
        return workbench->ToolbarBestandA->style(index) == ui::ButtonStyle::Check && workbench->ToolbarBestandA->value(index);
    }

    bool shown(size_t pane) const { return !workbench->FrmArray[pane]->isHidden(); }
};

TEST_F(SourceToolbarTest, OnePaneAtATimeAndASecondClickClosesIt)
{
    // With 0 here the messages button would raise a box and leave its pane closed.
    state.ForwardOn = 1;
    struct Pane {
        const char* caption;
        size_t frame;
    };
    // "Nachrichten..." stands last on purpose for what follows: its pane is still open after the
    // loop, so the next click on it is the second one and closes it.
    const Pane panes[] = {{"Favoriten...", 11}, {"Zul. verwendet", 16}, {"Nachrichten...", 12}};
    for (const Pane& pane : panes) {
        click(pane.caption);
        EXPECT_TRUE(pressed(pane.caption)) << pane.caption;
        EXPECT_TRUE(shown(pane.frame)) << pane.caption;
        for (const Pane& other : panes)
            if (other.frame != pane.frame) {
                EXPECT_FALSE(pressed(other.caption)) << pane.caption << " / " << other.caption;
                EXPECT_FALSE(shown(other.frame)) << pane.caption << " / " << other.caption;
            }
    }
    click("Nachrichten...");
    EXPECT_FALSE(pressed("Nachrichten..."));
    EXPECT_FALSE(shown(12));
    EXPECT_TRUE(workbench->hooks.calls.contains("CreateRecordsetForward"));

    // The browser: the first click shows it at the saved folder, the second the information frame.
    QDir().mkpath(rootPath("Konstruktion"));
    state.CurrentSaveFolder = rootPath("Konstruktion");
    // Any tab but the first would do; it makes the final check on tab 0 show a real change.
    workbench->SSTabDataGrid->setCurrentIndex(3);
    click("Bearbeiten von");
    EXPECT_TRUE(pressed("Bearbeiten von"));
    EXPECT_FALSE(workbench->FrmTask[4]->isHidden());
    EXPECT_EQ(workbench->DirZurBearbSE->path(), rootPath("Konstruktion"));
    EXPECT_EQ(workbench->FileZurBearbSE->path(), rootPath("Konstruktion"));
    // Another pane releases the browser's button too. The next two clicks are therefore an opening
    // and a closing one.
    click("Favoriten...");
    EXPECT_FALSE(pressed("Bearbeiten von"));
    click("Bearbeiten von");
    click("Bearbeiten von");
    EXPECT_FALSE(pressed("Bearbeiten von"));
    EXPECT_FALSE(workbench->FrmTask[0]->isHidden());
    EXPECT_EQ(workbench->SSTabDataGrid->currentIndex(), 0);
}

TEST_F(SourceToolbarTest, APathFromTheClipboardLoadsWithoutItsLineEndAndOnlyALoadedFileIsListed)
{
    const QString path = sample("Welle.par");
    ui.setClipboardText(path + "\r\n");
    click("Pfad aus ZwSp");
    EXPECT_EQ(state.CurrentDocument.filename, path);
    // The list is compared whole and in order: the document is read first and then entered under
    // the path without its line end.
    EXPECT_EQ(workbench->hooks.calls, QStringList({"ReadDocumentFile", "AddLastUsedDocument(" + path + ")"}));

    // The loader refuses a missing file and empties the path: nothing enters the list.
    workbench->hooks.calls.clear();
    workbench->hooks.ReadDocumentFile = [this] { state.CurrentDocument.filename.clear(); };
    ui.setClipboardText(rootPath("fehlt.par"));
    click("Pfad aus ZwSp");
    EXPECT_TRUE(workbench->hooks.calls.isEmpty());
}

TEST_F(SourceToolbarTest, AnEmptyClipboardIsWarnedAboutAndLeavesThePathEmpty)
{
    // An old path is put in first, so that the check shows it being cleared.
    state.CurrentDocument.filename = "/alt/Teil.par";
    ui.expectBox("DA-Zada: Zwischenspeicher", "Der Zwischenspeicher ist leer!");
    click("Pfad aus ZwSp");
    EXPECT_TRUE(state.CurrentDocument.filename.isEmpty());
    EXPECT_TRUE(workbench->hooks.calls.isEmpty());
    EXPECT_EQ(ui.focusCalls().constLast(), &mainWindow);
}

TEST_F(SourceToolbarTest, MessagesWithForwardingOffSpellOutTheSettingsRow)
{
    state.ForwardOn = 0;
    ui.expectBox("Erfassen der Nachrichten",
                 "Die Nachrichten werden nicht registriert, da 'Forward' in der\r\n"
                 "Ini-Tabelle der Datenbank auf '0' gesetzt ist oder fehlt!\r\n\r\n"
                 "Eintrag muß lauten:\r\n\r\n"
                 "Spalte 'Feld1' = '!KV_Ini'\r\n"
                 "Spalte 'Feld2' = 'OnOff'\r\n"
                 "Spalte 'Feld3' = 'Forward'\r\n"
                 "Spalte 'Feld4' = '1'\r\n\r\n"
                 "Nach Änderung muß Brenvik neu gestartet werden.");
    click("Nachrichten...");
    EXPECT_FALSE(shown(12));
    EXPECT_FALSE(workbench->hooks.calls.contains("CreateRecordsetForward"));
}

TEST_F(SourceToolbarTest, FavouritesShowTheChosenTypesList)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES ('maier', 'Favoriten', 'Draft', 'KV-1', 'A')");
    // Chosen before the click, because the option decides which list is opened; it matches 'Draft'
    // in the row's Feld3.
    workbench->OptSEDraft->setChecked(true);
    click("Favoriten...");
    // Stops the test here when no record set was opened, since the next line dereferences it.
    ASSERT_TRUE(workbench->rsFavoriten);
    EXPECT_EQ(workbench->rsFavoriten->recordCount(), 1);
    EXPECT_TRUE(workbench->TBarFavVerwalten->isHidden());
    EXPECT_FALSE(workbench->TBarFavVerlassen->isHidden());
}

}  // namespace
