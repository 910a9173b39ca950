// SQLite sequences live in the database file: a number is never handed out
// twice, across processes and rollbacks; a write transaction draws without
// waiting on another connection; a crash does not send a sequence back below
// the keys it numbered; the side file of earlier builds moves in once.
#include "platform/db/backend.h"
#include "platform/db/error.h"
#include "tests/support/processes.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace vorna::db {
namespace {

namespace fs = std::filesystem;
using vorna::test::TempFolder;

std::int64_t nextval(BackendConnection& db, const std::string& sequence = "s") {
    auto r = db.run("SELECT ora_nextval('" + sequence + "')", {});
    if (!r->next()) throw std::runtime_error("no value");
    return r->value(0).asInteger();
}

std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Four processes draw at once, in every way a number can be drawn: alone, in a
// transaction that commits, in one that rolls back (some after a statement of
// theirs was undone to a savepoint). No number comes twice.
TEST(SqliteSequencesInTheFile, NoNumberIsHandedOutTwiceAcrossProcessesAndRollbacks) {
    TempFolder folder;
    const std::string url = "sqlite:" + (folder.path / "db.sqlite").string();
    {
        auto db = openBackend(url);
        db->runScript("CREATE TABLE t (id INTEGER PRIMARY KEY); SELECT ora_create_sequence('s', 1)");
    }
    const auto codes = vorna::test::runInChildren(4, [&](int child) {
        auto db = openBackend(url);
        std::ofstream out(folder.path / ("drawn-" + std::to_string(child)));
        for (int i = 0; i < 60; ++i) {
            switch (i % 4) {
                case 0: out << nextval(*db) << "\n"; break;
                case 1:
                    db->begin();
                    out << nextval(*db) << "\n";
                    db->run("INSERT INTO t VALUES (" + std::to_string(nextval(*db)) + ")", {});
                    db->commit();
                    break;
                case 2:
                    db->begin();
                    out << nextval(*db) << "\n" << nextval(*db) << "\n";
                    db->rollback();
                    break;
                default:
                    db->begin();
                    db->runScript("SAVEPOINT a");
                    out << nextval(*db) << "\n";
                    db->runScript("ROLLBACK TO SAVEPOINT a");
                    db->commit();
            }
        }
        return 0;
    });
    ASSERT_EQ(codes, std::vector<int>(4, 0));
    std::multiset<std::int64_t> drawn;
    for (int child = 0; child < 4; ++child) {
        std::ifstream in(folder.path / ("drawn-" + std::to_string(child)));
        for (std::int64_t n; in >> n;) drawn.insert(n);
    }
    auto db = openBackend(url);
    {
        auto r = db->run("SELECT id FROM t", {});
        while (r->next()) drawn.insert(r->value(0).asInteger());
    }
    EXPECT_EQ(drawn.size(), 4u * 15 * 6);
    for (std::int64_t n : drawn) EXPECT_EQ(drawn.count(n), 1u) << n << " was handed out twice";
    EXPECT_GT(nextval(*db), *drawn.rbegin()) << "the sequence went back";
}

// The number is drawn in the write transaction itself: a second connection of
// the same process reading meanwhile does not hold it up, and the sequence's
// only file is the database.
TEST(SqliteSequencesInTheFile, AWriteTransactionDrawsWithoutWaitingOnAnotherConnection) {
    TempFolder folder;
    const std::string url = "sqlite:" + (folder.path / "db.sqlite").string();
    auto writer = openBackend(url);
    writer->runScript("CREATE TABLE t (id INTEGER); SELECT ora_create_sequence('s', 5)");
    auto reader = openBackend(url);
    auto reading = reader->run("SELECT 0 UNION ALL SELECT id FROM t", {});
    ASSERT_TRUE(reading->next());
    writer->begin();
    EXPECT_EQ(nextval(*writer), 5);
    writer->run("INSERT INTO t VALUES (1)", {});
    writer->commit();
    reading.reset();
    EXPECT_EQ(nextval(*reader), 6);
    for (const auto& entry : fs::directory_iterator(folder.path))
        EXPECT_EQ(entry.path().filename().string().rfind("db.sqlite-seq", 0), std::string::npos)
            << entry.path() << " beside the database";
}

// kill -9 in the middle of saves: a new process goes on above every key saved.
TEST(SqliteSequencesInTheFile, ACrashDoesNotSendASequenceBelowItsKeys) {
    TempFolder folder;
    const std::string url = "sqlite:" + (folder.path / "db.sqlite").string();
    {
        auto db = openBackend(url);
        db->runScript("CREATE TABLE t (id INTEGER PRIMARY KEY); SELECT ora_create_sequence('s', 1)");
    }
    const auto codes = vorna::test::runInChildren(1, [&](int) {
        auto db = openBackend(url);
        for (int i = 0;; ++i) {
            db->begin();
            db->run("INSERT INTO t VALUES (" + std::to_string(nextval(*db)) + ")", {});
            if (i == 25) ::raise(SIGKILL);  // mid-save, its number drawn and used
            db->commit();
            nextval(*db);  // and one drawn alone between saves
        }
        return 0;
    });
    ASSERT_EQ(codes[0], -1);
    auto db = openBackend(url);
    auto r = db->run("SELECT COUNT(*), MAX(id) FROM t", {});
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asInteger(), 25);
    const std::int64_t largest = r->value(1).asInteger();
    r.reset();
    const std::int64_t next = nextval(*db);
    EXPECT_GT(next, largest);
    EXPECT_NO_THROW(db->run("INSERT INTO t VALUES (" + std::to_string(next) + ")", {}));
}

// A side file of an earlier build: while the database has no sequence table it
// serves as before, nothing written to the database; once it has, its
// positions move in, the higher winning, and it is renamed and never read again.
TEST(SqliteSequencesInTheFile, TheSideFileOfAnEarlierBuildMovesInOnce) {
    TempFolder folder;
    const fs::path file = folder.path / "db.sqlite";
    const std::string side = file.string() + "-seq";
    const auto makeSide = [&](std::int64_t s, std::int64_t t) {
        auto db = openBackend("sqlite:" + side);  // the same table as the old side file
        db->runScript("SELECT ora_create_sequence('s', " + std::to_string(s + 1) + "); SELECT ora_create_sequence('t', " +
                      std::to_string(t + 1) + ")");
    };
    {
        auto db = openBackend("sqlite:" + file.string());
        db->runScript("CREATE TABLE data (x INTEGER)");
    }
    makeSide(40, 7);
    const std::string before = bytesOf(file);
    {
        auto db = openBackend("sqlite:" + file.string() + "?mode=rw");
        EXPECT_EQ(nextval(*db), 41) << "served by the side file";
    }
    EXPECT_EQ(bytesOf(file), before) << "the database was written";

    {
        // the database gets its table (the host's upgrade makes it), behind the side file
        auto db = openBackend("sqlite:" + file.string() + "?mode=rw");
        db->runScript("CREATE TABLE ora_sequence (name TEXT PRIMARY KEY, last_value INTEGER NOT NULL, "
                      "increment INTEGER NOT NULL); INSERT INTO ora_sequence VALUES ('s', 100, 1), ('t', 3, 1)");
    }
    {
        auto db = openBackend("sqlite:" + file.string() + "?mode=rw");
        EXPECT_EQ(nextval(*db, "s"), 101) << "the database's was higher";
        EXPECT_EQ(nextval(*db, "t"), 8) << "the side file's was higher";
    }
    EXPECT_FALSE(fs::exists(side));
    ASSERT_TRUE(fs::exists(side + ".merged"));
    const std::string merged = bytesOf(side + ".merged");
    {
        auto db = openBackend("sqlite:" + file.string() + "?mode=rw");
        EXPECT_EQ(nextval(*db, "s"), 102);
    }
    EXPECT_EQ(bytesOf(side + ".merged"), merged) << "read or written again";
}

}  // namespace
}  // namespace vorna::db
