// The property run of Quandor's main window ("Editieren", file mode, log-only, scripted
// ui) setting Titel and Firma in generated CAD documents and in their rows. Against a
// baseline in the same run on the same files: their property sets opened for writing
// through the file-properties object, the same two values set and the files saved.
// The documents are written and entered into the database once before timing. Prints
// documents per second of both and their ratio at the end.

#include "bench/RateReporter.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/os/Folders.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"
#include "quandor/worklist/WorkListTable.h"
#include "schema/Schema.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int kDocumentCount = 1000;
constexpr int kTitel = 2;
constexpr int kFirma = 5;

class PropertyWriteBench {
public:
    PropertyWriteBench()
    {
        os::redirectFolders(home_.path());
        documents_ = cad::writeSampleDocuments(home_.filePath(QStringLiteral("Muster")), kDocumentCount).generated;
        state_.ui = &ui_;
        state_.automation = &automation_;
        state_.events.ui = &ui_;
        state_.events.EventMode = 2;
        state_.events.PrioDocumentsFolder = home_.path();
        state_.DbConnection = schema::createDatabase(home_.filePath(QStringLiteral("Kelvana.kvdb")));
        window_ = std::make_unique<frmKVinout>(state_);
        window_->OpSaveTable[0]->setChecked(true);
        window_->StatusBarDatei->addPanels(1);
        fillWorkList();
        ui_.queueModal(int(QDialog::Accepted));
        window_->CmEintragDB_Click();
    }

    // Writes a new Titel and Firma into every document and its row; the values change
    // with each call so that every call writes.
    void writeAll()
    {
        fillWorkList();
        ++round_;
        window_->OpWorkOnFile[0]->setChecked(true);
        window_->OpReplaceRow[1]->setChecked(true);
        window_->TxtEigenSE[kTitel]->setText(QStringLiteral("Titel %1").arg(round_));
        window_->TxtEigenSE[kFirma]->setText(QStringLiteral("Firma %1").arg(round_));
        ui_.expectBoxContaining(QStringLiteral("Eigenschaften überschreiben."), QStringLiteral("Sind Sie sicher"));
        window_->CmWriteProperty_Click();
    }

    const QStringList& documents() const { return documents_; }

private:
    void fillWorkList()
    {
        state_.IntermediateTable = worklist::newWorkList();
        for (const QString& path : std::as_const(documents_))
            worklist::appendWorkListRow(*state_.IntermediateTable, path.section(u'/', -1), path);
    }

    QTemporaryDir home_;
    QStringList documents_;
    ui::ScriptedUi ui_;
    cad::AutomationFactory automation_;
    QuandorState state_;
    std::unique_ptr<frmKVinout> window_;
    int round_ = 0;
};

PropertyWriteBench& bench()
{
    static PropertyWriteBench instance;
    return instance;
}

void WritePropertyRun(benchmark::State& state)
{
    for (auto _ : state)
        bench().writeAll();
    state.SetItemsProcessed(state.iterations() * kDocumentCount);
}
BENCHMARK(WritePropertyRun)->Unit(benchmark::kMillisecond);

void OpenSetAndSave(benchmark::State& state)
{
    cad::FileProperties properties;
    int round = 0;
    for (auto _ : state) {
        ++round;
        for (const QString& path : bench().documents()) {
            properties.open(path, false);
            properties.item(QString::fromUtf16(cad::sets::Summary)).item(0).setValue(QStringLiteral("T %1").arg(round));
            properties.item(QString::fromUtf16(cad::sets::DocumentSummary))
                .item(10)
                .setValue(QStringLiteral("F %1").arg(round));
            properties.save();
            properties.close();
        }
    }
    state.SetItemsProcessed(state.iterations() * kDocumentCount);
}
BENCHMARK(OpenSetAndSave)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench();
    RateReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (const RateComparison c = reporter.compare("WritePropertyRun", "OpenSetAndSave"); c.ratio > 0)
        std::printf("property run: %.0f documents/s, baseline: %.0f documents/s, the run takes %.2f times as long\n",
                    c.rate, c.baselineRate, c.ratio);
    benchmark::Shutdown();
    return 0;
}
