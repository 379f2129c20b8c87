#pragma once
// Console output of a benchmark program as usual, keeping each benchmark's items per
// second so that the program can print how two of them compare.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

// The items per second of a benchmark and of its baseline, and how many times as long the
// benchmark takes per item (0 when one of the two did not run).
struct RateComparison {
    double rate = 0.0;
    double baselineRate = 0.0;
    double ratio = 0.0;
};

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

    // The rates of name and of its baseline, and how many times as long name takes.
    RateComparison compare(const std::string& name, const std::string& baseline) const
    {
        const double ours = rate(name);
        const double bare = rate(baseline);
        return {ours, bare, ours > 0 && bare > 0 ? bare / ours : 0.0};
    }

private:
    std::map<std::string, double> rates_;
};
