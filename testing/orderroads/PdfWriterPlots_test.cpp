// The plot orders of a new office whose printer rows name the suite's PDF writer, as the
// demo's do: each writer of plot rows (the workbench, the bill of materials, the finder's
// plot list) writes its plot order through its own window with "Plotter/Drucker
// ermitteln", and Quandor's unattended loop, in a process of its own, runs every row to a
// PDF file of its drawing's sheet beside the drawing, under a name of its own
// ("<drawing>@Plot#nn.pdf"), which an outside reader reads and which its row's line in the
// order's protocol names. No row prints on a printer, no file is replaced, and each order is
// closed as done.

#include "testing/orderroads/OrderRoadsFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

class PdfWriterPlotsTest : public OrderRoadsTest {
protected:
    PdfWriterPlotsTest() { demoPrinters = true; }

    // The PDF files beside document that its plots made: its name, "@Plot" and "#01" on.
    static QStringList plotsOf(const QString& document)
    {
        const QFileInfo source(document);
        const QRegularExpression made(QStringLiteral("^") + QRegularExpression::escape(source.completeBaseName())
                                      + QStringLiteral("@Plot#[0-9]{2}\\.pdf$"));
        QStringList found;
        for (const QString& name : QDir(source.absolutePath()).entryList({QStringLiteral("*.pdf")}, QDir::Files))
            if (made.match(name).hasMatch())
                found << source.absolutePath() + QLatin1Char('/') + name;
        return found;
    }
};

TEST_F(PdfWriterPlotsTest, EveryWritersPlotRowBecomesAPdfOfItsSheetBesideItsDrawing)
{
    writePlotOrders();
    ASSERT_EQ(orders.size(), 3);
    QMap<QString, int> rows;  // the plot rows of each drawing
    for (const roads::WrittenOrder& order : orders)
        for (const QString& document : roads::readProtocol(order).rowDocuments)
            ++rows[document];
    ASSERT_FALSE(rows.isEmpty());
    for (auto row = rows.begin(); row != rows.end(); ++row)
        ASSERT_TRUE(plotsOf(row.key()).isEmpty()) << row.key().toStdString();

    const QString log = runExecutor();
    EXPECT_EQ(log.toStdString(), "") << "no print on a printer, no box";
    QString protocols;
    for (const roads::WrittenOrder& order : orders) {
        SCOPED_TRACE(order.road.toStdString());
        const roads::Protocol protocol = roads::readProtocol(order);
        EXPECT_EQ(protocol.status, u'1') << protocol.text.toStdString();
        EXPECT_EQ(protocol.stamps, 1) << protocol.text.toStdString();
        protocols += protocol.text;
        for (qsizetype row = 0; row < protocol.rowDocuments.size(); ++row)
            EXPECT_EQ(protocol.progress.value(int(row) + 1), 1) << "row " << row + 1 << "\n" << protocol.text.toStdString();
    }
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        const QStringList made = plotsOf(row.key());
        EXPECT_EQ(made.size(), row.value()) << row.key().toStdString();
        for (const QString& pdf : made) {
            EXPECT_TRUE(protocols.contains(QStringLiteral(", Datei: ") + pdf)) << pdf.toStdString();
            EXPECT_TRUE(roads::readable(pdf)) << pdf.toStdString();
            EXPECT_EQ(roads::pagesFault(pdf, row.key(), 0).toStdString(), "") << pdf.toStdString();
        }
    }
}

}  // namespace
