// The destination list's statement over 10,000 rows on PostgreSQL: through
// the engine's cursor and through a Query opened and walked, against the same
// translated statement sent with PQexecParams and read with PQgetvalue, in
// the same run. Goal: each at most 1.3x libpq, real time (the server's work
// is in it, as the user waits for it). The engine's way, for the record: the
// text protocol, the whole result at once (no single-row mode, no server
// cursor), the statement kept parsed on the server from its second run on.
//
// Needs a server: VORNA_BENCH_PG_URL or VORNA_TEST_PG_URL (as
// scripts/with-postgres.sh sets it); without one it says so and stops.
#include "destination/destino_abate_sql.h"
#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dialect/translate.h"
#include "platform/db/engine.h"

#include "bench/cpu_time_capture.h"
#include "bench/destination_rows.h"
#include "bench/interleave.h"
#include "bench/pg_bench_server.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace vorna;

namespace {

constexpr int kRows = 10000;

struct Setup {
    bench::PgBenchDatabase server;
    db::Handle handle = 0;
    std::shared_ptr<db::Connection> connection;
    std::unique_ptr<db::Database> database;

    explicit Setup(const std::string& admin) : server(admin, "vorna_bench_pg_list") {
        handle = db::EngineSession::get().open(server.url);
        connection = db::EngineSession::get().attach(handle);
        bench::insertDestinations(*connection, kRows);
        // the rows' hint bits and the planner's figures set before anyone is timed
        connection->execute("vacuum analyze");
        database = std::make_unique<db::Database>("Data_Base");
        database->attach(handle);
    }
    ~Setup() {
        database.reset();
        connection.reset();
        db::EngineSession::get().close(handle);
    }
};

std::unique_ptr<Setup>& setup() {
    static std::unique_ptr<Setup> s;
    return s;
}

// The form's choice: active destinations.
const db::Params kParams = {{"ativo", 1.0, db::FieldType::Float}, {"tipo", 0.0, db::FieldType::Float},
                            {"texto_destino", "Destino"}, {"texto_procedencia", "Procedência"}};

void checkRows(benchmark::State& state, int rows) {
    if (rows != kRows) state.SkipWithError(("read " + std::to_string(rows) + " rows").c_str());
}

// libpq alone: the translated statement with its values as float8 texts, as
// the engine binds them; numbers read as doubles, texts copied.
void BM_Libpq(benchmark::State& state) {
    const db::dialect::Translation t = db::dialect::translate(module_sql::kDestinoAbateLista, db::BackendKind::Postgres);
    PGconn* conn = PQconnectdb(setup()->server.url.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        state.SkipWithError(PQerrorMessage(conn));
        PQfinish(conn);
        return;
    }
    std::vector<Oid> types(t.params.size(), 701);
    std::vector<const char*> values;
    for (const std::string& name : t.params)
        values.push_back(name == "ativo" ? "1" : name == "tipo" ? "0" : name == "texto_destino" ? "Destino" : "Procedência");
    for (std::size_t i = 0; i < t.params.size(); ++i)
        if (t.params[i].starts_with("texto_")) types[i] = 25;  // text
    for (auto _ : state) {
        PGresult* r = PQexecParams(conn, t.sql.c_str(), static_cast<int>(values.size()), types.data(), values.data(),
                                   nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            state.SkipWithError(PQresultErrorMessage(r));
            PQclear(r);
            break;
        }
        const int rows = PQntuples(r), columns = PQnfields(r);
        std::vector<bool> numeric(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            const Oid type = PQftype(r, c);
            numeric[static_cast<std::size_t>(c)] = type == 1700 || type == 701 || type == 700 || type == 20 || type == 21 || type == 23;
        }
        for (int row = 0; row < rows; ++row)
            for (int c = 0; c < columns; ++c) {
                if (PQgetisnull(r, row, c)) continue;
                const char* text = PQgetvalue(r, row, c);
                if (numeric[static_cast<std::size_t>(c)]) {
                    benchmark::DoNotOptimize(std::strtod(text, nullptr));
                } else {
                    std::string copy(text, static_cast<std::size_t>(PQgetlength(r, row, c)));
                    benchmark::DoNotOptimize(copy);
                }
            }
        PQclear(r);
        checkRows(state, rows);
    }
    PQfinish(conn);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The engine's cursor: the Oracle statement translated, run, every value read.
void BM_EngineCursor(benchmark::State& state) {
    db::Connection& connection = *setup()->connection;
    for (auto _ : state) {
        auto result = connection.run(module_sql::kDestinoAbateLista, kParams);
        const int columns = result->columnCount();
        int rows = 0;
        while (result->next()) {
            for (int c = 0; c < columns; ++c) {
                db::Value v = result->value(c);
                benchmark::DoNotOptimize(v);
            }
            ++rows;
        }
        checkRows(state, rows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Query: open (every row packed), walk first..eof reading every field, close.
void BM_QueryOpenAndWalk(benchmark::State& state) {
    db::Query query("MainTable", "Data_Base");
    query.sql().setText(module_sql::kDestinoAbateLista);
    query.paramByName("ativo").setAsFloat(1);
    query.paramByName("tipo").setAsFloat(0);
    query.paramByName("texto_destino").setAsString("Destino");
    query.paramByName("texto_procedencia").setAsString("Procedência");
    for (auto _ : state) {
        query.open();
        const int columns = query.fieldCount();
        int rows = 0;
        for (query.first(); !query.eof(); query.next()) {
            for (int c = 0; c < columns; ++c) {
                db::Value v = query.field(c).value();
                benchmark::DoNotOptimize(v);
            }
            ++rows;
        }
        query.close();
        checkRows(state, rows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// A title click on the name: the list ordered in the workstation's collation
// (ICU) as the framework writes it, against the byte order a click gave
// before, in the same run. Neither has an index to use: both sort.
std::string sortedByName(bool collated) {
    return std::string(module_sql::kDestinoAbateLista) + "\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY " +
           (collated ? "NLSSORT(\"DESCRICAO\")" : "\"DESCRICAO\"");
}

void BM_SortedByName(benchmark::State& state, bool collated) {
    db::Connection& connection = *setup()->connection;
    const std::string sql = sortedByName(collated);
    for (auto _ : state) {
        auto result = connection.run(sql, kParams);
        int rows = 0;
        while (result->next()) {
            benchmark::DoNotOptimize(result->value(0));
            ++rows;
        }
        checkRows(state, rows);
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

BENCHMARK(BM_Libpq)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineCursor)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_QueryOpenAndWalk)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SortedByName, bytes, false)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_SortedByName, collation, true)
    ->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char** argv) {
    bench::initializeInterleaved(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const std::string url = bench::serverUrl();
    if (url.empty()) {
        std::printf("bench_pg_list: no PostgreSQL server (VORNA_BENCH_PG_URL or VORNA_TEST_PG_URL); "
                    "run it as scripts/with-postgres.sh build/default/bin/bench_pg_list\n");
        return 0;
    }
    setup() = std::make_unique<Setup>(url);
    std::printf("%d destinations on PostgreSQL; text protocol, whole result, statement prepared once\n", kRows);
    CpuTimeCapture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    const double bare = capture.realOf("BM_Libpq");
    for (const auto& [name, label] : {std::pair{"BM_EngineCursor", "engine cursor"},
                                      std::pair{"BM_QueryOpenAndWalk", "Query open and walk"}}) {
        const double time = capture.realOf(name);
        if (time > 0 && bare > 0)
            std::printf("list statement on PostgreSQL, %s / PQexecParams + PQgetvalue, real time: %.2fx "
                        "(goal: at most 1.30x)\n",
                        label, time / bare);
        // the client's own share of the work, for the record
        if (capture.of(name) > 0 && capture.of("BM_Libpq") > 0)
            std::printf("  the same, this process's CPU time: %.2fx\n", capture.of(name) / capture.of("BM_Libpq"));
    }
    const double bytes = capture.realOf("BM_SortedByName/bytes"), collated = capture.realOf("BM_SortedByName/collation");
    if (bytes > 0 && collated > 0)
        std::printf("list sorted by name on PostgreSQL, workstation's collation / byte order, real time: %.2fx "
                    "(goal: at most 1.30x)\n",
                    collated / bytes);
    setup().reset();
    benchmark::Shutdown();
    return 0;
}
