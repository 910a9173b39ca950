#pragma once
// Each test gets a database of its own with the host schema, on both backends.
#include "platform/db/connection.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <vector>

namespace vorna::hostdb::test {

using ScratchDatabase = vorna::test::ScratchDatabase;

// A row as the engine reports it: column names in upper case.
using Row = std::map<std::string, db::Value>;
std::vector<Row> query(db::Connection& connection, std::string_view sql, const db::Params& params = {});
db::Value scalar(db::Connection& connection, std::string_view sql, const db::Params& params = {});

// Parameters as the module binds them: numbers as floats, texts as texts.
inline db::Param num(const char* name, double v) { return {name, db::Value(v), db::FieldType::Float}; }
inline db::Param text(const char* name, std::string v) { return {name, db::Value(std::move(v)), db::FieldType::Text}; }

// Runs a shell command; its output (stdout and stderr) and exit status (-1
// when it did not exit).
int runCommand(const std::string& command, std::string& output);

std::string backendName(const ::testing::TestParamInfo<db::BackendKind>& info);

// A test run once per backend, on a fresh database with the host schema.
class HostDatabaseTest : public ::testing::TestWithParam<db::BackendKind> {
protected:
    void SetUp() override;
    void TearDown() override;

    db::Connection& db() { return *connection_; }
    std::unique_ptr<db::Connection> connect(const std::string& user = {});

    std::unique_ptr<ScratchDatabase> scratch_;
    std::unique_ptr<db::Connection> connection_;
};

#define VORNA_FOR_EACH_BACKEND(Fixture)                                                                \
    INSTANTIATE_TEST_SUITE_P(Backends, Fixture,                                                        \
                             ::testing::Values(::vorna::db::BackendKind::Sqlite,                       \
                                               ::vorna::db::BackendKind::Postgres),                    \
                             ::vorna::hostdb::test::backendName)

}  // namespace vorna::hostdb::test

namespace vorna::db {
// Readable backend names in test listings.
inline void PrintTo(BackendKind kind, std::ostream* out) { *out << (kind == BackendKind::Sqlite ? "SQLite" : "PostgreSQL"); }
}  // namespace vorna::db
