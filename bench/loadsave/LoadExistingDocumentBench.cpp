// Loading the active sample part onto the workbench with its document table, the three
// special tables and CheckInOut at 100,000 rows each, beside the same load on tables of
// 100 rows. Prints the time ratio at the end: the look-ups use indexes, so the large
// tables should cost little more.

#include "bench/RateReporter.h"
#include "bench/documents/DocumentDatabase.h"
#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"
#include "common/records/PathParts.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Transaction.h"
#include "platform/ui/ScriptedUi.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

namespace {

// A database whose special tables copy the part table and whose CheckInOut holds as
// many work rows of other files.
class LoadDatabase {
public:
    // The part table comes first, through documents, because the body copies from it and uses its
    // connection.
    explicit LoadDatabase(int rowCount) : documents(rowCount)
    {
        db::Connection& connection = documents.connection;
        db::Transaction transaction(connection);
        // SELECT * without a column list needs the special tables to have the part table's columns
        // in the same number and order.
        for (const char* table : {"STbl1Tabelle", "STbl2Tabelle", "STbl3Tabelle"})
            connection.execute(QStringLiteral("INSERT INTO %1 SELECT * FROM PartTabelle").arg(QString::fromUtf8(table)));
        // These rows belong to meier on cad07 and name files DOC-0.par, DOC-1.par and so on, while
        // the run below is maier on cad01 with Passfeder.par. The table thus grows with rowCount
        // without holding a row for the loaded file.
        for (int i = 0; i < rowCount; ++i)
            connection.execute(QStringLiteral("INSERT INTO CheckInOut (DokuBezNutzer, RevBezNutzer, DateinameNutzer, "
                                              "ADNutzer, AnwenderNutzer, RechnerNutzer, filenameNutzer) "
                                              "VALUES (?, 'A', ?, 1, 'meier', 'cad07', ?)"),
                               {QStringLiteral("DOC-%1").arg(i), QStringLiteral("DOC-%1.par").arg(i),
                                QStringLiteral("/cad/Teile/DOC-%1.par").arg(i)});
        transaction.commit();
    }

    DocumentDatabase documents;
};

// Keeps one database per row count until the program ends. A new key yields an empty slot, which
// is filled once; later calls with that count get the same database.
LoadDatabase& database(int rowCount)
{
    static std::map<int, std::unique_ptr<LoadDatabase>> databases;
    auto& slot = databases[rowCount];
    if (!slot)
        slot = std::make_unique<LoadDatabase>(rowCount);
    return *slot;
}

// The folder is declared before the set, so it exists when the samples are written. They stay on
// disk until the statics are destroyed at program end.
const cad::SampleSet& samples()
{
    static QTemporaryDir folder;
    static const cad::SampleSet set = cad::writeSampleDocuments(folder.filePath(QStringLiteral("Muster")), 0);
    return set;
}

// Everything up to AttachSolidEdge is set up once outside the timed loop, including the database,
// which is built when its connection is fetched. Only the load itself is repeated.
void LoadActivePart(benchmark::State& run)
{
    const int rowCount = static_cast<int>(run.range(0));
    ui::ScriptedUi ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    cad::SessionConnector connector;
    auto session = std::make_shared<cad::Session>();
    // The connector gets its running session before the attach below, which reaches it through
    // state.solidEdge.
    connector.setRunning(session);
    QWidget mainWindow;
    BrenvikState state;
    state.ui = &ui;
    state.MainWindow = &mainWindow;
    state.solidEdge = &connector;
    state.DbConnection = database(rowCount).documents.connection;
    state.DatabaseOpen = true;
    state.CheckInOutOn = 1;
    state.UserName = QStringLiteral("maier");
    state.ComputerName = QStringLiteral("cad01");
    // Fixed empty lists of printers and mounts keep the result independent of the machine the
    // benchmark runs on.
    state.printerNames = [] { return QStringList(); };
    state.mounts = [] { return os::MountTable::fromText(QString()); };
    FormDozezazAZ workbench(state);
    recordWorkbenchHookCalls(workbench.hooks);
    workbench.load();
    const QString part = samples().folder + QStringLiteral("/Passfeder.par");
    // The part is opened in the session before the attach, so that a document is already there
    // when the workbench connects.
    session->open(part);
    startup::AttachSolidEdge(state);
    for (auto _ : run) {
        // The same three fields are set again in each pass, so every load starts with the same
        // file, folder and type whatever the previous one left in them.
        state.CurrentDocument.filename = part;
        state.CurrentDocument.Folder = records::PathOfFile(part);
        state.CurrentDocument.DocType = 1;
        benchmark::DoNotOptimize(loadsave::LoadExistingDocument(state, workbench));
    }
    run.SetItemsProcessed(run.iterations());
    session->quit();
}
// The argument and the fixed count both enter the name, as in LoadActivePart/100/iterations:20,
// which main has to spell exactly.
BENCHMARK(LoadActivePart)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The large tables come first, so a value near 1 means that the row count hardly matters.
    if (const double load = reporter.compare("LoadActivePart/100000/iterations:20", "LoadActivePart/100/iterations:20").ratio;
        load > 0)
        std::printf("loadsave: loading on 100,000-row tables takes %.2f times as long as on 100-row tables\n", load);
    benchmark::Shutdown();
    return 0;
}
