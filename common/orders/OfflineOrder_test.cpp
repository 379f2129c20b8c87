/*
 * Runs orders::WriteOfflineOrder against real files and a scripted user interface. Each test fills
 * a request, queues the answers to the dialogs and boxes it expects, and then calls write(),
 * because the check dialog opens and closes inside that call. Afterwards it inspects the returned
 * paths and flags, the files on disk and the recorded message. The fixture pins the clock, so file
 * names built from the time can be written out literally in the expectations.
 */
#include "common/orders/OfflineOrder.h"

#include "common/orders/GoldenFile.h"
#include "common/orders/OrderCheckAnswer.h"
#include "common/orders/OrderContext.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Clock.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/ScopedFileSizeLimit.h"

#include <QDir>

namespace {

// Shares one order folder, one existing drawing and one set of settings between the tests. The
// settings start as a Quandor setup, and a test that needs another plot program changes them
// before it calls write().
class OfflineOrderTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        // The stamp in the order names comes from this time as two digits each of year, month,
        // day, hour, minute and second: 2026-03-04 05:06:07 gives 260304050607, hence
        // PlotKVP260304050607.
        runtime::Clock::set(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        orderDirectory = rootPath(QStringLiteral("Auftraege"));
        QDir().mkpath(orderDirectory);
        drawing = rootPath(QStringLiteral("Zeichnung 1.dft"));
        QFile file(drawing);
        // Opening for writing creates the file, which stays empty. That is enough for the order to
        // count the document as present.
        file.open(QIODevice::WriteOnly);
        settings.AssignedPrinters = orders::kSampleAssignedPrinters;
        settings.OfflinePlotProgram = QStringLiteral("Quandor");
        settings.PdfOfflineWriterName = QStringLiteral("Acrobat PDFWriter");
    }
    void TearDown() override
    {
        // Without the reset the pinned time would leak into whatever test runs next in the same
        // process.
        runtime::Clock::reset();
        KelvanaTest::TearDown();
    }

    // Answers the check dialog by pressing one of its buttons (or closing it).
    void answerCheck(const char* button)
    {
        // Has to be called before write(), since nothing can press a button once the modal dialog
        // is running. The text is decoded as UTF-8 because button names such as "Löschen" contain
        // umlauts. After write() returns, shownMessage holds the text the dialog displayed.
        orders::queueCheckAnswer(ui, QString::fromUtf8(button), shownMessage);
    }

    // Builds a fresh context for every call, with computer RECHNER and user anna. These two names
    // form the subfolder RECHNER/anna of the order folder, where the protocol is written.
    orders::OfflineOrderResult write(const orders::OfflineOrderRequest& request,
                                     orders::Program program = orders::Program::Brenvik)
    {
        orders::OrderContext context{ui,      nullptr, nullptr, program, QStringLiteral("RECHNER"),
                                     QStringLiteral("anna"), orderDirectory, {}};
        return orders::WriteOfflineOrder(context, settings, request);
    }

    // Released copies land directly in this folder and protocols in its subfolder RECHNER/anna, so
    // a non-recursive listing of files shows released orders without the protocols.
    QString orderDirectory;
    QString drawing;
    QString shownMessage;
    orders::OfflineSettings settings;
};

TEST_F(OfflineOrderTest, WorkbenchPlotOrderWithPrinterDetectionIsReleasedAsACopy)
{
    orders::OfflineOrderRequest request;
    // The values follow the member order of PlotRow: format, printer, paper, colour, copies,
    // orientation, scale, rank, path, output folder. The last {} leaves the output folder empty,
    // as storage places 2 and 3 alone use it.
    request.plotRows = {{QStringLiteral("DIN A3"), QStringLiteral("Plotter/Drucker ermitteln"),
                         QStringLiteral("Wie in Solid Edge"), QStringLiteral("In Farbe"), 1,
                         QStringLiteral("Ermitteln"), 1.0, 9, drawing, {}}};
    answerCheck("OK");
    const auto result = write(request);
    EXPECT_TRUE(matchesGolden(result.protocolPath, QStringLiteral("PlotKVP_workbench.txt"), root()));
    EXPECT_EQ(result.releasedPath, orderDirectory + QStringLiteral("/PlotKVP260304050607.kvp"));
    ASSERT_TRUE(result.released);
    // The copy is compared byte for byte with the protocol, so a change of encoding or line ends
    // on release would fail here.
    QFile protocol(result.protocolPath), released(result.releasedPath);
    protocol.open(QIODevice::ReadOnly);
    released.open(QIODevice::ReadOnly);
    EXPECT_EQ(protocol.readAll(), released.readAll());
    EXPECT_EQ(ui.requests().last(), QStringLiteral("Offline-Auftrag prüfen"));
    EXPECT_TRUE(shownMessage.startsWith(
        QStringLiteral("Mit der Taste <OK> wird der Plotauftrag zur Offlinebearbeitung bereitgestellt. ")));
}

// Another user swaps the protocol for a link to a file only the executing user may read
// while the check dialog is open: nothing of that file is published as the released copy.
TEST_F(OfflineOrderTest, AProtocolSwappedForALinkWhileTheCheckShowsIsNeverReleased)
{
    const QString secret = rootPath(QStringLiteral("privat.txt"));
    {
        QFile file(secret);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("nur fuer anna\r\n");
    }
    orders::OfflineOrderRequest request;
    request.plotRows = {{QStringLiteral("DIN A3"), QStringLiteral("Plotter/Drucker ermitteln"),
                         QStringLiteral("Wie in Solid Edge"), QStringLiteral("In Farbe"), 1,
                         QStringLiteral("Ermitteln"), 1.0, 9, drawing, {}}};
    // The path can be spelled out before the order exists because the clock is pinned. The lambda
    // below captures it and the secret path by reference and runs during write(), so both must
    // stay alive until then.
    const QString protocol = orderDirectory + QStringLiteral("/RECHNER/anna/PlotKVP260304050607.txt");
    ui.queueModal([&](QDialog& dialog) {
        // The removal comes first because QFile::link does not replace an existing file. OK is
        // clicked after the swap, so the release step meets the link and not the protocol that was
        // shown.
        EXPECT_TRUE(QFile::remove(protocol));
        EXPECT_TRUE(QFile::link(secret, protocol));
        dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK->click();
        return dialog.result();
    });
    // One answer for each of the two message boxes checked below: the failed release and the error
    // with number 75.
    for (int box = 0; box < 2; ++box)
        ui.queueAnswer(ui::Answer::Ok);
    const auto result = write(request);
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Offline-Auftrag"), QStringLiteral("konnte nicht bereitgestellt werden")));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Fehler Nr. 75")));
    EXPECT_FALSE(result.released);
    EXPECT_FALSE(QFileInfo::exists(orderDirectory + QStringLiteral("/PlotKVP260304050607.kvp")));
    // QDir::System makes the listing include links whose target is missing, so a leftover of that
    // sort under another .kvp name would be noticed too.
    EXPECT_TRUE(QDir(orderDirectory).entryList({QStringLiteral("*.kvp")}, QDir::Files | QDir::System).isEmpty());
}

// Storage place 2 shows up in the protocol name as PDF2KVP. The first row points to the existing
// drawing and the second to fehlt.dft, which is never created. That one row is enough to set
// documentMissing and to add the warning to the dialog text, yet the check is still offered. The
// 300 in the copies position is the resolution.
TEST_F(OfflineOrderTest, LandscapeReportPdfOrderWithOutputFolder)
{
    orders::OfflineOrderRequest request;
    request.origin = orders::OrderOrigin::Report;
    request.kind = orders::OfflineKind::Pdf;
    request.storagePlace = 2;
    request.landscape = true;
    request.plotRows = {{QStringLiteral("(2)"), QStringLiteral("Acrobat PDFWriter"), QStringLiteral("DIN A0, 841 x 1189 mm"),
                         QStringLiteral("In Farbe"), 300, QStringLiteral("Querformat"), 0.125, 2, drawing,
                         QStringLiteral("/pdf/ablage")},
                        {QStringLiteral("(2)"), QStringLiteral("Acrobat PDFWriter"), QStringLiteral("Wie in Solid Edge"),
                         QStringLiteral("In Farbe"), 300, QStringLiteral("Hochformat"), 1.0, 2,
                         rootPath(QStringLiteral("fehlt.dft")), QStringLiteral("/pdf/ablage")}};
    answerCheck("OK");
    const auto result = write(request);
    EXPECT_TRUE(result.documentMissing);
    EXPECT_TRUE(matchesGolden(result.protocolPath, QStringLiteral("PDF2KVP_report_landscape.txt"), root()));
    EXPECT_TRUE(shownMessage.contains(QStringLiteral("ACHTUNG: Überprüfen Sie die Liste des Versandauftrages!")));
}

// Counterpart of the landscape case: storage place 3 gives PDF3KVP, landscape keeps its default of
// false, and the program is Tormida instead of the default. The single row names an existing
// drawing, so documentMissing must stay false.
TEST_F(OfflineOrderTest, FinderPortraitPdfOrderOfThePlotListWithOutputFolder)
{
    orders::OfflineOrderRequest request;
    request.origin = orders::OrderOrigin::PlotList;
    request.kind = orders::OfflineKind::Pdf;
    request.storagePlace = 3;
    request.plotRows = {{QStringLiteral("(2)"), QStringLiteral("Acrobat PDFWriter"), QStringLiteral("DIN A3, 297 x 420 mm"),
                         QStringLiteral("In Farbe"), 300, QStringLiteral("Querformat"), 0.5, 2, drawing,
                         rootPath(QStringLiteral("PDF"))}};
    answerCheck("OK");
    const auto result = write(request, orders::Program::Tormida);
    EXPECT_FALSE(result.documentMissing);
    EXPECT_TRUE(matchesGolden(result.protocolPath, QStringLiteral("PDF3KVP_finder_portrait.txt"), root()));
}

TEST_F(OfflineOrderTest, DeleteOrClosingDiscardsTheOrder)
{
    orders::OfflineOrderRequest request;
    request.plotRows = {{QStringLiteral("A3"), QStringLiteral("HP"), QStringLiteral("DIN A3"),
                         QStringLiteral("Schwarz"), 1, QStringLiteral("Hochformat"), 1.0, 1, drawing, {}}};
    answerCheck("Löschen");
    auto result = write(request);
    EXPECT_FALSE(result.released);
    EXPECT_FALSE(QFile::exists(result.protocolPath));
    EXPECT_FALSE(QFile::exists(result.releasedPath));
    // Closing the dialog, unlike pressing "Löschen", brings up this additional box, so it is
    // announced before the second write(). Both orders carry the same stamp, and the first has
    // already been removed by then.
    ui.expectBox(QStringLiteral("Überprüfen Auftrag"), QStringLiteral("Der Auftrag wird gelöscht!"));
    answerCheck("close");
    result = write(request);
    EXPECT_FALSE(result.released);
    EXPECT_FALSE(QFile::exists(result.protocolPath));
    EXPECT_TRUE(QDir(orderDirectory).entryList(QDir::Files).isEmpty());
}

TEST_F(OfflineOrderTest, AProtocolCutShortByAFullDiskIsNeverOfferedOrReleased)
{
    orders::OfflineOrderRequest request;
    // Thirty rows make the protocol longer than the limit of 400 set below, so writing breaks off
    // partway.
    for (int row = 0; row < 30; ++row)
        request.plotRows.append({QStringLiteral("A3"), QStringLiteral("HP"), QStringLiteral("DIN A3"), QStringLiteral("Schwarz"),
                                 1, QStringLiteral("Hochformat"), 1.0, 1, drawing, {}});
    for (const orders::OrderOrigin origin : {orders::OrderOrigin::Workbench, orders::OrderOrigin::Report}) {
        request.origin = origin;
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Ok);
        orders::OfflineOrderResult result;
        {
            // The limit ends with this block, before the checks run, so it affects nothing but the
            // write() call.
            const ScopedFileSizeLimit fullDisk(400);
            result = write(request);
        }
        EXPECT_TRUE(boxShown(QStringLiteral("Offline-Auftrag"),
                             QStringLiteral("Fehler beim Erstellen des Auftrags PlotKVP260304050607! (Die Datei ist zu groß)")));
        EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"),
                                       QStringLiteral("PlotKVP260304050607.txt (Die Datei ist zu groß)")));
        // An empty request list proves that the check dialog never opened. The two queued answers
        // went to the error boxes.
        EXPECT_TRUE(ui.requests().isEmpty());
        EXPECT_FALSE(result.released);
        EXPECT_TRUE(result.protocolPath.isEmpty());
        // The partly written protocol must be gone as well, not merely unreported through the
        // empty protocolPath.
        EXPECT_TRUE(QDir(orderDirectory + QStringLiteral("/RECHNER/anna")).entryList(QDir::Files).isEmpty());
        EXPECT_TRUE(QDir(orderDirectory).entryList(QDir::Files).isEmpty());
    }
}

// For a plot order, Drucklan changes both name and content: the prefix is PlotSEP, the extension
// is sep, and the file holds just the drawing's path in Windows-1252, ended by CR LF.
TEST_F(OfflineOrderTest, DrucklanGetsAListOfDrawings)
{
    settings.OfflinePlotProgram = QStringLiteral("Drucklan");
    orders::OfflineOrderRequest request;
    request.origin = orders::OrderOrigin::Report;
    request.plotRows = {{QStringLiteral("A3"), QStringLiteral("HP"), QStringLiteral("DIN A3"),
                         QStringLiteral("Schwarz"), 1, QStringLiteral("Hochformat"), 1.0, 1, drawing, {}}};
    answerCheck("OK");
    const auto result = write(request);
    EXPECT_EQ(result.releasedPath, orderDirectory + QStringLiteral("/PlotSEP260304050607.sep"));
    QFile sep(result.releasedPath);
    ASSERT_TRUE(sep.open(QIODevice::ReadOnly));
    EXPECT_EQ(sep.readAll(), os::toWindows1252(drawing).value() + "\r\n");
}

// The Drucklan setting affects plot orders, while an extract keeps its own form: prefix StckLst,
// extension kvt, and a protocol with heading and table.
TEST_F(OfflineOrderTest, AnExtractOrderOfThePlotListIsReleasedAsKvtEvenForDrucklan)
{
    settings.OfflinePlotProgram = QStringLiteral("Drucklan");
    const QString assembly = rootPath(QStringLiteral("Getriebe.asm"));
    QFile(assembly).open(QIODevice::WriteOnly);
    orders::OfflineOrderRequest request;
    request.origin = orders::OrderOrigin::PlotList;
    request.kind = orders::OfflineKind::Extract;
    request.middleHeading = QStringLiteral("Auszugsart");
    request.jobRows = {{QStringLiteral("(1)"), QStringLiteral("Auszugsart = Excel/StckLstMenge/ev"), 3, assembly}};
    answerCheck("OK");
    const auto result = write(request);
    EXPECT_EQ(result.releasedPath, orderDirectory + QStringLiteral("/StckLst260304050607.kvt"));
    ASSERT_TRUE(result.released);
    QFile protocol(result.protocolPath);
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    const QStringList lines = os::fromWindows1252(protocol.readAll()).split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.value(0), QStringLiteral("RECHNER/anna/RECHNER, anna/KVT/Inhaus/0"));
    EXPECT_TRUE(lines.contains(QStringLiteral("A U F T R A G  F Ü R  A U S Z Ü G E  StckLst260304050607.kvt")));
    EXPECT_TRUE(lines.contains(QStringLiteral("||") + assembly));
    // Both parts have to be found in one and the same line, which shows that format and job share
    // a table row. The path stands on a line of its own, checked above.
    bool dataLine = false;
    for (const QString& line : lines)
        dataLine = dataLine || (line.startsWith(QStringLiteral("||(1)")) && line.contains(QStringLiteral("StckLstMenge/ev")));
    EXPECT_TRUE(dataLine);
    EXPECT_TRUE(shownMessage.startsWith(
        QStringLiteral("Mit der Taste <OK> wird der Auftrag für Auszüge zur Offlinebearbeitung bereitgestellt. ")));
}

}  // namespace
