#pragma once
// Fixture of the tests on the demo database: the CAD event tests' main window, with the demo
// (made by kelvana-db from the sample documents) opened under the login user's settings as
// at a start.

#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/startup/SettingsLoader.h"
#include "platform/os/Identity.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

class DemoDatabaseTest : public CadEventsTest {
protected:
    // The bound of a helper program's run: generous, since a loaded machine is slow.
    static constexpr int kProgramWaitMs = 120000;

    // The demo database over the samples, opened with the login user's settings as at a start.
    void openDemo()
    {
        const QString demo = rootPath(QStringLiteral("Demo/Kelvana-Demo.kvdb"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(demo).absolutePath()));
        QProcess tool;
        tool.start(QStringLiteral(KELVANA_DB_TOOL), {QStringLiteral("demo"), demo, samples.folder});
        ASSERT_TRUE(tool.waitForFinished(kProgramWaitMs));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        state.DbPath = demo;
        state.UserName = os::loginName();
        state.SolidEdgeVersion = 15;  // the stand-in's installation record
        ui.queueAnswer(ui::Answer::Ok);
        ASSERT_TRUE(startup::OpenDatabaseAndLoadSettings(state));
        ASSERT_TRUE(boxShownContaining(QStringLiteral("Brenvik"), QStringLiteral("Sie werden als Anwender:")));
    }
};
