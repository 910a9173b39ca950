// The backends speak their own SQL here; the dialect is tested on its own.
#include "platform/db/backend.h"
#include "platform/db/error.h"
#include "tests/support/scratch_database.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

using namespace vorna::db;

namespace {

// Exercises BackendConnection directly, with SQL written for each backend. For the parameterised
// tests, SetUp prepares a parent table and a child table that refers to it, and the SQL is put
// together from their names and ph(), so that one test body serves SQLite and PostgreSQL. exec()
// runs a statement to its end and returns its row count, while tests that look at rows call
// db->run() and step through the result themselves. The plain tests further down open their own
// databases to check the Oracle-like SQLite functions, sequences that outlive a connection, and
// the errors for URLs that cannot be opened.
struct BackendCase {
    std::string name;
    BackendKind kind;
};

using vorna::test::pgUrl;

// schema stays empty on SQLite, and TearDown relies on that. parent and child are finished SQL
// names, already qualified or quoted, to be pasted into statements as they are.
class BackendTest : public ::testing::TestWithParam<BackendCase> {
protected:
    void SetUp() override {
        if (GetParam().kind == BackendKind::Postgres) {
            if (pgUrl().empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL not set";
            db = openBackend(pgUrl());
            // tests run in parallel on one server: a schema per process
            schema = "bt" + std::to_string(::getpid());
            // The process id can come round again, so a schema left by a run that never reached
            // TearDown is dropped first. Tests within one process use the same name one after
            // another, each with new tables.
            db->runScript("DROP SCHEMA IF EXISTS " + schema + " CASCADE; CREATE SCHEMA " + schema + ";");
            db->runScript("CREATE TABLE " + schema +
                          ".parent (id numeric PRIMARY KEY, name varchar(6000) UNIQUE, born timestamp(0), pic bytea);"
                          "CREATE TABLE " + schema + ".child (id numeric PRIMARY KEY, parent_id numeric REFERENCES " +
                          schema + ".parent(id));");
            parent = schema + ".parent";
            child = schema + ".child";
        } else {
            db = openBackend("sqlite::memory:");
            // The dot is part of the table name here, hence the quotes: without them SQLite would
            // look for a table parent in an attached database called bt.
            db->runScript(
                "CREATE TABLE \"bt.parent\" (id NUMBER PRIMARY KEY, name VARCHAR2(6000) UNIQUE, born DATE, pic BLOB);"
                "CREATE TABLE \"bt.child\" (id NUMBER PRIMARY KEY, parent_id NUMBER REFERENCES \"bt.parent\"(id));");
            parent = "\"bt.parent\"";
            child = "\"bt.child\"";
        }
    }

    // Placeholders are numbered on both sides: ph(2) gives "?2" on SQLite and "$2" on PostgreSQL,
    // and either takes the second value of the list.
    std::string ph(int n) const { return (GetParam().kind == BackendKind::Sqlite ? "?" : "$") + std::to_string(n); }

    std::int64_t exec(const std::string& sql, std::vector<Value> params = {}) {
        auto r = db->run(sql, params);
        // The rows are read to the end before the count is asked for, so an error raised while
        // fetching also comes out of exec().
        while (r->next()) {
        }
        return r->rowsAffected();
    }

    void TearDown() override {
        // TearDown runs after a skipped SetUp too, when db is still null.
        if (db && !schema.empty()) db->runScript("DROP SCHEMA IF EXISTS " + schema + " CASCADE");
    }

    std::unique_ptr<BackendConnection> db;
    std::string schema;
    std::string parent, child;
};

TEST_P(BackendTest, ValuesOfAnyContentRoundTrip) {
    // The zero byte would end a C string, 0xFF and 0x80 are not valid UTF-8 here, and the quote
    // and semicolon would break a value pasted into the SQL.
    const Bytes picture = {0, 1, 2, 0xFF, 0x80, '\'', ';'};
    // Each text would come to harm if it were pasted or scanned as SQL: a quote, a comment mark, a
    // second statement, things that look like placeholders. The last one is long but still fits
    // the 6000 characters of the column.
    const std::vector<std::string> names = {
        "O'Brien", "a -- comment", "x; DROP TABLE bt.parent", "Ação São Paulo ÇÃÕ", "\"quoted\" :name ?1 $1",
        std::string(5000, 'z')};
    int id = 1;
    for (const auto& name : names) {
        exec("INSERT INTO " + parent + " (id, name, born, pic) VALUES (" + ph(1) + ", " + ph(2) + ", " + ph(3) +
                 ", " + ph(4) + ")",
             {Value(double(id)), Value(name), Value(DateTime::fromParts(2024, 12, 31, 23, 59, 58)), Value(picture)});
        auto r = db->run("SELECT id, name, born, pic FROM " + parent + " WHERE id = " + ph(1), std::vector<Value>{Value(double(id))});
        ASSERT_TRUE(r->next());
        EXPECT_EQ(r->value(0), Value(double(id)));
        EXPECT_EQ(r->value(1).asString(), name);
        // Two seconds before the new year, a value rounded up to the minute or shifted to a later
        // time zone would change the date and the year too.
        EXPECT_EQ(r->value(2).asDateTime().iso(), "2024-12-31 23:59:58");
        EXPECT_EQ(r->value(3).asBytes(), picture);
        EXPECT_FALSE(r->next());
        ++id;
    }
}

// Readers that pack whole rows take cells(); they must see what value() gives.
TEST_P(BackendTest, CellsOfARowAgreeWithItsValues) {
    const std::string row = "INSERT INTO " + parent + " (id, name, born, pic) VALUES (" + ph(1) + ", " + ph(2) + ", " +
                            ph(3) + ", " + ph(4) + ")";
    exec(row, {Value(1.0), Value("Ação"), Value(DateTime::fromParts(2024, 2, 29, 8, 0)), Value(Bytes{0, 1})});
    exec(row, {Value(2.5), Value(std::string(300, 'x')), Value(), Value()});
    exec(row, {Value(-7.0), Value("123"), Value(), Value()});
    // The last two columns are expressions, which have no declared column type to go by, so their
    // kind has to come from elsewhere.
    auto r = db->run("SELECT id, name, born, pic, id * 2 doubled, name || '' copied FROM " + parent + " ORDER BY id", {});
    // One vector sized to the column count serves all rows. Each row's cells are compared before
    // next() moves on.
    std::vector<CellView> cells(static_cast<std::size_t>(r->columnCount()));
    int rows = 0;
    while (r->next()) {
        r->cells(cells);
        for (int i = 0; i < r->columnCount(); ++i) {
            const CellView& c = cells[static_cast<std::size_t>(i)];
            const Value v = r->value(i);
            SCOPED_TRACE(r->column(i).name + " of row " + std::to_string(rows));
            // Other tells the reader to fetch this cell through value(), so there is nothing to
            // compare.
            if (c.kind == CellView::Kind::Other) continue;
            EXPECT_EQ(c.toValue(), v);
            // Oracle treats an empty string as NULL, so a Text cell is expected to hold at least
            // one character.
            if (c.kind == CellView::Kind::Text) EXPECT_FALSE(c.text.empty());
        }
        // numbers and texts come straight, without the long way
        EXPECT_EQ(cells[0].kind, CellView::Kind::Number);
        // This covers the name "123" as well: it looks like a number but must stay text.
        EXPECT_EQ(cells[1].kind, CellView::Kind::Text);
        EXPECT_EQ(cells[4].kind, CellView::Kind::Number);
        ++rows;
    }
    EXPECT_EQ(rows, 3);
}

TEST_P(BackendTest, ColumnsReportUpperCaseNamesAndDeclaredTypes) {
    exec("INSERT INTO " + parent + " (id, name, born) VALUES (1, 'a', " +
         (GetParam().kind == BackendKind::Sqlite ? std::string("'2020-01-02 03:04:05'") : "'2020-01-02 03:04:05'") + ")");
    auto r = db->run("SELECT id, name, born, pic, id * 2 doubled, name \"MixedCase\" FROM " + parent, {});
    ASSERT_EQ(r->columnCount(), 6);
    // Unquoted names are expected in upper case, although PostgreSQL folds them to lower case,
    // while the quoted alias keeps its spelling. Types are checked before the first next(), so
    // they may not depend on a row having been read.
    const std::vector<std::pair<std::string, FieldType>> expected = {
        {"ID", FieldType::Float},       {"NAME", FieldType::Text}, {"BORN", FieldType::DateTime},
        {"PIC", FieldType::Blob},       {"DOUBLED", FieldType::Float}, {"MixedCase", FieldType::Text}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(r->column(i).name, expected[i].first);
        EXPECT_EQ(r->column(i).type, expected[i].second) << expected[i].first;
    }
    ASSERT_TRUE(r->next());
    EXPECT_TRUE(r->value(0).isFloat());
    EXPECT_TRUE(r->value(2).isDateTime());
    // pic was left out of the INSERT: the column still reports Blob above, while its value is
    // NULL.
    EXPECT_TRUE(r->value(3).isNull());
}

TEST_P(BackendTest, ConstraintViolationsReadLikeTheServer) {
    exec("INSERT INTO " + parent + " (id, name) VALUES (1, 'a')");
    exec("INSERT INTO " + child + " (id, parent_id) VALUES (1, 1)");
    struct Case {
        std::string sql;
        ErrorCategory category;
        int code;
    };
    // Each statement breaks just one constraint. The first takes a new id so that only the UNIQUE
    // name can clash. The two foreign key errors share a category and differ by code: 2291 when
    // the parent row does not exist, 2292 when a child row still refers to the one being deleted.
    const std::vector<Case> cases = {
        {"INSERT INTO " + parent + " (id, name) VALUES (2, 'a')", ErrorCategory::Unique, 1},
        {"INSERT INTO " + child + " (id, parent_id) VALUES (2, 99)", ErrorCategory::ForeignKey, 2291},
        {"DELETE FROM " + parent + " WHERE id = 1", ErrorCategory::ForeignKey, 2292},
    };
    for (const auto& c : cases) {
        try {
            exec(c.sql);
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const DbError& e) {
            EXPECT_EQ(e.category(), c.category) << c.sql;
            EXPECT_EQ(e.oracleCode(), c.code) << c.sql;
            // Eleven characters cover the prefix with its colon and space, as in "ORA-00001: ".
            EXPECT_EQ(std::string(e.what()).substr(0, 11), oraclePrefix(c.code)) << e.what();
            EXPECT_EQ(e.statement(), c.sql);
        }
    }
}

// PostgreSQL by itself refuses all further work in a transaction once a statement has failed,
// while Oracle undoes only that statement. Both backends are held to the Oracle behaviour.
TEST_P(BackendTest, FailedStatementLeavesTransactionUsable) {
    // a transaction with nothing run ends quietly either way
    db->begin();
    EXPECT_TRUE(db->inTransaction());
    db->commit();
    EXPECT_FALSE(db->inTransaction());
    db->begin();
    db->rollback();
    EXPECT_FALSE(db->inTransaction());

    // its first statement fails, as well as later ones
    db->begin();
    // Nothing has run in this transaction yet, so the failure must not depend on earlier work to
    // fall back to.
    EXPECT_THROW(exec("SELECT no_such_column FROM " + parent), DbError);
    EXPECT_TRUE(db->inTransaction());
    exec("INSERT INTO " + parent + " (id, name) VALUES (1, 'a')");
    EXPECT_THROW(exec("SELECT no_such_column FROM " + parent), DbError);
    EXPECT_THROW(exec("INSERT INTO " + parent + " (id, name) VALUES (1, 'b')"), DbError);
    EXPECT_TRUE(db->inTransaction());
    exec("INSERT INTO " + parent + " (id, name) VALUES (2, 'b')");
    db->commit();
    EXPECT_FALSE(db->inTransaction());
    auto r = db->run("SELECT count(*) FROM " + parent, {});
    ASSERT_TRUE(r->next());
    // Rows 1 and 2 were committed; the second insert with id 1 left nothing behind.
    EXPECT_EQ(r->value(0).asInteger(), 2);
}

TEST_P(BackendTest, RollbackUndoesAndDmlCountsRows) {
    // These two rows are written outside a transaction and so are committed at once. The rollback
    // further down must leave them in place.
    exec("INSERT INTO " + parent + " (id, name) VALUES (1, 'a')");
    exec("INSERT INTO " + parent + " (id, name) VALUES (2, 'b')");
    db->begin();
    // With no WHERE the update touches both rows, and the delete then removes one of them. Reading
    // back "a" and "b" shows that both statements were undone.
    EXPECT_EQ(exec("UPDATE " + parent + " SET name = name || 'x'"), 2);
    EXPECT_EQ(exec("DELETE FROM " + parent + " WHERE id = " + ph(1), {Value(2.0)}), 1);
    db->rollback();
    auto r = db->run("SELECT name FROM " + parent + " ORDER BY id", {});
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asString(), "a");
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asString(), "b");
}

TEST_P(BackendTest, ApplicationErrorsKeepTheirCode) {
    // The error is raised inside the database, by a function on PostgreSQL and by a trigger on
    // SQLite. The code travels only within the message text, so the backend has to read it from
    // there.
    if (GetParam().kind == BackendKind::Postgres) {
        db->runScript(
            "CREATE FUNCTION " + schema + ".fail() RETURNS numeric LANGUAGE plpgsql AS $$ BEGIN "
            "RAISE EXCEPTION 'ORA-20001: Operação não permitida!'; END $$;");
    } else {
        db->runScript(
            "CREATE TRIGGER bt_fail BEFORE INSERT ON \"bt.child\" BEGIN "
            "SELECT RAISE(ABORT, 'ORA-20001: Operação não permitida!'); END;");
    }
    const std::string sql = GetParam().kind == BackendKind::Postgres
                                ? "SELECT " + schema + ".fail()"
                                : "INSERT INTO " + child + " (id, parent_id) VALUES (5, NULL)";
    try {
        exec(sql);
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Application);
        // Application codes keep their minus sign, unlike server codes such as 2289, and the
        // message must come through with nothing added around it.
        EXPECT_EQ(e.oracleCode(), -20001);
        EXPECT_STREQ(e.what(), "ORA-20001: Operação não permitida!");
    }
}

TEST_P(BackendTest, AMissingSequenceReadsLikeTheServer) {
    // PostgreSQL reports this through its own nextval, SQLite through the function ora_nextval;
    // both must end up as code 2289.
    const std::string sql = GetParam().kind == BackendKind::Postgres ? "SELECT nextval('" + schema + ".sq_missing')"
                                                                      : "SELECT ora_nextval('bt.sq_missing')";
    try {
        exec(sql);
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.oracleCode(), 2289) << e.what();
    }
}

// A statement run again may be kept parsed by the server: what it reads must
// follow the tables as they are now, and a failure must still undo only itself.
TEST_P(BackendTest, AStatementRunAgainFollowsItsTablesAsTheyChange) {
    // The star makes the number of columns depend on the table as it stands when the statement
    // runs, so an outdated parse would show at once.
    const std::string readAll = "SELECT * FROM " + parent + " ORDER BY id";
    const auto columns = [&] {
        auto r = db->run(readAll, {});
        return r->columnCount();
    };
    const std::string countIds = "SELECT count(*) FROM " + parent + " WHERE id > " + ph(1);
    const auto count = [&] {
        const std::vector<Value> above{Value(0.0)};
        auto r = db->run(countIds, above);
        // -1 can never be a real count, so a result without a row fails the comparison.
        return r->next() ? r->value(0).asInteger() : -1;
    };
    // Four rounds repeat the same statement texts, which gives a backend the chance to keep them
    // parsed before the tables change.
    for (int i = 1; i <= 4; ++i) {
        exec("INSERT INTO " + parent + " (id, name) VALUES (" + ph(1) + ", " + ph(2) + ")",
             {Value(double(i)), Value("n" + std::to_string(i))});
        EXPECT_EQ(count(), i);
        EXPECT_EQ(columns(), 4);
    }

    // the result's shape changes under a statement read several times
    db->runScript("ALTER TABLE " + parent + " ADD COLUMN extra numeric");
    // Four declared columns and the added one make five.
    EXPECT_EQ(columns(), 5);
    EXPECT_EQ(count(), 4);

    // kept during a transaction that is undone, used after it
    db->begin();
    // Deleting id 4 leaves three rows inside the transaction, and the rollback brings back the
    // fourth. The same counting statement has to see both states.
    exec("DELETE FROM " + parent + " WHERE id = " + ph(1), {Value(4.0)});
    EXPECT_EQ(count(), 3);
    db->rollback();
    EXPECT_EQ(count(), 4);

    // the table goes away inside a transaction: the statement fails alone
    db->begin();
    // This row is written before the failures on purpose: the final count of 1 shows that they
    // undid only themselves.
    exec("INSERT INTO " + child + " (id, parent_id) VALUES (1, 1)");
    db->runScript("ALTER TABLE " + parent + " RENAME TO gone");
    EXPECT_THROW(count(), DbError);
    EXPECT_THROW(columns(), DbError);
    EXPECT_TRUE(db->inTransaction());
    // PostgreSQL takes a bare new name and keeps the table in its schema, whereas SQLite needs the
    // whole dotted name in quotes again.
    db->runScript("ALTER TABLE " + (GetParam().kind == BackendKind::Postgres ? schema + ".gone" : "gone") +
                  " RENAME TO " + (GetParam().kind == BackendKind::Postgres ? "parent" : "\"bt.parent\""));
    // The statement that has just failed must work again, in the same transaction, once the table
    // is back.
    EXPECT_EQ(count(), 4);
    db->commit();
    auto r = db->run("SELECT count(*) FROM " + child, {});
    ASSERT_TRUE(r->next());
    EXPECT_EQ(r->value(0).asInteger(), 1);
}

// A number bound against a NUMERIC key must let the server use the key's
// index: compared as double precision, every lookup would read the table.
TEST_P(BackendTest, ANumberBoundToAKeyFindsItThroughItsIndex) {
    if (GetParam().kind != BackendKind::Postgres) GTEST_SKIP() << "a PostgreSQL plan";
    // On an empty table the planner would prefer a sequential scan. This setting only makes such a
    // scan look costly, so the plan still shows one when the type of the bound value rules the
    // index out.
    db->runScript("SET enable_seqscan = off");
    // A whole number, a fraction and an integer are tried, since a backend might choose the bound
    // type by the kind of value.
    for (const Value& key : {Value(1.0), Value(1.5), Value(std::int64_t{1})}) {
        auto r = db->run("EXPLAIN SELECT name FROM " + parent + " WHERE id = $1", std::vector<Value>{key});
        std::string plan;
        while (r->next()) plan += r->value(0).asString() + "\n";
        EXPECT_NE(plan.find("Index"), std::string::npos) << key.asString() << ":\n" << plan;
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, BackendTest,
                         ::testing::Values(BackendCase{"sqlite", BackendKind::Sqlite},
                                           BackendCase{"postgres", BackendKind::Postgres}),
                         [](const auto& info) { return info.param.name; });

// Several of these differ from SQLite's own behaviour: its upper() knows only ASCII, its LIKE
// ignores ASCII case, and its substr() from position 0 for two characters gives one. The user in
// the URL is what ora_user() returns, in upper case.
TEST(SqliteFunctions, OracleBuiltinsBehaveAsOnTheServer) {
    auto db = openBackend("sqlite::memory:?user=maria");
    struct Case {
        const char* expr;
        Value expected;
    };
    // Value() stands for NULL, which is what Oracle gives where other databases return an empty
    // string. Position 0 in substr counts as 1, and rpad also cuts a text that is longer than the
    // width.
    const std::vector<Case> cases = {
        {"upper('ação ñandú ÿ')", Value("AÇÃO ÑANDÚ Ÿ")},
        {"lower('ÁRVORE ÇÃO')", Value("árvore ção")},
        {"'Ação' LIKE 'A%'", Value(1.0)},
        {"'ação' LIKE 'A%'", Value(0.0)},
        {"'Ação' LIKE '_ção'", Value(1.0)},
        {"'50%' LIKE '50!%' ESCAPE '!'", Value(1.0)},
        {"'*BDE*LANGUAGE' LIKE '*BDE*%'", Value(1.0)},
        {"'X*BDE*' LIKE '*BDE*%'", Value(0.0)},
        {"substr('abcdef', 0, 2)", Value("ab")},
        {"substr('abcdef', -2)", Value("ef")},
        {"substr('ação', 2, 2)", Value("çã")},
        {"substr('abc', 5)", Value()},
        {"substr('abc', 1, 0)", Value()},
        {"rpad('ab', 5, '*')", Value("ab***")},
        {"rpad('abcdef', 3)", Value("abc")},
        {"lpad('7', 3, '0')", Value("007")},
        {"ora_concat('a', NULL, 'b')", Value("ab")},
        {"ora_concat(NULL, NULL)", Value()},
        {"ora_to_date('31/12/2024', 'DD/MM/YYYY')", Value("2024-12-31 00:00:00")},
        {"ora_to_date('31/12/2024 13:45:10', 'dd/mm/yyyy hh24:mi:ss')", Value("2024-12-31 13:45:10")},
        {"ora_to_date('01/01/2000', 'DD-MM-YYYY')", Value("2000-01-01 00:00:00")},
        {"ora_to_date('01012000', 'DD/MM/YYYY')", Value("2000-01-01 00:00:00")},
        {"trunc(12.789, 1)", Value(12.7)},
        {"trunc('2024-12-31 13:45:10')", Value("2024-12-31 00:00:00")},
        {"ora_user()", Value("MARIA")},
    };
    for (const auto& c : cases) {
        auto r = db->run(std::string("SELECT ") + c.expr, {});
        ASSERT_TRUE(r->next()) << c.expr;
        Value got = r->value(0);
        // Numbers are brought to floating point and dates to text, so that an integer 1 equals
        // Value(1.0) and a date equals its expected string.
        if (got.isNumber()) got = Value(got.asFloat());
        if (got.isDateTime()) got = Value(got.asDateTime().iso());
        EXPECT_EQ(got, c.expected) << c.expr << " gave '" << got.asString() << "'";
    }
    // The day does not exist, then a character is left over after the format, then the format
    // itself is not accepted. run() has to throw, as no row is fetched.
    EXPECT_THROW(db->run("SELECT ora_to_date('32/01/2024', 'DD/MM/YYYY')", {}), DbError);
    EXPECT_THROW(db->run("SELECT ora_to_date('2024x', 'YYYY')", {}), DbError);
    EXPECT_THROW(db->run("SELECT ora_to_date('2024', 'QQQQ')", {}), DbError);
}

TEST(SqliteFunctions, UnknownDoubleQuotedNameIsAnError) {
    auto db = openBackend("sqlite::memory:");
    db->runScript("CREATE TABLE t (a NUMBER)");
    // SQLite by default takes an unknown double-quoted name for a string literal. The table is
    // empty, so the error cannot come from reading a row.
    EXPECT_THROW(db->run("SELECT \"no_such_column\" FROM t", {}), DbError);
}

TEST(SqliteSequences, NeverHandOutAValueTwiceEvenAfterRollback) {
    // The sequence has to outlive its connection, so a file is used rather than memory. The
    // process id keeps parallel runs apart.
    const auto dir = std::filesystem::temp_directory_path() / ("vorna-seq-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string url = "sqlite:" + (dir / "db.sqlite").string();
    {
        auto db = openBackend(url);
        db->runScript("SELECT ora_create_sequence('vorna_pec.sq_x', 10)");
        db->begin();
        // The sequence was created in lower case and is asked for in upper case, so names must
        // match without regard to case.
        auto r = db->run("SELECT ora_nextval('VORNA_PEC.SQ_X')", {});
        ASSERT_TRUE(r->next());
        EXPECT_EQ(r->value(0).asInteger(), 10);
        // The result is released first, so that no read is still open when the transaction ends.
        r.reset();
        db->rollback();
    }
    {
        auto db = openBackend(url);
        auto r = db->run("SELECT ora_nextval('vorna_pec.sq_x'), ora_nextval('vorna_pec.sq_x')", {});
        ASSERT_TRUE(r->next());
        // The value 10 was rolled back but stays used up, so this connection gets 11 and 12.
        // Adding them leaves open which column is evaluated first; a reused 10 would give 21
        // instead of 23.
        EXPECT_EQ(r->value(0).asInteger() + r->value(1).asInteger(), 11 + 12);
        r.reset();
        try {
            db->run("SELECT ora_nextval('vorna_pec.sq_misspelt')", {});
            FAIL() << "no error";
        } catch (const DbError& e) {
            EXPECT_EQ(e.oracleCode(), 2289);
        }
        // Creating the sequence again must fail instead of setting it back to 1, which would hand
        // out old values.
        EXPECT_THROW(db->runScript("SELECT ora_create_sequence('vorna_pec.sq_x', 1)"), DbError);
    }
    std::filesystem::remove_all(dir);
}

TEST(OpenBackend, RejectsUnknownUrlsAndMissingFiles) {
    EXPECT_THROW(openBackend("oracle://x"), DbError);
    try {
        openBackend("sqlite:/nonexistent-dir/x/y.sqlite");
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Connection);
    }
}

// A file of something else: the message names it, so that the user knows
// which file was taken for a database.
TEST(OpenBackend, AFileThatIsNotADatabaseIsNamed) {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/vorna-notadb.XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::string file = std::string(pattern) + "/notes.txt";
    {
        // The inner scope closes the stream, so the bytes are in the file before it is opened as a
        // database. An empty file would not do, because SQLite accepts one as a new database.
        std::ofstream out(file);
        out << std::string(4096, 'x');
    }
    try {
        openBackend("sqlite:" + file);
        ADD_FAILURE() << "opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.category(), ErrorCategory::Connection) << e.what();
        EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("não é um banco de dados"), std::string::npos) << e.what();
        // SQLite's own words are for the technical details only
        EXPECT_EQ(std::string(e.what()).find("file is not a database"), std::string::npos) << e.what();
        EXPECT_EQ(e.backendMessage(), "file is not a database");
        EXPECT_FALSE(e.sqlstate().empty());
    }
    // nothing was made beside it
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pattern), std::filesystem::directory_iterator{}), 1);
    std::filesystem::remove_all(pattern);
}

}  // namespace
