// The import run of Quandor's main window ("Eintrag in Datenbank", log-only, scripted
// ui) over generated CAD documents into a fresh database: properties read, names
// settled, links read, document, user-property and link rows written per file. Against
// a raw baseline on the same files: their property sets read through the
// file-properties object plus a bare insert of the same rows in one transaction. Warm
// cache: the documents are written and imported once before timing. Prints files per
// second of both and their ratio at the end, and how long another user's writes waited
// during imports of the same documents.

#include "bench/RateReporter.h"
#include "bench/quandor/OtherUserWrites.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/Transaction.h"
#include "platform/os/Folders.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"
#include "quandor/worklist/WorkListTable.h"
#include "schema/Schema.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kDocumentCount = 1000;
// The imports during which another user writes.
constexpr int kImportsBesideOtherUser = 5;

QTemporaryDir& scratch()
{
    static QTemporaryDir folder;
    return folder;
}

const QStringList& documents()
{
    static const QStringList paths =
        cad::writeSampleDocuments(scratch().filePath(QStringLiteral("Muster")), kDocumentCount).generated;
    return paths;
}

db::Connection freshDatabase()
{
    static int number = 0;
    return schema::createDatabase(scratch().filePath(QStringLiteral("Kelvana%1.kvdb").arg(++number)));
}

// One table's rows as the import left them, to be inserted bare.
struct TableRows {
    QString insert;
    QList<QVariantList> rows;
};

class ImportBench {
public:
    ImportBench()
    {
        os::redirectFolders(home_.path());
        state_.ui = &ui_;
        state_.automation = &automation_;
        state_.events.ui = &ui_;
        state_.events.EventMode = 2;
        state_.events.PrioDocumentsFolder = home_.path();
        window_ = std::make_unique<frmKVinout>(state_);
        window_->OpSaveTable[0]->setChecked(true);
        window_->StatusBarDatei->addPanels(1);  // the file panel the window's start adds
    }

    // A fresh database and the documents in the work list.
    void prepare()
    {
        state_.DbConnection = freshDatabase();
        state_.IntermediateTable = worklist::newWorkList();
        for (const QString& path : documents())
            worklist::appendWorkListRow(*state_.IntermediateTable, path.section(u'/', -1), path);
        state_.ImportRunPaused = false;
        ui_.queueModal(int(QDialog::Accepted));
    }

    // Imports the work list; the number of document rows entered.
    int importAll()
    {
        window_->CmEintragDB_Click();
        int entered = 0;
        for (int count : state_.Progress.EnteredTypeCount)
            entered += count;
        return entered;
    }

    // The database of the last prepare().
    QString databasePath() const { return state_.DbConnection.path(); }

    // The rows the last import wrote, table by table.
    std::vector<TableRows> writtenRows() const
    {
        std::vector<TableRows> tables;
        for (const QString& table : state_.DbConnection.tables()) {
            QStringList names;
            for (const db::ColumnInfo& column : state_.DbConnection.columns(table))
                names.append(column.name);
            TableRows rows{QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(table, names.join(u','), QStringList(names.size(), QStringLiteral("?")).join(u',')),
                           state_.DbConnection.allRows(QStringLiteral("SELECT * FROM ") + table)};
            if (!rows.rows.isEmpty() && table != QStringLiteral("Ini"))
                tables.push_back(std::move(rows));
        }
        return tables;
    }

private:
    QTemporaryDir home_;
    ui::ScriptedUi ui_;
    cad::AutomationFactory automation_;
    QuandorState state_;
    std::unique_ptr<frmKVinout> window_;
};

ImportBench& bench()
{
    static ImportBench instance;
    return instance;
}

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

void ImportRun(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        bench().prepare();
        state.ResumeTiming();
        if (bench().importAll() != kDocumentCount)
            state.SkipWithError("not every document was entered");
    }
    state.SetItemsProcessed(state.iterations() * kDocumentCount);
}
BENCHMARK(ImportRun)->Unit(benchmark::kMillisecond);

void ReadPropertiesAndInsertRows(benchmark::State& state)
{
    const std::vector<TableRows> tables = bench().writtenRows();
    cad::FileProperties properties;
    for (auto _ : state) {
        state.PauseTiming();
        const db::Connection connection = freshDatabase();
        state.ResumeTiming();
        qsizetype touched = 0;
        for (const QString& path : documents())
            touched += readAllPropertySets(properties, path);
        benchmark::DoNotOptimize(touched);
        db::Transaction writing(connection);
        for (const TableRows& table : tables)
            for (const QVariantList& row : table.rows)
                connection.execute(table.insert, row);
        writing.commit();
    }
    state.SetItemsProcessed(state.iterations() * kDocumentCount);
}
BENCHMARK(ReadPropertiesAndInsertRows)->Unit(benchmark::kMillisecond);

// The times of another user's writes during imports of the documents into fresh databases.
QString otherUserWaits()
{
    std::vector<double> times;
    for (int run = 0; run < kImportsBesideOtherUser; ++run) {
        bench().prepare();
        benchsupport::OtherUserWrites other(bench().databasePath());
        if (!other.started())
            return QStringLiteral("the other user's writer did not start");
        if (bench().importAll() != kDocumentCount)
            return QStringLiteral("not every document was entered");
        const std::vector<double> runTimes = other.stop();
        times.insert(times.end(), runTimes.begin(), runTimes.end());
    }
    return benchsupport::describeWaits(times);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && qstrcmp(argv[1], benchsupport::kOtherUserArgument) == 0)
        return benchsupport::runOtherUser(QString::fromLocal8Bit(argv[2]));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    runtime::Clock::readZoneOnce();  // as the programs start
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    documents();
    bench().prepare();
    if (bench().importAll() != kDocumentCount)
        std::printf("warning: the warm-up import did not enter every document\n");
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const RateComparison c = reporter.compare("ImportRun", "ReadPropertiesAndInsertRows"); c.ratio > 0)
        std::printf("import: %.0f files/s, raw baseline: %.0f files/s, the import takes %.2f times as long\n", c.rate,
                    c.baselineRate, c.ratio);
    std::printf("another user's write during the import: %s\n", qPrintable(otherUserWaits()));
    benchmark::Shutdown();
    return 0;
}
