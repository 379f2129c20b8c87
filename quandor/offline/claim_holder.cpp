// An offline executor for the claim tests: reads the order directory (first argument) as
// the computer named second and executes its rows one after another, each plot appending
// "<computer> plot <document>" and each mail receiver "<computer> receiver <document>" to
// the log file named fourth; the documents are those the database named fifth registers. The
// mode (third) says where it stops, printing where it
// stands and waiting, its claim held, until it is ended: "hold" at the first row's start
// (a document's opening or a receiver's entry, "läuft"), "row" at the second row's
// ("läuft", the first row done), "stamp" once the order's protocol is stamped done and
// before its claim ends ("gestempelt"); "queued" once the directory is read ("gelesen"),
// going on with every row when a line arrives on its input; "run" executes every row and
// ends.

#include "common/orders/OrderDocument.h"
#include "platform/cad/Document.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/os/OpenFolder.h"
#include "quandor/offline/OrderClaim.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/offline/PlotOrderQueue.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>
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
    if (argc < 6)
        return 2;
    const db::Connection database = db::Connection::open(QString::fromLocal8Bit(argv[5]));
    const auto queue = offline::CreatePlotOrderRecordset();
    offline::ClaimLeases leases;
    offline::QueueReading reading{*queue};
    reading.executor = executor;
    reading.leases = &leases;
    offline::ReadOfflineOrders(reading, directory);
    if (mode == QLatin1String("queued")) {
        std::puts("gelesen");
        std::fflush(stdout);
        std::string line;
        std::getline(std::cin, line);
    }
    offline::CurrentOrder order;
    std::shared_ptr<cad::Document> draft;
    int started = 0;
    const auto startRow = [&] {
        ++started;
        if ((mode == QLatin1String("hold") && started == 1) || (mode == QLatin1String("row") && started == 2))
            standAndWait("läuft");
    };
    offline::OrderRowRun run{*queue, order, draft, directory, [] { return false; }, [](const QString&) {}, {}};
    run.documents = &database;
    run.ending.executor = executor;
    run.ending.leases = &leases;
    if (mode == QLatin1String("stamp"))
        run.ending.stamped = [] { standAndWait("gestempelt"); };
    const auto logged = [&](const QString& what, const QString& path) {
        const QByteArray line = (executor + QLatin1Char(' ') + what + QLatin1Char(' ') + os::splitPath(path).name + QLatin1Char('\n')).toUtf8();
        return log.name.isEmpty() || os::OpenFolder::openRoot(log.folder).append(log.name, line) == os::WriteOutcome::Done;
    };
    run.outputs.open = [&](const orders::OrderDocument&) {
        startRow();
        return true;
    };
    run.outputs.plot = [&](const orders::OrderDocument& document, QString&, QString&) {
        return logged(QStringLiteral("plot"), document.path());
    };
    run.outputs.receiver = [&](const orders::OrderDocument& document, const QString&, const QString&, QString&) {
        startRow();
        return logged(QStringLiteral("receiver"), document.path());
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
