// Cached updates: changes kept per row, written through the update statements.
#include "backend_fixture.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vorna::db;
using vorna::test::Column;

namespace {

// Runs a cached-updates query over a three-row table and compares two views of it: the rows the
// dataset shows and the rows read back from the database. Edits, appends and deletes go through
// the dataset and wait in its cache; applyUpdates writes them through the update object's
// statements, and commitUpdates then clears the pending marks. SetUp creates and fills the table
// before the query opens, so each test starts from the same three rows. Several tests add an outer
// transaction to check that the cache follows a commit or a rollback of the database.
class CachedUpdatesTest : public vorna::test::BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // stop by itself before it uses the connection.
        if (IsSkipped()) return;
        database = std::make_unique<Database>("Data_Base");
        database->attach(handle);
        createTable("DS_DEST", {{"ID_DESTINO", Column::Number}, {"SIGLA", Column::Text}, {"ATIVO", Column::Number}},
                    "ID_DESTINO");
        for (auto [id, sigla] : {std::pair{1, "A"}, {2, "B"}, {3, "C"}})
            connection->execute("INSERT INTO DS_DEST (ID_DESTINO, SIGLA, ATIVO) VALUES (:1, :2, 1)",
                                {{"", Value(double(id))}, {"", Value(sigla)}});

        // The key is in the SET list as well as in the WHERE clause. The OLD_ parameter carries
        // the value as it was read, so a row whose key was edited can still be found.
        upd.modifySQL().add("UPDATE DS_DEST SET ID_DESTINO = :ID_DESTINO, SIGLA = :SIGLA, ATIVO = :ATIVO");
        upd.modifySQL().add(" WHERE ID_DESTINO = :OLD_ID_DESTINO");
        upd.insertSQL().add("INSERT INTO DS_DEST (ID_DESTINO, SIGLA, ATIVO) VALUES (:ID_DESTINO, :SIGLA, :ATIVO)");
        upd.deleteSQL().add("delete /*PRG#7731*/ from ds_dest where ID_DESTINO = :OLD_ID_DESTINO");

        // The query refers to its database by name, so the Database with that name is created and
        // attached before the query opens.
        table = std::make_unique<Query>("MainTable", "Data_Base");
        table->sql().add("SELECT * FROM DS_DEST ORDER BY ID_DESTINO");
        table->setCachedUpdates(true);
        table->setUpdateObject(&upd);
        table->open();
    }
    void TearDown() override {
        // The query goes before the database it was opened through, and both go before the base
        // fixture takes down its own part.
        table.reset();
        database.reset();
        BackendFixture::TearDown();
    }

    // The table's rows as "id:sigla", read from the database.
    std::vector<std::string> stored() {
        std::vector<std::string> out;
        // Reads through the fixture's connection and not through the dataset, so changes still in
        // the cache do not appear. The ORDER BY gives the result a fixed order to compare with.
        auto r = connection->run("SELECT ID_DESTINO, SIGLA FROM DS_DEST ORDER BY ID_DESTINO");
        while (r->next()) out.push_back(r->value(0).asString() + ":" + r->value(1).asString());
        return out;
    }

    // The dataset's rows the same way.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        // valueAt reads by row index and leaves the current row where it is. A null SIGLA comes
        // out as an empty text, as in "5:".
        for (int row = 0; row < table->rowCount(); ++row)
            out.push_back(table->valueAt(row, 0).asString() + ":" + table->valueAt(row, 1).asString());
        return out;
    }

    void editSigla(double id, const char* sigla) {
        // A failed ASSERT leaves this helper but not the test that called it; the missing row is
        // reported here and the test goes on.
        ASSERT_TRUE(table->locate("ID_DESTINO", Value(id)));
        table->edit();
        table->fieldByName("SIGLA").setAsString(sigla);
        table->post();
    }

    void appendRow(double id, const char* sigla) {
        table->append();
        table->fieldByName("ID_DESTINO").setAsFloat(id);
        table->fieldByName("SIGLA").setAsString(sigla);
        table->fieldByName("ATIVO").setAsFloat(1);
        table->post();
    }

    void deleteRow(double id) {
        ASSERT_TRUE(table->locate("ID_DESTINO", Value(id)));
        table->deleteRecord();
    }

    std::unique_ptr<Database> database;
    // Declared before the query that keeps a pointer to it, so it is destroyed after that query.
    UpdateSQL upd;
    std::unique_ptr<Query> table;
};

const std::vector<std::string> kStart = {"1:A", "2:B", "3:C"};

// Follows one change of each kind through the cache, the database and the row statuses.
TEST_P(CachedUpdatesTest, ChangesStayInTheCacheUntilAppliedThenCommitted) {
    editSigla(1, "X");
    deleteRow(2);
    appendRow(4, "D");
    // The deleted row leaves the view at once, so 3:C moves up to index 1. The status checks below
    // use these shifted indexes.
    EXPECT_EQ(shown(), (std::vector<std::string>{"1:X", "3:C", "4:D"}));
    EXPECT_EQ(stored(), kStart);
    EXPECT_TRUE(table->updatesPending());
    EXPECT_EQ(table->rowStatus(0), UpdateStatus::Modified);
    EXPECT_EQ(table->rowStatus(1), UpdateStatus::Unmodified);
    EXPECT_EQ(table->rowStatus(2), UpdateStatus::Inserted);
    table->first();
    // The field now reads X, while oldValue still gives the A that came from the database.
    EXPECT_EQ(table->fieldByName("SIGLA").oldValue(), Value("A"));

    table->applyUpdates();
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:X", "3:C", "4:D"}));
    EXPECT_TRUE(table->updatesPending()) << "applied changes stay until committed";
    table->commitUpdates();
    EXPECT_FALSE(table->updatesPending());
    EXPECT_EQ(table->rowStatus(0), UpdateStatus::Unmodified);
    table->applyUpdates();  // nothing left to write
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:X", "3:C", "4:D"}));
}

// The key goes from 1 to 10 in the cache while the database still has 1.
TEST_P(CachedUpdatesTest, AChangedKeyIsFoundByItsOldValue) {
    ASSERT_TRUE(table->locate("ID_DESTINO", Value(1.0)));
    table->edit();
    table->fieldByName("ID_DESTINO").setAsFloat(10);
    table->post();
    // The row is located by its new key, 10. If this second edit took 10 as the old value, the
    // WHERE clause would look for a key that is not stored yet.
    editSigla(10, "K");  // a second change of the same row keeps the row as read
    table->applyUpdates();
    EXPECT_EQ(stored(), (std::vector<std::string>{"2:B", "3:C", "10:K"}));
}

TEST_P(CachedUpdatesTest, CancelUpdatesRestoresEveryRowInPlace) {
    editSigla(2, "Y");
    deleteRow(1);
    appendRow(4, "D");
    table->first();
    // Row 1 is already deleted, so the first row is 2:Y and the new row 5 goes in above it.
    table->insert();
    table->fieldByName("ID_DESTINO").setAsFloat(5);
    table->post();
    deleteRow(4);  // a new row deleted again leaves nothing to write
    deleteRow(3);
    // Rows 1 and 3 are deleted, 4 came and went, 5 has no SIGLA and 2 carries its edit.
    EXPECT_EQ(shown(), (std::vector<std::string>{"5:", "2:Y"}));
    table->cancelUpdates();
    EXPECT_EQ(shown(), kStart);
    EXPECT_FALSE(table->updatesPending());
    EXPECT_EQ(stored(), kStart);
}

TEST_P(CachedUpdatesTest, AFailedApplyWritesNothingAndKeepsTheChangesPending) {
    appendRow(5, "E");
    // Key 1 is already stored, so this insert fails after the one for 5 has gone through.
    appendRow(1, "duplicate");
    EXPECT_THROW(table->applyUpdates(), DbError);
    EXPECT_EQ(stored(), kStart) << "the row before the failing one was not kept either";
    EXPECT_TRUE(table->updatesPending());
    // applyUpdates opened a transaction of its own here, and has to end it when it fails.
    EXPECT_FALSE(database->inTransaction());

    // Located by SIGLA because two cached rows have the key 1 at this point.
    ASSERT_TRUE(table->locate("SIGLA", Value("duplicate")));
    table->edit();
    table->fieldByName("ID_DESTINO").setAsFloat(6);
    table->post();
    table->applyUpdates();
    table->commitUpdates();
    // 5:E is stored by the second apply, which shows that the failed one did not mark it as
    // written.
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:A", "2:B", "3:C", "5:E", "6:duplicate"}));
}

// With a transaction already open, applyUpdates writes inside it and leaves its end to the caller,
// so a rollback takes the written change back.
TEST_P(CachedUpdatesTest, ApplyRunsInsideAnOpenTransaction) {
    database->startTransaction();
    editSigla(1, "T");
    table->applyUpdates();
    EXPECT_TRUE(database->inTransaction());
    database->rollback();
    EXPECT_EQ(stored(), kStart);
}

TEST_P(CachedUpdatesTest, AChangeRolledBackWithItsTransactionIsWrittenByTheNextApply) {
    // a save: post, apply, commit the cache, then something later fails
    database->startTransaction();
    appendRow(4, "D");
    editSigla(1, "X");
    table->applyUpdates();
    // Clears the pending marks while the database transaction is still open; the rollback below
    // has to bring them back.
    table->commitUpdates();
    EXPECT_FALSE(table->updatesPending());
    database->rollback();
    EXPECT_EQ(stored(), kStart);
    EXPECT_TRUE(table->updatesPending()) << "the database lost them: pending again";

    // the retry writes both again
    database->startTransaction();
    table->applyUpdates();
    // This time the database commits before the cache does, the reverse of the first attempt.
    database->commit();
    table->commitUpdates();
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:X", "2:B", "3:C", "4:D"}));
}

// A row applied and committed in the database counts as written even before commitUpdates is
// called.
TEST_P(CachedUpdatesTest, AnAppliedChangeIsNotWrittenTwice) {
    appendRow(4, "D");
    database->startTransaction();
    table->applyUpdates();
    database->commit();
    table->applyUpdates();  // a second insert of 4 would violate the key
    editSigla(4, "E");      // a new change of the applied row is an update now
    table->applyUpdates();
    table->commitUpdates();
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:A", "2:B", "3:C", "4:E"}));
}

TEST_P(CachedUpdatesTest, AnUpdateOfARowDeletedMeanwhileFails) {
    // Deleted behind the dataset's back: its copy still has row 2, so the edit succeeds and the
    // update then matches no row.
    connection->execute("DELETE FROM DS_DEST WHERE ID_DESTINO = 2");
    editSigla(2, "gone");
    try {
        table->applyUpdates();
        FAIL() << "a lost update was reported as success";
    } catch (const DbError& e) {
        // another session took the row away: the server's code, and the engine's words for it
        EXPECT_EQ(e.category(), ErrorCategory::Conflict);
        EXPECT_EQ(e.oracleCode(), 8006) << e.what();
        // rfind with start position 0 returning 0 means that the message begins with this text.
        EXPECT_EQ(std::string(e.what()).rfind("ORA-08006: specified row no longer exists (", 0), 0u) << e.what();
        EXPECT_NE(std::string(e.what()).find("Registro excluído por outro usuário"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(table->updatesPending());
}

TEST_P(CachedUpdatesTest, StatementsOfOnlyCommentsWriteNothing) {
    // the filter criteria: rows that live only in the cache
    UpdateSQL criterio;
    criterio.modifySQL().add("/* inserido para permitir alterar */");
    criterio.insertSQL().add("/* inserido para permitir inserir */");
    criterio.deleteSQL().add("/* inserido para permitir excluir */");
    // A text made up of a comment does not count as a statement, so apply has nothing to run for
    // that kind of change.
    EXPECT_FALSE(criterio.hasStatement(UpdateKind::Insert));
    Query q("Q_Criterio_Filtro2", "Data_base");
    q.sql().add("select rpad(' ', 2) CONECTOR, rpad(' ', 30) CAMPO, rpad(' ', 15) OPERADOR,");
    q.sql().add("       rpad(' ', 40) VALOR1, rpad(' ', 40) VALOR2");
    // The condition is false for each row, so the query supplies the five columns and no rows.
    q.sql().add("  from dual where 1 = 0");
    q.setCachedUpdates(true);
    q.setUpdateObject(&criterio);
    q.open();
    ASSERT_EQ(q.fieldCount(), 5);
    EXPECT_TRUE(q.isEmpty());
    for (const char* campo : {"SIGLA", "DESCRICAO"}) {
        q.append();
        q.fieldByName("CONECTOR").setAsString("E");
        q.fieldByName("CAMPO").setAsString(campo);
        q.post();
    }
    q.first();
    q.edit();
    q.fieldByName("OPERADOR").setAsString("IGUAL");
    q.post();
    q.last();
    q.deleteRecord();
    q.applyUpdates();
    q.commitUpdates();
    // Two rows were added and the second was deleted. The one left survives apply and commit
    // although nothing was written for it.
    EXPECT_EQ(q.recordCount(), 1);
    q.first();
    EXPECT_EQ(q.fieldByName("campo").asString(), "SIGLA");
    EXPECT_EQ(q.fieldByName("OPERADOR").asString(), "IGUAL");
}

TEST_P(CachedUpdatesTest, WithoutCachedUpdatesTheUpdateObjectWritesEachPostAtOnce) {
    table->close();
    // The mode is switched while the query is closed; the open that follows reads the rows again.
    table->setCachedUpdates(false);
    table->open();
    editSigla(1, "direct");
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:direct", "2:B", "3:C"}));
    deleteRow(3);
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:direct", "2:B"}));

    table->append();
    // Key 2 is taken, so the insert is refused at post and not at a later apply.
    table->fieldByName("ID_DESTINO").setAsFloat(2);
    EXPECT_THROW(table->post(), DbError);
    EXPECT_EQ(table->state(), DataSetState::Insert) << "a refused post leaves the row to correct";
    table->fieldByName("ID_DESTINO").setAsFloat(7);
    table->post();
    // The corrected row is the same one that was refused, now with key 7 and still no SIGLA.
    EXPECT_EQ(stored(), (std::vector<std::string>{"1:direct", "2:B", "7:"}));
    EXPECT_FALSE(table->updatesPending());
}

VORNA_INSTANTIATE_BACKENDS(CachedUpdatesTest);

}  // namespace
