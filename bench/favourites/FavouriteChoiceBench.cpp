// Choosing the favourite of an assembly with 10,000 occurrences in an assembly table of
// 10,000 documents: the favourites panel finds the row, makes it current and takes it as
// the chosen document,
// beside a bare walk of the assembly's 10,000 link rows. The choice reads no occurrence,
// so it should take less time than the walk. Prints how the two compare.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/UnexpectedUi.h"
#include "tormida/browser/BrowserTestHooks.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/workflow/FavouritesPanel.h"

#include <QApplication>
#include <QGroupBox>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kAssemblies = 10000;
constexpr int kOccurrences = 10000;
// Has to stay below kAssemblies, since row(kChosen) must name a document that the table holds:
// here "DOC-007777".
constexpr int kChosen = 7777;

DocumentDatabase& database()
{
    // Built on the first call and then shared by both benchmarks. The chosen assembly owns every
    // link row, which makes the bare walk as long as the table, and it is the one favourite of the
    // user 'maier'.
    static const std::unique_ptr<DocumentDatabase> documents = [] {
        auto created = std::make_unique<DocumentDatabase>(kAssemblies, QStringList{QStringLiteral("AssembTabelle")});
        const QVariantList assembly = DocumentDatabase::row(kChosen);
        db::Transaction transaction(created->connection);
        for (int i = 0; i < kOccurrences; ++i)
            created->connection.execute(
                QStringLiteral("INSERT INTO ZusBauPart (AssembDokuBez, AssembRevBez, Part) VALUES (?, ?, ?)"),
                {assembly.at(0), assembly.at(1), QStringLiteral("/cad/teil%1.par").arg(i)});
        created->connection.execute(
            QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES ('maier', 'Favoriten', 'Assemb', ?, ?)"),
            {assembly.at(0), assembly.at(1)});
        transaction.commit();
        return created;
    }();
    return *documents;
}

// Walks all 10,000 link rows, since each of them belongs to the chosen assembly.
void BareLinkWalk(benchmark::State& run)
{
    const QVariantList assembly = DocumentDatabase::row(kChosen);
    for (auto _ : run) {
        db::Recordset links(database().connection,
                            QStringLiteral("SELECT * FROM ZusBauPart WHERE AssembDokuBez = ? AND AssembRevBez = ?"),
                            {assembly.at(0), assembly.at(1)}, db::LockType::ReadOnly);
        // Reading Part on each row makes the walk fetch the value as well as step over the row. No
        // path is empty, so the count ends at the number of links.
        int walked = 0;
        for (; !links.eof(); links.moveNext())
            walked += links[QStringLiteral("Part")].value().toString().size() > 0 ? 1 : 0;
        benchmark::DoNotOptimize(walked);
    }
    // One item is a whole walk, not one link row. ChooseFavourite counts one item per choice, so
    // the ratio in main sets one choice against one walk.
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BareLinkWalk)->Unit(benchmark::kMillisecond);

void ChooseFavourite(benchmark::State& run)
{
    ui::ScriptedUi ui;
    TormidaState finder;
    finder.ui = &ui;
    finder.Filter.ui = &ui;
    finder.DbConnection = database().connection;
    // Must be the name that database() wrote into Feld1 of the favourite, or the panel has no
    // favourite of this user to list.
    finder.UserName = QStringLiteral("maier");
    finder.StatusVisible.fill(1);
    browser::FormDAZada window(finder);
    // ShowTypeRow is assigned after this call, so the version below is the one in force during the
    // run.
    browser::recordBrowserHookCalls(window.hooks);
    // The row shown becomes the chosen document; the structure tree has no builder here yet.
    window.hooks.ShowTypeRow = [&finder](int tableIndex) {
        // The hook counts tables from 1 and TypeRecordset from 0: table 3 is TypeRecordset[2], the
        // recordset that the loop rewinds.
        db::Recordset& rows = *finder.TypeRecordset[size_t(tableIndex - 1)];
        finder.SelectedDocument.DokuBez = rows[QStringLiteral("DokuBez")].value().toString();
        finder.SelectedDocument.filename = rows[QStringLiteral("filename")].value().toString();
    };
    window.LoadAssembTable();
    // The assembly tab shown, without the register switch of a loaded window.
    window.SSTabDGDoku->blockSignals(true);
    window.SSTabDGDoku->setCurrentIndex(2);
    window.SSTabDGDoku->blockSignals(false);
    workflow::FavouritesPanel favourites(finder, window);
    for (auto _ : run) {
        // Puts back, outside the timing, what a choice changes: the assembly table returns to its
        // first row and the panel is shown and filled again. Without the rewind, later passes
        // would start on the row already found.
        run.PauseTiming();
        finder.TypeRecordset[2]->moveFirst();
        window.FrmFavoriten->show();
        favourites.fillPanel(2);
        run.ResumeTiming();
        // The list's first row is the favourite to choose, so it has to be current before
        // SelectFavourite runs.
        favourites.DGFavoriten.rows()->moveFirst();
        favourites.SelectFavourite();
        benchmark::DoNotOptimize(finder.SelectedDocument.DokuBez);
    }
    run.SetItemsProcessed(run.iterations());
    // Reports the row where the last choice left the assembly table, which shows whether it moved
    // off the first one.
    run.counters["row"] = finder.TypeRecordset[2]->currentIndex();
}
BENCHMARK(ChooseFavourite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // The offscreen plugin lets the widgets exist without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    // A box that the script does not expect ends the program with exit code 1 and no comparison,
    // as the timings would then not describe a completed choice.
    try {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    } catch (const ui::UnexpectedUi& unexpected) {
        std::printf("unexpected box: %s\n", qPrintable(unexpected.what));
        return 1;
    }
    if (const double choice = reporter.compare("ChooseFavourite", "BareLinkWalk").ratio; choice > 0)
        std::printf("favourites: choosing the assembly takes %.4f times as long as walking its link rows\n", choice);
    benchmark::Shutdown();
    return 0;
}
