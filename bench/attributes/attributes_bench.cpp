// The workbench's value lists on large tables: the seven property lists over a
// 100,000-row document table (5,000 distinct values per column), level C of the
// structure tree over a 20,000-row structure table, and the template walk of a document
// classified C to G without a template over a 100,000-row drawing table, each against
// the same statements stepped directly on SQLite. Prints the ratios at the end.

#include "bench/RateReporter.h"
#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/db/Collation.h"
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
#include <string>
#include <vector>

namespace {

// Document row i holds value i % kDistinct, so each value fills 100,000 / 5,000 = 20 documents and
// a DISTINCT over one column has 5,000 values to find.
constexpr int kDocuments = 100000;
constexpr int kDistinct = 5000;
constexpr int kStructureRows = 20000;

// Six statements read PartTabelle, the one for Material its own table. NOT LIKE on a NULL yields
// NULL, so the conditions drop NULLs along with the empty and the one-space value.
// PropertyListsDirect passes the number of entries as a literal 7, which must follow any change
// here.
const char* const kPropertyStatements[] = {
    "SELECT DISTINCT \"Projekt\" FROM \"PartTabelle\" WHERE \"Projekt\" NOT LIKE '' AND \"Projekt\" NOT LIKE ' '",
    "SELECT DISTINCT \"Material\" FROM \"Material\" WHERE \"Material\" NOT LIKE '' AND \"Material\" NOT LIKE ' '",
    "SELECT DISTINCT \"Titel\" FROM \"PartTabelle\" WHERE \"Titel\" NOT LIKE '' AND \"Titel\" NOT LIKE ' '",
    "SELECT DISTINCT \"Thema\" FROM \"PartTabelle\" WHERE \"Thema\" NOT LIKE '' AND \"Thema\" NOT LIKE ' '",
    "SELECT DISTINCT \"Manager\" FROM \"PartTabelle\" WHERE \"Manager\" NOT LIKE '' AND \"Manager\" NOT LIKE ' '",
    "SELECT DISTINCT \"Firma\" FROM \"PartTabelle\" WHERE \"Firma\" NOT LIKE '' AND \"Firma\" NOT LIKE ' '",
    "SELECT DISTINCT \"Kategorie\" FROM \"PartTabelle\" WHERE \"Kategorie\" NOT LIKE '' AND \"Kategorie\" NOT LIKE ' '"};
const char* const kLevelCStatement = "SELECT DISTINCT Hauptmerkmal_C FROM \"PartStrukturMerkmale\"";
const char* const kLevelColumns[] = {"Hauptmerkmal_C", "Hauptmerkmal_D", "Hauptmerkmal_E", "Hauptmerkmal_F",
                                     "Hauptmerkmal_G"};
// The drawings cycle through C0 to C6 (i % 7), so C7 matches none of them, although D7 and E7 do
// occur. Each statement of the walk tests Hauptmerkmal_C, so each comes back without rows.
const char* const kClassification[] = {"C7", "D7", "E7", "F7", "G7"};  // no template has it

// The statements of the template walk from level 5 up to level 1, as the lookup makes them.
std::vector<std::string> templateWalkStatements()
{
    // Five levels give 1 + 2 + 3 + 4 + 5 = 15 statements. At level 3 the first binds C, D and E
    // and wants F and G empty, the second wants just F empty, the third leaves both open.
    std::vector<std::string> statements;
    for (int level = 5; level >= 1; --level)
        for (int emptyLevels = 5 - level; emptyLevels >= 0; --emptyLevels) {
            // The category is parameter 1 and the characteristics follow from parameter 2 on;
            // TemplateWalkDirect binds in this order.
            std::string sql = "SELECT DISTINCT filename FROM DraftTabelle WHERE Kategorie = ?";
            for (int i = 0; i < level; ++i)
                sql += std::string(" AND ") + kLevelColumns[i] + " = ?";
            // The deeper columns are compared with a literal, so they add no parameter to bind.
            for (int deeper = level; deeper < level + emptyLevels; ++deeper)
                sql += std::string(" AND ") + kLevelColumns[deeper] + " = ''";
            statements.push_back(sql + " ORDER BY filename");
        }
    return statements;
}

struct Fixture {
    Fixture()
    {
        path = folder.filePath(QStringLiteral("Kelvana.kvdb"));
        state.DbConnection = schema::createDatabase(path);
        // One transaction holds all 225,000 inserts; without it SQLite would commit each row by
        // itself. The direct connections see the rows only after the commit.
        db::Transaction write(state.DbConnection);
        for (int i = 0; i < kDocuments; ++i) {
            // Row 5,000 starts again at "Wert 0", and the six property columns of a row share one
            // value.
            const QString value = QStringLiteral("Wert %1").arg(i % kDistinct);
            state.DbConnection.execute(
                QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Projekt, Titel, Thema, Manager, Firma, "
                               "Kategorie) VALUES (?, '0', ?, ?, ?, ?, ?, ?)"),
                {QStringLiteral("DOC-%1").arg(i), value, value, value, value, value, value});
        }
        // Drawings classified C to G, every tenth a template of another classification.
        for (int i = 0; i < kDocuments; ++i)
            state.DbConnection.execute(
                QStringLiteral("INSERT INTO DraftTabelle (DokuBez, RevBez, Kategorie, filename, Hauptmerkmal_C, "
                               "Hauptmerkmal_D, Hauptmerkmal_E, Hauptmerkmal_F, Hauptmerkmal_G) "
                               "VALUES (?, '0', ?, ?, ?, ?, ?, '', '')"),
                {QStringLiteral("DRW-%1").arg(i), i % 10 == 0 ? QStringLiteral("KV_Vorlage") : QStringLiteral("Zeichnung"),
                 QStringLiteral("/zeichnungen/DRW-%1.dft").arg(i), QStringLiteral("C%1").arg(i % 7),
                 QStringLiteral("D%1").arg(i % 50), QStringLiteral("E%1").arg(i % 500)});
        for (int i = 0; i < kDistinct; ++i)
            state.DbConnection.execute(QStringLiteral("INSERT INTO Material (Material) VALUES (?)"),
                                       {QStringLiteral("Werkstoff %1").arg(i)});
        // Each C value gets 20,000 / 5,000 = four rows with different D values: C0 stands with D0,
        // D5000, D10000 and D15000.
        for (int i = 0; i < kStructureRows; ++i)
            state.DbConnection.execute(
                QStringLiteral("INSERT INTO PartStrukturMerkmale (Hauptmerkmal_C, Hauptmerkmal_D) VALUES (?, ?)"),
                {QStringLiteral("C%1").arg(i % kDistinct), QStringLiteral("D%1").arg(i)});
        write.commit();
        state.ui = &ui;
        state.AuxTableNames[startup::StrukturMerkmale][startup::AuxPart] = QStringLiteral("PartStrukturMerkmale");
        // The form is constructed on state, so the database connection, ui and the auxiliary table
        // name are set before it.
        form = std::make_unique<FormDozezazAZ>(state);
        registers = new attributes::AttributeRegisters(state, *form);
        for (QCheckBox* mark : form->ChEigen)
            mark->setCheckState(Qt::Checked);
        // The table that kLevelCStatement names; with another one here, LevelC and LevelCDirect
        // would not measure the same data.
        state.StructureTableName = QStringLiteral("PartStrukturMerkmale");
    }

    // Members are destroyed from the bottom up: state, which points to ui, goes before ui, and the
    // folder removes the database directory last.
    QTemporaryDir folder;
    QString path;
    ui::ScriptedUi ui;
    BrenvikState state;
    std::unique_ptr<FormDozezazAZ> form;
    attributes::AttributeRegisters* registers = nullptr;
};

// Built at the first call, which must come after the QApplication because the fixture creates
// widgets. The static lives beyond the end of main, so main resets the form itself while the
// application still exists.
Fixture& fixture()
{
    static Fixture instance;
    return instance;
}

// The fixture's database opened directly on SQLite.
sqlite3* openDirectly()
{
    // The caller closes the handle. SQLITE_OPEN_NOMUTEX leaves out SQLite's locking of the
    // connection, so a handle must stay with one thread at a time.
    sqlite3* handle = nullptr;
    sqlite3_open_v2(fixture().path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                    nullptr);
    // The database's text columns sort by its collation, in whose order the indexes lie.
    db::registerTextCollation(handle);
    return handle;
}

// Steps the statements directly and touches every value, as a list needs them.
void stepDirectly(benchmark::State& state, const char* const* statements, int count)
{
    sqlite3* handle = openDirectly();
    for (auto _ : state) {
        int64_t rows = 0;
        for (int s = 0; s < count; ++s) {
            sqlite3_stmt* statement = nullptr;
            // Preparing and finalizing lie within the timed loop, so a pass costs what it takes to
            // run each statement from its text.
            sqlite3_prepare_v2(handle, statements[s], -1, &statement, nullptr);
            while (sqlite3_step(statement) == SQLITE_ROW) {
                // SQLite keeps this text valid just until the next step or finalize, so it is
                // consumed here.
                benchmark::DoNotOptimize(sqlite3_column_text(statement, 0));
                ++rows;
            }
            // With a statement still open, sqlite3_close would return SQLITE_BUSY and leave the
            // connection open.
            sqlite3_finalize(statement);
        }
        benchmark::DoNotOptimize(rows);
    }
    sqlite3_close(handle);
    // One item is one pass over all the statements, so the rates of a benchmark and its baseline
    // compare whole passes.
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
    // One call counts as one item, like one pass over the seven statements in PropertyListsDirect.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PropertyLists)->Unit(benchmark::kMillisecond);

// Runs the statements of the direct baseline through db::Recordset without the form's lists, which
// shows how much of the time the recordsets take. It has no pair in main and appears just in the
// console table.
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
    // The address of the single pointer serves as an array of one statement.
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

void TemplateWalkDirect(benchmark::State& state)
{
    sqlite3* handle = openDirectly();
    // The texts are built before the loop, so their concatenation is not measured, while preparing
    // them is.
    const std::vector<std::string> statements = templateWalkStatements();
    for (auto _ : state) {
        int64_t rows = 0;
        for (const std::string& sql : statements) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(handle, sql.c_str(), -1, &statement, nullptr);
            // Every tenth drawing has this category, 10,000 rows in all. SQLITE_STATIC makes
            // SQLite use the text without copying it, which holds because literals outlive the
            // statement.
            sqlite3_bind_text(statement, 1, "KV_Vorlage", -1, SQLITE_STATIC);
            // The parameter count tells the level: a level 3 statement has four parameters, so i
            // runs from 1 to 3 and binds C7, D7 and E7 to parameters 2 to 4.
            for (int i = 1; i < sqlite3_bind_parameter_count(statement); ++i)
                sqlite3_bind_text(statement, i + 1, kClassification[i - 1], -1, SQLITE_STATIC);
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
BENCHMARK(TemplateWalkDirect)->Unit(benchmark::kMillisecond);

void TemplateWalk(benchmark::State& state)
{
    QStringList characteristics;
    for (int i = 0; i < 5; ++i)
        characteristics << QString::fromLatin1(kClassification[i]);
    // Passes the leading characteristics from the deepest level upwards, {C7, D7, E7, F7, G7}
    // first and {C7} last, the order in which templateWalkStatements lists its levels.
    for (auto _ : state)
        for (int level = 5; level >= 1; --level)
            benchmark::DoNotOptimize(fixture().registers->FVorlage(characteristics.mid(0, level)));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TemplateWalk)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin when the application is constructed, so this must come first;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Builds the tables now, so that the first benchmark does not include it in its time.
    fixture();
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The names must equal the reported ones. An option such as Repetitions would add a suffix,
    // the lookup would give 0, and the pair would go unprinted.
    const std::pair<const char*, const char*> pairs[] = {
        {"PropertyLists", "PropertyListsDirect"}, {"LevelC", "LevelCDirect"}, {"TemplateWalk", "TemplateWalkDirect"}};
    for (const auto& [lists, direct] : pairs) {
        // A pair with one side filtered out has ratio 0 and is passed over. Otherwise 1000 / rate
        // is milliseconds per pass: 40 passes a second give 25 ms.
        if (const RateComparison c = reporter.compare(lists, direct); c.ratio > 0)
            std::printf("%s: %.2f ms, direct: %.2f ms, %.2f times as long\n", lists, 1000 / c.rate,
                        1000 / c.baselineRate, c.ratio);
    }
    fixture().form.reset();
    benchmark::Shutdown();
    return 0;
}
