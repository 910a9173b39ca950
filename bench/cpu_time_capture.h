#pragma once
// Keeps each benchmark's CPU time per iteration while printing as usual, so a
// program can print its ratios against the baseline measured in the same run
// (the machine may be shared: wall time is not comparable).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

class CpuTimeCapture : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) cpuTime_[run.benchmark_name()] = run.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The median when repeated, else the single run; 0 when it did not run.
    double of(const std::string& name) const {
        for (const char* suffix : {"_median", ""})
            if (auto it = cpuTime_.find(name + suffix); it != cpuTime_.end()) return it->second;
        return 0;
    }

private:
    std::map<std::string, double> cpuTime_;
};
