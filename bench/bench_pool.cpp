// Many workstations on one PostgreSQL server: 50, 200 and 500 of them through
// a PgBouncer in transaction pooling with 20 server connections, against 16
// with direct connections, in the same run. Each workstation is a process with
// a real connection through the engine, its own company and language set for
// its session, reading a destination, editing it for a while as a person at
// a screen does (VORNA_BENCH_POOL_THINK_MS, 250 ms on average unless set) and
// saving it as the detail form does (the cached row written with the
// optimistic check). A few workstations share each of some destinations.
//
// Counted: saves per second, the 50th and 99th percentile of a save's time,
// errors, saves refused because another workstation changed the row first
// (the optimistic check doing its work), lost updates (a save reported
// stored whose write is not in the database, or one reported failed that is)
// and wrong-session reads (a transaction that sees another workstation's
// company or language). Where the time goes is counted too, when the server
// runs on this machine: CPU per save of the workstations, the server and the
// pooler, and how busy the machine was, with other programs' share.
//
// Needs a server: VORNA_BENCH_PG_URL or VORNA_TEST_PG_URL (as
// scripts/with-postgres.sh sets it), reached directly; the program starts its
// own PgBouncer (trusting clients, as the throwaway cluster does) in front of
// it. Without a server or pgbouncer it says so and stops.
#include "host/database/host_database.h"
#include "destination/destino_abate_sql.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"

#include "bench/cpu_time_capture.h"
#include "bench/forked_workstations.h"
#include "bench/pg_bench_server.h"
#include "bench/process_cpu.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using namespace vorna;

namespace {

// Each workstation saves four destinations in turn: three of its own (while
// there are enough) and one it shares with a few others, where saves meet.
constexpr int kPerWorkstation = 4;
constexpr int kOwn = 1000;
constexpr int kShared = 24;
constexpr int kDestinations = kOwn + kShared;
constexpr int kPoolSize = 20;
constexpr int kDirect = 16;
constexpr auto kLoadSeconds = std::chrono::seconds(10);

int thinkMs() {
    const char* v = std::getenv("VORNA_BENCH_POOL_THINK_MS");
    return v && *v ? std::max(0, std::atoi(v)) : 250;
}

// The destinations, each with a counter (VOLUME_MAXIMO_CONTRA_MARCA) that
// every save raises by one: what a row holds tells how many saves reached it.
struct Server : bench::PgBenchDatabase {
    explicit Server(std::string admin) : PgBenchDatabase(std::move(admin), "vorna_bench_pool") {
        db::Connection c(db::openBackend(url));
        c.begin();
        c.execute("insert into vorna_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo) "
                  "values (1, 10, 'Desossa', 1)");
        for (int i = 1; i <= kDestinations; ++i)
            c.execute("insert into vorna_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, ativo, "
                      "prioridade, tempo_parada_lote, id_setor_industria, limite_ph, minimo_ph, "
                      "classificacao_rastreabilidade, volume_maximo_contra_marca) "
                      "values (:1, :2, :3, 'D', 1, '10', 0.0625, 1, 5.8, 5.4, :4, 0)",
                      {{"", double(i)}, {"", "S" + std::to_string(i)}, {"", "Destino " + std::to_string(i)},
                       {"", "C" + std::to_string(i)}});
        c.commit();
        PGconn* conn = PQconnectdb(url.c_str());
        PGresult* r = PQexec(conn, "SELECT pg_backend_pid()");
        // its parent is the server's own process, if it runs here
        if (PQresultStatus(r) == PGRES_TUPLES_OK) postmaster = bench::procStat(std::atoi(PQgetvalue(r, 0, 0))).parent;
        PQclear(r);
        PQfinish(conn);
    }

    pid_t postmaster = 0;  // 0: not on this machine

    // Each destination's counter, read with libpq alone.
    std::map<int, long> counters() const {
        PGconn* conn = PQconnectdb(url.c_str());
        PGresult* r = PQexec(conn, "SELECT id_destino_abate, volume_maximo_contra_marca FROM vorna_pec.destino_abate");
        std::map<int, long> out;
        for (int row = 0; row < PQntuples(r); ++row)
            out[std::atoi(PQgetvalue(r, row, 0))] = std::atol(PQgetvalue(r, row, 1));
        PQclear(r);
        PQfinish(conn);
        return out;
    }
};

std::unique_ptr<Server>& server() {
    static std::unique_ptr<Server> s;
    return s;
}

// A PgBouncer in transaction pooling in front of the server of `url`, on a
// unix socket in a folder of its own; stopped and removed at the end.
class Pooler {
public:
    explicit Pooler(const std::string& url) {
        const std::string program = std::filesystem::exists("/usr/sbin/pgbouncer") ? "/usr/sbin/pgbouncer" : "pgbouncer";
        char pattern[] = "/tmp/vorna-bench-pool.XXXXXX";
        if (!::mkdtemp(pattern)) throw std::runtime_error("cannot make a folder for the pooler");
        dir_ = pattern;
        ::chmod(dir_.c_str(), 0777);  // the pooler may run as postgres
        char* error = nullptr;
        PQconninfoOption* options = PQconninfoParse(url.c_str(), &error);
        if (error) PQfreemem(error);
        if (!options) throw std::runtime_error("the server's URL cannot be read");
        std::string host, port = "5432", user, dbname;
        for (const PQconninfoOption* o = options; o->keyword; ++o) {
            if (!o->val || !*o->val) continue;
            const std::string key = o->keyword;
            if (key == "host") host = o->val;
            else if (key == "port") port = o->val;
            else if (key == "user") user = o->val;
            else if (key == "dbname") dbname = o->val;
        }
        PQconninfoFree(options);
        port_ = 20000 + static_cast<int>(std::random_device{}() % 20000);
        std::ofstream ini(dir_ + "/pgbouncer.ini");
        ini << "[databases]\n* = host=" << (host.empty() ? "/var/run/postgresql" : host) << " port=" << port << "\n"
            << "[pgbouncer]\nlisten_addr =\nunix_socket_dir = " << dir_ << "\nlisten_port = " << port_ << "\n"
            << "auth_type = trust\nauth_file = " << dir_ << "/userlist.txt\n"
            << "pool_mode = transaction\ndefault_pool_size = " << kPoolSize << "\nmax_db_connections = " << kPoolSize
            << "\nmax_client_conn = 1000\nignore_startup_parameters = extra_float_digits\n"
            << "logfile = " << dir_ << "/pgbouncer.log\npidfile = " << dir_ << "/pgbouncer.pid\n";
        ini.close();
        std::ofstream(dir_ + "/userlist.txt") << "\"" << user << "\" \"\"\n";
        // it refuses to run as root
        const std::string runAs = ::getuid() == 0 ? "runuser -u postgres -- " : "";
        if (std::system((runAs + program + " -d '" + dir_ + "/pgbouncer.ini' >/dev/null 2>&1").c_str()) != 0)
            throw std::runtime_error("pgbouncer did not start (is it installed?)");
        // it forks before it listens: wait for its socket
        const std::string socket = dir_ + "/.s.PGSQL." + std::to_string(port_);
        for (int i = 0; i < 100 && !std::filesystem::exists(socket); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!std::filesystem::exists(socket)) throw std::runtime_error("pgbouncer is not listening");
        url_ = "postgresql://" + user + "@/" + dbname + "?host=" + dir_ + "&port=" + std::to_string(port_);
    }
    ~Pooler() {
        long pid = 0;
        std::ifstream(dir_ + "/pgbouncer.pid") >> pid;
        if (pid > 0) ::kill(static_cast<pid_t>(pid), SIGTERM);
        for (int i = 0; i < 50 && pid > 0 && ::kill(static_cast<pid_t>(pid), 0) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    Pooler(const Pooler&) = delete;
    Pooler& operator=(const Pooler&) = delete;

    const std::string& url() const { return url_; }
    pid_t pid() const {
        long pid = 0;
        std::ifstream(dir_ + "/pgbouncer.pid") >> pid;
        return static_cast<pid_t>(pid);
    }

private:
    std::string dir_, url_;
    int port_ = 0;
};

std::unique_ptr<Pooler>& pooler() {
    static std::unique_ptr<Pooler> p;
    return p;
}

// Connections opened from now on go through the pooler, or not: the engine
// reads the setting as each connection opens.
void throughPooler(bool pooled) {
    if (pooled) ::setenv("VORNA_DB_POOLER", "transaction", 1);
    else ::unsetenv("VORNA_DB_POOLER");
}

std::vector<int> destinationsOf(int workstation) {
    std::vector<int> out;
    for (int j = 0; j < kPerWorkstation - 1; ++j) out.push_back((workstation * (kPerWorkstation - 1) + j) % kOwn + 1);
    out.push_back(kOwn + workstation % kShared + 1);
    return out;
}

// A workstation as the module has it: its session given a company and a
// language, its destinations in a cached dataset with the destination's
// update statements.
class Workstation {
public:
    enum class Outcome { Saved, Conflict, Failed, WrongSession };

    Workstation(const std::string& url, int id)
        : company_(1000 + id), language_(id % 3 + 1), destinations_(destinationsOf(id)) {
        handle_ = db::EngineSession::get().open(url);
        database_ = std::make_unique<db::Database>("Data_Base");
        database_->attach(handle_);
        db::Query set({}, "Data_Base");
        set.sql().setText("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); VORNA.PKG_VORNA.SET_IDIOMA(:idioma); END;");
        set.paramByName("empresa").setAsFloat(company_);
        set.paramByName("idioma").setAsFloat(language_);
        set.execSQL();
        session_ = std::make_unique<db::Query>("Sessao", "Data_Base");
        session_->sql().setText(
            "SELECT VORNA.PKG_VORNA.GET_EMPRESA AS EMPRESA, VORNA.PKG_VORNA.GET_IDIOMA AS IDIOMA FROM DUAL");
        update_.modifySQL().setText(module_sql::kUpdDestinoAbateModify);
        table_ = std::make_unique<db::Query>("MainTable", "Data_Base");
        std::string keys;
        for (int d : destinations_) keys += (keys.empty() ? "" : ", ") + std::to_string(d);
        table_->sql().setText("SELECT * FROM VORNA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE IN (" + keys +
                              ") ORDER BY ID_DESTINO_ABATE");
        table_->setCachedUpdates(true);
        table_->setUpdateObject(&update_);
        table_->open();
    }
    ~Workstation() {
        session_.reset();
        table_.reset();
        database_.reset();
        db::EngineSession::get().close(handle_);
    }

    const std::vector<int>& destinations() const { return destinations_; }

    // One save of one destination, as the detail form's "Grava" writes it.
    Outcome save(int destination, long serial) {
        table_->locate("ID_DESTINO_ABATE", db::Value(double(destination)));
        table_->edit();
        table_->fieldByName("DESCRICAO").setAsString("Destino " + std::to_string(destination) + " #" +
                                                     std::to_string(serial));
        auto& counter = table_->fieldByName("VOLUME_MAXIMO_CONTRA_MARCA");
        counter.setAsFloat(counter.asFloat() + 1);
        table_->post();
        Outcome outcome = Outcome::Saved;
        try {
            database_->startTransaction();
            table_->applyUpdates();
            session_->open();
            if (session_->fieldByName("EMPRESA").asFloat() != company_ ||
                session_->fieldByName("IDIOMA").asFloat() != language_)
                outcome = Outcome::WrongSession;
            session_->close();
            database_->commit();
            table_->commitUpdates();
            return outcome;
        } catch (const db::DbError& e) {
            outcome = e.category() == db::ErrorCategory::Conflict ? Outcome::Conflict : Outcome::Failed;
            if (outcome == Outcome::Failed && failures_++ == 0) std::fprintf(stderr, "workstation: %s\n", e.what());
        }
        try {
            session_->close();
            if (database_->inTransaction()) database_->rollback();
            table_->cancelUpdates();
        } catch (const std::exception&) {
        }
        return outcome;
    }

    // The rows as they are now, as the detail form reads its row when opened.
    void read() {
        table_->close();
        table_->open();
    }

private:
    double company_, language_;
    std::vector<int> destinations_;
    db::Handle handle_ = 0;
    std::unique_ptr<db::Database> database_;
    db::UpdateSQL update_;
    std::unique_ptr<db::Query> table_, session_;
    int failures_ = 0;
};

// One workstation saving its destinations in turn, with no pause: through the
// pooler, directly, and directly with the engine as it is behind a pooler
// (which tells the pooler's hop from what the engine then does per transaction).
void saveInTurn(benchmark::State& state, const std::string& url, bool poolerMode) {
    throughPooler(poolerMode);
    {
        Workstation w(url, 0);
        long serial = 0;
        for (auto _ : state) {
            const int d = w.destinations()[static_cast<std::size_t>(serial % kPerWorkstation)];
            if (w.save(d, ++serial) != Workstation::Outcome::Saved) state.SkipWithError("a save failed");
        }
    }
    throughPooler(false);
}

void BM_DirectSave(benchmark::State& state) { saveInTurn(state, server()->url, false); }
void BM_DirectSaveInPoolerMode(benchmark::State& state) { saveInTurn(state, server()->url, true); }
void BM_PooledSave(benchmark::State& state) { saveInTurn(state, pooler()->url(), true); }

BENCHMARK(BM_DirectSave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_DirectSaveInPoolerMode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_PooledSave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);

struct Load : bench::SaveTimes {
    int workstations = 0, connected = 0;
    long errors = 0, conflicts = 0, wrongSession = 0, lost = 0, storedThoughFailed = 0;
    // CPU seconds while they saved
    double workstationsCpu = 0, serverCpu = 0, poolerCpu = 0, othersCpu = 0, machineBusy = 0, machineAll = 0;
};

double ownCpuSeconds() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The CPU of the server, the pooler, this program and the machine, at a moment.
struct CpuSnapshot {
    double server, pooler, self;
    bench::MachineCpu machine;
};

CpuSnapshot cpuNow(bool pooled) {
    return {bench::treeCpuSeconds(server()->postmaster),
            pooled ? bench::procStat(pooler()->pid()).own : 0.0, ownCpuSeconds(), bench::machineCpu()};
}

// What a workstation's process sends back when its time is up.
struct Report {
    int connected = 0, saves = 0, errors = 0, conflicts = 0, wrongSession = 0;
    double cpuSeconds = 0;  // while saving
    int saved[kPerWorkstation] = {};  // per destination of destinationsOf(id)
};

[[noreturn]] void runWorkstation(const std::string& url, int id, int readyFd, int goFd) {
    Report report;
    std::vector<float> times;
    std::unique_ptr<Workstation> w;
    try {
        w = std::make_unique<Workstation>(url, id);
        report.connected = 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "workstation %d: %s\n", id, e.what());
    }
    // ready; then all start together
    char byte = 1;
    [[maybe_unused]] auto n = ::write(readyFd, &byte, 1);
    n = ::read(goFd, &byte, 1);
    const double cpuAtStart = ownCpuSeconds();
    std::mt19937 random(static_cast<unsigned>(id));
    const int think = thinkMs();
    std::uniform_int_distribution<int> pause(think / 2, think + think / 2);
    const auto end = std::chrono::steady_clock::now() + kLoadSeconds;
    // the first save of each comes at a random moment, not all at once
    if (w && think > 0) std::this_thread::sleep_for(std::chrono::milliseconds(random() % think));
    for (long serial = 0; w && std::chrono::steady_clock::now() < end; ++serial) {
        const int slot = static_cast<int>(serial % kPerWorkstation);
        // read, edit for a while, save: another may save the same row meanwhile
        try {
            w->read();
        } catch (const std::exception&) {
            ++report.errors;
            continue;
        }
        if (think > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        const auto start = std::chrono::steady_clock::now();
        switch (w->save(w->destinations()[static_cast<std::size_t>(slot)], serial)) {
            case Workstation::Outcome::WrongSession:
                ++report.wrongSession;
                [[fallthrough]];
            case Workstation::Outcome::Saved:
                ++report.saved[slot];
                times.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
                break;
            case Workstation::Outcome::Conflict: ++report.conflicts; break;
            case Workstation::Outcome::Failed: ++report.errors; break;
        }
    }
    report.cpuSeconds = ownCpuSeconds() - cpuAtStart;
    w.reset();
    report.saves = static_cast<int>(times.size());
    if (bench::writeAll(readyFd, &report, sizeof report))
        bench::writeAll(readyFd, times.data(), times.size() * sizeof(float));
    ::_exit(0);
}

// `count` workstations, each a process, saving for kLoadSeconds.
Load underLoad(int count, bool pooled) {
    const std::string url = pooled ? pooler()->url() : server()->url;
    const auto before = server()->counters();
    throughPooler(pooled);
    int go[2];
    if (::pipe(go) != 0) throw std::runtime_error("pipe");
    const auto children = bench::forkWorkstations(count, [&](int k, int out) {
        ::close(go[1]);
        runWorkstation(url, k, out, go[0]);
    });
    throughPooler(false);
    ::close(go[0]);
    for (const bench::ForkedWorkstation& child : children) {
        char byte;
        bench::readAll(child.out, &byte, 1);
    }
    ::close(go[1]);  // go
    const CpuSnapshot cpuBefore = cpuNow(pooled);

    Load load;
    load.workstations = count;
    std::vector<float> all;
    std::map<int, long> saved;
    for (std::size_t k = 0; k < children.size(); ++k) {
        Report report;
        if (bench::readAll(children[k].out, &report, sizeof report)) {
            std::vector<float> times(static_cast<std::size_t>(report.saves));
            if (bench::readAll(children[k].out, times.data(), times.size() * sizeof(float)))
                all.insert(all.end(), times.begin(), times.end());
            load.connected += report.connected;
            load.errors += report.errors;
            load.conflicts += report.conflicts;
            load.wrongSession += report.wrongSession;
            load.workstationsCpu += report.cpuSeconds;
            const auto destinations = destinationsOf(static_cast<int>(k));
            for (int slot = 0; slot < kPerWorkstation; ++slot)
                saved[destinations[static_cast<std::size_t>(slot)]] += report.saved[slot];
        } else {
            ++load.errors;  // a workstation that died
        }
        bench::reap(children[k]);
    }
    const CpuSnapshot cpuAfter = cpuNow(pooled);
    load.serverCpu = cpuAfter.server - cpuBefore.server;
    load.poolerCpu = cpuAfter.pooler - cpuBefore.pooler;
    load.machineBusy = cpuAfter.machine.busy - cpuBefore.machine.busy;
    load.machineAll = cpuAfter.machine.all - cpuBefore.machine.all;
    load.othersCpu = load.machineBusy - load.serverCpu - load.poolerCpu - load.workstationsCpu -
                     (cpuAfter.self - cpuBefore.self);
    // what each row gained against what the workstations were told was saved
    const auto after = server()->counters();
    for (const auto& [destination, count] : after) {
        const long stored = count - before.at(destination);
        const long reported = saved[destination];
        if (reported > stored) load.lost += reported - stored;
        else load.storedThoughFailed += stored - reported;
    }
    static_cast<bench::SaveTimes&>(load) = bench::summarise(std::move(all), kLoadSeconds);
    return load;
}

// Room for a pipe per workstation here and a connection each in the pooler.
void raiseFileLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::string url = bench::serverUrl();
    // under VORNA_TEST_POOLER the server itself is behind this
    if (const char* direct = std::getenv("VORNA_TEST_PG_DIRECT_URL"); direct && *direct) url = direct;
    ::unsetenv("VORNA_DB_POOLER");
    if (url.empty()) {
        std::printf("bench_pool: no PostgreSQL server (VORNA_BENCH_PG_URL or VORNA_TEST_PG_URL); "
                    "run it as scripts/with-postgres.sh build/default/bin/bench_pool\n");
        return 0;
    }
    raiseFileLimit();
    hostdb::registerRoutines();
    server() = std::make_unique<Server>(url);
    try {
        pooler() = std::make_unique<Pooler>(server()->url);
    } catch (const std::exception& e) {
        std::printf("bench_pool: %s\n", e.what());
        server().reset();
        return 0;
    }

    CpuTimeCapture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    const double pooledOne = capture.realOf("BM_PooledSave");
    const double directOne = capture.realOf("BM_DirectSave");
    const double modeOne = capture.realOf("BM_DirectSaveInPoolerMode");
    if (pooledOne > 0 && directOne > 0 && modeOne > 0)
        std::printf("one workstation's save through the pooler / direct, real time: %.2fx (direct with the engine in "
                    "pooler mode / direct: %.2fx)\n",
                    pooledOne / directOne, modeOne / directOne);

    std::printf("workstations saving for %lld s, each reading a destination, editing it for %d ms on average and "
                "saving it; pooler: PgBouncer, transaction pooling, %d server connections\n",
                static_cast<long long>(kLoadSeconds.count()), thinkMs(), kPoolSize);
    std::printf("%-22s %8s %10s %8s %8s %7s %9s %6s %13s\n", "workstations", "connected", "saves/s", "p50 ms",
                "p99 ms", "errors", "conflicts", "lost", "wrong session");
    const auto print = [](const char* how, const Load& l) {
        std::printf("%-4d %-17s %8d %10.1f %8.2f %8.2f %7ld %9ld %6ld %13ld\n", l.workstations, how, l.connected,
                    l.savesPerSecond, l.p50, l.p99, l.errors, l.conflicts, l.lost + l.storedThoughFailed,
                    l.wrongSession);
    };
    const Load direct = underLoad(kDirect, false);
    print("direct", direct);
    long lost = direct.lost + direct.storedThoughFailed, wrong = direct.wrongSession;
    std::vector<Load> loads{direct};
    Load pooled200;
    for (int count : {50, 200, 500}) {
        const Load load = underLoad(count, true);
        print("through the pooler", load);
        lost += load.lost + load.storedThoughFailed;
        wrong += load.wrongSession;
        if (count == 200) pooled200 = load;
        loads.push_back(load);
    }
    if (server()->postmaster > 0) {
        // a save's share of each, with the read before it and the refused saves counted in
        std::printf("CPU per save, ms: %-22s %12s %8s %8s   %s\n", "workstations", "workstations", "server", "pooler",
                    "machine busy (of it other programs)");
        for (const Load& l : loads) {
            const double saves = l.savesPerSecond * static_cast<double>(kLoadSeconds.count());
            if (saves <= 0 || l.machineAll <= 0) continue;
            std::printf("                  %-4d %-17s %12.2f %8.2f %8.2f   %3.0f%% (%3.0f%%)\n", l.workstations,
                        &l == &loads.front() ? "direct" : "through the pooler", 1000 * l.workstationsCpu / saves,
                        1000 * l.serverCpu / saves, 1000 * l.poolerCpu / saves, 100 * l.machineBusy / l.machineAll,
                        100 * l.othersCpu / l.machineAll);
        }
    }
    if (direct.savesPerSecond > 0)
        std::printf("saves per second of 200 workstations through the pooler over 16 direct ones: %.2fx "
                    "(goal: at least 1.00x)\n",
                    pooled200.savesPerSecond / direct.savesPerSecond);
    if (direct.p99 > 0)
        std::printf("p99 of a save of 200 workstations through the pooler over 16 direct ones: %.2fx "
                    "(goal: at most 2.00x)\n",
                    pooled200.p99 / direct.p99);
    std::printf("lost updates of 50, 200 and 500 workstations through the pooler and 16 direct ones: %ld "
                "(goal: 0)\n",
                lost);
    std::printf("wrong-session reads of 50, 200 and 500 workstations through the pooler and 16 direct ones: %ld "
                "(goal: 0)\n",
                wrong);
    pooler().reset();
    server().reset();
    benchmark::Shutdown();
    return 0;
}
