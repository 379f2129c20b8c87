#include "brenvik/startup/SettingsStepTest.h"

#include "brenvik/startup/PlotOptionLists.h"
#include "brenvik/startup/SettingsLoader.h"
#include "brenvik/startup/SettingsSteps.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "platform/db/Recordset.h"

#include <QDir>

void SettingsStepTest::SetUp()
{
    DatabaseTest::SetUp();
    state.ui = &ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    state.UserName = QStringLiteral("mueller");
    state.DbPath = databasePath();
    state.SEDocumentsFolder = folder(QStringLiteral("SolidEdge_Dokumente"));
    state.defaultPrinter = [this] { return printer; };
    startup::InitPlotOptionLists(state);
    secrets::installZipDefaults(connection);
    for (int status = 0; status <= 5; ++status)
        addRow(state.UserName, "Berechtigung", QString(QString::number(status) + "_Status"), "1", "0");
}

void SettingsStepTest::addRow(const QVariant& feld1, const QVariant& feld2, const QVariant& feld3,
                              const QVariant& feld4, const QVariant& feld5)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)",
                       {feld1, feld2, feld3, feld4, feld5});
}

QStringList SettingsStepTest::groupRows(const QString& group)
{
    QStringList rows;
    db::Recordset all(connection, "SELECT * FROM Ini WHERE Feld2 = ? ORDER BY rowid", {group}, db::LockType::ReadOnly);
    for (; !all.eof(); all.moveNext()) {
        QStringList fields;
        for (const char* name : {"Feld1", "Feld3", "Feld4", "Feld5"})
            fields.append(all[name].isNull() ? QStringLiteral("-") : all[name].text());
        rows.append(fields.join(u'|'));
    }
    return rows;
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
