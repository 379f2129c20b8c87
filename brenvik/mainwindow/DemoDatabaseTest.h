#pragma once
// Fixture of the tests on a demo database made by kelvana-db: the CAD event fixture, and
// the database opened with the login user's settings as at a start.

#include "brenvik/mainwindow/CadEventsTest.h"

class DemoDatabaseTest : public CadEventsTest {
protected:
    // Runs a program of the build with the arguments; true when it ended with 0 (a failure
    // is added with the program's error output).
    static bool runTool(const QString& program, const QStringList& arguments);
    // Makes the demo database at demoPath over the documents in samplesFolder (and the
    // templates in templatesFolder, when given) and opens it as Brenvik's start does.
    void openDemo(const QString& demoPath, const QString& samplesFolder, const QString& templatesFolder = QString());
    // The sample documents and templates, and the demo database over them, as the suite's
    // start makes them on a first run (`make run`); opened with the login user's settings.
    void openSuiteDemo();
};
