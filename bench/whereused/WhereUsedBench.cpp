// The containing assemblies of a part used in 1,000 assemblies, in a database of 100,000
// parts: EnthaltenInAssemb bound to its list against a bare indexed SELECT DISTINCT
// stepped over the same rows in the same run. Prints the time ratio at the end.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/whereused/WhereUsedViews.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kParts = 100000;
constexpr int kAssemblies = 1000;
// Passed unchanged to both benchmarks and written into the link rows, so the inserted text and the
// searched text are the same.
const QString kPartPath = QStringLiteral("/cad/DOC-000042.par");

// The first call builds and fills the database, later calls return the same one. Both benchmarks
// call it ahead of their timed loop, so the filling is not measured. The object is not deleted and
// lives until the process ends.
DocumentDatabase& linkDatabase()
{
    static DocumentDatabase* instance = [] {
        auto* database = new DocumentDatabase(kParts);
        const db::Connection& connection = database->connection;
        db::Transaction transaction(connection);
        // With 1,000 assemblies this writes 10,000 links. i % 10 is 0 for 0, 10, 20 up to 9990, so
        // 1,000 rows name kPartPath. Their BG numbers differ, so DISTINCT finds no duplicates to
        // merge.
        for (int i = 0; i < kAssemblies * 10; ++i) {
            // Every tenth link names the part; the others name other parts.
            const QString part = i % 10 == 0 ? kPartPath : QStringLiteral("/cad/Anderes-%1.par").arg(i);
            connection.execute(QStringLiteral("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, AssembDateiname, "
                                              "Assembfilename, Part) VALUES (?, 'A', ?, ?, ?)"),
                               {QStringLiteral("BG-%1").arg(i), QStringLiteral("BG-%1.asm").arg(i),
                                QStringLiteral("/cad/BG-%1.asm").arg(i), part});
        }
        transaction.commit();
        return database;
    }();
    return *instance;
}

void BareSelectDistinct(benchmark::State& state)
{
    const db::Connection& connection = linkDatabase().connection;
    for (auto _ : state) {
        db::Recordset rows(connection,
                           QStringLiteral("SELECT DISTINCT AssembDokuBez, AssembRevBez, AssembDateiname, Assembfilename "
                                          "FROM ZusBauPart WHERE Part = ?"),
                           {kPartPath}, db::LockType::ReadOnly);
        for (rows.moveFirst(); !rows.eof(); rows.moveNext())
            benchmark::DoNotOptimize(rows.value(3));
        // Set inside the loop because rows ends with each pass.
        state.counters["rows"] = rows.recordCount();
    }
    // One item is a whole query with its stepping, not a single row.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareSelectDistinct)->Unit(benchmark::kMillisecond)->Iterations(20);

void EnthaltenInAssemb(benchmark::State& state)
{
    // Declared ahead of finder, which holds its address, so it is destroyed after finder.
    ui::ScriptedUi ui;
    TormidaState finder;
    finder.ui = &ui;
    finder.Filter.ui = &ui;
    finder.DbConnection = linkDatabase().connection;
    browser::FormDAZada window(finder);
    whereused::WhereUsedViews views(finder, window);
    for (auto _ : state)
        benchmark::DoNotOptimize(views.EnthaltenInAssemb(1, kPartPath));
    // Read after the timed loop, from the list the last call filled. The count can be held against
    // that of the bare SELECT.
    state.counters["rows"] = views.lists[whereused::PaneAssemblies].rows->recordCount();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(EnthaltenInAssemb)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    runtime::Clock::readZoneOnce();  // as the programs start
    // Qt picks its platform plugin while QApplication is constructed, so the variable has to be
    // set before that. With "offscreen" the window needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match those the library forms from the function and Iterations(20). Changing
    // the iteration count at the registrations means changing both strings here.
    if (const double ratio = reporter.compare("EnthaltenInAssemb/iterations:20", "BareSelectDistinct/iterations:20").ratio; ratio > 0)
        std::printf("whereused: EnthaltenInAssemb takes %.2f times as long as the bare SELECT DISTINCT\n", ratio);
    benchmark::Shutdown();
    return 0;
}
