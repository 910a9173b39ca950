#pragma once
// What the dialect and block-runner tests share: the backends they run on,
// and host routines registered the way the host registers its own.
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/host_routines.h"

#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>
#include <unistd.h>

namespace vorna::db::dialect_test {

struct BackendUnderTest {
    std::string name;
    BackendKind kind;
};

using vorna::test::pgUrl;

inline std::string printBackend(const ::testing::TestParamInfo<BackendUnderTest>& info) { return info.param.name; }

inline auto allBackends() {
    return ::testing::Values(BackendUnderTest{"sqlite", BackendKind::Sqlite},
                             BackendUnderTest{"postgres", BackendKind::Postgres});
}

// The role password the test routine accepts.
inline constexpr const char* kTestRolePassword = "Senha9'--;Secreta";

// Host routines used by the tests, registered once (the catalogue is
// process-wide and replacing an entry would pull it from under open connections).
inline void registerTestRoutines() {
    auto add = [](HostRoutine r) {
        if (!findHostRoutine(r.name)) registerHostRoutine(std::move(r));
    };
    using Args = std::span<const Value>;
    add({"vorna.set_nls_parameters", 0, true, [](RoutineContext& c, Args) {
             c.setSessionValue("nls", Value(1.0));
             return Value();
         }});
    add({"vorna.pkg_erro.mensagem_erro", 1, false, [](RoutineContext&, Args a) { return Value("msg: " + a[0].asString()); }});
    add({"vorna.pkg_vorna.get_no_insert", 0, false, [](RoutineContext&, Args) { return Value(0.0); }});
    add({"vorna.pkg_vorna.get_empresa", 0, false, [](RoutineContext& c, Args) {
             Value v = c.sessionValue("empresa");
             return v.isNull() ? Value(1.0) : v;
         }});
    add({"vorna.pkg_vorna.set_empresa", 1, true, [](RoutineContext& c, Args a) {
             c.setSessionValue("empresa", a[0]);
             return Value();
         }});
    add({"vorna.converte_numero_em_horas", 1, false, [](RoutineContext&, Args a) {
             if (a[0].isNull()) return Value();
             const long minutes = std::lround(a[0].asFloat() * 24 * 60);
             char buf[48];
             std::snprintf(buf, sizeof buf, "%02ld:%02ld", minutes / 60, minutes % 60);
             return Value(buf);
         }});
    add({"vorna.habilita_papel", 2, true, [](RoutineContext& c, Args a) {
             if (a[1].asString() != kTestRolePassword)
                 throw DbError(ErrorCategory::Application,
                               "ORA-01979: missing or invalid password for role '" + a[0].asString() + "'", {}, {},
                               -1979);
             c.setSessionValue("papel", a[0]);
             return Value();
         }});
}

// The same routines as server functions of PostgreSQL (schema.package.name is
// schema.package__name there).
inline void createPostgresRoutines(BackendConnection& db) {
    db.runScript(R"(
CREATE SCHEMA vorna;
CREATE SCHEMA vorna_pec;
CREATE SCHEMA vorna_fis;
CREATE FUNCTION vorna.set_nls_parameters() RETURNS void LANGUAGE sql AS $$ SELECT set_config('vorna.nls', '1', false); $$;
CREATE FUNCTION vorna.pkg_erro__mensagem_erro(m text) RETURNS text LANGUAGE sql AS $$ SELECT 'msg: ' || m $$;
CREATE FUNCTION vorna.pkg_vorna__get_no_insert() RETURNS numeric LANGUAGE sql AS $$ SELECT 0::numeric $$;
CREATE FUNCTION vorna.pkg_vorna__get_empresa() RETURNS numeric LANGUAGE sql
  AS $$ SELECT coalesce(nullif(current_setting('vorna.empresa', true), ''), '1')::numeric $$;
CREATE FUNCTION vorna.pkg_vorna__set_empresa(e double precision) RETURNS void LANGUAGE sql
  AS $$ SELECT set_config('vorna.empresa', e::text, false); $$;
CREATE FUNCTION vorna.converte_numero_em_horas(d double precision) RETURNS text LANGUAGE sql
  AS $$ SELECT lpad((round(d * 1440)::int / 60)::text, 2, '0') || ':' || lpad((round(d * 1440)::int % 60)::text, 2, '0') $$;
CREATE FUNCTION vorna.habilita_papel(papel text, senha text) RETURNS void LANGUAGE plpgsql AS $$
BEGIN
  IF senha IS DISTINCT FROM 'Senha9''--;Secreta' THEN
    RAISE EXCEPTION 'ORA-01979: missing or invalid password for role ''%''', papel;
  END IF;
  PERFORM set_config('vorna.papel', papel, false);
END $$;
)");
}

// A connection to the backend under test on a fresh, empty database (the
// caller skips PostgreSQL when it is not set up).
struct TestDatabase {
    std::unique_ptr<vorna::test::ScratchDatabase> scratch;  // PostgreSQL only; outlives the connection
    std::unique_ptr<Connection> connection;
};

inline TestDatabase openTestDatabase(const BackendUnderTest& b) {
    registerTestRoutines();
    TestDatabase t;
    if (b.kind == BackendKind::Sqlite) {
        t.connection = std::make_unique<Connection>(openBackend("sqlite::memory:"));
        return t;
    }
    t.scratch = std::make_unique<vorna::test::ScratchDatabase>(BackendKind::Postgres);
    t.connection = std::make_unique<Connection>(openBackend(t.scratch->url()));
    createPostgresRoutines(t.connection->backend());
    return t;
}

// Runs a statement and reads every row of its result.
struct Rows {
    std::vector<std::string> columns;
    std::vector<std::vector<Value>> rows;
    std::int64_t affected = 0;
};

inline Rows query(Connection& c, std::string_view sql, const Params& params = {}) {
    Rows out;
    auto r = c.run(sql, params);
    for (int i = 0; i < r->columnCount(); ++i) out.columns.push_back(r->column(i).name);
    while (r->next()) {
        std::vector<Value> row;
        for (int i = 0; i < r->columnCount(); ++i) row.push_back(r->value(i));
        out.rows.push_back(std::move(row));
    }
    out.affected = r->rowsAffected();
    return out;
}

// The single value of a one-row, one-column query.
inline Value scalar(Connection& c, std::string_view sql, const Params& params = {}) {
    Rows r = query(c, sql, params);
    if (r.rows.size() != 1 || r.rows.front().size() != 1)
        throw std::runtime_error("expected one value from: " + std::string(sql));
    return r.rows.front().front();
}

}  // namespace vorna::db::dialect_test
