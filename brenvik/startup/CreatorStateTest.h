#pragma once
// Test fixture of the creator's windows: a fresh database and the creator's state on it
// for the user "mueller", with boxes answered by the scripted ui and no printers.

#include "brenvik/startup/BrenvikState.h"
#include "testing/database/DatabaseTest.h"

#include <QStringList>

class CreatorStateTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        state.ui = &ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        state.DbConnection = connection;
        state.DbPath = databasePath();
        state.UserName = QStringLiteral("mueller");
        state.printerNames = [] { return QStringList(); };
    }

    BrenvikState state;
};
