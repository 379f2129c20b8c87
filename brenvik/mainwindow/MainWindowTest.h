#pragma once
// Fixture of the main window's tests: a fresh database, a state as the start leaves it
// and the main window, loaded on demand.

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/startup/BrenvikState.h"
#include "testing/database/DatabaseTest.h"

#include <memory>

class MainWindowTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The state of a start with the test's database open and its settings loaded.
    void withDatabase();
    // Creates, loads and shows the main window.
    MDIBrenvik& open();
    // Adds a settings row.
    void addIniRow(const QString& owner, const QString& group, const QString& key, const QVariant& value,
                   const QVariant& value5 = QVariant());

    BrenvikState state;
    std::unique_ptr<MDIBrenvik> window;
};
