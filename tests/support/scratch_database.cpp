/*
 * Gives a test a database of its own and removes it when the object goes. On SQLite that is a
 * fresh temporary folder with one file; on PostgreSQL the constructor creates a database through
 * the admin URL, and urlAs adds login roles whose names begin with the database's. Administrative
 * statements go through pgExec, and the URLs handed out are the admin URL rewritten by
 * withDatabase. The destructor undoes it from what the object recorded: folder, database name and
 * roles.
 */
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vorna::test {
namespace {

// Connects anew for each statement and throws on failure, so no connection is held between calls.
void pgExec(const std::string& url, const std::string& sql) {

    PGconn* conn = PQconnectdb(url.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot connect to the test server: " + message);
    }
    PGresult* r = PQexec(conn, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    // Copied before PQfinish, which frees the text libpq returned.
    std::string message = ok ? "" : PQerrorMessage(conn);
    PQclear(r);
    PQfinish(conn);
    if (!ok) throw std::runtime_error(sql + ": " + message);
}

// The process id separates test programs running side by side, the counter the databases of one
// program: 4711_0, then 4711_1.
std::string uniqueSuffix() {
    static std::atomic<int> counter{0};
    return std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

}  // namespace

std::string pgUrl() {
    const char* url = std::getenv("VORNA_TEST_PG_URL");
    return url ? url : "";
}

// Replaces the database (and optionally the user) of a libpq URI.
std::string withDatabase(const std::string& url, const std::string& database, const std::string& user) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        std::string out = url + " dbname=" + database;
        if (!user.empty()) out += " user=" + user;
        return out;
    }
    const auto authorityStart = scheme + 3;
    auto pathStart = url.find('/', authorityStart);
    const auto queryStart = url.find('?', authorityStart);
    // A slash after the question mark belongs to a parameter, as in ?host=/run, and starts no
    // path.
    if (pathStart == std::string::npos || (queryStart != std::string::npos && pathStart > queryStart))
        pathStart = queryStart == std::string::npos ? url.size() : queryStart;
    std::string authority = url.substr(authorityStart, pathStart - authorityStart);
    if (!user.empty()) {
        const auto at = authority.find('@');
        // A new user replaces all before the @, password included: ana:pw@host becomes role@host.
        authority = user + (at == std::string::npos ? "@" + authority : authority.substr(at));
    }
    const std::string rest = queryStart == std::string::npos ? "" : url.substr(queryStart);
    return url.substr(0, authorityStart) + authority + "/" + database + rest;
}



bool ScratchDatabase::available(db::BackendKind kind) {
    return kind == db::BackendKind::Sqlite || !pgUrl().empty();
}

ScratchDatabase::ScratchDatabase(db::BackendKind kind) : kind_(kind) {
    if (kind == db::BackendKind::Sqlite) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorna-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        url_ = "sqlite:" + folder_ + "/host.sqlite";
        return;
    }
    adminUrl_ = pgUrl();
    dbName_ = "vorna_test_" + uniqueSuffix();
    pgExec(adminUrl_, "CREATE DATABASE " + dbName_);
    url_ = withDatabase(adminUrl_, dbName_);
}

ScratchDatabase::~ScratchDatabase() {
    try {
        if (kind_ == db::BackendKind::Sqlite) {
            std::error_code ignored;
            std::filesystem::remove_all(folder_, ignored);
            return;
        }
        // The database goes first, since PostgreSQL refuses to drop a role that still owns objects
        // or holds rights in it; FORCE ends sessions still connected.
        pgExec(adminUrl_, "DROP DATABASE IF EXISTS " + dbName_ + " WITH (FORCE)");
        for (const std::string& role : roles_) pgExec(adminUrl_, "DROP ROLE IF EXISTS " + role);
    } catch (const std::exception& e) {
        // An exception leaving a destructor would end the program, so it becomes a test failure.
        ADD_FAILURE() << "cleaning the scratch database: " << e.what();
    }
}

std::string ScratchDatabase::roleFor(const std::string& user) const {
    std::string role = dbName_ + "_";
    // PostgreSQL folds unquoted names to lower case in CREATE ROLE but not in a connection URL, so
    // both get lower case.
    for (char c : user) role += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return role;
}

std::string ScratchDatabase::urlAs(const std::string& user) {
    if (kind_ == db::BackendKind::Sqlite) return url_ + "?user=" + user;
    const std::string role = roleFor(user);
    pgExec(adminUrl_, "CREATE ROLE " + role + " LOGIN");
    roles_.push_back(role);
    return withDatabase(adminUrl_, dbName_, role);
}

}  // namespace vorna::test
