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
        for (const Run& run : runs) {
            // by the function's name: "/repeats:N", "/real_time" and the like left out
            const std::string name =
                run.run_name.function_name + (run.aggregate_name.empty() ? "" : "_" + run.aggregate_name);
            cpuTime_[name] = run.GetAdjustedCPUTime();
            realTime_[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The median when repeated, else the single run; 0 when it did not run.
    double of(const std::string& name) const { return find(cpuTime_, name); }
    // Wall time the same way, for work that waits on a server.
    double realOf(const std::string& name) const { return find(realTime_, name); }

private:
    static double find(const std::map<std::string, double>& times, const std::string& name) {
        for (const char* suffix : {"_median", ""})
            if (auto it = times.find(name + suffix); it != times.end()) return it->second;
        return 0;
    }
    std::map<std::string, double> cpuTime_;
    std::map<std::string, double> realTime_;
};
