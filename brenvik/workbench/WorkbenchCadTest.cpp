/*
 * Builds the workbench on a fresh database with recorded hooks, and starts a CAD session only when
 * a test asks for one.
 */
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

void WorkbenchCadTest::SetUp()
{
    DatabaseTest::SetUp();
    state.ui = &ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    state.DbConnection = connection;
    state.UserName = QStringLiteral("maier");
    state.MainWindow = &mainWindow;
    state.automation = &factory;
    state.solidEdge = &connector;
    state.SolidEdgeVersion = 14;
    state.mounts = [] { return os::MountTable::fromText(QString()); };
    samples = cad::writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
    workbench = std::make_unique<FormDozezazAZ>(state);
    // Must come before load(), because calling an empty std::function throws.
    recordWorkbenchHookCalls(workbench->hooks);
    workbench->load();
}

void WorkbenchCadTest::TearDown()
{
    if (session_)
        session_->quit();
    // The workbench goes before the base class tears down the database its state is connected to.
    workbench.reset();
    DatabaseTest::TearDown();
}

cad::Session& WorkbenchCadTest::session()
{
    if (!session_) {
        session_ = std::make_shared<cad::Session>();
        connector.setRunning(session_);
    }
    return *session_;
}

QString WorkbenchCadTest::sample(const QString& fileName) const
{
    return samples.folder + u'/' + fileName;
}
