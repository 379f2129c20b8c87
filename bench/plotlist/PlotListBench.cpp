// Opening a drawing work file of 10,000 lines with all four list options ticked and
// writing the list back, beside a bare read, split and write of the same file. Prints how
// the two compare.

#include "bench/RateReporter.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ToolBar.h"
#include "tormida/plotlist/OrderPanel.h"
#include "tormida/plotlist/PlotListFile.h"
#include "tormida/startup/TormidaState.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kLines = 10000;

QTemporaryDir& folder()
{
    static QTemporaryDir temporary;
    return temporary;
}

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
        const QString file = QStringLiteral("Z%1.dft").arg(i % 10 == 0 ? 0 : i);
        bytes += os::toWindows1252(name + QStringLiteral("|%1|%2|").arg(i / 5000).arg(i % 6) + file + QStringLiteral("|/cad/")
                                   + file + QStringLiteral("|Plotter 1|DIN A3, 297 x 420 mm|In Farbe|1|Querformat|0,5"))
                 + "\r\n";
    }
    QFile out(workFile());
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
}

void BareReadSplitWrite(benchmark::State& run)
{
    for (auto _ : run) {
        run.PauseTiming();
        writeWorkFile();
        run.ResumeTiming();
        QFile in(workFile());
        in.open(QIODevice::ReadOnly);
        const QList<QByteArray> lines = in.readAll().split('\n');
        in.close();
        QByteArray out;
        for (const QByteArray& line : lines)
            if (line.size() > 1)
                out += os::toWindows1252(os::fromWindows1252(line.trimmed()).split(u'|').join(u'|')) + "\r\n";
        QFile file(workFile());
        file.open(QIODevice::WriteOnly);
        file.write(out);
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BareReadSplitWrite)->Unit(benchmark::kMillisecond);

void OpenCleanAndWrite(benchmark::State& run)
{
    ui::ScriptedUi ui;
    TormidaState finder;
    finder.ui = &ui;
    finder.ComputerName = QStringLiteral("PC1");
    finder.UserName = QStringLiteral("mueller");
    finder.OrderDirectory = folder().path();
    QWidget window;
    std::array<ui::ToolBar*, 2> bars{};
    for (ui::ToolBar*& bar : bars) {
        bar = new ui::ToolBar(&window);
        bar->addSeparatorButton();
        bar->addButton(QStringLiteral("Zu Auftragslst"));
        bar->addSeparatorButton();
        bar->addButton(QStringLiteral("Auftragsliste"), {}, ui::ButtonStyle::DropDown);
    }
    std::array<QWidget*, 6> frames{};
    for (QWidget*& frame : frames)
        frame = new QWidget(&window);
    const std::array<QTableView*, 2> grids{new QTableView(&window), new QTableView(&window)};
    ui::ImageList pictures;
    plotlist::OrderPanel panel(finder, {bars[0], bars[1], grids, frames[0], frames[1], frames[2], frames[3], frames[4],
                                        frames[5], new QLabel(&window), new QToolButton(&window),
                                        new QToolButton(&window), &pictures, {}, {}, nullptr, nullptr});
    for (int box = 0; box <= 3; ++box)
        panel.ChPlotSendTo[size_t(box)]->setChecked(true);
    for (auto _ : run) {
        run.PauseTiming();
        writeWorkFile();
        run.ResumeTiming();
        panel.LoadPlotListFromWorkFiles(true);
        panel.WritePlotListFile(true);
    }
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(OpenCleanAndWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const double open = reporter.ratio("OpenCleanAndWrite", "BareReadSplitWrite"); open > 0)
        std::printf("plot list: opening, cleaning and writing takes %.2f times as long as the bare read and write\n",
                    open);
    benchmark::Shutdown();
    return 0;
}
