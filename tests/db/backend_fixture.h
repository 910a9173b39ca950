#pragma once
// Database tests run once per backend: SQLite in memory always, PostgreSQL
// when VORNA_TEST_PG_URL is set (skipped otherwise). Every test gets a fresh
// database: a new in-memory SQLite, or on PostgreSQL a schema of its own put
// first on the search path and dropped afterwards, so tests may run in parallel.
//
//   class MyTest : public vorna::test::BackendFixture {};
//   TEST_P(MyTest, Something) { createTable("T", {{"ID", Column::Number}}); ... }
//   VORNA_INSTANTIATE_BACKENDS(MyTest);
#include "platform/db/connection.h"
#include "platform/db/engine.h"

#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace vorna::test {

struct BackendCase {
    const char* name;
    db::BackendKind kind;
};

inline std::vector<BackendCase> backendCases() {
    return {{"Sqlite", db::BackendKind::Sqlite}, {"Postgres", db::BackendKind::Postgres}};
}

inline std::string backendCaseName(const ::testing::TestParamInfo<BackendCase>& info) { return info.param.name; }

inline std::string postgresTestUrl() { return vorna::test::pgUrl(); }

enum class Column { Number, Text, Date, Blob, Memo };

class BackendFixture : public ::testing::TestWithParam<BackendCase> {
protected:
    void SetUp() override {
        if (isPostgres()) {
            url = postgresTestUrl();
            if (url.empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
        } else {
            url = "sqlite::memory:";
        }
        handle = db::EngineSession::get().open(url);
        connection = db::EngineSession::get().attach(handle);
        if (isPostgres()) {
            static std::atomic<int> counter{0};
            schema = "t" + std::to_string(::getpid()) + "_" + std::to_string(++counter);
            native("DROP SCHEMA IF EXISTS " + schema + " CASCADE; CREATE SCHEMA " + schema + "; SET search_path TO " +
                   schema + ", public");
        }
    }

    void TearDown() override {
        if (!schema.empty() && connection) {
            try {
                if (connection->inTransaction()) connection->rollback();
                native("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
            } catch (...) {
            }
        }
        connection.reset();
        if (handle) db::EngineSession::get().close(handle);
    }

    db::BackendKind kind() const { return GetParam().kind; }
    bool isPostgres() const { return kind() == db::BackendKind::Postgres; }

    // Runs statements in the backend's own SQL.
    void native(const std::string& script) { connection->backend().runScript(script); }

    // The backend's type for a column kind (numbers read as floating point).
    std::string typeOf(Column c) const {
        const bool pg = isPostgres();
        switch (c) {
        case Column::Number: return pg ? "numeric" : "NUMBER";
        case Column::Text: return pg ? "varchar(4000)" : "VARCHAR2(4000)";
        case Column::Date: return pg ? "timestamp(0)" : "DATE";
        case Column::Blob: return pg ? "bytea" : "BLOB";
        case Column::Memo: return pg ? "text" : "CLOB";
        }
        return {};
    }

    // CREATE TABLE name (columns...) in the backend's SQL; `primaryKey` names
    // the key column, if any.
    void createTable(const std::string& name, const std::vector<std::pair<std::string, Column>>& columns,
                     const std::string& primaryKey = {}) {
        std::string sql = "CREATE TABLE " + name + " (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (i) sql += ", ";
            sql += columns[i].first + " " + typeOf(columns[i].second);
            if (columns[i].first == primaryKey) sql += " PRIMARY KEY";
        }
        native(sql + ")");
    }

    // One number of a one-row, one-column query in the Oracle dialect.
    double scalar(const std::string& oracleSql, const db::Params& params = {}) {
        auto r = connection->run(oracleSql, params);
        if (!r->next()) return -1;
        return r->value(0).asFloat();
    }

    std::string url;
    db::Handle handle = 0;
    std::shared_ptr<db::Connection> connection;
    std::string schema;
};

}  // namespace vorna::test

#define VORNA_INSTANTIATE_BACKENDS(Fixture)                                                        \
    INSTANTIATE_TEST_SUITE_P(Backends, Fixture, ::testing::ValuesIn(::vorna::test::backendCases()), \
                             ::vorna::test::backendCaseName)
