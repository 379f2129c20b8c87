#include "tormida/startup/LoaderTest.h"

#include "platform/db/Recordset.h"
#include "tormida/startup/SettingsLoader.h"

void LoaderTest::SetUp()
{
    DatabaseTest::SetUp();
    ui.setProgramName(QStringLiteral("Tormida"));
    state.ui = &ui;
    state.UserName = QStringLiteral("mueller");
    for (int status = 0; status <= 5; ++status)
        addRow(state.UserName, "Berechtigung", QString(QString::number(status) + "_Status"), "1", "0");
}

void LoaderTest::addRow(const QVariant& feld1, const QVariant& feld2, const QVariant& feld3, const QVariant& feld4,
                        const QVariant& feld5)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)",
                       {feld1, feld2, feld3, feld4, feld5});
}

QStringList LoaderTest::groupRows(const QString& group)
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
