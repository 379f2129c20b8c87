// Collecting all users' order protocols (20,000 protocols in 500 user folders beside a
// stray archive) against a bare walk over the same files; prints both rates and their
// ratio at the end.

#include "bench/RateReporter.h"
#include "common/orders/OrderFileLists.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The tree, the expected count of 500 * 40 = 20,000 and both item rates use these two constants.
constexpr int kUsers = 500;
constexpr int kProtocolsPerUser = 40;

// The order directory tree, made once: 10 computers with 50 users each.
const QTemporaryDir& orderTree()
{
    // Must come before the flag, whose initializer creates folders inside it. As statics they last
    // until the program exits, when the temporary directory deletes the tree.
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int user = 0; user < kUsers; ++user) {
            const QString folder = dir.filePath(QStringLiteral("R%1/user%2").arg(user % 10).arg(user));
            QDir().mkpath(folder);
            for (int n = 0; n < kProtocolsPerUser; ++n) {
                // The two-digit number keeps the names in a folder apart: n = 7 gives
                // PlotKVP260304050607.txt.
                QFile file(folder + QStringLiteral("/PlotKVP2603040506%1.txt").arg(n, 2, 10, QLatin1Char('0')));
                // Opening for writing is enough to create the file, which stays empty and is
                // closed at the end of the pass.
                file.open(QIODevice::WriteOnly);
            }
        }
        QDir().mkpath(dir.filePath(QStringLiteral("Auftragsarchiv/2603/K")));
        return true;
    }();
    (void)made;
    return dir;
}

void CollectOrderFiles(benchmark::State& state)
{
    // The first call builds the tree, here outside the timed loop.
    const QString root = orderTree().path();
    for (auto _ : state) {
        orders::OrderFileList list;
        qsizetype count = 0;
        // The qualifier tells the measured function from this benchmark of the same name. The
        // callback does nothing, so it adds hardly any cost.
        orders::CollectOrderFiles(root, list, count, [](const QString&, int) {});
        benchmark::DoNotOptimize(list);
        if (count != kUsers * kProtocolsPerUser)
            state.SkipWithError("wrong count");
    }
    state.SetItemsProcessed(state.iterations() * kUsers * kProtocolsPerUser);
}
BENCHMARK(CollectOrderFiles)->Unit(benchmark::kMillisecond);

void BareDirectoryWalk(benchmark::State& state)
{
    const QString root = orderTree().path();
    for (auto _ : state) {
        qsizetype count = 0;
        QDirIterator it(root, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            // Only steps to the next entry; no file is opened, so the baseline is the directory
            // traversal alone.
            it.next();
            ++count;
        }
        benchmark::DoNotOptimize(count);
    }
    // Uses the constants rather than the walked count, giving both benchmarks the same items per
    // pass.
    state.SetItemsProcessed(state.iterations() * kUsers * kProtocolsPerUser);
}
BENCHMARK(BareDirectoryWalk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Looks the results up by their registered names, so renaming a benchmark function means
    // changing its string here too.
    if (const RateComparison c = reporter.compare("CollectOrderFiles", "BareDirectoryWalk"); c.ratio > 0)
        std::printf("collect: %.0f protocols/s, bare walk: %.0f protocols/s, collecting takes %.2f times as long\n",
                    c.rate, c.baselineRate, c.ratio);
    benchmark::Shutdown();
    return 0;
}
