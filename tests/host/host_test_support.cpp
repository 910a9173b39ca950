#include "tests/host/host_test_support.h"

#include "host/database/host_database.h"
#include "platform/db/backend.h"
#include "platform/db/error.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace vorna::hostdb::test {
namespace {

std::string pgUrl() {
    const char* url = std::getenv("VORNA_TEST_PG_URL");
    return url ? url : "";
}

void pgExec(const std::string& url, const std::string& sql) {
    PGconn* conn = PQconnectdb(url.c_str());
    if (PQstatus(conn) != CONNECTION_OK) {
        std::string message = PQerrorMessage(conn);
        PQfinish(conn);
        throw std::runtime_error("cannot connect to the test server: " + message);
    }
    PGresult* r = PQexec(conn, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
    std::string message = ok ? "" : PQerrorMessage(conn);
    PQclear(r);
    PQfinish(conn);
    if (!ok) throw std::runtime_error(sql + ": " + message);
}

// Replaces the database (and optionally the user) of a libpq URI.
std::string withDatabase(const std::string& url, const std::string& database, const std::string& user = {}) {
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        std::string out = url + " dbname=" + database;
        if (!user.empty()) out += " user=" + user;
        return out;
    }
    const auto authorityStart = scheme + 3;
    auto pathStart = url.find('/', authorityStart);
    const auto queryStart = url.find('?', authorityStart);
    if (pathStart == std::string::npos || (queryStart != std::string::npos && pathStart > queryStart))
        pathStart = queryStart == std::string::npos ? url.size() : queryStart;
    std::string authority = url.substr(authorityStart, pathStart - authorityStart);
    if (!user.empty()) {
        const auto at = authority.find('@');
        authority = user + (at == std::string::npos ? "@" + authority : authority.substr(at));
    }
    const std::string rest = queryStart == std::string::npos ? "" : url.substr(queryStart);
    return url.substr(0, authorityStart) + authority + "/" + database + rest;
}

std::string uniqueSuffix() {
    static std::atomic<int> counter{0};
    return std::to_string(::getpid()) + "_" + std::to_string(counter++);
}

}  // namespace

bool ScratchDatabase::available(db::BackendKind kind) {
    return kind == db::BackendKind::Sqlite || !pgUrl().empty();
}

ScratchDatabase::ScratchDatabase(db::BackendKind kind) : kind_(kind) {
    if (kind == db::BackendKind::Sqlite) {
        std::string pattern = (std::filesystem::temp_directory_path() / "vorna-hostdb-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        folder_ = pattern;
        url_ = "sqlite:" + folder_ + "/host.sqlite";
        return;
    }
    adminUrl_ = pgUrl();
    dbName_ = "vorna_host_" + uniqueSuffix();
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
        pgExec(adminUrl_, "DROP DATABASE IF EXISTS " + dbName_ + " WITH (FORCE)");
        for (const std::string& role : roles_) pgExec(adminUrl_, "DROP ROLE IF EXISTS " + role);
    } catch (const std::exception& e) {
        ADD_FAILURE() << "cleaning the scratch database: " << e.what();
    }
}

std::string ScratchDatabase::urlAs(const std::string& user) {
    if (kind_ == db::BackendKind::Sqlite) return url_ + "?user=" + user;
    std::string role;
    for (char c : user) role += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    role = dbName_ + "_" + role;
    pgExec(adminUrl_, "CREATE ROLE " + role + " LOGIN");
    roles_.push_back(role);
    pgExec(url_, "GRANT USAGE ON SCHEMA vorna TO " + role + "; GRANT SELECT ON vorna.usuario_restricao TO " + role);
    return withDatabase(adminUrl_, dbName_, role);
}

std::vector<Row> query(db::Connection& connection, std::string_view sql, const db::Params& params) {
    auto result = connection.run(sql, params);
    std::vector<Row> rows;
    while (result->next()) {
        Row row;
        for (int i = 0; i < result->columnCount(); ++i) row[result->column(i).name] = result->value(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

db::Value scalar(db::Connection& connection, std::string_view sql, const db::Params& params) {
    auto result = connection.run(sql, params);
    if (!result->next()) throw std::runtime_error("no row: " + std::string(sql));
    return result->value(0);
}

std::string backendName(const ::testing::TestParamInfo<db::BackendKind>& info) {
    return info.param == db::BackendKind::Sqlite ? "Sqlite" : "Postgres";
}

void HostDatabaseTest::SetUp() {
    if (!ScratchDatabase::available(GetParam())) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
    registerRoutines();
    scratch_ = std::make_unique<ScratchDatabase>(GetParam());
    connection_ = std::make_unique<db::Connection>(db::openBackend(scratch_->url()));
    createSchema(*connection_);
}

void HostDatabaseTest::TearDown() {
    connection_.reset();
    scratch_.reset();
}

std::unique_ptr<db::Connection> HostDatabaseTest::connect(const std::string& user) {
    return std::make_unique<db::Connection>(db::openBackend(user.empty() ? scratch_->url() : scratch_->urlAs(user)));
}

}  // namespace vorna::hostdb::test
