#pragma once
// Fixture of the loading tests: the workbench fixture with check-in/out on, a computer
// name and three special tables, and the loading tests' helpers.

#include "brenvik/workbench/WorkbenchCadTest.h"

#include <QStringList>

class LoadSaveTest : public WorkbenchCadTest {
protected:
    void SetUp() override;

    // Opens the file in the session and names it in CurrentDocument as the main window does.
    void activate(const QString& path, bool readOnly = false);
    // Loads the closed file onto the workbench as the file browser hands it over.
    void loadClosed(const QString& path);
    // Enters a document row of the table with that key, file and status.
    void addRow(const QString& table, const QString& dokuBez, const QString& revBez, const QString& path,
                int status = 0);
    // The CheckInOut rows as "kind|file name".
    QStringList checkOuts();
    // Sets a summary or extended-summary item of the closed file.
    void setProperty(const QString& path, const QString& set, const QString& name, const QVariant& value);
    // The value of a property of the closed file.
    QVariant property(const QString& path, const QString& set, const QString& name);
};
