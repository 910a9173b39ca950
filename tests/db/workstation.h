#pragma once
// One workstation over a table DEST (ID, SIGLA, PRECO, C1..C4): its own
// connection, its own cached-updates dataset, saved as the module saves.
#include "platform/db/connection.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/engine.h"

#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace vorna::test {

using namespace vorna::db;

// One workstation: its own connection, its own dataset over the table.
struct Workstation {
    Handle handle = 0;
    std::unique_ptr<Database> database;
    UpdateSQL update;
    std::unique_ptr<Query> table;

    // `backend`: the connection to work on, in place of one opened on `url`.
    Workstation(const std::string& url, const std::string& name,
                std::unique_ptr<BackendConnection> backend = nullptr) {
        handle = backend ? EngineSession::get().adopt(std::make_shared<Connection>(std::move(backend)))
                         : EngineSession::get().open(url);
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
    // Reads row 1 afresh and saves it with `field` one more.
    void increment(const std::string& field) {
        table->close();
        table->open();
        edit(1, field.c_str(), Value(table->fieldByName(field).asFloat() + 1));
        save();
    }
};


// A database of the test's own with the table DEST and its rows 1 and 2.
class DestTest : public ::testing::TestWithParam<BackendKind> {
protected:
    void SetUp() override {
        if (GetParam() == BackendKind::Postgres && pgUrl().empty())
            GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
        scratch = std::make_unique<ScratchDatabase>(GetParam());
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

    std::unique_ptr<ScratchDatabase> scratch;
};

}  // namespace vorna::test
