#pragma once
// Runs a parser over seeded mutations of its sample inputs within a time budget and
// checks that it neither hangs on one input nor lets the process's memory grow without
// bound. A crash ends the test program, which fails the test. A hang is judged by the
// processor time the input took, which a busy machine does not stretch, and by a
// wall-clock watchdog far above any normal time for a wait that never ends.

#include <QByteArray>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>

namespace mutation {

struct RunLimits {
    unsigned seed = 1;
    int maxInputs = 2000;
    std::chrono::milliseconds budget{3000};
    std::chrono::milliseconds slowestInput{2000};  // more processor time on one input counts as a hang
    std::chrono::milliseconds watchdog{60000};     // more wall-clock time on one input counts as a hang
    long maxMemoryGrowthKiB = 512 * 1024;
};

struct RunResult {
    int inputsTried = 0;
    std::chrono::milliseconds slowestInput{0};  // the most processor time one input took
    std::chrono::milliseconds longestInput{0};  // the most wall-clock time one input took
    long memoryGrowthKiB = 0;
};

// The time one input takes from construction on: the calling thread's processor time and
// the wall-clock time.
class InputClock {
public:
    InputClock();
    // Counts the input's times into the slowest and longest of result.
    void addTo(RunResult& result) const;

private:
    std::chrono::nanoseconds processorStart_;
    std::chrono::steady_clock::time_point wallStart_;
};

// Calls parse for seeded mutations of the samples (taken in turn; tokens are extra pieces
// the mutations may insert) until maxInputs or the budget is reached.
RunResult runMutations(const QList<QByteArray>& samples, const RunLimits& limits, const QList<QByteArray>& tokens,
                       const std::function<void(const QByteArray& input)>& parse);

// Checks the result against the limits and names the parser with its count of inputs
// in the test's output.
void expectWithinLimits(const QString& parser, const RunResult& result, const RunLimits& limits);

}  // namespace mutation
