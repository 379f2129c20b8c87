/*
 * Runs the whole start against a home folder of the test, a fixed clock, scripted message boxes
 * and a replaceable CAD factory. The cases differ in what lies on disk before the start: nothing,
 * an ini file with a good, broken or wrong path, or a file that blocks the folder tree. They then
 * check the return value, the boxes, the database fields of state and how often the main window
 * was loaded. A missing database must not stop the start, while a missing CAD object or folder
 * tree must.
 */
#include "brenvik/startup/Main.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/os/Folders.h"
#include "platform/os/Identity.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ProgramEnded.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

class MainTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        // A fixed time makes the reference times of the change watch exact values that can be
        // compared.
        runtime::Clock::set(QDateTime(QDate(2004, 12, 16), QTime(14, 34, 12)));
        state.ui = &ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        state.automation = &automation;
        // The root of the local folder tree. SetUp only builds the name; the folder itself is left
        // to the start or to a test.
        base = os::homeFolder() + "/Dokumente und Einstellungen Kelvana";
    }

    // The callback only counts, so a test can tell a loaded main window from a start that stopped
    // before it.
    bool start()
    {
        return startup::Main(state, [this] { ++mainWindowLoads; });
    }

    // Puts the ini file in place before the start, which then reads the path from it. A failed
    // ASSERT in here leaves only this helper, not the calling test.
    void writeIni(const QString& databasePath)
    {
        QDir().mkpath(base + "/Datenbank_Pfad");
        QFile ini(base + "/Datenbank_Pfad/Kelvana.ini");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(databasePath.toUtf8());
    }

    // Declared before state, which points to it, and therefore destroyed after it.
    cad::AutomationFactory automation;
    BrenvikState state;
    QString base;
    int mainWindowLoads = 0;
};

TEST_F(MainTest, FirstStartBuildsTheFolderTreeAndOpensWithoutDatabase)
{
    // One folder of the tree already exists and holds a drawing part, to prove that building the
    // tree keeps what users have stored there.
    QDir().mkpath(base + "/SolidEdge_Dokumente");
    QFile kept(base + "/SolidEdge_Dokumente/Welle.par");
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();

    EXPECT_TRUE(start());

    EXPECT_EQ(mainWindowLoads, 1);
    EXPECT_TRUE(noFurtherBoxes());
    // Busy is switched on once and off once; the same pair is expected after a failed start.
    EXPECT_EQ(ui.busyCalls(), QList<bool>({true, false}));
    EXPECT_EQ(state.SEDocumentsFolder, base + "/SolidEdge_Dokumente");
    EXPECT_EQ(state.PrioDocumentsFolder, base + "/Dokumente_Prio");
    EXPECT_EQ(state.DatabasePathFolder, base + "/Datenbank_Pfad");
    EXPECT_EQ(state.OfflineDispatchFolder, base + "/Offline_Versand");
    for (const QString& folder :
         {state.SEDocumentsFolder, state.PrioDocumentsFolder, state.DatabasePathFolder, state.OfflineDispatchFolder})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_TRUE(kept.exists());
    // The start creates the ini file empty, which reads as an empty path and leads to the start
    // without a database.
    const QFileInfo ini(state.DatabasePathFolder + "/Kelvana.ini");
    EXPECT_TRUE(ini.isFile());
    EXPECT_EQ(ini.size(), 0);

    EXPECT_EQ(state.DbPath, "");
    EXPECT_FALSE(state.DatabaseOpen);
    for (const QString& folder : state.WorkingFolder)
        EXPECT_EQ(folder, "");
    EXPECT_EQ(state.CurrentSaveFolder, state.SEDocumentsFolder);
    EXPECT_EQ(state.UserName, os::loginName());
    EXPECT_EQ(state.ComputerName, os::computerName());
    for (const QDateTime& time : state.NextCheckTimes)
        EXPECT_EQ(time, QDateTime(QDate(2004, 12, 16), QTime(14, 35, 12)));
    EXPECT_EQ(state.TargetTable, 0);
    // The index is the printer's paper code, so a shifted list would give a wrong paper word in
    // the output settings. Codes without an entry of their own hold "Keine Angabe".
    EXPECT_EQ(state.PaperSizeNames[8], "DIN A3, 297 x 420 mm");
    EXPECT_EQ(state.PaperSizeNames[9], "DIN A4, 210 x 297 mm");
    EXPECT_EQ(state.PaperSizeNames[10], "DIN A4 Small, 210 x 297 mm");
    EXPECT_EQ(state.PaperSizeNames[11], "DIN A5, 148 x 210 mm");
    for (int code : {0, 7, 12, 41})
        EXPECT_EQ(state.PaperSizeNames[code], "Keine Angabe");
}

TEST_F(MainTest, MissingCadObjectEndsTheProgramWithItsMessage)
{
    struct Case {
        bool fileProperties;
        QString title;
        QString text;
    };
    const Case cases[] = {
        {false, "Solid Edge wurde nicht gefunden",
         "Fehler beim Erstellen des Property-Objektes!\r\n\r\n"
         "Die Eigenschaften der SE-Datei können nicht gelesen werden.\r\n\r\n"
         "Mögliche Ursache:\r\n"
         "- Solid Edge ist nicht installiert.\r\n\r\n"
         "Voraussetzung für die Anwendung 'Brenvik' ist Solid Edge.\r\n"
         "Das Programm wird beendet."},
        {true, "Modul: Fehler", "Der Revisionmanager konnte nicht aufgerufen werden!"},
    };
    // The revision manager is missing in both cases. The first case still shows just the box of
    // the file properties, which proves that the second probe is not reached once the program has
    // ended.
    for (const Case& c : cases) {
        automation.setFilePropertiesAvailable(c.fileProperties);
        automation.setRevisionManagerAvailable(false);
        ui.queueAnswer(ui::Answer::Ok);

        // In the tests the end of the program arrives as an exception. It must pass through the
        // start unchanged and not become the failure warning with a false return.
        EXPECT_THROW(start(), ui::ProgramEnded);
        EXPECT_TRUE(boxShown(c.title, c.text));
        EXPECT_EQ(ui.boxes().constLast().icon, ui::Icon::Warning);
        EXPECT_TRUE(noFurtherBoxes());
        EXPECT_EQ(mainWindowLoads, 0);
        // Nothing may be written to disk before the CAD objects were found.
        EXPECT_FALSE(QFileInfo::exists(base));
    }
}

TEST_F(MainTest, DatabaseOfTheIniFileIsOpenedWithItsSettings)
{
    // A database as the administrator makes it for a new office.
    const QString database = rootPath("Kelvana.kvdb");
    QProcess tool;
    tool.start(KELVANA_DB_TOOL, {"create", database});
    // Creating the database runs in a process of its own, which gets up to two minutes.
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0);
    writeIni(database);
    // No printer, so the result does not depend on the printers of the computer that runs the
    // test, and the output steps add no default rows.
    state.defaultPrinter = [] { return std::optional<print::PrinterSettings>(); };
    ui.expectBoxContaining("Brenvik", "Sie werden als Anwender:");

    EXPECT_TRUE(start());

    EXPECT_EQ(ui.boxes().size(), 1) << "the welcome of the new user alone";
    EXPECT_EQ(state.DbPath, database);
    EXPECT_TRUE(state.DatabaseOpen);
    EXPECT_TRUE(state.DbConnection.isOpen());
    EXPECT_EQ(mainWindowLoads, 1);
}

TEST_F(MainTest, DatabaseThatFailsToOpenLeavesTheProgramWithoutOne)
{
    const QString broken = rootPath("kaputt.kvdb");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file exists but its content is no database, so the failure comes from opening it and not
    // from a missing file.
    file.write(QByteArray(2048, 'x'));
    file.close();
    writeIni(broken);
    // Two boxes appear in turn, the warning and then the error message, and each takes one queued
    // answer.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    EXPECT_TRUE(start());

    EXPECT_TRUE(boxShownContaining("Fehler beim Öffnen der Datenbank", "Fehler bei: Verbindung zur Datenbank"));
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Es wird empfohlen das Programm abzubrechen!"));
    // The path from the ini file is dropped again, so later code does not take it for an open
    // database.
    EXPECT_EQ(state.DbPath, "");
    EXPECT_FALSE(state.DatabaseOpen);
    EXPECT_EQ(mainWindowLoads, 1);
}

TEST_F(MainTest, AFolderWhereTheDatabaseShouldBeIsToldAndTheStartGoesOnWithoutOne)
{
    const QString folder = rootPath("Kelvana.kvdb");
    ASSERT_TRUE(QDir().mkpath(folder));
    writeIni(folder);
    // This case is told in one box of its own, without the pair of boxes that a failed opening
    // shows.
    ui.expectBox("Modul: Fehler",
                 "Die Datenbank kann nicht geöffnet werden: an ihrer Stelle steht ein Ordner.\r\n\r\n" + folder);

    EXPECT_TRUE(start());

    EXPECT_EQ(state.DbPath, "");
    EXPECT_FALSE(state.DatabaseOpen);
    EXPECT_EQ(mainWindowLoads, 1);
}

TEST_F(MainTest, FolderTreeThatCannotBeCreatedStopsTheStart)
{
    // The home folder must exist before a file can be created in it. That file has the name of the
    // tree's root, so no folder can be made there.
    QDir().mkpath(os::homeFolder());
    QFile blocker(base);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);

    // The exception is caught inside the start, so the caller gets false and no exception.
    EXPECT_FALSE(start());

    EXPECT_TRUE(boxShown("Aufruf Hauptprogramm",
                         "Fehler beim Aufruf Hauptprogramm!\r\n\r\n"
                         "Mögliche Ursache:\r\n"
                         "- Keine Schreibberechtigung auf die Verzeichnisse von Kelvana."));
    // The second box carries the text of the failure, which names the folder concerned.
    EXPECT_TRUE(boxShownContaining("Fehlermeldung", "Dokumente und Einstellungen Kelvana"));
    EXPECT_EQ(mainWindowLoads, 0);
    EXPECT_EQ(ui.busyCalls(), QList<bool>({true, false}));
}

}  // namespace
