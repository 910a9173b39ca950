// Workstations through a transaction pooler (scripts/with-postgres.sh with
// VORNA_TEST_POOLER=transaction): a few server sessions serve many
// connections, so nothing a connection relies on may live in a server session.
#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/host_routines.h"

#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace vorna::db;

namespace {

class PgPooler : public ::testing::Test {
protected:
    void SetUp() override {
        const char* pooler = std::getenv("VORNA_DB_POOLER");
        if (vorna::test::pgUrl().empty() || !pooler || std::string(pooler) != "transaction")
            GTEST_SKIP() << "no transaction pooler (VORNA_TEST_POOLER=transaction scripts/with-postgres.sh)";
        registerHostRoutine(HostRoutine{"vorna_teste.define_estado", 1, true, {}, true});
        Connection admin(openBackend(vorna::test::pgUrl()));
        admin.backend().runScript(
            "CREATE SCHEMA IF NOT EXISTS vorna_teste;"
            " CREATE OR REPLACE FUNCTION vorna_teste.define_estado(p text) RETURNS void LANGUAGE plpgsql AS"
            " $$ BEGIN PERFORM set_config('vorna.estado', p, false); END $$");
    }
};

// What each connection reads of its own state, in and out of transactions.
struct Seen {
    std::string state, session;
};

Seen seenBy(Connection& c) {
    // the same text every time: a direct connection would keep it parsed by name
    auto r = c.run("SELECT current_setting('vorna.estado', true) AS estado, current_setting('vorna.sessao', true) AS"
                   " sessao FROM DUAL");
    if (!r->next()) return {};
    return {r->value(0).asString(), r->value(1).asString()};
}

TEST_F(PgPooler, ManyConnectionsOnFewServerSessionsEachKeepTheirOwnState) {
    // more connections than the pool has server sessions
    constexpr int kConnections = 30;
    std::vector<std::unique_ptr<Connection>> connections;
    for (int i = 0; i < kConnections; ++i) {
        connections.push_back(std::make_unique<Connection>(openBackend(vorna::test::pgUrl())));
        connections.back()->execute("BEGIN vorna_teste.define_estado(:v); END;",
                                    {Param{"v", Value("estacao " + std::to_string(i))}});
    }
    std::vector<std::string> sessions(kConnections);
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < kConnections; ++i) {
            Connection& c = *connections[static_cast<std::size_t>(i)];
            const bool inTransaction = round % 2 == 1;
            if (inTransaction) c.begin();
            Seen seen;
            ASSERT_NO_THROW(seen = seenBy(c)) << "connection " << i << ", round " << round;
            if (inTransaction) c.commit();
            EXPECT_EQ(seen.state, "estacao " + std::to_string(i)) << "connection " << i << ", round " << round;
            if (round == 0) sessions[static_cast<std::size_t>(i)] = seen.session;
            EXPECT_EQ(seen.session, sessions[static_cast<std::size_t>(i)]) << "connection " << i;
        }
    }
    // each host session has an identifier of its own
    EXPECT_EQ(std::set<std::string>(sessions.begin(), sessions.end()).size(), static_cast<std::size_t>(kConnections));
    EXPECT_FALSE(sessions.front().empty());
}

// A transaction opened by a savepoint (a block run inside the caller's
// transaction sets one first) states the session as any other does.
TEST_F(PgPooler, ATransactionOpenedByASavepointStatesTheSessionToo) {
    Connection c(openBackend(vorna::test::pgUrl()));
    c.execute("BEGIN vorna_teste.define_estado('minha'); END;");
    const std::string session = seenBy(c).session;
    ASSERT_FALSE(session.empty());
    c.begin();
    c.savepoint("inicio");
    const Seen seen = seenBy(c);
    c.commit();
    EXPECT_EQ(seen.state, "minha");
    EXPECT_EQ(seen.session, session);
}

// The timeouts go with every transaction, not with a server session.
TEST_F(PgPooler, EveryTransactionRunsWithTheConnectionsTimeouts) {
    Connection c(openBackend(vorna::test::pgUrl()));
    for (int i = 0; i < 3; ++i) {
        auto r = c.backend().run("SELECT current_setting('statement_timeout'), current_setting('lock_timeout')", {});
        ASSERT_TRUE(r->next());
        EXPECT_EQ(r->value(0).asString(), "10s");
        EXPECT_EQ(r->value(1).asString(), "5s");
    }
}

}  // namespace
