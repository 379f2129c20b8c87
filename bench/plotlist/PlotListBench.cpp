// Opening a drawing work file of 10,000 lines with all four list options ticked and
// writing the list back, beside a bare read, split and write of the same file; taking
// over 10,000 filtered drawings with the four options ticked, beside the bare query of
// the same statement. Prints how each pair compares.

#include "bench/RateReporter.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ToolBar.h"
#include "tormida/plotlist/OrderPanel.h"
#include "schema/Schema.h"
#include "tormida/plotlist/PlotListFile.h"
#include "tormida/plotlist/TakeOver.h"
#include "tormida/startup/TormidaState.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// Also fixes the shape of the data: i / 5000 yields the revisions 0 and 1 for 10,000 lines.
constexpr int kLines = 10000;

// One temporary directory for the whole program. It holds the order directory with the work file
// as well as the database, and is deleted at exit.
QTemporaryDir& folder()
{
    static QTemporaryDir temporary;
    return temporary;
}

// The folders must match the ComputerName, UserName and OrderDirectory that BenchPanel sets, since
// the panel is given those and not this path.
QString workFile()
{
    return folder().filePath(QStringLiteral("PC1/mueller/") + plotlist::kDrawingListFile);
}

// Drawings of 5,000 names in two revisions and all states, every tenth file name twice.
void writeWorkFile()
{
    QDir().mkpath(folder().filePath(QStringLiteral("PC1/mueller")));
    QByteArray bytes;
    for (int i = 0; i < kLines; ++i) {
        const QString name = QStringLiteral("Zeichnung-%1").arg(i % 5000, 5, 10, QLatin1Char('0'));
        // Each line whose number is divisible by ten names Z0.dft, so 1,000 lines share that file
        // while the other 9,000 have one each.
        const QString file = QStringLiteral("Z%1.dft").arg(i % 10 == 0 ? 0 : i);
        // The arg calls apply to the short literal alone, before the joining, so the name and file
        // texts are never searched for place markers.
        bytes += os::toWindows1252(name + QStringLiteral("|%1|%2|").arg(i / 5000).arg(i % 6) + file + QStringLiteral("|/cad/")
                                   + file + QStringLiteral("|Plotter 1|DIN A3, 297 x 420 mm|In Farbe|1|Querformat|0,5")).value()
                 + "\r\n";
    }
    // Opening for writing truncates, so each call restores the full list whatever a benchmark left
    // in the file. The destructor closes it, and the bytes are there for the next reader.
    QFile out(workFile());
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
}

void BareReadSplitWrite(benchmark::State& run)
{
    for (auto _ : run) {
        // Restoring the input is setup and stays out of the measured time.
        run.PauseTiming();
        writeWorkFile();
        run.ResumeTiming();
        QFile in(workFile());
        in.open(QIODevice::ReadOnly);
        // The text ends in a line break, so the split yields an empty last piece, which the size
        // test below drops.
        const QList<QByteArray> lines = in.readAll().split('\n');
        in.close();
        QByteArray out;
        // Trimming takes off the carriage return that the split left behind. Each line is decoded,
        // split into its fields, joined unchanged and encoded again, so this pass does the
        // conversions without any list logic.
        for (const QByteArray& line : lines)
            if (line.size() > 1)
                out += os::toWindows1252(os::fromWindows1252(line.trimmed()).split(u'|').join(u'|')).value() + "\r\n";
        QFile file(workFile());
        // The file object is destroyed at the end of the pass, while the clock still runs, so
        // flushing and closing are counted.
        file.open(QIODevice::WriteOnly);
        file.write(out);
    }
    // One item is one whole file, not one line; the plot list benchmarks all count this way, which
    // makes their rates comparable.
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BareReadSplitWrite)->Unit(benchmark::kMillisecond);

// The order panel over stand-in browser controls, the drawing panel open, the four list
// options ticked.
struct BenchPanel {
    // Fills the state first, then builds the controls, and creates the panel last, because the
    // panel takes the state and pointers to the controls. The widgets are children of the window,
    // which deletes them.
    BenchPanel()
    {
        finder.ui = &ui;
        finder.ComputerName = QStringLiteral("PC1");
        finder.UserName = QStringLiteral("mueller");
        finder.OrderDirectory = folder().path();
        finder.CurrentOrderKind = QStringLiteral("Plot");
        // The same printer name stands in the lines of the work file.
        finder.installedPrinterNames = [] { return QStringList{QStringLiteral("Plotter 1")}; };
        // The loop variable is a reference to the pointer, so the assignment fills the array that
        // is handed to the panel below.
        for (ui::ToolBar*& bar : bars) {
            bar = new ui::ToolBar(&window);
            bar->addSeparatorButton();
            bar->addButton(QStringLiteral("Zu Auftragslst"));
            bar->addSeparatorButton();
            bar->addButton(QStringLiteral("Auftragsliste"), {}, ui::ButtonStyle::DropDown);
        }
        std::array<QWidget*, 24> plotFrames{};
        for (QWidget*& frame : plotFrames)
            frame = new QWidget(&window);
        auto* filterBar = new ui::ToolBar(&window);
        for (int button = 1; button <= 4; ++button)
            filterBar->addButton(QString::number(button));
        tables = new QTabWidget(&window);
        for (int tab = 0; tab < 8; ++tab)
            tables->addTab(new QWidget(tables), QString::number(tab));
        // The index counts from zero, so this is the fourth of the eight tabs.
        tables->setCurrentIndex(3);
        // The pictures, the date clause and the running flag are passed as addresses of members,
        // so they must live as long as the panel. Controls given as nullptr or {} are left out of
        // this setup.
        panel = std::make_unique<plotlist::OrderPanel>(
            finder, plotlist::OrderPanelControls{.ToolbarSEDok3 = bars[0],
                                                 .ToolbarSEDok4 = bars[1],
                                                 .DataGridPlot = {new QTableView(&window), new QTableView(&window)},
                                                 .FrmEinzelDoku = new QWidget(&window),
                                                 .FrmPlotauftrag = new QWidget(&window),
                                                 .FrmOrders = new QWidget(&window),
                                                 .FrmPlotversand = plotFrames,
                                                 .LblKopfListPlot = new QLabel(&window),
                                                 .LblInfo108 = new QLabel(&window),
                                                 .LblPlotTask7 = new QToolButton(&window),
                                                 .LblModellTask3 = new QToolButton(&window),
                                                 .ImgLstPlot1 = &pictures,
                                                 .tlbPlotOrder = {},
                                                 .OpTabellenBOM = {},
                                                 .CmPlotAuftrag2 = nullptr,
                                                 .CmSendOrder = new QPushButton(&window),
                                                 .ImgLstPlot0 = nullptr,
                                                 .TlbPlotauftrag = nullptr,
                                                 .SSTabDGDoku = tables,
                                                 .ToolbarSEDok2 = filterBar,
                                                 .DraftDateClause = &dateClause,
                                                 .TakeOverRunning = &takeOverRunning,
                                                 .ChPlotVersand = {},
                                                 .LblKopfOrders0 = nullptr,
                                                 .TlbOrders = nullptr});
        // The hook is replaced by an empty function before the first call into the panel.
        panel->hooks.FillSendToNames = [] {};
        panel->FillPlotChoiceLists();
        // Ticks the boxes 0 to 3, the four list options.
        for (int box = 0; box <= 3; ++box)
            panel->ChPlotSendTo[size_t(box)]->setChecked(true);
    }

    // Members are destroyed in reverse order. The panel is declared last and therefore goes first,
    // while the state, window and values it was given still exist; keep it at the end.
    ui::ScriptedUi ui;
    TormidaState finder;
    QWidget window;
    std::array<ui::ToolBar*, 2> bars{};
    QTabWidget* tables = nullptr;
    ui::ImageList pictures;
    QString dateClause;
    bool takeOverRunning = false;
    std::unique_ptr<plotlist::OrderPanel> panel;
};

void OpenCleanAndWrite(benchmark::State& run)
{
    // One panel serves all passes and is built before the loop, so creating the widgets is not
    // measured.
    BenchPanel bench;
    for (auto _ : run) {
        run.PauseTiming();
        // The pass below writes the cleaned list back. Without a fresh file, later passes would
        // open an already cleaned list and have less to do.
        writeWorkFile();
        run.ResumeTiming();
        bench.panel->LoadPlotListFromWorkFiles(true);
        bench.panel->WritePlotListFile(true);
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(OpenCleanAndWrite)->Unit(benchmark::kMillisecond);

// A database of 10,000 drawings of 5,000 names in two revisions and all states, every
// tenth file name twice, among 2,000 other drawings; the filter lets the 10,000 through.
db::Connection& drawingDatabase()
{
    // Created on the first call and shared by both take-over benchmarks, so they work on the same
    // rows.
    static db::Connection connection = [] {
        db::Connection made = schema::createDatabase(folder().filePath(QStringLiteral("Bench.kvdb")));
        // A single transaction spans all 12,000 inserts and is committed before the connection is
        // handed out.
        db::Transaction writing(made);
        for (int i = 0; i < kLines + 2000; ++i) {
            // Rows 0 to 9,999 get the name the filter looks for; rows 10,000 to 11,999 are called
            // Andere-10000 and so on, and fail it.
            const QString name = i < kLines ? QStringLiteral("Zeichnung-%1").arg(i % 5000, 5, 10, QLatin1Char('0'))
                                            : QStringLiteral("Andere-%1").arg(i);
            const QString file = QStringLiteral("Z%1.dft").arg(i % 10 == 0 ? 0 : i);
            made.execute(QStringLiteral("INSERT INTO DraftTabelle (DokuBez, RevBez, Dateiname, filename, Status) "
                                        "VALUES (?, ?, ?, ?, ?)"),
                         {name, QString::number(i / 5000), file, QString(QStringLiteral("/cad/") + file), i % 6});
        }
        writing.commit();
        return made;
    }();
    return connection;
}

// Both take-over benchmarks use this one text, so the baseline and the measured run select the
// same drawings.
const QString kFilter = QStringLiteral("DokuBez Like 'Zeichnung*'");

void BareTakeOverQuery(benchmark::State& run)
{
    const db::Connection& connection = drawingDatabase();
    // The statement is composed once before the loop; the passes time only opening it and asking
    // for the record count.
    const plotlist::TakeOverQuery query =
        *plotlist::filteredTableQuery(connection, {QStringLiteral("DraftTabelle"), kFilter, {}, std::nullopt, {}});
    for (auto _ : run) {
        const std::shared_ptr<db::Recordset> rows = plotlist::openTakeOver(connection, query);
        benchmark::DoNotOptimize(rows->recordCount());
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BareTakeOverQuery)->Unit(benchmark::kMillisecond);

void TakeOverFilteredDrawings(benchmark::State& run)
{
    BenchPanel bench;
    // The database is made here at the latest, still outside the timed loop.
    bench.finder.DbConnection = drawingDatabase();
    bench.finder.TypeMode[3] = 3;
    // Index 3 is also the first argument of the take-over call below; the two belong together.
    bench.finder.Filter.TypeFilterCriterion[3] = kFilter;
    for (auto _ : run) {
        run.PauseTiming();
        // Clears what the previous pass took over, with the clock stopped, so that each take-over
        // starts alike.
        bench.panel->DeletePlotData();
        run.ResumeTiming();
        bench.panel->TakeOverFilteredTable(3, QStringLiteral("DraftTabelle"), nullptr);
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(TakeOverFilteredDrawings)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Must precede the application, which reads the variable when it is constructed; the widgets
    // of BenchPanel in turn need the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each pair is printed only if its ratio is positive, independently of the other pair.
    if (const double open = reporter.compare("OpenCleanAndWrite", "BareReadSplitWrite").ratio; open > 0)
        std::printf("plot list: opening, cleaning and writing takes %.2f times as long as the bare read and write\n",
                    open);
    if (const double takeOver = reporter.compare("TakeOverFilteredDrawings", "BareTakeOverQuery").ratio; takeOver > 0)
        std::printf("plot list: taking over and cleaning takes %.2f times as long as the bare query\n", takeOver);
    benchmark::Shutdown();
    return 0;
}
