// The workbench's e-mail send of a drawing with 100 additional documents of 1 MB each,
// zipped at level 5 with an AES-256 password and handed to a recording mail client,
// beside bare libzip writing the same files alike in the same run. Prints the ratio.

#include "bench/RateReporter.h"
#include "brenvik/mail/MailTask.h"
#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/orders/FrmPlotorder.h"
#include "common/secrets/ZipPasswordSeal.h"
#include "platform/db/Recordset.h"
#include "platform/mail/RecordingMailClient.h"
#include "platform/ui/ScriptedUi.h"
#include "schema/Schema.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <zip.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// A single fixture holds the documents, the database and a workbench filled in as a user would
// leave it before sending. One benchmark presses the send through MailTask and answers its dialogs
// from a queue; the other writes the same document files with libzip directly. Both use the
// fixture's folder and the same password and compression level. The fixture is built on first use,
// shared by both, and has to be released in main while the application still exists.
constexpr int kDocuments = 100;
// Has to stay a multiple of 4: the buffer starts uninitialized and is filled as 250,000 quint32
// values, so a remainder would be left unset.
constexpr qsizetype kDocumentBytes = 1000 * 1000;
const char* const kPassword = "Gx7kPq2mTz";

struct Fixture {
    Fixture()
    {
        state.DbConnection = schema::createDatabase(folder.filePath(QStringLiteral("Kelvana.kvdb")));
        secrets::installZipDefaults(state.DbConnection);
        state.ui = &ui;
        state.UserName = QStringLiteral("maier");
        state.ComputerName = QStringLiteral("PC01");
        state.OrderDirectory = folder.filePath(QStringLiteral("Auftraege"));
        // The Kennung is the text that the send-to box and ShowMailAddressInfo are given further
        // down.
        state.DbConnection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, \"E-Mail\", Nachname) VALUES "
                                                  "('Lind', 'lind@example.com', 'Lind')"));
        QDir(folder.path()).mkpath(QStringLiteral("Dokumente"));
        QDir(folder.path()).mkpath(QStringLiteral("Auftraege"));  // the office's order directory
        // The fixed seed gives the same bytes in each run. Random bytes hardly shrink under
        // deflate, so the archives stay about as large as their input.
        QRandomGenerator random(48);
        QByteArray bytes(kDocumentBytes, Qt::Uninitialized);
        state.ZusDokuRecordset = std::make_shared<db::Recordset>();
        records::openZusDokuList(*state.ZusDokuRecordset);
        for (int i = 0; i < kDocuments; ++i) {
            // The one buffer is refilled for each file, so no two documents have the same content.
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            const QString path = folder.filePath(QStringLiteral("Dokumente/Anlage%1.bin").arg(i, 3, 10, QLatin1Char('0')));
            QFile file(path);
            // A short write counts as a failure too, since a truncated file would change the
            // amount of work measured.
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                throw std::runtime_error("cannot write the documents");
            documents << path;
            // Each document gets one row in the list that the send works from, and its path also
            // goes into documents, from which the bare archive is written. Both sides therefore
            // start from the same 100 files.
            state.ZusDokuRecordset->addNew();
            (*state.ZusDokuRecordset)[QStringLiteral("SendWithOrder")].setValue(QStringLiteral("Ja"));
            (*state.ZusDokuRecordset)[QStringLiteral("filename")].setValue(path);
            state.ZusDokuRecordset->update();
        }
        // The drawing is just the first 20,000 bytes of the last random buffer. It is not added to
        // documents, so the bare archive does not contain it.
        drawing = folder.filePath(QStringLiteral("Dokumente/A100.dft"));
        QFile document(drawing);
        if (!document.open(QIODevice::WriteOnly) || document.write(bytes.left(20000)) != 20000)
            throw std::runtime_error("cannot write the drawing");
        workbench = std::make_unique<FormDozezazAZ>(state);
        // What the main window wires for its workbench's commands: the send checks that the
        // shown document is the one to export.
        workbench->hooks.CheckActiveDocumentMatches = [this] {
            // The lambda keeps the fixture's address, so the fixture must not be moved;
            // madeFixture holds it by pointer.
            return workbench::CheckActiveDocumentMatches(state, *workbench);
        };
        auto client = std::make_unique<mail::RecordingMailClient>();
        // The plain pointer is taken before the client is moved into the task, because the
        // unique_ptr is null afterwards. It can be used only as long as the task keeps the client.
        recorder = client.get();
        task = new maildispatch::MailTask(state, *workbench, std::move(client));
        workbench->FrmArray[17]->show();
        workbench->FrmArray[18]->hide();
        workbench->Txtfilename->setText(drawing);
        workbench->TxtDateiName->setText(QStringLiteral("A100.dft"));
        workbench->CBSendType->addItem(QStringLiteral("Solid Edge/E-Mail"));
        workbench->CBSendType->setCurrentIndex(0);
        workbench->CBPlotSendTo[0]->addItem(QStringLiteral("Lind"));
        workbench->CBPlotSendTo[0]->setCurrentIndex(0);
        // Called once the recipient has been chosen in the box, and with the same Kennung.
        task->ShowMailAddressInfo(QStringLiteral("Lind"));
        workbench->ChZusDoku[0]->setChecked(true);
        workbench->ChZip[0]->setChecked(true);
        workbench->ChZip[1]->setChecked(true);
        // The same constant is handed to libzip in the other benchmark, so both encrypt with one
        // password.
        task->TxtPassword[0]->setText(QString::fromLatin1(kPassword));
    }

    QTemporaryDir folder;
    ui::ScriptedUi ui;
    BrenvikState state;
    QStringList documents;
    QString drawing;
    std::unique_ptr<FormDozezazAZ> workbench;
    maildispatch::MailTask* task = nullptr;
    mail::RecordingMailClient* recorder = nullptr;
};

// Made at the first benchmark, released before the application ends (it holds windows).
std::unique_ptr<Fixture> madeFixture;

// Makes the fixture on the first call; both benchmarks call it before their timed loops, so
// writing 100 MB of documents is not measured.
Fixture& fixture()
{
    if (!madeFixture)
        madeFixture = std::make_unique<Fixture>();
    return *madeFixture;
}

void SendZippedWithPassword(benchmark::State& run)
{
    Fixture& f = fixture();
    for (auto _ : run) {
        // The dialog's answer has to be queued before the send that opens it. The cast is
        // unchecked, so the first modal dialog of the send must be the FrmPlotorder; its OK
        // handler runs as if clicked.
        f.ui.queueModal([](QDialog& dialog) {
            static_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK_Click();
            return 1;
        });
        for (int box = 0; box < 4; ++box)
            f.ui.queueAnswer(ui::Answer::Ok);  // the done message and the stamps' reports
        f.task->SendDocumentByMail();
    }
    // The recorder counts over the fixture's whole life, run.iterations() only this run: three
    // sends, three mails. The check therefore expects the benchmark to run once per process.
    if (f.recorder->handedOver().size() != qsizetype(run.iterations()))
        run.SkipWithError("the mail was not handed over");
    run.SetItemsProcessed(run.iterations());
}

void BareLibzip(benchmark::State& run)
{
    Fixture& f = fixture();
    const QByteArray archive = f.folder.filePath(QStringLiteral("bare.zip")).toLocal8Bit();
    for (auto _ : run) {
        // ZIP_EXCL makes zip_open fail on an existing file, so the archive of the previous pass
        // has to go first.
        QFile::remove(QString::fromLocal8Bit(archive));
        int error = 0;
        zip_t* zip = zip_open(archive.constData(), ZIP_CREATE | ZIP_EXCL, &error);
        for (const QString& path : f.documents) {
            const QByteArray source = path.toLocal8Bit();
            // Offset 0 and length -1 take the whole file. Its content is not read here but when
            // the archive is closed.
            zip_source_t* file = zip_source_file(zip, source.constData(), 0, -1);
            const zip_int64_t index =
                zip_file_add(zip, QFileInfo(path).fileName().toLocal8Bit().constData(), file, ZIP_FL_ENC_UTF_8);
            // Compression and encryption are set per entry, by the index that zip_file_add
            // returned.
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, 5);
            zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_AES_256, kPassword);
        }
        // libzip reads, deflates, encrypts and writes during zip_close, so nearly all of the
        // measured time falls here, and a failure of that work shows up in its result.
        if (zip_close(zip) != 0)
            run.SkipWithError("libzip failed");
    }
    run.SetItemsProcessed(run.iterations());
}

BENCHMARK(SendZippedWithPassword)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareLibzip)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Done after the runs, which use the fixture, and before application goes out of scope, since
    // widgets must not outlive it.
    madeFixture.reset();
    // The suffix comes from the fixed three iterations at registration and has to follow any
    // change there.
    if (const double ratio = reporter.compare("SendZippedWithPassword/iterations:3", "BareLibzip/iterations:3").ratio; ratio > 0)
        std::printf("mail: the zipped send takes %.2f times as long as bare libzip\n", ratio);
    benchmark::Shutdown();
    return 0;
}
