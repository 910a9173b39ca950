#include "platform/db/backends/postgres/pg_connection.h"

#include "platform/db/backends/postgres/pg_error.h"
#include "platform/db/backends/postgres/pg_result.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include <libpq-fe.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <memory>

namespace vorna::db::postgres {
namespace {

constexpr unsigned kUnknownOid = 0, kInt8Oid = 20, kFloat8Oid = 701, kTimestampOid = 1114, kByteaOid = 17;

// A client-side margin over the server's statement timeout: the server
// cancels a slow statement itself; only a server that answers nothing at all
// is given up by the client.
constexpr int kClientMarginMs = 2000;

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

bool ok(const PGresult* r) {
    const auto s = PQresultStatus(r);
    return s == PGRES_TUPLES_OK || s == PGRES_COMMAND_OK;
}

// The statement timeout setting in seconds; 0 (the default) waits for ever.
int statementTimeoutSeconds() {
    const char* v = std::getenv("VORNA_DB_STATEMENT_TIMEOUT");
    if (!v || !*v) return 0;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (*end || n < 0 || n > 86400) return 0;
    return static_cast<int>(n);
}

}  // namespace

PgConnection::PgConnection(const std::string& url) : url_(url) {
    // libpq's own message for a URL it cannot read quotes the URL, password and all.
    char* parseError = nullptr;
    PQconninfoOption* options = PQconninfoParse(url.c_str(), &parseError);
    if (parseError) PQfreemem(parseError);
    if (!options)
        throw DbError(ErrorCategory::Connection, engineText(Text::PgUnreadableUrl));
    PQconninfoFree(options);

    // Defaults first, the URL last: what the URL says wins. A server that does
    // not answer fails the connect, and a dead peer is noticed by keepalives.
    const char* keywords[] = {"connect_timeout", "keepalives", "keepalives_idle", "keepalives_interval",
                              "keepalives_count", "dbname", nullptr};
    const char* values[] = {"10", "1", "30", "10", "3", url.c_str(), nullptr};
    conn_ = PQconnectdbParams(keywords, values, 1);
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        // libpq's message names host and user, never the password.
        std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        PQfinish(conn_);
        conn_ = nullptr;
        throw DbError(ErrorCategory::Connection, engineText(Text::CannotConnectPg, {message}));
    }
    timeoutSeconds_ = statementTimeoutSeconds();
    try {
        exec("SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, YMD'; SET client_min_messages = warning");
        if (timeoutSeconds_ > 0) exec(("SET statement_timeout = " + std::to_string(timeoutSeconds_ * 1000)).c_str());
        ResultPtr r(PQexec(conn_, "SELECT upper(current_user)"));
        if (!ok(r.get())) throw makeError(conn_, r.get(), "SELECT upper(current_user)");
        user_ = PQgetvalue(r.get(), 0, 0);
    } catch (...) {
        PQfinish(conn_);
        throw;
    }
}

PgConnection::~PgConnection() { PQfinish(conn_); }

bool PgConnection::alive() const { return PQstatus(conn_) == CONNECTION_OK; }

// One result, as soon as libpq has it: in pipeline mode, the sync's.
PGresult* PgConnection::nextResult() {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutSeconds_ * 1000 + kClientMarginMs);
    while (PQisBusy(conn_)) {
        pollfd fd{PQsocket(conn_), POLLIN, 0};
        int wait = -1;
        if (timeoutSeconds_ > 0) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
            wait = left > 0 ? static_cast<int>(left) : 0;
        }
        const int ready = fd.fd < 0 ? -1 : ::poll(&fd, 1, wait);
        if (ready == 0) {
            ::shutdown(PQsocket(conn_), SHUT_RDWR);
            PQconsumeInput(conn_);
            throw DbError(ErrorCategory::Connection, engineText(Text::PgNoAnswer, {std::to_string(timeoutSeconds_)}));
        }
        if (ready < 0 && errno == EINTR) continue;
        if (!PQconsumeInput(conn_)) break;
    }
    return PQgetResult(conn_);
}

PGresult* PgConnection::awaitResult() {
    const bool bounded = timeoutSeconds_ > 0;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutSeconds_ * 1000 + kClientMarginMs);
    PGresult* kept = nullptr;
    for (;;) {
        while (PQisBusy(conn_)) {
            pollfd fd{PQsocket(conn_), POLLIN, 0};
            int wait = -1;
            if (bounded) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      deadline - std::chrono::steady_clock::now()).count();
                wait = left > 0 ? static_cast<int>(left) : 0;
            }
            const int ready = fd.fd < 0 ? -1 : ::poll(&fd, 1, wait);
            if (ready == 0) {
                // The server answers nothing: give the connection up, so that
                // the caller is not held for ever (a cancel would wait as well).
                ::shutdown(PQsocket(conn_), SHUT_RDWR);
                PQconsumeInput(conn_);
                while (PGresult* r = PQgetResult(conn_)) PQclear(r);
                PQclear(kept);
                throw DbError(ErrorCategory::Connection,
                              engineText(Text::PgNoAnswer, {std::to_string(timeoutSeconds_)}));
            }
            if (ready < 0 && errno == EINTR) continue;
            if (!PQconsumeInput(conn_)) break;
        }
        PGresult* r = PQgetResult(conn_);
        if (!r) break;
        // keep the first failure, or else the last result
        if (kept && !ok(kept) && PQresultStatus(kept) != PGRES_EMPTY_QUERY) {
            PQclear(r);
        } else {
            PQclear(kept);
            kept = r;
        }
        if (PQstatus(conn_) != CONNECTION_OK) break;
    }
    return kept;
}

void PgConnection::exec(const char* sql) {
    if (!PQsendQuery(conn_, sql)) throw makeError(conn_, nullptr, sql);
    ResultPtr r(awaitResult());
    if (!r || !ok(r.get())) throw makeError(conn_, r.get(), sql);
}

std::unique_ptr<BackendResult> PgConnection::run(const std::string& nativeSql, std::span<const Value> params) {
    const std::size_t n = params.size();
    std::vector<unsigned> types(n, kUnknownOid);
    std::vector<std::string> texts(n);
    std::vector<const char*> values(n, nullptr);
    std::vector<int> lengths(n, 0), formats(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const Value& v = params[i];
        if (v.isNull()) continue;
        if (v.isInteger()) types[i] = kInt8Oid;
        else if (v.isFloat()) types[i] = kFloat8Oid;
        else if (v.isDateTime()) types[i] = kTimestampOid;
        // Text goes untyped, so the server converts it as Oracle would ('5' = 5).
        if (v.isBytes()) {
            types[i] = kByteaOid;
            const Bytes& b = std::get<Bytes>(v.storage());
            texts[i].assign(b.begin(), b.end());
            formats[i] = 1;
            lengths[i] = static_cast<int>(b.size());
        } else {
            texts[i] = v.isFloat() ? formatFloat(v.asFloat()) : v.asString();
            // libpq sends text up to its first NUL: the rest would be lost unseen.
            if (v.isText() && texts[i].find('\0') != std::string::npos)
                throw DbError(ErrorCategory::Conversion, engineText(Text::TextHoldsNul), nativeSql);
            lengths[i] = static_cast<int>(texts[i].size());
        }
        values[i] = texts[i].c_str();
    }
    if (!alive()) throw lost(nativeSql);

    // Oracle undoes only the failed statement; PostgreSQL would abort the whole
    // transaction, so each statement inside one gets a savepoint of its own.
    // The savepoint, the statement and the release go in one round trip.
    const bool guard = inTransaction();
    ResultPtr r;
    bool sent = false;
    const bool pipelined = guard && PQenterPipelineMode(conn_) == 1;
    if (pipelined) {
        sent = PQsendQueryParams(conn_, "SAVEPOINT vorna_statement", 0, nullptr, nullptr, nullptr, nullptr, 0) &&
               PQsendQueryParams(conn_, nativeSql.c_str(), static_cast<int>(n), reinterpret_cast<const Oid*>(types.data()),
                                 values.data(), lengths.data(), formats.data(), 0) &&
               PQsendQueryParams(conn_, "RELEASE SAVEPOINT vorna_statement", 0, nullptr, nullptr, nullptr, nullptr, 0) &&
               PQpipelineSync(conn_);
        if (sent) {
            // the savepoint's result, the statement's, the release's, the sync
            ResultPtr savepoint(awaitResult());
            r.reset(awaitResult());
            ResultPtr release(awaitResult());
            ResultPtr sync(nextResult());
            if (savepoint && !ok(savepoint.get()) && (!r || ok(r.get()))) r = std::move(savepoint);
        }
        PQexitPipelineMode(conn_);
    } else {
        if (guard) exec("SAVEPOINT vorna_statement");
        sent = PQsendQueryParams(conn_, nativeSql.c_str(), static_cast<int>(n), reinterpret_cast<const Oid*>(types.data()),
                                 values.data(), lengths.data(), formats.data(), 0);
        if (sent) r.reset(awaitResult());
    }
    if (!r || !ok(r.get())) {
        DbError e = r && PQresultStatus(r.get()) == PGRES_EMPTY_QUERY
                        ? DbError(ErrorCategory::Statement, "empty statement", nativeSql)
                        : makeError(conn_, r.get(), nativeSql);
        // the original error is what the caller must see, whatever the undo does
        if (guard && alive() && PQtransactionStatus(conn_) == PQTRANS_INERROR) {
            try {
                exec("ROLLBACK TO SAVEPOINT vorna_statement");
            } catch (const DbError&) {
            }
        }
        throw e;
    }
    if (guard && !pipelined) exec("RELEASE SAVEPOINT vorna_statement");
    return std::make_unique<PgResult>(r.release());
}

DbError PgConnection::lost(const std::string& statement) const {
    return DbError(ErrorCategory::Connection, engineText(Text::PgConnectionLost), statement);
}

void PgConnection::runScript(const std::string& nativeScript) { exec(nativeScript.c_str()); }

void PgConnection::begin() {
    if (inTransaction()) throw DbError(ErrorCategory::Usage, "a transaction is already active");
    if (!alive()) throw lost("BEGIN");
    exec("BEGIN");
}

void PgConnection::commit() {
    if (!alive()) throw lost("COMMIT");
    if (inTransaction()) exec("COMMIT");
}

// On a lost connection the server has already undone the transaction: nothing
// to do, and the error that told of the loss stays the one reported.
void PgConnection::rollback() {
    if (alive() && inTransaction()) exec("ROLLBACK");
}

bool PgConnection::inTransaction() const {
    if (!alive()) return false;
    const auto s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

}  // namespace vorna::db::postgres
