// A server reached as a remote plant reaches it: TLS with sslmode=verify-full
// against the site's own certificate authority, on a cluster of the test's own.
#include "pg_cluster.h"

#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/error.h"
#include "platform/db/texts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

using namespace vorna::db;
using vorna::test::PgCluster;

namespace {

constexpr const char* kPassword = "NaoMostrar42";

class PgTls : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        cluster_ = std::make_unique<PgCluster>(PgCluster::Tls::On);
        if (cluster_->ready()) otherAuthority_ = cluster_->makeAuthority("outra");
    }
    static void TearDownTestSuite() { cluster_.reset(); }

    void SetUp() override {
        if (!cluster_->ready() || otherAuthority_.empty())
            GTEST_SKIP() << "no PostgreSQL server binaries or openssl to make a TLS cluster with";
    }

    // The server as `host` names it, checked against the authority `ca`; the
    // password is one the trusting cluster ignores and nobody may see.
    static std::string url(const std::string& host, const std::string& ca, const std::string& extra = {}) {
        return "postgresql://postgres@" + host + ":" + std::to_string(cluster_->port()) +
               "/postgres?sslmode=verify-full&sslrootcert=" + ca + "&password=" + kPassword + extra;
    }
    static std::string ownAuthority() { return cluster_->authority(); }

    static inline std::unique_ptr<PgCluster> cluster_;
    static inline std::string otherAuthority_;
};

// The two ways a connection is opened: the engine's own (the host's), and a
// dataset database's own from its URL parameter (the module's, before a
// handover), which passes the URL on without its password.
const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>>& openings() {
    static const std::vector<std::pair<const char*, std::function<bool(const std::string&)>>> list = {
        {"engine",
         [](const std::string& url) {
             Connection c(openBackend(url));
             auto r = c.run("SELECT COUNT(*) AS n FROM pg_stat_ssl WHERE pid = pg_backend_pid() AND ssl");
             return r->next() && r->value(0).asInteger() == 1;
         }},
        {"dataset database",
         [](const std::string& url) {
             Database own("Propria_TLS");
             own.setParamsText("URL=" + url);
             auto r = own.connection().run(
                 "SELECT COUNT(*) AS n FROM pg_stat_ssl WHERE pid = pg_backend_pid() AND ssl");
             return r->next() && r->value(0).asInteger() == 1;
         }},
    };
    return list;
}

// One test, so that the cluster is made once (each test runs as a process of its own).
TEST_F(PgTls, VerifyFullConnectsOnlyToAServerItsAuthorityAndNameProve) {
    for (const auto& [how, open] : openings())
        for (const char* host : {"localhost", "127.0.0.1"}) {
            SCOPED_TRACE(std::string(how) + " to " + host);
            bool overTls = false;
            ASSERT_NO_THROW(overTls = open(url(host, ownAuthority())));
            EXPECT_TRUE(overTls);
        }

    struct Case {
        const char* what;
        std::string url;
        std::string text;
    };
    const Case cases[] = {
        {"an authority that did not sign the server's certificate", url("localhost", otherAuthority_),
         engineText(Text::PgCertificateUnverified)},
        // reached at the right address under a name its certificate is not for
        {"a name the certificate is not for", url("outro-servidor.invalid", ownAuthority(), "&hostaddr=127.0.0.1"),
         engineText(Text::PgCertificateOfOtherHost, {"outro-servidor.invalid"})},
    };
    for (const Case& c : cases)
        for (const auto& [how, open] : openings()) {
            SCOPED_TRACE(std::string(c.what) + ", " + how);
            try {
                open(c.url);
                ADD_FAILURE() << "connected";
            } catch (const DbError& e) {
                EXPECT_EQ(e.category(), ErrorCategory::Connection);
                EXPECT_EQ(std::string(e.what()), c.text);
                EXPECT_EQ(e.backendMessage().find(kPassword), std::string::npos) << e.backendMessage();
            }
        }
}

}  // namespace
