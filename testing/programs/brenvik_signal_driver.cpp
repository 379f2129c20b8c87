// Brenvik started as its main starts it, on the database the test made, and then held in
// one state until the session's signal ends it: "modal" (the notice to a reviewer, a modal
// window of its own), "longrun" (the bill of materials walked over a large closed
// assembly), "started" (its main window, once the start is through), "reserved" (a name
// reserved through the naming assistant, its document not made), "deleting" (the file
// deletedDocument() with its row deleted from the workbench at the test's word, its commit
// waiting for the test's reader) or "deleted" (the same deletion at once, the driver ended
// by the kernel at its kill point once the commit is through). It prints "ready" when the
// state is reached ("deleting": when it is started, then "waiting"; "deleted": before the
// deletion); a program that leaves the state by itself ends with signaldriver::kStateLeft.

#include "brenvik/bom/BomWalks.h"
#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/mainwindow/PageSwitches.h"
#include "brenvik/mainwindow/StartBrenvik.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/CommentNotices.h"
#include "common/app/ProgramFrame.h"
#include "common/records/PathParts.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DesktopConnector.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/DocumentType.h"
#include "platform/db/Connection.h"
#include "platform/ui/ToolBar.h"
#include "testing/programs/DriverCall.h"
#include "testing/programs/DriverUi.h"
#include "testing/programs/KillPoint.h"

#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>

#include <memory>
#include <optional>
#include <utility>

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

// Reserves the free name "Reserviert" for a new part through the naming assistant as a
// user does.
void reserveName(MDIBrenvik& window, const BrenvikState& state)
{
    window.formNeuSE().OptSEPart->click();
    mainwindow::ShowAssistantPage(window);
    FormAssistentSE& assistant = window.formAssistentSE();
    assistant.SSTabAssistent->setCurrentIndex(0);
    assistant.TxtDateiName->setText(QStringLiteral("Reserviert"));
    assistant.CmCheckDateiname->click();
    assistant.ToolbarAssistentTop_ButtonClick(assistant.ToolbarAssistentTop->indexOf(QStringLiteral("Reservieren")));
    if (!state.AssistantReserved) {
        std::fputs("no reservation\n", stderr);
        std::_Exit(1);
    }
}

// Deletes the part file of the test with its row from the workbench.
void deleteFromTheWorkbench(MDIBrenvik& window, BrenvikState& state, const QString& root)
{
    const QString path = signaldriver::deletedDocument(root);
    FormDozezazAZ& workbench = window.formDozezazAZ();
    records::DocumentRecord& document = state.CurrentDocument;
    document.DokuBez = QStringLiteral("W1");
    document.RevBez = QStringLiteral("10");
    document.Dateiname = records::FileNameOfPath(path);
    document.filename = path;
    state.EditedDocument.filename = path;
    state.CurrentTableName = QStringLiteral("PartTabelle");
    workbench.TxtDateiName->setText(document.Dateiname);
    workbench.Txtfilename->setText(path);
    workbench.LblDeleteDateiAndDB->click();
}

// The deletion at the test's word on standard input; the commit waits for the test's
// reader as long as it takes, and that wait is the state, told by "waiting".
void deleteWhileTheCommitWaits(MDIBrenvik& window, BrenvikState& state, const QString& root)
{
    signaldriver::announceReady();
    char word[8];
    if (!std::fgets(word, sizeof word, stdin))
        std::_Exit(1);
    state.DbConnection = db::Connection::open(state.DbPath, {.busyTimeoutMs = 3600000, .whileWaiting = [] {
                                                                  static bool told = false;
                                                                  if (!std::exchange(told, true)) {
                                                                      std::puts("waiting");
                                                                      std::fflush(stdout);
                                                                  }
                                                              }});
    deleteFromTheWorkbench(window, state, root);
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
        if (call->is("started"))
            return signaldriver::announceReady();
        if (call->is("reserved")) {
            reserveName(*window, state);
            return signaldriver::announceReady();
        }
        if (call->is("deleting")) {
            deleteWhileTheCommitWaits(*window, state, call->root);
        } else if (call->is("deleted")) {
            signaldriver::announceReady();
            signaldriver::endAtTheNextRemovalInAFolder();
            deleteFromTheWorkbench(*window, state, call->root);
        }
        else if (call->longRun())
            walkBillOfMaterials(state, top);
        else
            workflow::NoticeForReviewer(state, QStringLiteral("mueller"));
        signaldriver::leaveState();
    });
    return frame.exec(window.get());
}
