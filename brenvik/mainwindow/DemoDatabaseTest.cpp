/*
 * Makes databases by running the build's command line tools as separate processes, then opens the
 * result in the test's own state as a program start would. The ways to make one differ in the
 * arguments they build and meet in makeAndOpen. One of them has to run before showOnWorkbench,
 * which opens the main window on the state they filled.
 */
#include "brenvik/mainwindow/DemoDatabaseTest.h"

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/startup/SettingsLoader.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/os/Identity.h"
#include "testing/core/FocusRoads.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace {

// The bound of a helper program's run: generous, since a loaded machine is slow.
constexpr int kToolWaitMs = 120000;

}  // namespace

bool DemoDatabaseTest::runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    // False on a timeout and also when the program could not be started; exit status and code are
    // then not looked at.
    const bool ended = tool.waitForFinished(kToolWaitMs);
    const bool done = ended && tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
    EXPECT_TRUE(done) << program.toStdString() << ": " << tool.readAllStandardError().toStdString();
    return done;
}

void DemoDatabaseTest::openDemo(const QString& demoPath, const QString& samplesFolder, const QString& templatesFolder)
{
    QStringList arguments{QStringLiteral("demo"), demoPath, samplesFolder};
    if (!templatesFolder.isEmpty())
        arguments << templatesFolder;
    makeAndOpen(demoPath, arguments);
}

void DemoDatabaseTest::openCreated(const QString& path)
{
    makeAndOpen(path, {QStringLiteral("create"), path});
}

void DemoDatabaseTest::makeAndOpen(const QString& path, const QStringList& arguments)
{
    // A failed ASSERT leaves just this function. The calling test runs on unless it checks for the
    // failure itself.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    ASSERT_TRUE(runTool(QStringLiteral(KELVANA_DB_TOOL), arguments));
    state.DbPath = path;
    state.UserName = os::loginName();
    state.SolidEdgeVersion = 15;  // the stand-in's installation record
    // Queued before the load, which shows the box naming the user and needs an answer at once; the
    // last check makes sure that it came.
    ui.queueAnswer(ui::Answer::Ok);
    ASSERT_TRUE(startup::OpenDatabaseAndLoadSettings(state));
    ASSERT_TRUE(boxShownContaining(QStringLiteral("Brenvik"), QStringLiteral("Sie werden als Anwender:")));
}

void DemoDatabaseTest::openSuiteDemo()
{
    const QString base = rootPath(QStringLiteral("Dokumente und Einstellungen Kelvana"));
    const QString documents = base + QStringLiteral("/SolidEdge_Dokumente/Beispiele");
    const QString templates = base + QStringLiteral("/SolidEdge_Dokumente/Vorlagen");
    // The documents have to exist first, because the demo database is made from them.
    ASSERT_TRUE(runTool(QStringLiteral(KELVANA_SAMPLES_TOOL), {documents, QStringLiteral("--templates"), templates}));
    openDemo(base + QStringLiteral("/Datenbank_Pfad/Kelvana-Demo.kvdb"), documents, templates);
}

FormDozezazAZ* DemoDatabaseTest::showOnWorkbench(const QString& fileName, std::shared_ptr<cad::Document>& document)
{
    MDIBrenvik& main = openMain();
    const QString path = sample(fileName);
    document = session->open(path);
    FormDozezazAZ& workbench = main.formDozezazAZ();
    EXPECT_EQ(workbench.Txtfilename->text(), path);
    EXPECT_TRUE(testing_focus::activated(*workbench.window()));
    // Null lets the caller stop with an ASSERT instead of testing a workbench that shows another
    // document.
    return workbench.Txtfilename->text() == path ? &workbench : nullptr;
}
