// Quandor's unattended offline run over one released export order of 2,000 rows: the
// rows queued, then executed by pressing Start once and calling the pause tick back to
// back (each tick one scheduler step: Brenvik test, reading, faulty orders, one row),
// against the same document opens and ExportDocument calls made directly. Rows per
// second are by the wall clock, as the exports spend most of their time writing files;
// prints both and their ratio at the end.

#include "bench/RateReporter.h"
#include "common/orders/OrderDocument.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/Folders.h"
#include "platform/print/FakePrinterDriver.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/offline/ExportDocument.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"
#include "schema/Schema.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

#include <unistd.h>

namespace {

// Measures the offline order run of the main window against direct calls of the export functions,
// both on one part document and one database. setting() creates these once and shares them.
// DirectExportCalls opens and exports the part kRows times; QueuedRowsByTicks writes an order
// file, loads it into the window's queue and drives the run by hand until it leaves its waiting
// state. Both report kRows items per iteration, and main() compares them by their full benchmark
// names.
constexpr int kRows = 2000;
const QString kOrderNo = QStringLiteral("ExpoKVT261217120000");

struct Setting {
    // Has to stay the first member: members are destroyed in reverse order, so the connection goes
    // before the folder that holds its database file.
    QTemporaryDir dir;
    QString part;
    QString orders;
    db::Connection connection;
};

Setting& setting()
{
    static Setting made;
    static const bool written = [] {
        // Comes first so that the folders used from here on lie inside the temporary directory.
        os::redirectFolders(made.dir.filePath(QStringLiteral("home")));
        // The count 0 asks for no generated documents; the part used below comes from the sample
        // folder itself.
        const cad::SampleSet samples = cad::writeSampleDocuments(made.dir.filePath(QStringLiteral("muster")), 0);
        made.part = samples.folder + QStringLiteral("/Welle.par");
        made.orders = made.dir.filePath(QStringLiteral("Auftraege"));
        // Creates the order folder along with the subfolder for the protocol, since opening a file
        // for writing does not create missing directories.
        QDir().mkpath(made.orders + QStringLiteral("/PC12/anna"));
        made.connection = schema::createDatabase(made.dir.filePath(QStringLiteral("Kelvana.kvdb")));
        // The part is a document of the database, as every row's document must be.
        made.connection.execute(QStringLiteral("INSERT INTO PartTabelle (DokuBez, RevBez, Dateiname, filename) "
                                               "VALUES ('Welle', 'A', 'Welle.par', ?)"),
                                {made.part});
        return true;
    }();
    (void)written;
    return made;
}

// The released order of kRows export rows and its protocol.
void releaseOrder()
{
    Setting& made = setting();
    QByteArray text = os::toWindows1252(QStringLiteral("PC12/anna/x/KVT/Inhaus/0")).value() + "\r\n";
    // Each row adds two lines, the fields and the document's path, so the whole text has 4,001
    // lines with its header.
    for (int row = 0; row < kRows; ++row)
        text += "||(1) |Export-Format = STEP |5 |\r\n" + os::toWindows1252(QStringLiteral("||") + made.part).value() + "\r\n";
    // The order goes into the order folder and the protocol, with the same text, into PC12/anna
    // below it, matching the first two parts of the header.
    const QStringList paths{made.orders + QLatin1Char('/') + kOrderNo + QStringLiteral(".kvt"),
                            made.orders + QStringLiteral("/PC12/anna/") + kOrderNo + QStringLiteral(".txt")};
    for (const QString& path : paths) {
        QFile file(path);
        // Opening for writing truncates, so each call puts the full text back whatever an earlier
        // run left there.
        file.open(QIODevice::WriteOnly);
        file.write(text);
    }
}

void DirectExportCalls(benchmark::State& state)
{
    Setting& made = setting();
    const cad::AutomationFactory automation;
    auto session = std::make_shared<cad::Session>();
    std::shared_ptr<cad::Document> draft;
    offline::OutputRowContext context{*session, draft, automation, made.connection, false};
    offline::OutputRowFields row{QStringLiteral("Export-Format = STEP"), QStringLiteral("Welle.stp"), made.part};
    const orders::RegisteredFiles registered(made.connection, orders::Registration::DocumentRow);
    for (auto _ : state) {
        for (int i = 0; i < kRows; ++i) {
            QString failure;
            // The walk and the judgement are made anew for every row, so their cost is part of the
            // baseline too.
            os::AccountWalk author = orders::authorWalk(quint32(::geteuid()));
            const orders::OrderDocument document = orders::OrderDocument::judge(registered, made.part, author);
            // The context keeps only a pointer to a document that ends with this pass, so it has
            // to be set again for each row before the calls below.
            context.document = &document;
            // The export is tried only if the document could be opened.
            if (!offline::OpenOrderDocument(*session, draft, document, false) ||
                !offline::ExportDocument(context, row, failure))
                state.SkipWithError("export failed");
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
// Fixed iterations and real time become part of the registered name, which turns into
// "DirectExportCalls/iterations:2/real_time".
BENCHMARK(DirectExportCalls)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

void QueuedRowsByTicks(benchmark::State& state)
{
    Setting& made = setting();
    ui::ScriptedUi ui;
    const cad::AutomationFactory automation;
    cad::SessionConnector connector;
    connector.setRunning(std::make_shared<cad::Session>());
    QuandorState quandor;
    quandor.ui = &ui;
    quandor.automation = &automation;
    quandor.solidEdge = &connector;
    quandor.DbConnection = made.connection;
    quandor.OrderDirectory = made.orders;
    quandor.SolidEdgeVersion = 15;
    // Declared after the ui, factory and connector whose addresses the state holds, so the window
    // is destroyed before them.
    frmKVinout window(quandor);
    window.offlinePrinters = [] { return std::make_unique<print::FakePrinterDriver>(QList<print::FakePrinter>{}); };
    for (auto _ : state) {
        // Writing the order and filling the queue stay out of the measured time. They are repeated
        // for each iteration because a finished run leaves neither rows nor the order file.
        state.PauseTiming();
        releaseOrder();
        window.CreatePlotOrderRecordset();
        window.ReadOfflineOrders(made.orders);
        if (window.rsPlotAuftrag->recordCount() != kRows)
            state.SkipWithError("wrong queue");
        state.ResumeTiming();
        window.RunOfflineOrders();
        // No event loop runs here, so the ticks are called directly, without any timer interval
        // between them. The loop ends as soon as the run is in any other state.
        while (window.offlineRunState() == offline::OfflineRunState::StopWindow)
            window.TimerEscape_Timer();
        // A complete run has emptied the queue and removed the released order file; either one
        // remaining marks the benchmark as failed.
        if (window.rsPlotAuftrag->recordCount() != 0 || QFile::exists(made.orders + QLatin1Char('/') + kOrderNo + QStringLiteral(".kvt")))
            state.SkipWithError("rows left");
        window.StopOfflineOrders();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(QueuedRowsByTicks)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    // Must be set before the QApplication is constructed, which picks the platform plugin;
    // "offscreen" lets the window exist without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // Creates the documents and the database ahead of the benchmarks, so the first one does not
    // pay for them.
    setting();
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The suffixes come from Iterations(2) and UseRealTime(); changing either registration means
    // changing these strings too.
    if (const RateComparison c = reporter.compare("QueuedRowsByTicks/iterations:2/real_time",
                                                  "DirectExportCalls/iterations:2/real_time");
        c.ratio > 0)
        std::printf("by ticks: %.0f rows/s, direct: %.0f rows/s, the run takes %.2f times as long\n", c.rate,
                    c.baselineRate, c.ratio);
    benchmark::Shutdown();
    return 0;
}
