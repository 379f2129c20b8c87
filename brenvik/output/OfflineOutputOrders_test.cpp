/*
 * Writes offline PDF, TIFF, plot and plot-dispatch orders into a test directory and compares the
 * protocol files with golden files. The fixture sets the clock and the computer, user and printer
 * data, so that file names and contents come out the same on each run. The check dialog appears
 * inside the write call, so a test queues its answer first, then writes the order and looks at the
 * returned paths, the files and the message the dialog showed. The last test covers the ways in
 * which an order is not released.
 */
#include "brenvik/output/OfflineOutputOrders.h"

#include "brenvik/startup/CreatorStateTest.h"
#include "common/orders/GoldenFile.h"
#include "common/orders/OrderCheckAnswer.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/runtime/Clock.h"

#include <QDir>

namespace {

// The base classes supply state, ui, connection and the root directory; this class adds the
// drawing, sample pages and the captured dialog text.
class OfflineOutputOrdersTest : public CreatorStateTest {
protected:
    void SetUp() override
    {
        CreatorStateTest::SetUp();
        // The time becomes part of each order's name: 4 March 2026, 05:06:07 gives 260304050607.
        runtime::Clock::set(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
        // Computer and user name turn into folders for the protocol, Auftraege/PC07/anwender1,
        // while the released file lies directly in Auftraege.
        state.ComputerName = QStringLiteral("PC07");
        state.UserName = QStringLiteral("anwender1");
        state.OrderDirectory = rootPath(QStringLiteral("Auftraege"));
        QDir().mkpath(state.OrderDirectory);
        state.OfflinePlotProgram = QStringLiteral("Quandor");
        // A filled text here; the first test clears it to get the line that ends after the equals
        // sign.
        state.PdfOfflineWriterName = QStringLiteral("Keine Angabe");
        state.AssignedPrinters = orders::kSampleAssignedPrinters;
        drawing = rootPath(QStringLiteral("Welle.dft"));
        // Leaves an empty drawing on disk; the QFile closes it when SetUp ends.
        QFile file(drawing);
        file.open(QIODevice::WriteOnly);
    }
    void TearDown() override
    {
        // The clock is global, so without the reset the set time would reach tests that run later.
        runtime::Clock::reset();
        CreatorStateTest::TearDown();
    }

    // Answers the next check dialog with "OK", "Löschen" or by closing it.
    void answerCheck(const char* button)
    {
        // Serves one dialog, so each order that gets as far as the check needs its own call
        // beforehand. The dialog's message is found in shownMessage afterwards.
        orders::queueCheckAnswer(ui, QString::fromUtf8(button), shownMessage);
    }

    output::FileOrderPage pdfPage(int16_t place) const
    {
        // Filled by position, in the order of FileOrderPage's fields: "300" is the resolution,
        // "0,500" the scale and "2" the rank. A field inserted into the struct shifts the values
        // after it, often without a compile error, as most are strings.
        return {false,          place,          QStringLiteral("(2)"), QStringLiteral("Acrobat PDFWriter"),
                QStringLiteral("DIN A3, 297 x 420 mm"), QStringLiteral("300"), QStringLiteral("Querformat"),
                QStringLiteral("0,500"), QStringLiteral("2"), drawing, rootPath(QStringLiteral("PDF")), false};
    }

    output::PlotOrderPage plotPage() const
    {
        // By position as well: "2" copies, scale "1,000", rank "5", all black, and an empty
        // recipient that the dispatch test fills in.
        return {QStringLiteral("Plotter/Drucker ermitteln"), QStringLiteral("Wie in Solid Edge"), QStringLiteral("2"),
                QStringLiteral("1,000"), QStringLiteral("5"), true, QStringLiteral("Ermitteln"), QString(), drawing,
                false};
    }

    static QStringList linesOf(const QString& path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Indexes into the result count from 0, so value(11) is the twelfth line; for a shorter
        // file value() gives an empty text and the size check fails instead of crashing.
        return os::fromWindows1252(file.readAll()).split(QStringLiteral("\r\n"));
    }

    QString drawing;
    QString shownMessage;
};

// The page's storage place goes into the name: place 3 gives PDF3KVP. The protocol ends in .txt,
// the released copy in .kvp.
TEST_F(OfflineOutputOrdersTest, PdfOrderOfBothPlacesCarriesTwoPathLinesAndIsReleasedAsACopy)
{
    answerCheck("OK");
    const orders::OfflineOrderResult result = output::WriteOfflinePdfTiffOrder(state, nullptr, pdfPage(3));
    EXPECT_TRUE(matchesGolden(result.protocolPath, QStringLiteral("PDF3KVP_workbench.txt"), root()));
    EXPECT_EQ(result.protocolPath, state.OrderDirectory + QStringLiteral("/PC07/anwender1/PDF3KVP260304050607.txt"));
    EXPECT_EQ(result.releasedPath, state.OrderDirectory + QStringLiteral("/PDF3KVP260304050607.kvp"));
    // Stops here if nothing was released, since the byte comparison below needs the released file.
    ASSERT_TRUE(result.released);
    QFile protocol(result.protocolPath), released(result.releasedPath);
    protocol.open(QIODevice::ReadOnly);
    released.open(QIODevice::ReadOnly);
    EXPECT_EQ(protocol.readAll(), released.readAll());
    EXPECT_EQ(shownMessage, "Mit der Taste <OK> wird der PDF-Auftrag zur Offlinebearbeitung bereitgestellt. ");
    EXPECT_EQ(ui.requests().last(), "Offline-Auftrag prüfen");

    // The table is 79 characters wide in portrait, 115 in landscape; an empty writer name is named empty.
    state.PdfOfflineWriterName.clear();
    output::FileOrderPage landscape = pdfPage(1);
    landscape.landscape = true;
    answerCheck("OK");
    const QStringList lines = linesOf(output::WriteOfflinePdfTiffOrder(state, nullptr, landscape).protocolPath);
    // The first protocol is read again after the second order, so the second must not overwrite
    // it: the lines have 82 and 118 characters.
    EXPECT_EQ(linesOf(result.protocolPath).value(11).size(), 2 + 79 + 1);
    EXPECT_EQ(lines.value(11).size(), 2 + 115 + 1);
    EXPECT_TRUE(lines.contains(QStringLiteral("Name des PDFWriters vom Offline-Server = ")));
}

TEST_F(OfflineOutputOrdersTest, TiffOrderOfTheDrawingsFolderNamesNoDriver)
{
    output::FileOrderPage page = pdfPage(1);
    page.tiff = true;
    page.printer = QStringLiteral("HSM TIFF");
    answerCheck("OK");
    const orders::OfflineOrderResult result = output::WriteOfflinePdfTiffOrder(state, nullptr, page);
    EXPECT_TRUE(matchesGolden(result.protocolPath, QStringLiteral("TIFF1KVP_workbench.txt"), root()));
    EXPECT_EQ(QFileInfo(result.releasedPath).fileName(), "TIFF1KVP260304050607.kvp");
    EXPECT_TRUE(result.released);
}

TEST_F(OfflineOutputOrdersTest, PlotOrderWithPrinterAssignment)
{
    answerCheck("OK");
    const orders::OfflineOrderResult result = output::WritePlotOrder(state, nullptr, plotPage());
    EXPECT_TRUE(matchesGolden(result.protocolPath, QStringLiteral("PlotKVP_workbench_assignment.txt"), root()));
    EXPECT_TRUE(result.released);
    EXPECT_TRUE(shownMessage.endsWith(QStringLiteral("Die Ausgangsdaten (Inhalt der Tabelle und die Textdatei "
                                                     "'KVdrawingPart.txt') können gelöscht werden.")));
}

TEST_F(OfflineOutputOrdersTest, PlotDispatchOrderWithAndWithoutAnAddress)
{
    // Gives the Kennung MUSTER an address row; UNBEKANNT below has none, and its order is written
    // all the same, with a different golden file.
    connection.execute(QStringLiteral("INSERT INTO Adresstabelle (Kennung, Firma, Telefon, Strasse, StrPlz, Ort) "
                                      "VALUES ('MUSTER', 'Muster GmbH', '0711 1234', 'Weg 1', '70173', 'Stuttgart')"));
    // Switches WritePlotOrder from the plot order to the dispatch order, whose names begin with
    // PlSeKVP.
    state.PlotWithDispatch = true;
    output::PlotOrderPage page = plotPage();
    page.printer = QStringLiteral("Laser A3");
    page.recipient = QStringLiteral("MUSTER");
    answerCheck("OK");
    const orders::OfflineOrderResult known = output::WritePlotOrder(state, nullptr, page);
    EXPECT_TRUE(matchesGolden(known.protocolPath, QStringLiteral("PlSeKVP_workbench_address.txt"), root()));
    EXPECT_TRUE(shownMessage.startsWith(
        QStringLiteral("Mit der Taste <OK> wird der Plot-Versandauftrag zur Offlinebearbeitung bereitgestellt. ")));

    page.recipient = QStringLiteral("UNBEKANNT");
    answerCheck("OK");
    const orders::OfflineOrderResult unknown = output::WritePlotOrder(state, nullptr, page);
    EXPECT_TRUE(matchesGolden(unknown.protocolPath, QStringLiteral("PlSeKVP_workbench_unknown.txt"), root()));
    // Two orders within one second get two names.
    EXPECT_NE(known.protocolPath, unknown.protocolPath);
    // The clock was set to second 07, which the first order has taken, so the second carries 08.
    EXPECT_EQ(QFileInfo(unknown.releasedPath).fileName(), "PlSeKVP260304050608.kvp");
}

// With this program the plot order's released file ends in .sep and holds nothing but the
// drawing's path in Windows-1252 and a line end.
TEST_F(OfflineOutputOrdersTest, DrucklanGetsAOneLineSepFile)
{
    state.OfflinePlotProgram = QStringLiteral("DRUCKLAN");
    answerCheck("OK");
    const orders::OfflineOrderResult result = output::WritePlotOrder(state, nullptr, plotPage());
    EXPECT_TRUE(matchesGolden(result.protocolPath, QStringLiteral("PlotSEP_workbench.txt"), root()));
    EXPECT_EQ(QFileInfo(result.releasedPath).fileName(), "PlotSEP260304050607.sep");
    QFile sep(result.releasedPath);
    ASSERT_TRUE(sep.open(QIODevice::ReadOnly));
    EXPECT_EQ(sep.readAll(), os::toWindows1252(drawing).value() + "\r\n");
}

TEST_F(OfflineOutputOrdersTest, DeclinedOrdersLeaveNothingAndTheLocalQuestionCanStopThem)
{
    // Closing the check dialog brings up a further box, which must be announced before the order
    // is written.
    ui.expectBox(QStringLiteral("Überprüfen Auftrag"), QStringLiteral("Der Auftrag wird gelöscht!"));
    answerCheck("close");
    const orders::OfflineOrderResult closed = output::WritePlotOrder(state, nullptr, plotPage());
    EXPECT_FALSE(closed.released);
    EXPECT_FALSE(QFile::exists(closed.protocolPath));
    // Looks at files directly in the order directory, so the computer and user folders may remain.
    EXPECT_TRUE(QDir(state.OrderDirectory).entryList(QDir::Files).isEmpty());

    state.LocalOrdersOn = true;
    state.OfflineDispatchFolder = rootPath(QStringLiteral("Offline_Versand"));
    // Answering No ends the order before the check dialog, hence no queued check answer and an
    // empty protocol path.
    ui.expectBoxContaining(QStringLiteral("Lokales Auftragsverzeichnis?"),
                           QStringLiteral("Es ist das 'Lokale Auftragsverzeichnis' eingestellt!"), ui::Answer::No);
    EXPECT_TRUE(output::WriteOfflinePdfTiffOrder(state, nullptr, pdfPage(1)).protocolPath.isEmpty());

    // A rank that is no number is the command's failure.
    state.LocalOrdersOn = false;
    output::FileOrderPage page = pdfPage(1);
    page.rank = QStringLiteral("x");
    ui.expectBox(QStringLiteral("Als PDF speichern"), QStringLiteral("Es kann keine PDF-Datei/PDF-Auftrag erstellt werden!"));
    EXPECT_TRUE(output::WriteOfflinePdfTiffOrder(state, nullptr, page).protocolPath.isEmpty());
}

}  // namespace
