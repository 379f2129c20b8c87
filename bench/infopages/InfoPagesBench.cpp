// The extended nodes and the general page of a part with 1,000 user-defined-property rows
// (500 of them dispatches) in a database of 100,000 parts, against bare indexed queries
// of the same rows in the same run. Prints the time ratio at the end.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ScriptedUi.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/infopages/InfoPages.h"
#include "tormida/startup/TormidaState.h"

#include <QApplication>
#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Both benchmarks work on one database that the first of them to run builds before its timed loop.
// The bare one steps through four queries with stepOver; the other lets InfoPages fill a tree node
// and the general page of a browser window for the same part. Each counts one pass as one item, so
// the two rates can be set against each other in main, which prints their ratio once both have
// run. The property rows written here decide how much both sides have to read.
constexpr int kParts = 100000;
constexpr int kProperties = 1000;
const QString kPart = QStringLiteral("DOC-000042");

// The shared builder's parts, with the one part's property rows, every second one a
// dispatch to one of ten recipients.
DocumentDatabase& pagesDatabase()
{
    // Built by the lambda on the first call and not deleted afterwards, so references to the
    // database and its connection stay valid until the process ends.
    static DocumentDatabase* instance = [] {
        auto* database = new DocumentDatabase(kParts);
        const db::Connection& connection = database->connection;
        // All inserts share one transaction, which spares a commit for each of the 1,010 rows.
        db::Transaction transaction(connection);
        for (int recipient = 0; recipient < 10; ++recipient)
            connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung) VALUES (?)"),
                               {QStringLiteral("Empfänger %1").arg(recipient)});
        for (int i = 0; i < kProperties; ++i) {
            const bool dispatch = i % 2 == 0;
            // Dispatches have an even i, so i % 10 gives 0, 2, 4, 6 or 8, and each of these
            // recipients gets 100 rows. The name equals a Kennung inserted above.
            const QString name = dispatch ? QStringLiteral("Empfänger %1").arg(i % 10) : QStringLiteral("Eigenschaft %1").arg(i);
            // yymmdd, then hhmmss: a valid stamp for every row.
            const QString stamp = QStringLiteral("06%1%2").arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(10 + i % 18)
                                  + QStringLiteral("12%1%2").arg(i % 60, 2, 10, QLatin1Char('0')).arg(i / 60 % 60, 2, 10, QLatin1Char('0'));
            // For i = 62 the stamp is 060318 and 120201, which gives
            // /orders/pc/user/Versand060318120201.txt. The last four digits are i % 60 and i / 60,
            // so no two of the 1,000 rows share a stamp.
            const QString value = dispatch ? QStringLiteral("/orders/pc/user/Versand") + stamp + QStringLiteral(".txt")
                                           : QStringLiteral("Wert %1").arg(i);
            connection.execute(QStringLiteral("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert) "
                                              "VALUES (?, 'A', ?, ?)"),
                               {kPart, name, value});
        }
        transaction.commit();
        return database;
    }();
    return *instance;
}

// Runs the query afresh on each call and reads the first column of each row up to the end;
// DoNotOptimize keeps the compiler from dropping the reads.
void stepOver(const db::Connection& connection, const QString& sql, const QVariantList& values)
{
    db::Recordset rows(connection, sql, values, db::LockType::ReadOnly);
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        benchmark::DoNotOptimize(rows.value(0));
}

void BareIndexedQueries(benchmark::State& state)
{
    const db::Connection& connection = pagesDatabase().connection;
    const QString properties = QStringLiteral(
        "SELECT DISTINCT Name, Wert FROM PartTabelleBenutzDef WHERE DokuBez = ? AND RevBez = ?");
    for (auto _ : state) {
        // No two property rows agree in both Name and Wert, so DISTINCT drops none of the 1,000.
        stepOver(connection, properties, {kPart, QStringLiteral("A")});  // the properties page
        stepOver(connection, properties, {kPart, QStringLiteral("A")});  // the dispatch page
        stepOver(connection, QStringLiteral("SELECT DISTINCT ZusDokuDateiname, ZusDokufilename FROM "
                                            "VerbindungPartZusDoku WHERE Dokufilename = ?"),
                 {QStringLiteral("/cad/DOC-000042.par")});
        stepOver(connection, QStringLiteral("SELECT DISTINCT RevBez FROM PartTabelle WHERE DokuBez = ?"), {kPart});
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BareIndexedQueries)->Unit(benchmark::kMillisecond)->Iterations(20);

void ExtendedNodesAndGeneralPage(benchmark::State& state)
{
    ui::ScriptedUi ui;
    TormidaState finder;
    finder.ui = &ui;
    finder.Filter.ui = &ui;
    finder.DbConnection = pagesDatabase().connection;
    finder.TreeviewOptions.fill(true);
    // The window and the pages are built on finder and declared after it, so they are destroyed
    // before it.
    browser::FormDAZada window(finder);
    infopages::InfoPages pages(finder, window);
    db::Recordset part(finder.DbConnection, QStringLiteral("SELECT * FROM PartTabelle WHERE DokuBez = ?"), {kPart},
                       db::LockType::ReadOnly);
    // The part's row is read once before the loop, so this query is not in the measured time.
    browser::readDocumentRow(part, 1, window.BrowserDocumentRecord[0]);
    QTreeWidget* tree = window.TreeView[0];
    for (auto _ : state) {
        // clear() deletes the root of the previous pass with its children; without it the tree
        // would gain another root in each pass. The new root belongs to the tree.
        tree->clear();
        auto* root = new QTreeWidgetItem(tree);
        root->setText(0, QStringLiteral("Eigenschaften"));
        pages.forgetShownRow(1);
        pages.BuildExtendedNodes(1, root);
        pages.FillGeneralPage(1, QStringLiteral("PartTabelle"));
        benchmark::DoNotOptimize(root->childCount());
    }
    // Read after the loop, when the tree holds just the root of the last pass.
    state.counters["nodes"] = tree->topLevelItem(0)->childCount();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ExtendedNodesAndGeneralPage)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    // Has to precede QApplication, which picks its platform plugin when it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The library appends "/iterations:20" to the name because the count is fixed at registration;
    // a new count there has to be repeated in these strings.
    if (const double ratio = reporter.compare("ExtendedNodesAndGeneralPage/iterations:20", "BareIndexedQueries/iterations:20").ratio; ratio > 0)
        std::printf("infopages: extended nodes and general page take %.2f times as long as the bare queries\n", ratio);
    benchmark::Shutdown();
    return 0;
}
