// A PostgreSQL server that goes away or stops answering under an open
// connection, on a cluster of the test's own.
#include "pg_cluster.h"

#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

using namespace vorna::db;
using vorna::test::PgCluster;

namespace {

class PgServer : public ::testing::Test {
protected:
    static void SetUpTestSuite() { cluster_ = std::make_unique<PgCluster>(); }
    static void TearDownTestSuite() { cluster_.reset(); }

    void SetUp() override {
        if (!cluster_ || !cluster_->ready()) GTEST_SKIP() << "no PostgreSQL server binaries to make a cluster with";
        cluster_->resume();
        cluster_->start();
    }

    static std::unique_ptr<PgCluster> cluster_;
};

std::unique_ptr<PgCluster> PgServer::cluster_;

// Runs call on a thread of its own and waits at most `limit`; a call still
// blocked then fails the test (thaw() lets it finish).
template <typename F>
std::optional<DbError> failureWithin(std::chrono::seconds limit, F call, const std::function<void()>& thaw,
                                     double& seconds) {
    const auto start = std::chrono::steady_clock::now();
    auto done = std::async(std::launch::async, [&]() -> std::optional<DbError> {
        try {
            call();
        } catch (const DbError& e) {
            return e;
        }
        return std::nullopt;
    });
    if (done.wait_for(limit) != std::future_status::ready) {
        ADD_FAILURE() << "still blocked after " << limit.count() << " s";
        thaw();
    }
    auto result = done.get();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

TEST_F(PgServer, AStoppedServerIsALostConnectionAndRollbackKeepsTheError) {
    Connection c(openBackend(cluster_->url()));
    c.backend().runScript("DROP TABLE IF EXISTS lost; CREATE TABLE lost (id numeric)");
    c.begin();
    c.execute("INSERT INTO lost (id) VALUES (1)");
    ASSERT_TRUE(cluster_->stop());

    try {
        c.execute("INSERT INTO lost (id) VALUES (2)");
        FAIL() << "a statement ran on a stopped server";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Connection) << e.what();
    }
    EXPECT_FALSE(c.inTransaction());
    EXPECT_NO_THROW(c.rollback());
    try {
        c.execute("SELECT 1 FROM DUAL");
        FAIL() << "a statement ran on a lost connection";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Connection) << e.what();
    }

    // nothing of the transaction was kept
    ASSERT_TRUE(cluster_->start());
    Connection again(openBackend(cluster_->url()));
    auto r = again.run("SELECT count(*) FROM lost");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asFloat(), 0);
}

TEST_F(PgServer, AFrozenServerIsNoticedWithinTheStatementTimeout) {
    ::setenv("VORNA_DB_STATEMENT_TIMEOUT", "2", 1);
    std::unique_ptr<Connection> c;
    try {
        c = std::make_unique<Connection>(openBackend(cluster_->url()));
    } catch (...) {
        ::unsetenv("VORNA_DB_STATEMENT_TIMEOUT");
        throw;
    }
    ::unsetenv("VORNA_DB_STATEMENT_TIMEOUT");
    auto r = c->backend().run("SELECT pg_backend_pid()", {});
    ASSERT_TRUE(r->next());
    const auto backend = static_cast<pid_t>(r->value(0).asInteger());
    r.reset();

    // a slow statement on a live server is cancelled by the server itself
    double seconds = 0;
    auto slow = failureWithin(std::chrono::seconds(30), [&] { c->backend().run("SELECT pg_sleep(20)", {}); }, [] {},
                              seconds);
    ASSERT_TRUE(slow.has_value());
    EXPECT_EQ(slow->category(), ErrorCategory::Statement) << slow->what();
    EXPECT_LT(seconds, 10);
    EXPECT_NO_THROW(c->execute("SELECT 1 FROM DUAL"));

    // a frozen server process answers nothing: the connection gives up
    ::kill(backend, SIGSTOP);
    auto frozen = failureWithin(std::chrono::seconds(30), [&] { c->execute("SELECT 1 FROM DUAL"); },
                                [&] { ::kill(backend, SIGCONT); }, seconds);
    ::kill(backend, SIGCONT);
    ASSERT_TRUE(frozen.has_value());
    EXPECT_EQ(frozen->category(), ErrorCategory::Connection) << frozen->what();
    EXPECT_LT(seconds, 10);
    EXPECT_FALSE(c->inTransaction());
}

// Unset settings give a user the screen back within seconds; set ones win, 0 turns them off.
TEST_F(PgServer, TimeoutsHaveDefaultsThatTheEnvironmentOverrides) {
    struct Case {
        const char* statement;  // nullptr: unset
        const char* lock;
        const char* statementInForce;
        const char* lockInForce;
    };
    for (const Case& c : {Case{nullptr, nullptr, "10s", "5s"}, Case{"3", "1", "3s", "1s"},
                          Case{"0", "0", "0", "0"}, Case{"x", "-2", "10s", "5s"}}) {
        if (c.statement) ::setenv("VORNA_DB_STATEMENT_TIMEOUT", c.statement, 1);
        if (c.lock) ::setenv("VORNA_DB_LOCK_TIMEOUT", c.lock, 1);
        std::unique_ptr<Connection> conn;
        try {
            conn = std::make_unique<Connection>(openBackend(cluster_->url()));
        } catch (...) {
        }
        ::unsetenv("VORNA_DB_STATEMENT_TIMEOUT");
        ::unsetenv("VORNA_DB_LOCK_TIMEOUT");
        ASSERT_TRUE(conn) << (c.statement ? c.statement : "unset");
        auto r = conn->backend().run("SELECT current_setting('statement_timeout'), current_setting('lock_timeout')", {});
        ASSERT_TRUE(r->next());
        EXPECT_EQ(r->value(0).asString(), c.statementInForce) << (c.statement ? c.statement : "unset");
        EXPECT_EQ(r->value(1).asString(), c.lockInForce) << (c.lock ? c.lock : "unset");
    }
}

TEST_F(PgServer, ARowHeldByAnotherSessionEndsTheWaitWithinTheLockTimeout) {
    Connection holder(openBackend(cluster_->url()));
    Connection waiter(openBackend(cluster_->url()));
    holder.backend().runScript("DROP TABLE IF EXISTS held; CREATE TABLE held (id numeric PRIMARY KEY, v numeric)");
    holder.execute("INSERT INTO held (id, v) VALUES (1, 0)");
    holder.begin();
    holder.execute("UPDATE held SET v = 1 WHERE id = 1");
    waiter.begin();
    double seconds = 0;
    auto e = failureWithin(std::chrono::seconds(30), [&] { waiter.execute("UPDATE held SET v = 2 WHERE id = 1"); },
                           [&] { holder.rollback(); }, seconds);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->oracleCode(), 30006) << e->what();
    EXPECT_EQ(std::string(e->what()).rfind("ORA-30006: resource busy", 0), 0u) << e->what();
    EXPECT_LT(seconds, 9);
    // only the statement failed: the waiter's transaction goes on
    EXPECT_TRUE(waiter.inTransaction());
    holder.rollback();
    EXPECT_NO_THROW(waiter.execute("UPDATE held SET v = 2 WHERE id = 1"));
    waiter.commit();
}

TEST_F(PgServer, AFrozenServerFailsTheConnectWithinItsTimeout) {
    cluster_->pause();
    double seconds = 0;
    auto e = failureWithin(std::chrono::seconds(40), [&] { openBackend(cluster_->url()); },
                           [&] { cluster_->resume(); }, seconds);
    cluster_->resume();
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->category(), ErrorCategory::Connection) << e->what();
    EXPECT_LT(seconds, 30);
}

// Passwords in URLs libpq cannot read must not come back in the error.
TEST(PgUrl, AnUnreadableUrlIsRefusedWithoutQuotingIt) {
    for (const char* url : {"postgresql://joao:50%zzSegredo@db.invalid/erp",
                            "postgresql://joao:Segredo@[db.invalid/erp",
                            "postgresql://joao@db.invalid/erp?password=Segredo&sslmode=%zz"}) {
        try {
            openBackend(url);
            ADD_FAILURE() << "opened " << url;
        } catch (const DbError& e) {
            EXPECT_EQ(e.category(), ErrorCategory::Connection);
            for (const std::string& text : {std::string(e.what()), e.statement(), e.backendMessage()})
                EXPECT_EQ(text.find("Segredo"), std::string::npos) << text;
        }
    }
}

TEST(PgUrl, ShownUrlsKeepEverythingButThePassword) {
    struct Case {
        const char* url;
        const char* keeps;
    };
    const std::vector<Case> cases = {
        {"postgresql://joao:Se#CrEt?x@db.local:5432/erp", "joao@db.local:5432/erp"},
        {"postgresql://joao:Se%40CrEt@db.local/erp", "db.local"},
        {"postgresql://joao@db.local/erp?password=CrEt&sslmode=require", "sslmode=require"},
        {"postgresql://joao@/erp?host=/run/pg&password=CrEt", "/run/pg"},
        {"postgres://joao:CrEt@[::1]:5433/erp", "[::1]:5433"},
    };
    for (const Case& k : cases) {
        const std::string shown = displayUrl(k.url);
        EXPECT_EQ(shown.find("CrEt"), std::string::npos) << shown;
        EXPECT_NE(shown.find(k.keeps), std::string::npos) << shown;
        EXPECT_TRUE(urlCarriesPassword(k.url)) << k.url;
        EXPECT_FALSE(urlCarriesPassword(shown)) << shown;
    }
    EXPECT_FALSE(urlCarriesPassword("postgresql://joao@db.local/erp"));
    EXPECT_EQ(displayUrl("sqlite:/tmp/x.sqlite"), "sqlite:/tmp/x.sqlite");
    // what libpq cannot read is not shown at all
    EXPECT_EQ(displayUrl("postgresql://joao:50%zzSegredo@db/erp").find("Segredo"), std::string::npos);
}

}  // namespace
