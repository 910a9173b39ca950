// From process start to the destination list's first painted page:
// vorna-host --open on the demo database grown to 10,000 destinations,
// against bare_table_view (a QTableView over the same rows read with
// SQLite's C API), both spawned as processes on the offscreen platform, in
// the same run. Goal: the host's median at most 1.5x the bare program's.
// Also where the host's time goes, from the steps it prints under
// VORNA_STARTUP_TRACE.
#include "host/database/host_database.h"
#include "destination/destino_abate_sql.h"
#include "platform/db/connection.h"
#include "platform/db/dialect/translate.h"
#include "platform/db/engine.h"

#include "bench/cpu_time_capture.h"
#include "bench/destination_rows.h"
#include "bench/interleave.h"

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

// POSIX leaves the declaration of this variable to the program; spawn() copies it to build each
// child's environment.
extern char** environ;

using namespace vorna;

namespace {

// The total after growing, not the number added: Setup subtracts the rows the demo data already
// holds.
constexpr int kDestinations = 10000;
constexpr int kRuns = 5;

// CLOCK_MONOTONIC counts from one origin for all processes on the machine, so a time printed by a
// child can be subtracted from one taken here.
long long monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The grown database and the two command lines, made once and shared by the warm-up and both
// benchmarks.
struct Setup {
    std::filesystem::path folder, file, bin;
    std::vector<std::string> host, bare;

    Setup() {
        // The programs are looked for beside this executable, so the current directory does not
        // matter.
        bin = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        // The process id keeps two runs at the same time out of each other's folder.
        folder = std::filesystem::temp_directory_path() / ("vorna-bench-startup-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file = folder / "demo.sqlite";
        hostdb::registerRoutines();
        {
            // The block closes this connection before either program is started on the file.
            db::Connection connection(db::openBackend("sqlite:" + file.string()));
            hostdb::createSchema(connection);
            hostdb::loadDemoData(connection);
            auto count = connection.run("select count(*) from vorna_pec.destino_abate");
            count->next();
            const int held = static_cast<int>(count->value(0).asFloat());
            count.reset();
            // With 12 rows held, 9,988 are added; were more than kDestinations held, the count
            // would be negative and the insert loop would add none.
            bench::insertDestinations(connection, kDestinations - held);
        }
        host = {(bin / "vorna-host").string(), "--database", "sqlite:" + file.string(), "--modeless", "--open"};
        // The bare program runs the same list query as SQLite text, and takes its values by
        // position: they follow the SQL on the command line in the order of t.params.
        const auto t = db::dialect::translate(module_sql::kDestinoAbateLista, db::BackendKind::Sqlite);
        bare = {(bin / "bare_table_view").string(), file.string(), t.sql};
        for (const std::string& name : t.params) bare.push_back(name == "ativo" ? "1" : "0");
    }
    ~Setup() { std::filesystem::remove_all(folder); }
};

// Built on the first call and destroyed at normal exit, when the temporary folder goes too.
Setup& setup() {
    static Setup s;
    return s;
}

// One run: the steps printed, in nanoseconds from the spawn; empty when it failed.
std::map<std::string, double> spawn(const std::vector<std::string>& command) {
    // These pointers borrow from `command`, which outlives the spawn; posix_spawn wants char* but
    // leaves the strings unchanged.
    std::vector<char*> argv;
    for (const std::string& a : command) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<std::string> env = {"QT_QPA_PLATFORM=offscreen", "VORNA_STARTUP_TRACE=1"};
    // An inherited platform choice is dropped, so that the offscreen one set above is the only one
    // the child sees.
    for (char** e = environ; *e; ++e)
        if (std::string_view(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) env.emplace_back(*e);
    std::vector<char*> envp;
    // Pointers are taken only once env is complete: a later push_back could move the strings and
    // leave them dangling.
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stderr becomes the pipe, which carries both the step lines and any error text.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    // Taken right before the spawn, so that loading the program and its libraries counts in the
    // first step.
    const long long start = monotonicNow();
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before reading, or read() would never see the end
    // of the stream.
    close(out[1]);
    std::string text;
    char buf[4096];
    // Read to the end before waiting: a child blocked on a full pipe would never exit.
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    // When the spawn itself failed there is no child, and the short circuit skips waitpid.
    if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed:\n%s\n", argv[0], text.c_str());
        return {};
    }
    std::map<std::string, double> steps;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string tag, step;
        long long at = 0;
        // Other stderr lines are passed over. With start at 5,000,000,000 a line "vorna-startup
        // paint 5250000000" gives paint = 250,000,000, that is 250 ms.
        if (words >> tag >> step >> at && tag == "vorna-startup") steps[step] = double(at - start);
    }
    // Only the bare program prints this; 17 is the length of the searched text, so atof starts at
    // the number.
    if (const auto rows = text.find("bare_table_view: "); rows != std::string::npos)
        steps["rows"] = std::atof(text.c_str() + rows + 17);
    // A clean exit is not enough: run() reads "paint" with at(), which relies on a non-empty
    // result holding it.
    if (!steps.count("paint")) {
        std::fprintf(stderr, "%s did not paint the list:\n%s\n", argv[0], text.c_str());
        return {};
    }
    return steps;
}

// Filled by BM_HostOpen, one value per start for each step, and read by main after the benchmarks;
// the warm-up calls spawn() directly and stays out.
std::map<std::string, std::vector<double>> hostSteps;

void run(benchmark::State& state, const std::vector<std::string>& command, bool keepSteps) {
    for (auto _ : state) {
        const auto steps = spawn(command);
        if (steps.empty()) {
            state.SkipWithError("the program failed");
            break;
        }
        // Manual time is in seconds: 250,000,000 ns is reported as 0.25.
        state.SetIterationTime(steps.at("paint") / 1e9);
        if (keepSteps)
            for (const auto& [step, at] : steps) hostSteps[step].push_back(at);
    }
}

void BM_BareTableView(benchmark::State& state) { run(state, setup().bare, false); }
void BM_HostOpen(benchmark::State& state) { run(state, setup().host, true); }

// One iteration per repetition makes each sample one process start, and the repetitions give the
// "_median" aggregate that CpuTimeCapture looks up.
BENCHMARK(BM_BareTableView)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true);
BENCHMARK(BM_HostOpen)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(kRuns)->ReportAggregatesOnly(true);

// Takes a copy to sort. Of five values it returns the third; of an even number, the upper of the
// middle two; of none, 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    bench::initializeInterleaved(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Building the database here keeps it out of the first benchmark.
    Setup& s = setup();
    for (const char* program : {"vorna-host", "bare_table_view"})
        if (!std::filesystem::exists(s.bin / program)) {
            std::printf("bench_startup: %s is not built beside it\n", program);
            return 0;
        }
    // once each untimed: the libraries in the page cache, as for any later start
    const auto warmUp = spawn(s.bare);
    // The bare program's result is kept for its row count; a failure of either ends the run before
    // anything is measured.
    if (warmUp.empty() || spawn(s.host).empty()) return 1;
    std::printf("%d destinations in the demo database, %.0f listed, %d starts each, medians\n", kDestinations,
                warmUp.count("rows") ? warmUp.at("rows") : 0.0, kRuns);
    CpuTimeCapture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    // A benchmark left out by a filter reads as 0, and then no ratio is printed.
    const double host = capture.realOf("BM_HostOpen"), bare = capture.realOf("BM_BareTableView");
    if (host > 0 && bare > 0)
        std::printf("start to the list's first painted page, vorna-host --open / bare QTableView, real time: %.2fx "
                    "(goal: at most 1.50x)\n",
                    host / bare);
    // Each step's median time since the one before it.
    const std::pair<const char*, const char*> steps[] = {
        {"qt", "process start, libraries, QApplication"},
        {"translations", "options and the host's translations"},
        {"session", "database opened, user's session read"},
        {"module", "module load"},
        {"adoption", "session adoption (the module's translations too)"},
        {"open", "first open: the list shown with its rows"},
        {"paint", "first paint"},
    };
    // Steps are stored as times since the spawn, so the table prints differences and its order
    // must be that of the start. Medians of 40 ms for "qt" and 55 ms for "translations" print as
    // 40.0 and 15.0.
    double before = 0;
    for (const auto& [step, what] : steps) {
        const double at = median(hostSteps[step]);
        std::printf("  %-50s %8.1f ms\n", what, (at - before) / 1e6);
        before = at;
    }
    benchmark::Shutdown();
    return 0;
}
