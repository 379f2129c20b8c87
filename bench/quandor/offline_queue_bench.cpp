// Reading released offline orders into the queue (1,000 files of 10 rows) against a
// baseline that reads the same files line by line and appends the same rows to the same
// kind of recordset; prints both rates and their ratio at the end.

#include "bench/RateReporter.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "quandor/offline/PlotOrderQueue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// Compares two ways of filling a plot order queue from the same folder of generated order files.
// The files are made once, on the first call of releasedFiles(), which both benchmarks make before
// their timed loops. Every iteration starts with a new queue, so rows never add up across
// iterations. Both sides report kFiles * kRowsPerFile items per iteration, which makes the rates
// that main() compares rows per second.
constexpr int kFiles = 1000;
constexpr int kRowsPerFile = 10;

// The released files, made once, each with ten plot rows naming one drawing.
const QTemporaryDir& releasedFiles()
{
    // The folder lives until the program ends, and the static flag below makes its initializer
    // fill it only once.
    static QTemporaryDir dir;
    static const bool made = [] {
        const QString drawing = dir.filePath(QStringLiteral("Welle.dft"));
        // Opening for writing is enough to create the drawing as an empty file; the temporary
        // QFile closes it again at once.
        QFile(drawing).open(QIODevice::WriteOnly);
        for (int n = 0; n < kFiles; ++n) {
            // The number is padded to four digits, so n = 7 gives PlotKVP260304050007.kvp and all
            // names have the same length.
            QFile file(dir.filePath(QStringLiteral("PlotKVP26030405%1.kvp").arg(n, 4, 10, QLatin1Char('0'))));
            file.open(QIODevice::WriteOnly);
            file.write("PC12/anna/PC12, anna/KVP/Inhaus/0\r\n\r\nP L O T A U F T R A G\r\n\r\n");
            for (int row = 0; row < kRowsPerFile; ++row) {
                // A row takes three lines: its fields, the drawing's path after two bars, and a
                // filler line with a single leading bar.
                file.write("||(2)       |Plotter A0  |DIN A0    |In Farbe|1       |Querformat|1,000  |5   |1   |\r\n");
                file.write("||" + drawing.toLocal8Bit() + "\r\n");
                file.write("|           |            |          |        |        |          |       |    |    |\r\n");
            }
        }
        return true;
    }();
    (void)made;
    return dir;
}

void ReadOfflineOrders(benchmark::State& state)
{
    const QString folder = releasedFiles().path();
    for (auto _ : state) {
        std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
        offline::QueueReading reading{*queue};
        offline::ReadOfflineOrders(reading, folder);
        // 1,000 files of 10 rows must give 10,000 on each pass, so the files have to be still in
        // place after a reading.
        if (queue->recordCount() != kFiles * kRowsPerFile)
            state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kFiles * kRowsPerFile);
}
BENCHMARK(ReadOfflineOrders)->Unit(benchmark::kMillisecond);

void LineByLineBaseline(benchmark::State& state)
{
    // Listed once outside the timed loop, so the baseline's time holds no directory listing,
    // whereas the measured reader is given only the folder.
    const QStringList names = QDir(releasedFiles().path()).entryList({QStringLiteral("*.kvp")}, QDir::Files);
    for (auto _ : state) {
        std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
        for (const QString& name : names) {
            QFile file(releasedFiles().filePath(name));
            file.open(QIODevice::ReadOnly);
            const QStringList header = os::fromWindows1252(file.readLine()).trimmed().split(QLatin1Char('/'));
            while (!file.atEnd()) {
                const QString line = os::fromWindows1252(file.readLine()).trimmed();
                // Only a field line both starts with two bars and ends with one. The header, title
                // and blank lines fail the first test, and so does the filler line, whose second
                // character is a space.
                if (!line.startsWith(QLatin1String("||")) || !line.endsWith(QLatin1Char('|')))
                    continue;
                // Cutting two characters in front and one behind takes size - 3 characters and
                // avoids empty fields at both ends. The sample line splits into nine fields: 0 is
                // "(2)", 1 "Plotter A0", 5 "Querformat" and 7 the rank "5".
                const QStringList fields = line.mid(2, line.size() - 3).split(QLatin1Char('|'));
                // The path is on the line right after the fields. Reading it here also keeps the
                // loop from seeing it as a line of its own.
                const QString path = os::fromWindows1252(file.readLine()).trimmed().mid(2);
                queue->addNew();
                (*queue)[offline::kPlotRechner].setValue(header.value(0));
                (*queue)[offline::kPlotAnwender].setValue(header.value(1));
                (*queue)[offline::kRank].setValue(fields.value(7).trimmed().toInt());
                (*queue)[offline::kPlotStatus].setValue(offline::kStateOpen);
                (*queue)[offline::kPlotOrderNo].setValue(name.left(name.size() - 4));
                (*queue)[offline::kPlotOrderFilename].setValue(file.fileName());
                (*queue)[offline::kPlotDateiname].setValue(path.section(QLatin1Char('/'), -1));
                (*queue)[offline::kPrinter].setValue(fields.value(1).trimmed());
                (*queue)[offline::kPaperSize].setValue(fields.value(2).trimmed());
                (*queue)[offline::kColorMode].setValue(fields.value(3).trimmed());
                (*queue)[offline::kNumCopies].setValue(fields.value(4).trimmed());
                (*queue)[offline::kOrientation].setValue(fields.value(5).trimmed());
                (*queue)[offline::kPlotscale].setValue(1.0);
                (*queue)[offline::kPlotFilename].setValue(path);
                (*queue)[offline::kPlotMessageError].setValue(offline::kNotExecutedText);
                (*queue)[offline::kNamingOption].setValue(fields.value(0).trimmed());
                // Completes the row begun by addNew(), after all its fields are set.
                queue->update();
            }
        }
        benchmark::DoNotOptimize(queue->recordCount());
    }
    state.SetItemsProcessed(state.iterations() * kFiles * kRowsPerFile);
}
BENCHMARK(LineByLineBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const RateComparison c = reporter.compare("ReadOfflineOrders", "LineByLineBaseline"); c.ratio > 0)
        std::printf("queue scan: %.0f rows/s, line-by-line baseline: %.0f rows/s, the scan takes %.2f times as long\n",
                    c.rate, c.baselineRate, c.ratio);
    benchmark::Shutdown();
    return 0;
}
