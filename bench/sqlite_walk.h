#pragma once
// The raw SQLite baseline the benchmarks hold the engine against: step a
// prepared statement to its end, reading every column as its type asks.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

namespace vorna::bench {

// Rows stepped. Texts are copied, as any caller keeping the row needs.
inline int walkStatement(sqlite3_stmt* stmt) {
    const int columns = sqlite3_column_count(stmt);
    int rows = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
                case SQLITE_INTEGER:
                case SQLITE_FLOAT: benchmark::DoNotOptimize(sqlite3_column_double(stmt, c)); break;
                case SQLITE_TEXT: {
                    std::string text(reinterpret_cast<const char*>(sqlite3_column_text(stmt, c)),
                                     static_cast<std::size_t>(sqlite3_column_bytes(stmt, c)));
                    benchmark::DoNotOptimize(text);
                    break;
                }
                default: break;
            }
        }
        ++rows;
    }
    return rows;
}

}  // namespace vorna::bench
