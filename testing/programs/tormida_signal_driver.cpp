// Tormida started as its main starts it, on the database the test made, and then held in
// one state until the session's signal ends it: "modal" (the notice to a recipient, a
// modal window of its own), "longrun" (the parts table loaded afresh over many rows),
// "started" (its main window, once the start is through) or "deleted" (the file
// deletedDocument() with its row W1/10, the user's own of status 1, deleted from the
// browser's delete panel, the driver ended by the kernel at its kill point once the
// commit is through). It prints "ready" when the state is reached ("deleted": before the
// deletion). The finder's runs have no Escape poll: a
// signal that comes during the load is served when the load is done, by the main loop.

#include "common/app/ProgramFrame.h"
#include "common/records/DocumentTables.h"
#include "platform/cad/DesktopConnector.h"
#include "platform/db/Connection.h"
#include "tormida/app/FinderWindows.h"
#include "tormida/app/StartTormida.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/workflow/InUseNotices.h"
#include "testing/programs/DriverCall.h"
#include "testing/programs/DriverUi.h"
#include "testing/programs/KillPoint.h"

#include <QTabWidget>
#include <QToolButton>
#include <QTimer>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

// The rows of the parts table the long run loads, all of a status a new user sees.
constexpr int kPartRows = 40000;

void writePartRows(const QString& databasePath)
{
    const db::Connection connection = db::Connection::open(databasePath);
    connection.execute(QStringLiteral("INSERT INTO ") + records::kPartTabelle
                           + QStringLiteral(" (DokuBez, RevBez, Dateiname, filename, Status) "
                                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                                            "SELECT printf('T-%06d', i), '0', printf('T-%06d.par', i), "
                                            "printf('/teile/T-%06d.par', i), 3 FROM n"),
                       {kPartRows});
}

// Deletes the part file of the test with its row W1/10 from the browser's delete panel,
// the user holding every right.
void deleteFromTheBrowser(TormidaState& state, browser::FormDAZada& browser, const QString& root)
{
    const QString path = signaldriver::deletedDocument(root);
    browser.SSTabDGDoku->setCurrentIndex(0);
    state.StatusDeleteRight.fill(6);
    state.SelectedDocument = {};
    state.SelectedDocument.DokuBez = QStringLiteral("W1");
    state.SelectedDocument.RevBez = QStringLiteral("10");
    state.SelectedDocument.Dateiname = QStringLiteral("Welle.par");
    state.SelectedDocument.filename = path;
    state.SelectedDocument.Status = 1;
    state.SelectedDocument.Bearbeiter = state.UserName;
    browser.LblDeleteDateiAndDB->click();
}

}  // namespace

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Tormida"));
    const std::optional<signaldriver::DriverCall> call = signaldriver::readDriverCall(argc, argv);
    if (!call)
        return 2;
    if (call->longRun())
        writePartRows(call->root + QStringLiteral("/Kelvana.kvdb"));
    signaldriver::DriverUi driverUi(frame.ui(), false);
    cad::DesktopConnector solidEdge;
    TormidaState state;
    state.ui = &driverUi;
    state.solidEdge = &solidEdge;
    std::unique_ptr<app::FinderWindows> windows;
    if (!app::StartTormida(state, windows) || !windows || !state.DatabaseOpen)
        return 1;
    QTimer::singleShot(0, &windows->mainWindow(), [&] {
        if (call->is("started"))
            return signaldriver::announceReady();
        browser::FormDAZada* browser = windows->documentBrowser();
        if (call->is("deleted") && browser) {
            signaldriver::announceReady();
            signaldriver::endAtTheNextRemovalInAFolder();
            deleteFromTheBrowser(state, *browser, call->root);
            signaldriver::leaveState();
        }
        if (!call->longRun()) {
            workflow::NoticeForRecipient(state, QStringLiteral("mueller"));
            signaldriver::leaveState();
        }
        if (!browser)
            std::_Exit(1);
        signaldriver::announceReady();
        browser->loadTable(1);
    });
    return frame.exec(&windows->mainWindow());
}
