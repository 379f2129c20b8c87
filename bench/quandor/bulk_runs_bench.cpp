// Quandor's bulk runs over work lists of 4,000 and of 64,000 rows, each through the shown
// main window, its work list in its grid and the run started from its tab (log-only,
// scripted answers; no events are processed, so no repaint of the run's counters, the same
// at any length, hides what the list itself costs): the import ("Eintrag in Datenbank"), the
// property run ("Editieren", file mode, Titel and Firma), the deletion from the database
// ("Löschen aus Datenbank") and the deletion of every row of the work list. One row in 64
// names a generated CAD document, each document named once; the others name files of other
// types, which the runs pass over. Both lengths hold the same mix, so a run whose cost grows
// with its list alone costs the same a row at both. The database a run needs is made before
// its timing. Prints the processor time a row at both lengths and how many times as much a
// row costs at 64,000.

#include "bench/RateReporter.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/Recordset.h"
#include "platform/os/Folders.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"
#include "quandor/worklist/WorkListTable.h"
#include "schema/Schema.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kShortList = 4000;
constexpr int kLongList = 64000;
// Every this many rows one names a CAD document.
constexpr int kRowsPerDocument = 64;
// The documents a list of that many rows names.
constexpr int documentsIn(int rows)
{
    return (rows + kRowsPerDocument - 1) / kRowsPerDocument;
}
constexpr int kTitel = 2;
// The tabs of the work list and of the property and deletion runs.
constexpr int kWorkListTab = 0;
constexpr int kLinksAndContentTab = 2;
constexpr int kFirma = 5;

class BulkRunsBench {
public:
    BulkRunsBench()
    {
        os::redirectFolders(home_.path());
        documents_ = cad::writeSampleDocuments(home_.filePath(QStringLiteral("Muster")), documentsIn(kLongList))
                         .generated;
        state_.ui = &ui_;
        state_.automation = &automation_;
        state_.events.ui = &ui_;
        state_.events.EventMode = 2;
        state_.events.PrioDocumentsFolder = home_.path();
        window_ = std::make_unique<frmKVinout>(state_);
        window_->OpSaveTable[0]->setChecked(true);
        window_->StatusBarDatei->addPanels(1);  // the file panel the window's start adds
        // Connected, with the filter on Solid Edge documents, as a database's load leaves it.
        state_.DbConnected = true;
        window_->OpDateiTyp[0]->setChecked(true);
        state_.IntermediateTable = worklist::newWorkList();
        window_->show();
    }

    // A fresh database, holding the documents of a list of rows when entered.
    void freshDatabase(int rows, bool entered)
    {
        state_.DbConnection =
            schema::createDatabase(home_.filePath(QStringLiteral("Kelvana%1.kvdb").arg(++databases_)));
        if (!entered)
            return;
        emptyWorkList();
        for (int i = 0; i < documentsIn(rows); ++i)
            worklist::appendWorkListRow(*state_.IntermediateTable, documents_[i].section(u'/', -1), documents_[i]);
        import();
    }

    // The work list with that many rows in the mix.
    void fillWorkList(int rows)
    {
        emptyWorkList();
        for (int i = 0; i < rows; ++i) {
            const QString path = i % kRowsPerDocument == 0
                ? documents_[i / kRowsPerDocument]
                : home_.filePath(QStringLiteral("Andere/Blatt_%1.pdf").arg(i, 6, 10, QChar(u'0')));
            worklist::appendWorkListRow(*state_.IntermediateTable, path.section(u'/', -1), path);
        }
    }

    // Imports the work list, started from its tab; the number of document rows entered.
    int import()
    {
        window_->TabMain->setCurrentIndex(kWorkListTab);
        state_.WorkListTabActive = true;
        state_.ImportRunPaused = false;
        ui_.queueModal(int(QDialog::Accepted));
        window_->CmEintragDB_Click();
        int entered = 0;
        for (int count : state_.Progress.EnteredTypeCount)
            entered += count;
        return entered;
    }

    // Writes a new Titel and Firma into the documents of the work list and their rows.
    void writeProperties()
    {
        window_->TabMain->setCurrentIndex(kLinksAndContentTab);
        ++round_;
        window_->OpWorkOnFile[0]->setChecked(true);
        window_->OpReplaceRow[1]->setChecked(true);
        window_->TxtEigenSE[kTitel]->setText(QStringLiteral("Titel %1").arg(round_));
        window_->TxtEigenSE[kFirma]->setText(QStringLiteral("Firma %1").arg(round_));
        ui_.expectBoxContaining(QStringLiteral("Eigenschaften überschreiben."), QStringLiteral("Sind Sie sicher"));
        window_->CmWriteProperty_Click();
    }

    // Deletes the documents of the work list from the database.
    void deleteFromDatabase()
    {
        window_->TabMain->setCurrentIndex(kLinksAndContentTab);
        ui_.expectBoxContaining(QStringLiteral("Dokumente aus Datenbank löschen"),
                                QStringLiteral("aus der Datenbank gelöscht werden sollen?"));
        window_->CmDeleteDB_Click();
    }

    // Rows left in the work list.
    int rowsLeft() const { return state_.IntermediateTable->recordCount(); }

    // An empty work list in the grid, as "Alle Einträge in der Zwischentabelle löschen" leaves it.
    void emptyWorkList()
    {
        window_->TabMain->setCurrentIndex(kWorkListTab);
        window_->tbrDeleteZT_ButtonClick(QStringLiteral("DeleteAll"));
    }

private:

    QTemporaryDir home_;
    QStringList documents_;
    ui::ScriptedUi ui_;
    cad::AutomationFactory automation_;
    QuandorState state_;
    std::unique_ptr<frmKVinout> window_;
    int databases_ = 0;
    int round_ = 0;
};

// The bench, made once the application runs and gone before it ends.
std::unique_ptr<BulkRunsBench> instance;

BulkRunsBench& bench()
{
    if (!instance)
        instance = std::make_unique<BulkRunsBench>();
    return *instance;
}

// Times run over a work list of state.range(0) rows, after prepare.
template <typename Prepare, typename Run>
void timeRun(benchmark::State& state, Prepare prepare, Run run)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        prepare(rows);
        bench().fillWorkList(rows);
        state.ResumeTiming();
        run(rows);
        if (bench().rowsLeft() != 0)
            state.SkipWithError("rows were left in the work list");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void ImportRun(benchmark::State& state)
{
    timeRun(
        state, [](int rows) { bench().freshDatabase(rows, false); },
        [&state](int rows) {
            if (bench().import() != documentsIn(rows))
                state.SkipWithError("not every document was entered");
        });
}

void PropertyRun(benchmark::State& state)
{
    timeRun(
        state, [](int rows) { bench().freshDatabase(rows, true); }, [](int) { bench().writeProperties(); });
}

void DatabaseDeletionRun(benchmark::State& state)
{
    timeRun(
        state, [](int rows) { bench().freshDatabase(rows, true); }, [](int) { bench().deleteFromDatabase(); });
}

void WorkListDeletion(benchmark::State& state)
{
    timeRun(
        state, [](int) {}, [](int) { bench().emptyWorkList(); });
}

// The processor time of a row counts: a run's files wait for the disk as long at any length.
BENCHMARK(ImportRun)->Arg(kShortList)->Arg(kLongList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PropertyRun)->Arg(kShortList)->Arg(kLongList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(DatabaseDeletionRun)->Arg(kShortList)->Arg(kLongList)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WorkListDeletion)->Arg(kShortList)->Arg(kLongList)->Iterations(1)->Unit(benchmark::kMillisecond);

// The name Google Benchmark gives a run of the benchmark over a list of rows.
std::string runName(const char* benchmark, int rows)
{
    return std::string(benchmark) + "/" + std::to_string(rows) + "/iterations:1";
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    runtime::Clock::readZoneOnce();  // as the programs start
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench();
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const char* run : {"ImportRun", "PropertyRun", "DatabaseDeletionRun", "WorkListDeletion"}) {
        const RateComparison c = reporter.compare(runName(run, kLongList), runName(run, kShortList));
        if (c.ratio > 0)
            std::printf("%s: %.1f µs a row over %d rows, %.1f µs over %d rows: %.2f times as much a row\n", run,
                        1e6 / c.baselineRate, kShortList, 1e6 / c.rate, kLongList, c.ratio);
    }
    std::fflush(stdout);
    instance.reset();
    benchmark::Shutdown();
    return 0;
}
