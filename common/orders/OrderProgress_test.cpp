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

// Records a row in the protocol name as a run does: judged, then its line appended.
bool recordRow(const os::OpenFolder& folder, const QString& name, int row, const QDateTime& when)
{
    return orders::ProgressRecord(folder.openFolder(QString()), name, orders::JudgeProtocol(folder, name)).record(row, when);
}

TEST_F(OrderProgressTest, OnlyWholeDoneLinesCountAndAnEndedOrderTakesNone)
{
    const QString mail = QStringLiteral("E-MailM071203154512.txt");
    struct Case {
        QString name;
        QByteArray protocol;
        bool readable, closed;
        QSet<int> done;
    };
    const Case cases[] = {
        {kName,
         "PC1/anna/R/KVP/Inhaus/0\r\n||(2)|x|\r\n||/a.dft\r\n\r\nAuftragszeile 2 erledigt am: 04.03.26 05:06:07\r\n"
         "Auftragszeile 1 erledigt am: 04.03.26 05:06:08\n",
         true, false, {1, 2}},
        // A line cut short by a kill, and notes that merely look alike.
        {kName,
         "PC1/anna/R/KVP/Inhaus/0\r\nAuftragszeile 3\r\nAuftragszeile x erledigt am: \r\n  Auftragszeile 4 erledigt am: \r\n"
         "Auftragszeile 0 erledigt am: \r\n",
         true, false, {}},
        {kName, "PC1/anna/R/KVP/Inhaus/1\r\nAuftragszeile 1 erledigt am: 04.03.26 05:06:07\r\n", true, true, {1}},
        {kName, "PC1/anna/R/KVP/Inhaus/9\r\n", true, true, {}},
        // The finder's mail order waits for its receivers while it reads done, before and
        // after the finder's own mail note; only the executor's stamps end it.
        {mail, "PC1/anna/Kunde/DXF/0\r\n||/a.dft<dxf>\r\n", true, false, {}},
        {mail,
         "PC1/anna/Kunde/DXF/1\r\n||/a.dft<dxf>\r\n\r\nE-Mail zum Versand (mit Status 'Erledigt') bereitgestellt am: "
         "04.03.26 05:06:07\r\n\r\nAuftragszeile 1 erledigt am: 04.03.26 05:06:08\r\n",
         true, false, {1}},
        {mail, "PC1/anna/Kunde/DXF/1\r\n||/a.dft<dxf>\r\n\r\nStatus\xe4nderung auf 'Erledigt' am: 04.03.26 05:06:09\r\n",
         true, true, {}},
        {mail, "PC1/anna/Kunde/DXF/9\r\n||/a.dft<dxf>\r\n", true, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.protocol.toStdString());
        writeRootFile(c.name, c.protocol);
        const orders::OrderProgress progress = orders::ReadOrderProgress(folder(), c.name);
        EXPECT_EQ(progress.readable, c.readable);
        EXPECT_EQ(progress.closed, c.closed);
        EXPECT_EQ(orders::ReadsClosed(folder(), c.name), c.closed);
        EXPECT_EQ(progress.doneRows, c.done);
        // An ended order takes no more rows.
        EXPECT_EQ(recordRow(folder(), c.name, 5, kWhen), !c.closed);
        EXPECT_EQ(orders::ReadOrderProgress(folder(), c.name).doneRows.contains(5), !c.closed);
    }
    // No protocol: nothing recorded, nothing made.
    EXPECT_FALSE(orders::ReadOrderProgress(folder(), QStringLiteral("fehlt.txt")).readable);
    EXPECT_TRUE(recordRow(folder(), QStringLiteral("fehlt.txt"), 1, kWhen));
    EXPECT_FALSE(QFile::exists(rootPath(QStringLiteral("fehlt.txt"))));
}

TEST_F(OrderProgressTest, ADoneRowIsAppendedOnALineOfItsOwnButNeverThroughASecondName)
{
    writeRootFile(kName, "PC1/anna/R/KVP/Inhaus/0\r\n||/a.dft");
    ASSERT_TRUE(recordRow(folder(), kName, 1, kWhen));
    ASSERT_TRUE(recordRow(folder(), kName, 2, kWhen));
    const QByteArray recorded = "PC1/anna/R/KVP/Inhaus/0\r\n||/a.dft\r\nAuftragszeile 1 erledigt am: 04.03.26 05:06:07\r\n"
                                "\r\nAuftragszeile 2 erledigt am: 04.03.26 05:06:07\r\n";
    EXPECT_EQ(bytes(), recorded);
    EXPECT_EQ(orders::ReadOrderProgress(folder(), kName).doneRows, (QSet<int>{1, 2}));
    // A second name made by someone else reaches a file of theirs: it is left as it is.
    ASSERT_EQ(::link(rootPath(kName).toLocal8Bit().constData(), rootPath(QStringLiteral("zweiter.txt")).toLocal8Bit().constData()), 0);
    EXPECT_FALSE(recordRow(folder(), kName, 3, kWhen));
    EXPECT_EQ(bytes(), recorded);
}

}  // namespace
