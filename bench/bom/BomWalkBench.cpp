// The two structure walks of the bill of materials, kinds 0 (list) and 1 (structure), over
// a generated tree of 10,000 placements, beside a baseline that reads the same links
// through the revision manager and each file's properties once. Prints placements per
// second and how many times as long each walk takes as the baseline.

#include "bench/RateReporter.h"
#include "bench/bom/BomBenchTree.h"
#include "brenvik/bom/BomWalks.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "platform/cad/Session.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// Made at first use; gone before the application, as its widgets must be.
std::unique_ptr<BomBenchTree> theTree;

BomBenchTree& tree()
{
    if (!theTree)
        theTree = std::make_unique<BomBenchTree>();
    return *theTree;
}

void Baseline(benchmark::State& run)
{
    const QString top = tree().top;
    for (auto _ : run)
        benchmark::DoNotOptimize(readTreeDirectly(top));
    run.SetItemsProcessed(run.iterations() * BomBenchTree::kOccurrences);
}
BENCHMARK(Baseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ClosedWalk(benchmark::State& run)
{
    BomBenchTree& world = tree();
    for (auto _ : run) {
        world.prepareWalk(int(run.range(0)));
        benchmark::DoNotOptimize(bom::BomFromRevisionManager(world.state));
    }
    run.SetItemsProcessed(run.iterations() * BomBenchTree::kOccurrences);
    run.counters["lines"] = double(world.state.BomItems.size());
}
BENCHMARK(ClosedWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void OpenWalk(benchmark::State& run)
{
    BomBenchTree& world = tree();
    auto session = std::make_shared<cad::Session>();
    world.connector.setRunning(session);
    session->open(world.top);
    startup::AttachSolidEdge(world.state);
    for (auto _ : run) {
        world.prepareWalk(int(run.range(0)));
        benchmark::DoNotOptimize(bom::BomFromOpenAssembly(world.state));
    }
    run.SetItemsProcessed(run.iterations() * BomBenchTree::kOccurrences);
    run.counters["lines"] = double(world.state.BomItems.size());
    session->quit();
}
BENCHMARK(OpenWalk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* walk : {"ClosedWalk/0", "ClosedWalk/1", "OpenWalk/0", "OpenWalk/1"})
        if (const RateComparison c = reporter.compare(std::string(walk) + "/repeats:5_median", "Baseline/repeats:5_median");
            c.ratio > 0)
            std::printf("bom: %s reads %.0f placements/s, %.2f times as long as the baseline (%.0f/s; medians of 5)\n",
                        walk, c.rate, c.ratio, c.baselineRate);
    theTree.reset();
    benchmark::Shutdown();
    return 0;
}
