// Damaged order protocols from the order folder: the header reader takes any bytes, and the
// overview lists such a protocol with the status its header gives, or leaves it out when its
// first line is too long to be a header.

#include "common/ordermanager/OrderManagerProfile.h"
#include "common/ordermanager/OrderOverview.h"
#include "platform/db/Recordset.h"
#include "testing/core/KelvanaTest.h"
#include "testing/mutation/MutationRun.h"

#include <QFile>

namespace {

class OrderHeaderMutationTest : public KelvanaTest {
protected:
    // Truncate drops the previous input, and the QFile destructor closes the file on return, so a
    // reader called next sees exactly these bytes. A failed open ends only this helper, not the
    // calling test, though the test is marked as failed.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
};

TEST_F(OrderHeaderMutationTest, DamagedHeadersAreListedWithTheirStatusOrLeftOut)
{
    // Well-formed starting points for the mutations: slash-separated fields ending in a one-digit
    // status, here 0, 9 and 1. The escaped bytes are single-byte umlauts, which are not valid
    // UTF-8.
    const QList<QByteArray> samples = {
        "R1/anna/R1, anna/KVP/Inhaus/0\r\n||/x/a.dft\r\n",
        "R1/anna/Kunde/Solid Edge/Kopie/9\r\n||C:\\Teile\\Welle.par\r\n\r\n"
        "Status\xe4nderung auf 'Erledigt' am: 17.12.26 10:15:00\r\n",
        "R1/anna/M\xfcller & S\xf6hne/PDF/Versand/1\r\n",
    };
    const QString path = rootPath(QStringLiteral("PlotKVP071203154512.txt"));
    const orders::OrderFileList list{{QStringLiteral("PlotKVP071203154512.txt"), QStringLiteral("0"), path}};
    const ordermanager::OrderManagerProfile& profile = ordermanager::profileFor(orders::Program::Brenvik);
    const mutation::RunLimits limits{.seed = 64, .maxInputs = 3000};
    // The extra tokens include the field separator, single and doubled, so that inputs with
    // shifted and empty fields turn up. The assertions inside the lambda leave only the lambda.
    const mutation::RunResult result =
        mutation::runMutations(samples, limits, {"/", "//", "\xb2\xb9", "\x80\x81"}, [&](const QByteArray& input) {
            writeFile(path, input);
            const std::optional<ordermanager::OrderHeader> header = ordermanager::readOrderHeader(path);
            const qsizetype lineEnd = input.indexOf('\n');
            // The limit counts the line feed: one at index 65535 makes a line of 65536 bytes,
            // which is still accepted. Without a line feed the whole input is the first line.
            const bool overLong = (lineEnd < 0 ? input.size() : lineEnd + 1) > 64 * 1024;
            ASSERT_EQ(header.has_value(), !overLong);
            if (!header) {
                const std::unique_ptr<db::Recordset> overview = ordermanager::newOrderOverview();
                ordermanager::fillOrderOverview(*overview, list, list.size(), profile, ordermanager::OverviewView{});
                ASSERT_EQ(overview->recordCount(), 0);
                return;
            }
            ASSERT_FALSE(header->line.endsWith(QLatin1Char('\n')) || header->line.endsWith(QLatin1Char('\r')));
            // Joining the fields must give back the line, so splitting may not drop empty fields:
            // "a//b" has to stay three fields.
            ASSERT_EQ(header->fields.join(QLatin1Char('/')), header->line);
            ASSERT_GE(header->status, 0);
            ASSERT_LE(header->status, 9);
            int rows = 0;
            // Each view gets a fresh overview. allUsers is set because a mutation can alter the
            // computer and user fields, and the row must not depend on their matching.
            for (const bool openView : {true, false}) {
                const std::unique_ptr<db::Recordset> overview = ordermanager::newOrderOverview();
                ordermanager::OverviewView view;
                view.allUsers = true;
                view.openView = openView;
                ordermanager::fillOrderOverview(*overview, list, list.size(), profile, view);
                ASSERT_LE(overview->recordCount(), 1);
                rows += overview->recordCount();
                if (overview->recordCount() == 1) {
                    ASSERT_EQ(overview->textAt(0, overview->fieldIndex(QString::fromLatin1(ordermanager::kOrderStatus))),
                              ordermanager::statusText(header->status));
                }
            }
            // Every other protocol appears in exactly one of the two status views.
            ASSERT_EQ(rows, 1);
        });
    mutation::expectWithinLimits(QStringLiteral("order manager header"), result, limits);
}

TEST_F(OrderHeaderMutationTest, AFirstLineFarLongerThanAHeaderIsLeftOut)
{
    const QString path = rootPath(QStringLiteral("PlotKVP071203154512.txt"));
    const QByteArray fields = "R1/anna/R/KVP/Inhaus/";
    // The prefix has 21 bytes, so 65536 - 21 - 3 = 65512 letters follow; with the digit, carriage
    // return and line feed the first line is exactly 64 KiB. The second line does not count. The
    // last field is letters followed by "1", yet the status must still be read as 1.
    writeFile(path, fields + QByteArray(64 * 1024 - fields.size() - 3, 'A') + "1\r\n||/x/a.dft\r\n");
    const std::optional<ordermanager::OrderHeader> longest = ordermanager::readOrderHeader(path);
    ASSERT_TRUE(longest.has_value());
    EXPECT_EQ(longest->status, 1);
    writeFile(path, fields + QByteArray(64 * 1024 - fields.size() - 2, 'A') + "1\r\n");
    EXPECT_FALSE(ordermanager::readOrderHeader(path).has_value());
    // No line feed at all: the reader must also give up on a line that never ends.
    writeFile(path, fields + QByteArray(4 * 1024 * 1024, 'A') + "1");
    EXPECT_FALSE(ordermanager::readOrderHeader(path).has_value());
}

}  // namespace
