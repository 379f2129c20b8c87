// The favourites list of 1,000 favourites, each with the path its part table of 100,000
// rows holds (one look-up per favourite), beside one joined SELECT that reads the same
// rows into the same list. Prints how the two compare.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "common/records/PathParts.h"
#include "common/workflow/FavouriteRows.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kParts = 100000;
// Must not exceed kParts: the step between favourites is the whole-number quotient, which would
// become 0 and make every favourite document 0.
constexpr int kFavourites = 1000;
// Written to Feld1 of each favourite and used again as the search value by both benchmarks, so all
// three agree.
const QString kUser = QStringLiteral("maier");

DocumentDatabase& database()
{
    static const std::unique_ptr<DocumentDatabase> documents = [] {
        auto created = std::make_unique<DocumentDatabase>(kParts);
        db::Transaction transaction(created->connection);
        for (int i = 0; i < kFavourites; ++i) {
            // The step is 100000 / 1000 = 100, so the favourites are documents 0, 100, 200 and so
            // on to 99,900, spread over the whole table rather than bunched at its start.
            const QVariantList part = DocumentDatabase::row(i * (kParts / kFavourites));
            created->connection.execute(
                QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, 'Favoriten', 'Part', ?, ?)"),
                {kUser, part.at(0), part.at(1)});
        }
        transaction.commit();
        return created;
    }();
    return *documents;
}

void FavouritesList(benchmark::State& run)
{
    // Fetched before the loop, which keeps building the database out of the measured time.
    const db::Connection& connection = database().connection;
    // The result is dereferenced unchecked, so the word has to be one that favouriteTypeOfWord
    // knows.
    const workflow::FavouriteType type = *workflow::favouriteTypeOfWord(QStringLiteral("Part"));
    for (auto _ : run) {
        // A new list for each pass keeps rows from piling up. JoinedSelect creates its list inside
        // the loop too, so both sides carry that cost.
        std::shared_ptr<db::Recordset> list = workflow::newFavouritesList();
        workflow::appendFavourites(connection, kUser, type, *list);
        benchmark::DoNotOptimize(list->recordCount());
    }
    // One item is the complete list, not one favourite; JoinedSelect counts the same way.
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(FavouritesList)->Unit(benchmark::kMillisecond);

void JoinedSelect(benchmark::State& run)
{
    const db::Connection& connection = database().connection;
    for (auto _ : run) {
        std::shared_ptr<db::Recordset> list = workflow::newFavouritesList();
        // The LEFT JOIN keeps a favourite whose document is absent from the part table; its path
        // is then NULL and becomes an empty string below. Both the name and the revision take part
        // in the join, as a favourite is stored as that pair.
        const QList<QVariantList> rows = connection.allRows(
            QStringLiteral("SELECT i.Feld4, i.Feld5, p.filename FROM Ini i LEFT JOIN PartTabelle p "
                           "ON p.DokuBez = i.Feld4 AND p.RevBez = i.Feld5 "
                           "WHERE i.Feld1 = ? AND i.Feld2 = 'Favoriten' AND i.Feld3 = 'Part'"),
            {kUser});
        for (const QVariantList& row : rows) {
            // The filename column holds the whole path, and Dateiname is worked out from it, so
            // the SELECT needs just three columns.
            const QString path = row.at(2).toString();
            list->addNew();
            (*list)["DokuBez"].setValue(row.at(0).toString());
            (*list)["RevBez"].setValue(row.at(1).toString());
            (*list)["Dateiname"].setValue(records::FileNameOfPath(path));
            (*list)["filename"].setValue(path);
            list->update();
        }
        benchmark::DoNotOptimize(list->recordCount());
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(JoinedSelect)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // No widgets are created here, so the core application is enough.
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Both rates count whole lists, so the ratio compares the time of one list with that of the
    // other.
    if (const double ratio = reporter.compare("FavouritesList", "JoinedSelect").ratio; ratio > 0)
        std::printf("favourites: the list with one look-up per favourite takes %.2f times as long as one joined SELECT\n",
                    ratio);
    benchmark::Shutdown();
    return 0;
}
