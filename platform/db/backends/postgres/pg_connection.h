#pragma once
#include "platform/db/backend.h"
#include "platform/db/error.h"

#include <chrono>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

struct pg_conn;
struct pg_result;

namespace vorna::db::postgres {

class PgConnection final : public BackendConnection {
public:
    explicit PgConnection(const std::string& url);
    ~PgConnection() override;

    BackendKind kind() const override { return BackendKind::Postgres; }
    std::unique_ptr<BackendResult> run(const std::string& nativeSql, std::span<const Value> params) override;
    void runScript(const std::string& nativeScript) override;
    void begin() override;
    void commit() override;
    void rollback() override;
    bool inTransaction() const override;
    void keepForSession(const std::string& nativeSql, std::span<const Value> values) override;
    std::string userName() const override { return user_; }
    std::string url() const override { return url_; }

private:
    void connect();  // a new session, set up as the engine runs one
    std::unique_ptr<BackendResult> runOnce(const std::string& nativeSql, std::span<const Value> params);
    struct Bound;
    bool send(const std::string& sql, const Bound& values);
    int sendTransactionState();
    void exec(const char* sql);
    void beginNow();
    pg_result* awaitResult();  // every result of the query sent; the first failure wins
    pg_result* nextResult();   // the next result alone
    void waitUntilReady(std::chrono::steady_clock::time_point deadline);
    std::chrono::steady_clock::time_point answerDeadline() const;
    bool alive() const;
    DbError lost(const std::string& statement) const;

    // A lost session is replaced through the same URL, with a short backoff,
    // and given back what was set in it (timeouts, role, language, company);
    // statements it kept parsed are parsed again when next run.
    bool reconnect(std::span<const int> delaysMs);
    void reconnectForNextAction(const std::string& statement);
    DbError afterLoss(const DbError& e, bool inTransaction);
    struct SessionStatement {
        std::string sql;
        std::vector<Value> values;
    };
    std::vector<SessionStatement> sessionStatements_;
    // The caller's transaction died with its session: what it runs next fails
    // until it ends the transaction (nothing of it reached the database), and
    // inTransaction() says so meanwhile, so that the caller does end it.
    bool lostTransaction_ = false;
    bool noAnswer_ = false;
    bool reconnecting_ = false;
    std::string lastConnectError_;  // libpq's words, for the technical details  // the session was given up on a server that answered nothing
    DbError tooLarge(const DbError& e, const std::string& nativeSql, std::span<const Value> params);

    // Statements kept parsed on the server, by text and parameter types.
    struct Prepared {
        std::string name;    // empty: run unnamed
        bool fresh = false;  // to be parsed with this run
    };
    static constexpr std::size_t kMostPrepared = 256, kMostRemembered = 1024;
    static std::string statementKey(const std::string& nativeSql, const std::vector<unsigned>& types);
    Prepared preparedFor(const std::string& key);
    std::unordered_map<std::string, std::string> prepared_;
    std::unordered_map<std::string, int> runsUnprepared_;
    long preparedCount_ = 0;
    bool beginPending_ = false;  // begun, BEGIN not yet sent

    std::string url_;
    std::string user_;
    pg_conn* conn_ = nullptr;
    int timeoutSeconds_ = 0;  // statement timeout; 0: none
    int lockSeconds_ = 0;     // lock timeout; 0: none
    // Through a transaction pooler (VORNA_DB_POOLER=transaction): no statement
    // kept parsed, nothing set for the session; each transaction states its
    // settings and the host session's identifier (vorna.sessao).
    bool pooled_ = false;
    std::string sessionId_;
};

}  // namespace vorna::db::postgres
