// The workbench's direct PDF output of a sample drawing (driver values, print into a
// temporary file, the wait, the replacement of the same-named target), against a bare
// PDF of the same drawing's picture. Prints outputs per second of both and their ratio.

#include "bench/RateReporter.h"
#include "brenvik/output/DriverOutput.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/output/RegistryWriters.h"
#include "platform/cad/DocumentExport.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/DocumentPicture.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/os/Folders.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// A fixed iteration count becomes part of the reported name, as in
// "DirectPdfOutput/iterations:200". The strings in main repeat that number and must change with
// it.
constexpr int Outputs = 200;

// The setup both benchmarks share. The folders are redirected first, then the samples are written
// and the registry key is created, all inside one temporary directory's lifetime.
struct Drawing {
    QTemporaryDir root;
    cad::SampleSet samples;
    Drawing()
    {
        os::redirectFolders(root.path());
        samples = cad::writeSampleDocuments(root.filePath(QStringLiteral("Muster")), 0);
        output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
    }
};

Drawing& drawing()
{
    // Built on the first call, which comes from a running benchmark and thus after main has made
    // the application.
    static Drawing shared;
    return shared;
}

void DirectPdfOutput(benchmark::State& run)
{
    Drawing& d = drawing();
    ui::ScriptedUi ui;
    auto session = std::make_shared<cad::Session>();
    // The drawing is opened once before the loop and the session is closed after it, so neither
    // counts towards the time of an output.
    session->open(d.samples.partDrawing);
    BrenvikState state;
    state.ui = &ui;
    state.SEApplication = session;
    state.SolidEdgeVersion = 14;
    state.SheetCode = 31;
    state.SheetOrientation = 2;
    output::DriverOutputRequest request;
    request.drawing = d.samples.partDrawing;
    // The target stays the same for all passes, so from the second one on the output meets the
    // Welle.pdf of the pass before.
    request.output = QFileInfo(d.samples.partDrawing).dir().filePath(QStringLiteral("Welle.pdf"));
    request.printer = QStringLiteral("Acrobat PDFWriter");
    request.paper = QStringLiteral("Wie in Solid Edge");
    for (auto _ : run)
        if (!output::PrintToDriver(state, nullptr, request))
            run.SkipWithError("the PDF output failed");
    run.SetItemsProcessed(run.iterations());
    session->quit();
}
BENCHMARK(DirectPdfOutput)->Iterations(Outputs)->Unit(benchmark::kMillisecond);

void BareWritePdf(benchmark::State& run)
{
    Drawing& d = drawing();
    // Loading the file and making the picture happen before the loop; only writePdf is timed.
    cad::DocumentFile file = cad::DocumentFile::load(d.samples.partDrawing);
    const cad::DocumentPicture picture = cad::DocumentPicture::of(file, QFileInfo(d.samples.partDrawing).fileName());
    // A name of its own keeps the baseline from touching the Welle.pdf of the other benchmark.
    const QString target = QFileInfo(d.samples.partDrawing).dir().filePath(QStringLiteral("Bare.pdf"));
    for (auto _ : run)
        cad::writePdf(picture, target);
    run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BareWritePdf)->Iterations(Outputs)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt picks its platform plugin while the application object is constructed, so the variable
    // has to be set before that. It lets the program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The full names include the iteration suffix; the bare function names would not match the
    // reported runs.
    if (const RateComparison c = reporter.compare("DirectPdfOutput/iterations:200", "BareWritePdf/iterations:200");
        c.ratio > 0)
        std::printf("direct PDF output: %.1f files/s, bare writePdf: %.1f files/s, the direct output takes %.2f times as long\n",
                    c.rate, c.baselineRate, c.ratio);
    benchmark::Shutdown();
    return 0;
}
