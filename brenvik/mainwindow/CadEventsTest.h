#pragma once
// Fixture of the CAD event tests: the main window's fixture with a database, the sample
// documents, a running in-process CAD session and the main window on the real loaders.

#include "brenvik/mainwindow/MainWindowTest.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"

#include <QVariant>

class CadEventsTest : public MainWindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates and loads the main window on the real document procedures; the hook step
    // hooks the session's events while EventsActive is 1.
    MDIBrenvik& openMain();
    // The sample document of that file name.
    QString sample(const QString& fileName) const;
    // Enters a document row with that key, file and status.
    void addRow(const QString& table, const QString& dokuBez, const QString& revBez, const QString& path,
                int status = 0);
    // A column of the row of that key, as text.
    QString rowValue(const QString& table, const QString& dokuBez, const QString& revBez, const QString& column);
    // The number of rows of that key.
    int rowCount(const QString& table, const QString& dokuBez, const QString& revBez);
    // The CheckInOut rows as "kind|file name".
    QStringList checkOuts();
    // A property of the file as stored; null where the file holds none of that name.
    QVariant property(const QString& path, const QString& set, const QString& name);
    // Sets a property of the closed file.
    void setProperty(const QString& path, const QString& set, const QString& name, const QVariant& value);

    cad::AutomationFactory factory;
    cad::SessionConnector connector;
    std::shared_ptr<cad::Session> session;
    cad::SampleSet samples;
};
