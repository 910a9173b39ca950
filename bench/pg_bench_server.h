#pragma once
// A database of its own on the PostgreSQL server the benchmarks are given
// (VORNA_BENCH_PG_URL, else VORNA_TEST_PG_URL as scripts/with-postgres.sh
// sets it), with the host schema; dropped again at the end.
#include "host/database/host_database.h"
#include "platform/db/connection.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace vorna::bench {

inline std::string serverUrl() {
    for (const char* name : {"VORNA_BENCH_PG_URL", "VORNA_TEST_PG_URL"})
        if (const char* url = std::getenv(name); url && *url) return url;
    return {};
}

// The same server with another database: postgresql://who@host/DB?options.
inline std::string withDatabase(const std::string& url, const std::string& database) {
    const std::size_t authority = url.find("://") + 3;
    const std::size_t query = url.find('?', authority);
    const std::size_t end = query == std::string::npos ? url.size() : query;
    const std::size_t slash = url.find('/', authority);
    if (slash == std::string::npos || slash > end) return url.substr(0, end) + "/" + database + url.substr(end);
    return url.substr(0, slash + 1) + database + url.substr(end);
}

inline void execOrThrow(PGconn* conn, const std::string& sql) {
    PGresult* r = PQexec(conn, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    const std::string message = ok ? "" : PQresultErrorMessage(r);
    PQclear(r);
    if (!ok) throw std::runtime_error(sql + ": " + message);
}

struct PgBenchDatabase {
    std::string adminUrl;
    std::string url;
    std::string database;

    // `prefix` names the program: its databases are told apart by the process id.
    PgBenchDatabase(std::string admin, const std::string& prefix)
        : adminUrl(std::move(admin)), database(prefix + "_" + std::to_string(::getpid())) {
        PGconn* conn = PQconnectdb(adminUrl.c_str());
        if (PQstatus(conn) != CONNECTION_OK) {
            const std::string message = PQerrorMessage(conn);
            PQfinish(conn);
            throw std::runtime_error(message);
        }
        execOrThrow(conn, "CREATE DATABASE " + database);
        PQfinish(conn);
        url = withDatabase(adminUrl, database);
        db::Connection c(db::openBackend(url));
        hostdb::createSchema(c);
    }
    ~PgBenchDatabase() {
        PGconn* conn = PQconnectdb(adminUrl.c_str());
        if (PQstatus(conn) == CONNECTION_OK)
            PQclear(PQexec(conn, ("DROP DATABASE IF EXISTS " + database + " WITH (FORCE)").c_str()));
        PQfinish(conn);
    }
    PgBenchDatabase(const PgBenchDatabase&) = delete;
    PgBenchDatabase& operator=(const PgBenchDatabase&) = delete;
};

}  // namespace vorna::bench
