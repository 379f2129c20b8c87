#include "brenvik/startup/SettingsStepTest.h"

#include "brenvik/startup/PlotOptionLists.h"
#include "brenvik/startup/SettingsLoader.h"
#include "brenvik/startup/SettingsSteps.h"
#include "common/secrets/ZipPasswordSeal.h"

#include <QDir>

void SettingsStepTest::SetUp()
{
    IniTest::SetUp();
    state.ui = &ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    state.UserName = QStringLiteral("mueller");
    state.DbPath = databasePath();
    state.SEDocumentsFolder = folder(QStringLiteral("SolidEdge_Dokumente"));
    state.defaultPrinter = [this] { return printer; };
    startup::InitPlotOptionLists(state);
    secrets::installZipDefaults(connection);
    addFullRights(state.UserName);
}

bool SettingsStepTest::runStep(const QString& stepText)
{
    std::vector<startup::SettingsStep> steps;
    for (const startup::SettingsStep& step : startup::settingsSteps())
        if (step.text == stepText)
            steps.push_back(step);
    EXPECT_EQ(steps.size(), 1u) << "no step " << stepText.toStdString();
    return startup::OpenDatabaseAndLoadSettings(state, steps);
}

void SettingsStepTest::queueErrorExitAnswers()
{
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
}

::testing::AssertionResult SettingsStepTest::errorExitShown(const QString& stepText)
{
    ::testing::AssertionResult exit =
        boxShownContaining(QStringLiteral("Fehler beim Öffnen der Datenbank"), QStringLiteral("Fehler bei: ") + stepText + "\r\n");
    if (!exit)
        return exit;
    return boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Es wird empfohlen das Programm abzubrechen!"));
}

QString SettingsStepTest::folder(const QString& name)
{
    const QString path = rootPath(name);
    QDir().mkpath(path);
    return path;
}
