// Whole runs of the loader's steps on a database without the office's rows (a file of an
// earlier version, or rows removed by hand), which warns of each group missing and takes the
// defaults, and on the demo.

#include "brenvik/startup/SettingsLoader.h"
#include "brenvik/startup/SettingsStepTest.h"
#include "brenvik/startup/SettingsSteps.h"
#include "common/settings/ChangeTimeSignal.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/os/Identity.h"
#include "platform/runtime/DateText.h"

#include <QFileInfo>
#include <QProcess>

namespace {

class SettingsStepsTest : public SettingsStepTest {
protected:
    void SetUp() override
    {
        SettingsStepTest::SetUp();
        connection.execute("DELETE FROM Ini WHERE Feld1 = ?", {state.UserName});  // a user new to the database
        printer = print::PrinterSettings{"Plotter 1", 8, print::kColor, 1, print::kPortrait};
    }

    // The warnings of a database without the office's rows, in the order of the steps.
    void expectMissingOfficeRowWarnings()
    {
        EXPECT_TRUE(boxShownContaining("Modul: Falscher Eintrag Ini-Tabelle", "'Allgemein'in der Ini-Tabelle!"));
        EXPECT_TRUE(boxShownContaining("Modul: Falscher Eintrag Ini-Tabelle", "'Bezeichnung'in der Ini-Tabelle!"));
        EXPECT_TRUE(boxShownContaining("Modul: Falscher Eintrag Ini-Tabelle", "'Tabelle'in der Ini-Tabelle!"));
        EXPECT_TRUE(boxShownContaining("Modul: Falscher Eintrag Ini-Tabelle", "'Plot'u. 'Pfadname'"));
        EXPECT_TRUE(boxShownContaining("Modul: Falscher oder fehlender Eintrag Ini-Tabelle", "'OnOff' u. 'CheckInOut'"));
        EXPECT_TRUE(boxShownContaining("Modul: Falscher oder fehlender Eintrag Ini-Tabelle", "'OnOff' u. 'Forward'"));
    }
};

TEST_F(SettingsStepsTest, StepTextsInTheirOrder)
{
    QStringList texts;
    for (const startup::SettingsStep& step : startup::settingsSteps())
        texts.append(step.text);
    EXPECT_EQ(texts, QStringList({"Lesen der Allgemeinen Werte",
                                  "Lesen der Bezeichnungen",
                                  "Lesen der Namen der Sondertabellen",
                                  "Lesen Pfadname zum Versand- u. Plotverzeichnis",
                                  "Lesen Ursprungsverzeichnis / Bearbeiten von",
                                  "Lesen Arbeitsverzeichnis",
                                  "Lesen der Einstellungen 'Printer' für 'Plotter/Drucker ermitteln'",
                                  "Lesen der Einstellung 'PDF' für 'Plotter/Drucker ermitteln'",
                                  "Lesen CheckInOut Ja/Nein",
                                  "Lesen Forward Ja/Nein",
                                  "Lesen ob Nachrichten sofort mitgeteilt werden.",
                                  "Lesen ob Eigenschaften in den Comboboxen markiert Ja/Nein",
                                  "Lesen aktives Tormida Ja/Nein?",
                                  "Lesen Zeitintervall",
                                  "Lesen der Pfadnamen zur Template",
                                  "Lesen der ZIP-Daten 'Anwender'",
                                  "Lesen Standardeinstellung Plotten",
                                  "Lesen der Einstellung zum Offline-Plotten",
                                  "Lesen Standardeinstellung PDF",
                                  "Lesen Standardeinstellung TIFF",
                                  "Prüfen der Tabellen"}));
}

TEST_F(SettingsStepsTest, FullRunWithoutTheOfficeRowsWarnsAndLoadsEverySetting)
{
    for (int box = 0; box < 7; ++box)
        ui.queueAnswer(ui::Answer::Ok);

    EXPECT_TRUE(startup::OpenDatabaseAndLoadSettings(state));

    EXPECT_TRUE(boxShownContaining("Brenvik", "Sie werden als Anwender:"));
    expectMissingOfficeRowWarnings();
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(ui.busyCalls(), QList<bool>({true, false}));

    EXPECT_EQ(state.RevSeparator, "-");
    EXPECT_EQ(state.PropertyDisplayNames[startup::NameManager], "Manager");
    EXPECT_EQ(state.SpecialTableNames[2], "Sondertabelle3");
    EXPECT_EQ(state.OrderDirectory, "");
    EXPECT_EQ(state.CurrentSaveFolder, state.SEDocumentsFolder);
    EXPECT_EQ(state.WorkingFolder[6], state.SEDocumentsFolder);
    EXPECT_FALSE(state.PrinterAssignmentComplete);
    EXPECT_EQ(state.PdfOfflineWriterName, "");
    EXPECT_EQ(state.CheckInOutOn, 0);
    EXPECT_EQ(state.ForwardOn, 0);
    EXPECT_EQ(state.PropertyMarks, (std::array<int16_t, 7>{1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(state.EventsActive, 1);
    EXPECT_EQ(state.WriteDbIntervalText, " (Zeitintervall = 0,0 Sek.)");
    EXPECT_EQ(state.TemplatePaths[0][1], "");
    EXPECT_EQ(state.ZipLevel, 0);
    EXPECT_EQ(state.ZipPassword.size(), 16);
    EXPECT_EQ(state.PlotDefaults.Printer, "Plotter 1");
    EXPECT_EQ(state.OfflinePlotProgram, "Quandor");
    EXPECT_EQ(state.PdfDefaults.ColorMode, "In Farbe");
    EXPECT_EQ(state.TiffDefaults.NumCopies, 300);
    EXPECT_EQ(state.AuxTableNames[startup::Stichwoerter][startup::AuxWeld], "WeldStichwörter");
    for (int16_t permission : state.Permissions)
        EXPECT_EQ(permission, 1);

    // The second start of the same user finds every row it wrote and adds none.
    const int rows = groupRows("Plot").size() + groupRows("PDF").size() + groupRows("TIFF").size() +
                     groupRows("ZipDaten").size() + groupRows("Sicherung").size() + groupRows("ActiveBrenvik").size();
    for (int box = 0; box < 6; ++box)
        ui.queueAnswer(ui::Answer::Ok);
    EXPECT_TRUE(startup::OpenDatabaseAndLoadSettings(state));
    expectMissingOfficeRowWarnings();
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(groupRows("Plot").size() + groupRows("PDF").size() + groupRows("TIFF").size() +
                  groupRows("ZipDaten").size() + groupRows("Sicherung").size() + groupRows("ActiveBrenvik").size(),
              rows);
    EXPECT_TRUE(state.PrinterAssignmentComplete == false);
    EXPECT_EQ(state.PdfOfflineWriterName, "Keine Angabe");
    EXPECT_EQ(state.PdfFolder, state.SEDocumentsFolder);
}

TEST_F(SettingsStepsTest, DemoDatabaseLoads)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(rootPath("Beispiele"), 0);
    const QString demo = rootPath("Demo.kvdb");
    QProcess tool;
    tool.start(KELVANA_DB_TOOL, {"demo", demo, samples.folder});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0);
    state.DbPath = demo;
    ui.queueAnswer(ui::Answer::Ok);

    // The demo is a configured office: only the welcome of the new user is shown.
    EXPECT_TRUE(startup::OpenDatabaseAndLoadSettings(state));

    EXPECT_TRUE(boxShownContaining("Brenvik", "Sie werden als Anwender:"));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(state.DbConnection.path(), demo);
    EXPECT_EQ(state.ZipPassword.size(), 16);
    EXPECT_EQ(state.PlotDefaults.Printer, "Plotter 1");
    EXPECT_EQ(state.AuxTableNames[startup::MerkmalA][startup::AuxSTbl3], "STbl3MerkmalA");
    EXPECT_EQ(state.RevSeparator, "-");
    EXPECT_EQ(state.RevFirstSymbol, "A");
    EXPECT_FALSE(state.RevTwoDigit);
    EXPECT_EQ(state.DiffUhr, 1);
    EXPECT_EQ(state.PropertyDisplayNames[startup::NameGeaendert], "Geändert");
    EXPECT_EQ(state.PropertyDisplayNames[startup::NameStichwoerter], "Stichwörter");
    EXPECT_EQ(state.SpecialTableNames[2], "Sondertabelle3");
    EXPECT_EQ(state.OrderDirectory, rootPath("Auftraege"));
    EXPECT_TRUE(QFileInfo(state.OrderDirectory).isDir());
    EXPECT_EQ(state.CheckInOutOn, 1);
    EXPECT_EQ(state.ForwardOn, 1);
    EXPECT_NE(state.CheckInOutRecordset, nullptr);
    EXPECT_EQ(state.WriteDbInterval, 10000);

    // The change watch finds a time for every document table.
    for (const char* key : {"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"}) {
        QDateTime changed;
        EXPECT_TRUE(settings::ReadChangeTimes(state.DbConnection, key, changed)) << key;
        EXPECT_GT(changed, runtime::zeroDate()) << key;
    }

    // The login user finds complete plot, PDF and TIFF defaults: they load as they stand
    // and no row is added.
    state.UserName = os::loginName();
    printer.reset();
    const auto outputRows = [&] {
        return state.DbConnection.allRows("SELECT * FROM Ini WHERE Feld1 = ? AND Feld2 IN ('Plot', 'PDF', 'TIFF')",
                                          {state.UserName}).size();
    };
    EXPECT_EQ(outputRows(), 20u);
    ui.queueAnswer(ui::Answer::Ok);  // the welcome of the login user's first start
    for (const char* step : {"Lesen Standardeinstellung Plotten", "Lesen Standardeinstellung PDF", "Lesen Standardeinstellung TIFF"})
        EXPECT_TRUE(runStep(QString::fromUtf8(step))) << step;
    EXPECT_TRUE(boxShownContaining("Brenvik", "Sie werden als Anwender:"));
    EXPECT_TRUE(noFurtherBoxes());
    EXPECT_EQ(outputRows(), 20u);
    EXPECT_FALSE(state.PlotDefaults.Printer.isEmpty());
    EXPECT_EQ(state.PlotDefaults.NumCopies, 1);
    EXPECT_EQ(state.PlotDefaults.ColorMode, "Schwarz");
    EXPECT_EQ(state.PdfDefaults.NumCopies, 300);
    EXPECT_EQ(state.PdfDefaults.ColorMode, "In Farbe");
    EXPECT_EQ(state.TiffDefaults.NumCopies, 300);
    EXPECT_EQ(state.TiffStorageLocation, 1);
    EXPECT_EQ(state.PdfFolder, samples.folder);
}

}  // namespace
