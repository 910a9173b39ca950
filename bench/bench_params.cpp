// A statement with many bind markers, translated (a new text each time, so
// nothing comes from the cache) and bound: the time per marker at 2,500 and at
// 20,000 markers, in the same run. Linear work keeps the two close; work that
// grows with the square of the markers makes the larger eight times dearer.
// The same through a Query, whose parameters come from its text's markers
// and are set by name.
#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/engine.h"

#include "bench/cpu_time_capture.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

using namespace vorna;

namespace {

void BM_ManyMarkers(benchmark::State& state) {
    const int markers = static_cast<int>(state.range(0));
    db::Connection c(db::openBackend("sqlite::memory:"));
    db::Params params;
    std::string list;
    for (int i = 1; i <= markers; ++i) {
        if (i > 1) list += ", ";
        list += ":p" + std::to_string(i);
        params.push_back({"P" + std::to_string(i), i == markers ? 7 : -i});
    }
    long round = 0;
    for (auto _ : state) {
        const std::string sql = "SELECT count(*) FROM DUAL /* " + std::to_string(++round) + " */ WHERE 7 IN (" + list + ")";
        auto r = c.run(sql, params);
        r->next();
        benchmark::DoNotOptimize(r->value(0));
    }
    state.counters["per_marker_ns"] =
        benchmark::Counter(static_cast<double>(markers), benchmark::Counter::kIsIterationInvariantRate |
                                                              benchmark::Counter::kInvert);
}
BENCHMARK(BM_ManyMarkers)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_QueryManyMarkers(benchmark::State& state) {
    const int markers = static_cast<int>(state.range(0));
    static const db::Handle handle = db::EngineSession::get().open("sqlite::memory:");
    db::Database database("Bench_Base");
    database.attach(handle);
    std::string list;
    for (int i = 1; i <= markers; ++i) list += (i > 1 ? ", :p" : ":p") + std::to_string(i);
    long round = 0;
    for (auto _ : state) {
        db::Query query("Q", "Bench_Base");
        query.sql().add("SELECT count(*) FROM DUAL /* " + std::to_string(++round) + " */ WHERE 7 IN (" + list + ")");
        for (int i = 1; i <= markers; ++i) query.paramByName("P" + std::to_string(i)).setAsFloat(i == markers ? 7 : -i);
        query.open();
        benchmark::DoNotOptimize(query.field(0).value());
    }
}
BENCHMARK(BM_QueryManyMarkers)->Arg(2500)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    CpuTimeCapture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    for (const char* name : {"BM_ManyMarkers", "BM_QueryManyMarkers"}) {
        const double small = capture.of(std::string(name) + "/2500");
        const double large = capture.of(std::string(name) + "/20000");
        if (small > 0 && large > 0)
            std::printf("%s: 20,000 markers / 2,500 markers, CPU time: %.1f (8 when linear, 64 when quadratic)\n",
                        name, large / small);
    }
    benchmark::Shutdown();
    return 0;
}
