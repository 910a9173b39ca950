// An anonymous block is one statement to its caller: an error it does not
// handle undoes what it did, and only that, on both backends.
#include "dialect_test_support.h"

#include <gtest/gtest.h>

#include <optional>

using namespace vorna::db;
using namespace vorna::db::dialect_test;

namespace {

using Lines = std::vector<std::string>;

// Checks what an anonymous block leaves behind when it succeeds, fails, handles an error or ends
// the transaction itself. Most of this sits in one table of cases: a block runs with or without a
// transaction of its caller, and the rows are read right after it and again after a rollback,
// which separates pending work from committed work. ins() and kRefuse supply the pieces the blocks
// are built from, and rows() turns the table into text to compare. Other tests cover repeated
// failures on one connection, a reader beside an open writer, savepoint names and surplus bound
// values.
class BlockAtomicity : public ::testing::TestWithParam<BackendUnderTest> {
protected:
    void SetUp() override {
        if (GetParam().kind == BackendKind::Postgres && pgUrl().empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL not set";
        db_ = openTestDatabase(GetParam());
        // The primary key lets a block provoke a server error simply by inserting the same n
        // twice.
        c().execute("CREATE TABLE vorna_pec.ba_log (n NUMERIC PRIMARY KEY, texto VARCHAR(40))");
    }

    Connection& c() { return *db_.connection; }

    // The rows this connection sees, as "n:texto", in order of n.
    Lines rows() {
        Lines out;
        for (const auto& row : query(c(), "SELECT n, texto FROM vorna_pec.ba_log ORDER BY n").rows)
            out.push_back(row[0].asString() + ":" + row[1].asString());
        return out;
    }

    TestDatabase db_;
};

// What a case's blocks write: "INSERT n 'texto'".
std::string ins(int n, const char* texto) {
    // The closing semicolon and space let the pieces be strung together inside a block, and a
    // single piece still runs as a statement of its own. The text is pasted in unescaped, so it
    // must not contain a quote.
    return "INSERT INTO vorna_pec.ba_log VALUES (" + std::to_string(n) + ", '" + texto + "'); ";
}

constexpr const char* kRefuse = "raise_application_error(-20001, 'recusado'); ";

TEST_P(BlockAtomicity, AnUnhandledErrorUndoesTheBlockAndOnlyTheBlock) {
    // A row in seen but not in kept was pending in an open transaction; a row in both was
    // committed.
    struct Case {
        const char* what;
        bool callerTransaction;  // the caller began a transaction and wrote "0:caller" before the block
        std::string block;
        std::optional<ErrorCategory> error;  // the block's own error, when it fails
        Lines seen;                          // rows seen right after the block
        bool openAfter;                      // a transaction is open after the block
        Lines kept;                          // rows left once the caller rolls back: what is committed
    };
    // A handler keeps what the block did before the error, unlike a PL/pgSQL EXCEPTION clause,
    // which undoes its block first. A COMMIT inside the block also commits the caller's "0:caller"
    // row. If the block then fails, only the work after the COMMIT goes and no transaction is left
    // open; if it succeeds, "2:b" stays pending, but only where the caller had begun a
    // transaction.
    const std::vector<Case> cases = {
        {"failure after writes, no transaction", false,
         "BEGIN " + ins(1, "a") + "UPDATE vorna_pec.ba_log SET texto = 'b'; " + ins(2, "c") + kRefuse + "END;",
         ErrorCategory::Application, {}, false, {}},
        {"server error after writes, no transaction", false, "BEGIN " + ins(1, "a") + ins(1, "dup") + "END;",
         ErrorCategory::Unique, {}, false, {}},
        {"success, no transaction: committed", false, "BEGIN " + ins(1, "a") + ins(2, "b") + "END;", std::nullopt,
         {"1:a", "2:b"}, false, {"1:a", "2:b"}},
        {"failure inside the caller's transaction keeps its earlier work pending", true,
         "BEGIN " + ins(1, "a") + kRefuse + "END;", ErrorCategory::Application, {"0:caller"}, true, {}},
        {"server error inside the caller's transaction", true,
         "BEGIN " + ins(1, "a") + "UPDATE vorna_pec.ba_log SET texto = 'x'; " + ins(0, "dup") + "END;",
         ErrorCategory::Unique, {"0:caller"}, true, {}},
        {"success inside the caller's transaction stays pending", true, "BEGIN " + ins(1, "a") + "END;",
         std::nullopt, {"0:caller", "1:a"}, true, {}},
        {"handled error keeps the block's earlier work", false,
         "BEGIN " + ins(1, "a") + ins(1, "dup") + "EXCEPTION WHEN DUP_VAL_ON_INDEX THEN " + ins(9, "h") + "END;",
         std::nullopt, {"1:a", "9:h"}, false, {"1:a", "9:h"}},
        {"handled error inside the caller's transaction", true,
         "BEGIN " + ins(1, "a") + ins(0, "dup") + ins(2, "b") + "EXCEPTION WHEN OTHERS THEN " + ins(9, "h") + "END;",
         std::nullopt, {"0:caller", "1:a", "9:h"}, true, {}},
        {"COMMIT then failure, no transaction: the work after COMMIT is undone", false,
         "BEGIN " + ins(1, "a") + "COMMIT; " + ins(2, "b") + kRefuse + "END;", ErrorCategory::Application, {"1:a"},
         false, {"1:a"}},
        {"COMMIT then failure in the caller's transaction", true,
         "BEGIN " + ins(1, "a") + "COMMIT; " + ins(2, "b") + "UPDATE vorna_pec.ba_log SET texto = 'x'; " + kRefuse +
             "END;",
         ErrorCategory::Application, {"0:caller", "1:a"}, false, {"0:caller", "1:a"}},
        {"COMMIT then success in the caller's transaction: the rest stays open for the caller", true,
         "BEGIN " + ins(1, "a") + "COMMIT; " + ins(2, "b") + "END;", std::nullopt, {"0:caller", "1:a", "2:b"}, true,
         {"0:caller", "1:a"}},
        {"COMMIT then success, no transaction", false, "BEGIN " + ins(1, "a") + "COMMIT; " + ins(2, "b") + "END;",
         std::nullopt, {"1:a", "2:b"}, false, {"1:a", "2:b"}},
        {"ROLLBACK then failure: nothing left", true,
         "BEGIN " + ins(1, "a") + "ROLLBACK; " + ins(2, "b") + kRefuse + "END;", ErrorCategory::Application, {},
         false, {}},
        {"sub-block's error handled outside keeps the sub-block's work", false,
         "BEGIN " + ins(1, "a") + "BEGIN " + ins(2, "b") + kRefuse + "END; EXCEPTION WHEN OTHERS THEN " +
             ins(9, "h") + "END;",
         std::nullopt, {"1:a", "2:b", "9:h"}, false, {"1:a", "2:b", "9:h"}},
        {"sub-block's error nobody handles undoes the whole block", false,
         "BEGIN " + ins(1, "a") + "BEGIN " + ins(2, "b") + ins(2, "dup") +
             "EXCEPTION WHEN NO_DATA_FOUND THEN NULL; END; " + ins(3, "c") + "END;",
         ErrorCategory::Unique, {}, false, {}},
        {"sub-block handles its own error, the block fails later", true,
         "BEGIN " + ins(1, "a") + "BEGIN " + ins(1, "dup") + "EXCEPTION WHEN DUP_VAL_ON_INDEX THEN " + ins(2, "h") +
             "END; " + kRefuse + "END;",
         ErrorCategory::Application, {"0:caller"}, true, {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // No transaction is open here, because the round before ended with a rollback, so this
        // delete takes effect by itself.
        c().execute("DELETE FROM vorna_pec.ba_log");
        if (k.callerTransaction) {
            c().begin();
            // The caller's row uses n = 0, so a block that inserts 0 collides with the caller's
            // work and not with its own.
            c().execute(ins(0, "caller"));
        }
        // Stays empty when the block succeeds, which equals the nullopt of the cases that expect
        // no error.
        std::optional<ErrorCategory> error;
        try {
            c().execute(k.block);
        } catch (const DbError& e) {
            error = e.category();
            if (e.category() == ErrorCategory::Application) {
                EXPECT_EQ(e.oracleCode(), -20001) << e.what();
            }
        }
        EXPECT_EQ(error, k.error);
        EXPECT_EQ(c().inTransaction(), k.openAfter);
        EXPECT_EQ(rows(), k.seen);
        // This also runs in cases where the block left no transaction open, so rollback() has to
        // accept that.
        c().rollback();
        EXPECT_EQ(rows(), k.kept);
    }
}

TEST_P(BlockAtomicity, TheConnectionWorksOnAfterAFailedBlock) {
    // The same savepoint name again, and a transaction that goes on after it.
    c().begin();
    // All three blocks fail in one open transaction, so the undoing has to work repeatedly and
    // leave the transaction usable for rows 5 and 6.
    for (int i = 1; i <= 3; ++i)
        EXPECT_THROW(c().execute("BEGIN " + ins(i, "a") + kRefuse + "END;"), DbError);
    c().execute("BEGIN " + ins(5, "ok") + "END;");
    c().execute(ins(6, "depois"));
    c().commit();
    EXPECT_EQ(rows(), (Lines{"5:ok", "6:depois"}));
    // A block without a transaction around it leaves none open, failed or not.
    EXPECT_THROW(c().execute("BEGIN " + ins(7, "a") + kRefuse + "END;"), DbError);
    EXPECT_FALSE(c().inTransaction());
    c().begin();
    c().execute(ins(8, "nova"));
    c().rollback();
    EXPECT_EQ(rows(), (Lines{"5:ok", "6:depois"}));
}

TEST_P(BlockAtomicity, ABlockThatOnlyReadsDoesNotWaitForAnotherWriter) {
    // Two sessions on one database (a file on SQLite, where a transaction takes the write lock).
    vorna::test::ScratchDatabase scratch(GetParam().kind);
    Connection writer(openBackend(scratch.url()));
    Connection reader(openBackend(scratch.url()));
    // The routines belong to the database, not to a session, so creating them through the writer
    // serves the reader too.
    if (GetParam().kind == BackendKind::Postgres) createPostgresRoutines(writer.backend());
    // The table is created before begin(), so it is already committed when the reader looks for
    // it.
    writer.execute("CREATE TABLE vorna_pec.ba_log (n NUMERIC PRIMARY KEY, texto VARCHAR(40))");
    writer.begin();
    writer.execute(ins(1, "pendente"));
    // The writer's row is not committed, so the count must be 0; otherwise the block raises
    // 'visto'. Taking the write lock just to run a block would make the reader wait for the
    // writer, which commits only afterwards.
    EXPECT_NO_THROW(reader.execute("DECLARE n NUMBER; BEGIN SELECT COUNT(*) INTO n FROM vorna_pec.ba_log;\n"
                                   "IF n <> 0 THEN raise_application_error(-20001, 'visto'); END IF; END;"));
    EXPECT_FALSE(reader.inTransaction());
    writer.commit();
}

TEST_P(BlockAtomicity, SavepointsTakePlainNamesInsideATransaction) {
    EXPECT_THROW(c().savepoint("fora"), DbError) << "no transaction open";
    c().begin();
    c().execute(ins(1, "a"));
    c().savepoint("marca_1");
    c().execute(ins(2, "b"));
    c().rollbackToSavepoint("marca_1");
    // Rolling back to a savepoint leaves the savepoint itself in place, so it can still be
    // released.
    c().releaseSavepoint("marca_1");
    // A savepoint name cannot be bound as a value and has to stand in the SQL text, so anything
    // but a plain name is refused, even a quoted or accented one. The refusals leave the
    // transaction open, and the commit keeps row 1.
    for (const char* name : {"", "1marca", "marca; DELETE FROM vorna_pec.ba_log", "marca-2", "\"marca\"", "marcação"})
        EXPECT_THROW(c().savepoint(name), DbError) << name;
    c().commit();
    EXPECT_EQ(rows(), (Lines{"1:a"}));
}

TEST_P(BlockAtomicity, StatementsAndBlocksRefuseSurplusValuesByPositionAlike) {
    struct Case {
        const char* what;
        std::string sql;
    };
    const std::vector<Case> cases = {
        {"statement", "INSERT INTO vorna_pec.ba_log (n) VALUES (:n)"},
        {"block", "BEGIN INSERT INTO vorna_pec.ba_log (n) VALUES (:n); END;"},
    };
    for (const Case& k : cases) {
        try {
            // There is one marker for three values, so the second value is the first surplus one.
            // The message must count it as "value 2 of 3" for a statement and for a block alike.
            c().execute(k.sql, {{"", 1.0}, {"", 2.0}, {"", 3.0}});
            ADD_FAILURE() << k.what << ": ran";
        } catch (const DbError& e) {
            EXPECT_EQ(e.oracleCode(), 1036) << k.what;
            EXPECT_NE(std::string(e.what()).find("(value 2 of 3 given by position)"), std::string::npos)
                << k.what << ": " << e.what();
        }
    }
    EXPECT_EQ(rows(), Lines{});
}

INSTANTIATE_TEST_SUITE_P(Backends, BlockAtomicity, allBackends(), printBackend);

}  // namespace
