// The destination list query over 10,000 rows through the engine (dialect,
// cached translation, binding, typed values), against the same translated
// statement run with SQLite's C API in the same run; and what a cached
// translation costs next to running a trivial statement.
#include "host/database/host_database.h"
#include "destination/destino_abate_sql.h"
#include "platform/db/connection.h"
#include "platform/db/dialect/translate.h"
#include "platform/db/engine.h"

#include "bench/sqlite_walk.h"

#include "bench/cpu_time_capture.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

using namespace vorna;

namespace {

// The number of rows inserted, and the number each list query must return for its time to count.
constexpr int kRows = 10000;

// The data lives in a file rather than in memory so that two separate connections, the engine's
// and a bare SQLite one, can read the same rows.
struct Setup {
    std::filesystem::path folder;
    std::string url;
    std::shared_ptr<db::Connection> connection;
    sqlite3* raw = nullptr;
    std::string translated;

    Setup() {
        // The process id keeps runs at the same time in separate folders, and the destructor
        // deletes the whole folder.
        folder = std::filesystem::temp_directory_path() / ("vorna-bench-engine-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        url = "sqlite:" + (folder / "bench.sqlite").string();
        hostdb::registerRoutines();
        connection = db::EngineSession::get().attach(db::EngineSession::get().open(url));
        // The schema has to be in place before populate(), which inserts into its tables.
        hostdb::createSchema(*connection);
        populate();
        // Translated once here, so the bare SQLite side runs the same SQL as the engine without
        // paying for translation in its time.
        translated = db::dialect::translate(module_sql::kDestinoAbateLista, db::BackendKind::Sqlite).sql;
        // Opened read-only after populate() has committed, so this connection sees the full set of
        // rows.
        sqlite3_open_v2((folder / "bench.sqlite").c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        // as the engine opens its own: no per-call mutex, the same page cache
        sqlite3_exec(raw, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
        // Gives the engine's connection the same 64 MiB page cache as the raw one, so the ratio
        // does not come from caching.
        connection->backend().runScript("PRAGMA cache_size = -65536");
        // the one host routine the statement calls, as plain C
        sqlite3_create_function_v2(raw, "vorna.converte_numero_em_horas", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                   nullptr, hours, nullptr, nullptr, nullptr);
    }
    // Both connections are let go before the folder holding their database file is deleted.
    ~Setup() {
        sqlite3_close(raw);
        connection.reset();
        std::filesystem::remove_all(folder);
    }

    static void hours(sqlite3_context* ctx, int, sqlite3_value** a) {
        // Null in gives null out, so a row without a time does not show up as zero hours.
        if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
        const std::string text = hostdb::numberToHours(sqlite3_value_double(a[0]));
        // SQLITE_TRANSIENT makes SQLite take its own copy; the string is destroyed as soon as this
        // function returns.
        sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }

    void populate() {
        // A single transaction for all inserts. Without it SQLite would commit to the file once
        // per row, and setup would take far longer.
        connection->begin();
        // The one sector row goes in first, since the odd-numbered destinations refer to its id 1.
        connection->execute("insert into vorna_pcp.setor_industria (id_setor_industria, codigo_setor, descricao, ativo) "
                            "values (1, 10, 'Desossa', 1)");
        for (int i = 1; i <= kRows; ++i) {
            // Row 5 gets sigla "S5", type "D", priority "15", a stop time of 5/48 of a day (two
            // and a half hours), sector 1 and code "C5". Multiples of 3 are type "P", and even
            // rows have a null sector.
            connection->execute(
                "insert into vorna_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, ativo, "
                "prioridade, tempo_parada_lote, id_setor_industria, limite_ph, minimo_ph, classificacao_rastreabilidade) "
                "values (:1, :2, :3, :4, 1, :5, :6, :7, 5.8, 5.4, :8)",
                {{"", double(i)}, {"", "S" + std::to_string(i % 1000)}, {"", "Destino número " + std::to_string(i)},
                 {"", i % 3 ? "D" : "P"}, {"", std::to_string(i % 90 + 10)}, {"", (i % 48) / 48.0},
                 {"", i % 2 ? db::Value(1.0) : db::Value()}, {"", "C" + std::to_string(i)}});
        }
        connection->commit();
    }
};

// Built on first use and shared by the benchmarks, so they all read one set of rows.
Setup& setup() {
    static Setup s;
    return s;
}

// These values must let through active rows of both types, "D" and "P", or the row checks fail.
// BM_RawSqliteListQuery binds the same values by hand, so a change here has to be repeated there.
const db::Params kBoth = {{"ativo", 1.0, db::FieldType::Float}, {"tipo", 2.0, db::FieldType::Float},
                            {"texto_destino", "Destino"}, {"texto_procedencia", "Procedência"}};

void BM_EngineListQuery(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        // Takes the untranslated statement on each pass, so finding the translation and binding
        // the parameters are part of the engine's time.
        auto result = s.connection->run(module_sql::kDestinoAbateLista, kBoth);
        const int columns = result->columnCount();
        int rows = 0;
        while (result->next()) {
            for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(result->value(c));
            ++rows;
        }
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_RawSqliteListQuery(benchmark::State& state) {
    Setup& s = setup();
    // prepared once, as the engine keeps its statements prepared
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(s.raw, s.translated.c_str(), -1, &stmt, nullptr);
    // The parameter names in marker order, which tells the loop below what to bind at each
    // position.
    const auto& names = db::dialect::cachedTranslation(module_sql::kDestinoAbateLista, db::BackendKind::Sqlite).params;
    for (auto _ : state) {
        // SQLite rejects new bindings on a statement that has been stepped and not reset, so the
        // reset comes before the binds.
        sqlite3_reset(stmt);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // SQLite numbers its parameters from 1, so names[0] is bound at 1.
            const int at = static_cast<int>(i + 1);
            // Binding is repeated on each pass because the engine's side does it too. The texts
            // are literals that live as long as the program, so SQLITE_STATIC spares a copy.
            if (names[i] == "ativo") sqlite3_bind_double(stmt, at, 1.0);
            else if (names[i] == "tipo") sqlite3_bind_double(stmt, at, 2.0);
            else sqlite3_bind_text(stmt, at, names[i] == "texto_destino" ? "Destino" : "Procedência", -1, SQLITE_STATIC);
        }
        const int rows = vorna::bench::walkStatement(stmt);
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    // Finalized here because the Setup destructor closes the connection, and sqlite3_close refuses
    // while a statement remains.
    sqlite3_finalize(stmt);
    state.SetItemsProcessed(state.iterations() * kRows);
}

// A title click on the name: the list ordered in the workstation's collation
// (ICU through SQLite's collation callback), against the byte order a click
// gave before, in the same run.
void BM_SortedByName(benchmark::State& state, bool collated) {
    Setup& s = setup();
    // The two variants differ only in the sort key, so their ratio shows the price of the
    // collation. The text is built before the loop and is not timed.
    const std::string sql = std::string(module_sql::kDestinoAbateLista) + "\nORDER BY " +
                            (collated ? "NLSSORT(\"DESCRICAO\")" : "\"DESCRICAO\"");
    for (auto _ : state) {
        auto result = s.connection->run(sql, kBoth);
        int rows = 0;
        while (result->next()) {
            // Only the first column is read, which keeps value conversion from hiding the cost of
            // sorting.
            benchmark::DoNotOptimize(result->value(0));
            ++rows;
        }
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_CachedTranslation(benchmark::State& state) {
    const std::string text(module_sql::kDestinoAbateLista);
    // This first call puts the translation in the cache, so the loop times lookups alone.
    db::dialect::cachedTranslation(text, db::BackendKind::Sqlite);
    // Takes the address of the returned reference, so the translation itself is not copied.
    for (auto _ : state) benchmark::DoNotOptimize(&db::dialect::cachedTranslation(text, db::BackendKind::Sqlite));
}

void BM_TrivialStatement(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        // Running, stepping to the one row and reading it are all timed, as the yardstick for the
        // cached lookup.
        auto result = s.connection->run("select 1 from dual");
        result->next();
        benchmark::DoNotOptimize(result->value(0));
    }
}

BENCHMARK(BM_RawSqliteListQuery)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineListQuery)->Unit(benchmark::kMillisecond);
// The captured name becomes part of the benchmark's name, "BM_SortedByName/bytes", which is how
// main asks for it.
BENCHMARK_CAPTURE(BM_SortedByName, bytes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SortedByName, collation, true)->Unit(benchmark::kMillisecond);
// This and the next are in nanoseconds because main prints both times with that unit.
BENCHMARK(BM_CachedTranslation)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_TrivialStatement)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Builds the database before the first benchmark starts, so that work is not mixed in with the
    // runs.
    setup();
    CpuTimeCapture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    const double engine = capture.of("BM_EngineListQuery");
    const double raw = capture.of("BM_RawSqliteListQuery");
    // Printed only when both times are positive, so a missing figure never ends up as the divisor.
    if (engine > 0 && raw > 0)
        std::printf("list query, engine / raw SQLite, CPU time: %.2f (goal: at most 1.3)\n", engine / raw);
    const double bytes = capture.of("BM_SortedByName/bytes"), collated = capture.of("BM_SortedByName/collation");
    if (bytes > 0 && collated > 0)
        std::printf("list sorted by name on SQLite, workstation's collation / byte order, CPU time: %.2f "
                    "(goal: at most 1.3)\n",
                    collated / bytes);
    const double cached = capture.of("BM_CachedTranslation");
    const double trivial = capture.of("BM_TrivialStatement");
    // A lookup of 200 ns against a statement of 2000 ns would print 0.100.
    if (cached > 0 && trivial > 0)
        std::printf("cached translation / trivial statement: %.3f (%.0f ns against %.0f ns)\n", cached / trivial,
                    cached, trivial);
    benchmark::Shutdown();
    return 0;
}
