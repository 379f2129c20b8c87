#pragma once
// Console output of a benchmark program as usual, keeping each benchmark's items per
// second so that the program can print how two of them compare.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

class RateReporter : public benchmark::ConsoleReporter {
public:
    explicit RateReporter(OutputOptions options = OO_Defaults) : ConsoleReporter(options) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto rate = run.counters.find("items_per_second");
            if (rate != run.counters.end())
                rates_[run.benchmark_name()] = rate->second.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Items per second of a benchmark; 0 when it did not run.
    double rate(const std::string& name) const
    {
        const auto found = rates_.find(name);
        return found != rates_.end() ? found->second : 0.0;
    }

    // How many times as long slow takes as fast for one item; 0 when one did not run.
    double ratio(const std::string& slow, const std::string& fast) const
    {
        return rate(slow) > 0 && rate(fast) > 0 ? rate(fast) / rate(slow) : 0.0;
    }

private:
    std::map<std::string, double> rates_;
};
