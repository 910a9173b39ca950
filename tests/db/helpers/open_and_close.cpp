// Another program on the same database, as the sqlite3 shell or a backup
// would be: opens the file with SQLite's own locks, optionally prints the
// first column of a query's first row, and closes it. With --hold, runs each
// statement given, says "held" and keeps the file as they left it until its
// standard input closes.
#include <sqlite3.h>

#include <cstdio>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DATABASE [QUERY | --hold STATEMENT...]\n", argv[0]);
        return 2;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
        sqlite3_close(db);
        return 1;
    }
    sqlite3_busy_timeout(db, 10000);
    int rc = 0;
    if (argc > 2 && std::string_view(argv[2]) == "--hold") {
        for (int i = 3; i < argc; ++i)
            if (sqlite3_exec(db, argv[i], nullptr, nullptr, nullptr) != SQLITE_OK) {
                std::fprintf(stderr, "%s: %s\n", argv[i], sqlite3_errmsg(db));
                return 1;
            }
        std::printf("held\n");
        std::fflush(stdout);
        while (std::getchar() != EOF) {
        }
    } else if (argc > 2) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, argv[2], -1, &stmt, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            rc = 1;
        } else if (sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(stmt, 0);
            std::printf("%s\n", text ? reinterpret_cast<const char*>(text) : "");
        } else {
            std::fprintf(stderr, "%s\n", sqlite3_errmsg(db));
            rc = 1;
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rc;
}
