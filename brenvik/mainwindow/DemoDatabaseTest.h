#pragma once
// Fixture of the tests on a database made by kelvana-db (a demo or a new office's): the
// CAD event fixture, and the database opened with the login user's settings as at a start.

#include "brenvik/mainwindow/CadEventsTest.h"

#include <memory>

class FormDozezazAZ;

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
    // Makes a new office's database at path as `kelvana-db create` does and opens it so.
    void openCreated(const QString& path);
    // Opens the main window and the sample document of fileName in the CAD session, which
    // the workbench then shows, its window the active one; the workbench, null (with a
    // failure added) when it does not show it. document holds the open document.
    FormDozezazAZ* showOnWorkbench(const QString& fileName, std::shared_ptr<cad::Document>& document);

private:
    // Runs kelvana-db with arguments for the database at path and opens it as Brenvik's start does.
    void makeAndOpen(const QString& path, const QStringList& arguments);
};
