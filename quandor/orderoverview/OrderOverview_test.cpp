#include "quandor/orderoverview/OrderOverview.h"

#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "quandor/orderoverview/OrderProtocol.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

namespace {

class OrderOverviewTest : public KelvanaTest {
protected:
    // A protocol (Windows-1252, CR LF) below the order directory.
    void write(const QString& relative, const QString& header, const QStringList& more = {})
    {
        const QString path = rootPath(QStringLiteral("O/") + relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        for (const QString& line : QStringList{header} + more)
            file.write(os::toWindows1252(line).value() + "\r\n");
    }
    orders::OrderFileList collected(bool archive = false)
    {
        orders::OrderFileList list;
        qsizetype count = 0;
        orders::CollectOrderFiles(rootPath(archive ? QStringLiteral("O/Auftragsarchiv") : QStringLiteral("O")), list,
                                  count, [](const QString& folder, int) { ADD_FAILURE() << qPrintable(folder); },
                                  archive);
        return list;
    }
    // The rows as "OrderName|Status|Rechner|Anwender|SendTo|IN|On|date".
    static QStringList rowsOf(db::Recordset& rs)
    {
        QStringList rows;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            rows << QStringList{rs[orderoverview::kOrderName].textOrEmpty(), rs[orderoverview::kOrderStatus].textOrEmpty(),
                                rs[orderoverview::kRechner].textOrEmpty(), rs[orderoverview::kAnwender].textOrEmpty(),
                                rs[orderoverview::kOrderPlotSendTo].textOrEmpty(),
                                rs[orderoverview::kOrderSendTypeIN].textOrEmpty(),
                                rs[orderoverview::kOrderSendTypeOn].textOrEmpty(),
                                rs[orderoverview::kSendToDatum].isNull()
                                    ? QString()
                                    : rs[orderoverview::kSendToDatum].dateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))}
                        .join(QLatin1Char('|'));
        return rows;
    }
    QStringList overview(orderoverview::OrderState state, const orderoverview::LoginFilter& login = {})
    {
        const orders::OrderFileList list = collected(state == orderoverview::OrderState::Archive);
        auto rs = orderoverview::newOrderOverview();
        orderoverview::fillOrderOverview(*rs, list, list.size(), state, login);
        return rowsOf(*rs);
    }
    void writeTree()
    {
        write(QStringLiteral("PC12/user1/VersandS060315143022.txt"), QStringLiteral("PC12/user1/Kunde A/DXF/E-Mail/0"));
        write(QStringLiteral("PC12/user1/VersandS060315143022/inner.txt"), QStringLiteral("x/x/x/x/x/0"));
        write(QStringLiteral("PC12/user1/KopieS060314080000.txt"),
              QStringLiteral("PC12/user1/Inhaus, user1/Solid Edge/Kopie/1"));
        write(QStringLiteral("PC12/user1/VersandM060316090000.txt"), QStringLiteral("PC12/user1/Kunde B/IGES/E-Mail/9"));
        write(QStringLiteral("PC12/user1/PlotKVP060315143022.txt"), QStringLiteral("PC12/user1/x/x/x/0"));
        write(QStringLiteral("PC12/user2/kopieS060315143022.txt"), QStringLiteral("pc12/USER2/Inhaus, user2/STEP/Kopie/x"));
        write(QStringLiteral("PC13/VersandE060101000000.txt"), QStringLiteral("PC13/anna/Kunde C/PDF/E-Mail/0"));
        write(QStringLiteral("PC13/anna/VersandS070101000000.txt"), QStringLiteral("PC13/anna/Kunde D/PDF/E-Mail/0"));
        write(QStringLiteral("Auftragsarchiv/0603/Kunde A/VersandS060301101010.txt"),
              QStringLiteral("PC12/user1/Kunde A/Solid Edge/E-Mail/1"));
    }
};

TEST_F(OrderOverviewTest, EachStateListsItsExactRows)
{
    writeTree();
    // 9 and PlotKVP under no state; the stray file of PC13 hides its user folder; the
    // order folder beside the protocols is never entered.
    EXPECT_EQ(overview(orderoverview::OrderState::Open),
              (QStringList{QStringLiteral("VersandE060101000000|Offen|PC13|anna|Kunde C|PDF|E-Mail|2006-01-01 00:00:00"),
                           QStringLiteral("VersandS060315143022|Offen|PC12|user1|Kunde A|DXF|E-Mail|2006-03-15 14:30:22"),
                           QStringLiteral("kopieS060315143022|Offen|pc12|USER2|Inhaus, user2|STEP|Kopie|2006-03-15 14:30:22")}));
    EXPECT_EQ(overview(orderoverview::OrderState::Done),
              (QStringList{QStringLiteral(
                  "KopieS060314080000|Erledigt|PC12|user1|Inhaus, user1|Solid Edge|Kopie|2006-03-14 08:00:00")}));
    EXPECT_EQ(overview(orderoverview::OrderState::Archive),
              (QStringList{QStringLiteral(
                  "VersandS060301101010|Erledigt|PC12|user1|Kunde A|Solid Edge|E-Mail|2006-03-01 10:10:10")}));
}

TEST_F(OrderOverviewTest, NoArchiveFolderGivesAnEmptyOverview)
{
    write(QStringLiteral("PC12/user1/VersandS060315143022.txt"), QStringLiteral("PC12/user1/Kunde A/DXF/E-Mail/1"));
    EXPECT_TRUE(overview(orderoverview::OrderState::Archive).isEmpty());
}

TEST_F(OrderOverviewTest, TheLoginFilterPassesOnlyThisComputerAndUser)
{
    writeTree();
    const QStringList rows =
        overview(orderoverview::OrderState::Open, {true, QStringLiteral("PC12"), QStringLiteral("user2")});
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(QLatin1String("kopieS060315143022|")));
    EXPECT_TRUE(overview(orderoverview::OrderState::Open, {true, QStringLiteral("PC12"), QStringLiteral("anna")}).isEmpty());
}

TEST_F(OrderOverviewTest, ABadStampLeavesTheDateEmptyAndAHeaderFieldMissingStaysEmpty)
{
    write(QStringLiteral("PC12/user1/VersandS0603151430xx.txt"), QStringLiteral("PC12/user1/0"));
    EXPECT_EQ(overview(orderoverview::OrderState::Open),
              QStringList{QStringLiteral("VersandS0603151430xx|Offen|PC12|user1|0|||")});
}

TEST_F(OrderOverviewTest, ProtocolHelpersFollowTheirRules)
{
    EXPECT_EQ(orderoverview::headerStatus(QStringLiteral("a/b/1")), 1);
    EXPECT_EQ(orderoverview::headerStatus(QStringLiteral("a/b/0")), 0);
    EXPECT_EQ(orderoverview::headerStatus(QStringLiteral("a/b/ ")), 0);
    EXPECT_EQ(orderoverview::headerStatus(QString()), 0);
    EXPECT_FALSE(orderoverview::headerStatus(QStringLiteral("a/b/9")));
    EXPECT_EQ(orderoverview::orderDateText(QStringLiteral("KopieS060315143022")), QStringLiteral("15.03.06  14:30:22"));
    EXPECT_EQ(orderoverview::orderDateText(QStringLiteral("KopieS061315143022")), QString());
    EXPECT_TRUE(orderoverview::isSolidEdgeKind(QStringLiteral("versandS1"), QStringLiteral("solid edge"),
                                               Qt::CaseInsensitive));
    EXPECT_FALSE(orderoverview::isSolidEdgeKind(QStringLiteral("VersandS1"), QStringLiteral("solid edge"),
                                                Qt::CaseSensitive));
    EXPECT_FALSE(orderoverview::isSolidEdgeKind(QStringLiteral("VersandM1"), QStringLiteral("Solid Edge"),
                                                Qt::CaseSensitive));
    const auto documents = orderoverview::orderDocuments(
        {QStringLiteral("h/0"), QStringLiteral("||C:\\A\\p1.par"), QStringLiteral("| Tabelle"),
         QStringLiteral("||C:\\A\\MAIN.ASM"), QStringLiteral("||C:\\A\\zwei.asm"), QStringLiteral("||C:\\A\\p1.par")},
        true);
    EXPECT_EQ(documents.paths().size(), 4);
    EXPECT_EQ(documents.mainAssembly, QStringLiteral("C:\\A\\MAIN.ASM"));
    EXPECT_TRUE(orderoverview::orderDocuments({QStringLiteral("||C:\\A\\MAIN.ASM")}, false).mainAssembly.isEmpty());
}

}  // namespace
