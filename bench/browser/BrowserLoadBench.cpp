// The browser's load of a part table of 100,000 documents (rights clause, count, grid
// bound, first row shown) against a bare recordset open of the same rows by the same
// statement, and its load of a part table of 50,000 documents of which nearly half have
// names that begin with an umlaut or "ß". Prints the time ratio at the end.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ScriptedUi.h"
#include "tormida/browser/BrowserTestHooks.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/mainwindow/OpenTypeRecordset.h"
#include "tormida/startup/TormidaState.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kBrowserRows = 100000;
constexpr int kGermanRows = 50000;
// The rights of a user who sees every status but 5.
const QString kRightsClause = QStringLiteral(
    " WHERE (Status = 0 OR Status = 1 OR Status = 2 OR Status = 3 OR Status = 4)");

DocumentDatabase& browserDatabase()
{
    static DocumentDatabase instance(kBrowserRows);
    return instance;
}

// Names as an office keeps them: 9 of every 20 begin with "Ä", "Ö", "Ü" or "ß", in
// either letter case, the others with a plain letter.
DocumentDatabase& germanNamesDatabase()
{
    static DocumentDatabase* instance = [] {
        auto* database = new DocumentDatabase(kGermanRows);
        const QStringList beginnings = {"Ärmel", "öse", "Übergang", "ßchraube", "äußere Hülse", "Ölwanne", "über",
                                        "Ärger", "Öffnung", "Achse", "welle", "Zylinder", "Lager", "mutter",
                                        "Schraube", "Strasse", "Deckel", "Flansch", "Hebel", "Rohr"};
        db::Transaction transaction(database->connection);
        for (int i = 0; i < kGermanRows; ++i) {
            const QString name = beginnings[i % beginnings.size()] + QStringLiteral(" %1").arg(i, 6, 10, QLatin1Char('0'));
            database->connection.execute(QStringLiteral("UPDATE PartTabelle SET DokuBez = ? WHERE DokuBez = ?"),
                                         {name, DocumentDatabase::row(i).first()});
        }
        transaction.commit();
        return database;
    }();
    return *instance;
}

void BareRecordsetOpen(benchmark::State& state)
{
    const QString sql = mainwindow::typeRecordsetSql(QStringLiteral("PartTabelle"), kRightsClause);
    const db::Connection& connection = browserDatabase().connection;
    for (auto _ : state) {
        db::Recordset documents;
        documents.open(connection, sql, {}, db::LockType::ReadOnly);
        benchmark::DoNotOptimize(documents.recordCount());
    }
    state.SetItemsProcessed(state.iterations() * kBrowserRows);
}
BENCHMARK(BareRecordsetOpen)->Unit(benchmark::kMillisecond)->Iterations(4);

void loadPartTable(benchmark::State& state, const DocumentDatabase& database, int rows)
{
    ui::ScriptedUi ui;
    TormidaState finder;
    finder.ui = &ui;
    finder.Filter.ui = &ui;
    finder.DbConnection = database.connection;
    finder.RightsClause = kRightsClause;
    browser::FormDAZada window(finder);
    browser::recordBrowserHookCalls(window.hooks);
    window.resize(850, 600);
    window.show();
    for (auto _ : state) {
        window.LoadPartTable();
        QApplication::processEvents();
        benchmark::DoNotOptimize(finder.TypeRecordCount[0]);
    }
    state.counters["rows"] = finder.TypeRecordCount[0];
    state.SetItemsProcessed(state.iterations() * rows);
}

void BrowserLoadPartTable(benchmark::State& state)
{
    loadPartTable(state, browserDatabase(), kBrowserRows);
}
BENCHMARK(BrowserLoadPartTable)->Unit(benchmark::kMillisecond)->Iterations(4);

void BrowserLoadPartTableGermanNames(benchmark::State& state)
{
    loadPartTable(state, germanNamesDatabase(), kGermanRows);
}
BENCHMARK(BrowserLoadPartTableGermanNames)->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double load = reporter.compare("BrowserLoadPartTable", "BareRecordsetOpen").ratio; load > 0)
        std::printf("browser: loading the part table takes %.2f times as long as the bare recordset open\n", load);
    benchmark::Shutdown();
    return 0;
}
