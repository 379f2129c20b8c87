// Recordsets over 100,000 document rows (all 54 columns): opening against a bare
// sqlite3_step loop over the same columns, and a three-criteria Filter against a
// hand-written loop over the same rows held in plain C++ structures that matches the
// same way (the "beginning*" fast path on ASCII bytes). Prints both time ratios at the end.
// An open takes about a second: both sides of that ratio run for several seconds, so that
// one slow pass on a busy machine does not decide it.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Text.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int rowCount = 100000;
const char* const criteria = "Projekt Like 'P1*' AND Status = 1 AND Erstellt >= #01/01/20 00:00:00#";

// The benchmark database, made once per run.
DocumentDatabase& database()
{
    static DocumentDatabase instance(rowCount);
    return instance;
}

void BareStepLoop(benchmark::State& state)
{
    sqlite3* handle = nullptr;
    sqlite3_open_v2(database().path.toUtf8().constData(), &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, "SELECT * FROM PartTabelle", -1, &statement, nullptr);
        const int columns = sqlite3_column_count(statement);
        int64_t sum = 0;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c) {
                switch (sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    sum += sqlite3_column_int64(statement, c);
                    break;
                case SQLITE_FLOAT:
                    sum += int64_t(sqlite3_column_double(statement, c));
                    break;
                case SQLITE_TEXT:
                    benchmark::DoNotOptimize(sqlite3_column_text(statement, c));
                    sum += sqlite3_column_bytes(statement, c);
                    break;
                default:
                    break;
                }
            }
        }
        sqlite3_finalize(statement);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_close(handle);
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(BareStepLoop)->Unit(benchmark::kMillisecond)->MinTime(3);

void RecordsetOpen(benchmark::State& state)
{
    const db::Connection& connection = database().connection;
    for (auto _ : state) {
        db::Recordset documents(connection, "SELECT * FROM PartTabelle");
        benchmark::DoNotOptimize(documents.recordCount());
    }
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(RecordsetOpen)->Unit(benchmark::kMillisecond)->MinTime(3);

void RecordsetFilter(benchmark::State& state)
{
    db::Recordset documents(database().connection, "SELECT * FROM PartTabelle");
    for (auto _ : state) {
        documents.setFilter(criteria);
        benchmark::DoNotOptimize(documents.recordCount());
    }
    state.counters["passed"] = documents.recordCount();
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(RecordsetFilter)->Unit(benchmark::kMillisecond);

// Like "beginning*" as the recordset's filter matches it: the stored bytes compared with
// the pattern's lower-case ASCII beginning while they are ASCII, the general Like matcher
// for any other text.
class BeginningLike {
public:
    explicit BeginningLike(const QString& pattern) : pattern_(pattern)
    {
        for (QChar c : pattern.chopped(1))
            prefix_.append(char(c.toLower().unicode()));
    }

    bool matches(const QByteArray& text) const
    {
        const qsizetype n = std::min(text.size(), prefix_.size());
        bool ascii = true;
        for (qsizetype i = 0; i < n && ascii; ++i) {
            const uchar c = uchar(text[i]);
            ascii = c < 0x80;
            if (ascii && (c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c) != uchar(prefix_[i]))
                return false;
        }
        if (ascii && text.size() >= prefix_.size())
            return true;
        if (ascii && std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; }))
            return false;
        return runtime::likeMatch(QString::fromUtf8(text), pattern_, runtime::LikeForm::Any);
    }

private:
    QString pattern_;
    QByteArray prefix_;
};

// The same test written by hand over rows held as plain structures.
void HandWrittenFilter(benchmark::State& state)
{
    struct Row {
        QByteArray projekt;  // UTF-8, as stored
        qint64 status;
        QByteArray erstellt;  // ISO text
    };
    std::vector<Row> rows;
    db::Recordset documents(database().connection, "SELECT Projekt, Status, Erstellt || '' FROM PartTabelle");
    for (; !documents.eof(); documents.moveNext())
        rows.push_back({documents.field(0).text().toUtf8(), documents.field(1).integer(), documents.field(2).text().toUtf8()});
    const BeginningLike projekt("P1*");
    const QByteArray from = runtime::isoDateTimeText(QDateTime(QDate(2020, 1, 1), QTime(0, 0))).toUtf8();
    int passed = 0;
    for (auto _ : state) {
        std::vector<uint32_t> shown;
        for (uint32_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            if (projekt.matches(row.projekt) && row.status == 1 && row.erstellt >= from)
                shown.push_back(i);
        }
        passed = int(shown.size());
        benchmark::DoNotOptimize(shown.data());
    }
    state.counters["passed"] = passed;
    state.SetItemsProcessed(state.iterations() * rowCount);
}
BENCHMARK(HandWrittenFilter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    runtime::Clock::readZoneOnce();  // as the programs start
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double open = reporter.compare("RecordsetOpen/min_time:3.000", "BareStepLoop/min_time:3.000").ratio; open > 0)
        std::printf("open: the recordset takes %.2f times as long as the bare step loop\n", open);
    if (const double filter = reporter.compare("RecordsetFilter", "HandWrittenFilter").ratio; filter > 0)
        std::printf("filter: the recordset takes %.2f times as long as the hand-written loop\n", filter);
    benchmark::Shutdown();
    return 0;
}
