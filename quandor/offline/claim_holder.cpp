// An offline executor for the claim tests: reads the order directory (first argument) as
// the computer named second, takes the first row and executes it; the row's document
// opening prints "läuft" and then waits until the process is ended, its claim held.

#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "quandor/offline/OrderClaim.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/offline/PlotOrderQueue.h"

#include <QCoreApplication>

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3)
        return 2;
    const QString directory = QString::fromLocal8Bit(argv[1]);
    const QString executor = QString::fromLocal8Bit(argv[2]);
    const auto queue = offline::CreatePlotOrderRecordset();
    offline::QueueReading reading{*queue};
    reading.executor = executor;
    offline::ReadOfflineOrders(reading, directory);
    offline::CurrentOrder order;
    offline::OrderRowKind kind = offline::OrderRowKind::PlotOrPdf;
    const QString path = offline::TakeNextOrderRow(*queue, order, kind);
    if (path.isEmpty())
        return 3;
    offline::ClaimLeases leases;
    std::shared_ptr<cad::Document> draft;
    offline::OrderRowRun run{*queue, order, draft, directory, [] { return false; }, [](const QString&) {}, {}};
    run.ending.executor = executor;
    run.ending.leases = &leases;
    run.outputs.open = [](const QString&) {
        std::puts("läuft");
        std::fflush(stdout);
        for (;;)
            ::pause();
        return true;
    };
    offline::ExecuteOrderRow(run, path, kind);
    return 4;
}
