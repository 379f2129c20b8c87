#pragma once
// Fixture of the start-up tests that work on the database: a fresh database and Brenvik's
// state on it, with the test's boxes, a main window and the user "mueller".

#include "brenvik/startup/BrenvikState.h"
#include "testing/database/DatabaseTest.h"

#include <QWidget>

class StartupTest : public DatabaseTest {
protected:
    void SetUp() override;

    QWidget mainWindow;
    BrenvikState state;
};
