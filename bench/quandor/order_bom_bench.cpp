// The bill of materials of an offline order (kind 0) over a generated tree of 2,000 parts
// in 20 sub-assemblies, read alone and read and written (eight columns) as a text table
// or a workbook, against a baseline that reads the same links through the revision manager
// and the same properties through the file-properties object; prints items per second of
// each and its ratio to the baseline at the end.

#include "bench/RateReporter.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/DocumentLinks.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/LinkedDocument.h"
#include "platform/cad/LinkedDocuments.h"
#include "platform/cad/PropertyItem.h"
#include "platform/cad/PropertySet.h"
#include "platform/cad/RevisionDocument.h"
#include "platform/cad/RevisionManager.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/Connection.h"
#include "common/orders/OrderDocument.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/offline/BomSpreadsheet.h"
#include "quandor/offline/BomTextTable.h"
#include "quandor/offline/OrderBom.h"
#include "schema/Schema.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <utility>

#include <unistd.h>

namespace {

// Times two ways of reading one generated assembly tree. tree() makes the files and the database
// on its first call, and both benchmarks call it ahead of their loops, so the making stays out of
// the times. BuildBom judges the top assembly, reads its bill and may write it;
// LinksAndPropertiesBaseline walks the same files with readTree. Both hold their result against
// kItems, which keeps the rates comparable. main runs them through one reporter and then looks the
// results up by benchmark name.
constexpr int kSubAssemblies = 20;
constexpr int kPartsPerSubAssembly = 100;
// 20 * (100 + 1) = 2,020: the 1 is the sub-assembly itself, an item beside its parts. The top
// assembly is not counted.
constexpr int kItems = kSubAssemblies * (kPartsPerSubAssembly + 1);

// Members are destroyed from last to first, so the connection closes before dir deletes the folder
// that holds its database.
struct Tree {
    QTemporaryDir dir;
    QString top;
    db::Connection connection;
};

// The tree and a database with a column table, made once.
Tree& tree()
{
    static Tree made;
    // The lambda fills made on the first call only; the bool ties the filling to a static's
    // one-time initialisation. made stands above it because the lambda writes into it.
    static const bool written = [] {
        const cad::SampleSet samples = cad::writeSampleDocuments(made.dir.filePath(QStringLiteral("muster")), 0);
        cad::DocumentFile top(cad::DocumentType::Assembly);
        for (int s = 0; s < kSubAssemblies; ++s) {
            cad::DocumentFile sub(cad::DocumentType::Assembly);
            for (int p = 0; p < kPartsPerSubAssembly; ++p) {
                const QString part = made.dir.filePath(QStringLiteral("T%1_%2.par").arg(s).arg(p));
                // Each part is a copy of one sample under its own path, T0_0.par to T19_99.par, so
                // the tree links 2,000 different files with equal content.
                QFile::copy(samples.partWithPreview, part);
                sub.links().occurrences.push_back({part, 1, true, false});
            }
            const QString subPath = made.dir.filePath(QStringLiteral("B%1.asm").arg(s));
            sub.save(subPath);
            top.links().occurrences.push_back({subPath, 1, true, true});
        }
        made.top = made.dir.filePath(QStringLiteral("Top.asm"));
        top.save(made.top);
        made.connection = schema::createDatabase(made.dir.filePath(QStringLiteral("Kelvana.kvdb")));
        // The assembly is a document of the database, as an order row's document must be.
        made.connection.execute(QStringLiteral("INSERT INTO AssembTabelle (DokuBez, RevBez, Dateiname, filename) "
                                               "VALUES ('Top', 'A', 'Top.asm', ?)"),
                                {made.top});
        // Each triple goes into Feld2, Feld4 and Feld6 of one row, with Feld0 numbering the rows
        // from 1 to 8. Some texts hold umlauts, hence fromUtf8 below.
        const char* columns[][3] = {{"Dokumentname", "DokuBez", "14"}, {"Rev.", "RevBez", "4"},
                                    {"Stück", "StckZahl", "6"},        {"Titel", "Titel", "30"},
                                    {"Status", "Status", "6"},         {"Geändert", "Geaendert", "10"},
                                    {"Hauptwert a", "Hauptwert_a", "10"}, {"Pfad- und Dateiname", "filename", "160"}};
        int order = 0;
        for (const auto& column : columns)
            made.connection.execute(QStringLiteral("INSERT INTO \"Stückliste01\" (Feld0, Feld1, Feld2, Feld3, Feld4, "
                                                   "Feld6) VALUES (?, 'Modell', ?, -1, ?, ?)"),
                                    {++order, QString::fromUtf8(column[0]), QString::fromUtf8(column[1]),
                                     QString::fromUtf8(column[2])});
        return true;
    }();
    (void)written;
    return made;
}

// How a bill is written after it was read.
enum class Writer { None, Text, Workbook };

void BuildBom(benchmark::State& state)
{
    Tree& made = tree();
    const cad::AutomationFactory automation;
    ui::ScriptedUi ui;
    // The benchmark argument is the Writer's number: 0 reads only, 1 adds the text table, 2 the
    // workbook.
    const auto writer = Writer(state.range(0));
    const QString table = QStringLiteral("Stückliste01");
    const orders::RegisteredFiles registered(made.connection, orders::Registration::DocumentRow);
    for (auto _ : state) {
        os::AccountWalk author = orders::authorWalk(quint32(::geteuid()));
        const orders::OrderDocument assembly = orders::OrderDocument::judge(registered, made.top, author);
        offline::OrderBomSources sources{made.connection, automation, ui};
        sources.document = &assembly;
        offline::OrderBom bill;
        QString message;
        // The count is looked at only after a successful read. A bill short of 2,020 items is an
        // error too, as its time would stand for less work.
        if (!offline::BuildBom(sources, bom::BomKind::PerFileAndLevel, made.top, table, bill, message)
            || qsizetype(bill.BomItems.size()) != kItems)
            state.SkipWithError("bill not read");
        const offline::BomOutputRequest request{bill, bom::BomKind::PerFileAndLevel, QStringLiteral("bench"), made.top,
                                                table, writer == Writer::Text ? QStringLiteral("Top.txt")
                                                                              : QStringLiteral("Top.xlsx"),
                                                QStringLiteral("Stückliste")};
        if ((writer == Writer::Text && !offline::WriteOrderBomTextTable(sources, request))
            || (writer == Writer::Workbook && !offline::WriteOrderBomExcelTable(sources, request)))
            state.SkipWithError("bill not written");
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
// The arguments become part of the names, BuildBom/0 to BuildBom/2, which main looks up.
BENCHMARK(BuildBom)->Arg(int(Writer::None))->Arg(int(Writer::Text))->Arg(int(Writer::Workbook))->Unit(benchmark::kMillisecond);

// Reads each linked file's links and its summary and project properties, as plainly as it goes.
void readTree(cad::RevisionManager& revisions, cad::FileProperties& properties, const QString& path, int& items)
{
    // Held to the end of the call: links was obtained from it, and the loop goes on using links
    // after each recursion, so a document stays held while those below it are read.
    std::unique_ptr<cad::RevisionDocument> document = revisions.open(path);
    cad::LinkedDocuments& links = document->linkedDocuments();
    // Links count from 1 to count() inclusive, unlike the property items below, which start at 0.
    for (int i = 1; i <= links.count(); ++i) {
        const QString linked = links.item(i).fullName();
        properties.open(linked, true);
        // DoNotOptimize keeps the compiler from dropping reads whose values nobody uses.
        benchmark::DoNotOptimize(properties.item(QStringLiteral("SummaryInformation")).item(0).value());
        benchmark::DoNotOptimize(properties.item(QStringLiteral("ProjectInformation")).item(0).value());
        benchmark::DoNotOptimize(properties.item(QStringLiteral("Custom")).count());
        ++items;
        // Comes after the property reads because the recursion reopens the shared properties
        // object on other files. Parts end the recursion. From the top, 20 sub-assemblies counted
        // here plus 100 parts in each call below give 2,020.
        if (linked.endsWith(QLatin1String(".asm")))
            readTree(revisions, properties, linked, items);
    }
}

void LinksAndPropertiesBaseline(benchmark::State& state)
{
    Tree& made = tree();
    const cad::AutomationFactory automation;
    for (auto _ : state) {
        // Both readers are made anew in each round, so their setup is timed along with the
        // reading.
        cad::RevisionManager revisions;
        std::unique_ptr<cad::FileProperties> properties = automation.createFileProperties();
        int items = 0;
        readTree(revisions, *properties, made.top, items);
        if (items != kItems)
            state.SkipWithError("wrong count");
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}
BENCHMARK(LinksAndPropertiesBaseline)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::pair<const char*, const char*> runs[] = {
        {"BuildBom/0", "bill read"}, {"BuildBom/1", "bill read and written as text"},
        {"BuildBom/2", "bill read and written as a workbook"}};
    // The ratio is printed as time against the baseline: above 1 the bill takes longer. A run
    // without a positive ratio gets no line.
    for (const auto& [name, what] : runs)
        if (const RateComparison c = reporter.compare(name, "LinksAndPropertiesBaseline"); c.ratio > 0)
            std::printf("%s: %.0f items/s, links and properties baseline: %.0f items/s, %.2f times as long\n", what,
                        c.rate, c.baselineRate, c.ratio);
    benchmark::Shutdown();
    return 0;
}
