// Saving a destination on PostgreSQL. One workstation: the module's save path
// (the dataset's cached row written through its update statement in a
// transaction: the row read locked and compared, written, read back) against
// the same statements, prepared, sent with libpq in the same run. Then 1, 4,
// 8 and 16 workstations (processes) saving destinations of their own at once:
// saves per second and the 50th and 99th percentile of a save's time.
//
// Needs a server: VORNA_BENCH_PG_URL or VORNA_TEST_PG_URL (as
// scripts/with-postgres.sh sets it); without one it says so and stops.
#include "host/database/host_database.h"
#include "destination/destino_abate_sql.h"
#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/dialect/translate.h"
#include "platform/db/engine.h"

#include "bench/cpu_time_capture.h"
#include "bench/forked_workstations.h"
#include "bench/pg_bench_server.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace vorna;

namespace {

// Ids run from 1 to this number. Each workstation count that main tries (1, 4, 8, 16) divides it
// evenly, and underLoad relies on that to keep workstations on separate rows when its counter
// wraps round.
constexpr int kDestinations = 512;
constexpr auto kLoadSeconds = std::chrono::seconds(4);

using bench::serverUrl;

// The destinations the workstations save, on a database of their own.
struct Server : bench::PgBenchDatabase {
    // The base class supplies url. The sector row goes in first because the destinations refer to
    // it as id_setor_industria 1, and a single transaction covers the whole seeding.
    explicit Server(std::string admin) : PgBenchDatabase(std::move(admin), "vorna_bench_save") {
        db::Connection c(db::openBackend(url));
        c.begin();
        c.execute("insert into vorna_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo) "
                  "values (1, 10, 'Desossa', 1)");
        // Ids are contiguous from 1, which BareSave depends on to find a row by position. The
        // priority stays at two digits: i = 89 gives 99 and i = 90 gives 10.
        for (int i = 1; i <= kDestinations; ++i)
            c.execute("insert into vorna_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, ativo, "
                      "prioridade, tempo_parada_lote, id_setor_industria, limite_ph, minimo_ph, "
                      "classificacao_rastreabilidade) values (:1, :2, :3, 'D', 1, :4, 0.0625, 1, 5.8, 5.4, :5)",
                      {{"", double(i)}, {"", "S" + std::to_string(i)}, {"", "Destino " + std::to_string(i)},
                       {"", std::to_string(i % 90 + 10)}, {"", "C" + std::to_string(i)}});
        c.commit();
    }
};

// Empty until main fills it. The benchmarks and the forked workstations dereference it without a
// check, so it must be set before any of them runs.
std::unique_ptr<Server>& server() {
    static std::unique_ptr<Server> s;
    return s;
}

// A workstation as the module has it: the destination rows in a cached
// dataset with the destination's update statements.
class Workstation {
public:
    // The query finds its database by the name "Data_Base", so the Database is created and
    // attached to the open handle before the query opens.
    explicit Workstation(const std::string& url) {
        handle_ = db::EngineSession::get().open(url);
        database_ = std::make_unique<db::Database>("Data_Base");
        database_->attach(handle_);
        update_.modifySQL().setText(module_sql::kUpdDestinoAbateModify);
        update_.deleteSQL().setText(module_sql::kUpdDestinoAbateDelete);
        table_ = std::make_unique<db::Query>("MainTable", "Data_Base");
        table_->sql().setText("SELECT * FROM VORNA_PEC.DESTINO_ABATE ORDER BY ID_DESTINO_ABATE");
        // With cached updates, post() leaves the edit in the dataset and applyUpdates() sends it
        // later, which lets save() put just the sending inside the transaction.
        table_->setCachedUpdates(true);
        table_->setUpdateObject(&update_);
        table_->open();
    }
    // Members would otherwise be destroyed after this body, so after the handle had closed. The
    // explicit resets release the query first, then the database it works through, then the
    // session handle.
    ~Workstation() {
        table_.reset();
        database_.reset();
        db::EngineSession::get().close(handle_);
    }

    // One save of one destination, as the detail form's "Grava" writes its row.
    void save(int destination, long serial) {
        table_->locate("ID_DESTINO_ABATE", db::Value(double(destination)));
        table_->edit();
        // The serial makes the text change on every visit within a run: destination 1 gets
        // "Destino 1 #0" and, 512 saves later, "Destino 1 #512".
        table_->fieldByName("DESCRICAO").setAsString("Destino " + std::to_string(destination) + " #" +
                                                     std::to_string(serial));
        table_->post();
        database_->startTransaction();
        try {
            table_->applyUpdates();
            database_->commit();
        } catch (...) {
            // The exception goes on to the caller after the rollback, so underLoad can count the
            // save as failed and leave its time out.
            database_->rollback();
            throw;
        }
        // Reached only after the database commit has returned, so the cached change is not marked
        // as saved while it could still be rolled back.
        table_->commitUpdates();
    }

private:
    db::Handle handle_ = 0;
    std::unique_ptr<db::Database> database_;
    // table_ holds a pointer to this object, so it is declared before table_ and outlives it.
    db::UpdateSQL update_;
    std::unique_ptr<db::Query> table_;
};

// The statements a save sends, prepared once, with libpq alone.
class BareSave {
public:
    // The update text comes from the same module constant that Workstation uses, translated for
    // PostgreSQL, so both benchmarks write the same columns. Its params list gives the order in
    // which values are bound.
    explicit BareSave(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
        if (PQstatus(conn_) != CONNECTION_OK) throw std::runtime_error(PQerrorMessage(conn_));
        const auto update = db::dialect::translate(module_sql::kUpdDestinoAbateModify, db::BackendKind::Postgres);
        updateParams_ = update.params;
        // The columns the update writes, read before and after it.
        std::string columns;
        // rfind with position 0 is a prefix test. Names such as DESCRICAO, ATIVO, OLD_X would give
        // the list "DESCRICAO, ATIVO".
        for (const std::string& p : update.params)
            if (p.rfind("OLD_", 0) != 0) columns += (columns.empty() ? "" : ", ") + p;
        // FOR UPDATE holds the row lock until the transaction ends, so the later update works on
        // the row that was read here.
        prepare("lock", "SELECT " + columns + " FROM vorna_pec.destino_abate WHERE id_destino_abate = $1 FOR UPDATE", 1);
        prepare("update", update.sql, static_cast<int>(update.params.size()));
        prepare("read", "SELECT " + columns + " FROM vorna_pec.destino_abate WHERE id_destino_abate = $1", 1);
        // Every row's values by column name, bound as text as libpq users do.
        PGresult* r = PQexec(conn_, "SELECT * FROM vorna_pec.destino_abate ORDER BY id_destino_abate");
        for (int row = 0; row < PQntuples(r); ++row) {
            std::vector<std::string> values;
            std::vector<bool> nulls;
            for (const std::string& p : updateParams_) {
                std::string column = p.rfind("OLD_", 0) == 0 ? p.substr(4) : p;
                // PostgreSQL reports unquoted column names in lower case. The cast to unsigned
                // char is needed because tolower is undefined for negative values.
                for (char& ch : column) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                const int c = PQfnumber(r, column.c_str());
                // A parameter with no matching column still gets an entry, bound as null, so
                // positions stay in step with updateParams_. The flag is kept separately because
                // PQgetvalue returns an empty string for a null too.
                nulls.push_back(c < 0 || PQgetisnull(r, row, c));
                values.push_back(c < 0 ? std::string() : PQgetvalue(r, row, c));
            }
            rows_.push_back({std::move(values), std::move(nulls)});
        }
        PQclear(r);
        // This is a position among the update's parameters, not a column number of the table.
        descricao_ = std::find(updateParams_.begin(), updateParams_.end(), "DESCRICAO") - updateParams_.begin();
    }
    ~BareSave() { PQfinish(conn_); }

    void save(int destination, long serial) {
        // Rows were loaded in id order from 1, so destination 1 is at index 0. at() throws for a
        // number outside the loaded rows.
        Row& row = rows_.at(static_cast<std::size_t>(destination - 1));
        const std::string id = std::to_string(destination);
        const char* key[] = {id.c_str()};
        row.values[descricao_] = "Destino " + id + " #" + std::to_string(serial);
        std::vector<const char*> values;
        // libpq takes a null pointer as SQL NULL. DESCRICAO is exempt because its flag dates from
        // loading, while its text has just been set. The pointers are collected after that
        // assignment, which may move the string's buffer.
        for (std::size_t i = 0; i < row.values.size(); ++i)
            values.push_back(row.nulls[i] && i != descricao_ ? nullptr : row.values[i].c_str());
        // Five round trips make one save: begin, lock and read, update, read back, commit. The
        // read back runs inside the transaction and sees its own update.
        command("BEGIN");
        prepared("lock", 1, key);
        prepared("update", static_cast<int>(values.size()), values.data());
        prepared("read", 1, key);
        command("COMMIT");
    }

private:
    // Both vectors are indexed like updateParams_, one entry per placeholder.
    struct Row {
        std::vector<std::string> values;
        std::vector<bool> nulls;
    };

    void prepare(const char* name, const std::string& sql, int params) {
        PGresult* r = PQprepare(conn_, name, sql.c_str(), params, nullptr);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
        // The message belongs to the result, so it is copied before PQclear frees it.
        const std::string message = PQresultErrorMessage(r);
        PQclear(r);
        if (!ok) throw std::runtime_error(sql + ": " + message);
    }
    void prepared(const char* name, int count, const char* const* values) {
        PGresult* r = PQexecPrepared(conn_, name, count, values, nullptr, nullptr, 0);
        const auto status = PQresultStatus(r);
        PQclear(r);
        // The update reports COMMAND_OK and the two selects TUPLES_OK. Matching no row is not an
        // error under either status.
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(conn_));
    }
    void command(const char* sql) { PQclear(PQexec(conn_, sql)); }

    PGconn* conn_;
    std::vector<std::string> updateParams_;
    std::vector<Row> rows_;
    std::size_t descricao_ = 0;
};

// Connecting and loading the dataset happen before the loop, so they are not timed. Destinations
// cycle: serial 511 saves number 512 and serial 512 saves number 1 again.
void BM_ModuleSave(benchmark::State& state) {
    Workstation w(server()->url);
    long serial = 0;
    for (auto _ : state) w.save(static_cast<int>(serial % kDestinations) + 1, serial), ++serial;
}

void BM_LibpqSave(benchmark::State& state) {
    BareSave bare(server()->url);
    long serial = 0;
    for (auto _ : state) bare.save(static_cast<int>(serial % kDestinations) + 1, serial), ++serial;
}

// Real time is used because a save spends much of its time waiting for the server, which this
// process's CPU time would not show.
BENCHMARK(BM_LibpqSave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(3);
BENCHMARK(BM_ModuleSave)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0)->Repetitions(3);

struct Load : bench::SaveTimes {
    int failures = 0;
};

// `count` workstations, each a process saving destinations of its own for
// kLoadSeconds; their save times come back through a pipe.
Load underLoad(int count) {
    const auto children = bench::forkWorkstations(count, [count](int k, int out) {
        int failures = 0;
        std::vector<float> times;
        try {
            // Built inside the child, so each process has its own connection; one inherited
            // through fork could not be shared. The deadline is taken afterwards, so opening does
            // not use up load time.
            Workstation w(server()->url);
            const auto end = std::chrono::steady_clock::now() + kLoadSeconds;
            long serial = 0;
            // Stepping by count keeps each workstation on its own rows: with count 4 and k 3, d
            // goes 3, 7, up to 511, then 515 % 512 = 3 again.
            for (int d = k; std::chrono::steady_clock::now() < end; d = (d + count) % kDestinations) {
                const auto start = std::chrono::steady_clock::now();
                try {
                    w.save(d + 1, ++serial);
                    times.push_back(
                        std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
                } catch (const std::exception& e) {
                    // A failed save adds no time and does not end the loop. Only the first is
                    // printed, to keep the output short.
                    if (failures++ == 0) std::fprintf(stderr, "workstation %d: %s\n", k, e.what());
                }
            }
        } catch (const std::exception& e) {
            // If the workstation cannot open, the child still sends a header, here 0 times and 1
            // failure.
            std::fprintf(stderr, "workstation %d: %s\n", k, e.what());
            ++failures;
        }
        // The header tells the parent how many floats follow. Raw memory is enough because both
        // ends are the same program.
        const int header[2] = {static_cast<int>(times.size()), failures};
        if (bench::writeAll(out, header, sizeof header)) bench::writeAll(out, times.data(), times.size() * sizeof(float));
    });
    Load load;
    std::vector<float> all;
    for (const bench::ForkedWorkstation& child : children) {
        int header[2] = {0, 0};
        // The pipe is read before the child is reaped: a child with more data than the pipe holds
        // blocks until someone reads, so waiting for it first could hang.
        if (bench::readAll(child.out, header, sizeof header)) {
            load.failures += header[1];
            std::vector<float> times(static_cast<std::size_t>(header[0]));
            if (bench::readAll(child.out, times.data(), times.size() * sizeof(float)))
                all.insert(all.end(), times.begin(), times.end());
        } else {
            // A child that ended without a full header counts as one failure.
            ++load.failures;
        }
        bench::reap(child);
    }
    // The cast assigns the SaveTimes part alone, leaving the failures summed above untouched.
    static_cast<bench::SaveTimes&>(load) = bench::summarise(std::move(all), kLoadSeconds);
    return load;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const std::string url = serverUrl();
    if (url.empty()) {
        std::printf("bench_save: no PostgreSQL server (VORNA_BENCH_PG_URL or VORNA_TEST_PG_URL); "
                    "run it as scripts/with-postgres.sh build/default/bin/bench_save\n");
        // Having no server counts as a skipped run, not an error, so the exit code is 0.
        return 0;
    }
    hostdb::registerRoutines();
    server() = std::make_unique<Server>(url);

    CpuTimeCapture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    // realOf matches the UseRealTime registration. For example, 3.0 ms against 2.0 ms prints
    // 1.50x, just within the goal.
    const double module = capture.realOf("BM_ModuleSave");
    const double bare = capture.realOf("BM_LibpqSave");
    if (module > 0 && bare > 0)
        std::printf("one workstation's save, module / libpq, real time: %.2fx (goal: at most 1.50x)\n", module / bare);

    std::printf("%-13s %10s %8s %8s %9s\n", "workstations", "saves/s", "p50 ms", "p99 ms", "failures");
    double single = 0, best = 0;
    for (int count : {1, 4, 8, 16}) {
        const Load load = underLoad(count);
        std::printf("%-13d %10.1f %8.2f %8.2f %9d\n", count, load.savesPerSecond, load.p50, load.p99, load.failures);
        if (count == 1) single = load.savesPerSecond;
        best = std::max(best, load.savesPerSecond);
    }
    if (single > 0)
        std::printf("saves per second, best of 4/8/16 workstations / one workstation: %.2fx (goal: above 1.00x)\n",
                    best / single);
    // Released here, once all workstations have been reaped, instead of being left to static
    // destruction after main.
    server().reset();
    benchmark::Shutdown();
    return 0;
}
