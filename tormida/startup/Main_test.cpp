#include "tormida/startup/Main.h"

#include "platform/db/Recordset.h"
#include "platform/os/Folders.h"
#include "schema/Schema.h"
#include "testing/core/KelvanaTest.h"
#include "tormida/startup/LoaderTest.h"
#include "tormida/startup/TormidaState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class MainTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        ui.setProgramName(QStringLiteral("Tormida"));
        state.ui = &ui;
        state.loginName = [] { return QStringLiteral("Maximilian-Alexander_Mustermann"); };
        state.computerName = [] { return QStringLiteral("KONSTRUKTION-ARBEITSPLATZ-07"); };
        base = os::homeFolder() + "/Dokumente und Einstellungen Kelvana";
    }

    bool start()
    {
        return startup::Main(state, [this] {
            ++mainWindowLoads;
            pathAtWindowLoad = state.DbPath;
        });
    }

    void writeIni(const QString& databasePath)
    {
        QDir().mkpath(base + "/Datenbank_Pfad");
        QFile ini(base + "/Datenbank_Pfad/Kelvana.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(databasePath.toUtf8());
    }

    TormidaState state;
    QString base;
    int mainWindowLoads = 0;
    QString pathAtWindowLoad;
};

TEST_F(MainTest, FreshHomeBuildsTheFoldersAndOpensWithoutDatabase)
{
    state.Filter.FilterValueArray[4][2] = {1.0, 5.0};
    EXPECT_TRUE(start());

    EXPECT_EQ(mainWindowLoads, 1);
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(ui.busyCalls(), QList<bool>({true, false}));
    EXPECT_EQ(state.SEDocumentsFolder, base + "/SolidEdge_Dokumente");
    EXPECT_EQ(state.DatabasePathFolder, base + "/Datenbank_Pfad");
    EXPECT_EQ(state.OfflineDispatchFolder, base + "/Offline_Versand");
    for (const QString& folder :
         {state.SEDocumentsFolder, QString(base + "/Protokoll_Prio"), state.DatabasePathFolder, state.OfflineDispatchFolder})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    const QFileInfo ini(state.DatabasePathFolder + "/Kelvana.ini");
    EXPECT_TRUE(ini.isFile());
    EXPECT_EQ(ini.size(), 0);
    EXPECT_EQ(state.DbPath, "");
    EXPECT_FALSE(state.DatabaseOpen);
    EXPECT_FALSE(state.DbConnection.isOpen());

    EXPECT_EQ(state.MdiHeight, 10090);
    EXPECT_EQ(state.UserName, "Maximilian-Alexander_Mustermann");
    EXPECT_EQ(state.ComputerName, "KONSTRUKTION-ARBEITSPLATZ-07");
    EXPECT_EQ(state.Filter.FilterValueArray[4][2][1], 0.0);
    ASSERT_TRUE(state.PlotList);
    EXPECT_EQ(state.PlotList->fieldCount(), 13);
    EXPECT_EQ(state.PaperNameTable[8], "DIN A3, 297 x 420 mm");
    EXPECT_EQ(state.PaperNameTable[9], "DIN A4, 210 x 297 mm");
    EXPECT_EQ(state.PaperNameTable[41], "Keine Angabe");
}

TEST_F(MainTest, DatabaseOfTheIniFileIsOpenedForTheLongUserName)
{
    const QString database = rootPath("Kelvana.kvdb");
    const db::Connection connection = schema::createDatabase(database);
    LoaderTest::prepareForAllSteps(connection);
    writeIni(database);
    state.defaultPrinter = [] { return std::optional<print::PrinterSettings>(); };
    for (int box = 0; box < 4; ++box)  // the welcome, then 'Bezeichnung', 'Tabelle' and 'Pfadname'
        ui.queueAnswer(ui::Answer::Ok);

    EXPECT_TRUE(start());

    EXPECT_TRUE(boxShownContaining("Tormida", "Sie werden als Anwender:\r\n\r\nMaximilian-Alexander_Mustermann\r\n"));
    EXPECT_EQ(state.DbPath, database);
    EXPECT_TRUE(state.DatabaseOpen);
    EXPECT_EQ(state.RightsClause, " WHERE ( Status = 3 OR Status = 4)");
    EXPECT_EQ(mainWindowLoads, 1);
}

TEST_F(MainTest, DatabaseWithoutIniLeavesTheStartWithoutDatabase)
{
    const QString database = rootPath("Fremd.kvdb");
    schema::createDatabase(database).execute("DROP TABLE Ini");
    writeIni(database);
    ui.expectBoxContaining("Modul: Ini-Tabelle fehlt", "oder es fehlt die Ini-Tabelle in der Datenbank!");

    EXPECT_TRUE(start());

    EXPECT_FALSE(state.DatabaseOpen);
    EXPECT_FALSE(state.DbConnection.isOpen());
    EXPECT_EQ(pathAtWindowLoad, database);  // the main window empties it as it loads
}

TEST_F(MainTest, AFolderWhereTheDatabaseShouldBeIsToldAndTheStartGoesOnWithoutOne)
{
    const QString folder = rootPath("Kelvana.kvdb");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeIni(folder);
    ui.expectBox("Modul: Auswerten der Kelvana.ini",
                 "Die Datenbank kann nicht geöffnet werden: an ihrer Stelle steht ein Ordner.\r\n\r\n" + folder);

    EXPECT_TRUE(start());

    EXPECT_FALSE(state.DatabaseOpen);
    EXPECT_EQ(pathAtWindowLoad, "");
    EXPECT_EQ(mainWindowLoads, 1);
}

TEST_F(MainTest, UnwritableHomeStopsTheStart)
{
    QDir().mkpath(os::homeFolder());
    QFile blocker(base);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_FALSE(start());

    EXPECT_TRUE(boxShown("Aufruf Hauptprogramm", "Fehler beim Aufruf Hauptprogramm!\r\n\r\n"
                                                 "Mögliche Ursache:\r\n"
                                                 "- Keine Schreibberechtigung auf die Verzeichnisse von Kelvana."));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!"));
    EXPECT_EQ(mainWindowLoads, 0);
    EXPECT_EQ(ui.busyCalls(), QList<bool>({true, false}));
}

}  // namespace
