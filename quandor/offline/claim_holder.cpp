// An offline executor for the claim tests: reads the order directory (first argument) as
// the computer named second and executes its rows one after another, each plot appending
// "<computer> plot <document>" to the log file named fourth. The mode (third) says where
// it stops, printing where it stands and waiting, its claim held, until it is ended:
// "hold" at the first row's document opening ("läuft"), "row" at the second row's
// ("läuft", the first row done), "stamp" once the order's protocol is stamped done and
// before its claim ends ("gestempelt"); "run" executes every row and ends.

#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/os/OpenFolder.h"
#include "quandor/offline/OrderClaim.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/offline/PlotOrderQueue.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

namespace {

[[noreturn]] void standAndWait(const char* word)
{
    std::puts(word);
    std::fflush(stdout);
    for (;;)
        ::pause();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 3)
        return 2;
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const QString executor = QString::fromLocal8Bit(argv[2]);
    const QString mode = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("hold");
    const os::PathParts log = os::splitPath(argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());
    const auto queue = offline::CreatePlotOrderRecordset();
    offline::ClaimLeases leases;
    offline::QueueReading reading{*queue};
    reading.executor = executor;
    reading.leases = &leases;
    offline::ReadOfflineOrders(reading, directory);
    offline::CurrentOrder order;
    std::shared_ptr<cad::Document> draft;
    int opened = 0;
    offline::OrderRowRun run{*queue, order, draft, directory, [] { return false; }, [](const QString&) {}, {}};
    run.ending.executor = executor;
    run.ending.leases = &leases;
    if (mode == QLatin1String("stamp"))
        run.ending.stamped = [] { standAndWait("gestempelt"); };
    run.outputs.open = [&](const QString&) {
        ++opened;
        if ((mode == QLatin1String("hold") && opened == 1) || (mode == QLatin1String("row") && opened == 2))
            standAndWait("läuft");
        return true;
    };
    run.outputs.plot = [&](const QString& path, QString&) {
        const QByteArray line = (executor + QStringLiteral(" plot ") + os::splitPath(path).name + QLatin1Char('\n')).toUtf8();
        return log.name.isEmpty() || os::OpenFolder::openRoot(log.folder).append(log.name, line) == os::WriteOutcome::Done;
    };
    for (;;) {
        offline::OrderRowKind kind = offline::OrderRowKind::PlotOrPdf;
        const QString path = offline::TakeNextOrderRow(*queue, order, kind);
        if (path.isEmpty())
            return 0;
        if (offline::ExecuteOrderRow(run, path, kind) != offline::RowOutcome::Done)
            return 4;
    }
}
