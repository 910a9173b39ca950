// Opening the destination list over 10,000 rows until its grid has painted
// its first page, against two ways of showing the same rows of the same
// SQLite file through the same translated statement, in the same run:
// the limit (SQLite's C API stepping the rows into a plain vector behind a
// minimal table model) and the peer (QSqlQueryModel fetching every row).
// Goal: at most 1.5x the limit, faster than the peer. Also the heap a row
// costs while each screen is open.
#include "destination/u_destino_abate.h"
#include "host/database/host_database.h"
#include "datamodule/data_module_library.h"
#include "destination/destino_abate_sql.h"
#include "platform/db/connection.h"
#include "platform/db/dialect/translate.h"
#include "platform/db/engine.h"

#include "bench/cpu_time_capture.h"
#include "bench/interleave.h"
#include "bench/destination_rows.h"
#include "bench/vector_model.h"
#include "bench/warm_heap.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QTableView>
#ifdef VORNA_BENCH_QSQL
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#endif

#include <malloc.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using namespace vorna;

namespace {

constexpr int kRows = 10000;
// The list's own size: the grid gets what is left under the toolbar and filters.
constexpr int kWidth = 701, kHeight = 531;
// The form opens on active destinations.
constexpr double kAtivo = 1, kTipo = 0;

long long heapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
}

// The host routine the statement calls, as plain C for connections the engine did not open.
void hours(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const std::string text = hostdb::numberToHours(sqlite3_value_double(a[0]));
    sqlite3_result_text(ctx, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}
void addHours(sqlite3* db) {
    sqlite3_create_function_v2(db, "vorna.converte_numero_em_horas", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               hours, nullptr, nullptr, nullptr);
}

struct Setup {
    std::filesystem::path folder, file;
    db::Handle handle = 0;
    std::shared_ptr<db::Connection> connection;
    std::unique_ptr<plugin::TDataModule_Library> module;
    db::dialect::Translation translated;
    int listed = 0;  // rows the list statement returns (the demo's active destinations too)

    Setup() {
        folder = std::filesystem::temp_directory_path() / ("vorna-bench-screen-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        file = folder / "bench.sqlite";
        hostdb::registerRoutines();
        handle = db::EngineSession::get().open("sqlite:" + file.string());
        connection = db::EngineSession::get().attach(handle);
        hostdb::createSchema(*connection);
        hostdb::loadDemoData(*connection);
        bench::insertDestinations(*connection, kRows);
        translated = db::dialect::translate(module_sql::kDestinoAbateLista, db::BackendKind::Sqlite);
        module = std::make_unique<plugin::TDataModule_Library>(nullptr);
        module->adoptHostSession(handle);
        module->SetEmpresa(1);
    }
    ~Setup() {
        module.reset();
        connection.reset();
        db::EngineSession::get().close(handle);
        std::filesystem::remove_all(folder);
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// The binding of the translated statement's placeholders, by the names they were written with.
double paramValue(const std::string& name) { return name == "ativo" ? kAtivo : kTipo; }

void paint(QWidget& widget) {
    widget.resize(kWidth, kHeight);
    widget.show();
    benchmark::DoNotOptimize(widget.grab());
}

// Times `open` (which returns what must stay alive while the screen is
// shown), frees the result untimed, and counts the rows it showed.
template <typename Open>
void measure(benchmark::State& state, Open open) {
    for (auto _ : state) {
        auto screen = open();
        state.PauseTiming();
        const int rows = screen.rows;
        screen = {};
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
        if (rows != setup().listed) {
            state.SkipWithError(("showed " + std::to_string(rows) + " rows").c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * setup().listed);
}

// ---- the screen
struct Screen {
    ui::FormPtr<destination::TF_DestinoAbate> form;
    int rows = 0;
};
Screen openScreen() {
    Screen s{ui::createForm<destination::TF_DestinoAbate>()};
    paint(*s.form);
    s.rows = s.form->MainTable->recordCount();
    return s;
}

// ---- the limit: SQLite's C API into a plain vector behind a minimal model.
using bench::VectorModel;
// The view goes before its model when a screen is freed.
struct Limit {
    std::unique_ptr<QTableView> view;
    std::unique_ptr<VectorModel> model;
    int rows = 0;
};
struct RawDb {
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    RawDb() {
        sqlite3_open_v2(setup().file.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
        // as the engine opens its own: the same page cache
        sqlite3_exec(db, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
        addHours(db);
        sqlite3_prepare_v2(db, setup().translated.sql.c_str(), -1, &stmt, nullptr);
    }
    ~RawDb() {
        sqlite3_finalize(stmt);
        sqlite3_close(db);
    }
};
Limit openLimit(sqlite3_stmt* stmt) {
    Limit s{std::make_unique<QTableView>(), std::make_unique<VectorModel>()};
    sqlite3_reset(stmt);
    const auto& names = setup().translated.params;
    for (std::size_t i = 0; i < names.size(); ++i) sqlite3_bind_double(stmt, static_cast<int>(i + 1), paramValue(names[i]));
    s.rows = s.model->fill(stmt);
    s.view->setModel(s.model.get());
    paint(*s.view);
    return s;
}

#ifdef VORNA_BENCH_QSQL
// ---- the peer: QSqlQueryModel fetching every row
struct Peer {
    std::unique_ptr<QTableView> view;
    std::unique_ptr<QSqlQueryModel> model;
    int rows = 0;
};
QSqlDatabase peerDatabase() {
    const QString name = QStringLiteral("bench_screen_peer");
    if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(QString::fromStdString(setup().file.string()));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open()) return db;
    if (auto* raw = *static_cast<sqlite3* const*>(db.driver()->handle().constData())) {
        addHours(raw);
        sqlite3_exec(raw, "PRAGMA cache_size = -65536", nullptr, nullptr, nullptr);
    }
    return db;
}
Peer openPeer() {
    Peer s{std::make_unique<QTableView>(), std::make_unique<QSqlQueryModel>()};
    QSqlQuery query(peerDatabase());
    // Qt counts every "?" as a placeholder of its own, and the statement uses
    // ?2 twice: the same numbered placeholders as names Qt binds once each.
    QString sql = QString::fromStdString(setup().translated.sql);
    sql.replace(QRegularExpression(QStringLiteral("\\?(\\d+)")), QStringLiteral(":p\\1"));
    query.prepare(sql);
    const auto& names = setup().translated.params;
    for (std::size_t i = 0; i < names.size(); ++i)
        query.bindValue(QStringLiteral(":p%1").arg(i + 1), paramValue(names[i]));
    if (!query.exec()) {
        std::fprintf(stderr, "QSqlQuery: %s\n", query.lastError().text().toUtf8().constData());
        return s;
    }
    s.model->setQuery(std::move(query));
    while (s.model->canFetchMore()) s.model->fetchMore();
    s.rows = s.model->rowCount();
    s.view->setModel(s.model.get());
    paint(*s.view);
    return s;
}
void BM_Peer(benchmark::State& state) {
    if (!peerDatabase().isOpen()) return state.SkipWithError("QSQLITE cannot open the file");
    measure(state, openPeer);
}
BENCHMARK(BM_Peer)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
#endif

void BM_Limit(benchmark::State& state) {
    RawDb raw;
    if (!raw.stmt) return state.SkipWithError(sqlite3_errmsg(raw.db));
    measure(state, [&] { return openLimit(raw.stmt); });
}
void BM_Screen(benchmark::State& state) { measure(state, openScreen); }

BENCHMARK(BM_Limit)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Screen)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Heap growth while a screen is open and painted, per row shown.
template <typename Open>
void reportMemory(const char* what, Open open) {
    malloc_trim(0);
    const long long before = heapInUse();
    auto screen = open();
    const long long held = heapInUse() - before;
    std::printf("%s: %.0f heap bytes per row while shown (%d rows)\n", what, double(held) / screen.rows, screen.rows);
    screen = {};
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

int main(int argc, char** argv) {
    const bool warmHeap = vorna::bench::takeWarmHeapFlag(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vorna::bench::initializeInterleaved(argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Setup& s = setup();
    {
        RawDb raw;
        if (!raw.stmt) {
            std::fprintf(stderr, "the translated list statement does not prepare: %s\n", sqlite3_errmsg(raw.db));
            return 1;
        }
        s.listed = openLimit(raw.stmt).rows;
    }
    std::printf("%d rows listed (%d inserted, the rest are the demo's), %zu placeholders, %s heap\n", s.listed,
                kRows, s.translated.params.size(), warmHeap ? "warm" : "default");
    const char* heap = warmHeap ? "warm" : "default";
    CpuTimeCapture capture;
    benchmark::RunSpecifiedBenchmarks(&capture);
    const double screen = capture.of("BM_Screen");
    const double limit = capture.of("BM_Limit");
    if (screen > 0 && limit > 0)
        std::printf("list form / SQLite C API into a vector model, CPU time, %s heap: %.2fx (goal: at most 1.50x)\n",
                    heap, screen / limit);
#ifdef VORNA_BENCH_QSQL
    const double peer = capture.of("BM_Peer");
    if (screen > 0 && peer > 0)
        std::printf("list form / QSqlQueryModel fetching every row, CPU time, %s heap: %.2fx (goal: below 1.00x)\n",
                    heap, screen / peer);
#else
    std::printf("QSqlQueryModel peer not built: Qt6 Sql was not found\n");
#endif
    {
        RawDb raw;
        reportMemory("SQLite C API into a vector model", [&] { return openLimit(raw.stmt); });
    }
#ifdef VORNA_BENCH_QSQL
    reportMemory("QSqlQueryModel", openPeer);
#endif
    reportMemory("list form", openScreen);
    {
        Screen screen = openScreen();
        std::printf("list form's packed rows: %.0f bytes per row\n",
                    double(screen.form->MainTable->storeBytes()) / screen.rows);
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    benchmark::Shutdown();
    return 0;
}
