// Two workstations on one row: what one saves is never silently overwritten
// or deleted by the other, which read the row before, and a workstation's own
// saves in a row are never taken for someone else's.
#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"

#include "reshaping_backend.h"
#include "workstation.h"

#include "tests/support/processes.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace vorna::db;
using vorna::test::Workstation;

namespace {

constexpr int kCounters = 4;

class DatasetConflictTest : public vorna::test::DestTest {};

TEST_P(DatasetConflictTest, TheSecondOfTwoWorkstationsOnOneRowIsRefusedAndNothingIsLost) {
    Workstation a(scratch->url(), "Data_Base");
    Workstation b(scratch->url(), "Other_Base");

    a.edit(1, "SIGLA", Value("A-novo"));
    a.save();
    // B read the row before A saved, and changes another column only.
    b.edit(1, "C1", Value(7.0));
    try {
        b.save();
        FAIL() << "B overwrote A's save";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Conflict);
        EXPECT_NE(std::string(e.what()).find("SIGLA"), std::string::npos) << e.what();
    }
    EXPECT_EQ(stored("select sigla from dest where id = 1"), "A-novo");
    EXPECT_EQ(stored("select c1 from dest where id = 1"), "0");
    // B's edit is still there, for the user to decide about.
    EXPECT_EQ(b.shown("C1"), "7");

    // Another row B did not see changed saves as before.
    b.table->cancelUpdates();
    b.edit(2, "SIGLA", Value("B-novo"));
    b.save();
    EXPECT_EQ(stored("select sigla from dest where id = 2"), "B-novo");
}

TEST_P(DatasetConflictTest, DeletesAndAltersOfARowTheOtherChangedOrDeletedAreRefused) {
    Workstation a(scratch->url(), "Data_Base");
    Workstation b(scratch->url(), "Other_Base");

    a.edit(1, "SIGLA", Value("A-novo"));
    a.save();
    b.remove(1);
    EXPECT_THROW(b.save(), DbError);
    EXPECT_EQ(stored("select sigla from dest where id = 1"), "A-novo");

    a.remove(2);
    a.save();
    b.table->cancelUpdates();
    b.edit(2, "SIGLA", Value("B-novo"));
    try {
        b.save();
        FAIL() << "B wrote a row A had deleted";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Conflict);
    }
    EXPECT_EQ(stored("select count(*) from dest where id = 2"), "0");
}

TEST_P(DatasetConflictTest, AWorkstationsOwnSavesInARowAreNeverRefused) {
    Workstation a(scratch->url(), "Data_Base");
    // The server keeps 1.234 as 1.23: what this workstation wrote is not
    // what it reads back, and still is no one else's change.
    for (const double preco : {1.234, 5.0, 0.005, 7.5}) {
        a.edit(1, "PRECO", Value(preco));
        ASSERT_NO_THROW(a.save()) << preco;
    }
    a.edit(1, "SIGLA", Value(""));
    ASSERT_NO_THROW(a.save());
    a.edit(1, "SIGLA", Value("Z"));
    ASSERT_NO_THROW(a.save());
    EXPECT_EQ(stored("select sigla from dest where id = 1"), "Z");
}

// A row read back in another shape than the statement asked for (a column
// fewer, another column) is refused in words, never read past its end, and
// nothing is written; the same save goes through once the results are whole.
TEST_P(DatasetConflictTest, ARowReadBackInAnotherShapeIsRefusedAndNothingIsWritten) {
    using vorna::test::Reshape;
    struct Case {
        const char* what;
        Reshape how;
        const char* statement;  // a fragment of the statement whose result is reshaped
        const char* message;
    };
    const Case cases[] = {
        {"the row check, a column fewer", Reshape::DropLastColumn, "select", "tem 6 colunas onde se esperavam 7"},
        {"the row check, another column", Reshape::RenameFirstColumn, "select", "traz a coluna OUTRA_ID onde se esperava ID"},
        {"the write-back, a column fewer", Reshape::DropLastColumn, "returning", "tem 6 colunas onde se esperavam 7"},
    };
    for (const Case& c : cases) {
        auto backend = std::make_unique<vorna::test::ReshapingBackend>(openBackend(scratch->url()));
        auto* reshaping = backend.get();
        Workstation w(scratch->url(), "Data_Base", std::move(backend));
        w.edit(1, "C4", Value(9.0));
        reshaping->reshape(c.how, c.statement);
        try {
            w.save();
            ADD_FAILURE() << c.what << ": saved";
        } catch (const DbError& e) {
            EXPECT_EQ(e.category(), ErrorCategory::Statement) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
        }
        EXPECT_EQ(stored("select c4 from dest where id = 1"), "0") << c.what;
        reshaping->reshape(Reshape::None, {});
        EXPECT_NO_THROW(w.save()) << c.what;
        EXPECT_EQ(stored("select c4 from dest where id = 1"), "9") << c.what;
        Connection(openBackend(scratch->url())).execute("update dest set c4 = 0 where id = 1");
    }
}

// Workstations as processes, each counting its saves in a column of its own
// on the same row: a lost update shows as a counter below the number of saves
// its process was told succeeded.
int countSaves(const std::string& url, int counter, int saves) {
    Workstation w(url, "Data_Base");
    const std::string field = "C" + std::to_string(counter);
    int done = 0;
    for (int attempt = 0; done < saves && attempt < saves * 50; ++attempt) {
        try {
            w.increment(field);
            ++done;
        } catch (const DbError& e) {
            if (e.category() != ErrorCategory::Conflict) {
                std::fprintf(stderr, "workstation %d: %s\n", counter, e.what());
                return 100;
            }
            w.table->cancelUpdates();
        }
    }
    return done;
}

TEST_P(DatasetConflictTest, ProcessesSavingTheSameRowLoseNoUpdate) {
    constexpr int kSaves = 25;
    const std::string url = scratch->url();
    const auto saved =
        vorna::test::runInChildren(kCounters, [&](int i) { return countSaves(url, i + 1, kSaves); });
    for (int i = 0; i < kCounters; ++i) {
        EXPECT_EQ(saved[i], kSaves) << "workstation " << i + 1 << " failed or gave up";
        EXPECT_EQ(stored("select c" + std::to_string(i + 1) + " from dest where id = 1"), std::to_string(saved[i]))
            << "workstation " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DatasetConflictTest, ::testing::Values(BackendKind::Sqlite, BackendKind::Postgres),
                         [](const auto& info) { return info.param == BackendKind::Sqlite ? "Sqlite" : "Postgres"; });

}  // namespace
