// Brenvik started as its main starts it, on the database the test made, and then held in
// one state until the session's signal ends it: "modal" (the notice to a reviewer, a modal
// window of its own) or "longrun" (the bill of materials walked over a large closed
// assembly). It prints "ready" when the state is reached; a program that leaves the state
// by itself ends with signaldriver::kStateLeft.

#include "brenvik/bom/BomWalks.h"
#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/mainwindow/StartBrenvik.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workflow/CommentNotices.h"
#include "common/app/ProgramFrame.h"
#include "common/records/PathParts.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DesktopConnector.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/DocumentType.h"
#include "testing/programs/DriverCall.h"
#include "testing/programs/DriverUi.h"

#include <QDir>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// The assembly's shape: Top holds kPlacements sub-assemblies, each of them kPlacements
// middle assemblies, each of them kParts parts; a walk reads every placement.
constexpr int kPlacements = 40;
constexpr int kParts = 20;

QString writeAssembly(const QString& path, const QStringList& placed)
{
    cad::DocumentFile file(cad::documentTypeOfPath(path));
    for (const QString& child : placed)
        file.links().occurrences.push_back({child, 1, true, child.endsWith(QStringLiteral(".asm"))});
    file.save(path);
    return path;
}

// Writes the assembly tree into folder; the path of its top.
QString writeLargeAssembly(const QString& folder)
{
    QDir().mkpath(folder);
    QStringList parts;
    for (int part = 0; part < kParts; ++part)
        parts.append(writeAssembly(folder + QStringLiteral("/Teil%1.par").arg(part), {}));
    const QString middle = writeAssembly(folder + QStringLiteral("/Mitte.asm"), parts);
    const QString sub = writeAssembly(folder + QStringLiteral("/Unter.asm"), QStringList(kPlacements, middle));
    return writeAssembly(folder + QStringLiteral("/Oben.asm"), QStringList(kPlacements, sub));
}

void walkBillOfMaterials(BrenvikState& state, const QString& top)
{
    state.CurrentDocument.filename = top;
    state.CurrentDocument.Dateiname = records::FileNameOfPath(top);
    state.BomColumnTableName = QStringLiteral("Stückliste01");
    state.BomKind = 1;  // the structure: every placement a line of its own
    state.BomAbortFlag = false;
    state.BomItems.clear();
    bom::BomFromRevisionManager(state);
}

}  // namespace

int main(int argc, char** argv)
{
    app::ProgramFrame frame(argc, argv, QStringLiteral("Brenvik"));
    const std::optional<signaldriver::DriverCall> call = signaldriver::readDriverCall(argc, argv);
    if (!call)
        return 2;
    const QString top = call->longRun() ? writeLargeAssembly(call->root + QStringLiteral("/Baum")) : QString();
    signaldriver::DriverUi driverUi(frame.ui(), false);
    const cad::AutomationFactory automation;
    cad::DesktopConnector solidEdge;
    BrenvikState state;
    state.ui = &driverUi;
    state.automation = &automation;
    state.solidEdge = &solidEdge;
    std::unique_ptr<MDIBrenvik> window;
    if (!mainwindow::StartBrenvik(state, window) || !state.DatabaseOpen)
        return 1;
    QTimer::singleShot(0, window.get(), [&] {
        if (call->longRun())
            walkBillOfMaterials(state, top);
        else
            workflow::NoticeForReviewer(state, QStringLiteral("mueller"));
        signaldriver::leaveState();
    });
    return frame.exec(window.get());
}
