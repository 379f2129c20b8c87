#include "testing/mutation/MutationRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <time.h>

namespace {

double threadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

// An input that waits (as on a machine busy with other work) is no hang; one that keeps the
// processor busy is, and a wait beyond the watchdog is too.
TEST(MutationRun, AHangIsJudgedByProcessorTimeAndAWaitByTheWatchdog)
{
    const mutation::RunLimits limits{.maxInputs = 1, .slowestInput = std::chrono::milliseconds(100),
                                     .watchdog = std::chrono::milliseconds(250)};
    const mutation::RunResult waiting = mutation::runMutations({"x"}, limits, {}, [](const QByteArray&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    });
    EXPECT_LT(waiting.slowestInput, limits.slowestInput);
    EXPECT_GE(waiting.longestInput, std::chrono::milliseconds(300));

    const mutation::RunResult spinning = mutation::runMutations({"x"}, limits, {}, [](const QByteArray&) {
        const double start = threadSeconds();
        while (threadSeconds() - start < 0.2) {
        }
    });
    EXPECT_GE(spinning.slowestInput, std::chrono::milliseconds(190));
}

}  // namespace
