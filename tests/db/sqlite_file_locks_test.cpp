// Something else in the process opening and closing a database file (a file
// dialog sniffing types, a size check) must not hand the database to another
// process while our connections are open: with POSIX locks that close drops
// them, the other process checkpoints and deletes the -wal and -shm, and
// every later save goes into a deleted file.
#include "platform/db/backend.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"

#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

using namespace vorna::db;

namespace {

namespace fs = std::filesystem;


struct ProgramResult {
    int status = -1;
    std::string output;
};

// Another process on the database: SQLite's shell would do the same.
ProgramResult openAndClose(const fs::path& database, const std::string& query = {}) {
    int out[2];
    if (::pipe(out) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> args{VORNA_OPEN_CLOSE_PROGRAM, database.string()};
    if (!query.empty()) args.push_back(query);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ProgramResult result;
    char buffer[256];
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) result.output.append(buffer, n);
    ::close(out[0]);
    if (spawned != 0) return result;
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    while (!result.output.empty() && result.output.back() == '\n') result.output.pop_back();
    return result;
}

// What a careless reader in the process does: open, read a little, close.
void openAndCloseInProcess(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder)) {
        const int fd = ::open(entry.path().c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        char head[64];
        [[maybe_unused]] const ssize_t n = ::read(fd, head, sizeof head);
        ::close(fd);
    }
}

TEST(SqliteFileLocks, AStrayCloseInTheProcessDoesNotLetAnotherProcessTakeTheDatabase) {
    vorna::test::TempFolder folder;
    const fs::path database = folder.path / "demo.sqlite";
    Connection connection(openBackend("sqlite:" + database.string()));
    connection.backend().runScript("CREATE TABLE t (id NUMBER)");
    connection.execute("insert into t (id) values (1)");
    ASSERT_TRUE(fs::exists(fs::path(database.string() + "-wal")));

    openAndCloseInProcess(folder.path);
    const ProgramResult other = openAndClose(database, "select count(*) from t");
    ASSERT_EQ(other.status, 0);
    EXPECT_EQ(other.output, "1");
    // The other process must have seen us connected and left our files alone.
    EXPECT_TRUE(fs::exists(fs::path(database.string() + "-wal")));

    connection.execute("insert into t (id) values (2)");
    EXPECT_EQ(openAndClose(database, "select count(*) from t").output, "2");
    EXPECT_EQ(openAndClose(database, "select group_concat(id, ',') from t").output, "1,2");
}

// Several connections of one process share its locks: a reader holds its
// snapshot while the process's other connection writes, and another process
// writing at the same time waits its turn; stray closes in between change
// nothing. Every transaction reads the table and then writes, so a lock that
// did not hold would show as two rows that saw the same count.
int runTwoConnectionWriter(const std::string& url, const fs::path& folder, int writer, int rounds) {
    Connection reader(openBackend(url));
    Connection writerConnection(openBackend(url));
    int failed = 0;
    auto writeOnce = [&](Connection& c) {
        try {
            c.begin();
            auto r = c.run("select count(*) from t");
            r->next();
            const double seen = r->value(0).asFloat();
            r.reset();
            c.execute("insert into t (writer, seen) values (:w, :s)", {Param{"w", writer}, Param{"s", seen}});
            c.commit();
        } catch (const DbError& e) {
            std::fprintf(stderr, "writer %d: %s\n", writer, e.what());
            ++failed;
            try {
                c.rollback();
            } catch (...) {
            }
        }
    };
    for (int i = 0; i < rounds; ++i) {
        {
            auto snapshot = reader.run("select writer from t");
            snapshot->next();
            writeOnce(writerConnection);
            openAndCloseInProcess(folder);
        }
        writeOnce(reader);
    }
    return failed;
}

TEST(SqliteFileLocks, ConnectionsOfTwoProcessesKeepTakingTurnsDespiteStrayCloses) {
    vorna::test::TempFolder folder;
    const std::string url = "sqlite:" + (folder.path / "shared.db").string();
    {
        Connection setup(openBackend(url));
        setup.backend().runScript("CREATE TABLE t (writer NUMBER, seen NUMBER)");
    }
    constexpr int kRounds = 60;
    const auto failures = vorna::test::runInChildren(
        2, [&](int w) { return runTwoConnectionWriter(url, folder.path, w + 1, kRounds); });
    EXPECT_EQ(failures, (std::vector<int>{0, 0}));

    const fs::path database = folder.path / "shared.db";
    EXPECT_EQ(openAndClose(database, "pragma integrity_check").output, "ok");
    EXPECT_EQ(openAndClose(database, "select count(*) from t").output, std::to_string(4 * kRounds));
    EXPECT_EQ(openAndClose(database, "select count(distinct seen) from t").output, std::to_string(4 * kRounds));
}

}  // namespace
