#include "brenvik/mainwindow/FormStart.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"

#include "brenvik/mainwindow/MainWindowTest.h"
#include "platform/db/Recordset.h"
#include "platform/os/Registry.h"
#include "platform/ui/DirListBox.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

namespace {

// A host that records what the start page asks of it.
class RecordingHost : public StartPageHost {
public:
    QWidget* hostWindow() override { return &window; }
    QIcon eventsPicture(bool) const override { return QIcon(); }
    void followCadEvents(bool following) override { calls << QString("followCadEvents(%1)").arg(following); }
    void layoutForSpecialTable(bool special) override { calls << QString("layoutForSpecialTable(%1)").arg(special); }
    bool loadDatabaseSettings(BrenvikState&) override { return false; }
    void takeSwitchedDatabase() override { calls << "takeSwitchedDatabase"; }
    void updateCaption() override { calls << "updateCaption"; }
    void setCaption(const QString& dbPath) override { calls << "setCaption(" + dbPath + ")"; }
    void showReturnPage() override { calls << "showReturnPage"; }
    void closeProgram() override { calls << "closeProgram"; }

    QWidget window;
    QStringList calls;
};

class FormStartTest : public MainWindowTest {
protected:
    QString iniValue(const QString& owner, const QString& group, const QString& key, const char* field)
    {
        db::Recordset rows(connection, "SELECT * FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 IS ?",
                           {owner, group, key}, db::LockType::ReadOnly);
        return rows.eof() ? QString("<none>") : rows[field].textOrEmpty();
    }

    // The rows the main window's close stores the working folders in.
    void addWorkingFolderRows()
    {
        for (const char* type : {"Part", "SheetM", "Assemb", "Draft", "Weld"})
            addIniRow("mueller", "Sicherung", "SpeichernIn", QString::fromUtf8(type));
    }
};

TEST_F(FormStartTest, ShowsTheSettingsOfTheState)
{
    state.OfflinePlotProgram = "drucklan";
    state.SpecialTableNames = {"Normteile", "Kaufteile", "Vorrichtungen"};
    state.EventsActive = 0;
    MDIBrenvik& main = open();
    FormStart& start = main.formStart();
    EXPECT_TRUE(start.OpOfflinePlot[1]->isChecked());
    EXPECT_EQ(start.OpSaveTable[2]->text(), "In Kaufteile (STbl2Tabelle)");
    EXPECT_FALSE(start.TggBtActiveSE->isChecked());
    EXPECT_EQ(start.LblActiveSE->text(), "Ereignisse werden NICHT ausgewertet.");
    EXPECT_EQ(start.LblSolidEdgePfad->text(), "Pfadname zu Solid Edge???");
    EXPECT_EQ(start.LblSolidEdgeVersion->text(), "Solid Edge ");

    state.OfflinePlotProgram = "Plotter";
    start.ShowStartPageSettings();
    EXPECT_TRUE(start.OpOfflinePlot[0]->isChecked());
    EXPECT_EQ(state.OfflinePlotProgram, "Plotter");
}

TEST_F(FormStartTest, ThePageNeedsNoMoreThanItsHost)
{
    withDatabase();
    RecordingHost host;
    FormStart start(state, host);
    start.load();

    start.TggBtActiveSE->click();
    start.TggBtActiveSE->click();
    start.OpSaveTable[2]->click();
    start.ToolbarDB_ButtonClick(start.ToolbarDB->indexOf("Verlassen"));
    start.ToolbarDB_ButtonClick(start.ToolbarDB->indexOf("Beenden"));
    EXPECT_EQ(host.calls, QStringList({"followCadEvents(0)", "followCadEvents(1)", "layoutForSpecialTable(1)",
                                       "updateCaption", "showReturnPage", "closeProgram"}));
}

TEST_F(FormStartTest, ViewerInstallationHidesTheEventsSwitch)
{
    const QString key = "SOFTWARE\\Unigraphics Solutions\\Solid Edge\\Version 15\\CurrentVersion";
    os::Registry machine(os::Hive::LocalMachine);
    ASSERT_NE(machine.createKey(key), os::KeyDisposition::Failed);
    ASSERT_TRUE(machine.setString(key, "Build", "15.00.00.73"));
    ASSERT_TRUE(machine.setString(key, "PathName", "/opt/SmartView/Program"));
    MDIBrenvik& main = open();
    FormStart& start = main.formStart();
    EXPECT_EQ(start.LblSolidEdgeVersion->text(), "SmartView 15.00.00.73");
    EXPECT_EQ(start.LblSolidEdgePfad->text(), "/opt/SmartView/Program");
    EXPECT_TRUE(start.FrmActiveSE->isHidden());
    EXPECT_EQ(state.EventsActive, 0);
}

TEST_F(FormStartTest, EventsToggleSwitchesTheFollowingOfTheCadEvents)
{
    withDatabase();
    state.WriteDbInterval = 5000;
    cad::SessionConnector connector;
    connector.setRunning(std::make_shared<cad::Session>());
    state.solidEdge = &connector;
    MDIBrenvik& main = open();
    FormStart& start = main.formStart();
    EXPECT_TRUE(main.objSEAppEvents);
    main.TimerActiveSE->start();

    start.TggBtActiveSE->click();
    EXPECT_EQ(state.EventsActive, 0);
    EXPECT_FALSE(main.TimerActiveSE->isActive());
    EXPECT_FALSE(main.objSEAppEvents);
    EXPECT_EQ(start.LblActiveSE->text(), "Ereignisse werden NICHT ausgewertet.");

    start.TggBtActiveSE->click();
    EXPECT_EQ(state.EventsActive, 1);
    EXPECT_TRUE(main.objSEAppEvents);
    EXPECT_EQ(start.LblActiveSE->text(), "Ereignisse werden ausgewertet.");
    window.reset();
    state.solidEdge = nullptr;
}

TEST_F(FormStartTest, OptionsSetTargetTablePlotProgramAndOrderDirectory)
{
    state.SharedOrderDirectory = "/srv/orders";
    state.OrderDirectory = state.SharedOrderDirectory;
    MDIBrenvik& main = open();
    FormStart& start = main.formStart();

    // The workbench, once loaded, is laid out for the special table and back.
    state.SpecialTableNames = {"Normteile", "Kaufteile", "Hilfsmittel"};
    FormDozezazAZ& workbench = main.formDozezazAZ();
    start.OpSaveTable[3]->click();
    EXPECT_EQ(state.TargetTable, 3);
    EXPECT_FALSE(workbench.LblSonder[0]->isHidden());
    EXPECT_EQ(workbench.LblSonder[2]->text(), "Sondertabelle: Hilfsmittel");
    EXPECT_FALSE(workbench.SSTabDataGrid->isTabVisible(5));
    start.OpSaveTable[0]->click();
    EXPECT_EQ(state.TargetTable, 0);
    EXPECT_TRUE(workbench.LblSonder[0]->isHidden());
    EXPECT_TRUE(workbench.SSTabDataGrid->isTabVisible(5));

    start.OpOfflinePlot[1]->click();
    EXPECT_EQ(state.OfflinePlotProgram, "Drucklan");

    start.ChLocalOrder->click();
    EXPECT_EQ(state.OrderDirectory, state.OfflineDispatchFolder);
    EXPECT_TRUE(state.LocalOrdersOn);
    start.ChLocalOrder->click();
    EXPECT_EQ(state.OrderDirectory, "/srv/orders");
    EXPECT_FALSE(state.LocalOrdersOn);
}

TEST_F(FormStartTest, OptionButtonsOpenOnePanelAtATime)
{
    MDIBrenvik& main = open();
    FormStart& start = main.formStart();
    const int offline = start.ToolbarDB->indexOf("Offline-Option");
    const int tables = start.ToolbarDB->indexOf("Tabellenoption");

    start.ToolbarDB->click(offline);
    EXPECT_FALSE(start.FrmPlotOptionen->isHidden());
    EXPECT_TRUE(start.FrameInfoNew->isHidden());
    EXPECT_TRUE(start.ToolbarDB->value(offline));

    start.ToolbarDB->click(tables);
    EXPECT_FALSE(start.FrmDBOptionen->isHidden());
    EXPECT_TRUE(start.FrmPlotOptionen->isHidden());
    EXPECT_FALSE(start.ToolbarDB->value(offline));
    EXPECT_EQ(start.ToolbarDB->style(offline), ui::ButtonStyle::Default);

    start.ToolbarDB->click(tables);
    EXPECT_TRUE(start.FrmDBOptionen->isHidden());
    EXPECT_FALSE(start.FrameInfoNew->isHidden());
    EXPECT_FALSE(start.ToolbarDB->value(tables));
}

TEST_F(FormStartTest, LeavingWithoutADatabaseAsksWhetherToEnd)
{
    MDIBrenvik& main = open();
    FormStart& start = main.formStart();
    ui.expectBox("Auswahl Datenbank?", "Es wurde keine Datenbank ausgewählt!\r\n\r\nMöchten Sie Brenvik beenden?",
                 ui::Answer::No);
    start.ToolbarDB->click(start.ToolbarDB->indexOf("Verlassen"));
    EXPECT_TRUE(main.startPageShown());
    EXPECT_TRUE(main.isVisible());

    ui.expectBox("Auswahl Datenbank?", "Es wurde keine Datenbank ausgewählt!\r\n\r\nMöchten Sie Brenvik beenden?",
                 ui::Answer::Yes);
    start.ToolbarDB->click(start.ToolbarDB->indexOf("Verlassen"));
    EXPECT_FALSE(main.isVisible());
}

TEST_F(FormStartTest, FolderUpStopsAtTheDrivesRoot)
{
    MDIBrenvik& main = open();
    FormStart& start = main.formStart();
    start.TbUpDB_Click();
    EXPECT_EQ(start.DirDB->path(), QDir::cleanPath(root()));
    start.DirDB->setPath("/");
    start.TbUpDB_Click();
    EXPECT_EQ(start.DirDB->path(), "/");
}

TEST_F(FormStartTest, FailedFolderChangeIsReportedInsteadOfEndingTheProgram)
{
    MDIBrenvik& main = open();
    // A page whose load did not run has no panel 4 in its status bar.
    FormStart unloaded(state, main);
    ui.expectBox("Start: Fehler", "Fehler bei Auswahl der Datenbank!");
    ui.expectBoxContaining("Fehlermeldung", "status bar panel index");
    unloaded.DirDB_Change();
    EXPECT_TRUE(ui.unusedAnswers().isEmpty());
}

TEST_F(FormStartTest, ClosingStoresTheEventsSwitchAndThePlotProgramIntoExistingRows)
{
    withDatabase();
    addWorkingFolderRows();
    addIniRow("mueller", "ActiveBrenvik", "1", QVariant());
    addIniRow("!KV_Ini", "Plot", "Offline", "Quandor");
    state.OfflinePlotProgram = "Drucklan";
    MDIBrenvik& main = open();
    main.formStart().TggBtActiveSE->click();
    main.close();
    EXPECT_EQ(iniValue("mueller", "ActiveBrenvik", "0", "Feld3"), "0");
    EXPECT_EQ(iniValue("!KV_Ini", "Plot", "Offline", "Feld4"), "Drucklan");
}

TEST_F(FormStartTest, ClosingWithoutTheRowsCreatesNone)
{
    withDatabase();
    addWorkingFolderRows();
    MDIBrenvik& main = open();
    main.formStart();
    main.close();
    EXPECT_EQ(iniValue("mueller", "ActiveBrenvik", "1", "Feld3"), "<none>");
    EXPECT_EQ(iniValue("!KV_Ini", "Plot", "Offline", "Feld4"), "<none>");
}

}  // namespace
