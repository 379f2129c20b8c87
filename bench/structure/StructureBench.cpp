// The row change to an assembly with 10,000 occurrences (Knoten and Verwendung on) plus
// the click on "Besteht aus", in a database of 1,000 assemblies, against a bare walk of
// the assembly's link rows (one select of their parts, every row read) in the same run. Prints the time
// ratio at the end.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ScriptedUi.h"
#include "tormida/browser/BrowserTestHooks.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/infopages/InfoPages.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/structure/StructureView.h"
#include "tormida/whereused/WhereUsedTestHooks.h"
#include "tormida/whereused/WhereUsedViews.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Sets the work of the browser window against a plain read of the same assembly's link rows. Both
// benchmarks reach one database through structureDatabase(), which builds it on the first call,
// ahead of the loops. The second one wires up state, window, pages, views and tree once, then
// repeats a row change and a node click. Both publish a rows counter, which shows whether they
// went through equally many links. main compares the two by name.
constexpr int kAssemblies = 1000;
constexpr int kOccurrences = 10000;
// Counts from 1: ShowTypeRow and NodeClick take the 3 as it is, while TypeRecordset, TypeMode and
// TreeView are indexed with 3 - 1 = 2.
constexpr int kAssembTableIndex = 3;
const QString kAssembly = QStringLiteral("DOC-000042");

// The shared builder's assemblies; the one assembly holds kOccurrences parts, and as many
// link rows belong to other assemblies.
DocumentDatabase& structureDatabase()
{
    static DocumentDatabase* instance = [] {
        auto* database = new DocumentDatabase(kAssemblies, {QStringLiteral("AssembTabelle")});
        const db::Connection& connection = database->connection;
        db::Transaction transaction(connection);
        for (int i = 0; i < 2 * kOccurrences; ++i) {
            // Even i go to DOC-000042, 10,000 rows in all. Odd i leave an odd remainder by 1,000
            // and so never hit 42: i = 1043 gives DOC-000043, and the 500 odd numbers get 20 rows
            // each.
            const QString assembly =
                i % 2 == 0 ? kAssembly : QStringLiteral("DOC-%1").arg(i % kAssemblies, 6, 10, QLatin1Char('0'));
            const QString fileName = assembly + QStringLiteral(".asm");
            connection.execute(QStringLiteral("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, "
                                              "Assembfilename, Part) VALUES (?, 'A', ?, ?, ?)"),
                               {assembly, fileName, QString(QStringLiteral("/cad/") + fileName),
                                QStringLiteral("/cad/Teil-%1.par").arg(i)});
        }
        transaction.commit();
        return database;
    }();
    return *instance;
}

void BareLinkWalk(benchmark::State& state)
{
    const db::Connection& connection = structureDatabase().connection;
    int rowCount = 0;
    for (auto _ : state) {
        db::Recordset rows(connection,
                           QStringLiteral("SELECT Part FROM ZusBauPart WHERE AssembDokuBez = ? AND AssembRevBez = ?"),
                           {kAssembly, QStringLiteral("A")}, db::LockType::ReadOnly);
        // Set back in each round, so the counter shows the 10,000 rows of one walk, not the sum of
        // 20.
        rowCount = 0;
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            benchmark::DoNotOptimize(rows.value(0));
            ++rowCount;
        }
    }
    state.counters["rows"] = rowCount;
    state.SetItemsProcessed(state.iterations());
}
// The fixed count becomes part of the name, BareLinkWalk/iterations:20, so main has to change
// along with it.
BENCHMARK(BareLinkWalk)->Unit(benchmark::kMillisecond)->Iterations(20);

void RowChangeAndMadeOfList(benchmark::State& state)
{
    ui::ScriptedUi ui;
    TormidaState finder;
    finder.ui = &ui;
    finder.Filter.ui = &ui;
    finder.DbConnection = structureDatabase().connection;
    // Clears all options first, so that just Knoten and Verwendung are on.
    finder.TreeviewOptions.fill(false);
    finder.TreeviewOptions[Knoten] = true;
    finder.TreeviewOptions[Verwendung] = true;
    browser::FormDAZada window(finder);
    browser::recordBrowserHookCalls(window.hooks);
    window.StatusBarDatei->addPanels(3);  // as the loaded window has them
    infopages::InfoPages pages(finder, window);
    whereused::WhereUsedViews views(finder, window);
    pages.hooks.DetachViewers = [] {};
    whereused::recordWhereUsedHookCalls(views.hooks);
    // Declared last because it takes the four objects finder, window, pages and views, which
    // therefore outlive it.
    structure::StructureView trees(finder, window, pages, views);
    trees.hooks.CloseOverlayPanels = [] {};
    trees.hooks.CmMDIStartSE = [] {};
    trees.hooks.StartAssociatedApplication = [](const QString&) {};
    const size_t entry = size_t(kAssembTableIndex - 1);
    // Opened once, ahead of the loop and for this one assembly; each round only moves back to its
    // first row.
    finder.TypeRecordset[entry] = std::make_shared<db::Recordset>(
        finder.DbConnection, QStringLiteral("SELECT * FROM AssembTabelle WHERE DokuBez = ?"), QVariantList{kAssembly},
        db::LockType::ReadOnly);
    finder.TypeMode[entry] = 2;
    db::Recordset& rows = *finder.TypeRecordset[entry];
    QTreeWidget* tree = window.TreeView[entry];
    for (auto _ : state) {
        rows.moveFirst();
        trees.ShowTypeRow(kAssembTableIndex);
        // Searched anew after each row change, at all depths, so no item pointer from an earlier
        // round is used.
        const auto madeOf = tree->findItems(QStringLiteral("Besteht aus"), Qt::MatchExactly | Qt::MatchRecursive);
        if (madeOf.isEmpty()) {
            state.SkipWithError("no \"Besteht aus\" node");
            // The rest of the round would call first() on an empty list.
            break;
        }
        trees.NodeClick(kAssembTableIndex, madeOf.first());
    }
    // The list as the last click left it; a missing one is reported as 0 rows instead of being
    // dereferenced.
    const auto& list = views.lists[whereused::PaneComponents].rows;
    state.counters["rows"] = list ? list->recordCount() : 0;
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(RowChangeAndMadeOfList)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    runtime::Clock::readZoneOnce();  // as the programs start
    // Qt picks its platform plugin when the application object is made, so this has to come before
    // it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double ratio = reporter.compare("RowChangeAndMadeOfList/iterations:20", "BareLinkWalk/iterations:20").ratio; ratio > 0)
        std::printf("structure: row change and \"Besteht aus\" take %.2f times as long as the bare link walk\n", ratio);
    benchmark::Shutdown();
    return 0;
}
