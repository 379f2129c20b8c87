// Damaged order protocols: the orders tab's reading of lines, header status, stamp and
// documents takes any bytes and never ends the program; a line too long is refused.

#include "quandor/orderoverview/OrderProtocol.h"

#include "testing/core/KelvanaTest.h"
#include "testing/mutation/MutationRun.h"

#include <QFile>

namespace {

class OrderProtocolMutationTest : public KelvanaTest {};

TEST_F(OrderProtocolMutationTest, DamagedProtocolsReadOrGiveNothing)
{
    QList<QByteArray> samples;
    // One sample is a done order and one a reopened order, so damage starts from protocols
    // carrying either kind of status lines.
    for (const char* name : {"status_done.txt", "status_done_reopened.txt"}) {
        QFile file(QStringLiteral(QUANDOR_ORDERS_TESTDATA "/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        samples.append(file.readAll());
    }
    const QString path = rootPath(QStringLiteral("VERSANDS_PC12_user1_060315143022.txt"));
    const mutation::RunLimits limits{.seed = 63, .maxInputs = 3000};
    const mutation::RunResult result =
        mutation::runMutations(samples, limits, {"||", "/", ".asm", "\xe4\x80"}, [&](const QByteArray& input) {
            // Every input overwrites the same file. Truncate keeps the tail of a longer earlier
            // input out, and close() flushes the bytes before the readers open the path.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(input);
            file.close();
            const std::optional<QStringList> lines = orderoverview::readProtocolLines(path);
            // A refusal is accepted only if some line really exceeds kMaxFirstLine; any other
            // refused input fails the test.
            if (!lines) {
                // Only a protocol with a line too long for one is refused.
                bool longLine = false;
                for (const QByteArray& line : input.split('\n'))
                    longLine = longLine || line.size() > orders::kMaxFirstLine;
                EXPECT_TRUE(longLine);
                return;
            }
            const std::optional<QString> header = orderoverview::readHeaderLine(path);
            if (header)
                orderoverview::headerStatus(*header);
            const orderoverview::OrderDocuments documents = orderoverview::orderDocuments(*lines, true);
            // Whatever the damage, a main assembly must be one of the listed documents, since it
            // is copied from one of their paths.
            EXPECT_TRUE(documents.mainAssembly.isEmpty() || documents.paths().contains(documents.mainAssembly));
            // Latin-1 maps every byte to one character, so any input makes a name. Up to 40
            // characters leave room for the 16 and 12 the stamp functions cut. Their results are
            // ignored because only returning matters here.
            const QString name = QString::fromLatin1(input.left(40));
            orderoverview::stampOfFileName(name);
            orderoverview::orderDateText(name);
        });
    mutation::expectWithinLimits(QStringLiteral("order protocol"), result, limits);
}

}  // namespace
