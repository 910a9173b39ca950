#pragma once
#include "platform/db/backend.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace vorna::db::sqlite {

class SequenceStore;

// A prepared statement kept for reuse; a result borrows it while it reads.
struct CachedStatement {
    std::string sql;
    sqlite3_stmt* stmt = nullptr;
    bool inUse = false;
};

class SqliteConnection final : public BackendConnection {
public:
    explicit SqliteConnection(const std::string& url);
    ~SqliteConnection() override;

    BackendKind kind() const override { return BackendKind::Sqlite; }
    std::unique_ptr<BackendResult> run(const std::string& nativeSql,
                                       std::span<const Value> params) override;
    void runScript(const std::string& nativeScript) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    std::string userName() const override { return user_; }
    std::string url() const override { return url_; }

    sqlite3* handle() const { return db_; }
    SequenceStore& sequences() { return *sequences_; }
    Value sessionValue(const std::string& key) const;
    void setSessionValue(const std::string& key, Value value);

    // Gives a statement back to the cache once its result is done with it.
    void release(CachedStatement* statement);

private:
    CachedStatement* acquire(const std::string& sql);
    void exec(const char* sql);
    void ensureLengthChecks();

    std::string url_;
    std::string user_;
    sqlite3* db_ = nullptr;
    std::unique_ptr<SequenceStore> sequences_;
    bool keepPoint_ = false;  // the transaction began with the savepoint a rollback keeps the sequences at
    std::map<std::string, Value> session_;
    std::list<CachedStatement> cache_;  // most recently used first
    std::pair<std::int64_t, std::int64_t> lengthChecksFor_{-1, -1};  // schema versions (main, temp) checked
};

}  // namespace vorna::db::sqlite
