/*
 * Runs the CAD side as a child process and drives it with text lines: a command goes to its
 * standard input, and the answer "done" comes back on its output. The events a command raises
 * reach the main window through the session's socket, so this process has to keep its event loop
 * turning while it waits. waitFor does both, which is why the test can check the window as soon as
 * a command has returned. SetUp waits for "ready" before it makes the connector.
 */
#include "brenvik/mainwindow/ConnectDocumentProcedures.h"
#include "brenvik/mainwindow/MainWindowTest.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DesktopConnector.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/SessionSocket.h"
#include "platform/db/Recordset.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>

namespace {

// The CAD session in a process of its own, played by cad-script-host, and Brenvik's
// main window in this one, attached through the session's socket.
class TwoProcessTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        withDatabase();
        state.CheckInOutOn = 1;
        state.automation = &factory;
        state.mounts = [] { return os::MountTable::fromText(QString()); };
        samples = cad::writeSampleDocuments(rootPath("Muster"), 0);
        // Host and connector are given the same default socket name, which is how they find each
        // other.
        host.start(QStringLiteral(KELVANA_SCRIPT_HOST_PATH), {"--socket", cad::defaultSessionSocket()});
        ASSERT_TRUE(waitFor("ready"));
        connector = std::make_unique<cad::DesktopConnector>(cad::defaultSessionSocket());
        state.solidEdge = connector.get();
    }
    void TearDown() override
    {
        // The window goes first, while the application, document and connector it works with still
        // exist.
        window.reset();
        state.SEApplication.reset();
        state.ActiveSEDocument.reset();
        // Closing the channel ends the host's input; a host still running after 5 seconds is
        // killed, so none outlives the test.
        host.closeWriteChannel();
        if (!host.waitForFinished(5000))
            host.kill();
        MainWindowTest::TearDown();
    }
    // Waits for the host's answer while this process serves the events it raises.
    ::testing::AssertionResult waitFor(const QByteArray& answer)
    {
        const QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            QCoreApplication::processEvents();
            if (host.canReadLine() || host.waitForReadyRead(10)) {
                // Lines other than the expected answer are read and dropped.
                if (host.readLine().trimmed() == answer)
                    return ::testing::AssertionSuccess();
            }
            // A host that has ended cannot answer, so the wait breaks off before its 120 seconds
            // are up and the failure carries the host's error output.
            if (host.state() == QProcess::NotRunning)
                break;
        }
        return ::testing::AssertionFailure() << "no \"" << answer.toStdString()
                                             << "\": " << host.readAllStandardError().toStdString();
    }
    // Lets the host carry out one command as the user of the CAD window.
    ::testing::AssertionResult command(const QString& line)
    {
        host.write((line + u'\n').toUtf8());
        return waitFor("done");
    }

    cad::AutomationFactory factory;
    std::unique_ptr<cad::DesktopConnector> connector;
    cad::SampleSet samples;
    QProcess host;
};

TEST_F(TwoProcessTest, TheCadWindowsCommandsReachTheMainWindow)
{
    // Kept in the fixture's window, so that TearDown destroys it before the session's objects.
    MDIBrenvik& main = *(window = std::make_unique<MDIBrenvik>(state));
    mainwindow::connectDocumentProcedures(main);
    main.load();
    // Both hooks must stand right after load; without them the commands below would reach no
    // handler.
    ASSERT_TRUE(main.objSEAppEvents);
    ASSERT_TRUE(main.objSEFileUIEvents);

    const QString part = samples.folder + "/Passfeder.par";
    ASSERT_TRUE(command("open " + part));
    EXPECT_EQ(main.formDozezazAZ().Txtfilename->text(), part);
    EXPECT_TRUE(main.workbenchShown());
    db::Recordset rows(connection, "SELECT DateinameNutzer FROM CheckInOut WHERE ADNutzer = 1", {}, db::LockType::ReadOnly);
    // Stops the test on an empty result, since the next line reads a field of the current row.
    ASSERT_FALSE(rows.eof());
    EXPECT_EQ(rows["DateinameNutzer"].text(), "Passfeder.par");

    // The part followed is stored as on any change of document: nothing is asked.
    ASSERT_TRUE(command("new"));
    EXPECT_TRUE(main.newDocPageShown());
    EXPECT_EQ(main.formNeuSE().LabelDAZadaNeu[0]->text(), " Neues Solid Edge-Dokument Bauteil");

    ASSERT_TRUE(command("inplace"));
    EXPECT_TRUE(state.InPlacePartMode);
    EXPECT_TRUE(state.InPlacePartAnnounced);
    EXPECT_TRUE(main.newDocPageShown());
    // An in-place part swaps the page's two frames: the one at index 1 shows and the one at index
    // 0 is hidden.
    EXPECT_FALSE(main.formNeuSE().FrameSENew[1]->isHidden());
    EXPECT_TRUE(main.formNeuSE().FrameSENew[0]->isHidden());
}

}  // namespace
