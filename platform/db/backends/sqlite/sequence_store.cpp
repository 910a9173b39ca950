#include "platform/db/backends/sqlite/sequence_store.h"

#include "platform/db/backends/sqlite/sqlite_error.h"
#include "platform/db/texts.h"

#include <sqlite3.h>

#include <memory>

namespace vorna::db::sqlite {
namespace {

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

Stmt prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) throw makeError(db, rc, sql);
    return Stmt(s);
}

}  // namespace

SequenceStore::SequenceStore(const std::string& path, bool create) {
    const int rc =
        sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
    if (rc != SQLITE_OK) {
        DbError e = makeError(db_, rc, path);
        sqlite3_close(db_);
        throw DbError(ErrorCategory::Connection, engineText(Text::CannotOpenSequenceFile, {path, e.what()}));
    }
    if (path != ":memory:" && sqlite3_db_readonly(db_, "main") == 1) {
        sqlite3_close(db_);
        db_ = nullptr;
        throw DbError(ErrorCategory::Connection, engineText(Text::SequenceFileReadOnly, {path}));
    }
    sqlite3_busy_timeout(db_, 10000);
    // WAL: one sync per value handed out, fully durable still.
    if (path != ":memory:") sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    char* err = nullptr;
    if (sqlite3_exec(db_,
                     "CREATE TABLE IF NOT EXISTS ora_sequence ("
                     " name TEXT PRIMARY KEY, last_value INTEGER NOT NULL, increment INTEGER NOT NULL)",
                     nullptr, nullptr, &err) != SQLITE_OK) {
        std::string message = err ? err : "unknown error";
        sqlite3_free(err);
        sqlite3_close(db_);
        throw DbError(ErrorCategory::Connection, engineText(Text::CannotPrepareSequences, {message}));
    }
}

SequenceStore::~SequenceStore() { sqlite3_close(db_); }

std::int64_t SequenceStore::next(const std::string& name) {
    // One statement in autocommit: atomic across processes sharing the store.
    Stmt s = prepare(db_,
                     "UPDATE ora_sequence SET last_value = last_value + increment"
                     " WHERE name = lower(?1) RETURNING last_value");
    sqlite3_bind_text(s.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    const int rc = sqlite3_step(s.get());
    if (rc == SQLITE_ROW) return sqlite3_column_int64(s.get(), 0);
    if (rc == SQLITE_DONE)
        throw DbError(ErrorCategory::Statement, oraclePrefix(2289) + "sequence does not exist (" + name + ")",
                      {}, {}, 2289);
    throw makeError(db_, rc, "nextval");
}

void SequenceStore::create(const std::string& name, std::int64_t start, std::int64_t increment) {
    Stmt s = prepare(db_, "INSERT INTO ora_sequence(name, last_value, increment) VALUES (lower(?1), ?2, ?3)");
    sqlite3_bind_text(s.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int64(s.get(), 2, start - increment);
    sqlite3_bind_int64(s.get(), 3, increment);
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_DONE) {
        if (sqlite3_extended_errcode(db_) == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw DbError(ErrorCategory::Statement,
                          oraclePrefix(955) + "name is already used by an existing object (" + name + ")", {}, {}, 955);
        throw makeError(db_, rc, "create sequence");
    }
}

bool SequenceStore::exists(const std::string& name) {
    Stmt s = prepare(db_, "SELECT 1 FROM ora_sequence WHERE name = lower(?1)");
    sqlite3_bind_text(s.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    return sqlite3_step(s.get()) == SQLITE_ROW;
}

}  // namespace vorna::db::sqlite
