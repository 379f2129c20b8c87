/*
 * Runs the database fixture's setup first, because the state takes its connection from there.
 */
#include "brenvik/startup/StartupTest.h"

void StartupTest::SetUp()
{
    DatabaseTest::SetUp();
    state.ui = &ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    state.MainWindow = &mainWindow;
    state.DbConnection = connection;
    state.UserName = QStringLiteral("mueller");
}
