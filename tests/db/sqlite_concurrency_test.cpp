// Two processes writing one SQLite file: transactions that read before they
// write must wait for the other writer, not fail with "database is locked".
#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using namespace vorna::db;

namespace {

// One writer: each transaction reads the table, then inserts a row derived
// from what it read. Returns how many transactions failed.
int runWriter(const std::string& url, int writer, int transactions) {
    Connection connection(openBackend(url));
    int failed = 0;
    for (int i = 0; i < transactions; ++i) {
        try {
            connection.begin();
            auto r = connection.run("select count(*) from t");
            r->next();
            const double seen = r->value(0).asFloat();
            r.reset();
            connection.execute("insert into t (writer, seen) values (:w, :s)",
                               {Param{"w", writer}, Param{"s", seen}});
            connection.commit();
        } catch (const DbError& e) {
            std::fprintf(stderr, "writer %d: %s\n", writer, e.what());
            ++failed;
            try {
                connection.rollback();
            } catch (...) {
            }
        }
    }
    return failed;
}

TEST(SqliteConcurrency, ReadThenWriteTransactionsOfTwoProcessesWaitForEachOther) {
    vorna::test::TempFolder folder;
    const std::string url = "sqlite:" + (folder.path / "shared.db").string();
    {
        Connection setup(openBackend(url));
        setup.backend().runScript("CREATE TABLE t (writer NUMBER, seen NUMBER)");
    }
    constexpr int kTransactions = 150;
    const auto failures =
        vorna::test::runInChildren(2, [&](int w) { return runWriter(url, w + 1, kTransactions); });
    EXPECT_EQ(failures, (std::vector<int>{0, 0}));

    Connection check(openBackend(url));
    auto r = check.run("select count(*), count(distinct seen) from t");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asFloat(), 2 * kTransactions);
    // Serialised transactions each saw a different number of rows.
    EXPECT_EQ(r->value(1).asFloat(), 2 * kTransactions);
}

}  // namespace
