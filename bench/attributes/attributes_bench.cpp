// The workbench's value lists on large tables: the seven property lists over a
// 100,000-row document table (5,000 distinct values per column) and level C of the
// structure tree over a 20,000-row structure table, each against the same SELECT
// DISTINCT statements stepped directly on SQLite. Prints both ratios at the end.

#include "bench/RateReporter.h"
#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ScriptedUi.h"
#include "schema/Schema.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int kDocuments = 100000;
constexpr int kDistinct = 5000;
constexpr int kStructureRows = 20000;

const char* const kPropertyStatements[] = {
    "SELECT DISTINCT \"Projekt\" FROM \"PartTabelle\" WHERE \"Projekt\" NOT LIKE '' AND \"Projekt\" NOT LIKE ' '",
    "SELECT DISTINCT \"Material\" FROM \"Material\" WHERE \"Material\" NOT LIKE '' AND \"Material\" NOT LIKE ' '",
    "SELECT DISTINCT \"Titel\" FROM \"PartTabelle\" WHERE \"Titel\" NOT LIKE '' AND \"Titel\" NOT LIKE ' '",
    "SELECT DISTINCT \"Thema\" FROM \"PartTabelle\" WHERE \"Thema\" NOT LIKE '' AND \"Thema\" NOT LIKE ' '",
    "SELECT DISTINCT \"Manager\" FROM \"PartTabelle\" WHERE \"Manager\" NOT LIKE '' AND \"Manager\" NOT LIKE ' '",
    "SELECT DISTINCT \"Firma\" FROM \"PartTabelle\" WHERE \"Firma\" NOT LIKE '' AND \"Firma\" NOT LIKE ' '",
    "SELECT DISTINCT \"Kategorie\" FROM \"PartTabelle\" WHERE \"Kategorie\" NOT LIKE '' AND \"Kategorie\" NOT LIKE ' '"};
const char* const kLevelCStatement = "SELECT DISTINCT Hauptmerkmal_C FROM \"PartStrukturMerkmale\"";

struct Fixture {
    Fixture()
    {
        path = folder.filePath(QStringLiteral("Kelvana.kvdb"));
        state.DbConnection = schema::createDatabase(path);
        db::Transaction write(state.DbConnection);
        for (int i = 0; i < kDocuments; ++i) {
            const QString value = QStringLiteral("Wert %1").arg(i % kDistinct);
            state.DbConnection.execute(
                QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Projekt, Titel, Thema, Manager, Firma, "
                               "Kategorie) VALUES (?, '0', ?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("DOC-%1").arg(i), value, value, value, value, value, value});
        }
        for (int i = 0; i < kDistinct; ++i)
            state.DbConnection.execute(QStringLiteral("INSERT INTO Material (Material) VALUES (?)"),
                                       {QStringLiteral("Werkstoff %1").arg(i)});
        for (int i = 0; i < kStructureRows; ++i)
            state.DbConnection.execute(
                QStringLiteral("INSERT INTO PartStrukturMerkmale (Hauptmerkmal_C, Hauptmerkmal_D) VALUES (?, ?)"),
                {QStringLiteral("C%1").arg(i % kDistinct), QStringLiteral("D%1").arg(i)});
        write.commit();
        state.ui = &ui;
        state.AuxTableNames[startup::StrukturMerkmale][startup::AuxPart] = QStringLiteral("PartStrukturMerkmale");
        form = std::make_unique<FormDozezazAZ>(state);
        registers = new attributes::AttributeRegisters(state, *form);
        for (QCheckBox* mark : form->ChEigen)
            mark->setCheckState(Qt::Checked);
        state.StructureTableName = QStringLiteral("PartStrukturMerkmale");
    }

    QTemporaryDir folder;
    QString path;
    ui::ScriptedUi ui;
    BrenvikState state;
    std::unique_ptr<FormDozezazAZ> form;
    attributes::AttributeRegisters* registers = nullptr;
};

Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// Steps the statements directly and touches every value, as a list needs them.
void stepDirectly(benchmark::State& state, const char* const* statements, int count)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(fixture().path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    // The database's text columns sort by a case-blind collation; ASCII case folding stands in.
    sqlite3_create_collation(handle, "NOCASE_DE", SQLITE_UTF8, nullptr,
                             [](void*, int n1, const void* a, int n2, const void* b) {
                                 const int common = sqlite3_strnicmp(static_cast<const char*>(a),
                                                                     static_cast<const char*>(b), std::min(n1, n2));
                                 return common != 0 ? common : n1 - n2;
                             });
    for (auto _ : state) {
        int64_t rows = 0;
        for (int s = 0; s < count; ++s) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(handle, statements[s], -1, &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
                ++rows;
            }
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(handle);
    state.SetItemsProcessed(state.iterations());
}

void PropertyListsDirect(benchmark::State& state)
{
    stepDirectly(state, kPropertyStatements, 7);
}
BENCHMARK(PropertyListsDirect)->Unit(benchmark::kMillisecond);

void PropertyLists(benchmark::State& state)
{
    for (auto _ : state)
        fixture().registers->ComboListenEigenschaft(QStringLiteral("PartTabelle"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PropertyLists)->Unit(benchmark::kMillisecond);

void PropertyRecordsets(benchmark::State& state)
{
    for (auto _ : state)
        for (const char* statement : kPropertyStatements)
            benchmark::DoNotOptimize(
                db::Recordset(fixture().state.DbConnection, QString::fromUtf8(statement), {}, db::LockType::ReadOnly)
                    .recordCount());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PropertyRecordsets)->Unit(benchmark::kMillisecond);

void LevelCDirect(benchmark::State& state)
{
    stepDirectly(state, &kLevelCStatement, 1);
}
BENCHMARK(LevelCDirect)->Unit(benchmark::kMillisecond);

void LevelC(benchmark::State& state)
{
    for (auto _ : state)
        fixture().registers->TreeViewStrukturMerkC();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(LevelC)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    fixture();
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::pair<const char*, const char*> pairs[] = {{"PropertyLists", "PropertyListsDirect"},
                                                         {"LevelC", "LevelCDirect"}};
    for (const auto& [lists, direct] : pairs) {
        const double ours = reporter.rate(lists);
        const double bare = reporter.rate(direct);
        if (ours > 0 && bare > 0)
            std::printf("%s: %.2f ms, direct: %.2f ms, %.2f times as long\n", lists, 1000 / ours, 1000 / bare,
                        bare / ours);
    }
    fixture().form.reset();
    benchmark::Shutdown();
    return 0;
}
