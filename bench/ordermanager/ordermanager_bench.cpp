// The all-users order overview (collecting 20,000 protocols in 500 user folders, reading
// each first line and building the sorted overview) against a bare walk over the same
// tree that reads each first line; prints both rates and their ratio at the end.

#include "bench/RateReporter.h"
#include "common/ordermanager/OrderManagerProfile.h"
#include "common/ordermanager/OrderOverview.h"
#include "common/orders/OrderFileLists.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// 500 users with 40 protocols each make 20,000. The expected count and both item rates derive from
// these constants, so a change here carries through all of them.
constexpr int kUsers = 500;
constexpr int kProtocolsPerUser = 40;
constexpr int kProtocols = kUsers * kProtocolsPerUser;

// The order directory tree, made once: 10 computers with 50 users each, each protocol with
// a header line and a few table lines; half open, half done.
const QTemporaryDir& orderTree()
{
    // The directory is declared before the flag because the lambda below writes into it. Both are
    // function statics, so the first caller builds the tree and later calls only return it. The
    // tree is removed when the program exits.
    static QTemporaryDir dir;
    static const bool made = [] {
        for (int user = 0; user < kUsers; ++user) {
            const QString computer = QStringLiteral("R%1").arg(user % 10);
            const QString name = QStringLiteral("user%1").arg(user);
            const QString folder = dir.filePath(computer + QLatin1Char('/') + name);
            QDir().mkpath(folder);
            for (int n = 0; n < kProtocolsPerUser; ++n) {
                QFile file(folder + QStringLiteral("/PlotKVP26%1040506%2.txt")
                                        .arg(n % 12 + 1, 2, 10, QLatin1Char('0'))
                                        .arg(n, 2, 10, QLatin1Char('0')));
                file.open(QIODevice::WriteOnly);
                // The last field is n % 2: user 123 with n = 5 gets
                // "R3/user123/Kunde/KVP/Inhaus/1", and n = 6 ends in 0. That gives 20 of each per
                // folder, which the count check relies on.
                file.write((computer + QLatin1Char('/') + name + QStringLiteral("/Kunde/KVP/Inhaus/%1\r\n").arg(n % 2))
                               .toLatin1());
                file.write(QByteArray(80, '_') + "\r\n||C:\\Zeichnungen\\Welle.dft\r\n");
            }
        }
        // This branch holds no files, so it gives the walks extra folders to visit without
        // changing the number of protocols.
        QDir().mkpath(dir.filePath(QStringLiteral("Auftragsarchiv/2603/K")));
        return true;
    }();
    (void)made;
    return dir;
}

void AllUsersOverview(benchmark::State& state)
{
    // Fetching the path before the loop keeps the building of the tree out of the measured time,
    // whichever benchmark runs first.
    const QString root = orderTree().path();
    const ordermanager::OrderManagerProfile& profile = ordermanager::profileFor(orders::Program::Brenvik);
    ordermanager::OverviewView view;
    view.allUsers = true;
    view.openView = false;
    for (auto _ : state) {
        // List, count and recordset are new in each pass, so nothing collected earlier carries
        // over.
        orders::OrderFileList list;
        qsizetype count = 0;
        orders::CollectOrderFiles(root, list, count, [](const QString&, int) {});
        std::unique_ptr<db::Recordset> rsOrders = ordermanager::newOrderOverview();
        ordermanager::fillOrderOverview(*rsOrders, list, count, profile, view);
        // Only one of the two states may appear in this view, so 20,000 / 2 = 10,000 rows are
        // expected. Any other number turns the result into an error instead of a rate.
        if (rsOrders->recordCount() != kProtocols / 2)
            state.SkipWithError("wrong count");
    }
    // Counts all collected protocols, not just the 10,000 shown, so that the rate has the same
    // unit as the bare walk's.
    state.SetItemsProcessed(state.iterations() * kProtocols);
}
BENCHMARK(AllUsersOverview)->Unit(benchmark::kMillisecond);

void BareWalkReadingFirstLines(benchmark::State& state)
{
    const QString root = orderTree().path();
    for (auto _ : state) {
        qsizetype done = 0;
        QDirIterator it(root, {QStringLiteral("*.txt")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            // readLine keeps the line break; trimming it lets endsWith see the state digit.
            if (file.open(QIODevice::ReadOnly) && file.readLine().trimmed().endsWith('1'))
                ++done;
        }
        // Keeps the compiler from dropping the counting as unused work.
        benchmark::DoNotOptimize(done);
    }
    state.SetItemsProcessed(state.iterations() * kProtocols);
}
BENCHMARK(BareWalkReadingFirstLines)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must match the registered functions. Without a positive ratio, no summary line is
    // printed.
    if (const RateComparison c = reporter.compare("AllUsersOverview", "BareWalkReadingFirstLines"); c.ratio > 0)
        std::printf("overview: %.0f protocols/s, bare walk: %.0f protocols/s, the overview takes %.2f times as long\n",
                    c.rate, c.baselineRate, c.ratio);
    benchmark::Shutdown();
    return 0;
}
