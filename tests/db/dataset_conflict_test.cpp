// Two workstations on one row: what one saves is never silently overwritten
// or deleted by the other, which read the row before, and a workstation's own
// saves in a row are never taken for someone else's.
#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/engine.h"
#include "platform/db/error.h"

#include "tests/support/processes.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

using namespace vorna::db;

namespace {

constexpr int kCounters = 4;

// One workstation: its own connection, its own dataset over the table.
struct Workstation {
    Handle handle = 0;
    std::unique_ptr<Database> database;
    UpdateSQL update;
    std::unique_ptr<Query> table;

    Workstation(const std::string& url, const std::string& name) {
        handle = EngineSession::get().open(url);
        database = std::make_unique<Database>(name);
        database->attach(handle);
        update.modifySQL().setText(
            "UPDATE DEST SET ID = :ID, SIGLA = :SIGLA, PRECO = :PRECO, C1 = :C1, C2 = :C2, C3 = :C3, C4 = :C4\n"
            " WHERE ID = :OLD_ID");
        update.insertSQL().setText(
            "INSERT INTO DEST (ID, SIGLA, PRECO, C1, C2, C3, C4) VALUES (:ID, :SIGLA, :PRECO, :C1, :C2, :C3, :C4)");
        update.deleteSQL().setText("delete dest where id = :old_id");
        table = std::make_unique<Query>("MainTable", name);
        table->sql().setText("SELECT * FROM DEST ORDER BY ID");
        table->setCachedUpdates(true);
        table->setUpdateObject(&update);
        table->open();
    }
    ~Workstation() {
        table.reset();
        database.reset();
        EngineSession::get().close(handle);
    }

    void edit(double id, const char* field, Value value) {
        ASSERT_TRUE(table->locate("ID", Value(id)));
        table->edit();
        table->fieldByName(field).setValue(std::move(value));
        table->post();
    }
    void remove(double id) {
        ASSERT_TRUE(table->locate("ID", Value(id)));
        table->deleteRecord();
    }
    // Saves as the module does: its own transaction, undone on failure.
    void save() {
        database->startTransaction();
        try {
            table->applyUpdates();
            database->commit();
        } catch (...) {
            database->rollback();
            throw;
        }
        table->commitUpdates();
    }
    std::string shown(const char* field) { return table->fieldByName(field).asString(); }
};

class DatasetConflictTest : public ::testing::TestWithParam<BackendKind> {
protected:
    void SetUp() override {
        if (GetParam() == BackendKind::Postgres && vorna::test::pgUrl().empty())
            GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
        scratch = std::make_unique<vorna::test::ScratchDatabase>(GetParam());
        Connection setup(openBackend(scratch->url()));
        // PRECO keeps two decimals on the server, as a money column does.
        const std::string preco = GetParam() == BackendKind::Postgres ? "NUMERIC(9,2)" : "NUMBER";
        setup.backend().runScript("CREATE TABLE DEST (ID NUMERIC PRIMARY KEY, SIGLA VARCHAR(20), PRECO " + preco +
                                  ", C1 NUMERIC, C2 NUMERIC, C3 NUMERIC, C4 NUMERIC)");
        setup.execute("INSERT INTO DEST (ID, SIGLA, PRECO, C1, C2, C3, C4) VALUES (1, 'A', 1, 0, 0, 0, 0)");
        setup.execute("INSERT INTO DEST (ID, SIGLA, PRECO, C1, C2, C3, C4) VALUES (2, 'B', 2, 0, 0, 0, 0)");
    }

    std::string stored(const std::string& what) {
        Connection c(openBackend(scratch->url()));
        auto r = c.run(what);
        if (!r->next()) return "(none)";
        return r->value(0).asString();
    }

    std::unique_ptr<vorna::test::ScratchDatabase> scratch;
};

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

// Workstations as processes, each counting its saves in a column of its own
// on the same row: a lost update shows as a counter below the number of saves
// its process was told succeeded.
int countSaves(const std::string& url, int counter, int saves) {
    Workstation w(url, "Data_Base");
    const std::string field = "C" + std::to_string(counter);
    int done = 0;
    for (int attempt = 0; done < saves && attempt < saves * 50; ++attempt) {
        try {
            w.table->close();
            w.table->open();
            w.edit(1, field.c_str(), Value(w.table->fieldByName(field).asFloat() + 1));
            w.save();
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
