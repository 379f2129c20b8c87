#include "brenvik/startup/StartupTest.h"

void StartupTest::SetUp()
{
    DatabaseTest::SetUp();
    state.ui = &ui;
    state.MainWindow = &mainWindow;
    state.DbConnection = connection;
    state.UserName = QStringLiteral("mueller");
}
