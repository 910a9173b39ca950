#include "platform/db/backends/postgres/pg_connection.h"

#include "platform/db/backends/postgres/pg_error.h"
#include "platform/db/backends/postgres/pg_result.h"
#include "platform/db/error.h"

#include <libpq-fe.h>

#include <memory>

namespace vorna::db::postgres {
namespace {

constexpr unsigned kUnknownOid = 0, kInt8Oid = 20, kFloat8Oid = 701, kTimestampOid = 1114, kByteaOid = 17;

struct ResultDeleter {
    void operator()(PGresult* r) const { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

bool ok(const PGresult* r) {
    const auto s = PQresultStatus(r);
    return s == PGRES_TUPLES_OK || s == PGRES_COMMAND_OK;
}

}  // namespace

PgConnection::PgConnection(const std::string& url) : url_(url) {
    conn_ = PQconnectdb(url.c_str());
    if (!conn_ || PQstatus(conn_) != CONNECTION_OK) {
        // libpq's message names host and user, never the password.
        std::string message = conn_ ? PQerrorMessage(conn_) : "out of memory";
        PQfinish(conn_);
        conn_ = nullptr;
        throw DbError(ErrorCategory::Connection, "cannot connect to PostgreSQL: " + message);
    }
    try {
        exec("SET client_encoding = 'UTF8'; SET DateStyle = 'ISO, YMD'; SET client_min_messages = warning");
        ResultPtr r(PQexec(conn_, "SELECT upper(current_user)"));
        if (!ok(r.get())) throw makeError(conn_, r.get(), "SELECT upper(current_user)");
        user_ = PQgetvalue(r.get(), 0, 0);
    } catch (...) {
        PQfinish(conn_);
        throw;
    }
}

PgConnection::~PgConnection() { PQfinish(conn_); }

void PgConnection::exec(const char* sql) {
    ResultPtr r(PQexec(conn_, sql));
    if (!ok(r.get())) throw makeError(conn_, r.get(), sql);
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
            lengths[i] = static_cast<int>(texts[i].size());
        }
        values[i] = texts[i].c_str();
    }

    // Oracle undoes only the failed statement; PostgreSQL would abort the whole
    // transaction, so each statement inside one gets a savepoint of its own.
    const bool guard = inTransaction();
    if (guard) exec("SAVEPOINT vorna_statement");
    PGresult* raw = PQexecParams(conn_, nativeSql.c_str(), static_cast<int>(n),
                                 reinterpret_cast<const Oid*>(types.data()), values.data(), lengths.data(),
                                 formats.data(), 0);
    ResultPtr r(raw);
    if (!ok(r.get())) {
        DbError e = makeError(conn_, r.get(), nativeSql);
        if (guard && PQtransactionStatus(conn_) == PQTRANS_INERROR) exec("ROLLBACK TO SAVEPOINT vorna_statement");
        throw e;
    }
    if (guard) exec("RELEASE SAVEPOINT vorna_statement");
    return std::make_unique<PgResult>(r.release());
}

void PgConnection::runScript(const std::string& nativeScript) { exec(nativeScript.c_str()); }

void PgConnection::begin() {
    if (inTransaction()) throw DbError(ErrorCategory::Usage, "a transaction is already active");
    exec("BEGIN");
}

void PgConnection::commit() {
    if (inTransaction()) exec("COMMIT");
}

void PgConnection::rollback() {
    if (inTransaction()) exec("ROLLBACK");
}

bool PgConnection::inTransaction() const {
    const auto s = PQtransactionStatus(conn_);
    return s == PQTRANS_INTRANS || s == PQTRANS_INERROR || s == PQTRANS_ACTIVE;
}

}  // namespace vorna::db::postgres
