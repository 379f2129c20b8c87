#include "tormida/startup/LoaderTest.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "tormida/startup/SettingsLoader.h"

void LoaderTest::SetUp()
{
    IniTest::SetUp();
    ui.setProgramName(QStringLiteral("Tormida"));
    state.ui = &ui;
    state.UserName = QStringLiteral("mueller");
    addFullRights(state.UserName);
    state.defaultPrinter = [] { return std::optional<print::PrinterSettings>(); };
}

bool LoaderTest::load(const QStringList& stepTexts)
{
    std::vector<startup::LoaderStep> steps;
    for (const QString& text : stepTexts)
        for (const startup::LoaderStep& step : startup::laterLoaderSteps())
            if (step.text == text)
                steps.push_back(step);
    EXPECT_EQ(steps.size(), size_t(stepTexts.size()));
    return startup::OpenDatabaseAndLoadSettings(state, databasePath(), steps);
}

void LoaderTest::prepareForAllSteps(const db::Connection& connection)
{
    secrets::installZipDefaults(connection);
    for (const char* key : {"CheckInOut", "Forward"})
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'OnOff', ?, '0')", {key});
}

::testing::AssertionResult LoaderTest::errorExitShown(const QString& stepText)
{
    ::testing::AssertionResult exit = boxShownContaining(QStringLiteral("Fehler beim Öffnen der Datenbank"),
                                                         QStringLiteral("Fehler bei: ") + stepText + "\r\n");
    if (!exit)
        return exit;
    return boxShownContaining(QStringLiteral("Fehlermeldung"),
                              QStringLiteral("Es wird empfohlen das Programm abzubrechen!"));
}

void LoaderTest::queueErrorExitAnswers()
{
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
}
