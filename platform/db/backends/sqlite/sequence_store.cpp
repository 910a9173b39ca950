/*
 * Keeps named, persistent number sequences in a table of the main database, or in a side file when
 * one exists and the database has no such table. Inside a write transaction next() draws on the
 * main connection; otherwise it commits the draw on a second connection first. The last value
 * handed out per name is also remembered in memory, so a rollback in the database does not make a
 * number come out twice. keepPositions() writes those remembered values back for names drawn
 * within a transaction.
 */
#include "platform/db/backends/sqlite/sequence_store.h"

#include "platform/db/backends/sqlite/sqlite_error.h"
#include "platform/db/texts.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

namespace vorna::db::sqlite {
namespace {

struct StmtDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Stmt = std::unique_ptr<sqlite3_stmt, StmtDeleter>;

// On an error SQLite leaves the statement null, so throwing here leaks nothing.
Stmt prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
    if (rc != SQLITE_OK) throw makeError(db, rc, sql);
    return Stmt(s);
}

void exec(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw makeError(db, sqlite3_errcode(db), sql);
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

DbError unknownSequence(const std::string& name) {
    return DbError(ErrorCategory::Statement, oraclePrefix(2289) + "sequence does not exist (" + name + ")", {}, {},
                   2289);
}

bool hasTable(sqlite3* db) {
    Stmt s = prepare(db, "SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = 'ora_sequence'");
    return sqlite3_step(s.get()) == SQLITE_ROW;
}

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS main.ora_sequence ("
    " name TEXT PRIMARY KEY, last_value INTEGER NOT NULL, increment INTEGER NOT NULL)";

sqlite3* openFile(const std::string& path, bool create) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0), nullptr);
    // the side file named, SQLite's words for the technical details
    if (rc != SQLITE_OK) {
        // SQLite usually supplies a handle even when opening fails. The message belongs to it and
        // must be copied before the close.
        const std::string raw = sqlite3_errmsg(db);
        sqlite3_close(db);
        throw DbError(ErrorCategory::Connection, engineText(Text::CannotOpenSequenceFile, {path}), {}, raw, 0, "58030");
    }
    // SQLite can open a write-protected file read-only although writing was asked for, so a
    // successful open still needs this check.
    if (sqlite3_db_readonly(db, "main") == 1) {
        sqlite3_close(db);
        throw DbError(ErrorCategory::Connection, engineText(Text::SequenceFileReadOnly, {path}), {},
                      sqlite3_errstr(SQLITE_READONLY), 0, "25006");
    }
    // Waits up to ten seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db, 10000);
    return db;
}

}  // namespace

// The main connection is borrowed: the destructor closes only own_ and legacy_. An in-memory
// database has no side file, and an error while looking for one counts as its absence.
SequenceStore::SequenceStore(sqlite3* main, const std::string& path) : main_(main), path_(path) {
    if (path == ":memory:") return;
    const std::string side = path + "-seq";
    std::error_code ec;
    if (!std::filesystem::exists(side, ec)) return;
    if (hasTable(main_)) mergeSideFile(side);
    else legacy_ = openFile(side, false);  // a database of an earlier build: as before
}

SequenceStore::~SequenceStore() {
    sqlite3_close(own_);
    sqlite3_close(legacy_);
}

// Reads every position and closes the side file before writing to the main database. The rename
// comes only after the commit, so a merge that fails is tried again at the next open.
void SequenceStore::mergeSideFile(const std::string& side) {
    std::vector<std::tuple<std::string, std::int64_t, std::int64_t>> positions;
    {
        sqlite3* file = openFile(side, false);
        // Declared before the statement so that it is destroyed after it; sqlite3_close refuses a
        // connection with unfinalized statements.
        std::unique_ptr<sqlite3, int (*)(sqlite3*)> closer(file, sqlite3_close);
        Stmt s = prepare(file, "SELECT name, last_value, increment FROM ora_sequence");
        while (sqlite3_step(s.get()) == SQLITE_ROW)
            positions.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0)),
                                   sqlite3_column_int64(s.get(), 1), sqlite3_column_int64(s.get(), 2));
    }
    exec(main_, "BEGIN IMMEDIATE");
    try {
        // For a name already in the table the larger position wins and the table's increment
        // stays: 40 here and 55 in the side file give 55. Merging the same file twice therefore
        // changes nothing.
        Stmt s = prepare(main_,
                         "INSERT INTO main.ora_sequence (name, last_value, increment) VALUES (?1, ?2, ?3) "
                         "ON CONFLICT (name) DO UPDATE SET last_value = MAX(last_value, excluded.last_value)");
        for (const auto& [name, last, increment] : positions) {
            sqlite3_reset(s.get());
            sqlite3_bind_text(s.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(s.get(), 2, last);
            sqlite3_bind_int64(s.get(), 3, increment);
            if (sqlite3_step(s.get()) != SQLITE_DONE) throw makeError(main_, sqlite3_errcode(main_), "merge sequences");
        }
        // This resets the smart pointer and so finalizes the statement, unlike the sqlite3_reset
        // in the loop.
        s.reset();
        exec(main_, "COMMIT");
    } catch (...) {
        sqlite3_exec(main_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // no later open reads it again; kept, not deleted, for whoever looks for it
    std::rename(side.c_str(), (side + ".merged").c_str());
}

// Continues from the larger of the stored position and the last value handed out. If a rollback
// put the row back to 10 after 12 was given out, an increment of 1 yields 13, not 11. Names are
// matched in lower case, as they are stored.
std::int64_t SequenceStore::drawOn(sqlite3* db, const std::string& name) {
    const std::string key = lower(name);
    const auto known = handedOut_.find(key);
    Stmt s = prepare(db,
                     "UPDATE main.ora_sequence SET last_value = MAX(last_value, ?2) + increment"
                     " WHERE name = ?1 RETURNING last_value");
    sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    // Without a remembered value the smallest integer is bound, so the stored position decides.
    if (known != handedOut_.end()) sqlite3_bind_int64(s.get(), 2, known->second);
    else sqlite3_bind_int64(s.get(), 2, INT64_MIN);
    const int rc = sqlite3_step(s.get());
    // Finishing without a row means that the UPDATE matched no sequence of this name.
    if (rc == SQLITE_DONE) throw unknownSequence(name);
    if (rc != SQLITE_ROW) throw makeError(db, rc, "nextval");
    const std::int64_t value = sqlite3_column_int64(s.get(), 0);
    // Remembered before any commit, so a failed commit leaves a gap rather than a repeated number.
    handedOut_[key] = value;
    return value;
}

std::int64_t SequenceStore::next(const std::string& name) {
    if (legacy_) {
        // One statement in autocommit: atomic across processes sharing the side file.
        Stmt s = prepare(legacy_,
                         "UPDATE ora_sequence SET last_value = last_value + increment"
                         " WHERE name = lower(?1) RETURNING last_value");
        sqlite3_bind_text(s.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        const int rc = sqlite3_step(s.get());
        if (rc == SQLITE_ROW) return sqlite3_column_int64(s.get(), 0);
        if (rc == SQLITE_DONE) throw unknownSequence(name);
        throw makeError(legacy_, rc, "nextval");
    }
    // Only a positive answer is kept; while the table is missing, each call looks again and finds
    // one created later.
    if (!tableSeen_ && !(tableSeen_ = hasTable(main_))) throw unknownSequence(name);
    // In a write transaction of the main connection: there, and kept at its end.
    if (path_ == ":memory:" || sqlite3_txn_state(main_, "main") == SQLITE_TXN_WRITE) {
        // A second connection could not see an in-memory database, and in a file it would wait for
        // the write lock that main_ itself holds.
        const std::int64_t value = drawOn(main_, name);
        // With autocommit off the draw can still be rolled back, so the name is noted for
        // keepPositions().
        if (sqlite3_get_autocommit(main_) == 0) drawn_.insert(lower(name));
        return value;
    }
    // Otherwise committed on a connection of its own before it is handed out.
    if (!own_) own_ = openFile(path_, false);
    // Takes the write lock at once, so waiting for other writers happens here. After the commit a
    // rollback on main_ cannot undo the draw.
    exec(own_, "BEGIN IMMEDIATE");
    try {
        const std::int64_t value = drawOn(own_, name);
        exec(own_, "COMMIT");
        return value;
    } catch (...) {
        sqlite3_exec(own_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

// Creates the table on first use in the main database; in side-file mode it must already exist.
void SequenceStore::create(const std::string& name, std::int64_t start, std::int64_t increment) {
    sqlite3* db = legacy_ ? legacy_ : main_;
    if (!legacy_) exec(main_, kCreateTable);
    Stmt s = prepare(db, legacy_ ? "INSERT INTO ora_sequence(name, last_value, increment) VALUES (lower(?1), ?2, ?3)"
                                 : "INSERT INTO main.ora_sequence(name, last_value, increment) VALUES (lower(?1), ?2, ?3)");
    sqlite3_bind_text(s.get(), 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
    // Drawing adds the increment first, so the position starts one step back: start 100 with
    // increment 5 stores 95, and the first draw returns 100.
    sqlite3_bind_int64(s.get(), 2, start - increment);
    sqlite3_bind_int64(s.get(), 3, increment);
    const int rc = sqlite3_step(s.get());
    if (rc != SQLITE_DONE) {
        // The extended code tells a name already taken from other constraint failures.
        if (sqlite3_extended_errcode(db) == SQLITE_CONSTRAINT_PRIMARYKEY)
            throw DbError(ErrorCategory::Statement,
                          oraclePrefix(955) + "name is already used by an existing object (" + name + ")", {}, {}, 955);
        throw makeError(db, rc, "create sequence");
    }
}

// Raises rows that lie behind the values handed out: a row back at 10 after 12 was drawn is set to
// 12. Rows at or beyond their value are left alone, so a repeated call does no harm.
void SequenceStore::keepPositions() {
    if (drawn_.empty()) return;
    Stmt s = prepare(main_, "UPDATE main.ora_sequence SET last_value = ?2 WHERE name = ?1 AND last_value < ?2");
    for (const std::string& key : drawn_) {
        sqlite3_reset(s.get());
        sqlite3_bind_text(s.get(), 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        // The entry exists, because drawOn() stores it before next() adds the name to drawn_.
        sqlite3_bind_int64(s.get(), 2, handedOut_[key]);
        if (sqlite3_step(s.get()) != SQLITE_DONE) throw makeError(main_, sqlite3_errcode(main_), "keep sequences");
    }
}

}  // namespace vorna::db::sqlite
