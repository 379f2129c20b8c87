// The browser's quick filters on five document tables of 100,000 documents each: per
// table a date filter (changed on or after a day, by the user), a two-text filter
// (document name at the start, file name inside) and lifting every filter, against a
// hand-written loop over the same rows held in plain structures that matches the same
// way. Prints the time ratio and the time per table at the end.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/ScriptedUi.h"
#include "tormida/browser/BrowserTestHooks.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/filterengine/QuickFilters.h"
#include "tormida/startup/TormidaState.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

// Times two routes to the same answers in one process: the browser window filtering its loaded
// recordsets, and plain loops over copies of the same rows. Both draw on the shared filterDatabase
// and load their rows before the timed loop, so reading the tables stays out of the measurement. A
// pass over the five tables counts as five items, which makes the rates tables per second. The
// counters "date" and "text" show whether both sides pass the same number of rows, and main has
// the reporter relate the two rates by benchmark name.
constexpr int kRows = 100000;
constexpr int kFileTables = 5;
const QStringList kTables{"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"};
const QDate kChangedFrom(2020, 1, 1);
const QString kUser = QStringLiteral("MEIER");  // the rows say "meier"

// Built on the first call and kept to the end of the process, so the benchmark that runs first
// builds it in its untimed setup.
DocumentDatabase& filterDatabase()
{
    static DocumentDatabase instance(kRows, kTables);
    return instance;
}

filterengine::QuickFilters dateFilters()
{
    filterengine::QuickFilters filters;
    filterengine::AssignQuickFilterSlot(1, filters, kChangedFrom, QStringLiteral("Geaendert"));
    filterengine::AssignQuickFilterSlot(2, filters, kUser, QStringLiteral("Bearbeiter"));
    return filters;
}

filterengine::QuickFilters textFilters()
{
    filterengine::QuickFilters filters;
    // HandWrittenQuickFilters holds these two patterns as its bare prefix and inside, so a change
    // here needs the same change there.
    filters[0] = {QStringLiteral("DokuBez"), QStringLiteral("doc-01*"), 1};
    filters[1] = {QStringLiteral("Dateiname"), QStringLiteral("*42*"), 11};
    return filters;
}

void BrowserQuickFilters(benchmark::State& state)
{
    ui::ScriptedUi ui;
    TormidaState finder;
    finder.ui = &ui;
    finder.Filter.ui = &ui;
    finder.DbConnection = filterDatabase().connection;
    finder.UserName = kUser;
    browser::FormDAZada window(finder);
    browser::recordBrowserHookCalls(window.hooks);
    window.resize(850, 600);
    window.show();
    // loadTable is given 1 to 5, while ApplyQuickFilter and TypeRecordset below are indexed 0 to
    // 4.
    for (int table = 1; table <= kFileTables; ++table)
        window.loadTable(table);
    const filterengine::QuickFilters byDate = dateFilters();
    const filterengine::QuickFilters byText = textFilters();
    int passedDate = 0;
    int passedText = 0;
    for (auto _ : state) {
        for (int tab = 0; tab < kFileTables; ++tab) {
            window.ApplyQuickFilter(2, byDate, tab);
            // Overwritten for each table, so the counter ends up with the last table's count, not
            // a sum over the five.
            passedDate = finder.TypeRecordset[size_t(tab)]->recordCount();
            window.ApplyQuickFilter(2, byText, tab);
            passedText = finder.TypeRecordset[size_t(tab)]->recordCount();
        }
        // Called once after all five tabs. Events pending by then, such as repaints, are handled
        // inside the timed pass.
        window.ResetFilters();
        QApplication::processEvents();
    }
    state.counters["date"] = passedDate;
    state.counters["text"] = passedText;
    state.SetItemsProcessed(state.iterations() * kFileTables);
}
// The fixed count becomes part of the reported name, "BrowserQuickFilters/iterations:5", which
// main must spell the same way.
BENCHMARK(BrowserQuickFilters)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same three steps written by hand over rows held as plain structures: case-blind
// comparisons on ASCII bytes, dates as ISO text.
void HandWrittenQuickFilters(benchmark::State& state)
{
    struct Row {
        QByteArray dokuBez;  // lower case
        QByteArray dateiname;  // lower case
        QByteArray bearbeiter;  // lower case
        QByteArray geaendert;  // ISO text
    };
    std::vector<std::vector<Row>> tables;
    for (const QString& table : kTables) {
        std::vector<Row> rows;
        // Joining with '' makes SQLite return Geaendert as text, which the byte comparison with
        // from relies on.
        db::Recordset documents(filterDatabase().connection,
                                "SELECT DokuBez, Dateiname, Bearbeiter, Geaendert || '' FROM " + table);
        for (; !documents.eof(); documents.moveNext())
            rows.push_back({documents.field(0).text().toLower().toUtf8(), documents.field(1).text().toLower().toUtf8(),
                            documents.field(2).text().toLower().toUtf8(), documents.field(3).text().toUtf8()});
        tables.push_back(std::move(rows));
    }
    // ISO text runs from the year down in padded fields, so byte order is time order, and >= lets
    // midnight of 1 January 2020 itself pass.
    const QByteArray from = runtime::isoDateTimeText(QDateTime(kChangedFrom, QTime(0, 0))).toUtf8();
    const QByteArray user = kUser.toLower().toUtf8();
    const QByteArray prefix("doc-01");
    const QByteArray inside("42");
    int passedDate = 0;
    int passedText = 0;
    for (auto _ : state) {
        for (const std::vector<Row>& rows : tables) {
            std::vector<uint32_t> shown;
            for (uint32_t i = 0; i < rows.size(); ++i)
                if (rows[i].geaendert >= from && rows[i].bearbeiter == user)
                    shown.push_back(i);
            passedDate = int(shown.size());
            // clear keeps the capacity, so the text filter reuses the memory the date filter grew.
            shown.clear();
            for (uint32_t i = 0; i < rows.size(); ++i)
                if (rows[i].dokuBez.startsWith(prefix) && rows[i].dateiname.contains(inside))
                    shown.push_back(i);
            passedText = int(shown.size());
            // Stands for lifting the filters: every row index is listed, 0 to 99,999 for 100,000
            // rows. DoNotOptimize keeps the otherwise unused list from being dropped.
            std::vector<uint32_t> all(rows.size());
            std::iota(all.begin(), all.end(), 0u);
            benchmark::DoNotOptimize(all.data());
        }
    }
    state.counters["date"] = passedDate;
    state.counters["text"] = passedText;
    state.SetItemsProcessed(state.iterations() * kFileTables);
}
BENCHMARK(HandWrittenQuickFilters)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application is constructed, so the variable has to be
    // set before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // As items are tables, 1000 / rate is milliseconds per table: a pass of 200 ms gives 25
    // tables/s, hence 40 ms.
    if (const RateComparison c = reporter.compare("BrowserQuickFilters/iterations:5", "HandWrittenQuickFilters");
        c.ratio > 0)
        std::printf("quick filters: the browser takes %.2f times as long as the hand-written loop, %.1f ms per table\n",
                    c.ratio, 1000.0 / c.rate);
    benchmark::Shutdown();
    return 0;
}
