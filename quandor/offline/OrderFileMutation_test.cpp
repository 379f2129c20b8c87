// Damaged released order files: whatever their header fields, "||" lines, code page or
// line lengths, reading one adds whole rows or none and never ends the program.

#include "quandor/offline/PlotOrderQueue.h"

#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "testing/core/KelvanaTest.h"
#include "testing/mutation/MutationRun.h"

#include <QDir>
#include <QFile>

namespace {

// Feeds the reader damaged copies of one valid order per name kind, each in a real file under the
// test's root.
class OrderFileMutationTest : public KelvanaTest {
protected:
    // A file that cannot be opened reads as empty, which the size check on the samples turns into
    // a failure.
    static QByteArray fileBytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TEST_F(OrderFileMutationTest, DamagedReleasedOrdersAddWholeRowsOrNone)
{
    const QString parts = rootPath(QStringLiteral("Teile"));
    QDir().mkpath(parts);
    // Opening for writing is enough to create the empty drawing, so the undamaged document lines
    // name a file that exists.
    QFile(parts + QStringLiteral("/Welle.dft")).open(QIODevice::WriteOnly);
    const QByteArray header = "PC12/anna/Kunde A/KVP/Inhaus/0\r\n";
    const QByteArray document = "||" + os::toWindows1252(parts).value() + "/Welle.dft\r\n";
    // Each sample with the name its kind is read by.
    const QList<std::pair<QString, QByteArray>> orders = {
        {QStringLiteral("PDF2KVP060315143022.kvp"),
         header + fileBytes(QStringLiteral(KELVANA_ORDERS_TESTDATA "/FinderPdf_landscape.txt"))},
        {QStringLiteral("PlotKVP060315143022.kvp"),
         header + fileBytes(QStringLiteral(KELVANA_ORDERS_TESTDATA "/FinderPlot_portrait.txt"))},
        {QStringLiteral("PDF3KVP060315143022.kvp"),
         header + "||(2)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|0,5 |2 |1 |\r\n" + document + "||/pdf\r\n"},
        {QStringLiteral("TIF_KVT060315143022.kvt"), header + "||(2) |Punkte pro Zoll = 200 |4 |\r\n" + document},
        {QStringLiteral("StckLstKVT060315143022.kvt"),
         header + "||(1) |St\xfc" "ckliste TEXT/Fertigung |1 |\r\n" + document},
        {QStringLiteral("E-MailM060315143022.kvt"),
         "PC12/anna/Kunde A/STEP/E-Mail/1\r\n" + document.chopped(2) + "<Zeichnung\r\n||/x/Welle.cfg\r\n"},
    };
    QList<QByteArray> samples;
    for (const auto& [name, bytes] : orders) {
        // A sample whose test data was not read would hold the header alone and is caught here,
        // before it weakens the run.
        ASSERT_GT(bytes.size(), header.size()) << name.toStdString();
        samples.append(bytes);
    }
    const QString folder = rootPath(QStringLiteral("O"));
    QDir().mkpath(folder);
    // Counts inputs, not samples: input 0 and input 6 both go under the PDF2 name, whichever
    // sample they were made from, so a text is also read as another kind of order.
    qsizetype next = 0;
    const mutation::RunLimits limits{.seed = 62, .maxInputs = 3000};
    const mutation::RunResult result = mutation::runMutations(
        samples, limits, {"||", "|", "/", "<", "\xfc\xe4\x80"}, [&](const QByteArray& input) {
            const QString name = orders[next++ % orders.size()].first;
            const QString path = folder + QLatin1Char('/') + name;
            QFile file(path);
            // The six names are reused, so without truncation a shorter input would keep the tail
            // of a longer one.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(input);
            // Closed first, as buffered bytes might otherwise not be in the file when the reader
            // opens it by path.
            file.close();
            // A fresh queue for each input lets the returned count be compared with the whole
            // record count.
            std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
            offline::QueueReading reading{*queue};
            // The order number is the name without its four-character ending:
            // PDF2KVP060315143022.kvp gives PDF2KVP060315143022.
            const int appended = offline::ReadOfflineOrderFile(reading, path, name.chopped(4));
            ASSERT_EQ(appended, queue->recordCount());
            // A row added without its status would be half a row, and TakeNextOrderRow, which
            // takes open rows only, would pass over it.
            for (int row = 0; row < queue->recordCount(); ++row)
                ASSERT_FALSE(queue->textAt(row, queue->fieldIndex(offline::kPlotStatus)).isEmpty());
        });
    mutation::expectWithinLimits(QStringLiteral("released order file"), result, limits);
}

}  // namespace
