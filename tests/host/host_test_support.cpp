/*
 * Runs the host tests' SQL and shell commands and gives each parameterised test its own database.
 * SetUp makes a scratch database for the backend under test, connects to it and builds the schema;
 * the test body then works through that connection or opens further ones with connect(). TearDown
 * undoes this in reverse order.
 */
#include "tests/host/host_test_support.h"

#include "host/database/host_database.h"
#include "platform/db/backend.h"
#include "platform/db/error.h"

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace vorna::hostdb::test {

std::vector<Row> query(db::Connection& connection, std::string_view sql, const db::Params& params) {
    auto result = connection.run(sql, params);
    std::vector<Row> rows;
    while (result->next()) {
        Row row;
        // Values are keyed by column name, so of two result columns with the same name only the
        // later survives; such queries need aliases.
        for (int i = 0; i < result->columnCount(); ++i) row[result->column(i).name] = result->value(i);
        rows.push_back(std::move(row));
    }
    return rows;
}

db::Value scalar(db::Connection& connection, std::string_view sql, const db::Params& params) {
    auto result = connection.run(sql, params);
    // No row is an error here, while a row holding NULL comes back as a value; further rows are
    // not read.
    if (!result->next()) throw std::runtime_error("no row: " + std::string(sql));
    return result->value(0);
}

int runCommand(const std::string& command, std::string& output) {
    // Callers reuse one string for several commands, so the earlier output must go first.
    output.clear();
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buf[512];
    while (std::fgets(buf, sizeof buf, pipe)) output += buf;
    const int status = ::pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string backendName(const ::testing::TestParamInfo<db::BackendKind>& info) {
    return info.param == db::BackendKind::Sqlite ? "Sqlite" : "Postgres";
}

void HostDatabaseTest::SetUp() {
    // The skip returns from SetUp at once, leaving both pointers null; the test body does not run.
    if (!ScratchDatabase::available(GetParam())) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
    registerRoutines();
    scratch_ = std::make_unique<ScratchDatabase>(GetParam());
    connection_ = std::make_unique<db::Connection>(db::openBackend(scratch_->url()));
    // The same tests again on a schema made as the first builds made it and
    // then upgraded (CTest runs the catalogue so, too).
    if (std::getenv("VORNA_TEST_SCHEMA_BY_UPGRADE")) {
        createFirstSchemaVersion(*connection_);
        upgradeSchema(*connection_);
    } else {
        createSchema(*connection_);
    }
}

void HostDatabaseTest::TearDown() {
    // The connection goes before the scratch database it is connected to. After a skipped SetUp
    // both resets do nothing.
    connection_.reset();
    scratch_.reset();
}

// Without a user this is a second session under the same login as db(), on the same database.
std::unique_ptr<db::Connection> HostDatabaseTest::connect(const std::string& user) {
    if (user.empty()) return std::make_unique<db::Connection>(db::openBackend(scratch_->url()));
    const std::string url = scratch_->urlAs(user);
    // a second login reads the host's rights table, as a real host user may
    if (GetParam() == db::BackendKind::Postgres)
        db().backend().runScript("GRANT USAGE ON SCHEMA vorna TO " + scratch_->roleFor(user) +
                                 "; GRANT SELECT ON vorna.usuario_restricao TO " + scratch_->roleFor(user));
    return std::make_unique<db::Connection>(db::openBackend(url));
}

}  // namespace vorna::hostdb::test
