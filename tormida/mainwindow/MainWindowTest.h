#pragma once
// Fixture of the finder's main-window tests: a fresh database that the finder has open
// (or not, as a test sets), the user "mueller" on "KONSTRUKTION-07", a CAD connector
// with no application running, and helpers for the registry and the check-in/out rows.

#include "platform/cad/SessionConnector.h"
#include "testing/database/IniTest.h"
#include "tormida/startup/TormidaState.h"

#include <QString>

class MDIForm1;

class MainWindowTest : public IniTest {
protected:
    void SetUp() override;

    // Marks the database open with the user's rights on every state.
    void openDatabase();
    // Registers the finder's CAD installation folder (empty: the keys of no version).
    static void installSolidEdge(const QString& folder, const QString& build = QStringLiteral("16.00.00.97"));
    // Adds a CheckInOut row of kind for the path.
    void addCheckInOut(int kind, const QString& user, const QString& computer, const QString& path);
    // The kinds, users and computers of the CheckInOut rows, "kind|user|computer" in row order.
    QStringList checkInOutRows() const;

    TormidaState state;
    cad::SessionConnector connector;
};
