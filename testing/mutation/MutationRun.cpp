/*
 * Feeds mutated samples to a parser one at a time and records the worst times and the memory
 * growth, which expectWithinLimits then turns into test failures. The seed fixes the sequence of
 * inputs, but the time budget decides how far a run gets, so a slower machine may try fewer of
 * them.
 */
#include "testing/mutation/MutationRun.h"

#include "testing/mutation/ByteMutator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include <sys/resource.h>
#include <time.h>

namespace mutation {

namespace {

// This is a high-water mark that never falls, in KiB on Linux, so a difference of two readings
// shows only growth beyond the earlier peak.
long peakMemoryKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Work that a parser hands to other threads is not counted here and shows only in the wall-clock
// time.
std::chrono::nanoseconds threadProcessorTime()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

InputClock::InputClock() : processorStart_(threadProcessorTime()), wallStart_(std::chrono::steady_clock::now()) {}

// The two maxima are kept apart and may come from different inputs. The casts drop fractions, so
// 2000.9 ms counts as 2000.
void InputClock::addTo(RunResult& result) const
{
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    result.slowestInput = std::max(result.slowestInput, duration_cast<milliseconds>(threadProcessorTime() - processorStart_));
    result.longestInput =
        std::max(result.longestInput, duration_cast<milliseconds>(std::chrono::steady_clock::now() - wallStart_));
}

RunResult runMutations(const QList<QByteArray>& samples, const RunLimits& limits, const QList<QByteArray>& tokens,
                       const std::function<void(const QByteArray& input)>& parse)
{
    using Clock = std::chrono::steady_clock;
    ByteMutator mutator(limits.seed);
    for (const QByteArray& token : tokens)
        mutator.addToken(token);
    RunResult result;
    const long memoryBefore = peakMemoryKiB();
    const Clock::time_point end = Clock::now() + limits.budget;
    // The budget is checked between inputs only, so a running parse is not interrupted. The check
    // for empty samples also keeps the modulo below from dividing by zero.
    while (result.inputsTried < limits.maxInputs && Clock::now() < end && !samples.isEmpty()) {
        const QByteArray input = mutator.mutate(samples[result.inputsTried % samples.size()]);
        // Started after mutate(), so that the time to build the input is not charged to the
        // parser.
        const InputClock clock;
        parse(input);
        clock.addTo(result);
        ++result.inputsTried;
    }
    result.memoryGrowthKiB = peakMemoryKiB() - memoryBefore;
    return result;
}

void expectWithinLimits(const QString& parser, const RunResult& result, const RunLimits& limits)
{
    std::printf("mutation inputs tried: %s %d\n", qPrintable(parser), result.inputsTried);
    ::testing::Test::RecordProperty(QString(QStringLiteral("inputs_") + parser).toStdString(), result.inputsTried);
    // A run that tried nothing, as with no samples, would meet the other limits, so it has to fail
    // here.
    EXPECT_GT(result.inputsTried, 0) << qPrintable(parser);
    EXPECT_LE(result.slowestInput, limits.slowestInput) << qPrintable(parser) << ": processor time of one input";
    EXPECT_LE(result.longestInput, limits.watchdog) << qPrintable(parser) << ": wall-clock time of one input";
    EXPECT_LE(result.memoryGrowthKiB, limits.maxMemoryGrowthKiB) << qPrintable(parser);
}

}  // namespace mutation
