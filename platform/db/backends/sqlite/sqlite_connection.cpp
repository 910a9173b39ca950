#include "platform/db/backends/sqlite/sqlite_connection.h"

#include "platform/db/backends/sqlite/sequence_store.h"
#include "platform/db/backends/sqlite/sqlite_error.h"
#include "platform/db/backends/sqlite/sqlite_functions.h"
#include "platform/db/backends/sqlite/sqlite_result.h"
#include "platform/db/error.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace vorna::db::sqlite {
namespace {

constexpr std::size_t kCachedStatements = 64;

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// "sqlite:PATH[?user=NAME]" or "sqlite::memory:[?user=NAME]".
void parseUrl(const std::string& url, std::string& path, std::string& user) {
    std::string rest = url.substr(std::strlen("sqlite:"));
    user = "VORNA";
    const auto q = rest.find("?user=");
    if (q != std::string::npos) {
        user = upper(rest.substr(q + 6));
        rest.resize(q);
    }
    path = rest;
    if (path.empty()) throw DbError(ErrorCategory::Connection, "the SQLite URL names no file");
}

void bind(sqlite3* db, sqlite3_stmt* stmt, std::span<const Value> params, const std::string& sql) {
    const int expected = sqlite3_bind_parameter_count(stmt);
    if (static_cast<std::size_t>(expected) > params.size())
        throw DbError(ErrorCategory::Statement, oraclePrefix(1008) + "not all variables bound", sql, {}, 1008);
    for (int i = 0; i < expected; ++i) {
        const Value& v = params[static_cast<std::size_t>(i)];
        int rc = SQLITE_OK;
        std::visit(
            [&](const auto& x) {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, std::monostate>) rc = sqlite3_bind_null(stmt, i + 1);
                else if constexpr (std::is_same_v<T, std::int64_t>) rc = sqlite3_bind_int64(stmt, i + 1, x);
                else if constexpr (std::is_same_v<T, double>) rc = sqlite3_bind_double(stmt, i + 1, x);
                else if constexpr (std::is_same_v<T, std::string>)
                    rc = sqlite3_bind_text64(stmt, i + 1, x.data(), x.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
                else if constexpr (std::is_same_v<T, DateTime>) {
                    const std::string iso = x.iso();
                    rc = sqlite3_bind_text(stmt, i + 1, iso.c_str(), static_cast<int>(iso.size()), SQLITE_TRANSIENT);
                } else
                    rc = sqlite3_bind_blob64(stmt, i + 1, x.data(), x.size(), SQLITE_TRANSIENT);
            },
            v.storage());
        if (rc != SQLITE_OK) throw makeError(db, rc, sql);
    }
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& url) : url_(url) {
    std::string path;
    parseUrl(url, path, user_);
    const bool memory = path == ":memory:";
    const int rc = sqlite3_open_v2(path.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        DbError e = makeError(db_, rc, {});
        sqlite3_close(db_);
        throw DbError(ErrorCategory::Connection, "cannot open " + path + ": " + e.what());
    }
    // An unknown "name" must be an error, never a string literal.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    sqlite3_busy_timeout(db_, 10000);
    sqlite3_extended_result_codes(db_, 1);
    try {
        if (!memory) exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA foreign_keys=ON");
        sequences_ = std::make_unique<SequenceStore>(memory ? std::string(":memory:") : path + "-seq");
        registerFunctions(*this);
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

SqliteConnection::~SqliteConnection() {
    for (auto& c : cache_) sqlite3_finalize(c.stmt);
    sqlite3_close(db_);
}

void SqliteConnection::exec(const char* sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
        sqlite3_free(err);
        throw makeError(db_, sqlite3_errcode(db_), sql);
    }
}

CachedStatement* SqliteConnection::acquire(const std::string& sql) {
    for (auto it = cache_.begin(); it != cache_.end(); ++it) {
        if (!it->inUse && it->sql == sql) {
            cache_.splice(cache_.begin(), cache_, it);
            cache_.front().inUse = true;
            return &cache_.front();
        }
    }
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, &tail);
    if (rc != SQLITE_OK) throw makeError(db_, rc, sql);
    if (!stmt) throw DbError(ErrorCategory::Statement, "empty statement", sql);
    cache_.push_front(CachedStatement{sql, stmt, true});
    // Forget the least recently used statements that nobody is reading.
    while (cache_.size() > kCachedStatements) {
        auto victim = std::find_if(cache_.rbegin(), cache_.rend(), [](const CachedStatement& c) { return !c.inUse; });
        if (victim == cache_.rend()) break;
        sqlite3_finalize(victim->stmt);
        cache_.erase(std::next(victim).base());
    }
    return &cache_.front();
}

void SqliteConnection::release(CachedStatement* statement) {
    sqlite3_reset(statement->stmt);
    sqlite3_clear_bindings(statement->stmt);
    statement->inUse = false;
}

std::unique_ptr<BackendResult> SqliteConnection::run(const std::string& nativeSql, std::span<const Value> params) {
    CachedStatement* statement = acquire(nativeSql);
    try {
        bind(db_, statement->stmt, params, nativeSql);
    } catch (...) {
        release(statement);
        throw;
    }
    return std::make_unique<SqliteResult>(*this, statement);
}

void SqliteConnection::runScript(const std::string& nativeScript) {
    char* err = nullptr;
    if (sqlite3_exec(db_, nativeScript.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
        sqlite3_free(err);
        throw makeError(db_, sqlite3_errcode(db_), nativeScript);
    }
}

void SqliteConnection::begin() {
    if (inTransaction()) throw DbError(ErrorCategory::Usage, "a transaction is already active");
    // Take the write lock now, waiting for other writers within the busy
    // timeout: a deferred transaction that reads first could not wait for it
    // later (its snapshot would be stale) and would fail at once.
    exec("BEGIN IMMEDIATE");
}

void SqliteConnection::commit() {
    if (inTransaction()) exec("COMMIT");
}

void SqliteConnection::rollback() {
    if (inTransaction()) exec("ROLLBACK");
}

bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

Value SqliteConnection::sessionValue(const std::string& key) const {
    auto it = session_.find(key);
    return it == session_.end() ? Value() : it->second;
}

void SqliteConnection::setSessionValue(const std::string& key, Value value) { session_[key] = std::move(value); }

}  // namespace vorna::db::sqlite
