// Two processes writing one SQLite file: transactions that read before they
// write must wait for the other writer, not fail with "database is locked".
#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

using namespace vorna::db;

namespace {

namespace fs = std::filesystem;

struct TempFolder {
    fs::path path;
    TempFolder() {
        char pattern[] = "/tmp/vorna-conc.XXXXXX";
        path = ::mkdtemp(pattern);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// One writer: each transaction reads the table, then inserts a row derived
// from what it read. Returns how many transactions failed.
int runWriter(const std::string& url, int writer, int transactions, int startFd) {
    Connection connection(openBackend(url));
    char go = 0;
    if (::read(startFd, &go, 1) < 0) return transactions;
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
    TempFolder folder;
    const std::string url = "sqlite:" + (folder.path / "shared.db").string();
    {
        Connection setup(openBackend(url));
        setup.backend().runScript("CREATE TABLE t (writer NUMBER, seen NUMBER)");
    }
    constexpr int kTransactions = 150;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    pid_t children[2];
    for (int w = 0; w < 2; ++w) {
        children[w] = ::fork();
        ASSERT_GE(children[w], 0);
        if (children[w] == 0) {
            ::close(start[1]);
            int failed = kTransactions;
            try {
                failed = runWriter(url, w + 1, kTransactions, start[0]);
            } catch (...) {
            }
            std::fflush(stderr);
            ::_exit(failed > 100 ? 100 : failed);
        }
    }
    ::close(start[0]);
    // Closing the pipe starts both writers at once.
    ::close(start[1]);

    int failures = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (pid_t child : children) {
        int status = 0;
        while (::waitpid(child, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) {
                ::kill(child, SIGKILL);
                ::waitpid(child, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ASSERT_TRUE(WIFEXITED(status)) << "a writer did not finish";
        failures += WEXITSTATUS(status);
    }
    EXPECT_EQ(failures, 0);

    Connection check(openBackend(url));
    auto r = check.run("select count(*), count(distinct seen) from t");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asFloat(), 2 * kTransactions);
    // Serialised transactions each saw a different number of rows.
    EXPECT_EQ(r->value(1).asFloat(), 2 * kTransactions);
}

}  // namespace
