// Opening and walking a wide list through Query, against the engine's raw
// cursor over the same statement: the time ratio (goal: Query at most 1.3x
// the cursor) and the heap bytes a row costs once the query is open. Also
// the figure a user feels end to end: Query against SQLite's own C API
// stepping the same statement over the same rows.
//
// 10,000 rows of a 60-column table shaped like the destination registry
// (flags, keys, short codes, names, pH limits, a date), in SQLite in memory.
#include "platform/db/backend.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/engine.h"
#include "bench/sqlite_walk.h"

#include "bench/cpu_time_capture.h"
#include "bench/interleave.h"
#include "bench/warm_heap.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <malloc.h>
#include <new>
#include <string>
#include <unistd.h>
#include <vector>

// ---- live heap bytes, counted for every allocation of the process
// (the replacements pair malloc with free; the compiler cannot see that)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
// Signed and updated with relaxed atomics: only the running total matters, and no other data is
// ordered by it. It is constant-initialised, so allocations made by static constructors before
// main are already counted correctly.
std::atomic<long long> liveBytes{0};
}

// Counts the block's usable size rather than the size asked for, so operator delete can find the
// same number again from the pointer alone, with no header in front of the block. Only memory
// obtained through operator new is counted; a C library calling malloc directly does not pass
// through here.
void* operator new(std::size_t size) {
    // malloc(0) may return null, which the next line would turn into bad_alloc, so an empty
    // request asks for one byte.
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    return p;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    // The size has to be read before the block is freed; afterwards the pointer may not be passed
    // to malloc_usable_size.
    liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}
// The size the compiler passes is ignored, because the count works in usable sizes and subtracting
// the requested size would make the total drift.
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

using namespace vorna::db;

namespace {

// Used for the insert loop, the row check in the benchmarks and the divisor of the per-row
// figures, so these stay in step when it changes.
constexpr int kRows = 10000;
// Shared by the raw copy, the engine cursor and the Query, so the times compare the same columns
// in the same order.
const char* const kStatement = "SELECT * FROM DESTINO_ABATE ORDER BY ID_DESTINO_ABATE";

// The kind decides two things: the column type Setup declares and the value sample() produces.
enum Kind { Key, Flag, Letter, Code, Name, Num, Date };
struct Col {
    const char* name;
    Kind kind;
};
// Order matters. The position gives the bind number and feeds the value patterns in sample(), and
// the first entry becomes the primary key. Some names matter too, since sample() tests for them:
// renaming USUARIO_DESATIVACAO, for example, would silently turn it into an ordinary code column.
const Col kColumns[] = {
    {"ID_DESTINO_ABATE", Key},         {"SIGLA", Code},
    {"DESCRICAO", Name},               {"CLASSIFICA_BRINCO_DIF_DIA", Flag},
    {"UTILIZA_CRONOLOGIA", Flag},      {"FORMA_CLASSIFICACAO_CRONOLOGIA", Letter},
    {"MODELO_RASTREABILIDADE", Letter}, {"DATA_ABATE", Flag},
    {"PH", Flag},                      {"TEMPO_MATURACAO", Flag},
    {"CLASSIFICADO_ABATE", Flag},      {"IMPRIME_ETIQUETA", Flag},
    {"QUANTIDADE_TEMPO", Num},         {"LAYOUT_ETIQUETA", Num},
    {"UTILIZA_CONTROLE_PECA", Flag},   {"EXIGENCIA_CRONOLOGIA", Flag},
    {"MES_MININO_CRONOLOGIA", Num},    {"MES_MAXIMO_CRONOLOGIA", Num},
    {"CLASSIFICACAO_RASTREABILIDADE", Code}, {"DESCLASSIFICA_PH", Flag},
    {"LIMITE_PH", Num},                {"MINIMO_PH", Num},
    {"LIMITE_PH_MATURADO", Num},       {"MINIMO_PH_MATURADO", Num},
    {"MERCADO_INTERNO", Flag},         {"TIPO_DESTINO", Letter},
    {"TEXTO_ADICIONAL", Name},         {"DATA_PRODUCAO_DATA_ABATE", Flag},
    {"VALIDAR_SEXO_CARCACA_QUARTEIO", Flag}, {"PRIORIDADE", Code},
    {"LOTE_ABATE_TESTEIRA", Flag},     {"EXIGE_CONFERENCIA_ASSINATURA", Flag},
    {"ATIVO", Flag},                   {"USUARIO_DESATIVACAO", Code},
    {"DATA_DESATIVACAO", Date},        {"MOTIVO_DESCLASS_CRONOLOGIA", Code},
    {"EXIGE_ETIQUETA_INTERNA", Flag},  {"REBAIXA_PROCEDENCIA_LOTE_AUT", Flag},
    {"RASTREADO", Flag},               {"UTILIZA_SEPARACAO_LOTE", Flag},
    {"QTDE_MAXIMA_KG_LOTE", Num},      {"FORMATACAO_LOTE", Code},
    {"TEMPO_PARADA_LOTE", Num},        {"COLETA_PRIMEIRA_CAIXA_LOTE", Flag},
    {"COLETA_ALEATORIA_CAIXA_LOTE", Flag}, {"QTDE_CAIXA_COLETA_LOTE", Num},
    {"COLETA_ULTIMA_CAIXA_LOTE", Flag}, {"UTILIZA_COLETA_LOTE", Flag},
    {"CONTROLE_LOTE_POR_OP", Flag},    {"UTILIZA_CLASSIFICACAO_CHILE", Flag},
    {"EXIGE_CONTROLE_CONTRA_MARCA", Flag}, {"GERAR_PRODUCAO_BLOQUEADA", Flag},
    {"ID_SETOR_INDUSTRIA", Num},       {"ID_MOTIVO_BLOQUEIO", Num},
    {"OBSERVACAO_BLOQUEIO", Name},     {"VOLUME_MAXIMO_CONTRA_MARCA", Num},
    {"PESO_MAXIMO_CONTRA_MARCA", Num}, {"DESCRICAO_TIPO", Code},
    {"DESCRICAO_SETOR_INDUSTRIA", Name}, {"DESCRICAO_MOTIVO_BLOQUEIO", Name},
};
constexpr int kColumnCount = sizeof kColumns / sizeof kColumns[0];

// Depends on nothing but its arguments, so each run fills the table with identical data and the
// timings stay comparable.
Value sample(const Col& c, int row, int col) {
    // One row in ten: 9, 19, 29 and so on. These rows carry both a deactivation user and a
    // deactivation date; the others have null in both.
    const bool inactive = row % 10 == 9;
    char buf[96];
    switch (c.kind) {
    case Key: return Value(double(row + 1));
    // The comparison becomes 1.0 or 0.0. Column 3 is 1 at row 0 (3 % 3) and 0 at row 1 (4 % 3), so
    // neighbouring flags differ.
    case Flag: return Value(double((row + col) % 3 == 0));
    case Letter: return Value(row % 2 ? "D" : "P");
    case Code:
        // The name is wrapped in std::string because == on two char pointers would compare
        // addresses, not text.
        if (std::string(c.name) == "USUARIO_DESATIVACAO") return inactive ? Value("VORNA_ADM") : Value();
        if (std::string(c.name) == "MOTIVO_DESCLASS_CRONOLOGIA") return row % 4 ? Value() : Value("CR");
        // SIGLA at row 12 gives "S00012". The codes repeat near the end: rows 9973 to 9999 get the
        // numbers 0 to 26 again.
        std::snprintf(buf, sizeof buf, "%c%05d", c.name[0], row % 9973);
        return Value(buf);
    case Name:
        // DESCRICAO is filled in each row; the other name columns have text only where the row
        // number divides by 3.
        if (row % 3 && std::string(c.name) != "DESCRICAO") return Value();
        std::snprintf(buf, sizeof buf, "Destino de abate %d - mercado %s", row, row % 2 ? "interno" : "externo");
        return Value(buf);
    case Num:
        // A quarter of the numbers are null, shifted by column: at row 0, column 12 is null and
        // column 13 holds a value.
        if ((row + col) % 4 == 0) return Value();
        // Runs from 5.5 to 6.1 in steps of a tenth. The column named just PH is a Flag and never
        // gets here.
        if (std::string(c.name).find("PH") != std::string::npos) return Value(5.5 + (row % 7) / 10.0);
        if (std::string(c.name).find("PESO") != std::string::npos) return Value(1234.567 + row);
        // A whole number of hours as a fraction of a day, from 0 to 4: row 3 gives 3/24, or 0.125.
        if (std::string(c.name) == "TEMPO_PARADA_LOTE") return Value(1.0 / 24 * (row % 5));
        return Value(double(row % 120));
    // The day stops at 28, so it is valid in each month. Row 9 gives 10 October 2024, 14:30.
    case Date: return inactive ? Value(DateTime::fromParts(2024, 1 + row % 12, 1 + row % 28, 14, 30)) : Value();
    }
    return Value();
}

// One in-memory database reached two ways through the same handle: the connection serves the raw
// cursor and the Database serves the Query objects.
struct Setup {
    Handle handle = 0;
    std::shared_ptr<Connection> connection;
    std::unique_ptr<Database> database;

    Setup() {
        handle = EngineSession::get().open("sqlite::memory:");
        connection = EngineSession::get().attach(handle);
        // The Query objects below find their database by this name, so it must match the second
        // argument of their constructors.
        database = std::make_unique<Database>("Data_Base");
        database->attach(handle);
        std::string ddl = "CREATE TABLE DESTINO_ABATE (";
        std::string insert = "INSERT INTO DESTINO_ABATE VALUES (";
        for (int i = 0; i < kColumnCount; ++i) {
            const Col& c = kColumns[i];
            const char* type = c.kind == Date                                    ? "DATE"
                               : (c.kind == Letter || c.kind == Code || c.kind == Name) ? "VARCHAR2(100)"
                                                                                        : "NUMBER";
            // Both texts are built without their closing parenthesis, which is added where they
            // are run. The comma goes before each column but the first.
            ddl += std::string(i ? ", " : "") + c.name + " " + type + (i == 0 ? " PRIMARY KEY" : "");
            insert += std::string(i ? ", " : "") + "?" + std::to_string(i + 1);
        }
        BackendConnection& native = connection->backend();
        native.runScript(ddl + ")");
        // One transaction around the inserts, so SQLite does not commit once per row.
        native.begin();
        // Reused for all rows; the inner loop overwrites each slot, so no value is carried over
        // from the row before.
        std::vector<Value> values(kColumnCount);
        for (int row = 0; row < kRows; ++row) {
            for (int i = 0; i < kColumnCount; ++i) values[static_cast<std::size_t>(i)] = sample(kColumns[i], row, i);
            native.run(insert + ")", values);
        }
        native.commit();
    }
};

// Built on the first call and kept until exit. The benchmarks call it ahead of their timed loops,
// so filling the table is never part of a measurement.
Setup& setup() {
    static Setup s;
    return s;
}

// The same rows in a file that SQLite's C API reads on its own, with the
// engine's page cache size and without a per-call mutex.
struct RawCopy {
    // The process id in the name keeps two runs at the same time from sharing a file.
    std::filesystem::path file;
    sqlite3* db = nullptr;
    // Stays null when the statement cannot be prepared, which BM_SqliteApi checks before it steps.
    sqlite3_stmt* stmt = nullptr;

    RawCopy() {
        file = std::filesystem::temp_directory_path() / ("vorna-bench-dataset-" + std::to_string(::getpid()) + ".sqlite");
        // VACUUM INTO refuses a target that already has content, so a file left behind under the
        // same process id has to go first.
        std::filesystem::remove(file);
        // A plain in-memory database is private to its own connection, so the rows are written out
        // to a file that a second connection can open.
        setup().connection->backend().runScript("VACUUM INTO '" + file.string() + "'");
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        // A negative cache size is in KiB: 65536 KiB is 64 MiB.
        sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
        // prepared once, as the engine keeps its statements prepared
        sqlite3_prepare_v2(db, kStatement, -1, &stmt, nullptr);
    }
    ~RawCopy() {
        // The statement goes first: sqlite3_close refuses to close a connection that still has
        // one. The file is removed last, once nothing holds it open.
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        std::filesystem::remove(file);
    }
};

// The constructor calls setup(), so Setup is complete before this object is and is destroyed after
// it.
RawCopy& rawCopy() {
    static RawCopy r;
    return r;
}

// The engine's cursor: run the statement, read every value of every row.
void BM_RawCursor(benchmark::State& state) {
    Connection& connection = *setup().connection;
    for (auto _ : state) {
        // Running the statement is inside the timed loop, as opening is for the Query, so both
        // sides pay for execution as well as for reading.
        auto result = connection.run(kStatement);
        const int columns = result->columnCount();
        long rows = 0;
        while (result->next()) {
            for (int i = 0; i < columns; ++i) {
                Value v = result->value(i);
                benchmark::DoNotOptimize(v);
            }
            ++rows;
        }
        // Guards against a good time won by reading too few rows.
        if (rows != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// SQLite's C API alone: step the statement, read every column.
void BM_SqliteApi(benchmark::State& state) {
    RawCopy& raw = rawCopy();
    if (!raw.stmt) return state.SkipWithError("no SQLite copy of the rows");
    for (auto _ : state) {
        // Resetting at the start of each pass rewinds the statement the previous pass stepped to
        // its end; on the first pass it does nothing.
        sqlite3_reset(raw.stmt);
        if (vorna::bench::walkStatement(raw.stmt) != kRows) state.SkipWithError("wrong row count");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// Query: open (fetching every row), walk first..eof reading every field, close.
void BM_QueryOpenAndWalk(benchmark::State& state) {
    // Called for its side effect: the Database that the Query names must exist before the Query is
    // used.
    setup();
    Query query("MainTable", "Data_Base");
    query.sql().add(kStatement);
    for (auto _ : state) {
        query.open();
        const int columns = query.fieldCount();
        long rows = 0;
        for (query.first(); !query.eof(); query.next()) {
            for (int i = 0; i < columns; ++i) {
                Value v = query.field(i).value();
                benchmark::DoNotOptimize(v);
            }
            ++rows;
        }
        if (rows != kRows) state.SkipWithError("wrong row count");
        // Closing inside the loop makes the next pass fetch the rows again instead of walking
        // those already held.
        query.close();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// The walk alone, over an open query (what scrolling a grid costs).
void BM_QueryWalkOnly(benchmark::State& state) {
    setup();
    Query query("MainTable", "Data_Base");
    query.sql().add(kStatement);
    // Opened once outside the loop, so fetching is not timed; first() then rewinds the same rows
    // for each pass.
    query.open();
    const int columns = query.fieldCount();
    for (auto _ : state) {
        for (query.first(); !query.eof(); query.next())
            for (int i = 0; i < columns; ++i) {
                Value v = query.field(i).value();
                benchmark::DoNotOptimize(v);
            }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

// main looks the results up by these function names as strings, so a renamed benchmark must be
// renamed there too.
BENCHMARK(BM_SqliteApi)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_RawCursor)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_QueryOpenAndWalk)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_QueryWalkOnly)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);

// Heap bytes held per row: an open Query, and for comparison the same rows
// kept as one vector of values per row.
void reportMemory() {
    Setup& s = setup();
    // Taken once the table exists, so the database's own storage stays out of the difference.
    long long before = liveBytes.load();
    {
        Query query("MainTable", "Data_Base");
        query.sql().add(kStatement);
        query.open();
        // Read while the query is still open. It covers whatever the Query holds through operator
        // new, not just the row store printed beside it.
        long long held = liveBytes.load() - before;
        std::printf("Query open: %.1f heap bytes per row (row store %.1f bytes per row), %d columns\n",
                    double(held) / kRows, double(query.storeBytes()) / kRows, kColumnCount);
    }
    before = liveBytes.load();
    {
        std::vector<std::vector<Value>> rows;
        auto result = s.connection->run(kStatement);
        while (result->next()) {
            std::vector<Value> row;
            // Reserving the column count avoids spare capacity from growth inside a row. The outer
            // vector does grow as rows arrive, and its spare room is counted.
            row.reserve(static_cast<std::size_t>(result->columnCount()));
            for (int i = 0; i < result->columnCount(); ++i) row.push_back(result->value(i));
            rows.push_back(std::move(row));
        }
        // The cursor is released before the reading, so its memory is not charged to the rows.
        result.reset();
        std::printf("For comparison, a vector of Value per row: %.1f heap bytes per row\n",
                    double(liveBytes.load() - before) / kRows);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Handled before the benchmark library checks the arguments, because an argument left
    // unrecognised ends the program below.
    const bool warmHeap = vorna::bench::takeWarmHeapFlag(argc, argv);
    vorna::bench::initializeInterleaved(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    setup();
    std::printf("heap: %s\n", warmHeap ? "warm (freed blocks kept)" : "default");
    CpuTimeCapture reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double raw = reporter.of("BM_RawCursor");
    const double query = reporter.of("BM_QueryOpenAndWalk");
    const double api = reporter.of("BM_SqliteApi");
    // Both times must be positive, which also keeps the division defined. With 10 ms for the
    // cursor and 12 ms for the Query it prints 1.20x.
    if (raw > 0 && query > 0)
        std::printf("Query open and walk / raw cursor, CPU time, %s heap: %.2fx (goal: at most 1.30x)\n",
                    warmHeap ? "warm" : "default", query / raw);
    if (api > 0 && query > 0)
        std::printf("Query open and walk / SQLite C API stepping the statement, CPU time: %.2fx\n", query / api);
    reportMemory();
    benchmark::Shutdown();
    return 0;
}
