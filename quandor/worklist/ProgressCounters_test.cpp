/*
 * Checks the once-a-second gate, the rounding of the percentage and the recount of a work list.
 * The gate test runs on a clock that the fixture sets and the test advances, so it never waits.
 * The other two need no clock and use plain tests.
 */
#include "quandor/worklist/ProgressCounters.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "quandor/worklist/WorkListTable.h"

#include <gtest/gtest.h>

namespace {

class ProgressCountersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        runtime::Clock::set(QDateTime(QDate(2026, 3, 2), QTime(23, 59, 58)));
        worklist::restartClock(counters);
    }
    // The clock is set through static calls, so without the reset the setting would outlast this
    // test.
    void TearDown() override { runtime::Clock::reset(); }

    worklist::ProgressCounters counters;
};

TEST_F(ProgressCountersTest, GateOpensOncePerSecondAndCatchesUpAfterAStall)
{
    runtime::Clock::advance(600);
    EXPECT_FALSE(worklist::elapsedSecondDue(counters));
    runtime::Clock::advance(600);
    EXPECT_EQ(worklist::elapsedSecondDue(counters), 1);
    EXPECT_FALSE(worklist::elapsedSecondDue(counters));

    runtime::Clock::advance(5000);  // a stall, across midnight too
    // 6200 ms have passed and the tick stands at 1000. Five calls move it to 6000, each giving the
    // full 6 seconds; the sixth finds only 200 ms.
    for (int call = 0; call < 5; ++call)
        EXPECT_EQ(worklist::elapsedSecondDue(counters), 6) << call;
    EXPECT_FALSE(worklist::elapsedSecondDue(counters));
}

TEST(ProgressCounters, PercentRoundsHalvesToEven)
{
    // The exact shares are 37.5, 12.5 and 62.5, so both directions of the tie occur.
    EXPECT_EQ(worklist::percentDone(3, 8), 38);
    EXPECT_EQ(worklist::percentDone(1, 8), 12);
    EXPECT_EQ(worklist::percentDone(5, 8), 62);
    EXPECT_EQ(worklist::percentDone(7, 0), 0);
}

TEST(ProgressCounters, RecountsByFileNameOnly)
{
    auto table = worklist::newWorkList();
    // "x.par.bak" adds to the total only: the type counters sum to 6, the total is 7.
    const char* names[] = {"A.PAR", "b.dft", "c.asm", "d.psm", "e.pwd", "x.par.bak", "f.par"};
    for (const char* name : names)
        worklist::appendWorkListRow(*table, QString::fromLatin1(name), QStringLiteral("/p.par/") + name);
    worklist::ProgressCounters counters;
    worklist::recountWorkList(counters, *table);
    EXPECT_EQ(counters.CachedTypeCount, (worklist::TypeCounts{2, 1, 1, 1, 1}));
    EXPECT_EQ(counters.RunTotalCount, 7);

    // Reuses the filled counters to show that a recount clears the earlier figures.
    worklist::recountWorkList(counters, *worklist::newWorkList());
    EXPECT_EQ(counters.CachedTypeCount, (worklist::TypeCounts{}));
    EXPECT_EQ(counters.RunTotalCount, 0);
}

}  // namespace
