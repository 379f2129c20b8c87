// Quandor started as its main starts it, on the database the test made, and then held in
// one state until the session's signal ends it: "modal" (the options summary its import
// shows before it starts) or "longrun" (the import of a long work list, a batch of rows
// open in its transaction). It prints "ready" when the state is reached; a program that
// leaves the state by itself ends with signaldriver::kStateLeft.

#include "common/app/ProgramFrame.h"
#include "common/records/PathParts.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DesktopConnector.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/mail/DesktopMailClient.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"
#include "quandor/worklist/WorkListTable.h"
#include "testing/programs/DriverCall.h"
#include "testing/programs/DriverUi.h"

#include <QTimer>

#include <cstdlib>
#include <optional>

namespace {

// The work list's length: the sample documents over and over.
constexpr int kWorkListRows = 1000;

void fillWorkList(QuandorState& state, const QString& folder)
{
    const cad::SampleSet samples = cad::writeSampleDocuments(folder, 0);
    const QStringList documents = samples.parts + samples.assemblies;
    for (int row = 0; row < kWorkListRows; ++row) {
        const QString& path = documents.at(row % documents.size());
        worklist::appendWorkListRow(*state.IntermediateTable, records::FileNameOfPath(path), path);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Quandor"));
    const std::optional<signaldriver::DriverCall> call = signaldriver::readDriverCall(argc, argv);
    if (!call)
        return 2;
    signaldriver::DriverUi driverUi(frame.ui(), call->longRun());
    const cad::AutomationFactory automation;
    cad::DesktopConnector solidEdge;
    mail::DesktopMailClient mailClient;
    QuandorState state;
    state.ui = &driverUi;
    state.automation = &automation;
    state.solidEdge = &solidEdge;
    state.mailClient = &mailClient;
    frmKVinout window(state);
    QTimer::singleShot(0, &window, [&] {
        window.load();
        window.show();
        if (!state.DatabaseOpen || !state.IntermediateTable)
            std::_Exit(1);
        fillWorkList(state, call->root + QStringLiteral("/Dokumente"));
        window.CmEintragDB_Click();
        signaldriver::leaveState();
    });
    return frame.exec(&window);
}
