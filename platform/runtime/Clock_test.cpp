#include "platform/runtime/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

class ClockTest : public ::testing::Test {
protected:
    void TearDown() override { runtime::Clock::reset(); }
};

TEST_F(ClockTest, SetFreezesAndAdvanceMovesWallAndMonotonic)
{
    const QDateTime fixed(QDate(2004, 12, 16), QTime(14, 35, 12));
    runtime::Clock::set(fixed);
    const qint64 monotonicBefore = runtime::Clock::monotonicMs();
    EXPECT_EQ(runtime::Clock::now(), fixed);

    runtime::Clock::advance(90'500);
    // Whole seconds only: the half second is held but not shown.
    EXPECT_EQ(runtime::Clock::now(), fixed.addSecs(90));
    runtime::Clock::advance(500);
    EXPECT_EQ(runtime::Clock::now(), fixed.addSecs(91));
    EXPECT_GE(runtime::Clock::monotonicMs() - monotonicBefore, 91'000);
}

TEST_F(ClockTest, WallMayGoBackButMonotonicNeverDoes)
{
    const QDateTime fixed(QDate(1999, 1, 1), QTime(0, 0));
    runtime::Clock::set(fixed);
    const qint64 monotonicBefore = runtime::Clock::monotonicMs();
    runtime::Clock::advance(-60'000);
    EXPECT_EQ(runtime::Clock::now(), fixed.addSecs(-60));
    EXPECT_GE(runtime::Clock::monotonicMs(), monotonicBefore);

    runtime::Clock::advance(120'000);
    const qint64 monotonicAdvanced = runtime::Clock::monotonicMs();
    runtime::Clock::reset();
    EXPECT_LE(std::abs(runtime::Clock::now().secsTo(QDateTime::currentDateTime())), 1);
    EXPECT_EQ(runtime::Clock::now().time().msec(), 0);
    EXPECT_EQ(runtime::Clock::now().timeSpec(), Qt::LocalTime);
    EXPECT_GE(runtime::Clock::monotonicMs(), monotonicAdvanced);
}

TEST_F(ClockTest, AHeldMonotonicClockMovesOnlyByAdvancesAndRunsOnAfterReset)
{
    runtime::Clock::holdMonotonic();
    const qint64 held = runtime::Clock::monotonicMs();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(runtime::Clock::monotonicMs(), held);
    runtime::Clock::advance(25);
    EXPECT_EQ(runtime::Clock::monotonicMs(), held + 25);
    runtime::Clock::reset();
    EXPECT_GE(runtime::Clock::monotonicMs(), held + 25 + 5);
}

}  // namespace
