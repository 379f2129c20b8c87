// The copy run of an order's 2,000 documents into its order folder (common folder, the
// folders below it rebuilt, the documents judged against the database that registers them
// in one read snapshot, each copied through the per-document step, the copies flushed
// together in batches before their renames) against a plain recursive copy of the same tree; and
// zipping the order folder with a password (AES-256, normal level) through the zip page's
// pieces against bare libzip with the same level and encryption. Three runs each, their
// medians compared: a busy machine varies, and creating files costs more while the file
// system still holds many recently deleted ones. Prints files per second and the ratios
// at the end.

#include "bench/RateReporter.h"
#include "platform/db/Connection.h"
#include "platform/db/Transaction.h"
#include "platform/office/ZipWriter.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/send/CommonAssemblyPath.h"
#include "quandor/send/CopyOrTranslate.h"
#include "quandor/send/OrderZip.h"
#include "schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdio>
#include <filesystem>

#include <unistd.h>

namespace {

// Compares two pairs of benchmarks over one order folder below a temporary root. The copy pair
// clears the folder and fills it from the source tree in each round; the zip pair reads whatever
// lies in it and writes archives next to it. documents() and database() build their data on first
// use and keep it for the process. main creates the sources and a first filling of the order
// folder, runs the benchmarks and compares their medians by name.
constexpr int kFolders = 20;
constexpr int kFilesPerFolder = 100;
constexpr int kFileCount = kFolders * kFilesPerFolder;
// Bare libzip takes this level directly, while the zip page gets its own from DeflateLevelOf(0);
// the ratio is only fair while the two agree.
constexpr int kLevel = 6;
const char* const kPassword = "Gx7mPq2Rt9Kv";

QTemporaryDir& root()
{
    static QTemporaryDir dir;
    return dir;
}

QString sourceRoot() { return root().filePath(QStringLiteral("Konstr/Proj")); }
QString mainAssembly() { return sourceRoot() + QStringLiteral("/Haupt.asm"); }
QString orderFolder() { return root().filePath(QStringLiteral("Auftraege/VersandS1")); }

// The documents: the main assembly and 1,999 parts in 20 folders, 8 KB each of text that
// deflates to about a third.
const QStringList& documents()
{
    static const QStringList paths = [] {
        QStringList written;
        QByteArray content;
        for (int line = 0; content.size() < 8192; ++line)
            content += "Teil " + QByteArray::number(line * 7919 % 100003) + " Welle Lager Maß\n";
        for (int f = 0; f < kFolders; ++f) {
            const QString folder = sourceRoot() + QStringLiteral("/Baugruppe%1").arg(f);
            QDir().mkpath(folder);
            for (int n = 0; n < kFilesPerFolder; ++n) {
                // Haupt.asm takes the place of Baugruppe0/Teil0.par and lies directly in the
                // source root, so the total stays 2,000: one assembly and 1,999 parts.
                const QString path = (f == 0 && n == 0) ? mainAssembly() : folder + QStringLiteral("/Teil%1.par").arg(n);
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                file.write(content + QByteArray::number(n));
                written << path;
            }
        }
        return written;
    }();
    return paths;
}

// The database that registers the documents, as the copy run asks it.
const db::Connection& database()
{
    // root() and documents() are complete before this initialiser ends, and statics are destroyed
    // in reverse order, so the connection closes before the temporary folder is removed.
    static const db::Connection connection = [] {
        db::Connection made = schema::createDatabase(root().filePath(QStringLiteral("Kelvana.kvdb")));
        db::Transaction transaction(made);
        // The suffix picks the table. DokuBez joins base name and parent folder, as the part names
        // recur from folder to folder: Baugruppe3/Teil7.par becomes Teil7Baugruppe3.
        for (const QString& path : documents())
            made.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, filename) VALUES (?, 'A', ?)")
                             .arg(path.endsWith(QLatin1String(".asm")) ? QStringLiteral("AssembTabelle")
                                                                       : QStringLiteral("PartTabelle")),
                         {QString(QFileInfo(path).completeBaseName() + path.section(u'/', -2, -2)), path});
        transaction.commit();
        return made;
    }();
    return connection;
}

void emptyOrderFolder()
{
    QDir(orderFolder()).removeRecursively();
    QDir().mkpath(orderFolder());
}

void PlainRecursiveCopy(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Only the folder itself goes, not its parent: the copy creates a missing target but no
        // missing parents, and main has made the parent already.
        QDir(orderFolder()).removeRecursively();
        state.ResumeTiming();
        std::filesystem::copy(sourceRoot().toStdString(), orderFolder().toStdString(),
                              std::filesystem::copy_options::recursive);
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}
// The three repetitions report only aggregates, with names like
// PlainRecursiveCopy/repeats:3_median, which main looks up.
BENCHMARK(PlainRecursiveCopy)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void CopyRun(benchmark::State& state)
{
    ui::ScriptedUi ui;
    for (auto _ : state) {
        state.PauseTiming();
        emptyOrderFolder();
        state.ResumeTiming();
        bool cancel = false;
        const send::CommonFolderRequest request{ui, nullptr, mainAssembly(), documents(), false,
                                                [](const QString&) { return QStringLiteral("/"); }};
        const QString common = send::CommonAssemblyPath(request, cancel);
        // A fresh context per round goes through JudgeDocuments, the copy steps and FinishCopies;
        // the three must run in this order on the same object.
        send::CopyContext context{ui};
        context.connection = &database();
        context.author = quint32(::geteuid());
        context.OrderFolder = orderFolder();
        context.OrderSendFormat = QStringLiteral("Solid Edge");
        context.OrderMainAssembly = mainAssembly();
        context.showMessage = [](const QString&) {};
        context.showStatus = [](int, const QString&) {};
        send::JudgeDocuments(context, documents());
        for (const QString& path : documents())
            if (!send::CopyOrTranslateDocument(context, nullptr, QFileInfo(path).fileName(), path, common))
                state.SkipWithError("copy stopped");
        // Copies get their final names only after a shared flush, so the run is complete only once
        // this has returned ok, and the flush belongs in the time.
        if (!send::FinishCopies(context).ok())
            state.SkipWithError("copies not synced");
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}
BENCHMARK(CopyRun)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void BareLibzip(benchmark::State& state)
{
    const QString archive = root().filePath(QStringLiteral("Auftraege/bare.zip"));
    // Planned once ahead of the loop, so bare libzip is timed without it; ZipPage opens the folder
    // and plans in each round.
    const send::OrderZipPlan plan = send::PlanOrderZip(os::OpenFolder::openRoot(orderFolder()), true);
    for (auto _ : state) {
        int error = 0;
        // ZIP_TRUNCATE starts from an empty archive; without it the second round would add to the
        // file of the first.
        zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        for (const send::ZipEntry& entry : plan.entries) {
            // This only names the file, from offset 0 to its end; the content is read in
            // zip_close.
            zip_source_t* source = zip_source_file(zip, QFile::encodeName(orderFolder() + u'/' + entry.source).constData(), 0, 0);
            const zip_int64_t index = zip_file_add(zip, entry.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, kLevel);
            zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_AES_256, kPassword);
        }
        // libzip does the reading, deflating, encrypting and writing here, so the call must stay
        // inside the loop.
        if (zip_close(zip) != 0)
            state.SkipWithError("zip failed");
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}
BENCHMARK(BareLibzip)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

void ZipPage(benchmark::State& state)
{
    // Beside the order folder, not in it, so an archive from one round is not packed in the next.
    const QString archive = root().filePath(QStringLiteral("Auftraege/VersandS1.zip"));
    double done = 0;
    for (auto _ : state) {
        const os::OpenFolder order = os::OpenFolder::openRoot(orderFolder());
        const send::OrderZipPlan plan = send::PlanOrderZip(order, true);
        const send::OrderZipRun run{root().path(), archive, QString::fromLatin1(kPassword), send::DeflateLevelOf(0),
                                    [&done](double share) { done = share; }, [] { return false; }};
        if (send::WriteOrderZip(order, plan, run) != office::ZipWriter::Outcome::Written)
            state.SkipWithError("zip failed");
    }
    state.SetItemsProcessed(state.iterations() * kFileCount);
}
BENCHMARK(ZipPage)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    documents();
    emptyOrderFolder();
    // A first filling for the zip benchmarks when a filter leaves the copy benchmarks out;
    // otherwise the copy runs, registered first, replace it.
    std::filesystem::copy(sourceRoot().toStdString(), QString(orderFolder() + QStringLiteral("/Proj")).toStdString(),
                          std::filesystem::copy_options::recursive);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const RateComparison copy = reporter.compare("CopyRun/repeats:3_median", "PlainRecursiveCopy/repeats:3_median");
    std::printf("copy run: %.0f files/s, plain copy: %.0f files/s, ratio %.2f (medians of three)\n", copy.rate,
                copy.baselineRate, copy.ratio);
    const RateComparison zip = reporter.compare("ZipPage/repeats:3_median", "BareLibzip/repeats:3_median");
    std::printf("zip page: %.0f files/s, bare libzip: %.0f files/s, ratio %.2f (medians of three)\n", zip.rate,
                zip.baselineRate, zip.ratio);
    benchmark::Shutdown();
    return 0;
}
