#pragma once
// Repetitions of the contestant and its baseline taken in random turns, so
// that a machine getting busier or quieter during the run favours neither.
// Initializes Google Benchmark with that on; a flag given says otherwise.
#include <benchmark/benchmark.h>

#include <vector>

namespace vorna::bench {

inline void initializeInterleaved(int& argc, char**& argv) {
    static char flag[] = "--benchmark_enable_random_interleaving=true";
    static std::vector<char*> args;
    args.assign(argv, argv + argc);
    args.insert(args.begin() + 1, flag);  // before the caller's: a later flag wins
    args.push_back(nullptr);
    argc = static_cast<int>(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
}

}  // namespace vorna::bench
