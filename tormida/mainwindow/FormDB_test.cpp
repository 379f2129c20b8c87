/*
 * Checks the start page inside a real main window: what it shows after loading, how its switches
 * and picker act, and what its unload stores. A test prepares the state, the installation and the
 * database rows first, because page() builds and shows the window, and loading reads them then.
 * Clicks change the shared state and call recorded hooks, while the table rows change only when
 * unload() is called. Tests without openDatabase() show the page with no rights and no open
 * database.
 */
#include "tormida/mainwindow/FormDB.h"
#include "tormida/mainwindow/MainWindowTestHooks.h"

#include "platform/ui/ToolBar.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/MainWindowTest.h"

#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "testing/core/CutTexts.h"
#include "testing/core/OtherUser.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

#include <unistd.h>

namespace {

class FormDBTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        // All options on and a known plot program, so that a test sees its own change as the only
        // difference.
        state.TreeviewOptions.fill(true);
        state.OfflinePlotProgram = "Quandor";
    }

    // The page of a main window that has loaded it.
    FormDB& page()
    {
        // Each call builds a new window and destroys the one before, so a page reference from an
        // earlier call must not be used afterwards.
        window = std::make_unique<MDIForm1>(state);
        // Recording starts before show(), since loading the page can already call hooks, such as
        // the order labels for Drucklan.
        recordHookCalls(window->hooks);
        window->show();
        return window->formDB();
    }

    std::unique_ptr<MDIForm1> window;
};

TEST_F(FormDBTest, WithoutInstallationKeysTheLabelsAskAndTheEventsFrameStays)
{
    FormDB& start = page();
    EXPECT_EQ(start.LblSolidEdgePfad->text(), "Pfadname zu Solid Edge???");
    EXPECT_EQ(start.LblSolidEdgeVersion->text(), " Solid Edge Version?");
    // Hidden and disabled are two different answers: only a viewer folder hides the frame, while
    // missing rights to statuses 0 to 2 just disable it.
    EXPECT_FALSE(start.FrmActiveSE->isHidden());
    EXPECT_FALSE(start.FrmActiveSE->isEnabled()) << "no rights are loaded";
    EXPECT_TRUE(noFurtherBoxes());
}

// The start page shows every text whole with the office's long folders: the CAD installation,
// the picker's folders and the database chosen in them.
TEST_F(FormDBTest, EveryTextShowsWholeWithLongFolders)
{
    installSolidEdge("/srv/Programme/Siemens/Solid Edge Konstruktion 2024/Program", "16.00.00.97");
    openDatabase();
    const QString folder = QStringLiteral("Konstruktion/Dokumente und Zeichnungen/Baugruppen/Antriebseinheit_Hauptgetriebe_Rev_C");
    // The folder has to exist, because the lists are really moved into it below.
    QDir(root()).mkpath(folder);
    FormDB& start = page();
    start.DirDB->setPath(rootPath(folder));
    start.FileDB->setPath(rootPath(folder));
    start.StatusBarDB->setPanelText(4, rootPath(folder));
    // The report covers the whole main window, and an empty one means that no text is cut.
    EXPECT_EQ(testing_layout::cutTextReport(*window), "");
}

TEST_F(FormDBTest, AViewerInstallationHidesTheEventsAndTheUnloadStoresOff)
{
    installSolidEdge("/opt/Solid Edge Viewer", "16.00");
    openDatabase();
    // Flag and row both start at 1, so the 0 found in each must come from the page. Loading clears
    // the flag because of the viewer folder, the switch is drawn as off, and unload writes the
    // switch's state into the row.
    state.ActiveFinderFlag = 1;
    addRow(state.UserName, "ActiveTormida", "1");
    FormDB& start = page();
    EXPECT_EQ(start.LblSolidEdgeVersion->text(), "SmartView 16.00");
    EXPECT_TRUE(start.FrmActiveSE->isHidden());
    EXPECT_EQ(state.ActiveFinderFlag, 0);
    start.unload();
    EXPECT_EQ(groupRows("ActiveTormida"), QStringList({"mueller|0|-|-"}));
}

TEST_F(FormDBTest, TheEventsSwitchFollowsAndLaysTheToolbarOut)
{
    installSolidEdge("/opt/SolidEdge", "16.00");
    openDatabase();
    FormDB& start = page();
    EXPECT_EQ(start.LblSolidEdgeVersion->text(), "Solid Edge 16.00");
    // click() does nothing on a disabled button, so the clicks below count only because the opened
    // database grants the rights.
    EXPECT_TRUE(start.FrmActiveSE->isEnabled());
    start.TggBtActiveSE->click();
    EXPECT_EQ(state.ActiveFinderFlag, 1);
    EXPECT_EQ(start.LblActiveSE->text(), "Ereignis wird ausgewertet.");
    // Toolbar button 4 appears and disappears with the events. The second click shows that the
    // layout is also taken back.
    EXPECT_TRUE(window->ToolbarMidiFrm->buttonVisible(4));
    start.TggBtActiveSE->click();
    EXPECT_EQ(state.ActiveFinderFlag, 0);
    EXPECT_EQ(start.LblActiveSE->text(), "Ereignis wird NICHT ausgewertet.");
    EXPECT_FALSE(window->ToolbarMidiFrm->buttonVisible(4));
}

TEST_F(FormDBTest, TheOfflineProgramIsChosenInAnyCase)
{
    struct Case {
        const char* stored;
        int option;
        const char* held;
    };
    // "drucklan" matches in upper case, selects option 1 and is rewritten by the click. "QUANDOR"
    // and "Plotter" do not match, fall to option 0 and keep their spelling.
    for (const Case& c : {Case{"drucklan", 1, "Drucklan"}, Case{"QUANDOR", 0, "QUANDOR"}, Case{"Plotter", 0, "Plotter"}}) {
        state.OfflinePlotProgram = QString::fromUtf8(c.stored);
        // A fresh window per case, so neither the selected option nor the recorded calls carry
        // over.
        FormDB& start = page();
        EXPECT_TRUE(start.OpOfflinePlot[size_t(c.option)]->isChecked()) << c.stored;
        EXPECT_EQ(state.OfflinePlotProgram, QString::fromUtf8(c.held)) << "choosing an option runs its click";
        EXPECT_EQ(window->hooks.calls.contains("ShowOrderLabels(1)"), c.option == 1) << "the browser's order labels";
    }
}

TEST_F(FormDBTest, TreeOptionsActAtOnceAndOnlyOnTheUsersClicks)
{
    FormDB& start = page();
    EXPECT_TRUE(start.ChInfoPrio2[5]->isChecked());
    // The state is changed behind the boxes' back, as loading another database's settings would
    // do; ShowTreeviewOptions has to bring the boxes into line.
    state.TreeviewOptions[Verwendung] = false;
    state.TreeviewOptions[Versendet] = false;
    start.ShowTreeviewOptions();
    EXPECT_FALSE(start.ChInfoPrio1[1]->isChecked());
    EXPECT_FALSE(window->hooks.calls.contains("ShowUsageLabels(0)")) << "setting the boxes runs no click";

    // The same box, now clicked: the option returns to the state and the usage labels are told.
    start.ChInfoPrio1[1]->click();
    EXPECT_TRUE(state.TreeviewOptions[Verwendung]);
    EXPECT_TRUE(window->hooks.calls.contains("ShowUsageLabels(1)"));
    start.ChInfoPrio2[0]->click();
    // The first box of the second group stands for Revision, which lies behind the whole first
    // group in TreeviewOptions. A wrong offset would change another option.
    EXPECT_FALSE(state.TreeviewOptions[Revision]);
    // Nobody clicked this option. It stays off only because its box was refreshed before the click
    // copied the group.
    EXPECT_FALSE(state.TreeviewOptions[Versendet]);
}

TEST_F(FormDBTest, TheUnloadWritesOnlyRowsThatExistAndTheOfflineProgramOnlyWhenChosen)
{
    openDatabase();
    // Only some of the options get a row. The exact lists compared below would show a row added
    // for one of the others, and the second user's row shows that the user name is part of the
    // search.
    addRow(state.UserName, "ActiveTormida", "0");
    addRow(state.UserName, "Treeview", "Knoten", "1");
    addRow(state.UserName, "Treeview", "Versendet", "1");
    addRow("schulz", "Treeview", "Knoten", "1");
    addRow("!KV_Ini", "Plot", "Offline", "Drucklan");  // another user's choice since this start
    FormDB& start = page();
    // Set in the state and not through the boxes: unload takes the tree options from the state,
    // but the events value from the button.
    state.TreeviewOptions[Knoten] = false;
    state.TreeviewOptions[Versendet] = false;
    start.TggBtActiveSE->click();
    start.unload();
    EXPECT_EQ(groupRows("ActiveTormida"), QStringList({"mueller|1|-|-"}));
    EXPECT_EQ(groupRows("Treeview"), QStringList({"mueller|Knoten|0|-", "mueller|Versendet|0|-", "schulz|Knoten|1|-"}));
    // The state says "Quandor" while the row says "Drucklan". Nothing was chosen on the page, so
    // the row must win.
    EXPECT_EQ(groupRows("Plot"), QStringList({"!KV_Ini|Offline|Drucklan|-"}));

    // A click on the option already selected still counts as a choice, and from then on unload
    // writes the program.
    start.OpOfflinePlot[0]->click();
    start.unload();
    EXPECT_EQ(groupRows("Plot"), QStringList({"!KV_Ini|Offline|Quandor|-"}));
}

TEST_F(FormDBTest, ThePickerStartsAtTheDatabaseAndGoesUpForgettingTheChoice)
{
    openDatabase();
    QDir(root()).mkpath("Daten/Alt");
    FormDB& start = page();
    // Loading placed both lists at the folder of the open database, whose file is the only match
    // for the pattern.
    EXPECT_EQ(start.DirDB->path(), root());
    EXPECT_EQ(start.FileDB->fileNames(), QStringList({"Kelvana.kvdb"}));
    start.DirDB->setPath(rootPath("Daten/Alt"));
    // Set after the move, because changing the folder clears the choice; set earlier it would be
    // gone before the up button is tried.
    start.ChosenDatabasePath = databasePath();
    start.TbUpDB_ButtonClick();
    EXPECT_EQ(start.DirDB->path(), rootPath("Daten"));
    EXPECT_EQ(start.FileDB->path(), rootPath("Daten"));
    // The up button does not write this panel itself. The new text shows that moving the list ran
    // DirDB_Change, which also forgot the choice.
    EXPECT_EQ(start.StatusBarDB->panelText(4), rootPath("Daten"));
    EXPECT_EQ(start.ChosenDatabasePath, "");
    EXPECT_TRUE(noFurtherBoxes());
}

// An ordinary user meets a folder only its owner may read: a double click into it and the up
// button into it each tell it with their own warning and the error box, and the folder list
// stays in its folder.
TEST_F(FormDBTest, APickerFolderTheUserMayNotReadIsTold)
{
    // Only root can give the folder to one user and act as another, so the test is skipped for
    // everyone else.
    if (::geteuid() != 0)
        GTEST_SKIP() << "the folder needs an owner other than the test's user";
    openDatabase();
    const QString privat = rootPath("Daten/Privat");
    // The inner folders give the up button a start below the closed folder, from where its parent
    // is the one that may not be read.
    ASSERT_TRUE(QDir().mkpath(privat + "/Innen/Tief"));
    ASSERT_TRUE(makeOwnersOnlyFolder(privat, {root(), rootPath("Daten")}));
    FormDB& start = page();
    struct Road {
        const char* name;
        QString from;
        QString title;
        QString text;
    };
    const Road roads[] = {
        {"double click", rootPath("Daten"), "Auswahl der Datenbank", "Fehler bei Auswahl der Datenbank!"},
        {"up", privat + "/Innen", "Start: Wechsel Verzeichnis", "Fehler beim Wechsel Verzeichnis"},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        start.DirDB->setPath(road.from);
        ui.queueAnswer(ui::Answer::Ok);  // the warning
        ui.queueAnswer(ui::Answer::Ok);  // the error box
        {
            // The change of user is limited to this block, so the checks afterwards run as the
            // test's own user again.
            const FilesAsOtherUser otherUser;
            ASSERT_TRUE(otherUser.acting());
            if (QString(road.name) == "up")
                start.TbUpDB_ButtonClick();
            else
                Q_EMIT start.DirDB->itemDoubleClicked(start.DirDB->findItems("Privat", Qt::MatchExactly).value(0));
        }
        EXPECT_TRUE(boxShown(road.title, road.text));
        EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Zugriff verweigert: " + privat));
        EXPECT_EQ(start.DirDB->path(), road.from);
        // The list must also keep its entries: a path that stayed while the list was emptied would
        // leave the user stuck.
        EXPECT_GT(start.DirDB->count(), 0);
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(FormDBTest, LocalOrdersSwitchTheOrderDirectoryInMemory)
{
    // The two folders differ, so each click shows which one was taken: ticking gives the offline
    // folder, unticking the configured one, not merely the last value.
    state.OfflineDispatchFolder = "/home/mueller/Offline_Versand";
    state.ConfiguredOrderDirectory = "/srv/auftraege";
    state.OrderDirectory = state.ConfiguredOrderDirectory;
    FormDB& start = page();
    start.ChLocalOrder->click();
    EXPECT_EQ(state.OrderDirectory, "/home/mueller/Offline_Versand");
    EXPECT_TRUE(state.LocalOrdersOn);
    start.ChLocalOrder->click();
    EXPECT_EQ(state.OrderDirectory, "/srv/auftraege");
    EXPECT_FALSE(state.LocalOrdersOn);
}

TEST_F(FormDBTest, WithoutDatabaseTheUnloadWritesNothing)
{
    addRow(state.UserName, "ActiveTormida", "0");
    FormDB& start = page();
    // Without rights loading has disabled the frame, and click() on a disabled button would do
    // nothing. Enabled by hand, the switch really goes to on, so an unload that wrote would turn
    // the stored 0 into 1.
    start.TggBtActiveSE->setEnabled(true);
    start.FrmActiveSE->setEnabled(true);
    start.TggBtActiveSE->click();
    start.unload();
    EXPECT_EQ(groupRows("ActiveTormida"), QStringList({"mueller|0|-|-"}));
}

}  // namespace
