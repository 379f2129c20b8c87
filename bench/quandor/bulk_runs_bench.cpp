// Quandor's bulk runs over work lists of 4,000 and of 64,000 rows, each through the shown
// main window, its work list in its grid and the run started from its tab, in the event mode
// the program starts in ("Anzeigen und protokollieren") and in log-only mode (scripted
// answers; no events are processed, so no repaint of the run's counters, the same at any
// length, hides what the list itself costs): the import ("Eintrag in Datenbank"), the
// property run ("Editieren", file mode, Titel and Firma), the deletion from the database
// ("Löschen aus Datenbank"), the deletion of marked properties ("Löschen", Titel) and the
// deletion of every row of the work list. One row in 64 names a generated CAD document, each
// document named once; the others name files of other types, which the runs pass over. Both
// lengths hold the same mix, so a run whose cost grows with its list alone costs the same a
// row at both. The runs over entered documents find a database holding every document of
// the longer list at both lengths, so that a row costs what the list costs, not what a larger
// database costs. The database a run needs is made before its timing. Prints the processor
// time a row at both lengths and how many times as much a row costs at 64,000.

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
// The event modes: the one the program starts in, which shows boxes, and log-only.
constexpr int kShownMode = 1;
constexpr int kLogOnlyMode = 2;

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
        state_.events.PrioDocumentsFolder = home_.path();
        window_ = std::make_unique<frmKVinout>(state_);
        window_->OpSaveTable[0]->setChecked(true);
        window_->OpEreignisB[kLogOnlyMode]->setChecked(true);
        window_->StatusBarDatei->addPanels(1);  // the file panel the window's start adds
        // Connected, with the filter on Solid Edge documents, as a database's load leaves it.
        state_.DbConnected = true;
        window_->OpDateiTyp[0]->setChecked(true);
        state_.IntermediateTable = worklist::newWorkList();
        window_->show();
    }

    // Chooses the event mode, as its option on the settings tab does.
    void setMode(int mode) { window_->OpEreignisB[size_t(mode)]->setChecked(true); }

    // A fresh database, holding every document of the longer list when entered (imported
    // log-only, as fast as it goes).
    void freshDatabase(bool entered)
    {
        state_.DbConnection =
            schema::createDatabase(home_.filePath(QStringLiteral("Kelvana%1.kvdb").arg(++databases_)));
        if (!entered)
            return;
        const int mode = state_.events.EventMode;
        setMode(kLogOnlyMode);
        emptyWorkList();
        for (int i = 0; i < documentsIn(kLongList); ++i)
            worklist::appendWorkListRow(*state_.IntermediateTable, documents_[i].section(u'/', -1), documents_[i]);
        import();
        setMode(mode);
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

    // Deletes Titel from the documents of the work list and their rows.
    void deleteProperties()
    {
        window_->TabMain->setCurrentIndex(kLinksAndContentTab);
        window_->OpWorkOnFile[0]->setChecked(true);
        window_->ChTitel->setChecked(true);
        ui_.expectBoxContaining(QStringLiteral("Markierte Eigenschaften u. Merkmale löschen."),
                                QStringLiteral("die markierten Eigenschaften"));
        window_->CmDeleteEigen_Click();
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

// Times run over a work list of state.range(0) rows in the event mode state.range(1), after
// prepare.
template <typename Prepare, typename Run>
void timeRun(benchmark::State& state, Prepare prepare, Run run)
{
    const int rows = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bench().setMode(int(state.range(1)));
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
        state, [](int) { bench().freshDatabase(false); },
        [&state](int rows) {
            if (bench().import() != documentsIn(rows))
                state.SkipWithError("not every document was entered");
        });
}

void PropertyRun(benchmark::State& state)
{
    timeRun(
        state, [](int) { bench().freshDatabase(true); }, [](int) { bench().writeProperties(); });
}

void DatabaseDeletionRun(benchmark::State& state)
{
    timeRun(
        state, [](int) { bench().freshDatabase(true); }, [](int) { bench().deleteFromDatabase(); });
}

// The titles are written anew before each deletion, so that every run deletes as much a document.
void PropertyDeletionRun(benchmark::State& state)
{
    timeRun(
        state,
        [](int rows) {
            bench().freshDatabase(true);
            bench().fillWorkList(rows);
            bench().writeProperties();
        },
        [](int) { bench().deleteProperties(); });
}

void WorkListDeletion(benchmark::State& state)
{
    timeRun(
        state, [](int) {}, [](int) { bench().emptyWorkList(); });
}

// The processor time of a row counts: a run's files wait for the disk as long at any length.
void lengthsAndModes(benchmark::internal::Benchmark* run)
{
    for (int mode : {kShownMode, kLogOnlyMode})
        for (int rows : {kShortList, kLongList})
            run->Args({rows, mode});
    run->Iterations(1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(ImportRun)->Apply(lengthsAndModes);
BENCHMARK(PropertyRun)->Apply(lengthsAndModes);
BENCHMARK(DatabaseDeletionRun)->Apply(lengthsAndModes);
BENCHMARK(PropertyDeletionRun)->Apply(lengthsAndModes);
BENCHMARK(WorkListDeletion)->Args({kShortList, kLogOnlyMode})->Args({kLongList, kLogOnlyMode})->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// The name Google Benchmark gives a run of the benchmark over a list of rows in a mode.
std::string runName(const char* benchmark, int rows, int mode)
{
    return std::string(benchmark) + "/" + std::to_string(rows) + "/" + std::to_string(mode) + "/iterations:1";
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
    for (const char* run : {"ImportRun", "PropertyRun", "DatabaseDeletionRun", "PropertyDeletionRun", "WorkListDeletion"}) {
        for (int mode : {kShownMode, kLogOnlyMode}) {
            const RateComparison c = reporter.compare(runName(run, kLongList, mode), runName(run, kShortList, mode));
            if (c.ratio > 0)
                std::printf("%s, %s: %.1f µs a row over %d rows, %.1f µs over %d rows: %.2f times as much a row\n", run,
                            mode == kShownMode ? "shown" : "log-only", 1e6 / c.baselineRate, kShortList, 1e6 / c.rate,
                            kLongList, c.ratio);
        }
    }
    std::fflush(stdout);
    instance.reset();
    benchmark::Shutdown();
    return 0;
}
