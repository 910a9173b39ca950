// Anonymous blocks run statement by statement on each backend, with Oracle's
// errors, handlers, cursors and implicit-cursor attributes.
#include "dialect_test_support.h"

#include <gtest/gtest.h>

using namespace vorna::db;
using namespace vorna::db::dialect_test;

namespace {

// Runs PL/SQL blocks through Connection::execute on each backend under test and judges them by
// what they leave behind. Every test starts from three rows in bx_item and an empty bx_log. Blocks
// write their progress into bx_log, log() reads it back as text, and errorOf() turns an expected
// failure into a value to inspect. Because SetUp creates both tables without dropping them first,
// the database it opens must not already hold them.
class BlockRunner : public ::testing::TestWithParam<BackendUnderTest> {
protected:
    // A skip returns from here before db_ is filled, and GoogleTest then leaves out the test body,
    // so c() is not reached without a connection.
    void SetUp() override {
        if (GetParam().kind == BackendKind::Postgres && pgUrl().empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL not set";
        db_ = openTestDatabase(GetParam());
        c().execute("CREATE TABLE vorna_pec.bx_item (id NUMERIC, nome VARCHAR(100), grupo NUMERIC)");
        c().execute("CREATE TABLE vorna_pec.bx_log (n NUMERIC, texto VARCHAR(400))");
        // Items 1 and 2 go into grupo 1 and item 3 into grupo 2. A filter on grupo can thus match
        // two rows (1), exactly one (2) or none (9), which the tests below rely on.
        for (int i = 1; i <= 3; ++i)
            c().execute("INSERT INTO vorna_pec.bx_item VALUES (:i, :n, :g)",
                        {{"i", double(i)}, {"n", "item " + std::to_string(i)}, {"g", i == 3 ? 2.0 : 1.0}});
    }

    Connection& c() { return *db_.connection; }
    void run(std::string_view block, const Params& p = {}) { c().execute(block, p); }

    // The log as "n:texto" lines, in order of n.
    std::vector<std::string> log() {
        // Lines come sorted by n, not in the order of insertion, so tests give rows distinct n
        // values wherever the order of the lines matters. A NULL texto shows as "<null>", which
        // keeps it apart from an empty text.
        std::vector<std::string> out;
        for (const auto& row : query(c(), "SELECT n, texto FROM vorna_pec.bx_log ORDER BY n").rows)
            out.push_back(row[0].asString() + ":" + (row[1].isNull() ? "<null>" : row[1].asString()));
        return out;
    }

    // Catches DbError alone; an exception of another type escapes and fails the test by itself.
    DbError errorOf(std::string_view block, const Params& p = {}) {
        try {
            run(block, p);
        } catch (const DbError& e) {
            return e;
        }
        ADD_FAILURE() << "the block ran without error:\n" << block;
        // ADD_FAILURE does not stop the test, so a placeholder error is returned and the caller's
        // own checks still run.
        return DbError(ErrorCategory::Usage, "no error");
    }

    TestDatabase db_;
};

using Lines = std::vector<std::string>;

// One block run with three values of :g: 9 matches no row, 1 matches two and 2 matches one. Only
// the last satisfies SELECT INTO, which needs exactly one row.
TEST_P(BlockRunner, SelectIntoRaisesNoDataAndTooManyRowsAsOracle) {
    const char* block = "DECLARE v NUMBER; BEGIN SELECT id INTO v FROM vorna_pec.bx_item WHERE grupo = :g; END;";
    const DbError none = errorOf(block, {{"g", 9.0}});
    EXPECT_EQ(none.category(), ErrorCategory::NoData);
    EXPECT_STREQ(none.what(), "ORA-01403: no data found");
    EXPECT_EQ(none.oracleCode(), 1403);
    // The error carries the inner statement that failed, so a long block's failure can be located.
    EXPECT_NE(none.statement().find("SELECT id INTO v"), std::string::npos) << none.statement();

    const DbError many = errorOf(block, {{"g", 1.0}});
    EXPECT_EQ(many.category(), ErrorCategory::TooManyRows);
    EXPECT_STREQ(many.what(), "ORA-01422: exact fetch returns more than requested number of rows");

    EXPECT_NO_THROW(run(block, {{"g", 2.0}}));
}

TEST_P(BlockRunner, HandlersCatchWhatTheyNameAndSeeTheError) {
    run("DECLARE\n"
        "  v_nome vorna_pec.bx_item.nome%TYPE;\n"
        "BEGIN\n"
        "  BEGIN\n"
        "    SELECT nome INTO v_nome FROM vorna_pec.bx_item WHERE id = 99;\n"
        "    INSERT INTO vorna_pec.bx_log VALUES (0, 'not reached');\n"
        "  EXCEPTION\n"
        "    WHEN TOO_MANY_ROWS THEN INSERT INTO vorna_pec.bx_log VALUES (0, 'wrong handler');\n"
        "    WHEN NO_DATA_FOUND THEN INSERT INTO vorna_pec.bx_log VALUES (1, 'no data: ' || SQLCODE);\n"
        "  END;\n"
        "  SELECT nome INTO v_nome FROM vorna_pec.bx_item;\n"
        "EXCEPTION\n"
        "  WHEN OTHERS THEN\n"
        "    INSERT INTO vorna_pec.bx_log VALUES (2, SQLERRM);\n"
        "END;");
    // Inside a handler SQLCODE for NO_DATA_FOUND is 100, as in Oracle, although the error's own
    // number is 1403.
    EXPECT_EQ(log(), (Lines{"1:no data: 100", "2:ORA-01422: exact fetch returns more than requested number of rows"}));

    // RAISE; in a handler passes the same error on; a handler's own error is not caught by its block
    const DbError again = errorOf(
        "BEGIN SELECT 1 INTO :x FROM DUAL WHERE 1 = 0; EXCEPTION WHEN OTHERS THEN NULL; END;");
    EXPECT_EQ(again.category(), ErrorCategory::Translation);  // INTO a host variable is refused up front
    const DbError raised = errorOf(
        "DECLARE n NUMBER; BEGIN SELECT 1 INTO n FROM DUAL WHERE 1 = 0;\n"
        "EXCEPTION WHEN NO_DATA_FOUND THEN INSERT INTO vorna_pec.bx_log VALUES (3, 'seen'); RAISE; END;");
    EXPECT_EQ(raised.category(), ErrorCategory::NoData);
    // the handler's insert went with the block its error left
    EXPECT_EQ(log().back(), "2:ORA-01422: exact fetch returns more than requested number of rows");
    // Here the re-raised error leaves only the inner block and is caught outside, so the inner
    // handler's row 3 stays. The earlier case lost that row because the error left the outermost
    // block.
    run("BEGIN\n"
        "  DECLARE n NUMBER; BEGIN SELECT 1 INTO n FROM DUAL WHERE 1 = 0;\n"
        "  EXCEPTION WHEN NO_DATA_FOUND THEN INSERT INTO vorna_pec.bx_log VALUES (3, 'seen'); RAISE; END;\n"
        "EXCEPTION WHEN NO_DATA_FOUND THEN INSERT INTO vorna_pec.bx_log VALUES (4, 'caught outside');\n"
        "END;");
    EXPECT_EQ(log(), (Lines{"1:no data: 100", "2:ORA-01422: exact fetch returns more than requested number of rows",
                            "3:seen", "4:caught outside"}));
}

TEST_P(BlockRunner, IfElsifElseWithVariablesHostValuesAndServerConditions) {
    // With :g = 9 the count is 0, giving 'nenhum', which fails the LIKE and is logged as it
    // stands. With :g = 1 the count is 2, giving 'varios', which matches 'v%' and becomes
    // 'VARIOS!'. Neither value reaches EXISTS_ALIKE, a function that would fail if it were called.
    const char* block =
        "DECLARE\n"
        "  v_qtde NUMBER := 0;\n"
        "  v_texto VARCHAR2(20);\n"
        "BEGIN\n"
        "  SELECT COUNT(1) INTO v_qtde FROM vorna_pec.bx_item WHERE grupo = :g;\n"
        "  IF v_qtde = 0 THEN v_texto := 'nenhum';\n"
        "  ELSIF v_qtde > 1 AND :g IS NOT NULL THEN v_texto := 'varios';\n"
        "  ELSIF EXISTS_ALIKE(v_qtde) THEN v_texto := 'impossivel';\n"
        "  ELSE v_texto := 'um';\n"
        "  END IF;\n"
        "  IF nvl(v_texto, 'x') LIKE 'v%' OR :g IS NULL THEN\n"  // the server decides this one
        "    v_texto := upper(v_texto) || '!';\n"
        "  END IF;\n"
        "  INSERT INTO vorna_pec.bx_log VALUES (:g, v_texto);\n"
        "END;";
    // a condition that the server would reject is never evaluated unless reached
    for (double g : {9.0, 1.0}) run(block, {{"g", g}});
    // The run with 9 comes first, but log() sorts by n, so the line for 1 leads.
    EXPECT_EQ(log(), (Lines{"1:VARIOS!", "9:nenhum"}));
    // a NULL condition takes the ELSE branch
    run("DECLARE v NUMBER; BEGIN IF v > 0 THEN INSERT INTO vorna_pec.bx_log VALUES (20, 'then');\n"
        "ELSE INSERT INTO vorna_pec.bx_log VALUES (20, 'else'); END IF; END;");
    EXPECT_EQ(log().back(), "20:else");
}

TEST_P(BlockRunner, CursorLoopsReadRecordsAndSeeTheRowsAsTheyWereWhenOpened) {
    // The loop adds rows to the very group it is reading. Were the cursor to see them, items 11
    // and 12 would come round as well and be logged. The fields r.NOME and r.nome are the same
    // one, since record field names ignore case.
    run("BEGIN\n"
        "  FOR r IN (SELECT id, nome FROM vorna_pec.bx_item WHERE grupo = :g ORDER BY id) LOOP\n"
        "    INSERT INTO vorna_pec.bx_item (id, nome, grupo) VALUES (r.id + 10, r.NOME || ' copia', :g);\n"
        "    INSERT INTO vorna_pec.bx_log VALUES (r.id, r.nome);\n"
        "  END LOOP;\n"
        "END;",
        {{"g", 1.0}});
    EXPECT_EQ(log(), (Lines{"1:item 1", "2:item 2"}));
    // Two original rows and the two copies made by the loop.
    EXPECT_EQ(scalar(c(), "SELECT count(*) FROM vorna_pec.bx_item WHERE grupo = 1").asFloat(), 4);
}

TEST_P(BlockRunner, ImplicitCursorAttributesFollowTheLastStatement) {
    // the module's upsert: update, and insert when nothing was updated
    const char* upsert =
        "BEGIN\n"
        "  UPDATE vorna_pec.bx_item SET nome = :nome WHERE id = :id;\n"
        "  IF SQL%NOTFOUND THEN\n"
        "    INSERT INTO vorna_pec.bx_item (id, nome, grupo) VALUES (:id, :nome, 3);\n"
        "  END IF;\n"
        "  INSERT INTO vorna_pec.bx_log VALUES (SQL%ROWCOUNT, CASE WHEN SQL%FOUND THEN 'found' END);\n"
        "END;";
    // Item 2 exists, so the update counts one row and the insert is skipped. Item 7 does not, so
    // the update finds nothing and the insert runs, resetting the attributes to one row found.
    // Both runs therefore log "1:found".
    run(upsert, {{"id", 2.0}, {"nome", "novo"}});
    run(upsert, {{"id", 7.0}, {"nome", "sete"}});
    // Only the insert branch sets grupo 3, so a single row proves that the first run did not
    // insert.
    EXPECT_EQ(query(c(), "SELECT id FROM vorna_pec.bx_item WHERE grupo = 3").rows.size(), 1u);
    EXPECT_EQ(scalar(c(), "SELECT nome FROM vorna_pec.bx_item WHERE id = 2").asString(), "novo");
    // The upsert left item 2 in grupo 1, so this update touches items 1 and 2 and logs 10 + 2 =
    // 12. The count is saved in n before the next statement can replace it.
    run("DECLARE n NUMBER; BEGIN UPDATE vorna_pec.bx_item SET grupo = 5 WHERE grupo = 1; n := SQL%ROWCOUNT;\n"
        "INSERT INTO vorna_pec.bx_log VALUES (10 + n, 'rowcount'); END;");
    EXPECT_EQ(log(), (Lines{"1:found", "1:found", "12:rowcount"}));
}

TEST_P(BlockRunner, RaiseApplicationErrorReadsLikeTheServer) {
    const DbError e = errorOf(
        "DECLARE v_sigla VARCHAR2(10) := 'UE';\n"
        "BEGIN\n"
        "  raise_application_error(-20001, 'Operação não permitida! País ' || :pais ||\n"
        "                                  ' vinculado ao Destino ' || v_sigla);\n"
        "END;",
        {{"pais", "Alemanha"}});
    EXPECT_EQ(e.category(), ErrorCategory::Application);
    EXPECT_STREQ(e.what(), "ORA-20001: Operação não permitida! País Alemanha vinculado ao Destino UE");
    // The code keeps the sign given to raise_application_error, while the no-data error above
    // reports a positive 1403.
    EXPECT_EQ(e.oracleCode(), -20001);
    EXPECT_NE(e.statement().find("raise_application_error"), std::string::npos);

    // Oracle accepts only -20000 to -20999 here; a number outside that range gives ORA-21000 in
    // place of the requested error.
    const DbError range = errorOf("BEGIN raise_application_error(-1, 'x'); END;");
    EXPECT_NE(std::string(range.what()).find("ORA-21000"), std::string::npos) << range.what();
}

// The host opens the transaction and the block ends it, so the connection's own state must follow.
// Row 1 is undone and row 2 kept.
TEST_P(BlockRunner, CommitAndRollbackActOnTheConnection) {
    c().begin();
    run("BEGIN INSERT INTO vorna_pec.bx_log VALUES (1, 'desfeito'); ROLLBACK; END;");
    EXPECT_FALSE(c().inTransaction());
    c().begin();
    run("BEGIN INSERT INTO vorna_pec.bx_log VALUES (2, 'gravado'); COMMIT; END;");
    EXPECT_FALSE(c().inTransaction());
    // Deleting and rolling back shows that row 2 was really committed: it survives a rollback made
    // by the host afterwards.
    c().begin();
    c().execute("DELETE vorna_pec.bx_log");
    c().rollback();
    EXPECT_EQ(log(), (Lines{"2:gravado"}));
}

TEST_P(BlockRunner, HostProceduresWithAndWithoutArguments) {
    run("BEGIN VORNA.SET_NLS_PARAMETERS; END;");
    // The value set inside the block must outlive it, because the next statement on the same
    // connection reads it back.
    run("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;", {{"empresa", 42.0}});
    EXPECT_EQ(scalar(c(), "select VORNA.PKG_VORNA.GET_EMPRESA from dual").asFloat(), 42);
    const DbError unknown = errorOf("BEGIN vorna.nao_existe(1); END;");
    EXPECT_EQ(unknown.category(), ErrorCategory::Translation);
    // The message gives the name in capitals, as Oracle does, though the block wrote it in lower
    // case.
    EXPECT_NE(std::string(unknown.what()).find("PLS-00201: identifier 'VORNA.NAO_EXISTE' must be declared"),
              std::string::npos)
        << unknown.what();
}

TEST_P(BlockRunner, VariablesKeepTheirTypesDefaultsAndRecords) {
    // The default gives v_n = 10 + 0.5 = 10.5. The test v_n > 100 turns v_ok from TRUE to FALSE,
    // which lets the insert run with n = 21. The text joins 'a', '-', 'item 3' and the grupo, and
    // whole numbers appear without decimals.
    run("DECLARE\n"
        "  c_base CONSTANT NUMBER := 10;\n"
        "  v_n NUMBER DEFAULT c_base + 0.5;\n"
        "  v_t VARCHAR2(30) := 'a';\n"
        "  v_ok BOOLEAN := TRUE;\n"
        "  v_item vorna_pec.bx_item%ROWTYPE;\n"
        "BEGIN\n"
        "  SELECT * INTO v_item FROM vorna_pec.bx_item WHERE id = 3;\n"
        "  v_t := v_t || '-' || v_item.nome;\n"
        "  v_ok := v_n > 100;\n"
        "  IF NOT v_ok THEN\n"
        "    INSERT INTO vorna_pec.bx_log VALUES (v_n * 2, v_t || ' ' || v_item.GRUPO);\n"
        "  END IF;\n"
        "END;");
    EXPECT_EQ(log(), (Lines{"21:a-item 3 2"}));
}

TEST_P(BlockRunner, LoopsExitAndCount) {
    // The first loop leaves i at 3 and the WHILE raises it to 5, so k = 2 and then k = 1 log 52
    // and 51. The cursor loop logs item 1 and exits on item 2 before its insert.
    run("DECLARE i NUMBER := 0;\n"
        "BEGIN\n"
        "  LOOP i := i + 1; EXIT WHEN i >= 3; END LOOP;\n"
        "  WHILE i < 5 LOOP i := i + 1; END LOOP;\n"
        "  FOR k IN REVERSE 1 .. 2 LOOP INSERT INTO vorna_pec.bx_log VALUES (i * 10 + k, 'k'); END LOOP;\n"
        "  FOR r IN (SELECT id FROM vorna_pec.bx_item ORDER BY id) LOOP\n"
        "    EXIT WHEN r.id > 1;\n"
        "    INSERT INTO vorna_pec.bx_log VALUES (r.id, 'r');\n"
        "  END LOOP;\n"
        "END;");
    EXPECT_EQ(log(), (Lines{"1:r", "51:k", "52:k"}));
}

TEST_P(BlockRunner, UnnamedParametersBindInTheOrderOfTheMarkers) {
    // Four markers but two names: a repeated name takes the value it was given at its first
    // appearance. So 5 serves both uses of :n, giving 5 and 6, and 'cinco' both uses of :t.
    run("BEGIN INSERT INTO vorna_pec.bx_log VALUES (:n, :t); INSERT INTO vorna_pec.bx_log VALUES (:n + 1, :t); END;",
        {{"", 5.0}, {"", "cinco"}});
    EXPECT_EQ(log(), (Lines{"5:cinco", "6:cinco"}));
}

TEST_P(BlockRunner, ValuesOfAnyContentPassThroughVariablesUnchanged) {
    // Texts that would change the meaning of a block if pasted into it: quotes, comment marks,
    // terminators and a parameter marker.
    const std::vector<std::string> values = {"it's", "--", ";", "END;", "/* x */", ":n", "ação", "' OR 1=1 --"};
    for (std::size_t i = 0; i < values.size(); ++i)
        run("DECLARE v VARCHAR2(100) := :t; BEGIN INSERT INTO vorna_pec.bx_log VALUES (:i, v); END;",
            {{"t", values[i]}, {"i", double(i)}});
    const auto lines = log();
    // Must stop the test on a mismatch, since the loop below indexes lines by the size of values.
    ASSERT_EQ(lines.size(), values.size());
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_EQ(lines[i], std::to_string(i) + ":" + values[i]);
}

TEST_P(BlockRunner, WhatCannotRunIsRefusedBeforeAnythingRuns) {
    struct Case {
        const char* block;
        const char* says;
    };
    // Several cases begin with a valid insert, so the empty log at the end proves that the whole
    // block is checked before its first statement runs. Each `says` is a fragment expected
    // somewhere in the message.
    const Case cases[] = {
        {"BEGIN INSERT INTO vorna_pec.bx_log VALUES (1, 'x'); SELECT s.CURRVAL INTO :v FROM DUAL; END;", "INTO"},
        {"BEGIN INSERT INTO vorna_pec.bx_log VALUES (1, 'x'); UPDATE t SET a = x.CURRVAL; END;", "CURRVAL"},
        {"DECLARE CURSOR c IS SELECT 1 FROM DUAL; BEGIN NULL; END;", "CURSOR"},
        {"BEGIN INSERT INTO vorna_pec.bx_log VALUES (1, 'x'); IF 1 = 1 THEN NULL; END;", "line 1"},
        {"BEGIN\n  EXIT;\nEND;", "line 2: EXIT outside a loop"},
        {"BEGIN RAISE; END;", "RAISE"},
        {"DECLARE c CONSTANT NUMBER := 1; BEGIN c := 2; END;", "constant"},
        {"BEGIN x := 1; END;", "not a variable"},
        {"BEGIN NULL; END; garbage", "after the end"},
        {"DECLARE v NUMBER; BEGIN INSERT INTO vorna_pec.bx_log VALUES (1, 'x'); FOR r IN (SELECT 1 FROM DUAL) LOOP "
         "INSERT INTO vorna_pec.bx_log VALUES (r, 'y'); END LOOP; END;",
         "record"},
    };
    for (const Case& k : cases) {
        const DbError e = errorOf(k.block);
        EXPECT_EQ(e.category(), ErrorCategory::Translation) << k.block;
        EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << e.what();
    }
    // nesting beyond reason is refused, not followed down the stack
    auto repeat = [](std::string_view s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    // Three different ways to nest: blocks, NOT operators and parentheses. Each must meet the
    // depth limit, as running out of stack would end the process rather than raise an error.
    const std::string deep[] = {
        repeat("BEGIN ", 5000) + "NULL;" + repeat(" END;", 5000),
        "BEGIN IF " + repeat("NOT ", 5000) + "1 = 1 THEN NULL; END IF; END;",
        "BEGIN IF " + repeat("(", 5000) + "1 = 1" + repeat(")", 5000) + " THEN NULL; END IF; END;",
    };
    for (const std::string& block : deep) {
        const DbError e = errorOf(block);
        EXPECT_EQ(e.category(), ErrorCategory::Translation);
        EXPECT_NE(std::string(e.what()).find("nested too deeply"), std::string::npos) << e.what();
    }
    // Fifty levels must still run, so the limit lies somewhere between that and 5000.
    EXPECT_NO_THROW(run(repeat("BEGIN ", 50) + "NULL;" + repeat(" END;", 50)));
    EXPECT_TRUE(log().empty());
}

INSTANTIATE_TEST_SUITE_P(Backends, BlockRunner, allBackends(), printBackend);

}  // namespace
