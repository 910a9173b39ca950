// Oracle statements run for real on each backend: the answers must be Oracle's.
#include "dialect_test_support.h"
#include "platform/db/dialect/translate.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vorna::db;
using namespace vorna::db::dialect_test;

namespace {

// Opens a test database for the backend given as parameter and sends Oracle SQL through its
// connection. The expected results are the same for all backends, so a test body names a backend
// only where the set-up or the inspected translation depends on it.
class DialectExecution : public ::testing::TestWithParam<BackendUnderTest> {
protected:
    void SetUp() override {
        // Postgres needs a server address from outside, so its tests are skipped when none is set.
        // The skip also returns before db_ is opened.
        if (GetParam().kind == BackendKind::Postgres && pgUrl().empty()) GTEST_SKIP() << "VORNA_TEST_PG_URL not set";
        db_ = openTestDatabase(GetParam());
    }

    Connection& c() { return *db_.connection; }
    std::int64_t exec(std::string_view sql, const Params& p = {}) { return c().execute(sql, p); }

    // Column values of every row, as text ("<null>" for NULL).
    std::vector<std::vector<std::string>> texts(std::string_view sql, const Params& p = {}) {
        std::vector<std::vector<std::string>> out;
        for (const auto& row : query(c(), sql, p).rows) {
            std::vector<std::string> r;
            for (const Value& v : row) r.push_back(v.isNull() ? "<null>" : v.asString());
            out.push_back(std::move(r));
        }
        return out;
    }

    // SQLite has no CREATE SEQUENCE statement, so there the sequence is made by calling an SQL
    // function. The other branch gives the statement to the backend itself instead of going
    // through execute.
    void createSequence(const std::string& name) {
        if (GetParam().kind == BackendKind::Sqlite) exec("SELECT ora_create_sequence('" + name + "') FROM DUAL");
        else c().backend().runScript("CREATE SEQUENCE " + name);
    }

    TestDatabase db_;
};

using Table = std::vector<std::vector<std::string>>;

// In the second query below, :id_max is 1 and :tipo is 'X' with length 1, so the limit is 2 and
// rows 2 and 1 remain. The view holds only motivo 11: row 2 finds it, and row 1, which points to
// motivo 10, stays with '-'.
TEST_P(DialectExecution, OuterJoinsKeepRowsWithoutAMatch) {
    exec("CREATE TABLE vorna_pec.dx_destino (id NUMERIC, id_motivo NUMERIC, id_setor NUMERIC)");
    exec("CREATE TABLE vorna_pec.dx_motivo (id NUMERIC, descricao VARCHAR(40), tipo VARCHAR(1))");
    exec("CREATE TABLE vorna_pec.dx_setor (id NUMERIC, descricao VARCHAR(40))");
    exec("INSERT INTO vorna_pec.dx_destino VALUES (1, 10, 5)");
    exec("INSERT INTO vorna_pec.dx_destino VALUES (2, 11, 99)");  // motivo of another type, setor dangling
    exec("INSERT INTO vorna_pec.dx_destino VALUES (3, NULL, NULL)");
    exec("INSERT INTO vorna_pec.dx_motivo VALUES (10, 'Laudo', 'B')");
    exec("INSERT INTO vorna_pec.dx_motivo VALUES (11, 'Outro', 'X')");
    exec("INSERT INTO vorna_pec.dx_setor VALUES (5, 'Abate')");

    // the constant condition on the outer table belongs to its ON: row 2 stays, without motivo
    EXPECT_EQ(texts("SELECT d.id, m.descricao, s.descricao setor\n"
                    "  FROM vorna_pec.dx_motivo m, vorna_pec.dx_destino d, vorna_pec.dx_setor s\n"
                    " WHERE m.id(+) = d.id_motivo\n"
                    "   AND m.tipo (+) = 'B'\n"
                    "   AND s.id(+) = d.id_setor\n"
                    " ORDER BY d.id"),
              (Table{{"1", "Laudo", "Abate"}, {"2", "<null>", "<null>"}, {"3", "<null>", "<null>"}}));

    // an inline view outer-joined, with a parameter inside it used twice
    EXPECT_EQ(texts("SELECT d.id, nvl(v.descricao, '-') descricao\n"
                    "  FROM vorna_pec.dx_destino d,\n"
                    "       (SELECT m.* FROM vorna_pec.dx_motivo m WHERE m.tipo = :tipo) v\n"
                    " WHERE d.id_motivo = v.id(+)\n"
                    "   AND d.id <= :id_max + nvl(length(:tipo), 0)\n"
                    " ORDER BY d.id DESC",
                    {{"tipo", "X"}, {"id_max", 1.0}}),
              (Table{{"2", "Outro"}, {"1", "-"}}));
}

TEST_P(DialectExecution, DecodeMatchesNullAndConvertsABareParameter) {
    // DECODE treats NULL as equal to NULL, unlike the = operator, so a plain CASE :v WHEN NULL
    // would never reach 'nulo'. The bare marker has no type of its own: the text "1" has to match
    // the number 1, and the empty text counts as null.
    const char* sql = "SELECT decode(:v, 0, 'zero', 1, 'um', NULL, 'nulo', 'outro') r FROM DUAL";
    struct Case {
        Value v;
        const char* expected;
    };
    for (const Case& k : {Case{0.0, "zero"}, Case{Value("1"), "um"}, Case{Value(), "nulo"}, Case{7.0, "outro"},
                          Case{Value(""), "nulo"}})
        EXPECT_EQ(scalar(c(), sql, {{"v", k.v}}).asString(), k.expected) << k.v.asString();

    exec("CREATE TABLE dx_decode (a VARCHAR(5), b VARCHAR(5))");
    exec("INSERT INTO dx_decode VALUES ('x', 'x')");
    exec("INSERT INTO dx_decode VALUES (NULL, NULL)");
    exec("INSERT INTO dx_decode VALUES ('x', NULL)");
    // Nulls sort last, so the rows come as (x, x), (x, null), (null, null). The last pair is
    // 'igual' because DECODE finds two nulls equal, and 'falta' because a is null.
    EXPECT_EQ(texts("SELECT decode(a, b, 'igual', 'diferente'), nvl2(a, 'tem', 'falta') FROM dx_decode ORDER BY a, b"),
              (Table{{"igual", "tem"}, {"diferente", "tem"}, {"igual", "falta"}}));
}

TEST_P(DialectExecution, EmptyTextIsNullAndConcatenationSkipsNulls) {
    exec("CREATE TABLE dx_texto (id NUMERIC, t VARCHAR(20))");
    exec("INSERT INTO dx_texto VALUES (1, '')");
    exec("INSERT INTO dx_texto VALUES (2, :t)", {{"t", ""}});
    exec("INSERT INTO dx_texto VALUES (3, 'x')");
    // Both the literal '' and the empty bound value must have been stored as null.
    EXPECT_EQ(scalar(c(), "SELECT count(*) FROM dx_texto WHERE t IS NULL").asFloat(), 2);
    EXPECT_EQ(texts("SELECT 'a' || t || 'b', t || '', id || '-' || t FROM dx_texto ORDER BY id"),
              (Table{{"ab", "<null>", "1-"}, {"ab", "<null>", "2-"}, {"axb", "x", "3-x"}}));
    // The results that would be empty are null: a start past the end, blanks trimmed away, a
    // replacement that removes everything. REPLACE without a third argument deletes the matches, a
    // SUBSTR start of 0 counts as 1, and -2 counts from the end.
    EXPECT_EQ(texts("SELECT substr('abc', 4), trim('   '), replace('aXa', 'X'), replace('X', 'X', ''), "
                    "rpad('ab', 4, '*'), lpad('7', 3, '0'), substr('abcdef', 0, 2), substr('abcdef', -2) FROM DUAL"),
              (Table{{"<null>", "<null>", "aa", "<null>", "ab**", "007", "ab", "ef"}}));
}

TEST_P(DialectExecution, NullsSortWhereOracleSortsThem) {
    exec("CREATE TABLE dx_ordem (p VARCHAR(2))");
    for (const char* p : {"02", "", "01"}) exec("INSERT INTO dx_ordem VALUES (:p)", {{"p", p}});
    // Null ranks above all values: last when ascending, first when descending.
    EXPECT_EQ(texts("SELECT p FROM dx_ordem ORDER BY p"), (Table{{"01"}, {"02"}, {"<null>"}}));
    EXPECT_EQ(texts("SELECT p FROM dx_ordem ORDER BY p DESC"), (Table{{"<null>"}, {"02"}, {"01"}}));
    // the lookup dialog's wrapper, ordered by a quoted upper-case alias
    EXPECT_EQ(texts("SELECT * FROM (\nSELECT p \"PRIORIDADE\" FROM dx_ordem\n)\n/* Clausula WHERE */\n"
                    "/* Clausula ORDER BY */\nORDER BY \"PRIORIDADE\""),
              (Table{{"01"}, {"02"}, {"<null>"}}));
}

TEST_P(DialectExecution, RownumReadsTheFirstRows) {
    exec("CREATE TABLE vorna_fis.dx_pais (codigo NUMERIC, descricao VARCHAR(20))");
    for (int i = 1; i <= 5; ++i)
        exec("INSERT INTO vorna_fis.dx_pais VALUES (:c, :d)", {{"c", double(i)}, {"d", "P" + std::to_string(i)}});
    // Rows 4 and 5 both meet the first condition and ROWNUM lets one through. Without an ORDER BY
    // it is not fixed which one, so only the number of rows is checked.
    EXPECT_EQ(texts("SELECT * FROM VORNA_FIS.DX_PAIS WHERE CODIGO >= :c AND ROWNUM = 1", {{"c", 4.0}}).size(), 1u);
    EXPECT_EQ(texts("SELECT descricao FROM vorna_fis.dx_pais WHERE ROWNUM <= 2 ORDER BY codigo DESC"),
              (Table{{"P5"}, {"P4"}}));
}

TEST_P(DialectExecution, DeleteAndUpdateWithoutFromAndWithAliases) {
    exec("CREATE TABLE vorna_pec.dx_alvo (id NUMERIC, nome VARCHAR(10))");
    for (int i = 1; i <= 3; ++i) exec("INSERT INTO vorna_pec.dx_alvo (id, nome) VALUES (:i, 'n')", {{"i", double(i)}});
    EXPECT_EQ(exec("UPDATE vorna_pec.dx_alvo a SET nome = :n WHERE a.id = :id", {{"n", "novo"}, {"id", 2.0}}), 1);
    // Oracle lets DELETE do without FROM, even with an alias. The counts returned by these calls
    // are the rows affected: one update, then rows 1 and 3 deleted one at a time, which leaves row
    // 2 for the last DELETE without a condition.
    EXPECT_EQ(exec("DELETE vorna_pec.dx_alvo a WHERE a.id = :id", {{"id", 1.0}}), 1);
    EXPECT_EQ(exec("delete /*PRG#7731*/ from vorna_pec.dx_alvo where id = :OLD_ID", {{"OLD_ID", 3.0}}), 1);
    EXPECT_EQ(texts("SELECT id, nome FROM VORNA_PEC.DX_ALVO"), (Table{{"2", "novo"}}));
    EXPECT_EQ(exec("DELETE VORNA_PEC.DX_ALVO"), 1);
}

TEST_P(DialectExecution, ColumnsAnswerToOracleNames) {
    exec("CREATE TABLE vorna_pec.dx_nomes (id NUMERIC, descricao VARCHAR(10))");
    exec("INSERT INTO vorna_pec.dx_nomes VALUES (1, 'b')");
    const Rows r = query(c(), "SELECT \"ID\", d.\"DESCRICAO\" x, SYSDATE \"Data\", user \"USER\" "
                              "FROM \"VORNA_PEC\".\"DX_NOMES\" d WHERE \"DESCRICAO\" = 'b'");
    ASSERT_EQ(r.rows.size(), 1u);
    // An unquoted alias is reported in upper case, so x becomes X, while the quoted "Data" keeps
    // its spelling. The quoted upper-case names in the statement must also find a table that was
    // created in lower case.
    EXPECT_EQ(r.columns, (std::vector<std::string>{"ID", "X", "Data", "USER"}));
    EXPECT_EQ(r.rows[0][3].asString(), c().userName());
    // The difference is in days, so it is turned into minutes. The limit of 5 leaves room for a
    // slow run and for clocks that differ a little.
    const double minutes = std::fabs(r.rows[0][2].asDateTime().days - DateTime::now().days) * 24 * 60;
    EXPECT_LT(minutes, 5) << r.rows[0][2].asString();
    // SYSDATE has no fraction of a second
    const double seconds = r.rows[0][2].asDateTime().days * 86400;
    // Days are held as floating point, so a whole second comes back with a tiny rounding error;
    // hence the tolerance instead of an exact comparison.
    EXPECT_NEAR(seconds, std::round(seconds), 1e-3);
}

TEST_P(DialectExecution, SequencesHandOutNewValues) {
    createSequence("vorna_pec.dx_sq");
    // Only the growth from one call to the next is checked, not the numbers themselves. The second
    // call spells the same sequence in upper case.
    const double a = scalar(c(), "SELECT vorna_pec.dx_sq.NEXTVAL SEQUENCIAL FROM DUAL").asFloat();
    const double b = scalar(c(), "SELECT VORNA_PEC.DX_SQ.NEXTVAL FROM DUAL").asFloat();
    EXPECT_GT(b, a);
}

TEST_P(DialectExecution, HostRoutinesWithAndWithoutParentheses) {
    // Oracle allows a function without arguments to be called with or without parentheses, and
    // names in any mix of case. A bare name with dots therefore has to be recognised as a call and
    // not read as a column.
    const Rows r = query(c(), "select VORNA.PKG_VORNA.GET_EMPRESA e, vorna.pkg_vorna.get_empresa() f, "
                              "vorna.pkg_erro.mensagem_erro(:1) m, NVL(vorna.pkg_vorna.get_NO_INSERT,0) n from dual",
                         {{"1", "ORA-00001: x"}});
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0][0].asFloat(), 1);
    EXPECT_EQ(r.rows[0][1].asFloat(), 1);
    EXPECT_EQ(r.rows[0][2].asString(), "msg: ORA-00001: x");
    EXPECT_EQ(r.rows[0][3].asFloat(), 0);

    // The value set here must last beyond its own statement: the next query on the same connection
    // reads 7 where it read 1 before.
    c().execute("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(:empresa); END;", {{"empresa", 7.0}});
    EXPECT_EQ(scalar(c(), "select VORNA.PKG_VORNA.Get_Empresa EMPRESA from dual").asFloat(), 7);
    // The argument is in days: 0.5 is half a day, which gives 12:00.
    EXPECT_EQ(scalar(c(), "select vorna.converte_numero_em_horas(0.5) from dual").asString(), "12:00");
}

TEST_P(DialectExecution, SetRoleNeverShowsThePassword) {
    const std::string good = std::string("SET ROLE VORNA_USER IDENTIFIED BY \"") + kTestRolePassword + "\"";
    EXPECT_NO_THROW(c().execute(good));
    EXPECT_EQ(dialect::cachedTranslation(good, GetParam().kind).sql.find("Senha"), std::string::npos);

    const std::string bad = "SET ROLE VORNA_USER IDENTIFIED BY Errada123";
    // The error has three places that could repeat the statement: the message, the stored
    // statement and the backend's own text. The password is looked for in each, while the Oracle
    // code must still be there.
    try {
        c().execute(bad);
        FAIL() << "a wrong password was accepted";
    } catch (const DbError& e) {
        EXPECT_NE(std::string(e.what()).find("ORA-01979"), std::string::npos) << e.what();
        EXPECT_EQ(std::string(e.what()).find("Errada123"), std::string::npos) << e.what();
        EXPECT_EQ(e.statement().find("Errada123"), std::string::npos) << e.statement();
        EXPECT_EQ(e.backendMessage().find("Errada123"), std::string::npos) << e.backendMessage();
    }
}

TEST_P(DialectExecution, ValuesOfAnyContentAreStoredUnchanged) {
    exec("CREATE TABLE vorna_pec.dx_valores (id NUMERIC, t VARCHAR(100))");
    // Each value looks like a piece of SQL: quotes, comment signs, a bind marker, the placeholder
    // forms $1 and ?1, the LIKE wildcards. As bound values they must come back byte for byte.
    const std::vector<std::string> values = {
        "it's", "--", ";", "/* x */", ":name", "\"q\"", "ação ÇÃ", "' OR '1'='1", "a\nb", "\\", "$1", "?1", "%_"};
    for (std::size_t i = 0; i < values.size(); ++i)
        exec("INSERT INTO vorna_pec.dx_valores (id, t) VALUES (:id, :t)", {{"id", double(i)}, {"t", values[i]}});
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(scalar(c(), "SELECT t FROM vorna_pec.dx_valores WHERE id = :id", {{"id", double(i)}}).asString(),
                  values[i]);
        // Runs after all the inserts, so a count of 1 also shows that the value equals none of the
        // others; "%_" does not act as a pattern here.
        EXPECT_EQ(scalar(c(), "SELECT count(*) FROM vorna_pec.dx_valores WHERE t = :t", {{"t", values[i]}}).asFloat(), 1)
            << values[i];
    }
}

TEST_P(DialectExecution, UpperLowerAndLikeKnowAccentsAndCase) {
    // SQLite's built-in upper and lower change only ASCII letters, and its LIKE ignores ASCII case
    // by default. Oracle's answers differ on both points, so 'a%' must not match 'Ação' in the
    // check that follows.
    EXPECT_EQ(texts("SELECT upper('ação'), lower('ÇÃO') FROM DUAL"), (Table{{"AÇÃO", "ção"}}));
    EXPECT_EQ(texts("SELECT CASE WHEN 'Ação' LIKE 'a%' THEN 1 ELSE 0 END, "
                    "CASE WHEN 'Ação' LIKE 'A' || '%' THEN 1 ELSE 0 END FROM DUAL"),
              (Table{{"0", "1"}}));
}

TEST_P(DialectExecution, ScalarSubqueriesAndDates) {
    exec("CREATE TABLE vorna_fis.dx_datas (id NUMERIC, d TIMESTAMP(0))");
    exec("INSERT INTO vorna_fis.dx_datas VALUES (1, TO_DATE('31/12/2024', 'DD/MM/YYYY'))");
    exec("INSERT INTO vorna_fis.dx_datas VALUES (2, TO_DATE('01/01/2025 10:30:00', 'DD/MM/YYYY HH24:MI:SS'))");
    // Row 1 finds a row with id 2 and gives 1; row 2 finds no id 3, so the subquery is null and
    // NVL gives 0. Row 1 lies exactly on the date limit and is included.
    EXPECT_EQ(texts("SELECT id, NVL((SELECT 1 FROM vorna_fis.dx_datas x WHERE x.id = d.id + 1), 0) tem_proximo "
                    "FROM vorna_fis.dx_datas d WHERE d.d >= TO_DATE('31-12-2024', 'DD-MM-YYYY') ORDER BY id"),
              (Table{{"1", "1"}, {"2", "0"}}));
    EXPECT_EQ(scalar(c(), "SELECT d FROM vorna_fis.dx_datas WHERE id = 2").asDateTime(),
              DateTime::fromParts(2025, 1, 1, 10, 30));
}

// TO_CHAR without a format turns any column into the text a user types to
// find it, so text comparisons work on numbers and dates alike.
TEST_P(DialectExecution, ToCharWithoutFormatGivesTheTextOfAnyType) {
    exec("CREATE TABLE vorna_fis.dx_tipos (id NUMERIC, n NUMERIC, f NUMERIC, d TIMESTAMP(0), t VARCHAR(20))");
    exec("INSERT INTO vorna_fis.dx_tipos VALUES (1, 858, 2.50, TO_DATE('05/03/2026 14:20:00', 'DD/MM/YYYY HH24:MI:SS'), "
         "'Ab 12')");
    exec("INSERT INTO vorna_fis.dx_tipos VALUES (2, :1, :2, NULL, NULL)", {{"", Value(0.0)}, {"", Value(-0.125)}});
    // The number 2.50 loses its trailing zero, -0.125 keeps the zero before the point, and the
    // date shows no time although 14:20 was stored. Nulls stay null instead of becoming empty
    // text.
    EXPECT_EQ(texts("SELECT TO_CHAR(n), TO_CHAR(f), TO_CHAR(d), TO_CHAR(t), TO_CHAR(id + 1) "
                    "FROM vorna_fis.dx_tipos ORDER BY id"),
              (Table{{"858", "2.5", "05/03/2026", "Ab 12", "2"}, {"0", "-0.125", "<null>", "<null>", "3"}}));

    struct Case {
        const char* what;
        const char* condition;
        Value bound;
        Table ids;
    };
    // The comparisons are between texts, so a number against 'abc' finds nothing instead of
    // failing, and '05/03/2026' is less than 'zz'. The null date in row 2 matches neither date
    // condition. The last case involves no column, so it is true for both rows.
    const Case cases[] = {
        {"a number, upper case, like", "UPPER(TO_CHAR(n)) LIKE :P", Value("85%"), {{"1"}}},
        {"a number, lower case, equal", "LOWER(TO_CHAR(n)) = :P", Value("858"), {{"1"}}},
        {"a number against a word", "TO_CHAR(n) = :P", Value("abc"), {}},
        {"a decimal, as printed", "TO_CHAR(f) LIKE :P", Value("%.5"), {{"1"}}},
        {"a date, as typed", "UPPER(TO_CHAR(d)) LIKE :P", Value("%/03/2026"), {{"1"}}},
        {"a date against a word", "TO_CHAR(d) < :P", Value("zz"), {{"1"}}},
        {"text keeps its case", "TO_CHAR(t) = :P", Value("Ab 12"), {{"1"}}},
        {"a bound value", "TO_CHAR(:P) = '7'", Value(7.0), {{"1"}, {"2"}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(texts(std::string("SELECT id FROM vorna_fis.dx_tipos WHERE ") + k.condition + " ORDER BY id",
                        {{"P", k.bound}}),
                  k.ids);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, DialectExecution, allBackends(), printBackend);

}  // namespace
