// The offline queue reads the PDF order that the creator's workbench releases.

#include "quandor/offline/PlotOrderQueue.h"

#include "platform/db/Recordset.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

namespace {

class WorkbenchOrderFileTest : public KelvanaTest {};

TEST_F(WorkbenchOrderFileTest, TheReleasedPdfOrderOfBothPlacesBecomesOneRow)
{
    QFile golden(QStringLiteral(BRENVIK_OUTPUT_TESTDATA "/PDF3KVP_workbench.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray text = golden.readAll().replace("/ROOT", root().toLocal8Bit());
    QDir().mkpath(rootPath(QStringLiteral("PDF")));
    QDir().mkpath(rootPath(QStringLiteral("Auftraege")));
    QFile(rootPath(QStringLiteral("Welle.dft"))).open(QIODevice::WriteOnly);
    QFile released(rootPath(QStringLiteral("Auftraege/PDF3KVP260304050607.kvp")));
    ASSERT_TRUE(released.open(QIODevice::WriteOnly));
    released.write(text);
    released.close();

    std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
    offline::QueueReading reading{*queue};
    ASSERT_TRUE(offline::ReadOfflineOrders(reading, rootPath(QStringLiteral("Auftraege"))));
    ASSERT_EQ(queue->recordCount(), 1);
    queue->moveFirst();
    db::Recordset& row = *queue;
    EXPECT_EQ(row[offline::kPlotRechner].text(), "PC07");
    EXPECT_EQ(row[offline::kPlotAnwender].text(), "anwender1");
    EXPECT_EQ(row[offline::kPlotOrderNo].text(), "PDF3KVP260304050607");
    EXPECT_EQ(row[offline::kPrinter].text(), "Acrobat PDFWriter");
    EXPECT_EQ(row[offline::kPaperSize].text(), "DIN A3");
    EXPECT_EQ(row[offline::kNumCopies].text(), "300");
    EXPECT_EQ(row[offline::kOrientation].text(), "Querformat");
    EXPECT_EQ(row[offline::kPlotscale].number(), 0.5);
    EXPECT_EQ(row[offline::kNamingOption].text(), "(2)");
    EXPECT_EQ(row[offline::kPdfFolder].text(), rootPath(QStringLiteral("PDF")));
    EXPECT_EQ(row[offline::kPlotFilename].text(), rootPath(QStringLiteral("Welle.dft")));
}

}  // namespace
