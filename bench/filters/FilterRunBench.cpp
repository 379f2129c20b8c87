// The finder's filter run over a part table of 100,000 documents: on the property page
// three criteria whose full stage leaves no row, so that one stage falls back; on the
// user-defined page two name/value pairs over five user-defined rows per document. Each
// against a hand-written loop that decides the same way over the same rows in plain
// structures (on the user-defined page it reads them, and the documents taken, through
// the bare SQLite interface, as the run reads the database). Prints the time ratios and
// the times at the end.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "platform/db/Collation.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/ScriptedUi.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/OpenTypeRecordset.h"
#include "tormida/startup/TormidaState.h"

#include <QApplication>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <strings.h>
#include <string>
#include <vector>

namespace {

constexpr int kDocuments = 100000;
const QDate kCreatedFrom(2030, 1, 1);  // later than every document: the third stage is empty

// The user-defined rows of document i: five properties, "Farbe" red for every fourth
// document and "Form" round for every second.
struct UserDefRow {
    QString name;
    QString value;
};
std::vector<UserDefRow> userDefRowsOf(int i)
{
    return {{"Farbe", i % 4 == 0 ? "rot" : "blau"},
            {"Form", i % 2 == 0 ? "rund" : "eckig"},
            {"Werkstoff", "S235JR"},
            {"Lieferant", QString("Lieferant %1").arg(i % 50)},
            {"Prüfung", "ja"}};
}

DocumentDatabase& runDatabase()
{
    static DocumentDatabase* instance = [] {
        auto* database = new DocumentDatabase(kDocuments);
        db::Transaction transaction(database->connection);
        for (int i = 0; i < kDocuments; ++i) {
            const QVariantList document = DocumentDatabase::row(i);
            for (const UserDefRow& row : userDefRowsOf(i))
                database->connection.execute("INSERT INTO PartTabelleBenutzDef (DokuBez, RevBez, Name, Wert, Status) "
                                             "VALUES (?, ?, ?, ?, ?)",
                                             {document[0], document[1], row.name, row.value, document[7]});
        }
        transaction.commit();
        return database;
    }();
    return *instance;
}

// The finder with its main window on the part table; the browser's share of the run
// does nothing but name the part table.
struct Finder {
    Finder()
    {
        state.ui = &ui;
        state.Filter.ui = &ui;
        state.DbConnection = runDatabase().connection;
        state.TypeRecordset[0] = std::make_shared<db::Recordset>();
        mainwindow::OpenTypeRecordset(state.DbConnection, ui, nullptr, state.TypeMode[0], "PartTabelle",
                                      *state.TypeRecordset[0], state.TypeRecordCount[0], QString());
        window = std::make_unique<MDIForm1>(state);
        window->hooks.BrowserShownTab = [] { return 0; };
        window->hooks.ShowFilterResult = [](int, db::Recordset*) {};
        window->hooks.CmFilternMDIGridClick = [] {};
        filterengine::CreateFilterInfoRecordsets(state.Filter, state.Filter.FilterInfoRecordset);
    }
    ui::ScriptedUi ui;
    TormidaState state;
    std::unique_ptr<MDIForm1> window;
};

void FilterRunPropertyPage(benchmark::State& benchmarkState)
{
    Finder finder;
    filterengine::FilterModel& filter = finder.state.Filter;
    filter.windows.SSTabDGFilterTab = 0;
    int shown = 0;
    for (auto _ : benchmarkState) {
        filter.FilterArray[0][0] = {"Projekt", "P1*", 0};
        filter.FilterArray[0][1] = {"Material", "S235*", 0};
        filter.FilterArray[0][2] = {"Erstellt", kCreatedFrom, 20};
        filter.FilterCount[0] = 3;
        finder.ui.queueAnswer(ui::Answer::Ok);  // stage 3 leaves no row
        finder.window->FilterEigenMerkBenutzDef();
        shown = finder.state.TypeRecordset[0]->recordCount();
    }
    benchmarkState.counters["shown"] = shown;
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(FilterRunPropertyPage)->Unit(benchmark::kMillisecond);

void HandWrittenPropertyPage(benchmark::State& benchmarkState)
{
    struct Row {
        QByteArray projekt;  // lower case
        QByteArray material;  // lower case
        QByteArray erstellt;  // ISO text
    };
    std::vector<Row> rows;
    db::Recordset documents(runDatabase().connection, "SELECT Projekt, Material, Erstellt || '' FROM PartTabelle");
    for (; !documents.eof(); documents.moveNext())
        rows.push_back({documents.field(0).text().toLower().toUtf8(), documents.field(1).text().toLower().toUtf8(),
                        documents.field(2).text().toUtf8()});
    const QByteArray from = runtime::isoDateTimeText(QDateTime(kCreatedFrom, QTime(0, 0))).toUtf8();
    int shown = 0;
    for (auto _ : benchmarkState) {
        std::vector<uint32_t> passed;
        for (uint32_t i = 0; i < rows.size(); ++i)
            if (rows[i].projekt.startsWith("p1") && rows[i].material.startsWith("s235") && rows[i].erstellt >= from)
                passed.push_back(i);
        if (passed.empty())
            for (uint32_t i = 0; i < rows.size(); ++i)
                if (rows[i].projekt.startsWith("p1") && rows[i].material.startsWith("s235"))
                    passed.push_back(i);
        shown = int(passed.size());
        benchmark::DoNotOptimize(passed.data());
    }
    benchmarkState.counters["shown"] = shown;
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(HandWrittenPropertyPage)->Unit(benchmark::kMillisecond);

void FilterRunUserDefPage(benchmark::State& benchmarkState)
{
    Finder finder;
    filterengine::FilterModel& filter = finder.state.Filter;
    filter.windows.SSTabDGFilterTab = 2;
    int found = 0;
    for (auto _ : benchmarkState) {
        filter.FilterArray[0][0] = {QString(), "Farbe", "rot"};
        filter.FilterArray[0][1] = {QString(), "Form", "run*"};
        filter.FilterCount[0] = 2;
        finder.window->FilterEigenMerkBenutzDef();
        found = filter.FilterResultRecordset[0]->recordCount();
    }
    benchmarkState.counters["found"] = found;
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(FilterRunUserDefPage)->Unit(benchmark::kMillisecond)->MinTime(5);

// The same pass written by hand on the bare SQLite interface: the user-defined rows
// stepped into plain structures, each taken document read by one statement prepared once.
void HandWrittenUserDefPage(benchmark::State& benchmarkState)
{
    struct Row {
        std::string dokuBez;
        std::string revBez;
        std::string name;
        std::string value;
    };
    const auto text = [](sqlite3_stmt* statement, int column) {
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return std::string(bytes ? bytes : "");
    };
    const auto lower = [](std::string value) {
        std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return std::tolower(c); });
        return value;
    };
    sqlite3* handle = nullptr;
    sqlite3_open_v2(runDatabase().path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    // The schema's collation, in whose order the indexes lie.
    db::registerTextCollation(handle);
    int found = 0;
    for (auto _ : benchmarkState) {
        sqlite3_exec(handle, "BEGIN", nullptr, nullptr, nullptr);  // one shared lock for the pass
        std::vector<Row> rows;
        sqlite3_stmt* scan = nullptr;
        sqlite3_prepare_v2(handle,
                           "SELECT DokuBez, RevBez, Name, Wert, Projekt, Autor, Bearbeiter, Material "
                           "FROM PartTabelleBenutzDef ORDER BY DokuBez, RevBez",
                           -1, &scan, nullptr);
        while (sqlite3_step(scan) == SQLITE_ROW)
            rows.push_back({text(scan, 0), text(scan, 1), text(scan, 2), text(scan, 3)});
        sqlite3_finalize(scan);
        sqlite3_stmt* document = nullptr;
        sqlite3_prepare_v2(handle, "SELECT DISTINCT * FROM PartTabelle WHERE DokuBez = ? AND RevBez = ?", -1, &document,
                           nullptr);
        std::vector<std::vector<QVariant>> result;
        int met = 0;
        const Row* last = nullptr;
        const Row* taken = nullptr;
        for (const Row& row : rows) {
            if (!last || row.dokuBez != last->dokuBez || row.revBez != last->revBez)
                met = 0;
            last = &row;
            const std::string name = lower(row.name);
            if ((name == "farbe" && lower(row.value) == "rot") || (name == "form" && lower(row.value.substr(0, 3)) == "run"))
                ++met;
            if (met == 2 && (!taken || row.dokuBez != taken->dokuBez || row.revBez != taken->revBez)) {
                sqlite3_bind_text(document, 1, row.dokuBez.c_str(), -1, SQLITE_STATIC);
                sqlite3_bind_text(document, 2, row.revBez.c_str(), -1, SQLITE_STATIC);
                if (sqlite3_step(document) == SQLITE_ROW) {
                    std::vector<QVariant> values;
                    for (int column = 0; column < 42; ++column)
                        values.push_back(QString::fromStdString(text(document, column)));
                    result.push_back(std::move(values));
                }
                sqlite3_reset(document);
                taken = &row;
            }
        }
        sqlite3_finalize(document);
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        found = int(result.size());
        benchmark::DoNotOptimize(result.data());
    }
    sqlite3_close(handle);
    benchmarkState.counters["found"] = found;
    benchmarkState.SetItemsProcessed(benchmarkState.iterations() * kDocuments);
}
BENCHMARK(HandWrittenUserDefPage)->Unit(benchmark::kMillisecond)->MinTime(5);

}  // namespace

int main(int argc, char** argv)
{
    runtime::Clock::readZoneOnce();  // as the programs start
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const RateComparison c = reporter.compare("FilterRunPropertyPage", "HandWrittenPropertyPage"); c.ratio > 0)
        std::printf("filter run, property page: %.2f times the hand-written loop, %.1f ms per run\n", c.ratio,
                    kDocuments * 1000.0 / c.rate);
    if (const RateComparison c =
            reporter.compare("FilterRunUserDefPage/min_time:5.000", "HandWrittenUserDefPage/min_time:5.000");
        c.ratio > 0)
        std::printf("filter run, user-defined page: %.2f times the hand-written loop, %.1f ms per run\n", c.ratio,
                    kDocuments * 1000.0 / c.rate);
    benchmark::Shutdown();
    return 0;
}
