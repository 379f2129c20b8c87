/*
 * Checks the cleaning rules on small lists built in memory, and once on a long one. Each test
 * builds its rows with one helper, runs a rule and reads a column back as texts, so an expectation
 * covers both which rows stay and their order.
 */
#include "tormida/plotlist/CleaningRules.h"

#include "platform/db/Recordset.h"
#include "tormida/plotlist/PlotListFile.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// The constructor lets a braced list stop after the file name: the printer is then empty and the
// status 0.
struct Row {
    Row(QString n, QString r, QString f, QString p = {}, int s = 0)
        : name(std::move(n)), revision(std::move(r)), file(std::move(f)), printer(std::move(p)), status(s)
    {
    }
    QString name;
    QString revision;
    QString file;
    QString printer;
    int status;
};

// The number of copies follows from the printer, 2 with one and 0 without, so a test can tell kept
// plot data from cleared plot data.
std::shared_ptr<db::Recordset> listOf(const QList<Row>& rows)
{
    std::shared_ptr<db::Recordset> list = plotlist::newPlotList();
    for (const Row& row : rows) {
        list->addNew();
        (*list)["DokuBez"].setValue(row.name);
        (*list)["RevBez"].setValue(row.revision);
        (*list)["Dateiname"].setValue(row.file);
        (*list)["Status"].setValue(row.status);
        (*list)["Printer"].setValue(row.printer);
        (*list)["NumCopies"].setValue(row.printer.isEmpty() ? 0 : 2);
        list->update();
    }
    return list;
}

// Reads by row number and gives an empty list for no rows, so it also suits results where
// everything was removed.
QStringList column(db::Recordset& list, const char* field)
{
    QStringList values;
    for (int row = 0; row < list.recordCount(); ++row)
        values.append(list.valueAt(row, list.fieldIndex(QString::fromLatin1(field))).toString());
    return values;
}

// Each pair goes through DeleteLowRev as two rows whose names differ only in case, so the table
// checks the grouping as well as the comparison.
TEST(CleaningRulesTest, RevisionsCompareAsNumbersSingleLettersOrZeroBelowALetter)
{
    const struct {
        const char* first;
        const char* second;
        const char* stays;  // "both" when neither goes
    } cases[] = {{"2", "10", "10"}, {"0", "B", "B"},    {"0", "ab", "ab"}, {"1", "B", "both"}, {"b", "C", "C"},
                 {"A", "a", "both"}, {"01", "1", "both"}, {"5", "100", "both"}, {"AB", "C", "both"}, {"", "3", "both"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.second);
        const std::shared_ptr<db::Recordset> cleaned =
            plotlist::DeleteLowRev(listOf({{"Welle", c.first, "w1"}, {"WELLE", c.second, "w2"}}));
        const QStringList expected = QString::fromLatin1(c.stays) == QLatin1String("both")
                                         ? QStringList{QString::fromLatin1(c.first), QString::fromLatin1(c.second)}
                                         : QStringList{QString::fromLatin1(c.stays)};
        EXPECT_EQ(column(*cleaned, "RevBez"), expected);
    }
    // Here the highest revision comes last and the lowest stands between the others, so a row has
    // to lose against an earlier and a later one.
    EXPECT_EQ(column(*plotlist::DeleteLowRev(listOf({{"R", "2", "a"}, {"R", "1", "b"}, {"R", "3", "c"}})), "RevBez"),
              QStringList{"3"});
}

TEST(CleaningRulesTest, TheFirstRowOfAFileNameStaysWithItsPlotData)
{
    // The second and fourth rows repeat the first file name. The fourth goes although its revision
    // is higher, because this rule looks at the file name alone.
    const std::shared_ptr<db::Recordset> cleaned = plotlist::DeleteDouble(
        listOf({{"A", "1", "A.dft", "Plotter 1"}, {"A", "1", "a.DFT"}, {"B", "1", "B.dft"}, {"A", "2", "A.dft", "P2"}}));
    EXPECT_EQ(column(*cleaned, "Dateiname"), QStringList({"A.dft", "B.dft"}));
    EXPECT_EQ(column(*cleaned, "Printer"), QStringList({"Plotter 1", ""}));
    EXPECT_EQ(column(*cleaned, "NumCopies"), QStringList({"2", "0"}));
    const std::shared_ptr<db::Recordset> unique = listOf({{"A", "1", "A.dft"}});
    // Compares the pointers, so an equal copy would fail.
    EXPECT_EQ(plotlist::DeleteDouble(unique), unique) << "nothing to remove keeps the list";
}

TEST(CleaningRulesTest, TheStatusRulesKeepStatus2OrStatus3And4InPlace)
{
    const std::shared_ptr<db::Recordset> list =
        listOf({{"A", "1", "a", "", 2}, {"B", "1", "b", "", 3}, {"C", "1", "c", "", 4}, {"D", "1", "d", "", 0}});
    // Status 3 stands for 3 and 4 together: the rows with 2 and 0 go, B and C stay.
    plotlist::DeleteNoStatus2or3or4(*list, 3);
    EXPECT_EQ(column(*list, "DokuBez"), QStringList({"B", "C"}));
    // The second call removes both remaining adjacent rows and so also covers a list that becomes
    // empty during the loop.
    plotlist::DeleteNoStatus2or3or4(*list, 2);
    EXPECT_EQ(list->recordCount(), 0);
}

TEST(CleaningRulesTest, LongListsAreCleanedToo)
{
    QList<Row> rows;
    // Each name occurs twice, at i and at i + 20000, with revision 0 first and 1 later. Row 20000
    // is therefore "D0" with revision "1".
    for (int i = 0; i < 40000; ++i)
        rows.append({QStringLiteral("D%1").arg(i % 20000), QString::number(i / 20000), QStringLiteral("f%1").arg(i % 20000)});
    const std::shared_ptr<db::Recordset> list = listOf(rows);
    EXPECT_EQ(plotlist::DeleteDouble(list)->recordCount(), 20000);
    // The same list serves both rules, since DeleteDouble builds a new one. It keeps the first
    // half, while this call keeps the second.
    const std::shared_ptr<db::Recordset> highest = plotlist::DeleteLowRev(list);
    EXPECT_EQ(highest->recordCount(), 20000);
    EXPECT_EQ(column(*highest, "RevBez").first(), "1");
}

}  // namespace
