#pragma once
// Fixture of the file-property and link tests: a fresh database, Brenvik's state on it
// with the workbench loaded, the sample CAD documents, the CAD objects for closed files
// and a CAD session that runs once session() was called.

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

class FilepropsTest : public DatabaseTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The running CAD session (started at the first call).
    cad::Session& session();
    // The sample document of that file name.
    QString sample(const QString& fileName) const;
    // The values of column in the rows of table, sorted, each row's columns joined by "|".
    QStringList rows(const QString& table, const QStringList& columns);
    // The value of a custom item of the file, invalid when it has none.
    QVariant customValue(const QString& path, const QString& name);
    // Adds or sets custom items of the file.
    void setCustom(const QString& path, const QList<std::pair<QString, QVariant>>& items);
    // Mounts the share //srv/cad at the folder of the sample documents.
    void mountSamplesAsShare();
    // Expects the warning and the error box after it.
    ::testing::AssertionResult failureShown(const QString& title, const QString& text);

    cad::AutomationFactory factory;
    cad::SessionConnector connector;
    QWidget mainWindow;
    BrenvikState state;
    std::unique_ptr<FormDozezazAZ> workbench;
    cad::SampleSet samples;

private:
    std::shared_ptr<cad::Session> session_;
};
