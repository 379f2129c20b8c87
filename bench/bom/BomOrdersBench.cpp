// The orders of a bill-of-materials report of 1,000 lines with drawings: a dispatch order
// "Solid Edge mit Modell" and an offline plot order released with "OK", each beside a
// baseline that writes the same bytes plainly (the plot order's twice, protocol and
// released copy) with the same file-existence tests. Prints how many times as long each
// order takes.

#include "bench/RateReporter.h"
#include "bench/bom/BomBenchTree.h"
#include "brenvik/bom/BomWalks.h"
#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/bomoutput/BomTaskMenus.h"
#include "common/orders/FrmPlotorder.h"
#include "platform/db/Recordset.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// Both the length of the report and the item count per order, so the rates are lines per second.
constexpr int kLines = 1000;

// The tree walked as a structure and cut to its first 1,000 lines, every drawing on disk,
// and the report window loaded on it; made at first use, gone before the application.
struct OrderWorld {
    // Declared before the window, so that the window is destroyed first, while the state it was
    // constructed on still exists.
    BomBenchTree tree;
    std::unique_ptr<frmReportBOM> window;
    QString orders;
};
// A global would be destroyed after main returns, too late for widgets, so main resets it before
// the application ends.
std::unique_ptr<OrderWorld> theWorld;

OrderWorld& world()
{
    if (theWorld)
        return *theWorld;
    theWorld = std::make_unique<OrderWorld>();
    BomBenchTree& tree = theWorld->tree;
    // Sends the ui's failure messages to stderr, apart from the benchmark table on stdout.
    tree.ui.setFailureHandler([](const QString& problem) { std::fprintf(stderr, "bom: %s\n", qPrintable(problem)); });
    tree.prepareWalk(1);
    if (!bom::BomFromRevisionManager(tree.state))
        std::fprintf(stderr, "bom: the walk of the tree failed\n");
    // Cuts the 10,000 lines of the walk down before the window loads, because Form_Load builds the
    // report from them.
    tree.state.BomItems.resize(kLines);
    // Creates an empty file for each linked drawing, so that existence tests find them. The top
    // assembly's link is inserted afterwards, so its drawing file is created separately below.
    for (const QVariantList& row : tree.connection.allRows(QStringLiteral("SELECT filenameDraft FROM VerbindungDraftPart")))
        QFile(row[0].toString()).open(QIODevice::WriteOnly);
    tree.connection.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (DokuBezDraft, RevBezDraft, PfadAssembPart, "
                                           "filenameDraft) VALUES ('Z-Top', 'A', ?, ?)"),
                            {tree.top, tree.folder.filePath(QStringLiteral("Top.dft"))});
    QFile(tree.folder.filePath(QStringLiteral("Top.dft"))).open(QIODevice::WriteOnly);
    tree.connection.execute(QStringLiteral("INSERT INTO DraftTabelle (DokuBez, RevBez, Status) VALUES ('Z-Top', 'A', 1)"));
    tree.workbench->ChDrafts->setChecked(true);
    tree.state.BomKindCode = QStringLiteral("StckLstStruktur_Zchn");
    tree.state.SEActiveDocType = 3;
    tree.state.ComputerName = QStringLiteral("PC7");
    tree.state.PrinterAssignmentComplete = true;
    // A fixed printer list makes the run independent of the printers installed on the machine.
    tree.state.printerNames = [] { return QStringList{QStringLiteral("Laser")}; };
    theWorld->orders = tree.folder.filePath(QStringLiteral("Auftraege"));
    tree.state.OrderDirectory = theWorld->orders;
    theWorld->window = std::make_unique<frmReportBOM>(tree.state);
    bomoutput::connectBomOutputs(tree.state, *theWorld->window);
    // Builds the report rows, so the drawings checkbox, the kind code and the shortened list must
    // be set by now.
    theWorld->window->Form_Load();
    return *theWorld;
}

// Queues the answer to the dialog that the order opens: it presses OK and returns the dialog's
// result. Call it before each click on an order button. A dialog of another type makes the
// reference cast throw std::bad_cast.
void releaseCheck(OrderWorld& w)
{
    w.tree.ui.queueModal([](QDialog& dialog) {
        dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK->click();
        return dialog.result();
    });
}

// Emptying the folder before each order means that the files found afterwards come from the last
// one alone, on which the file counts in the benchmarks rely.
void clearOrders(OrderWorld& w)
{
    QDir(w.orders).removeRecursively();
    QDir().mkpath(w.orders);
}

// The files an order left and the paths its "||" lines name.
struct WrittenOrder {
    QList<QByteArray> files;
    QStringList paths;
};

WrittenOrder writtenOrder(const QString& folder)
{
    WrittenOrder order;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        order.files.append(file.readAll());
    }
    // Paths are taken from one file, so the second copy of a plot order does not double the
    // existence tests. Splitting at the line feed leaves the carriage return: "||" with it has 3
    // bytes and is skipped, while a longer line loses it in trimmed().
    if (!order.files.isEmpty())
        for (const QByteArray& line : order.files.first().split('\n'))
            if (line.startsWith("||") && line.size() > 3)
                order.paths.append(QString::fromLatin1(line.mid(2).trimmed()));
    return order;
}

// Writes the same bytes plainly and tests the same paths for existence.
qint64 writePlainly(const WrittenOrder& order, const QString& folder)
{
    qint64 written = 0;
    int existing = 0;
    // The number of existing paths goes into the return value, so the tests have a result that the
    // caller uses.
    for (const QString& path : order.paths)
        existing += QFileInfo::exists(path) ? 1 : 0;
    for (qsizetype i = 0; i < order.files.size(); ++i) {
        QFile file(folder + QStringLiteral("/plain%1.txt").arg(i));
        // Truncating lets each iteration write the same files, plain0.txt and so on, without
        // growing them.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            written += file.write(order.files[i]);
    }
    return written + existing;
}

void prepareDispatch(OrderWorld& w)
{
    bomoutput::SelectBomTaskForDrawings(w.tree.state, *w.window, 7);
    w.window->CBPlotSendTo[0]->setEditText(QStringLiteral("Kunde"));
    w.window->CBSendType->setEditText(QStringLiteral("Solid Edge mit Modell/CD"));
    // click() does nothing on a disabled button, so it is enabled here.
    w.window->CmSendOrder[0]->setEnabled(true);
}

// The plot task; the dispatch tab's send type is emptied so that no 'Inhaus' question comes.
void preparePlot(OrderWorld& w)
{
    // Both kinds of order share one window, so text left by an earlier dispatch must be cleared
    // each time.
    w.window->CBSendType->setEditText(QString());
    bomoutput::SelectBomTaskForDrawings(w.tree.state, *w.window, 2);
}

void DispatchOrder(benchmark::State& run)
{
    OrderWorld& w = world();
    prepareDispatch(w);
    for (auto _ : run) {
        // Emptying the folder and queueing the dialog's answer stay out of the measured time; the
        // click alone is measured.
        run.PauseTiming();
        clearOrders(w);
        releaseCheck(w);
        run.ResumeTiming();
        w.window->CmSendOrder[0]->click();
    }
    run.SetItemsProcessed(run.iterations() * kLines);
    // Looks at the last iteration's files, since clearOrders removed the earlier ones.
    if (writtenOrder(w.orders).files.size() != 1)
        run.SkipWithError("the dispatch order was not written");
}
BENCHMARK(DispatchOrder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void PlotOrder(benchmark::State& run)
{
    OrderWorld& w = world();
    preparePlot(w);
    for (auto _ : run) {
        run.PauseTiming();
        clearOrders(w);
        releaseCheck(w);
        run.ResumeTiming();
        w.window->CmPlotauftrag[0]->click();
    }
    run.SetItemsProcessed(run.iterations() * kLines);
    // A released plot order leaves two files, the protocol and the released copy; one alone means
    // that the release did not happen.
    if (writtenOrder(w.orders).files.size() != 2)
        run.SkipWithError("the plot order was not released");
}
BENCHMARK(PlotOrder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The baselines write what the orders wrote, so each runs after one order of its kind.
void BaselineOf(benchmark::State& run, bool dispatch)
{
    // Makes its own order before the loop, so the baseline also works when a filter leaves the
    // order benchmarks out.
    OrderWorld& w = world();
    clearOrders(w);
    releaseCheck(w);
    if (dispatch) {
        prepareDispatch(w);
        w.window->CmSendOrder[0]->click();
    } else {
        preparePlot(w);
        w.window->CmPlotauftrag[0]->click();
    }
    const WrittenOrder order = writtenOrder(w.orders);
    // Lies beside the order folder, not in it, so that writtenOrder does not pick up the plain
    // files.
    const QString folder = w.tree.folder.filePath(QStringLiteral("Plain"));
    QDir().mkpath(folder);
    for (auto _ : run)
        benchmark::DoNotOptimize(writePlainly(order, folder));
    // Counts the same lines as the order benchmark, so the quotient of the rates is the quotient
    // of the times.
    run.SetItemsProcessed(run.iterations() * kLines);
}
void DispatchBaseline(benchmark::State& run)
{
    BaselineOf(run, true);
}
void PlotBaseline(benchmark::State& run)
{
    BaselineOf(run, false);
}
BENCHMARK(DispatchBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(PlotBaseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* kind : {"Dispatch", "Plot"}) {
        // Gives "DispatchOrder/repeats:5_median", the name under which the library reports the
        // median. It contains the 5 of Repetitions, so changing one without the other would leave
        // nothing to print.
        const std::string order = std::string(kind) + "Order/repeats:5_median";
        const std::string baseline = std::string(kind) + "Baseline/repeats:5_median";
        // An order at 50,000 lines per second beside a baseline at 100,000 gives 2.00 times as
        // long.
        if (const RateComparison c = reporter.compare(order, baseline); c.ratio > 0)
            std::printf("bom: the %s order of %d lines takes %.2f times as long as writing its bytes plainly "
                        "(%.0f against %.0f lines/s; medians of 5)\n",
                        kind, kLines, c.ratio, c.rate, c.baselineRate);
    }
    // Destroys the window and the workbench while the application still exists.
    theWorld.reset();
    benchmark::Shutdown();
    return 0;
}
