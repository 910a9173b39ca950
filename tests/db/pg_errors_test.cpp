// What the PostgreSQL server says, as a user meets it: classed by SQLSTATE
// into the engine's categories and words; the server's own text kept for the
// technical details only; its notices never on the terminal.
#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

using namespace vorna::db;

namespace {

constexpr const char* kRaw = "texto cru do servidor";

class PgErrors : public ::testing::Test {
protected:
    void SetUp() override {
        if (vorna::test::pgUrl().empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
        connection = std::make_unique<Connection>(openBackend(vorna::test::pgUrl()));
    }

    // The error of a server-side RAISE with that SQLSTATE.
    DbError raised(const std::string& sqlstate) {
        try {
            connection->backend().run("DO $$ BEGIN RAISE EXCEPTION '" + std::string(kRaw) + "' USING ERRCODE = '" +
                                          sqlstate + "'; END $$",
                                      {});
        } catch (const DbError& e) {
            return e;
        }
        ADD_FAILURE() << sqlstate << " raised nothing";
        return DbError(ErrorCategory::Usage, "nothing raised");
    }

    std::unique_ptr<Connection> connection;
};

TEST_F(PgErrors, ServerErrorsAreClassedBySqlstateInTheEnginesWords) {
    struct Case {
        const char* sqlstate;
        ErrorCategory category;
        std::string words;
    };
    const Case cases[] = {
        // a message the server did not understand is not a lost connection
        {"08P01", ErrorCategory::Statement, engineText(Text::PgProtocolViolation)},
        {"08006", ErrorCategory::Connection, engineText(Text::PgConnectionLost)},
        {"08003", ErrorCategory::Connection, engineText(Text::PgConnectionLost)},
        {"57P01", ErrorCategory::Connection, engineText(Text::PgServerShutDown)},
        {"57P02", ErrorCategory::Connection, engineText(Text::PgServerShutDown)},
        {"57P03", ErrorCategory::Connection, engineText(Text::PgServerUnavailable)},
        {"57P04", ErrorCategory::Connection, engineText(Text::PgConnectionLost)},
        {"53300", ErrorCategory::Statement, engineText(Text::PgOutOfResources)},
        {"53100", ErrorCategory::Statement, engineText(Text::PgOutOfResources)},
        {"42501", ErrorCategory::Statement, engineText(Text::PgNotAuthorized)},
        {"28000", ErrorCategory::Statement, engineText(Text::PgNotAuthorized)},
        {"25006", ErrorCategory::Statement, engineText(Text::PgReadOnlyServer)},
        {"XX000", ErrorCategory::Statement, engineText(Text::PgServerFailure)},
        {"58030", ErrorCategory::Statement, engineText(Text::PgServerFailure)},
        {"42P17", ErrorCategory::Statement, engineText(Text::PgStatementRefused, {"42P17"})},
    };
    for (const Case& c : cases) {
        const DbError e = raised(c.sqlstate);
        EXPECT_EQ(e.category(), c.category) << c.sqlstate << ": " << e.what();
        EXPECT_EQ(std::string(e.what()), c.words) << c.sqlstate;
        EXPECT_EQ(e.sqlstate(), c.sqlstate);
        EXPECT_EQ(e.backendMessage(), kRaw) << c.sqlstate;
        // the session goes on: these were raised, not suffered
        EXPECT_NO_THROW(connection->execute("SELECT 1 FROM DUAL")) << c.sqlstate;
    }
}

// What the server ends a session with reaches the user in the engine's words
// (the session is back by then); the server's English stays in the details.
TEST_F(PgErrors, ABackendTerminatedByAnotherSessionIsALostConnectionInTheEnginesWords) {
    if (std::getenv("VORNA_DB_POOLER")) GTEST_SKIP() << "through a pooler no server session is a connection's own";
    auto pid = connection->backend().run("SELECT pg_backend_pid()", {});
    ASSERT_TRUE(pid->next());
    const std::string backend = pid->value(0).asString();
    pid.reset();
    Connection other(openBackend(vorna::test::pgUrl()));
    other.backend().run("SELECT pg_terminate_backend(" + backend + ")", {});
    // the server may take a moment to end it
    for (int i = 0; i < 100 && other.backend().run("SELECT 1 FROM pg_stat_activity WHERE pid = " + backend, {})->next();
         ++i)
        ::usleep(20000);

    try {
        connection->execute("SELECT 1 FROM DUAL");
        FAIL() << "a statement ran on a terminated backend";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Connection) << e.what();
        EXPECT_EQ(std::string(e.what()), engineText(Text::PgReconnected));
        EXPECT_EQ(e.sqlstate(), "57P01");
        EXPECT_NE(e.backendMessage().find("terminating connection due to administrator command"), std::string::npos)
            << e.backendMessage();
    }
}

TEST_F(PgErrors, TheServersNoticesAreNotWrittenToTheTerminal) {
    std::fflush(stderr);
    char path[] = "/tmp/vorna-stderr.XXXXXX";
    const int file = ::mkstemp(path);
    ASSERT_GE(file, 0);
    const int saved = ::dup(2);
    ::dup2(file, 2);
    try {
        connection->backend().run("DO $$ BEGIN RAISE WARNING 'aviso do servidor'; END $$", {});
    } catch (...) {
    }
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    std::ifstream in(path);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::unlink(path);
    EXPECT_EQ(written.find("aviso do servidor"), std::string::npos) << written;
}

}  // namespace
