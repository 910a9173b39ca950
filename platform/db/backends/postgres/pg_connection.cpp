#include "platform/db/backends/postgres/pg_connection.h"

#include "platform/db/backends/postgres/pg_error.h"
#include "platform/db/backends/postgres/pg_result.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include <libpq-fe.h>
#include <poll.h>
#include <unistd.h>
#include <sys/socket.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <memory>
#include <random>
#include <string_view>
#include <utility>

namespace vorna::db::postgres {
namespace {

constexpr unsigned kUnknownOid = 0, kInt8Oid = 20, kNumericOid = 1700, kTimestampOid = 1114, kByteaOid = 17;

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

// A setting in seconds from the environment: unset, empty or unreadable gives
// the default, 0 turns it off.
int secondsSetting(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    char* end = nullptr;
    const long n = std::strtol(v, &end, 10);
    if (*end || n < 0 || n > 86400) return fallback;
    return static_cast<int>(n);
}

// The identifier of a host session that goes through a transaction pooler:
// unguessable, so that no workstation states another's by chance.
std::string randomSessionId() {
    std::random_device random;
    static const char* hex = "0123456789abcdef";
    std::string id = "p";
    for (int i = 0; i < 24; ++i) id += hex[random() % 16];
    return id;
}

// Through a transaction pooler what a transaction set for the server session
// (a host routine's setting, a role) is undone before it commits, so that the
// next client of that server session does not inherit it.
constexpr const char* kForgetSessionState = "RESET ALL";

// A user waits at the screen for every statement: a few seconds, not minutes.
// A lock held by another workstation ends the wait first, with its own message.
constexpr int kDefaultStatementTimeoutSeconds = 10;
constexpr int kDefaultLockTimeoutSeconds = 5;


// Columns a statement assigns, with their value expressions: "INSERT INTO t
// (a, b) VALUES (x, y)" and "UPDATE t SET a = x, b = y ...". Names are folded
// as the server folds them. Empty when the statement is of another form.
struct Assigned {
    std::string table;
    std::vector<std::pair<std::string, std::string>> columns;
};

bool keywordAt(const std::string& s, std::size_t i, const char* word) {
    const std::size_t n = std::strlen(word);
    if (i + n > s.size() || (i > 0 && (std::isalnum(static_cast<unsigned char>(s[i - 1])) || s[i - 1] == '_')))
        return false;
    for (std::size_t k = 0; k < n; ++k)
        if (std::toupper(static_cast<unsigned char>(s[i + k])) != word[k]) return false;
    return i + n == s.size() || !(std::isalnum(static_cast<unsigned char>(s[i + n])) || s[i + n] == '_');
}

// Pieces of s split at commas outside parentheses and quotes, each trimmed;
// `stop` (a keyword) ends the text at the top level.
std::vector<std::string> topLevel(const std::string& s, const char* stop = nullptr) {
    std::vector<std::string> out(1);
    int depth = 0;
    char quote = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (depth == 0 && c == ',') {
            out.emplace_back();
            continue;
        } else if (depth == 0 && stop && keywordAt(s, i, stop)) {
            break;
        }
        out.back() += c;
    }
    for (auto& piece : out) {
        const auto b = piece.find_first_not_of(" \t\r\n");
        const auto e = piece.find_last_not_of(" \t\r\n");
        piece = b == std::string::npos ? std::string() : piece.substr(b, e - b + 1);
    }
    return out;
}

std::string folded(const std::string& name) {
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') return name.substr(1, name.size() - 2);
    std::string out = name;
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The text inside the parentheses that open at s[open].
std::string inParentheses(const std::string& s, std::size_t open, std::size_t* close = nullptr) {
    int depth = 0;
    char quote = 0;
    for (std::size_t i = open; i < s.size(); ++i) {
        const char c = s[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '\'' || c == '"') {
            quote = c;
        } else if (c == '(') {
            ++depth;
        } else if (c == ')' && --depth == 0) {
            if (close) *close = i;
            return s.substr(open + 1, i - open - 1);
        }
    }
    return {};
}

Assigned assignedColumns(const std::string& sql) {
    Assigned out;
    std::size_t i = sql.find_first_not_of(" \t\r\n");
    if (i == std::string::npos) return out;
    const auto word = [&](std::size_t from) {
        from = sql.find_first_not_of(" \t\r\n", from);
        std::size_t to = from;
        while (to < sql.size() && !std::isspace(static_cast<unsigned char>(sql[to])) && sql[to] != '(') ++to;
        return std::make_pair(from, to);
    };
    if (keywordAt(sql, i, "INSERT")) {
        auto [into, intoEnd] = word(i + 6);
        if (into == std::string::npos || !keywordAt(sql, into, "INTO")) return out;
        auto [t, tEnd] = word(intoEnd);
        if (t == std::string::npos) return out;
        out.table = sql.substr(t, tEnd - t);
        const std::size_t open = sql.find_first_not_of(" \t\r\n", tEnd);
        if (open == std::string::npos || sql[open] != '(') return out;
        std::size_t close = 0;
        const auto names = topLevel(inParentheses(sql, open, &close));
        const std::size_t values = sql.find_first_not_of(" \t\r\n", close + 1);
        if (values == std::string::npos || !keywordAt(sql, values, "VALUES")) return out;
        const std::size_t vOpen = sql.find('(', values);
        if (vOpen == std::string::npos) return out;
        const auto exprs = topLevel(inParentheses(sql, vOpen));
        if (exprs.size() != names.size()) return out;
        for (std::size_t k = 0; k < names.size(); ++k) out.columns.emplace_back(folded(names[k]), exprs[k]);
    } else if (keywordAt(sql, i, "UPDATE")) {
        auto [t, tEnd] = word(i + 6);
        if (t == std::string::npos) return out;
        out.table = sql.substr(t, tEnd - t);
        const std::size_t set = sql.find_first_not_of(" \t\r\n", tEnd);
        if (set == std::string::npos || !keywordAt(sql, set, "SET")) return out;
        for (const auto& piece : topLevel(sql.substr(set + 3), "WHERE")) {
            const auto eq = piece.find('=');
            if (eq == std::string::npos) continue;
            out.columns.emplace_back(folded(topLevel(piece.substr(0, eq)).front()), topLevel(piece.substr(eq + 1)).front());
        }
    }
    return out;
}

std::size_t characters(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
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
    // read once: a session that replaces a lost one gets the same
    timeoutSeconds_ = secondsSetting("VORNA_DB_STATEMENT_TIMEOUT", kDefaultStatementTimeoutSeconds);
    lockSeconds_ = secondsSetting("VORNA_DB_LOCK_TIMEOUT", kDefaultLockTimeoutSeconds);
    const char* pooler = std::getenv("VORNA_DB_POOLER");
    pooled_ = pooler && std::string_view(pooler) == "transaction";
    if (pooled_) sessionId_ = randomSessionId();
    connect();
}

void PgConnection::connect() {
    // Defaults first, the URL last: what the URL says wins. A server that does
    // not answer fails the connect, a dead peer of an idle connection is noticed
    // by keepalives, and data the peer never acknowledges drops the connection
    // (TCP user timeout, in milliseconds).
    const char* keywords[] = {"connect_timeout",  "keepalives",       "keepalives_idle", "keepalives_interval",
                              "keepalives_count", "tcp_user_timeout", "client_encoding", "dbname",
                              nullptr};
    const char* values[] = {"10", "1", "10", "5", "3", "10000", "UTF8", url_.c_str(), nullptr};
    pg_conn* conn = PQconnectdbParams(keywords, values, 1);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        // libpq's message names host and user, never the password.
        std::string message = conn ? PQerrorMessage(conn) : "out of memory";
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        PQfinish(conn);
        throw connectError(message);
    }
    PQfinish(conn_);
    conn_ = conn;
    noAnswer_ = false;
    beginPending_ = false;
    // the statements kept parsed went with the old session
    prepared_.clear();
    // The server's notices and warnings are not for the terminal the program
    // was started from; what matters to a user comes as an error.
    PQsetNoticeProcessor(conn_, [](void*, const char*) {}, nullptr);
    try {
        // through a transaction pooler each transaction states these instead
        if (!pooled_) {
            exec("SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, YMD'; SET client_min_messages = warning");
            exec(("SET statement_timeout = " + std::to_string(timeoutSeconds_ * 1000)).c_str());
            exec(("SET lock_timeout = " + std::to_string(lockSeconds_ * 1000)).c_str());
        }
        ResultPtr r(PQexec(conn_, "SELECT upper(current_user)"));
        if (!ok(r.get())) throw makeError(conn_, r.get(), "SELECT upper(current_user)");
        if (PQnfields(r.get()) != 1)
            throw DbError(ErrorCategory::Statement,
                          engineText(Text::ResultColumnCount, {std::to_string(PQnfields(r.get())), "1"}),
                          "SELECT upper(current_user)");
        if (PQntuples(r.get()) == 1) user_ = PQgetvalue(r.get(), 0, 0);
        // what the session was given before it was lost, in the order given
        if (!pooled_)
            for (const SessionStatement& kept : sessionStatements_) runOnce(kept.sql, kept.values);
    } catch (...) {
        PQfinish(conn_);
        conn_ = nullptr;
        throw;
    }
}

PgConnection::~PgConnection() { PQfinish(conn_); }

bool PgConnection::alive() const { return PQstatus(conn_) == CONNECTION_OK; }

// Waits until libpq can hand the next result over. A server that answers
// nothing within the statement timeout and a margin loses the connection, so
// that the caller is not held for ever (a cancel would wait as well).
void PgConnection::waitUntilReady(std::chrono::steady_clock::time_point deadline) {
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
            while (PGresult* r = PQgetResult(conn_)) PQclear(r);
            noAnswer_ = true;
            throw DbError(ErrorCategory::Connection, engineText(Text::PgNoAnswer, {std::to_string(timeoutSeconds_)}));
        }
        if (ready < 0 && errno == EINTR) continue;
        if (!PQconsumeInput(conn_)) break;
    }
}

std::chrono::steady_clock::time_point PgConnection::answerDeadline() const {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutSeconds_ * 1000 + kClientMarginMs);
}

// One result, as soon as libpq has it: in pipeline mode, the sync's.
PGresult* PgConnection::nextResult() {
    waitUntilReady(answerDeadline());
    return PQgetResult(conn_);
}

PGresult* PgConnection::awaitResult() {
    const auto deadline = answerDeadline();
    ResultPtr kept;
    for (;;) {
        waitUntilReady(deadline);
        PGresult* r = PQgetResult(conn_);
        if (!r) break;
        // keep the first failure, or else the last result
        if (kept && !ok(kept.get()) && PQresultStatus(kept.get()) != PGRES_EMPTY_QUERY) PQclear(r);
        else kept.reset(r);
        if (PQstatus(conn_) != CONNECTION_OK) break;
    }
    return kept.release();
}

void PgConnection::exec(const char* sql) {
    if (!PQsendQuery(conn_, sql)) throw makeError(conn_, nullptr, sql);
    ResultPtr r(awaitResult());
    if (!r || !ok(r.get())) throw makeError(conn_, r.get(), sql);
}

std::unique_ptr<BackendResult> PgConnection::run(const std::string& nativeSql, std::span<const Value> params) {
    if (lostTransaction_) throw lost(nativeSql);
    if (!alive()) reconnectForNextAction(nativeSql);
    const bool transaction = inTransaction();
    try {
        return runOnce(nativeSql, params);
    } catch (const DbError& e) {
        if (alive()) throw;
        throw afterLoss(e, transaction);
    }
}

// Values as libpq takes them, with their real types.
struct PgConnection::Bound {
    std::vector<unsigned> types;
    std::vector<std::string> texts;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;

    Bound(std::span<const Value> params, const std::string& nativeSql) {
        const std::size_t n = params.size();
        types.assign(n, kUnknownOid);
        texts.assign(n, {});
        values.assign(n, nullptr);
        lengths.assign(n, 0);
        formats.assign(n, 0);
        for (std::size_t i = 0; i < n; ++i) {
            const Value& v = params[i];
            if (v.isNull()) continue;
            if (v.isInteger()) types[i] = kInt8Oid;
            // NUMERIC, as Oracle's numbers are: a double precision value would have
            // the server compare a NUMERIC key as double precision, and no index
            // would find it.
            else if (v.isFloat()) types[i] = kNumericOid;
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
    }
    int count() const { return static_cast<int>(values.size()); }
    const Oid* oids() const { return reinterpret_cast<const Oid*>(types.data()); }
};

bool PgConnection::send(const std::string& sql, const Bound& b) {
    return PQsendQueryParams(conn_, sql.c_str(), b.count(), b.oids(), b.values.data(), b.lengths.data(),
                             b.formats.data(), 0) == 1;
}

// What each transaction states through a transaction pooler, in place of the
// session: its timeouts and settings, the host session's identifier, and what
// the host set in its session, newest last. Sent after the BEGIN; the number
// of results to read back.
int PgConnection::sendTransactionState() {
    const std::string statement = std::to_string(timeoutSeconds_ * 1000), lock = std::to_string(lockSeconds_ * 1000);
    const Value settings[] = {Value(statement), Value(lock), Value(sessionId_)};
    if (!send("SELECT set_config('statement_timeout', $1, true), set_config('lock_timeout', $2, true),"
              " set_config('DateStyle', 'ISO, YMD', true), set_config('client_min_messages', 'warning', true),"
              " set_config('vorna.sessao', $3, true)",
              Bound(settings, {})))
        return -1;
    for (const SessionStatement& kept : sessionStatements_)
        if (!send(kept.sql, Bound(kept.values, kept.sql))) return -1;
    return 1 + static_cast<int>(sessionStatements_.size());
}

std::unique_ptr<BackendResult> PgConnection::runOnce(const std::string& nativeSql, std::span<const Value> params) {
    const Bound bound(params, nativeSql);
    const std::size_t n = params.size();
    const std::vector<unsigned>& types = bound.types;
    const std::string key = statementKey(nativeSql, types);
    const Prepared plan = preparedFor(key);
    const auto sendStatement = [&] {
        return plan.name.empty() ? send(nativeSql, bound)
                                 : PQsendQueryPrepared(conn_, plan.name.c_str(), static_cast<int>(n),
                                                       bound.values.data(), bound.lengths.data(),
                                                       bound.formats.data(), 0) == 1;
    };

    // Oracle undoes only the failed statement; PostgreSQL would abort the whole
    // transaction, so each statement inside one gets a savepoint of its own,
    // except the first, which the transaction's own BEGIN goes with: undoing
    // it is undoing the transaction. The BEGIN or savepoint, the statement's
    // first parse, the statement itself and the release go in one round trip.
    // Through a transaction pooler a statement outside a transaction is one
    // of its own, so that it runs with what each transaction states.
    const bool implicit = pooled_ && !beginPending_ && !inTransaction();
    if (implicit) beginPending_ = true;
    bool opening = beginPending_;
    bool guard = !opening && inTransaction();
    ResultPtr r;
    bool sent = false;
    const bool pipelined = (opening || guard || plan.fresh) && PQenterPipelineMode(conn_) == 1;
    if (opening && !pipelined) {
        beginNow();
        opening = false;
        guard = !implicit;
    }
    const auto sendCommand = [this](const char* sql) {
        return PQsendQueryParams(conn_, sql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    };
    if (pipelined) {
        int stated = 0;
        sent = (!opening || sendCommand("BEGIN")) &&
               (!opening || !pooled_ || (stated = sendTransactionState()) >= 0) &&
               (!guard || sendCommand("SAVEPOINT vorna_statement")) &&
               (!plan.fresh || PQsendPrepare(conn_, plan.name.c_str(), nativeSql.c_str(), static_cast<int>(n),
                                             reinterpret_cast<const Oid*>(types.data()))) &&
               sendStatement() && (!guard || sendCommand("RELEASE SAVEPOINT vorna_statement")) &&
               (!implicit || (sendCommand(kForgetSessionState) && sendCommand("RESET ROLE") && sendCommand("COMMIT"))) &&
               PQpipelineSync(conn_);
        if (sent) {
            // the BEGIN's and what the transaction states, or the savepoint's;
            // the parse's, the statement's, the release's or commit's, the sync
            ResultPtr begin(opening ? awaitResult() : nullptr);
            ResultPtr state;
            for (int i = 0; i < stated; ++i) {
                ResultPtr one(awaitResult());
                if (!state || (ok(state.get()) && !ok(one.get()))) state = std::move(one);
            }
            ResultPtr savepoint(guard ? awaitResult() : nullptr);
            ResultPtr parse(plan.fresh ? awaitResult() : nullptr);
            r.reset(awaitResult());
            ResultPtr release(guard ? awaitResult() : nullptr);
            ResultPtr forget(implicit ? awaitResult() : nullptr), forgetRole(implicit ? awaitResult() : nullptr);
            ResultPtr commit(implicit ? awaitResult() : nullptr);
            if (forget && !ok(forget.get())) commit = std::move(forget);
            else if (forgetRole && !ok(forgetRole.get())) commit = std::move(forgetRole);
            ResultPtr sync(nextResult());
            // what failed first is what the caller sees
            if (commit && !ok(commit.get()) && r && ok(r.get())) r = std::move(commit);
            if (parse && !ok(parse.get())) r = std::move(parse);
            else if (parse) prepared_.emplace(key, plan.name);
            if (savepoint && !ok(savepoint.get())) r = std::move(savepoint);
            if (state && !ok(state.get())) r = std::move(state);
            if (begin && !ok(begin.get())) r = std::move(begin);
            else if (begin) beginPending_ = false;
        }
        PQexitPipelineMode(conn_);
    } else {
        if (guard) exec("SAVEPOINT vorna_statement");
        sent = sendStatement();
        if (sent) r.reset(awaitResult());
    }
    if (!r || !ok(r.get())) {
        DbError e = r && PQresultStatus(r.get()) == PGRES_EMPTY_QUERY
                        ? DbError(ErrorCategory::Statement, "empty statement", nativeSql)
                        : makeError(conn_, r.get(), nativeSql);
        // the original error is what the caller must see, whatever the undo does
        if (opening && alive()) {
            // nothing else was done in the transaction: it is begun again with the next statement
            try {
                if (PQtransactionStatus(conn_) != PQTRANS_IDLE) exec("ROLLBACK");
                beginPending_ = !implicit;
            } catch (const DbError&) {
            }
        } else if (guard && alive() && PQtransactionStatus(conn_) == PQTRANS_INERROR) {
            try {
                exec("ROLLBACK TO SAVEPOINT vorna_statement");
            } catch (const DbError&) {
            }
        }
        // A kept statement the server no longer has, or whose result changed
        // shape with its tables: forgotten, and the statement parsed afresh.
        if (!plan.name.empty() && !plan.fresh && (e.sqlstate() == "26000" || e.sqlstate() == "0A000") && alive() &&
            PQtransactionStatus(conn_) != PQTRANS_INERROR) {
            prepared_.erase(key);
            try {
                exec(("DEALLOCATE " + plan.name).c_str());
            } catch (const DbError&) {
            }
            return runOnce(nativeSql, params);
        }
        if (e.sqlstate() == "22001") throw tooLarge(e, nativeSql, params);
        throw e;
    }
    if (guard && !pipelined) exec("RELEASE SAVEPOINT vorna_statement");
    if (implicit && !pipelined) exec((std::string(kForgetSessionState) + "; RESET ROLE; COMMIT").c_str());
    return std::make_unique<PgResult>(r.release());
}

std::string PgConnection::statementKey(const std::string& nativeSql, const std::vector<unsigned>& types) {
    std::string key(reinterpret_cast<const char*>(types.data()), types.size() * sizeof(unsigned));
    key += nativeSql;
    return key;
}

// A statement is kept on the server from its second run on, so that one-off
// statements (a filter's typed text) cost nothing; the number kept is bounded.
PgConnection::Prepared PgConnection::preparedFor(const std::string& key) {
    // through a transaction pooler the next transaction may be on another server session
    if (pooled_) return {};
    if (const auto found = prepared_.find(key); found != prepared_.end()) return {found->second, false};
    if (prepared_.size() >= kMostPrepared) return {};
    if (runsUnprepared_.size() >= kMostRemembered) runsUnprepared_.clear();
    if (++runsUnprepared_[key] < 2) return {};
    runsUnprepared_.erase(key);
    return {"vorna_" + std::to_string(++preparedCount_), true};
}

// The server names no column when a text is too long for it; the statement
// and its values do. The column is named when one alone can be the one.
DbError PgConnection::tooLarge(const DbError& e, const std::string& nativeSql, std::span<const Value> params) {
    const std::string& message = e.backendMessage();
    const auto open = message.rfind('('), close = message.rfind(')');
    if (open == std::string::npos || close == std::string::npos || close <= open + 1) return e;
    const long maximum = std::strtol(message.c_str() + open + 1, nullptr, 10);
    const Assigned assigned = assignedColumns(nativeSql);
    if (maximum <= 0 || assigned.table.empty() || assigned.columns.empty() || !alive() ||
        PQtransactionStatus(conn_) == PQTRANS_INERROR)
        return e;

    const std::string max = std::to_string(maximum);
    const char* values[] = {assigned.table.c_str(), max.c_str()};
    ResultPtr r(PQexecParams(conn_,
                             "SELECT n.nspname, c.relname, a.attname FROM pg_attribute a"
                             " JOIN pg_class c ON c.oid = a.attrelid JOIN pg_namespace n ON n.oid = c.relnamespace"
                             " WHERE a.attrelid = to_regclass($1) AND a.attnum > 0 AND NOT a.attisdropped"
                             "   AND a.atttypmod - 4 = $2::int",
                             2, nullptr, values, nullptr, nullptr, 0));
    if (!r || PQresultStatus(r.get()) != PGRES_TUPLES_OK) return e;
    std::vector<std::pair<std::string, std::string>> candidates;  // column, its value expression
    std::string schema, table;
    for (int row = 0; row < PQntuples(r.get()); ++row) {
        schema = PQgetvalue(r.get(), row, 0);
        table = PQgetvalue(r.get(), row, 1);
        const std::string column = PQgetvalue(r.get(), row, 2);
        for (const auto& [name, expression] : assigned.columns)
            if (name == column) candidates.emplace_back(column, expression);
    }
    // several of that size: the one whose bound value is too long
    if (candidates.size() > 1) {
        std::vector<std::pair<std::string, std::string>> longer;
        for (const auto& candidate : candidates) {
            const std::string& x = candidate.second;
            if (x.size() < 2 || x[0] != '$' || x.find_first_not_of("0123456789", 1) != std::string::npos) continue;
            const std::size_t index = std::stoul(x.substr(1)) - 1;
            if (index < params.size() && params[index].isText() &&
                characters(params[index].asString()) > static_cast<std::size_t>(maximum))
                longer.push_back(candidate);
        }
        candidates = longer;
    }
    if (candidates.size() != 1) return e;
    return DbError(ErrorCategory::Statement,
                   valueTooLargeMessage(oracleColumnName(schema, table, candidates.front().first), maximum),
                   e.statement(), e.backendMessage(), 12899, e.sqlstate());
}

DbError PgConnection::lost(const std::string& statement) const {
    return DbError(ErrorCategory::Connection,
                   engineText(lostTransaction_ ? Text::PgTransactionLost : Text::PgConnectionLost), statement);
}

namespace {

// Right after a loss the server may be restarting: a few tries within
// seconds. On a later action one try and a short second chance, so that a
// user who tries again is not held.
constexpr int kAfterLossDelaysMs[] = {0, 250, 500, 1000, 2000};
constexpr int kNextActionDelaysMs[] = {0, 500};

}  // namespace

bool PgConnection::reconnect(std::span<const int> delaysMs) {
    if (reconnecting_) return false;
    reconnecting_ = true;
    bool back = false;
    for (const int delay : delaysMs) {
        if (delay > 0) ::usleep(static_cast<useconds_t>(delay) * 1000);
        try {
            connect();
            back = true;
            break;
        } catch (const DbError& e) {
            lastConnectError_ = e.backendMessage().empty() ? e.what() : e.backendMessage();
        }
    }
    reconnecting_ = false;
    return back;
}

void PgConnection::reconnectForNextAction(const std::string& statement) {
    if (!reconnect(kNextActionDelaysMs))
        throw DbError(ErrorCategory::Connection, engineText(Text::PgStillLost), statement, lastConnectError_);
}

// The error that tells of a loss, once the session was replaced if it could
// be: the user hears once that it was lost and is back, and what became of
// the operation. A transaction open at the loss is dead until its owner ends it.
DbError PgConnection::afterLoss(const DbError& e, bool inTransaction) {
    beginPending_ = false;
    // a server that answered nothing may still be frozen: not waited for now
    const bool back = !noAnswer_ && !reconnecting_ && reconnect(kAfterLossDelaysMs);
    if (inTransaction) lostTransaction_ = true;
    if (!back) return e;
    return DbError(ErrorCategory::Connection,
                   engineText(inTransaction ? Text::PgReconnectedNothingSaved : Text::PgReconnected), e.statement(),
                   e.backendMessage().empty() ? e.what() : e.backendMessage(), e.oracleCode(), e.sqlstate());
}

void PgConnection::keepForSession(const std::string& nativeSql, std::span<const Value> values) {
    // the newest call of the same statement is the one in force
    std::erase_if(sessionStatements_, [&](const SessionStatement& s) { return s.sql == nativeSql; });
    sessionStatements_.push_back({nativeSql, std::vector<Value>(values.begin(), values.end())});
}

void PgConnection::runScript(const std::string& nativeScript) {
    if (lostTransaction_) throw lost(nativeScript);
    if (!alive()) reconnectForNextAction(nativeScript);
    const bool transaction = inTransaction();
    try {
        if (beginPending_) beginNow();
        exec(nativeScript.c_str());
    } catch (const DbError& e) {
        if (alive()) throw;
        throw afterLoss(e, transaction);
    }
}

// The BEGIN is sent with the transaction's first statement, a round trip
// less for every transaction.
void PgConnection::begin() {
    if (inTransaction()) throw DbError(ErrorCategory::Usage, "a transaction is already active");
    if (!alive()) reconnectForNextAction("BEGIN");
    beginPending_ = true;
}

void PgConnection::beginNow() {
    beginPending_ = false;
    if (!pooled_) {
        exec("BEGIN");
        return;
    }
    // through a transaction pooler a transaction opened by a savepoint or a
    // script states what the session would hold, as one opened by a statement does
    if (PQenterPipelineMode(conn_) != 1) throw makeError(conn_, nullptr, "BEGIN");
    int stated = -1;
    const bool sent = PQsendQueryParams(conn_, "BEGIN", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
                      (stated = sendTransactionState()) >= 0 && PQpipelineSync(conn_) == 1;
    ResultPtr failed;
    if (sent)
        for (int i = 0; i <= stated; ++i) {
            ResultPtr one(awaitResult());
            if (!failed && (!one || !ok(one.get()))) failed = std::move(one);
        }
    if (sent) PQclear(nextResult());
    PQexitPipelineMode(conn_);
    if (sent && !failed) return;
    DbError e = makeError(conn_, failed.get(), "BEGIN");
    if (alive() && PQtransactionStatus(conn_) != PQTRANS_IDLE) {
        try {
            exec("ROLLBACK");
        } catch (const DbError&) {
        }
    }
    throw e;
}

void PgConnection::commit() {
    // the session, and the transaction with it, was lost before: nothing was written
    if (lostTransaction_) {
        const DbError e = lost("COMMIT");
        lostTransaction_ = false;
        throw e;
    }
    // nothing was run: nothing to commit
    if (std::exchange(beginPending_, false)) return;
    if (!alive()) throw lost("COMMIT");
    if (!inTransaction()) return;
    try {
        exec(pooled_ ? "RESET ALL; RESET ROLE; COMMIT" : "COMMIT");
    } catch (const DbError& e) {
        // the server answered: it did not commit
        if (alive()) throw;
        // The COMMIT went out and no answer came: written or not, only the
        // database can tell. A new session lets the caller read it back.
        if (!noAnswer_) reconnect(kAfterLossDelaysMs);
        throw DbError(ErrorCategory::Connection, engineText(Text::PgCommitInDoubt), "COMMIT",
                      e.backendMessage().empty() ? e.what() : e.backendMessage(), 0, std::string(kCommitInDoubt));
    }
}

// On a lost connection the server has already undone the transaction: nothing
// to do, and the error that told of the loss stays the one reported.
void PgConnection::rollback() {
    if (std::exchange(lostTransaction_, false)) {
        beginPending_ = false;
        return;
    }
    if (std::exchange(beginPending_, false)) return;
    if (alive() && inTransaction()) exec("ROLLBACK");
}

bool PgConnection::inTransaction() const {
    if (lostTransaction_) return true;
    if (!alive()) return false;
    if (beginPending_) return true;
    const auto s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

}  // namespace vorna::db::postgres
