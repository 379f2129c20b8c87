#include "common/orders/OrderProgress.h"

#include "platform/os/OpenFolder.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

#include <unistd.h>

namespace {

class OrderProgressTest : public KelvanaTest {
protected:
    os::OpenFolder folder() const { return os::OpenFolder::openRoot(root()); }
    QByteArray bytes() const
    {
        QFile file(rootPath(kName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    const QString kName = QStringLiteral("PlotKVP071203154512.txt");
    const QDateTime kWhen{QDate(2026, 3, 4), QTime(5, 6, 7)};
};

TEST_F(OrderProgressTest, OnlyWholeDoneLinesCountAndAClosedProtocolTakesNone)
{
    struct Case {
        QByteArray protocol;
        bool readable, closed;
        QSet<int> done;
    };
    const Case cases[] = {
        {"PC1/anna/R/KVP/Inhaus/0\r\n||(2)|x|\r\n||/a.dft\r\n\r\nAuftragszeile 2 erledigt am: 04.03.26 05:06:07\r\n"
         "Auftragszeile 1 erledigt am: 04.03.26 05:06:08\n",
         true, false, {1, 2}},
        // A line cut short by a kill, and notes that merely look alike.
        {"PC1/anna/R/KVP/Inhaus/0\r\nAuftragszeile 3\r\nAuftragszeile x erledigt am: \r\n  Auftragszeile 4 erledigt am: \r\n"
         "Auftragszeile 0 erledigt am: \r\n",
         true, false, {}},
        {"PC1/anna/R/KVP/Inhaus/1\r\nAuftragszeile 1 erledigt am: 04.03.26 05:06:07\r\n", true, true, {1}},
        {"PC1/anna/R/KVP/Inhaus/9\r\n", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol.toStdString());
        writeRootFile(kName, c.protocol);
        const orders::OrderProgress progress = orders::ReadOrderProgress(folder(), kName);
        EXPECT_EQ(progress.readable, c.readable);
        EXPECT_EQ(progress.closed, c.closed);
        EXPECT_EQ(orders::ReadsClosed(folder(), kName), c.closed);
        EXPECT_EQ(progress.doneRows, c.done);
        // A closed protocol takes no more rows.
        EXPECT_EQ(orders::RecordRowDone(folder(), kName, 5, kWhen), !c.closed);
    }
    EXPECT_FALSE(orders::ReadOrderProgress(folder(), QStringLiteral("fehlt.txt")).readable);
    EXPECT_FALSE(orders::RecordRowDone(folder(), QStringLiteral("fehlt.txt"), 1, kWhen));
    EXPECT_FALSE(QFile::exists(rootPath(QStringLiteral("fehlt.txt"))));
}

TEST_F(OrderProgressTest, ADoneRowIsAppendedOnALineOfItsOwnButNeverThroughASecondName)
{
    writeRootFile(kName, "PC1/anna/R/KVP/Inhaus/0\r\n||/a.dft");
    ASSERT_TRUE(orders::RecordRowDone(folder(), kName, 1, kWhen));
    ASSERT_TRUE(orders::RecordRowDone(folder(), kName, 2, kWhen));
    const QByteArray recorded = "PC1/anna/R/KVP/Inhaus/0\r\n||/a.dft\r\nAuftragszeile 1 erledigt am: 04.03.26 05:06:07\r\n"
                                "\r\nAuftragszeile 2 erledigt am: 04.03.26 05:06:07\r\n";
    EXPECT_EQ(bytes(), recorded);
    EXPECT_EQ(orders::ReadOrderProgress(folder(), kName).doneRows, (QSet<int>{1, 2}));
    // A second name made by someone else reaches a file of theirs: it is left as it is.
    ASSERT_EQ(::link(rootPath(kName).toLocal8Bit().constData(), rootPath(QStringLiteral("zweiter.txt")).toLocal8Bit().constData()), 0);
    EXPECT_FALSE(orders::RecordRowDone(folder(), kName, 3, kWhen));
    EXPECT_EQ(bytes(), recorded);
}

}  // namespace
