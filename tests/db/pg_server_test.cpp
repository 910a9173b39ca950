// A PostgreSQL server that goes away or stops answering under an open
// connection, on a cluster of the test's own.
#include "pg_cluster.h"
#include "workstation.h"

#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/host_routines.h"
#include "platform/db/texts.h"

#include "tests/support/processes.h"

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

// A connection opened with one setting of the environment in force.
std::unique_ptr<Connection> connectWith(const std::string& url, const char* name, const char* value) {
    ::setenv(name, value, 1);
    std::unique_ptr<Connection> c;
    try {
        c = std::make_unique<Connection>(openBackend(url));
    } catch (...) {
        ::unsetenv(name);
        throw;
    }
    ::unsetenv(name);
    return c;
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
    // the transaction is dead, and open until its owner ends it: a commit
    // would fail instead of being skipped as if nothing had been begun
    EXPECT_TRUE(c.inTransaction());
    EXPECT_NO_THROW(c.rollback());
    EXPECT_FALSE(c.inTransaction());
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
    auto c = connectWith(cluster_->url(), "VORNA_DB_STATEMENT_TIMEOUT", "2");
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

// What a host sets in its session (here a setting through a host routine that
// says so), as the role, language and company are.
void defineSessionState(Connection& admin) {
    registerHostRoutine(HostRoutine{"vorna_teste.define_estado", 1, true, {}, true});
    admin.backend().runScript(
        "CREATE SCHEMA IF NOT EXISTS vorna_teste;"
        " CREATE OR REPLACE FUNCTION vorna_teste.define_estado(p text) RETURNS void LANGUAGE plpgsql AS"
        " $$ BEGIN PERFORM set_config('vorna.estado', p, false); END $$");
}

std::string setting(Connection& c, const char* name) {
    auto r = c.backend().run(std::string("SELECT current_setting('") + name + "', true)", {});
    return r->next() ? r->value(0).asString() : "(none)";
}

TEST_F(PgServer, AfterARestartTheUserIsToldOnceAndTheSessionIsBackWithItsState) {
    Connection admin(openBackend(cluster_->url()));
    defineSessionState(admin);
    auto c = connectWith(cluster_->url(), "VORNA_DB_LOCK_TIMEOUT", "3");
    c->execute("BEGIN vorna_teste.define_estado(:v); END;", {Param{"v", Value("A")}});
    c->execute("BEGIN vorna_teste.define_estado(:v); END;", {Param{"v", Value("B")}});
    // a statement run often enough to be kept parsed on the server
    const auto count = [&] {
        auto r = c->run("SELECT count(*) FROM pg_class WHERE relname = :n", {Param{"n", Value("pg_class")}});
        return r->next() ? r->value(0).asFloat() : -1;
    };
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count(), 1);

    ASSERT_TRUE(cluster_->restart());
    try {
        c->execute("SELECT 1 FROM DUAL");
        FAIL() << "the restart went unnoticed";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Connection) << e.what();
        EXPECT_EQ(std::string(e.what()), engineText(Text::PgReconnected));
    }
    // told once: from here on it works, with what the session had
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(setting(*c, "vorna.estado"), "B");
    EXPECT_EQ(setting(*c, "lock_timeout"), "3s");
    EXPECT_EQ(setting(*c, "statement_timeout"), "10s");
}

// A transaction whose session was lost is dead as a whole: what its owner runs
// next in it is refused, not run on the new session by itself, and its commit
// fails rather than report a save that did not happen.
TEST_F(PgServer, ATransactionLostWithItsSessionIsNeverCommittedInPieces) {
    Connection admin(openBackend(cluster_->url()));
    admin.backend().runScript("DROP TABLE IF EXISTS pedacos; CREATE TABLE pedacos (id numeric)");
    Connection c(openBackend(cluster_->url()));
    auto pid = c.backend().run("SELECT pg_backend_pid()", {});
    ASSERT_TRUE(pid->next());
    const std::string backend = pid->value(0).asString();
    pid.reset();

    c.begin();
    c.execute("INSERT INTO pedacos (id) VALUES (1)");
    admin.backend().run("SELECT pg_terminate_backend(" + backend + ")", {});
    for (int i = 0; i < 100 && admin.backend().run("SELECT 1 FROM pg_stat_activity WHERE pid = " + backend, {})->next();
         ++i)
        ::usleep(20000);
    try {
        c.execute("INSERT INTO pedacos (id) VALUES (2)");
        FAIL() << "a statement ran on a terminated backend";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Connection) << e.what();
        EXPECT_EQ(std::string(e.what()), engineText(Text::PgReconnectedNothingSaved));
    }
    EXPECT_TRUE(c.inTransaction());
    EXPECT_THROW(c.execute("INSERT INTO pedacos (id) VALUES (3)"), DbError);
    EXPECT_THROW(c.commit(), DbError);
    EXPECT_FALSE(c.inTransaction());
    auto r = admin.run("SELECT count(*) FROM pedacos");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asFloat(), 0);

    // the next transaction runs on the new session
    c.begin();
    c.execute("INSERT INTO pedacos (id) VALUES (4)");
    c.commit();
    r = admin.run("SELECT count(*) FROM pedacos");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asFloat(), 1);
}

// Workstations as processes save a counter each while their backends are
// terminated and the server is restarted: every one saves again within
// seconds, and each counter holds exactly the saves its workstation was told
// succeeded (nothing lost, nothing written twice).
struct Outcomes {
    int saved = 0;
    int losses = 0;  // saves refused because the connection was lost
};

// Saves until the disturbance is over (`over` exists) and `saves` went through;
// writes what it saw to `report`.
int saveThroughLosses(const std::string& url, int counter, int saves, const std::filesystem::path& over,
                      const std::filesystem::path& report) {
    vorna::test::Workstation w(url, "Data_Base");
    const std::string field = "C" + std::to_string(counter);
    Outcomes seen;
    int& done = seen.saved;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(90);
    while ((done < saves || !std::filesystem::exists(over)) && std::chrono::steady_clock::now() < until) {
        try {
            w.increment(field);
            ++done;
        } catch (const DbError& e) {
            // a conflict or a loss told in words: read again and save again
            if (e.category() != ErrorCategory::Conflict && e.category() != ErrorCategory::Connection) {
                std::fprintf(stderr, "workstation %d: %s\n", counter, e.what());
                return 100;
            }
            // an outcome not known would make the count unknown: not expected here
            if (e.sqlstate() == kCommitInDoubt) return 99;
            if (e.category() == ErrorCategory::Connection) ++seen.losses;
            try {
                w.table->cancelUpdates();
            } catch (const DbError&) {
            }
            ::usleep(50000);
        }
    }
    std::FILE* out = std::fopen(report.c_str(), "w");
    if (!out) return 100;
    std::fprintf(out, "%d %d\n", seen.saved, seen.losses);
    std::fclose(out);
    return 0;
}

TEST_F(PgServer, WorkstationsSaveAgainAfterTerminatedBackendsAndARestartAndLoseNothing) {
    constexpr int kWorkstations = 4, kSaves = 40;
    {
        Connection setup(openBackend(cluster_->url()));
        setup.backend().runScript("DROP TABLE IF EXISTS dest; CREATE TABLE dest (id numeric PRIMARY KEY, sigla varchar(20),"
                                  " preco numeric(9,2), c1 numeric, c2 numeric, c3 numeric, c4 numeric);"
                                  " INSERT INTO dest VALUES (1, 'A', 1, 0, 0, 0, 0)");
    }
    const std::string url = cluster_->url();
    vorna::test::TempFolder folder;
    const auto over = folder.path / "over";
    const auto report = [&](int i) { return folder.path / ("workstation" + std::to_string(i)); };
    // the last child disturbs: terminates the others' backends, then restarts the server
    const auto codes = vorna::test::runInChildren(kWorkstations + 1, [&](int i) {
        if (i < kWorkstations) return saveThroughLosses(url, i + 1, kSaves, over, report(i));
        for (int round = 0; round < 6; ++round) {
            ::usleep(400000);
            try {
                Connection admin(openBackend(url));
                admin.backend().run("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                    " WHERE datname = current_database() AND pid <> pg_backend_pid()"
                                    "   AND backend_type = 'client backend'",
                                    {});
            } catch (const DbError&) {
            }
            if (round == 3 && !cluster_->restart()) return 1;
        }
        std::fclose(std::fopen(over.c_str(), "w"));
        return 0;
    });
    ASSERT_EQ(codes.back(), 0) << "the server was not restarted";
    Connection check(openBackend(url));
    int losses = 0;
    for (int i = 0; i < kWorkstations; ++i) {
        ASSERT_EQ(codes[i], 0) << "workstation " << i + 1 << " failed (99: an outcome not known)";
        Outcomes seen;
        std::FILE* in = std::fopen(report(i).c_str(), "r");
        ASSERT_TRUE(in) << "workstation " << i + 1;
        ASSERT_EQ(std::fscanf(in, "%d %d", &seen.saved, &seen.losses), 2);
        std::fclose(in);
        EXPECT_GE(seen.saved, kSaves) << "workstation " << i + 1 << " did not save again";
        auto r = check.run("SELECT c" + std::to_string(i + 1) + " FROM dest WHERE id = 1");
        ASSERT_TRUE(r->next());
        EXPECT_EQ(r->value(0).asFloat(), seen.saved) << "workstation " << i + 1;
        losses += seen.losses;
    }
    // the disturbance reached the workstations
    EXPECT_GT(losses, 0);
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
        // a client key's passphrase is as secret
        {"postgresql://joao@db.local/erp?sslmode=verify-full&sslkey=/etc/vorna/k.key&sslpassword=CrEt",
         "sslkey=/etc/vorna/k.key"},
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
