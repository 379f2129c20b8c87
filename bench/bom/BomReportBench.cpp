// The report of the bill of materials from the walk of a generated tree of 10,000
// placements: its rows with drawings and the text table beside the assembly, beside a
// baseline that reads the same drawing rows in one query and writes the same lines
// plainly. Prints lines per second and how many times as long the report takes.

#include "bench/RateReporter.h"
#include "bench/bom/BomBenchTree.h"
#include "brenvik/bom/BomWalks.h"
#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/bomoutput/BomTaskMenus.h"
#include "brenvik/bomoutput/BomTextTable.h"
#include "brenvik/records/ZusDokuList.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QMultiHash>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

// The tree walked once as a structure (one line per placement) with drawings chosen; made
// at first use, gone before the application, as its widgets must be.
std::unique_ptr<BomBenchTree> theTree;

BomBenchTree& walkedTree()
{
    if (!theTree) {
        theTree = std::make_unique<BomBenchTree>();
        theTree->prepareWalk(1);
        if (!bom::BomFromRevisionManager(theTree->state))
            std::fprintf(stderr, "bom: the walk of the tree failed\n");
        theTree->workbench->ChDrafts->setChecked(true);
        theTree->state.BomKindCode = QStringLiteral("StckLstStruktur_Zchn");
        theTree->state.SEActiveDocType = 1;
    }
    return *theTree;
}

QString textTablePath(const BomBenchTree& world)
{
    return world.folder.filePath(QStringLiteral("Top@StckLstStruktur_Zchn.txt"));
}

// A drawing row as the one query reads it.
struct DrawingRow {
    QString number;
    QString revision;
    QString path;
    QString status;
};

QString cell(const QString& text, int width)
{
    return text.left(width).leftJustified(width) + QStringLiteral("  ");
}

// The same drawing rows read in one query and the same lines written plainly.
qint64 writePlainly(BomBenchTree& world)
{
    QMultiHash<QString, DrawingRow> drawings;
    const QList<QVariantList> rows = world.connection.allRows(
        QStringLiteral("SELECT v.PfadAssembPart, v.DokuBezDraft, v.RevBezDraft, v.filenameDraft, d.Status "
                       "FROM VerbindungDraftPart v LEFT JOIN DraftTabelle d "
                       "ON d.DokuBez = v.DokuBezDraft AND d.RevBez = v.RevBezDraft ORDER BY v.rowid DESC"));
    for (const QVariantList& row : rows)
        drawings.insert(row[0].toString().toCaseFolded(),
                        {row[1].toString(), row[2].toString(), row[3].toString(), row[4].toString()});
    QString text;
    qint64 total = 0;
    for (const records::BomItem& item : world.state.BomItems) {
        const QString model = cell(QString::number(item.Level), 12) + cell(item.DokuBez, 10)
                              + cell(QString::number(item.StckZahl), 5) + cell(item.Dateiname, 12) + cell(item.Titel, 12);
        const QList<DrawingRow> own = drawings.values(item.filename.toCaseFolded());
        if (own.isEmpty())
            text += model + QStringLiteral("\r\n");
        for (qsizetype i = 0; i < own.size(); ++i)
            text += (i == 0 ? model : QString(model.size(), u' ')) + cell(own[i].number, 10) + cell(own[i].status, 4)
                    + cell(own[i].path, 30) + QStringLiteral("\r\n");
        total += item.StckZahl;
    }
    text += QStringLiteral("Gesamtstückzahl:        %1\r\n").arg(total);
    QFile file(world.folder.filePath(QStringLiteral("Plain.txt")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return -1;
    return file.write(os::toWindows1252(text).value());
}

void Baseline(benchmark::State& run)
{
    BomBenchTree& world = walkedTree();
    for (auto _ : run)
        benchmark::DoNotOptimize(writePlainly(world));
    run.SetItemsProcessed(run.iterations() * qint64(world.state.BomItems.size()));
}
BENCHMARK(Baseline)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A report window made and connected, as the workbench opens it before the report is built.
std::unique_ptr<frmReportBOM> openedWindow(BomBenchTree& world)
{
    auto window = std::make_unique<frmReportBOM>(world.state);
    bomoutput::connectBomOutputs(world.state, *window);
    return window;
}

// The report rows alone, to show which of the two steps the time goes to. The window's
// widgets are made and destroyed outside the measured time: only its load builds the report.
void ReportRows(benchmark::State& run)
{
    BomBenchTree& world = walkedTree();
    for (auto _ : run) {
        run.PauseTiming();
        std::unique_ptr<frmReportBOM> window = openedWindow(world);
        run.ResumeTiming();
        window->Form_Load();
        benchmark::DoNotOptimize(window->BomReportRows->recordCount());
        run.PauseTiming();
        window.reset();
        run.ResumeTiming();
    }
    run.SetItemsProcessed(run.iterations() * qint64(world.state.BomItems.size()));
}
BENCHMARK(ReportRows)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void ReportAndTextTable(benchmark::State& run)
{
    BomBenchTree& world = walkedTree();
    for (auto _ : run) {
        run.PauseTiming();
        QFile::remove(textTablePath(world));
        world.state.ZusDokuRecordset = std::make_shared<db::Recordset>();
        records::openZusDokuList(*world.state.ZusDokuRecordset);
        world.ui.queueAnswer(ui::Answer::Ok);
        std::unique_ptr<frmReportBOM> window = openedWindow(world);
        run.ResumeTiming();
        window->Form_Load();
        bomoutput::WriteBomTextTable(world.state, *window);
        benchmark::DoNotOptimize(window->BomReportRows->recordCount());
        run.PauseTiming();
        window.reset();
        run.ResumeTiming();
    }
    run.SetItemsProcessed(run.iterations() * qint64(world.state.BomItems.size()));
    if (!QFile::exists(textTablePath(world)))
        run.SkipWithError("the text table was not written");
}
BENCHMARK(ReportAndTextTable)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const RateComparison c = reporter.compare("ReportAndTextTable/repeats:5_median", "Baseline/repeats:5_median");
        c.ratio > 0)
        std::printf("bom: report rows and text table take %.0f lines/s, %.2f times as long as the baseline (%.0f/s; "
                    "medians of 5)\n",
                    c.rate, c.ratio, c.baselineRate);
    theTree.reset();
    benchmark::Shutdown();
    return 0;
}
