/*
 * Runs SQL on one SQLite database, in a file or in memory, and holds it to Oracle's rules where
 * SQLite is laxer. The constructor parses the URL, opens and probes the file, then sets up the
 * sequences and the SQL functions. run takes a prepared statement from a cache, binds the values
 * and lends it to a result, which gives it back through release. Before a statement that writes,
 * temporary triggers that check text lengths are brought up to date. begin, commit and rollback
 * also settle the sequences' positions, so transactions belong to them rather than to plain SQL.
 */
#include "platform/db/backends/sqlite/sqlite_connection.h"

#include "platform/db/backends/sqlite/file_locks.h"
#include "platform/db/backends/sqlite/sequence_store.h"
#include "platform/db/backends/sqlite/sqlite_error.h"
#include "platform/db/backends/sqlite/sqlite_functions.h"
#include "platform/db/backends/sqlite/sqlite_result.h"
#include "platform/db/backends/sqlite/utf8.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include <sqlite3.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <utility>
#include <vector>
#include <cctype>
#include <cstring>

namespace vorna::db::sqlite {
namespace {

constexpr std::size_t kCachedStatements = 64;

std::string upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// "sqlite:PATH[?OPTIONS]" or "sqlite::memory:[?OPTIONS]", OPTIONS "key=value"
// joined by "&": user=NAME (the session's USER), mode=rw (the file must exist:
// nothing is created) or mode=rwc (the default: created when missing).
void parseUrl(const std::string& url, std::string& path, std::string& user, bool& create) {
    std::string rest = url.substr(std::strlen("sqlite:"));
    user = "VORNA";
    create = true;
    const auto q = rest.find('?');
    if (q != std::string::npos) {
        std::string options = rest.substr(q + 1);
        rest.resize(q);
        // With "user=bob&mode=rw" the first round reads 0 to 8 and sets BOB, the second 9 to 16
        // and clears create; start is then 17, past the size of 16, and the loop ends. Empty
        // options, as after a trailing "&", are skipped.
        for (std::size_t start = 0; start <= options.size();) {
            std::size_t end = options.find('&', start);
            if (end == std::string::npos) end = options.size();
            const std::string option = options.substr(start, end - start);
            if (option.rfind("user=", 0) == 0) user = upper(option.substr(5));
            else if (option == "mode=rw") create = false;
            else if (option == "mode=rwc") create = true;
            else if (!option.empty())
                throw DbError(ErrorCategory::Connection, engineText(Text::SqliteUnknownOption, {option}));
            start = end + 1;
        }
    }
    path = rest;
    if (path.empty()) throw DbError(ErrorCategory::Connection, engineText(Text::SqliteNoFile));
}

// Text the database could not give back as it was given is refused, as the
// server refuses it: a NUL would cut the value, bytes that are not UTF-8 would
// be stored as they are.
void checkText(const std::string& text, const std::string& sql) {
    if (text.find('\0') != std::string::npos)
        throw DbError(ErrorCategory::Conversion, engineText(Text::TextHoldsNul), sql);
    if (!utf8::valid(text))
        throw DbError(ErrorCategory::Conversion, engineText(Text::TextNotUtf8), sql);
}

// Binds by position, params[0] to parameter 1. Values beyond the last parameter are ignored; too
// few raise ORA-01008 before anything is bound. SQLITE_TRANSIENT makes SQLite copy the bytes,
// since the local iso string is gone when the statement is stepped.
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
                else if constexpr (std::is_same_v<T, std::string>) {
                    checkText(x, sql);
                    rc = sqlite3_bind_text64(stmt, i + 1, x.data(), x.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
                }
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
    bool create = true;
    parseUrl(url, path, user_, create);
    const bool memory = path == ":memory:";
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    useOpenFileDescriptionLocks();
    const int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // The error's text lives in the handle, so it is read before the handle is closed.
        DbError e = openError(db_, rc, path);
        sqlite3_close(db_);
        throw e;
    }
    // SQLite falls back to reading only: refuse before anything (a -wal or
    // -shm file) is made beside it.
    if (!memory && sqlite3_db_readonly(db_, "main") == 1) {
        sqlite3_close(db_);
        throw DbError(ErrorCategory::Connection, engineText(Text::DatabaseFileReadOnly, {path}), {},
                      sqlite3_errstr(SQLITE_READONLY), 0, "25006");
    }
    // An unknown "name" must be an error, never a string literal.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db_, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    // Set before the first read below, so that this read too waits up to 10,000 ms for another
    // program's lock.
    sqlite3_busy_timeout(db_, 10000);
    sqlite3_extended_result_codes(db_, 1);
    try {
        // SQLite reads the file only now: a file of something else, one locked
        // by another program or in a folder it cannot write in is refused,
        // naming it, before anything is written to it
        const auto firstRead = [&](const char* sql) {
            if (const int failed = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr); failed != SQLITE_OK)
                throw openError(db_, failed, path, sql);
        };
        firstRead("PRAGMA main.schema_version");
        if (!memory) firstRead("PRAGMA journal_mode=WAL");
        sequences_ = std::make_unique<SequenceStore>(db_, memory ? std::string(":memory:") : path);
        exec("PRAGMA foreign_keys=ON");
        registerFunctions(*this);
    } catch (...) {
        // A constructor that throws gets no destructor call, so both are released here, the store
        // first because it was given the handle.
        sequences_.reset();
        sqlite3_close(db_);
        throw;
    }
}

SqliteConnection::~SqliteConnection() {
    // sqlite3_close refuses a handle that still has statements. Results borrow these, so they must
    // be gone before the connection is.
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

// Reuses an idle statement with exactly the same text. One in use is passed over, so SQL run again
// while an earlier result is still reading gets an entry of its own. cache_ is a list, so the
// returned pointer stays valid while other entries move or go.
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
    // SQLite would run the first statement and ignore the rest: refuse, as the server does.
    if (const char* end = sql.c_str() + sql.size(); tail && tail < end) {
        sqlite3_stmt* next = nullptr;
        // Preparing the tail tells a harmless ending from a second statement: "SELECT 1; -- done"
        // leaves next null and passes, "SELECT 1; SELECT 2" is refused, and so is a tail that does
        // not parse.
        const int more = sqlite3_prepare_v2(db_, tail, static_cast<int>(end - tail), &next, nullptr);
        sqlite3_finalize(next);
        if (more != SQLITE_OK || next) {
            sqlite3_finalize(stmt);
            throw DbError(ErrorCategory::Statement,
                          oraclePrefix(933) + "SQL command not properly ended (several statements in one)", sql, {},
                          933);
        }
    }
    cache_.push_front(CachedStatement{sql, stmt, true});
    // Forget the least recently used statements that nobody is reading.
    while (cache_.size() > kCachedStatements) {
        // The search runs from the back, the least recently used end. If every entry is in use,
        // the cache stays above its limit for the time being.
        auto victim = std::find_if(cache_.rbegin(), cache_.rend(), [](const CachedStatement& c) { return !c.inUse; });
        if (victim == cache_.rend()) break;
        sqlite3_finalize(victim->stmt);
        // A reverse iterator's base() points one element further on, so next(victim).base() is the
        // victim itself.
        cache_.erase(std::next(victim).base());
    }
    return &cache_.front();
}

// A reset ends the read but keeps the bindings; clearing them frees copied texts and blobs while
// the statement waits in the cache.
void SqliteConnection::release(CachedStatement* statement) {
    sqlite3_reset(statement->stmt);
    sqlite3_clear_bindings(statement->stmt);
    statement->inUse = false;
}

std::unique_ptr<BackendResult> SqliteConnection::run(const std::string& nativeSql, std::span<const Value> params) {
    CachedStatement* statement = acquire(nativeSql);
    try {
        // The triggers must exist before a write is first stepped. Creating them changes the temp
        // schema, after which SQLite prepares this statement again by itself when it is stepped,
        // with the triggers included.
        if (!sqlite3_stmt_readonly(statement->stmt)) ensureLengthChecks();
        bind(db_, statement->stmt, params, nativeSql);
    } catch (...) {
        release(statement);
        throw;
    }
    return std::make_unique<SqliteResult>(*this, statement);
}

namespace {

std::int64_t pragmaNumber(sqlite3* db, const char* pragma) {
    sqlite3_stmt* s = nullptr;
    std::int64_t n = 0;
    if (sqlite3_prepare_v2(db, pragma, -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    return n;
}

// A quote inside the name is doubled: A"B becomes "A""B".
std::string quotedName(const std::string& name) {
    std::string out = "\"";
    for (char c : name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string quotedText(const std::string& text) {
    std::string out = "'";
    for (char c : text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// The length a declared type allows: VARCHAR2(n), VARCHAR(n), CHAR(n) and their
// national forms; nullopt for every other type.
std::optional<long> declaredLength(std::string type) {
    // "varchar2(30 char)" gives 30, "NUMBER(10)" nullopt. The pattern takes at most nine digits,
    // so stol cannot overflow even a 32-bit long.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
    static const std::regex pattern(R"(^\s*N?(VARCHAR2|VARCHAR|CHAR|CHARACTER VARYING|CHARACTER)\s*\(\s*(\d{1,9})\s*(BYTE|CHAR)?\s*\))");
    std::smatch m;
    if (!std::regex_search(type, m, pattern)) return std::nullopt;
    return std::stol(m[2].str());
}

}  // namespace

// SQLite keeps any length in any column; Oracle refuses text longer than the
// column's declared length. Temporary triggers (of this connection only) check
// each such column of every table; they are made again when the schema changes.
void SqliteConnection::ensureLengthChecks() {
    // The main version changes when a table does. The temp version is compared as well because the
    // triggers live in the temp schema: when a rollback undoes their creation, its version goes
    // back too, the pair no longer matches and they are made again.
    const auto version = std::make_pair(pragmaNumber(db_, "PRAGMA main.schema_version"),
                                        pragmaNumber(db_, "PRAGMA temp.schema_version"));
    if (version == lengthChecksFor_) return;

    std::vector<std::string> tables;
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT name FROM main.sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'",
                           -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW)
            tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)));
        sqlite3_finalize(s);
    }
    std::string script;
    {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, "SELECT name FROM temp.sqlite_master WHERE type = 'trigger' AND name LIKE 'ora_length %'",
                           -1, &s, nullptr);
        // The triggers of the previous round go first, since CREATE TRIGGER fails on a name
        // already taken.
        while (s && sqlite3_step(s) == SQLITE_ROW)
            script += "DROP TRIGGER temp." + quotedName(reinterpret_cast<const char*>(sqlite3_column_text(s, 0))) + ";";
        sqlite3_finalize(s);
    }
    for (const std::string& table : tables) {
        std::string checks, columns;
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, ("PRAGMA main.table_info(" + quotedName(table) + ")").c_str(), -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
            const auto length = type ? declaredLength(type) : std::nullopt;
            if (!name || !length) continue;
            const std::string message = valueTooLargeMessage(oracleColumnName({}, table, name), *length);
            // For a column C of VARCHAR2(30) this adds a SELECT that raises WHERE length(NEW."C")
            // > 30: 30 characters pass and 31 are refused. A NULL has a NULL length, so the
            // condition is not true and it passes. ABORT undoes the statement, not the
            // transaction.
            checks += " SELECT RAISE(ABORT, " + quotedText(message) + ") WHERE length(NEW." + quotedName(name) +
                      ") > " + std::to_string(*length) + ";";
            columns += (columns.empty() ? "" : ", ") + quotedName(name);
        }
        sqlite3_finalize(s);
        if (checks.empty()) continue;
        script += "CREATE TEMP TRIGGER " + quotedName("ora_length i " + table) + " BEFORE INSERT ON main." +
                  quotedName(table) + " BEGIN" + checks + " END;";
        // UPDATE OF limits the trigger to updates that assign one of the checked columns; other
        // updates do not pay for it.
        script += "CREATE TEMP TRIGGER " + quotedName("ora_length u " + table) + " BEFORE UPDATE OF " + columns +
                  " ON main." + quotedName(table) + " BEGIN" + checks + " END;";
    }
    if (!script.empty()) exec(script.c_str());
    // Read again, because the script itself raised the temp version; the pair from the start would
    // never match. If exec throws, the old pair stays and the next write tries again.
    lengthChecksFor_ = std::make_pair(pragmaNumber(db_, "PRAGMA main.schema_version"),
                                      pragmaNumber(db_, "PRAGMA temp.schema_version"));
}

void SqliteConnection::runScript(const std::string& nativeScript) {
    char* err = nullptr;
    // SQLite stops at the first statement that fails. Without an open transaction, those before it
    // are already committed.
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
    // where a rollback goes back to, keeping the sequences' positions
    exec("SAVEPOINT vorna_keep_sequences");
    // Set only once the savepoint exists. A transaction opened by a script has none, and rollback
    // then takes the plain ROLLBACK.
    keepPoint_ = true;
}

void SqliteConnection::commit() {
    if (inTransaction()) {
        // If COMMIT fails, the exception skips the two lines after the block, so the store still
        // knows its draws and a rollback can keep them.
        sequences_->keepPositions();
        exec("COMMIT");
    }
    sequences_->transactionEnded();
    keepPoint_ = false;
}

void SqliteConnection::rollback() {
    if (inTransaction()) {
        if (sequences_->drewInTransaction() && keepPoint_) {
            // undo the rest, keep the numbers handed out, under the same lock
            exec("ROLLBACK TO vorna_keep_sequences");
            // ROLLBACK TO leaves the transaction open, so there is still one to write the
            // positions in.
            sequences_->keepPositions();
            exec("COMMIT");
        } else {
            exec("ROLLBACK");
        }
    }
    // Also reached when SQLite has already ended the transaction by itself, as it does after some
    // errors.
    sequences_->transactionEnded();
    keepPoint_ = false;
}

bool SqliteConnection::inTransaction() const { return sqlite3_get_autocommit(db_) == 0; }

Value SqliteConnection::sessionValue(const std::string& key) const {
    auto it = session_.find(key);
    // An unknown key gives an empty Value rather than an error.
    return it == session_.end() ? Value() : it->second;
}

void SqliteConnection::setSessionValue(const std::string& key, Value value) { session_[key] = std::move(value); }

}  // namespace vorna::db::sqlite
