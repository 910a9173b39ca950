// The bare program bench_startup holds the host against: a QTableView over
// rows read with SQLite's C API, nothing else. Prints the same
// "vorna-startup STEP NANOSECONDS" lines as the host under
// VORNA_STARTUP_TRACE, and quits once the table has painted its rows.
//   bare_table_view FILE SQL [NUMBER...]   (the numbers bound in order)
#include "bench/vector_model.h"

#include <sqlite3.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTableView>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

void mark(const char* step) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::fprintf(stderr, "vorna-startup %s %lld\n", step, now.tv_sec * 1000000000LL + now.tv_nsec);
}

// The statement's one host routine: days as "HH:MM".
void hours(sqlite3_context* ctx, int, sqlite3_value** a) {
    if (sqlite3_value_type(a[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const double days = sqlite3_value_double(a[0]);
    const long long minutes = std::llround(std::fabs(days) * 1440.0);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%02lld:%02lld", days < 0 && minutes > 0 ? "-" : "", minutes / 60, minutes % 60);
    sqlite3_result_text(ctx, buf, -1, SQLITE_TRANSIENT);
}

class FirstPaint final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, qApp, [] {
                mark("paint");
                QApplication::quit();
            });
        }
        return false;
    }

private:
    bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bare_table_view FILE SQL [NUMBER...]\n");
        return 2;
    }
    QApplication app(argc, argv);
    mark("qt");
    sqlite3* db = nullptr;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return 1;
    sqlite3_create_function_v2(db, "vorna.converte_numero_em_horas", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                               hours, nullptr, nullptr, nullptr);
    if (sqlite3_prepare_v2(db, argv[2], -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "bare_table_view: %s\n", sqlite3_errmsg(db));
        return 1;
    }
    for (int i = 3; i < argc; ++i) sqlite3_bind_double(stmt, i - 2, std::strtod(argv[i], nullptr));
    vorna::bench::VectorModel model;
    const int rows = model.fill(stmt);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    QTableView view;
    view.setModel(&model);
    view.resize(701, 531);
    view.viewport()->installEventFilter(new FirstPaint(&view));
    view.show();
    mark("open");
    std::fprintf(stderr, "bare_table_view: %d rows\n", rows);
    return QApplication::exec();
}
