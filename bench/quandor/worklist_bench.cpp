// Filling Quandor's work list from a folder tree of 50,000 CAD files through the main
// window (count walk, question, entering walk with type test, duplicate search, progress
// and type counters), against a bare recursive walk that counts the same files and
// appends the same rows. Warm cache: the tree is written and walked once before timing.
// Prints files per second of both and their ratio at the end.

#include "bench/RateReporter.h"
#include "platform/db/Recordset.h"
#include "platform/os/Folders.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"
#include "quandor/worklist/WorkListTable.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

namespace {

constexpr int kFolders = 50;
constexpr int kSubfolders = 10;
constexpr int kFilesPerFolder = 100;
constexpr int kFileCount = kFolders * kSubfolders * kFilesPerFolder;

const QString& tree()
{
    static QTemporaryDir root;
    static const QString path = [] {
        const char* extensions[] = {"par", "dft", "asm", "psm", "pwd"};
        for (int f = 0; f < kFolders; ++f)
            for (int s = 0; s < kSubfolders; ++s) {
                const QString folder = root.filePath(QStringLiteral("Projekt%1/Baugruppe%2").arg(f).arg(s));
                QDir().mkpath(folder);
                for (int n = 0; n < kFilesPerFolder; ++n) {
                    QFile file(folder + QStringLiteral("/Teil%1.%2").arg(n).arg(QLatin1String(extensions[n % 5])));
                    file.open(QIODevice::WriteOnly);
                }
            }
        return root.path();
    }();
    return path;
}

// The bare walk: every file of the tree counted and appended as a work-list row.
int bareWalk(db::Recordset& table)
{
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tree().toStdString())) {
        if (!entry.is_regular_file())
            continue;
        ++count;
        const QString path = QString::fromStdString(entry.path().string());
        worklist::appendWorkListRow(table, QString::fromStdString(entry.path().filename().string()), path);
    }
    return count;
}

void BareRecursiveWalk(benchmark::State& state)
{
    for (auto _ : state) {
        auto table = worklist::newWorkList();
        if (bareWalk(*table) != kFileCount)
            state.SkipWithError("wrong count");
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}
BENCHMARK(BareRecursiveWalk)->Unit(benchmark::kMillisecond);

void FillFromFolderTree(benchmark::State& state)
{
    QTemporaryDir home;
    os::redirectFolders(home.path());
    ui::ScriptedUi ui;
    QuandorState quandor;
    quandor.ui = &ui;
    frmKVinout window(quandor);
    window.optAllFiles->setChecked(true);
    window.DirCurrent->setPath(tree());
    for (auto _ : state) {
        quandor.IntermediateTable = worklist::newWorkList();
        ui.queueAnswer(ui::Answer::Ok);
        window.FillIntermediateTable();
        if (quandor.IntermediateTable->recordCount() != kFileCount)
            state.SkipWithError("wrong count");
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}
BENCHMARK(FillFromFolderTree)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    tree();
    auto warm = worklist::newWorkList();
    bareWalk(*warm);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const RateComparison c = reporter.compare("FillFromFolderTree", "BareRecursiveWalk"); c.ratio > 0)
        std::printf("fill: %.0f files/s, bare walk: %.0f files/s, the fill takes %.2f times as long\n", c.rate,
                    c.baselineRate, c.ratio);
    benchmark::Shutdown();
    return 0;
}
