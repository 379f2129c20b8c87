// The offline queue reads the PDF orders that the creator's workbench and the finder's
// plot list release.

#include "quandor/offline/PlotOrderQueue.h"

#include "platform/db/Recordset.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

namespace {

class WorkbenchOrderFileTest : public KelvanaTest {
protected:
    // Releases the golden protocol under name into the order folder, the test's root in it.
    void release(const QString& golden, const QString& name)
    {
        QFile file(golden);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll().replace("/ROOT", root().toLocal8Bit());
        QDir().mkpath(rootPath(QStringLiteral("Auftraege")));
        QFile released(rootPath(QStringLiteral("Auftraege/") + name));
        ASSERT_TRUE(released.open(QIODevice::WriteOnly));
        released.write(text);
    }

    // Releases the golden PDF order of drawing, reads the order folder and checks that it
    // gives one row with the order's computer, user, plot data, PDF folder and drawing.
    void expectOneQueuedPdfRow(const QString& golden, const QString& drawing, const QString& computer,
                               const QString& user)
    {
        release(golden, QStringLiteral("PDF3KVP260304050607.kvp"));
        QDir().mkpath(rootPath(QStringLiteral("PDF")));
        QFile(rootPath(drawing)).open(QIODevice::WriteOnly);

        std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
        offline::QueueReading reading{*queue};
        ASSERT_TRUE(offline::ReadOfflineOrders(reading, rootPath(QStringLiteral("Auftraege"))));
        ASSERT_EQ(queue->recordCount(), 1);
        queue->moveFirst();
        db::Recordset& row = *queue;
        EXPECT_EQ(row[offline::kPlotRechner].text(), computer);
        EXPECT_EQ(row[offline::kPlotAnwender].text(), user);
        EXPECT_EQ(row[offline::kPlotOrderNo].text(), "PDF3KVP260304050607");
        EXPECT_EQ(row[offline::kPrinter].text(), "Acrobat PDFWriter");
        EXPECT_EQ(row[offline::kPaperSize].text(), "DIN A3");
        EXPECT_EQ(row[offline::kNumCopies].text(), "300");
        EXPECT_EQ(row[offline::kOrientation].text(), "Querformat");
        EXPECT_EQ(row[offline::kPlotscale].number(), 0.5);
        EXPECT_EQ(row[offline::kNamingOption].text(), "(2)");
        EXPECT_EQ(row[offline::kPdfFolder].text(), rootPath(QStringLiteral("PDF")));
        EXPECT_EQ(row[offline::kPlotFilename].text(), rootPath(drawing));
    }
};

TEST_F(WorkbenchOrderFileTest, TheReleasedPdfOrderOfBothPlacesBecomesOneRow)
{
    expectOneQueuedPdfRow(QStringLiteral(BRENVIK_OUTPUT_TESTDATA "/PDF3KVP_workbench.txt"), QStringLiteral("Welle.dft"),
                          QStringLiteral("PC07"), QStringLiteral("anwender1"));
}

TEST_F(WorkbenchOrderFileTest, TheFindersPortraitPdfOrderOfBothPlacesBecomesOneRow)
{
    expectOneQueuedPdfRow(QStringLiteral(KELVANA_ORDERS_TESTDATA "/PDF3KVP_finder_portrait.txt"),
                          QStringLiteral("Zeichnung 1.dft"), QStringLiteral("RECHNER"), QStringLiteral("anna"));
}

}  // namespace
