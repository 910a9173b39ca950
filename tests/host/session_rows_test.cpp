// Handover rows belong to the session that wrote them: two workstations that
// start together on one database never read or clear each other's rows.
#include "host/database/host_database.h"
#include "datamodule/data_module_sql.h"
#include "tests/host/host_test_support.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vorna::hostdb::test {
namespace {

using Lines = std::map<std::string, std::string>;

// What the module's session adoption reads on a connection.
Lines handedOver(db::Connection& c) {
    Lines lines;
    for (const Row& row : query(c, module_sql::kSessionSelect))
        lines[row.at("NAME").asString()] = row.at("C_VALUE").asString();
    return lines;
}

class SessionRows : public HostDatabaseTest {};

TEST_P(SessionRows, EachSessionReadsAndClearsOnlyItsOwnRows) {
    auto other = connect();
    writeSessionParameters(db(), {{"LANGUAGE", "2"}, {"DEFAULT COMPANY", "5"}});
    writeSessionParameters(*other, {{"LANGUAGE", "3"}});
    EXPECT_EQ(handedOver(db()), (Lines{{"*BDE*LANGUAGE", "2"}, {"*BDE*DEFAULT COMPANY", "5"}}));
    EXPECT_EQ(handedOver(*other), (Lines{{"*BDE*LANGUAGE", "3"}}));

    // writing again replaces only the writer's own rows
    writeSessionParameters(db(), {{"LANGUAGE", "1"}});
    EXPECT_EQ(handedOver(db()), (Lines{{"*BDE*LANGUAGE", "1"}}));
    EXPECT_EQ(handedOver(*other), (Lines{{"*BDE*LANGUAGE", "3"}}));

    db().execute(module_sql::kSessionDelete);
    EXPECT_TRUE(handedOver(db()).empty());
    EXPECT_EQ(handedOver(*other), (Lines{{"*BDE*LANGUAGE", "3"}}));
    other->execute(module_sql::kSessionDelete);
    EXPECT_EQ(scalar(db(), "SELECT count(*) FROM vorna.vorna_session").asInteger(), 0);
}

// A session key whose owner has ended: on PostgreSQL a closed connection's
// server session, on SQLite a process that has exited.
std::string endedSessionKey(db::BackendKind kind, const std::function<std::unique_ptr<db::Connection>()>& connect) {
    if (kind == db::BackendKind::Postgres) {
        std::string key;
        {
            auto gone = connect();
            key = scalar(*gone, "SELECT vorna.pkg_vorna.get_sessao FROM dual").asString();
        }
        return key;
    }
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return std::to_string(child) + "-00000000000000000000000000000000";
}

TEST_P(SessionRows, AStartClearsTheRowsOfEndedSessionsButNotOfLiveOnes) {
    auto live = connect();
    writeSessionParameters(*live, {{"LANGUAGE", "3"}});
    const std::string ended = endedSessionKey(GetParam(), [this] { return connect(); });
    const std::string insert =
        "insert into vorna.vorna_session (name, c_value, n_value, sessao) values (:1, :2, :3, :4)";
    for (const char* key : {"LANGUAGE", "DEFAULT COMPANY", "SERVER NAME"})
        db().execute(insert, {db::Param{"1", std::string("*BDE*") + key}, db::Param{"2", "x"},
                              db::Param{"3", 1.0}, db::Param{"4", ended}});
    // a key of an older host, without its process, and a row without a session
    db().execute(insert, {db::Param{"1", "*BDE*LANGUAGE"}, db::Param{"2", "x"}, db::Param{"3", 1.0},
                          db::Param{"4", "0123456789abcdef"}});
    db().execute("insert into vorna.vorna_session (name, c_value, n_value, sessao) values ('*BDE*X', 'x', 1, null)");
    // rows of other kinds are never the handover's to clear
    db().execute(insert, {db::Param{"1", "OTHER"}, db::Param{"2", "x"}, db::Param{"3", 1.0},
                          db::Param{"4", ended}});

    // on PostgreSQL a key that is no backend's lives on the lease of its rows:
    // these were written long ago
    if (GetParam() == db::BackendKind::Postgres)
        db().backend().run("UPDATE vorna.vorna_session SET renovada_em = now() - interval '1 hour'"
                           " WHERE sessao IN ($1, '0123456789abcdef')",
                           std::vector<db::Value>{db::Value(ended)});
    // the server may take a moment to forget a closed session
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (scalar(db(), "select vorna.pkg_vorna.sessao_ativa(:1) from dual", {db::Param{"1", ended}}).asInteger() != 0 &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(scalar(db(), "select vorna.pkg_vorna.sessao_ativa(vorna.pkg_vorna.get_sessao) from dual").asInteger(), 1);

    writeSessionParameters(db(), {{"LANGUAGE", "2"}});
    EXPECT_EQ(handedOver(db()), (Lines{{"*BDE*LANGUAGE", "2"}}));
    EXPECT_EQ(handedOver(*live), (Lines{{"*BDE*LANGUAGE", "3"}}));
    EXPECT_EQ(scalar(db(), "select count(*) from vorna.vorna_session").asInteger(), 3);
    EXPECT_EQ(scalar(db(), "select count(*) from vorna.vorna_session where name = 'OTHER'").asInteger(), 1);

    clearSessionParameters(db());
    EXPECT_TRUE(handedOver(db()).empty());
    EXPECT_EQ(handedOver(*live), (Lines{{"*BDE*LANGUAGE", "3"}}));
}

// Behind a transaction pooler the server backend is no host's: a session's
// key lives while its rows were written less than 10 minutes ago.
TEST_P(SessionRows, AKeyThatIsNoBackendLivesOnTheLeaseOfItsRows) {
    if (GetParam() != db::BackendKind::Postgres) GTEST_SKIP() << "SQLite's keys live with their process";
    struct Case {
        const char* key;
        int minutesAgo;
        std::int64_t alive;
    };
    const Case cases[] = {{"p00000000000000000000000a", 0, 1},
                          {"p00000000000000000000000b", 9, 1},
                          {"p00000000000000000000000c", 11, 0},
                          {"p00000000000000000000000d", 600, 0}};
    for (const Case& c : cases) {
        db().backend().run("INSERT INTO vorna.vorna_session (name, c_value, n_value, sessao, renovada_em)"
                           " VALUES ('*BDE*LANGUAGE', '3', 1, $1, now() - make_interval(mins => $2::int))",
                           std::vector<db::Value>{db::Value(c.key), db::Value(std::int64_t(c.minutesAgo))});
        EXPECT_EQ(scalar(db(), "select vorna.pkg_vorna.sessao_ativa(:1) from dual", {db::Param{"1", c.key}}).asInteger(),
                  c.alive)
            << c.key;
    }
    writeSessionParameters(db(), {{"LANGUAGE", "2"}});
    for (const Case& c : cases)
        EXPECT_EQ(scalar(db(), "select count(*) from vorna.vorna_session where sessao = :1", {db::Param{"1", c.key}})
                      .asInteger(),
                  c.alive)
            << c.key;
}

VORNA_FOR_EACH_BACKEND(SessionRows);

}  // namespace
}  // namespace vorna::hostdb::test
