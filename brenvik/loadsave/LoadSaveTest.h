#pragma once
// Fixture of the loading tests: a fresh database, Brenvik's state on it with the
// workbench loaded, the sample CAD documents and a CAD session that runs once
// session() was called.

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "testing/database/DatabaseTest.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class LoadSaveTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The running CAD session (started at the first call).
    cad::Session& session();
    // The sample document of that file name.
    QString sample(const QString& fileName) const;
    // Opens the file in the session and names it in CurrentDocument as the main window does.
    void activate(const QString& path, bool readOnly = false);
    // Enters a document row of the table with that key, file and status.
    void addRow(const QString& table, const QString& dokuBez, const QString& revBez, const QString& path,
                int status = 0);
    // The CheckInOut rows as "kind|file name".
    QStringList checkOuts();
    // Sets a summary or extended-summary item of the closed file.
    void setProperty(const QString& path, const QString& set, const QString& name, const QVariant& value);
    // The value of a property of the closed file.
    QVariant property(const QString& path, const QString& set, const QString& name);

    cad::AutomationFactory factory;
    cad::SessionConnector connector;
    QWidget mainWindow;
    BrenvikState state;
    std::unique_ptr<FormDozezazAZ> workbench;
    cad::SampleSet samples;

private:
    std::shared_ptr<cad::Session> session_;
};
