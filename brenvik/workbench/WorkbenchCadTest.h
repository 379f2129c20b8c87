#pragma once
// Fixture of the tests that work on documents through the workbench: a fresh database,
// Brenvik's state on it with the workbench loaded, the sample CAD documents, the CAD
// objects for closed files and a CAD session that runs once session() was called.
// Its source is compiled into each test program that uses it.

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "testing/database/DatabaseTest.h"

#include <QWidget>

#include <memory>

class WorkbenchCadTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The running CAD session (started at the first call).
    cad::Session& session();
    // True once session() started the CAD session.
    bool sessionStarted() const { return session_ != nullptr; }
    // The sample document of that file name.
    QString sample(const QString& fileName) const;

    cad::AutomationFactory factory;
    cad::SessionConnector connector;
    QWidget mainWindow;
    BrenvikState state;
    std::unique_ptr<FormDozezazAZ> workbench;
    cad::SampleSet samples;

private:
    std::shared_ptr<cad::Session> session_;
};
