// Reading every property set of closed CAD documents through the file-properties
// object, against a plain read of the same files' bytes. Warm cache: the documents are
// written just before and read once before timing. Prints documents per second of both
// and their ratio at the end.

#include "bench/RateReporter.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/runtime/Clock.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int DocumentCount = 1000;

const QStringList& documents()
{
    static QTemporaryDir folder;
    static const QStringList paths = cad::writeSampleDocuments(folder.path(), DocumentCount).generated;
    return paths;
}

// Reads every set and every item's name and value of the document at path.
qsizetype readAllPropertySets(cad::FileProperties& properties, const QString& path)
{
    properties.open(path, true);
    qsizetype touched = 0;
    for (int s = 0; s < properties.count(); ++s) {
        cad::PropertySet& set = properties.item(s);
        for (int i = 0; i < set.count(); ++i) {
            cad::PropertyItem& item = set.item(i);
            touched += item.name().size() + (item.value().isValid() ? 1 : 0);
        }
    }
    properties.close();
    return touched;
}

qsizetype plainRead(const QString& path)
{
    char buffer[65536];
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    qsizetype total = 0;
    for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
        total += got;
    ::close(fd);
    return total;
}

void ReadAllPropertySets(benchmark::State& state)
{
    const QStringList& paths = documents();
    cad::FileProperties properties;
    for (const QString& path : paths)
        readAllPropertySets(properties, path);
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readAllPropertySets(properties, paths[next]));
        next = (next + 1) % paths.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ReadAllPropertySets);

void PlainReadOfTheSameFiles(benchmark::State& state)
{
    const QStringList& paths = documents();
    for (const QString& path : paths)
        plainRead(path);
    qsizetype next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(plainRead(paths[next]));
        next = (next + 1) % paths.size();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlainReadOfTheSameFiles);

}  // namespace

int main(int argc, char** argv)
{
    runtime::Clock::readZoneOnce();  // as the programs start
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const RateComparison c = reporter.compare("ReadAllPropertySets", "PlainReadOfTheSameFiles"); c.ratio > 0)
        std::printf("property sets: %.0f documents/s, plain read: %.0f documents/s, plain read is %.1f times faster\n",
                    c.rate, c.baselineRate, c.ratio);
    benchmark::Shutdown();
    return 0;
}
