#pragma once
// Test fixture of the finder's windows: a fresh database, the finder's state opened on it
// for the user "mueller" who sees every status, and a main window standing in for the
// program's.

#include "testing/database/IniTest.h"
#include "tormida/startup/TormidaState.h"

#include <QWidget>

class FinderStateTest : public IniTest {
protected:
    void SetUp() override
    {
        IniTest::SetUp();
        state.ui = &ui;
        state.MainWindow = &mainWindow;
        state.Filter.ui = &ui;
        state.Filter.MainWindow = &mainWindow;
        state.DbConnection = connection;
        state.DbPath = databasePath();
        state.DatabaseOpen = true;
        state.UserName = QStringLiteral("mueller");
        state.StatusVisible.fill(1);
    }

    TormidaState state;
    QWidget mainWindow;
};
