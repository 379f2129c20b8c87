// The work list's database sources "Keine Zeichnung" and "Doppelter oder mehrfacher
// Dateiname" over 100,000 part rows (every second one on a drawing, every hundredth file
// name under two paths), each against one hand-written query that gives the same paths,
// appended as the same work-list rows. Prints rows per second of both and their ratio.

#include "bench/RateReporter.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "quandor/worklist/DatabaseSources.h"
#include "quandor/worklist/WorkListTable.h"
#include "schema/Schema.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Times two database searches of the work list against plain SQL on one shared generated database.
// Each benchmark hands measure() a callable that fills a new work list and returns its row count,
// and measure() compares that count with the number the generated data must give. Both sides of a
// pair count kRows items per iteration, whatever number of rows they return, so their rates differ
// by time alone. main() then pairs the results by benchmark name.
constexpr int kRows = 100000;

const db::Connection& database()
{
    // Declared before the connection and so destroyed after it, as static objects go in reverse
    // order: the folder has to outlive the database file opened in it.
    static QTemporaryDir folder;
    static const db::Connection connection = [] {
        db::Connection made = schema::createDatabase(folder.filePath(QStringLiteral("Kelvana.kvdb")));
        db::Transaction writing(made);
        for (int n = 0; n < kRows; ++n) {
            // Row 101 takes the name of row 100, Teil100.par, but lies in /cad/P1/ while row 100
            // lies in /cad/P0/. This gives 1,000 names with two paths each; with equal directories
            // the pair would share one path and no longer count as a duplicate.
            const QString name = QStringLiteral("Teil%1.par").arg(n % 100 == 1 ? n - 1 : n);
            const QString path = QStringLiteral("/cad/P%1/").arg(n % 50) + name;
            made.execute(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) "
                                        "VALUES (?, '0', ?, ?)"),
                         {n, name, path});
            // Even rows get a link, which leaves the 50,000 odd ones without a drawing.
            if (n % 2 == 0)
                made.execute(QStringLiteral("INSERT INTO VerbindungDraftPart (PfadAssembPart) VALUES (?)"), {path});
        }
        writing.commit();
        return made;
    }();
    return connection;
}

int runSource(worklist::DatabaseSource source)
{
    auto list = worklist::newWorkList();
    auto preview = worklist::newWorkList();
    worklist::DatabaseSourceHooks hooks;
    hooks.escapePressed = [] { return false; };
    hooks.ZeitAngabe = [] {};
    hooks.UncToDrive = [](const QString& path) { return path; };
    hooks.rowEntered = [] {};
    hooks.groupCounted = [](int) {};
    hooks.report = [](const QString&, const QString& text, const std::exception&, bool) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    };
    worklist::DatabaseSources sources(database(), *list, preview.get(), hooks);
    sources.run(source);
    return list->recordCount();
}

int handWritten(const QString& sql)
{
    auto list = worklist::newWorkList();
    db::Recordset rows(database(), sql, {}, db::LockType::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        worklist::appendWorkListRow(*list, rows.field(0).textOrEmpty(), rows.field(1).textOrEmpty());
    return list->recordCount();
}

// Both queries select the name first and the path second, because handWritten() passes field 0 and
// field 1 on in that order.
const QString kWithoutDrawing = QStringLiteral(
    "SELECT Dateiname, filename FROM PartTabelle AS t WHERE NOT EXISTS "
    "(SELECT 1 FROM VerbindungDraftPart AS v WHERE v.PfadAssembPart = t.filename)");
// DISTINCT keeps out a name entered twice with the same path. The sorting puts the paths of one
// name next to each other.
const QString kDuplicates = QStringLiteral(
    "SELECT Dateiname, filename FROM PartTabelle WHERE Dateiname IN (SELECT Dateiname FROM PartTabelle "
    "GROUP BY Dateiname HAVING COUNT(DISTINCT filename) > 1) ORDER BY Dateiname");

void measure(benchmark::State& state, const std::function<int()>& run, int expected)
{
    for (auto _ : state)
        if (run() != expected)
            state.SkipWithError("wrong number of rows");
    state.SetItemsProcessed(state.iterations() * kRows);
}

void KeineZeichnung(benchmark::State& state)
{
    measure(state, [] { return runSource(worklist::DatabaseSource::OpNoUseDrawing); }, kRows / 2);
}
void KeineZeichnungHandWritten(benchmark::State& state)
{
    measure(state, [] { return handWritten(kWithoutDrawing); }, kRows / 2);
}
void DoppelterDateiname(benchmark::State& state)
{
    // Each group: its two paths and a separator row.
    measure(state, [] { return runSource(worklist::DatabaseSource::OpDoubleFileName); }, kRows / 100 * 3);
}
void DoppelterDateinameHandWritten(benchmark::State& state)
{
    // 1,000 names with two paths make 2,000 rows; the query yields no separators, hence the factor
    // 2 here.
    measure(state, [] { return handWritten(kDuplicates); }, kRows / 100 * 2);
}
BENCHMARK(KeineZeichnung)->Unit(benchmark::kMillisecond);
BENCHMARK(KeineZeichnungHandWritten)->Unit(benchmark::kMillisecond);
BENCHMARK(DoppelterDateiname)->Unit(benchmark::kMillisecond);
BENCHMARK(DoppelterDateinameHandWritten)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the database before the first benchmark, so that its 150,000 inserts fall into no
    // measured time.
    database();
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The baseline is found by appending "HandWritten" to the name, so the benchmark functions
    // have to keep this naming.
    for (const char* name : {"KeineZeichnung", "DoppelterDateiname"}) {
        if (const RateComparison c = reporter.compare(name, std::string(name) + "HandWritten"); c.rate > 0)
            std::printf("%s: %.2fx the time of the hand-written query\n", name, c.ratio);
    }
    return 0;
}
