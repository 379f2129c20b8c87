/*
 * Checks the search, the path joining and the filter pattern on lists built in memory, where row 2
 * holds the path /d/f2.par and so on.
 */
#include "quandor/worklist/WorkListTable.h"

#include "platform/db/Recordset.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<db::Recordset> listOf(int rows)
{
    auto table = worklist::newWorkList();
    for (int row = 1; row <= rows; ++row)
        worklist::appendWorkListRow(*table, QStringLiteral("f%1.par").arg(row), QStringLiteral("/d/f%1.par").arg(row));
    return table;
}

TEST(WorkListTable, SearchesUpToFiftyRowsUnlessForced)
{
    struct Case {
        int rows;
        bool checkDouble;
        bool found;
    };
    // The path looked for is that of the last row, so a hit needs a scan of the whole table. At 51
    // rows the unforced search misses a listed path that the forced one finds; without rows even
    // the forced one answers false.
    for (const Case& c : {Case{50, false, true}, Case{51, false, false}, Case{51, true, true}, Case{0, true, false}}) {
        auto table = listOf(c.rows);
        const QString path = c.rows == 0 ? QStringLiteral("/d/f1.par") : QStringLiteral("/d/f%1.par").arg(c.rows);
        EXPECT_EQ(worklist::SeekPfadNameZWT(*table, path, c.checkDouble), c.found) << c.rows << c.checkDouble;
        if (c.found) {
            EXPECT_EQ(table->text(table->fieldIndex(worklist::kPathField)), path);
        }
    }
}

TEST(WorkListTable, ComparesPathsByTheirBytesAsWritten)
{
    auto table = listOf(3);
    EXPECT_TRUE(worklist::SeekPfadNameZWT(*table, QStringLiteral("/d/f2.par"), false));
    EXPECT_FALSE(worklist::SeekPfadNameZWT(*table, QStringLiteral("/D/F2.PAR"), false));
    EXPECT_FALSE(worklist::SeekPfadNameZWT(*table, QStringLiteral("/d//f2.par"), false));
    // A search without a match ends past the last row, so a caller that needs a current row has to
    // move the table again.
    EXPECT_TRUE(table->eof());
}

TEST(WorkListTable, JoinsFolderAndNameWithOneSeparator)
{
    EXPECT_EQ(worklist::FixDriveBackslash(QStringLiteral("/"), QStringLiteral("a.par")), "/a.par");
    EXPECT_EQ(worklist::FixDriveBackslash(QStringLiteral("/mnt/x"), QStringLiteral("a.par")), "/mnt/x/a.par");
    EXPECT_EQ(worklist::FixDriveBackslash(QStringLiteral("/mnt/x/"), QStringLiteral("a.par")), "/mnt/x/a.par");
}

TEST(WorkListTable, BuildsThePatternOfTheTickedTypes)
{
    using T = worklist::SolidEdgeTypes;
    // The order differs from kSolidEdgeFiles, which begins with *.par, so the two texts are
    // unequal though they name the same five types.
    EXPECT_EQ(worklist::solidEdgePattern(T{true, true, true, true, true}), "*.dft;*.par;*.asm;*.psm;*.pwd");
    EXPECT_EQ(worklist::solidEdgePattern(T{false, true, false, true, false}), "*.par;*.psm");
    EXPECT_EQ(worklist::solidEdgePattern(T{}), "");
}

}  // namespace
