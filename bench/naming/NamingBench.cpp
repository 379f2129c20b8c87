// The assistant's running-number and date-and-number proposals over five document tables
// of 100,000 rows each, beside bare SQLite queries that read the same names in the same
// run. Prints how many times as long each proposal takes as its bare reading.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "platform/db/Collation.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QDate>
#include <QLabel>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

// Five tables are filled once with two interleaved kinds of names, so that the next free running
// number and the next free date name are known in advance. Two benchmarks click the assistant's
// proposal buttons and compare the label with that expected name. Two others find the same answer
// with plain SQLite statements on a second, read-only connection, going through readNames. main
// then sets each proposal against its own bare reading. A change to the name pattern or to kRows
// also changes the expected texts.
constexpr int kRows = 100000;
const char* const kTables[] = {"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"};
// Gives the prefix 200101, which the bare date reading and the expected date name contain as
// literal text.
const QDate kToday(2020, 1, 1);

// Odd rows carry running numbers (distinct over the tables), even rows date-and-number
// names of 500 a day from kToday on, the same in each table: the date proposal has to
// look past 500 taken numbers in all five tables.
DocumentDatabase& database()
{
    static std::unique_ptr<DocumentDatabase> documents;
    if (!documents) {
        QStringList tables;
        for (const char* table : kTables)
            tables << QString::fromLatin1(table);
        documents = std::make_unique<DocumentDatabase>(kRows, tables);
        db::Transaction transaction(documents->connection);
        for (int k = 0; k < 5; ++k) {
            const QString table = QString::fromLatin1(kTables[k]);
            for (int i = 0; i < kRows; ++i) {
                // Odd rows: i = 1 in the first table gives 10000005, and i = 99999 in the last
                // gives 10499999, the highest; the step of 5 leaves room for k from 0 to 4, so no
                // number repeats. Even rows: i = 0 gives 200101001, i = 998 gives 200101500, and i
                // = 1000 starts the next day with 200102001.
                const QString name =
                    i % 2 ? QString::number(10000000 + i * 5 + k)
                          : kToday.addDays(i / 1000).toString(QStringLiteral("yyMMdd")) + QStringLiteral("%1").arg(i / 2 % 500 + 1, 3, 10, QLatin1Char('0'));
                // Rows are counted from 0 here and rowids from 1, hence i + 1. The file name is
                // changed along with the document name so that the two keep matching.
                documents->connection.execute(QStringLiteral("UPDATE %1 SET DokuBez = ?, Dateiname = ? WHERE rowid = ?").arg(table),
                                              {name, QString(name + QStringLiteral(".par")), i + 1});
            }
        }
        transaction.commit();
    }
    return *documents;
}

// The state is filled before the assistant is built on it and loaded. The assistant is declared
// last, so it is destroyed before the state and the ui.
struct Page {
    Page()
    {
        ui.setProgramName(QStringLiteral("Brenvik"));
        state.ui = &ui;
        state.DbConnection = database().connection;
        state.DbPath = database().path;
        state.UserName = QStringLiteral("maier");
        state.AssistantDocType = 1;
        state.ReservedTable = QStringLiteral("PartTabelle");
        state.WorkingFolder[1] = database().folder.path();
        assistant = std::make_unique<FormAssistentSE>(state);
        assistant->load();
    }
    ui::ScriptedUi ui;
    BrenvikState state;
    std::unique_ptr<FormAssistentSE> assistant;
};


// Opened on the first call and kept until the process ends, so later calls cost nothing.
// SQLITE_OPEN_NOMUTEX leaves out SQLite's own locking, so the handle must not be used by two
// threads at once.
sqlite3* bareConnection()
{
    static sqlite3* handle = nullptr;
    if (!handle) {
        sqlite3_open_v2(database().path.toUtf8().constData(), &handle, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        db::registerTextCollation(handle);  // the schema's, in whose order the indexes lie
    }
    return handle;
}

// The names of one query, each handed to use; the statement is prepared once per call.
template <typename Use>
void readNames(const char* sql, const QByteArray& parameter, Use use)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(bareConnection(), sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(bareConnection()));
    // SQLITE_STATIC makes SQLite use the bytes in place; parameter has to live until the statement
    // is finalized, which it does as the caller's argument.
    sqlite3_bind_text(statement, 1, parameter.constData(), static_cast<int>(parameter.size()), SQLITE_STATIC);
    // The text passed to use is valid only until the next step, so a caller has to copy what it
    // wants to keep. NULL names would arrive as null pointers, but the LIKE and = conditions used
    // below never match NULL.
    while (sqlite3_step(statement) == SQLITE_ROW)
        use(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
}

void RunningNumberProposal(benchmark::State& run)
{
    Page page;
    for (auto _ : run) {
        page.assistant->CmLfdNr_Click();
        benchmark::DoNotOptimize(page.state.ReservedDokuBez);
    }
    // The highest number in the tables is 10499999, so the proposal must be one more. The label is
    // read after the last pass, so repeated clicks must not move the number on.
    if (page.assistant->LblLfdNr->text() != QStringLiteral("10500000"))
        run.SkipWithError("unexpected running number");
    run.SetItemsProcessed(run.iterations());
}

void BareRunningNumber(benchmark::State& run)
{
    for (auto _ : run) {
        long highest = 10000000;
        for (const char* table : kTables) {
            // A table name cannot be bound as a parameter, so it is joined into the text; it comes
            // from the fixed list above.
            const QByteArray sql = QByteArray("SELECT DISTINCT DokuBez FROM ") + table + " WHERE DokuBez LIKE ? ORDER BY DokuBez";
            // Each % matches a text of any length, even none, so the pattern only demands a
            // leading 1. The length test below is what limits the names to eight characters. The
            // date names begin with 2 and do not match.
            readNames(sql.constData(), "1%%%%%%%", [&](const char* name) {
                if (std::strlen(name) == 8)
                    highest = std::max(highest, std::strtol(name, nullptr, 10));
            });
        }
        benchmark::DoNotOptimize(highest);
    }
    run.SetItemsProcessed(run.iterations());
}

void DateNumberProposal(benchmark::State& run)
{
    // The clock is set before the page is built, so that the assistant sees the day whose first
    // 500 numbers are taken. It is reset after the check, so that later code gets the real time
    // again.
    runtime::Clock::set(kToday.startOfDay());
    Page page;
    for (auto _ : run) {
        page.assistant->CmDatumLfdNr_Click();
        benchmark::DoNotOptimize(page.state.ReservedDokuBez);
    }
    if (page.assistant->LblDatumLfdNr->text() != QStringLiteral("200101501"))
        run.SkipWithError("unexpected date name");
    runtime::Clock::reset();
    run.SetItemsProcessed(run.iterations());
}

void BareDateNumber(benchmark::State& run)
{
    for (auto _ : run) {
        QByteArray free;
        // Stops at the first free number, here 501. If all 999 were taken, free would stay empty.
        for (int number = 1; number <= 999 && free.isEmpty(); ++number) {
            // Padding to three digits makes 7 into 200101007, the form in which the tables hold
            // the names.
            const QByteArray name = "200101" + QByteArray::number(number).rightJustified(3, '0');
            bool taken = false;
            for (const char* table : kTables) {
                const QByteArray sql = QByteArray("SELECT DISTINCT DokuBez FROM ") + table + " WHERE DokuBez = ?";
                readNames(sql.constData(), name, [&](const char*) { taken = true; });
                // One hit is enough. The first 500 numbers are found in the first table, at one
                // query each, and 501 needs all five, which makes 505 queries per pass.
                if (taken)
                    break;
            }
            if (!taken)
                free = name;
        }
        benchmark::DoNotOptimize(free);
    }
    run.SetItemsProcessed(run.iterations());
}

// Registered first, this benchmark builds the database through its Page, before its timed loop.
// The bare readings reach database() only from inside theirs.
BENCHMARK(RunningNumberProposal)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BareRunningNumber)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(DateNumberProposal)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BareDateNumber)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Proposal first, bare reading second, so the value tells how many times as long the proposal
    // takes. The names include the fixed iteration count from the registration.
    if (const double ratio = reporter.compare("RunningNumberProposal/iterations:10", "BareRunningNumber/iterations:10").ratio; ratio > 0)
        std::printf("naming: the running-number proposal takes %.2f times as long as the bare reading\n", ratio);
    if (const double ratio = reporter.compare("DateNumberProposal/iterations:10", "BareDateNumber/iterations:10").ratio; ratio > 0)
        std::printf("naming: the date-and-number proposal takes %.2f times as long as the bare reading\n", ratio);
    benchmark::Shutdown();
    return 0;
}
