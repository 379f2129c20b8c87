// The finder's direct e-mail of 1,000 listed drawings as "PDF": the export dates checked,
// the protocol written, the exports zipped at the "Normal" level with an AES-256 password
// and the mail handed to a recording client; beside it, in the same run, bare stat of the
// same files and bare libzip writing the same archive alike. Prints the ratio.

#include "bench/RateReporter.h"
#include "common/orders/FrmPlotorder.h"
#include "common/orders/ZipRun.h"
#include "platform/db/Recordset.h"
#include "platform/mail/RecordingMailClient.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/ToolBar.h"
#include "schema/Schema.h"
#include "tormida/orders/SendPage.h"
#include "tormida/plotlist/OrderPanel.h"
#include "tormida/startup/TormidaState.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

// Drives the order panel and the send page without a visible window and compares their rate with
// the bare system and library calls for the same files. One Fixture holds the database, the
// controls, the drawings on disk and the recording client, and both benchmarks share it. Its
// constructor brings the panel to the point where a mail can be sent; each timed round then sends
// one mail with all the drawings and resets the page for the next. The bare side reads the
// fixture's lists of paths and writes its own archive into the same folder. Items are drawings on
// both sides, so the rates can be divided.
constexpr int kDrawings = 1000;
// Has to stay a multiple of 4, as makeDrawings fills the buffer in 32-bit words: 20,000 bytes are
// 5,000 words. All exports together come to 20 MB.
constexpr qsizetype kExportBytes = 20000;
// Used for both archives, so that the two sides do the same encryption work.
const char* const kPassword = "Gx7kPq2mTz";

// Everything the two benchmarks share. Panel and page keep working with the other members, so
// these are declared first and destroyed last; the widgets belong to window, which deletes them as
// its children.
struct Fixture {
    Fixture()
    {
        state.DbConnection = schema::createDatabase(folder.filePath(QStringLiteral("Kelvana.kvdb")));
        // Problems the scripted user interface reports go to stderr, apart from the benchmark
        // table on stdout.
        ui.setFailureHandler([](const QString& problem) { std::fprintf(stderr, "%s\n", qPrintable(problem)); });
        state.ui = &ui;
        state.MainWindow = &window;
        state.ComputerName = QStringLiteral("PC01");
        state.UserName = QStringLiteral("maier");
        state.OrderDirectory = folder.filePath(QStringLiteral("Auftraege"));
        state.CurrentOrderKind = QStringLiteral("DirectMail");
        // The only address inserted here, so it is the recipient that index 0 is meant to select
        // below. It has to be in the table before the names are read.
        state.DbConnection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, \"E-Mail\", Nachname, "
                                                  "Zeichnung_Art1) VALUES ('Lind', 'lind@example.com', 'Lind', 'PDF')"));
        makeControls();
        makeDrawings();
        // By now the controls exist, the FillSendToNames hook is set and the work file is written
        // and closed.
        panel->SwitchOrderPanel(true);
        panel->CBPlotSendTo[0]->setCurrentIndex(0);
        // The page's handler is called directly after the index is set, here and for the send type
        // below.
        page->CBPlotSendToClick(0, 2);
        panel->CBSendType->setCurrentIndex(0);
        page->CBSendTypeClick(2);
        panel->ChPassword->setChecked(true);
        panel->TxtPassword[0]->setText(QString::fromLatin1(kPassword));
        // Level 0 must match the DeflateLevelOf(0) in BareStatAndLibzip, or the two archives are
        // compressed differently.
        panel->OpCprLevel[0]->setChecked(true);
    }

    void makeControls()
    {
        // The loops here go by reference to the pointer, so the arrays' own elements are set; with
        // copies they would stay null.
        for (ui::ToolBar*& bar : bars) {
            bar = new ui::ToolBar(&window);
            bar->addSeparatorButton();
            bar->addButton(QStringLiteral("Zu Auftragslst"));
            bar->addSeparatorButton();
            bar->addButton(QStringLiteral("Auftragsliste"), {}, ui::ButtonStyle::DropDown);
        }
        // The window is never shown here, so neither bar is visible; the explicit hide is what
        // makes isHidden() differ between the two.
        bars[1]->hide();
        for (QWidget*& frame : frames)
            frame = new QWidget(&window);
        for (QWidget*& frame : plotFrames)
            frame = new QWidget(&window);
        for (QTableView*& grid : grids)
            grid = new QTableView(&window);
        // Blank icons, so that picture indexes 0 to 15 exist in the list.
        for (int i = 0; i < 16; ++i)
            pictures.add(QIcon());
        auto* pages = new QTabWidget(&window);
        for (const char* caption : {"Offline", "Plotversand", "Versandauftr.", "Plotdaten"})
            pages->addTab(new QWidget(pages), QString::fromLatin1(caption));
        // Designated initializers have to follow the order in which the struct declares its
        // members. DraftDateClause and TakeOverRunning point into this fixture, so it must stay at
        // one address while the panel lives.
        plotlist::OrderPanelControls controls{.ToolbarSEDok3 = bars[0],
                                              .ToolbarSEDok4 = bars[1],
                                              .DataGridPlot = grids,
                                              .FrmEinzelDoku = frames[0],
                                              .FrmPlotauftrag = frames[1],
                                              .FrmOrders = frames[2],
                                              .FrmPlotversand = plotFrames,
                                              .LblKopfListPlot = new QLabel(&window),
                                              .LblInfo108 = new QLabel(&window),
                                              .LblPlotTask7 = new QToolButton(&window),
                                              .LblModellTask3 = new QToolButton(&window),
                                              .ImgLstPlot1 = &pictures,
                                              .tlbPlotOrder = {},
                                              .OpTabellenBOM = {new QRadioButton(&window), new QRadioButton(&window)},
                                              .CmPlotAuftrag2 = new QPushButton(&window),
                                              .CmSendOrder = sendOrder,
                                              .ImgLstPlot0 = &pictures,
                                              .TlbPlotauftrag = new ui::ToolBar(&window),
                                              .SSTabDGDoku = new QTabWidget(&window),
                                              .ToolbarSEDok2 = new ui::ToolBar(&window),
                                              .DraftDateClause = &dateClause,
                                              .TakeOverRunning = &takeOverRunning,
                                              .ChPlotVersand = {new QCheckBox(&window), new QCheckBox(&window),
                                                                new QCheckBox(&window)},
                                              .LblKopfOrders0 = new QLabel(&window),
                                              .TlbOrders = new ui::ToolBar(&window),
                                              .SSTabPlotSendTo = pages,
                                              .LblPlotTask = {},
                                              .LblInfo107 = new QLabel(&window),
                                              .CmPlotAuftrag0 = new QPushButton(&window),
                                              .LblModellTask = {},
                                              .TxtFolderPDF = new QLineEdit(&window)};
        // These two arrays were left empty above and must be filled before controls is handed to
        // the panel.
        for (QToolButton*& task : controls.LblPlotTask)
            task = new QToolButton(&window);
        for (QToolButton*& task : controls.LblModellTask)
            task = new QToolButton(&window);
        // The panel comes first because the page is built on it; both work with the same bars,
        // grids and send button.
        panel = std::make_unique<plotlist::OrderPanel>(state, controls);
        page = std::make_unique<finderorders::SendPage>(
            state, *panel,
            finderorders::SendPageControls{.ToolbarSEDok3 = bars[0],
                                           .ToolbarSEDok4 = bars[1],
                                           .DataGridPlot = grids,
                                           .CmSendOrder = sendOrder,
                                           .CmPlotAuftrag1 = new QPushButton(&window),
                                           .ImgLstPlot0 = &pictures,
                                           .plotDispatchFrame = plotFrames[2],
                                           .dispatchFrame = plotFrames[5]},
            recorder);
        // Set only now, since the hook goes through page, which did not exist when the panel was
        // made.
        panel->hooks.FillSendToNames = [this] { page->FillSendToNames(); };
    }

    // The drawings' work file: 1,000 drawings with their PDF exports, newer than the drawings.
    void makeDrawings()
    {
        QDir(folder.path()).mkpath(QStringLiteral("Zeichnungen"));
        // The path is made up of the OrderDirectory, ComputerName and UserName set in the
        // constructor; a change to one of them has to be made here and in the work file's path
        // too.
        QDir(folder.path()).mkpath(QStringLiteral("Auftraege/PC01/maier"));
        // The fixed seed gives the same file contents in every run, so results can be compared
        // between runs.
        QRandomGenerator random(57);
        QByteArray bytes(kExportBytes, Qt::Uninitialized);
        // Closed, and with that flushed, when makeDrawings returns, which is before the panel is
        // switched on.
        QFile work(folder.filePath(QStringLiteral("Auftraege/PC01/maier/KVdrawingPart.txt")));
        if (!work.open(QIODevice::WriteOnly))
            throw std::runtime_error("cannot write the work file");
        for (int i = 0; i < kDrawings; ++i) {
            // Random bytes hardly shrink under deflate, so the archives stay about as large as the
            // exports.
            random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
            const QString base = folder.filePath(QStringLiteral("Zeichnungen/Z%1.").arg(i, 4, 10, QLatin1Char('0')));
            // The drawing is written before its export, so the export's time of change is not the
            // older one. Both get the same bytes.
            for (const char* extension : {"dft", "pdf"}) {
                QFile file(base + QLatin1String(extension));
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
                    throw std::runtime_error("cannot write a drawing");
            }
            exports << base + QStringLiteral("pdf");
            drawings << base + QStringLiteral("dft");
            // base ends in a dot, so "%2dft" becomes the full path. For i = 7 the line begins
            // "Z0007|A|1|Z0007.dft|" and goes on with the path ending in "Z0007.dft".
            work.write(QStringLiteral("Z%1|A|1|Z%1.dft|%2dft|PDF|DIN A4|Schwarz/Weiss|300|Hochformat|1\r\n")
                           .arg(i, 4, 10, QLatin1Char('0'))
                           .arg(base)
                           .toLocal8Bit());
        }
    }

    QTemporaryDir folder;
    ui::ScriptedUi ui;
    TormidaState state;
    QWidget window;
    std::array<ui::ToolBar*, 2> bars{};
    std::array<QWidget*, 3> frames{};
    std::array<QWidget*, 24> plotFrames{};
    std::array<QTableView*, 2> grids{};
    // Its initializer uses window, which therefore has to be declared above it.
    QPushButton* sendOrder = new QPushButton(&window);
    ui::ImageList pictures;
    QString dateClause;
    bool takeOverRunning = false;
    mail::RecordingMailClient recorder;
    std::unique_ptr<plotlist::OrderPanel> panel;
    std::unique_ptr<finderorders::SendPage> page;
    QStringList drawings;
    QStringList exports;
};

// Made at the first benchmark, released before the application ends (it holds windows).
std::unique_ptr<Fixture> madeFixture;

// Both benchmarks call this ahead of their loops, so the building is not timed. Later calls return
// the same object with the state the earlier benchmark left.
Fixture& fixture()
{
    if (!madeFixture)
        madeFixture = std::make_unique<Fixture>();
    return *madeFixture;
}

void DirectMailOfPdfExports(benchmark::State& run)
{
    Fixture& f = fixture();
    // With a list of another length the rate would be wrong, as it counts kDrawings per round.
    if (f.state.PlotList->recordCount() != kDrawings) {
        run.SkipWithError("the drawing list was not loaded");
        return;
    }
    for (auto _ : run) {
        // A round takes two calls: the first checks the dates, the second sends. The dialog's
        // handler and the answer are queued between them, because they must be waiting when the
        // second call asks for them.
        f.page->SendOrderOrDirectMail();  // the export dates
        f.ui.queueModal([](QDialog& dialog) {
            static_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK_Click();
            return 1;
        });
        f.ui.queueAnswer(ui::Answer::Ok);  // the done message
        f.page->SendOrderOrDirectMail();   // the mail
        f.page->CBSendTypeClick(2);        // the next round checks again
    }
    // One mail per round is expected. The recorder is never emptied here, so the count fits only
    // while this benchmark runs once per process: a second run of 3 would find 6.
    if (f.recorder.handedOver().size() != qsizetype(run.iterations()))
        run.SkipWithError("the mail was not handed over");
    run.SetItemsProcessed(run.iterations() * kDrawings);
}

void BareStatAndLibzip(benchmark::State& run)
{
    Fixture& f = fixture();
    const QByteArray archive = f.folder.filePath(QStringLiteral("bare.zip")).toLocal8Bit();
    for (auto _ : run) {
        struct stat info {};
        for (qsizetype i = 0; i < f.drawings.size(); ++i) {
            stat(f.drawings[i].toLocal8Bit().constData(), &info);
            stat(f.exports[i].toLocal8Bit().constData(), &info);
        }
        // ZIP_EXCL makes zip_open fail if the archive exists, so the one from the previous round
        // has to go. In the first round there is nothing to remove.
        QFile::remove(QString::fromLocal8Bit(archive));
        int error = 0;
        zip_t* zip = zip_open(archive.constData(), ZIP_CREATE | ZIP_EXCL, &error);
        for (const QString& path : f.exports) {
            const QByteArray source = path.toLocal8Bit();
            // Start 0 and length -1 take the whole file. Its data is not read yet, only when the
            // archive is closed.
            zip_source_t* file = zip_source_file(zip, source.constData(), 0, -1);
            const zip_int64_t index =
                zip_file_add(zip, QFileInfo(path).fileName().toLocal8Bit().constData(), file, ZIP_FL_ENC_UTF_8);
            zip_set_file_compression(zip, zip_uint64_t(index), ZIP_CM_DEFLATE, zip_uint32_t(orders::DeflateLevelOf(0)));
            zip_file_set_encryption(zip, zip_uint64_t(index), ZIP_EM_AES_256, kPassword);
        }
        // zip_close does the real work of reading, compressing, encrypting and writing, so it has
        // to be inside the timed loop.
        if (zip_close(zip) != 0)
            run.SkipWithError("libzip failed");
    }
    run.SetItemsProcessed(run.iterations() * kDrawings);
}

// The fixed count also rules out trial runs to find one, which would hand over further mails. It
// adds "/iterations:3" to the names main looks up.
BENCHMARK(DirectMailOfPdfExports)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BareStatAndLibzip)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    RateReporter reporter(benchmark::ConsoleReporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // The reporter has its own record of the rates, so the comparison below no longer needs the
    // fixture.
    madeFixture.reset();
    if (const double ratio =
            reporter.compare("DirectMailOfPdfExports/iterations:3", "BareStatAndLibzip/iterations:3").ratio;
        ratio > 0)
        std::printf("directmail: the direct e-mail takes %.2f times as long as bare stat and libzip\n", ratio);
    benchmark::Shutdown();
    return 0;
}
