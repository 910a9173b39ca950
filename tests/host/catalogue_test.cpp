// The statement catalogue: every SQL text the destination module sends, as the
// module writes it (Oracle dialect), run through the engine against the demo
// database on both backends, with representative parameters and the rows or
// effects the module relies on.
#include "host/database/host_database.h"
#include "datamodule/data_module_sql.h"
#include "datamodule/shared_routines_sql.h"
#include "destination/class_chile_sql.h"
#include "destination/destino_abate_detalhe_sql.h"
#include "destination/destino_abate_sql.h"
#include "destination/detalhe_log_sql.h"
#include "destination/historico_sql.h"
#include "destination/paises_sql.h"
#include "destination/procedencias_sql.h"
#include "destination/save_rules_sql.h"
#include "framework/erro_sql.h"
#include "framework/pesquisa_sql.h"
#include "framework/templates_sql.h"
#include "reports/inconsistencia_sql.h"
#include "platform/db/error.h"
#include "tests/host/host_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace vorna::hostdb::test {
namespace {

namespace sql = module_sql;
using db::FieldType;
using db::Param;
using db::Params;
using db::Value;

// The destination list's parameters: situation, type and the type's words.
Params lista(double ativo, double tipo) {
    // A tipo of 0 lists destinations, 1 lists origins and 2 lists both; an ativo of 0 lists the
    // deactivated rows. The two words are not filters: they come back in DESCRICAO_TIPO, so
    // lista(1, 1) gives rows that all read "Procedência".
    return {num("ativo", ativo), num("tipo", tipo), text("texto_destino", "Destino"),
            text("texto_procedencia", "Procedência")};
}
// A null still carries a declared type, so the statement knows what kind of column it is binding;
// newRow uses Unknown until a column is given a value.
Param null(const char* name, FieldType type) { return {name, Value(), type}; }

// Fixture for the TEST_P bodies below. The counts they expect are those of the demo data as loaded
// in SetUp, so within one test an entry that adds, changes or removes rows affects the entries
// after it. Mind the order when inserting a new entry.
class Catalogue : public HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        // A skip raised in the base SetUp only returns from that function. Without this check the
        // demo data would be loaded although the base has called the test off.
        if (IsSkipped()) return;
        loadDemoData(db());
    }

    // Runs one entry of the catalogue; an error is reported with its name and the test goes on.
    template <typename F>
    void entry(const char* name, F&& body) {
        // The trace attaches the entry's name to each assertion that fails inside the body, which
        // matters where several entries share one test.
        SCOPED_TRACE(name);
        try {
            // The body is a lambda, so a failing ASSERT_ inside it leaves only that entry. The
            // test goes on with the next one, which may then lack what this entry was to prepare.
            body();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "catalogue entry \"" << name << "\" failed: " << e.what();
            // A body that throws between begin and commit would otherwise leave its transaction
            // open, and the following entries would run inside it and see its half-made changes.
            if (db().inTransaction()) db().rollback();
        }
    }

    std::vector<Row> rows(std::string_view statement, const Params& params = {}) {
        return query(db(), statement, params);
    }
    // Looks a key up by its SIGLA so that the tests name demo rows by their code and do not depend
    // on key numbers. It comes back as a double because num binds keys that way.
    double id(const std::string& sigla) {
        return scalar(db(), "SELECT ID_DESTINO_ABATE FROM VORNA_PEC.DESTINO_ABATE WHERE SIGLA = :S",
                      {text("S", sigla)})
            .asFloat();
    }
    // Takes the first value of any statement that yields an integer, so it also serves for MAX and
    // for the module's own counting statements.
    std::int64_t count(std::string_view statement, const Params& params = {}) {
        return scalar(db(), statement, params).asInteger();
    }
    // A destination or origin as the list form's after-insert defaults leave it.
    Params newRow(double key, const std::string& sigla, const std::string& tipo) {
        Params p;
        // Starts with a null for each column of the list, so the insert and modify statements find
        // a parameter for every column they name, even those a test never sets.
        for (std::string_view c : sql::kDestinoAbateColumns) p.push_back(null(std::string(c).c_str(), FieldType::Unknown));
        // Replaces the parameter of that name, type included. A name that is not in the column
        // list changes nothing and raises nothing, so a misspelt column would stay null. The value
        // is moved out on the first match, which relies on each column being listed once.
        auto set = [&](const char* column, Value v, FieldType t) {
            for (Param& x : p)
                if (x.name == column) x = {column, std::move(v), t};
        };
        // These columns start at 0 and not at null, so that filters such as MERCADO_INTERNO = 0
        // can match a new row; a null would satisfy neither = 0 nor = 1.
        for (const char* flag :
             {"CLASSIFICA_BRINCO_DIF_DIA", "UTILIZA_CRONOLOGIA", "DATA_ABATE", "PH", "TEMPO_MATURACAO",
              "CLASSIFICADO_ABATE", "IMPRIME_ETIQUETA", "UTILIZA_CONTROLE_PECA", "EXIGENCIA_CRONOLOGIA",
              "MES_MININO_CRONOLOGIA", "MES_MAXIMO_CRONOLOGIA", "DESCLASSIFICA_PH", "MERCADO_INTERNO",
              "DATA_PRODUCAO_DATA_ABATE", "VALIDAR_SEXO_CARCACA_QUARTEIO", "LOTE_ABATE_TESTEIRA",
              "EXIGE_CONFERENCIA_ASSINATURA", "EXIGE_ETIQUETA_INTERNA", "REBAIXA_PROCEDENCIA_LOTE_AUT", "RASTREADO",
              "UTILIZA_SEPARACAO_LOTE", "COLETA_PRIMEIRA_CAIXA_LOTE", "COLETA_ALEATORIA_CAIXA_LOTE",
              "COLETA_ULTIMA_CAIXA_LOTE", "UTILIZA_COLETA_LOTE", "CONTROLE_LOTE_POR_OP", "UTILIZA_CLASSIFICACAO_CHILE",
              "EXIGE_CONTROLE_CONTRA_MARCA", "GERAR_PRODUCAO_BLOQUEADA"})
            set(flag, 0.0, FieldType::Float);
        set("ID_DESTINO_ABATE", key, FieldType::Float);
        set("ATIVO", 1.0, FieldType::Float);
        set("FORMA_CLASSIFICACAO_CRONOLOGIA", "G", FieldType::Text);
        set("MODELO_RASTREABILIDADE", "S", FieldType::Text);
        set("TIPO_DESTINO", tipo, FieldType::Text);
        set("SIGLA", sigla, FieldType::Text);
        set("DESCRICAO", sigla + " (novo)", FieldType::Text);
        // The same list serves the modify statement once OLD_ID_DESTINO_ABATE has been appended to
        // it.
        return p;
    }
    // Each call uses up a number of the sequence, even when the row is never inserted or the
    // transaction is rolled back.
    double nextDestinationKey() {
        return scalar(db(), sql::proximoSequencialSql("vorna_pec.sq_destino_abate")).asFloat();
    }
    // Draws the key first and returns it, because the insert statement reports no key of its own.
    // An empty descricao keeps the default of newRow: the sigla NOVO is described as "NOVO
    // (novo)".
    double insertRow(const std::string& sigla, const std::string& tipo, const std::string& descricao = {}) {
        const double key = nextDestinationKey();
        Params p = newRow(key, sigla, tipo);
        if (!descricao.empty())
            for (Param& x : p)
                if (x.name == "DESCRICAO") x.value = descricao;
        // Opens no transaction itself. A caller that needs the row and later statements to succeed
        // or fail together calls begin before insertRow.
        db().execute(sql::kUpdDestinoAbateInsert, p);
        return key;
    }
};

// ---------------------------------------------------------------- session adoption
TEST_P(Catalogue, SessionAdoption) {
    entry("session table read and cleared", [&] {
        const char* insert = "INSERT INTO VORNA.VORNA_SESSION (NAME, C_VALUE, N_VALUE) VALUES (:N, :C, :V)";
        // Three of the five names begin with the marker *BDE*. X*BDE*Y holds it further in and
        // *bde*USER NAME has it in lower case, so neither may be picked up. LANGUAGE is given
        // twice to show that a repeated name is not merged.
        const std::tuple<const char*, const char*, double> handover[] = {
            {"*BDE*LANGUAGE", "3", 1}, {"*BDE*LANGUAGE", "2", 2}, {"X*BDE*Y", "z", 3},
            {"*BDE*A*BDE*B", "v", 4},  {"*bde*USER NAME", "x", 5}};
        for (const auto& [n, c, v] : handover) db().execute(insert, {text("N", n), text("C", c), num("V", v)});
        const auto read = rows(sql::kSessionSelect);
        // ASSERT and not EXPECT, since the lines below index the rows and would read past the end
        // of a shorter result.
        ASSERT_EQ(read.size(), 3u) << "only names starting with the marker, case-sensitively";
        // The rows come back in the order of N_VALUE 1, 2, 4. For the repeated LANGUAGE, "3" is
        // thus read before "2", and a reader that lets later values win ends with "2".
        EXPECT_EQ(read[0].at("C_VALUE").asString(), "3");
        EXPECT_EQ(read[1].at("C_VALUE").asString(), "2");
        EXPECT_EQ(read[2].at("NAME").asString(), "*BDE*A*BDE*B");
        // The delete must pick the same rows as the select: 3 of the 5 go, and the 2 names without
        // the leading marker stay for whoever wrote them.
        EXPECT_EQ(db().execute(sql::kSessionDelete), 3);
        EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA.VORNA_SESSION"), 2);
    });
    // There is no result to compare here; the entry passes when the engine accepts the statement
    // without raising an error.
    entry("national-language settings", [&] { db().execute(sql::kSetNlsParameters); });
    entry("company of the session", [&] {
        db().execute(sql::kSetEmpresa, {num("empresa", 1)});
        EXPECT_EQ(scalar(db(), sql::kEmpresaAtual).asInteger(), 1);
    });
    // The password is appended to the statement's text and not bound as a parameter. The entry
    // passes when the role is enabled without an error.
    entry("role enabled with its password",
          [&] { db().execute(std::string(sql::kSetRolePrefix) + demoRolePassword()); });
}

// ---------------------------------------------------------------- shared routines
TEST_P(Catalogue, SharedRoutines) {
    // Set outside any entry because the logo and current-company statements take no company
    // parameter and read it from the session.
    db().execute(sql::kSetEmpresa, {num("empresa", 1)});
    entry("nomeEmpresa", [&] {
        const auto found = rows(sql::kNomeEmpresa, {num("empresa", 1)});
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].at("NOME").asString(), "Frigorífico Vale do Cedro S.A.");
        // An unknown company gives no row at all, which a caller has to tell apart from a row with
        // a null in it.
        EXPECT_TRUE(rows(sql::kNomeEmpresa, {num("empresa", 99)}).empty());
    });
    entry("logotipoEmpresa", [&] {
        const auto logo = rows(sql::kLogotipoEmpresa);
        ASSERT_EQ(logo.size(), 1u);
        EXPECT_EQ(logo[0].at("LOGOTIPO").asBytes(), demoLogoBitmap());
        // Company 2 has no logo. The statement still returns one row, with a null LOGOTIPO, so "no
        // logo" shows as a null and not as an empty result.
        db().execute(sql::kSetEmpresa, {num("empresa", 2)});
        const auto none = rows(sql::kLogotipoEmpresa);
        ASSERT_EQ(none.size(), 1u);
        EXPECT_TRUE(none[0].at("LOGOTIPO").isNull());
        // Puts the session back to company 1, which the empresaAtual entry further down expects to
        // find.
        db().execute(sql::kSetEmpresa, {num("empresa", 1)});
    });
    entry("usuarioAtual", [&] { EXPECT_EQ(rows(sql::kUsuarioAtual).at(0).at("USER").asString(), db().userName()); });
    entry("buscaValor", [&] {
        // buscaSql takes the table, the columns to return and the key column, and compares the key
        // with a parameter named "1".
        const std::string quality =
            sql::buscaSql("VORNA_PEC.QUALIDADE_CARCACA", "DESCRICAO", "ID_QUALIDADE_CARCACA");
        // The key is bound as the text "3" and still finds the row, as when it comes straight from
        // an edit field. The unknown key 42 gives no row.
        EXPECT_EQ(scalar(db(), quality, {text("1", "3")}).asString(), "Gordura mediana");
        EXPECT_TRUE(rows(quality, {text("1", "42")}).empty());
        // The fourth argument is a further condition joined to the key comparison. CRO meets it;
        // PH and BRI exist as codes but each fails one half of it, so the caller sees them as not
        // found.
        const std::string motive = sql::buscaSql("vorna_pec.motivo_desclassificacao", "descricao", "sigla",
                                                 "ativo = 1 and visib_cronologia = 1 ");
        EXPECT_EQ(scalar(db(), motive, {text("1", "CRO")}).asString(), "Cronologia fora da faixa exigida");
        EXPECT_TRUE(rows(motive, {text("1", "PH")}).empty()) << "not offered for chronology";
        EXPECT_TRUE(rows(motive, {text("1", "BRI")}).empty()) << "inactive";
    });
    entry("buscaRegistro", [&] {
        // Several columns go in one string, separated by commas, and come back as one row.
        const auto params = rows(sql::buscaSql("vorna_pec.parametros",
                                               "LOCAL_IMP_ETQ_RASTREABILIDADE, MODO_CLASSIFICACAO_FINAL",
                                               "CODIGO_EMPRESA"),
                                 {{"1", Value(std::int64_t{1})}});
        ASSERT_EQ(params.size(), 1u);
        EXPECT_EQ(params[0].at("LOCAL_IMP_ETQ_RASTREABILIDADE").asInteger(), 1);
        EXPECT_EQ(params[0].at("MODO_CLASSIFICACAO_FINAL").asInteger(), 1);
        const std::string age = sql::buscaSql("VORNA_PEC.IDADE", "ID_IDADE,DESCRICAO", "CODIGO_IDADE");
        // The code 4 belongs to the row with ID_IDADE 3: the code a user types and the internal
        // key are different numbers and must not be swapped.
        const auto four = rows(age, {{"1", Value(4.0)}});
        ASSERT_EQ(four.size(), 1u);
        EXPECT_EQ(four[0].at("ID_IDADE").asInteger(), 3);
        // The same code is bound once as a number and once as text, and both must find the one
        // row.
        EXPECT_EQ(rows(age, {{"1", Value("4")}}).size(), 1u) << "a typed code";
        EXPECT_TRUE(rows(age, {{"1", Value(99.0)}}).empty());
        const auto quality = rows(sql::buscaSql("VORNA_PEC.QUALIDADE_CARCACA", "DESCRICAO", "ID_QUALIDADE_CARCACA"),
                                  {{"1", Value(5.0)}});
        ASSERT_EQ(quality.size(), 1u);
        EXPECT_EQ(quality[0].at("DESCRICAO").asString(), "Gordura excessiva");
    });
    entry("empresaAtual", [&] { EXPECT_EQ(rows(sql::kEmpresaAtual).at(0).at("EMPRESA").asInteger(), 1); });
    entry("proximoSequencial", [&] {
        const double a = scalar(db(), sql::proximoSequencialSql("vorna_pec.sq_destino_abate")).asFloat();
        const double b = scalar(db(), sql::proximoSequencialSql("vorna_pec.sq_destino_abate")).asFloat();
        // Holds only while nothing else draws from the sequence between the two calls.
        EXPECT_EQ(b, a + 1);
        // The sequence has to stand beyond the highest key of the demo data, or the rows inserted
        // by these tests would collide with existing ones.
        EXPECT_GT(a, count("SELECT MAX(ID_DESTINO_ABATE) FROM VORNA_PEC.DESTINO_ABATE"));
        EXPECT_GT(scalar(db(), sql::proximoSequencialSql("VORNA_PEC.SQ_DESTINO_ABATE_CLASS_CARCACA")).asFloat(), 0);
        // The sequence's name becomes part of the statement's text, so a misspelt one, here
        // lacking its last letter, must surface as a DbError and not as a null key.
        EXPECT_THROW(scalar(db(), sql::proximoSequencialSql("vorna_pec.sq_destino_abat")), db::DbError);
    });
    entry("dataHoraServidor", [&] {
        const auto now = rows(sql::kDataHoraServidor);
        ASSERT_EQ(now.size(), 1u);
        ASSERT_EQ(now[0].count("Data"), 1u) << "the quoted alias keeps its case";
        // DateTime counts in days and a day has 1440 minutes, so 5.0 / 1440 lets the server's
        // clock and the local one differ by up to five minutes.
        EXPECT_NEAR(now[0].at("Data").asDateTime().days, db::DateTime::now().days, 5.0 / 1440);
    });
    entry("layoutAtivo", [&] {
        // Three outcomes to keep apart: 1 for an active layout, 0 for an inactive one, and no row
        // for a layout that does not exist.
        EXPECT_EQ(scalar(db(), sql::kLayoutAtivo, {num("id_layout_exp", 2)}).asFloat(), 1.0);
        EXPECT_EQ(scalar(db(), sql::kLayoutAtivo, {num("id_layout_exp", 6)}).asFloat(), 0.0);
        EXPECT_TRUE(rows(sql::kLayoutAtivo, {num("id_layout_exp", 99)}).empty());
    });
}

// ---------------------------------------------------------------- list and detail templates
TEST_P(Catalogue, ListAndDetailTemplates) {
    // Active rows of both types: 13 destinations and 7 origins, hence the 20 rows expected below.
    const Params all = lista(1, 2);
    entry("rights", [&] {
        const auto r = rows(sql::kDireitos);
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].at("NO_INSERT").asFloat(), 0.0);
        EXPECT_EQ(r[0].at("NO_UPDATE").asFloat(), 0.0);
        EXPECT_EQ(r[0].at("NO_DELETE").asFloat(), 0.0);
    });
    entry("criteria dataset", [&] {
        // Run directly and not through rows: the dataset is empty, so there would be no Row to
        // take column names from. The result still describes its columns, and their order is
        // checked too.
        auto result = db().run(sql::kCriterioFiltro);
        ASSERT_EQ(result->columnCount(), 5);
        const char* names[] = {"CONECTOR", "CAMPO", "OPERADOR", "VALOR1", "VALOR2"};
        for (int i = 0; i < 5; ++i) EXPECT_EQ(result->column(i).name, names[i]);
        EXPECT_FALSE(result->next());
    });
    entry("title click orders the list", [&] {
        // Both markers stay in the text on lines of their own, and the ordering follows the second
        // one. The statement must therefore remain valid with nothing between the markers.
        const std::string ordered = std::string(sql::kDestinoAbateLista) + "\n" + std::string(sql::kWhereMarker) +
                                    "\n" + std::string(sql::kOrderByMarker) + "\nORDER BY \"SIGLA\"";
        const auto r = rows(ordered, all);
        ASSERT_EQ(r.size(), 20u);
        // Compares each row with the one before it, so it starts at 1. Equal values are allowed,
        // since SIGLA may repeat between a destination and an origin.
        for (std::size_t i = 1; i < r.size(); ++i)
            EXPECT_LE(r[i - 1].at("SIGLA").asString(), r[i].at("SIGLA").asString());
    });
    entry("title click on a grid view toggles the direction", [&] {
        // The same text as for the ascending order with DESC added; the comparison below is turned
        // round to match.
        const std::string ordered = std::string(sql::kDestinoAbateLista) + "\n" + std::string(sql::kWhereMarker) +
                                    "\n" + std::string(sql::kOrderByMarker) + "\nORDER BY \"DESCRICAO\" DESC";
        const auto r = rows(ordered, all);
        ASSERT_EQ(r.size(), 20u);
        for (std::size_t i = 1; i < r.size(); ++i)
            EXPECT_GE(r[i - 1].at("DESCRICAO").asString(), r[i].at("DESCRICAO").asString());
    });
}

// ---------------------------------------------------------------- lookup dialogs
TEST_P(Catalogue, LookupDialogs) {
    // The rows field holds the number of entries expected from the demo data and firstColumn the
    // caption of the code column, which is "Sigla" for one lookup and "Código" for the others.
    struct Lookup {
        const char* name;
        std::string_view statement;
        std::int64_t rows;
        const char* firstColumn;
    };
    const Lookup lookups[] = {
        {"layouts", sql::kPesquisaLayout, 5, "Código"},
        {"chronology reasons", sql::kPesquisaMotivoCronologia, 3, "Sigla"},
        {"sectors", sql::kPesquisaSetorIndustria, 6, "Código"},
        {"blocking reasons", sql::kPesquisaMotivoBloqueio, 4, "Código"},
        {"ages", sql::kPesquisaIdade, 5, "Código"},
        {"carcass qualities", sql::kPesquisaQualidade, 5, "Código"},
    };
    for (const Lookup& l : lookups) {
        entry(l.name, [&] {
            // Read through the raw result because the order of the columns is under test: the code
            // must come first and the description second. A Row is looked up by name and would not
            // show a swap.
            auto result = db().run(sql::pesquisaSql(l.statement));
            ASSERT_EQ(result->columnCount(), 2);
            EXPECT_EQ(result->column(0).name, l.firstColumn);
            EXPECT_EQ(result->column(1).name, "Descrição");
            // Counted by stepping through the result, as the rows themselves are not needed.
            std::int64_t n = 0;
            while (result->next()) ++n;
            EXPECT_EQ(n, l.rows);
        });
    }
    // Wraps the lookup in an outer SELECT so that a condition can name the captions, such as
    // "Descrição", as columns. In the lookup's own WHERE clause those aliases could not be used.
    // The condition goes between the two markers, which leaves the place after the second one free
    // for an ordering.
    const auto search = [&](std::string_view statement, const std::string& condition, const Params& p = {}) {
        return rows(std::string("SELECT * FROM (\n") + std::string(statement) + "\n)\n" +
                        std::string(sql::kWhereMarker) + "\n" + condition + "\n" + std::string(sql::kOrderByMarker),
                    p);
    };
    entry("word search in upper case, with accents", [&] {
        // The pattern holds Ç and Ã in upper case, so Upper has to fold accented letters and not
        // only A to Z. The first search has the pattern in the text, the second binds it as
        // :PESQUISA.
        EXPECT_EQ(search(sql::kPesquisaLayout, "WHERE Upper(\"Descrição\") LIKE '%EXPORTAÇÃO%'").size(), 4u);
        EXPECT_EQ(search(sql::kPesquisaLayout, "WHERE Upper(\"Descrição\") LIKE :PESQUISA",
                         {text("PESQUISA", "%EXPORTAÇÃO CHILE%")})
                      .size(),
                  1u);
    });
    entry("word search in lower case", [&] {
        EXPECT_EQ(search(sql::kPesquisaSetorIndustria, "WHERE Lower(\"Descrição\") LIKE '%desossa%'").size(), 1u);
    });
    entry("word search as typed is case-sensitive", [&] {
        // All five descriptions begin with a capital G. The pair of searches shows that LIKE does
        // not fold case: 5 rows for 'Gordura%' and none for 'gordura%'.
        EXPECT_EQ(search(sql::kPesquisaQualidade, "WHERE \"Descrição\" LIKE 'Gordura%'").size(), 5u);
        EXPECT_EQ(search(sql::kPesquisaQualidade, "WHERE \"Descrição\" LIKE 'gordura%'").size(), 0u);
    });
    entry("comparison operators on the code", [&] {
        EXPECT_EQ(search(sql::kPesquisaMotivoCronologia, "WHERE Upper(\"Sigla\") = 'CRO'").size(), 1u);
        // The typed value arrives in quotes although the code is a number, so the engine has to
        // accept the mixed comparison; three of the five ages have a code of 4 or more.
        EXPECT_EQ(search(sql::kPesquisaIdade, "WHERE \"Código\" >= '4'").size(), 3u);
    });
    entry("word search over a number column compares its text", [&] {
        // Binds the word as text, unlike the literal in the entry above. Converting the column
        // with TO_CHAR makes both sides text.
        const auto word = [&](const char* condition, const char* value) {
            return search(sql::kPesquisaIdade, condition, {text("PESQUISA", value)}).size();
        };
        EXPECT_EQ(word("WHERE Upper(TO_CHAR(\"Código\")) LIKE :PESQUISA", "%4%"), 1u);
        EXPECT_EQ(word("WHERE Lower(TO_CHAR(\"Código\")) >= :PESQUISA", "4"), 3u);
        // A word that is no number simply matches nothing. Without TO_CHAR the engine would have
        // to turn "dois" into a number, which Oracle answers with an error.
        EXPECT_EQ(word("WHERE TO_CHAR(\"Código\") = :PESQUISA", "dois"), 0u);
    });
    entry("a quote in the typed word", [&] {
        // The quote in D'ÁGUA is doubled inside the literal. The search finds nothing, but the
        // statement has to parse, and the doubled quote must not end the string early.
        EXPECT_TRUE(search(sql::kPesquisaLayout, "WHERE Upper(\"Descrição\") LIKE '%D''ÁGUA%'").empty());
    });
    entry("re-ordering keeps the search", [&] {
        // The condition stands before the order marker and the ordering after it, so adding the
        // ordering leaves the search in force: still 4 of the 5 layouts.
        const auto r = rows(std::string("SELECT * FROM (\n") + std::string(sql::kPesquisaLayout) + "\n)\n" +
                            std::string(sql::kWhereMarker) + "\nWHERE Upper(\"Descrição\") LIKE '%EXPORTAÇÃO%'\n" +
                            std::string(sql::kOrderByMarker) + "\nORDER BY \"Descrição\"");
        ASSERT_EQ(r.size(), 4u);
        for (std::size_t i = 1; i < r.size(); ++i)
            EXPECT_LE(r[i - 1].at("Descrição").asString(), r[i].at("Descrição").asString());
    });
    entry("order field", [&] {
        // The second argument of pesquisaSql names the caption to order by; the entries above
        // leave it out.
        const auto r = rows(sql::pesquisaSql(sql::kPesquisaIdade, "Descrição"));
        ASSERT_EQ(r.size(), 5u);
        EXPECT_EQ(r.front().at("Código").asInteger(), 0);  // "Dente de leite..." sorts first
    });
    entry("multiple selection with the active flag", [&] {
        // The extra column SEL starts at 0 for each row. The unquoted ativo is folded to upper
        // case by Oracle's rules, which is why the condition below can address it as "ATIVO".
        const std::string base =
            "SELECT 0 SEL, id_layout_exp \"Código\", descricao \"Descrição\", ativo FROM vorna_ven.layout_exp";
        std::string statement = sql::pesquisaReportSql(base);
        // The condition must land just before the order marker. If the marker were not found,
        // insert would throw out_of_range for the position and the entry would be reported as
        // failed.
        const auto marker = statement.find(std::string(sql::kOrderByMarker));
        statement.insert(marker, "WHERE Upper(\"Descrição\") LIKE '%ETIQUETA%'\nAND \"ATIVO\" = 1\n");
        EXPECT_EQ(rows(statement).size(), 5u);
    });
}

// ---------------------------------------------------------------- filter dialog
TEST_P(Catalogue, FilterDialog) {
    // One filter as the dialog builds it: ativo and tipo go to lista, and rows is the number of
    // rows the demo data must give.
    struct Case {
        const char* name;
        double ativo, tipo;
        std::vector<std::string> conditions;  // lines after "WHERE "
        std::int64_t rows;
    };
    // The first condition line has no connector and the later ones begin with OR or AND. The date
    // case asks for inactive rows, as those carry a DATA_DESATIVACAO, and all 4 fall in its range;
    // its mask has hyphens while the dates have slashes, which TO_DATE accepts. The derived-column
    // case shows that DESCRICAO_TIPO can be filtered like a stored column: 7 origins of the 20
    // rows.
    const Case cases[] = {
        {"CONTENDO on text", 1, 0, {"  \"DESCRICAO\" LIKE '%China%'"}, 2},
        {"IGUAL with OU", 1, 2, {"  \"SIGLA\" = 'UE'", "OR  \"SIGLA\" = 'CN'"}, 2},
        {"DENTRO with E", 1, 0, {"  \"SIGLA\" IN ('UE', 'CN', 'HK')", "AND  \"MERCADO_INTERNO\" = 0"}, 3},
        {"ENTRE dates", 0, 2,
         {"  \"DATA_DESATIVACAO\" BETWEEN TO_DATE('01/01/2000', 'DD-MM-YYYY') AND TO_DATE('31/12/2099', "
          "'DD-MM-YYYY')"},
         4},
        {"NULO", 1, 1, {"  \"LAYOUT_ETIQUETA\" IS NULL "}, 7},
        {"MAIOR IGUAL on a number", 1, 0, {"  \"QTDE_MAXIMA_KG_LOTE\" >= 20000"}, 1},
        {"FINALIZADO", 1, 0, {"  \"DESCRICAO\" LIKE '%Kosher)'"}, 1},
        {"a quote in the value", 1, 2, {"  \"DESCRICAO\" LIKE '%D''Ávila%'"}, 0},
        {"a derived column", 1, 2, {"  \"DESCRICAO_TIPO\" = 'Procedência'"}, 7},
        {"MENOR on the priority text", 1, 2, {"  \"PRIORIDADE\" < '05'"}, 4},
    };
    for (const Case& c : cases) {
        entry(c.name, [&] {
            std::string filtered = std::string(sql::kDestinoAbateLista) + "\n" + std::string(sql::kWhereMarker) +
                                   "\nWHERE ";
            // Each condition goes on a line of its own after "WHERE ", which keeps the connectors
            // at the start of the lines.
            for (const std::string& line : c.conditions) filtered += "\n" + line;
            const Params p = lista(c.ativo, c.tipo);
            // the dialog's test run first, then the filtered list with the ordering kept at the end
            rows(filtered + "\nAND 1 = 0", p);
            // The ordering is added after the filter and its marker; the row count shows that it
            // does not disturb the conditions.
            const auto r = rows(filtered + "\n" + std::string(sql::kOrderByMarker) + "\nORDER BY \"SIGLA\"", p);
            EXPECT_EQ(static_cast<std::int64_t>(r.size()), c.rows);
        });
    }
    entry("test run without criteria", [&] {
        // With no criteria there is nothing to add AND 1 = 0 to, so the WHERE clause is attached
        // straight to the list statement. The condition is never true: only the statement's
        // validity is tested.
        EXPECT_TRUE(rows(std::string(sql::kDestinoAbateLista) + "\nWHERE 1 = 0", lista(1, 2))
                        .empty());
    });
}

// ---------------------------------------------------------------- error form and inconsistency report
TEST_P(Catalogue, ErrorFormAndInconsistencyReport) {
    // Has to run first: the entries below need a posting that refuses the save and the three
    // inconsistencies that the report lists.
    prepareAccountingInconsistencies(db());
    // Filled by the first entry and read by the second, so these two cannot be reordered. If the
    // save is not refused, raw stays empty and the message entry fails as well.
    std::string raw;
    entry("a save that the online posting refuses", [&] {
        // Keeps the key, SIGLA and type of the existing row, since the modify statement writes the
        // whole row and not just the changed description.
        Params p = newRow(id("UE"), "UE", "D");
        for (Param& x : p)
            if (x.name == "DESCRICAO") x.value = "União Europeia (27)";
        p.push_back(num("OLD_ID_DESTINO_ABATE", id("UE")));
        // The refused save runs in a transaction of its own, so that the rollback below leaves UE
        // as it was, whether the save failed or unexpectedly went through.
        db().begin();
        try {
            db().execute(sql::kUpdDestinoAbateModify, p);
            ADD_FAILURE() << "the save went through";
        } catch (const db::DbError& e) {
            raw = e.what();
        }
        db().rollback();
        // The raw text only has to contain CTB_ONLINE somewhere, since the driver may put its own
        // words in front. The next entry checks that these are stripped.
        EXPECT_NE(raw.find("CTB_ONLINE"), std::string::npos) << raw;
    });
    entry("message of an error", [&] {
        // rfind with position 0 tests whether the text starts with CTB_ONLINE. The statement has
        // to cut off whatever stood before it in the raw error.
        EXPECT_EQ(rows(sql::kMensagemErro, {text("1", raw)}).at(0).at("MENSAGEM").asString().rfind("CTB_ONLINE", 0),
                  0u);
    });
    // Fills the table that the report reads, so it must come before the report and the clearing.
    entry("inconsistencies stored", [&] { db().execute(sql::kGravaInconsistencia); });
    entry("inconsistency report", [&] {
        const auto r = rows(sql::kInconsistencias);
        ASSERT_EQ(r.size(), 3u);
        for (const char* column : {"CODIGO_EMPRESA", "DATA", "CHAVE", "ESPECIE", "DOCUMENTO", "DESCRICAO_ERRO"})
            EXPECT_EQ(r[0].count(column), 1u) << column;
        // Pairs compare by date first and by ESPECIE only when the dates are equal, which is the
        // order the report has to come in.
        for (std::size_t i = 1; i < r.size(); ++i) {
            const auto a = std::make_pair(r[i - 1].at("DATA").asDateTime().days, r[i - 1].at("ESPECIE").asString());
            const auto b = std::make_pair(r[i].at("DATA").asDateTime().days, r[i].at("ESPECIE").asString());
            EXPECT_LE(a, b);
        }
        for (const Row& row : r) {
            // DESCRICAO is the beginning of DESCRICAO_ERRO, possibly shortened and never reworded;
            // the starts-with test proves it for each row.
            const std::string full = row.at("DESCRICAO_ERRO").asString();
            const std::string shown = row.at("DESCRICAO").asString();
            EXPECT_EQ(full.rfind(shown, 0), 0u);
            EXPECT_LE(shown.size(), full.size());
        }
    });
    // Both the report and the underlying table are checked, so that leftovers which the report
    // happens to filter out would still show.
    entry("inconsistencies cleared", [&] {
        db().execute(sql::kZeraInconsistencia);
        EXPECT_TRUE(rows(sql::kInconsistencias).empty());
        EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA_FIS.INCONSISTENCIA_PENDENTE"), 0);
    });
}

// ---------------------------------------------------------------- destination list
TEST_P(Catalogue, DestinationList) {
    entry("active destinations", [&] {
        const auto r = rows(sql::kDestinoAbateLista, lista(1, 0));
        ASSERT_EQ(r.size(), 13u);
        // Of the 64 columns, 57 belong to the table and 7 are derived. A Row is keyed by column
        // name, so two columns of the same name would count once and make the number fall short.
        EXPECT_EQ(r[0].size(), 64u) << "the table's columns and seven derived ones";
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].at("TIPO_DESTINO").asString(), "D");
            EXPECT_EQ(r[i].at("DESCRICAO_TIPO").asString(), "Destino");
            // PRIORIDADE is text and is compared as text, the same way the filter "PRIORIDADE" <
            // '05' does; the leading zero keeps such values in numeric order.
            if (i > 0) {
                EXPECT_LE(r[i - 1].at("PRIORIDADE").asString(), r[i].at("PRIORIDADE").asString());
            }
        }
        const auto ue = std::find_if(r.begin(), r.end(), [](const Row& x) { return x.at("SIGLA").asString() == "UE"; });
        ASSERT_NE(ue, r.end());
        // A stop time stored as a fraction of a day is shown as hours and minutes: 07:30 is 7.5 /
        // 24 = 0.3125 of a day.
        EXPECT_EQ(ue->at("DESC_TEMPO_PARADA_LOTE").asString(), "07:30");
        EXPECT_EQ(ue->at("DESCRICAO_MOTIVO").asString(), "Cronologia fora da faixa exigida");
        EXPECT_NEAR(ue->at("LIMITE_PH").asFloat(), 5.8, 1e-9);
        const auto eua = std::find_if(r.begin(), r.end(), [](const Row& x) { return x.at("SIGLA").asString() == "EUA"; });
        ASSERT_NE(eua, r.end());
        EXPECT_EQ(eua->at("CODIGO_SETOR_INDUSTRIA").asInteger(), 50);
        EXPECT_EQ(eua->at("DESCRICAO_SETOR_INDUSTRIA").asString(), "Garantia da Qualidade");
        EXPECT_EQ(eua->at("CODIGO_MOTIVO_BLOQUEIO").asInteger(), 4);
        EXPECT_EQ(eua->at("DESCRICAO_MOTIVO_BLOQUEIO").asString(), "Inspeção SIF pendente");
        // A row without a stop time shows null and not "00:00".
        EXPECT_TRUE(eua->at("DESC_TEMPO_PARADA_LOTE").isNull());
    });
    entry("origins, both kinds, inactive rows", [&] {
        const auto origins = rows(sql::kDestinoAbateLista, lista(1, 1));
        EXPECT_EQ(origins.size(), 7u);
        for (const Row& o : origins) EXPECT_EQ(o.at("DESCRICAO_TIPO").asString(), "Procedência");
        // 13 destinations and 7 origins make 20, so type 2 neither drops nor repeats a row.
        EXPECT_EQ(rows(sql::kDestinoAbateLista, lista(1, 2)).size(), 20u);
        const auto inactive = rows(sql::kDestinoAbateLista, lista(0, 2));
        ASSERT_EQ(inactive.size(), 4u);
        // A deactivated row records who did it and when; the date must arrive as a real date and
        // not as text.
        for (const Row& i : inactive) {
            EXPECT_FALSE(i.at("USUARIO_DESATIVACAO").isNull());
            EXPECT_TRUE(i.at("DATA_DESATIVACAO").isDateTime());
        }
    });
    entry("dangling references and a row without priority", [&] {
        // Points three references of HK at rows that do not exist. The list has to keep HK and
        // leave the looked-up columns null, which an inner join would not do.
        db().execute("UPDATE VORNA_PEC.DESTINO_ABATE SET ID_MOTIVO_BLOQUEIO = 999, ID_SETOR_INDUSTRIA = 998, "
                     "MOTIVO_DESCLASS_CRONOLOGIA = 'XXX' WHERE SIGLA = 'HK'");
        // Adds a destination whose PRIORIDADE is null. With HK kept, the list grows from 13 to 14
        // rows; both changes stay in place for the entries below.
        insertRow("SEMPRI", "D");
        const auto r = rows(sql::kDestinoAbateLista, lista(1, 0));
        ASSERT_EQ(r.size(), 14u);
        EXPECT_EQ(r.back().at("SIGLA").asString(), "SEMPRI") << "nulls come last, as the server orders them";
        const auto hk = std::find_if(r.begin(), r.end(), [](const Row& x) { return x.at("SIGLA").asString() == "HK"; });
        ASSERT_NE(hk, r.end());
        for (const char* c : {"DESCRICAO_MOTIVO", "CODIGO_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA",
                              "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO_BLOQUEIO"})
            EXPECT_TRUE(hk->at(c).isNull()) << c;
    });
    // Set by the insert entry and then used by the modify and delete entries, which therefore
    // depend on this order.
    double key = 0;
    entry("insert statement", [&] {
        key = insertRow("NOVO", "D");
        const auto r = rows("SELECT * FROM VORNA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :ID", {num("ID", key)});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].at("FORMA_CLASSIFICACAO_CRONOLOGIA").asString(), "G");
        EXPECT_EQ(r[0].at("ATIVO").asFloat(), 1.0);
        // A column left null by newRow must be stored as null and not as an empty text or a zero.
        EXPECT_TRUE(r[0].at("LAYOUT_ETIQUETA").isNull());
    });
    entry("modify statement", [&] {
        Params p = newRow(key, "NOVO", "D");
        for (Param& x : p) {
            if (x.name == "DESCRICAO") x.value = "Destino alterado";
            // With ATIVO at 0 the row moves to the inactive list, which is why it is read back
            // with lista(0, 0).
            if (x.name == "ATIVO") x.value = 0.0;
            // Replaces the whole parameter where newRow left the type Unknown, so that the value
            // is bound with its proper type. DESCRICAO and ATIVO already have a type and only need
            // a new value.
            if (x.name == "USUARIO_DESATIVACAO") x = text("USUARIO_DESATIVACAO", db().userName());
            if (x.name == "DATA_DESATIVACAO")
                x = {"DATA_DESATIVACAO", Value(db::DateTime::fromParts(2024, 5, 17, 14, 30, 0)), FieldType::DateTime};
            // The time is a fraction of a day: 0.0625 * 24 is 1.5 hours, which the list shows
            // below as "01:30".
            if (x.name == "TEMPO_PARADA_LOTE") x = num("TEMPO_PARADA_LOTE", 0.0625);
            if (x.name == "PESO_MAXIMO_CONTRA_MARCA") x = num("PESO_MAXIMO_CONTRA_MARCA", 1234.567);
        }
        // The WHERE clause uses the key under its OLD_ name, apart from the ID_DESTINO_ABATE among
        // the new values.
        p.push_back(num("OLD_ID_DESTINO_ABATE", key));
        EXPECT_EQ(db().execute(sql::kUpdDestinoAbateModify, p), 1);
        const auto r = rows(sql::kDestinoAbateLista, lista(0, 0));
        const auto it = std::find_if(r.begin(), r.end(), [&](const Row& x) { return x.at("ID_DESTINO_ABATE").asFloat() == key; });
        ASSERT_NE(it, r.end());
        EXPECT_EQ(it->at("DESCRICAO").asString(), "Destino alterado");
        EXPECT_EQ(it->at("DATA_DESATIVACAO").asDateTime().iso(), "2024-05-17 14:30:00");
        EXPECT_EQ(it->at("DESC_TEMPO_PARADA_LOTE").asString(), "01:30");
        EXPECT_NEAR(it->at("PESO_MAXIMO_CONTRA_MARCA").asFloat(), 1234.567, 1e-9);
    });
    entry("delete statement after the row's lock and the accepted origins", [&] {
        // Lock, links and row go in one transaction. The lock comes first and also proves that the
        // row still exists; the links have to go before the row they refer to.
        db().begin();
        EXPECT_EQ(rows(sql::kBloqueiaDestino, {num("ID_DESTINO_ABATE", key)}).size(), 1u);
        db().execute(sql::kExcluirProcedencias, {num("id_destino_abate", key)});
        EXPECT_EQ(db().execute(sql::kUpdDestinoAbateDelete, {num("OLD_ID_DESTINO_ABATE", key)}), 1);
        db().commit();
        EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = :ID", {num("ID", key)}),
                  0);
    });
    entry("delete refused while countries hang off the destination", [&] {
        // MS holds countries as well as accepted origins. The origins are removed first, so what
        // stops the delete can only be the countries.
        const double ms = id("MS");
        db().begin();
        db().execute(sql::kExcluirProcedencias, {num("id_destino_abate", ms)});
        try {
            db().execute(sql::kUpdDestinoAbateDelete, {num("OLD_ID_DESTINO_ABATE", ms)});
            ADD_FAILURE() << "deleted a destination that holds countries";
        } catch (const db::DbError& e) {
            // 2292 is Oracle's error for a row that still has child records. The code has to be
            // the same whichever backend runs the test.
            EXPECT_EQ(e.oracleCode(), 2292) << e.what();
        }
        db().rollback();
        // The failed delete alone does not bring the origins back; the rollback does. It shows
        // that a refused delete costs the destination none of its 7 links.
        EXPECT_EQ(count(sql::kContaProcedencias, {num("id_destino_abate", ms)}), 7) << "the links came back";
    });
}

// ---------------------------------------------------------------- save rules
TEST_P(Catalogue, SaveRules) {
    entry("traceability classification used by another active row", [&] {
        // ID_DESTINO_ABATE is the row being saved, which the search leaves out. TRACES is held by
        // EUR: asked on behalf of MI it is a clash, asked on behalf of EUR it is not.
        const auto r = rows(sql::kClassificacaoDuplicada,
                            {num("ID_DESTINO_ABATE", id("MI")), text("CLASSIFICACAO_RASTREABILIDADE", "TRACES")});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].at("DESCRICAO").asString(), "Lista TRACES (União Europeia)");
        EXPECT_TRUE(rows(sql::kClassificacaoDuplicada,
                         {num("ID_DESTINO_ABATE", id("EUR")), text("CLASSIFICACAO_RASTREABILIDADE", "TRACES")})
                        .empty())
            << "the row itself";
        EXPECT_TRUE(rows(sql::kClassificacaoDuplicada,
                         {num("ID_DESTINO_ABATE", id("MI")), text("CLASSIFICACAO_RASTREABILIDADE", "COTA481")})
                        .empty())
            << "only inactive rows use it";
        // Oracle treats an empty text as null, and a comparison with null is never true. Rows
        // without a classification therefore do not clash with one another.
        EXPECT_TRUE(rows(sql::kClassificacaoDuplicada,
                         {num("ID_DESTINO_ABATE", id("MI")), text("CLASSIFICACAO_RASTREABILIDADE", "")})
                        .empty())
            << "empty is null";
    });
    entry("Sigla of another active row of the same type", [&] {
        // The key 0 belongs to no row, so nothing is left out of the search, as for a row not
        // saved yet.
        const auto r = rows(sql::kSiglaRepetida,
                            {num("ID_DESTINO_ABATE", 0), text("SIGLA", "UE"), text("TIPO_DESTINO", "D")});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].at("DESCRICAO").asString(), "União Europeia");
        EXPECT_TRUE(rows(sql::kSiglaRepetida, {num("ID_DESTINO_ABATE", id("UE")), text("SIGLA", "UE"),
                                               text("TIPO_DESTINO", "D")})
                        .empty())
            << "the row itself";
        // The same SIGLA may be used once as a destination and once as an origin, so the type is
        // part of the comparison.
        EXPECT_TRUE(rows(sql::kSiglaRepetida, {num("ID_DESTINO_ABATE", 0), text("SIGLA", "UE"), text("TIPO_DESTINO", "P")})
                        .empty())
            << "another type";
        EXPECT_TRUE(rows(sql::kSiglaRepetida, {num("ID_DESTINO_ABATE", 0), text("SIGLA", "C481"), text("TIPO_DESTINO", "P")})
                        .empty())
            << "an inactive row";
    });
    entry("sector of blocked production", [&] {
        // The code 50 leads to the key 5; the user types the code and the row stores the key. An
        // inactive sector gives the same empty result as an unknown one.
        const auto r = rows(sql::kSetorIndustriaAtivo, {num("CODIGO_SETOR", 50)});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].at("ID_SETOR_INDUSTRIA").asInteger(), 5);
        EXPECT_EQ(r[0].at("DESCRICAO").asString(), "Garantia da Qualidade");
        EXPECT_TRUE(rows(sql::kSetorIndustriaAtivo, {num("CODIGO_SETOR", 70)}).empty()) << "inactive";
        EXPECT_TRUE(rows(sql::kSetorIndustriaAtivo, {num("CODIGO_SETOR", 999)}).empty());
    });
    entry("blocking reason", [&] {
        const auto r = rows(sql::kMotivoBloqueioAtivo, {num("CODIGO_MOTIVO_BLOQUEIO", 1)});
        ASSERT_EQ(r.size(), 1u) << "only type B";
        EXPECT_EQ(r[0].at("ID_MOTIVO_BLOQUEIO").asInteger(), 1);
        EXPECT_TRUE(rows(sql::kMotivoBloqueioAtivo, {num("CODIGO_MOTIVO_BLOQUEIO", 5)}).empty()) << "inactive";
    });
    entry("accepted origin stored: update", [&] {
        // Looks up the existing link between UE and LG, because the save statement needs its key
        // to know that it is to update.
        const double link = scalar(db(),
                                   "SELECT ID_DESTINO_ABATE_PROCEDENCIA FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA "
                                   "WHERE ID_DESTINO_ABATE = :D AND ID_DESTINO_PROCEDENCIA = :P",
                                   {num("D", id("UE")), num("P", id("LG"))})
                                .asFloat();
        const std::int64_t before = count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA");
        db().begin();
        // One statement does both jobs: with a link key it updates that link, and with a null key,
        // as in the next entry, it inserts one.
        db().execute(sql::kSalvarProcedencia,
                     {num("ID_DESTINO_ABATE_PROCEDENCIA", link), num("ID_DESTINO_ABATE", id("UE")),
                      num("ID_DESTINO_PROCEDENCIA", id("LG")), num("PERMITIR", 1), num("EXIGE_CLASSIFICACAO_CHILE", 1),
                      text("CLASSIFICACOES_PERMITIDAS", "V;C")});
        db().commit();
        // An unchanged count shows that the existing link was written to and no second one was
        // added.
        EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA"), before);
        const auto r = rows("SELECT * FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE ID_DESTINO_ABATE_PROCEDENCIA = :L",
                            {num("L", link)});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_EQ(r[0].at("PERMITIR").asFloat(), 1.0);
        EXPECT_EQ(r[0].at("CLASSIFICACOES_PERMITIDAS").asString(), "V;C");
    });
    entry("accepted origin stored: insert", [&] {
        const double destination = insertRow("NOVO", "D");
        db().begin();
        // The key is null for both origins, so two links are inserted; the statement has to supply
        // their keys.
        for (const char* origin : {"HIL", "EUR"})
            db().execute(sql::kSalvarProcedencia,
                         {null("ID_DESTINO_ABATE_PROCEDENCIA", FieldType::Float), num("ID_DESTINO_ABATE", destination),
                          num("ID_DESTINO_PROCEDENCIA", id(origin)), num("PERMITIR", 1),
                          num("EXIGE_CLASSIFICACAO_CHILE", 0), null("CLASSIFICACOES_PERMITIDAS", FieldType::Text)});
        db().commit();
        EXPECT_EQ(count(sql::kContaProcedencias, {num("id_destino_abate", destination)}), 2);
    });
    entry("control-point codes of a new origin", [&] {
        // Opened before the row is inserted, so that the new origin and its codes are committed
        // together or not at all.
        db().begin();
        const double origin = insertRow("NOVAP", "P");
        db().execute(sql::kGerarSiglasPontoRastreabilidade, {num("ID_DESTINO_ABATE", origin)});
        EXPECT_TRUE(db().inTransaction()) << "the save that runs the block commits it with the row";
        // Run a second time on purpose: the block must find the codes already there and add
        // nothing, so 3 codes are expected below and not 6.
        db().execute(sql::kGerarSiglasPontoRastreabilidade, {num("ID_DESTINO_ABATE", origin)});
        db().commit();
        const auto codes = rows("SELECT SIGLA, IDENTIFICACAO_SIGLA FROM VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE "
                                "WHERE ID_DESTINO_PROCEDENCIA = :O ORDER BY SIGLA",
                                {num("O", origin)});
        ASSERT_EQ(codes.size(), 3u);
        const char* expected[] = {"NR", "SB", "SB-EX"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(codes[i].at("SIGLA").asString(), expected[i]);
            // A generated code starts with its own SIGLA as its identification. The dependents
            // entry further down relies on this to tell generated codes from changed ones.
            EXPECT_EQ(codes[i].at("IDENTIFICACAO_SIGLA").asString(), expected[i]);
        }
        // The same block run for a destination must do nothing, since control-point codes belong
        // to origins only.
        const double destination = insertRow("NOVOD", "D");
        db().execute(sql::kGerarSiglasPontoRastreabilidade, {num("ID_DESTINO_ABATE", destination)});
        EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE WHERE ID_DESTINO_PROCEDENCIA = :D",
                        {num("D", destination)}),
                  0);
    });
}

// ---------------------------------------------------------------- detail form and Chile grid
TEST_P(Catalogue, DetailFormAndChileGrid) {
    entry("accepted origins counted and removed on a type change", [&] {
        const double ue = id("UE");
        EXPECT_EQ(count(sql::kContaProcedencias, {num("id_destino_abate", ue)}), 7);
        // The removal is rolled back, which shows that a type change that is given up keeps the
        // accepted origins: 7, then 0, then 7 again.
        db().begin();
        EXPECT_EQ(db().execute(sql::kRemoveProcedencias, {num("id_destino_abate", ue)}), 7);
        EXPECT_EQ(count(sql::kContaProcedencias, {num("id_destino_abate", ue)}), 0);
        db().rollback();
        EXPECT_EQ(count(sql::kContaProcedencias, {num("id_destino_abate", ue)}), 7);
    });
    const double chl = id("CHL");
    entry("Chile classification of an origin", [&] {
        const auto r = rows(sql::kClassChile, {num("ID_DESTINO_ABATE", chl)});
        ASSERT_EQ(r.size(), 16u);
        // Starts at the row count, meaning "no such row yet", and falls to the first index without
        // an age. With 16 rows and the value 10, rows 0 to 9 have an age and rows 10 to 15 have
        // none.
        std::size_t firstWithoutAge = r.size();
        for (std::size_t i = 0; i < r.size(); ++i) {
            if (r[i].at("CODIGO_IDADE").isNull()) {
                firstWithoutAge = std::min(firstWithoutAge, i);
                continue;
            }
            // Once a row without an age has been met, any later row with one has a higher index
            // and fails here.
            EXPECT_LT(i, firstWithoutAge) << "rows without an age come last, as the server orders nulls";
            if (i > 0 && !r[i - 1].at("CODIGO_IDADE").isNull()) {
                EXPECT_LE(r[i - 1].at("CODIGO_IDADE").asFloat(), r[i].at("CODIGO_IDADE").asFloat());
            }
            EXPECT_FALSE(r[i].at("DESCRICAO_IDADE").isNull());
        }
        EXPECT_EQ(firstWithoutAge, 10u);
        std::map<std::string, std::string> sexes;
        // Collects one description for each sex code, with a null sex filed under the empty text.
        // A code absent from the data would give an empty description below and fail its
        // comparison.
        for (const Row& x : r)
            sexes[x.at("SEXO").isNull() ? "" : x.at("SEXO").asString()] = x.at("DESCRICAO_SEXO").asString();
        EXPECT_EQ(sexes["F"], "Fêmea");
        EXPECT_EQ(sexes["I"], "Macho Inteiro");
        EXPECT_EQ(sexes["C"], "Macho Castrado");
        EXPECT_EQ(sexes["Q"], "Macho Castrado Quimicamente");
        // A null sex is described with the same words as Q, so the description alone does not tell
        // the two apart.
        EXPECT_EQ(sexes[""], "Macho Castrado Quimicamente");
        const auto quality = std::find_if(r.begin(), r.end(), [](const Row& x) { return !x.at("ID_QUALIDADE_CARCACA").isNull(); });
        ASSERT_NE(quality, r.end());
        EXPECT_FALSE(quality->at("DESCRICAO_QUALIDADE").isNull());
    });
    // The row made by the first entry below is checked, modified and deleted by the next three,
    // which find it by this key.
    double key = 0;
    entry("a class row inserted", [&] {
        // Class rows draw their keys from a sequence of their own, separate from the one for
        // destinations.
        key = scalar(db(), sql::proximoSequencialSql("VORNA_PEC.SQ_DESTINO_ABATE_CLASS_CARCACA")).asFloat();
        db().execute(sql::kUpdClassChileInsert,
                     {num("id_destino_abate_class_carcaca", key), num("id_destino_abate", chl), num("id_idade", 2),
                      text("sexo", "F"), null("peso_inicial", FieldType::Float), null("peso_final", FieldType::Float),
                      null("classificacao_peso", FieldType::Text), null("id_qualidade_carcaca", FieldType::Float),
                      null("classificacao_qualidade", FieldType::Text), text("classificacao_idade_sexo", "C")});
        EXPECT_EQ(rows(sql::kClassChile, {num("ID_DESTINO_ABATE", chl)}).size(), 17u);
    });
    entry("duplicate age and sex", [&] {
        // Counts the rows of CHL with the same age and sex, leaving out the row whose key is own.
        // Passing -1, which is no row's key, leaves nothing out, as for a row still being entered.
        const auto clash = [&](double age, const char* sex, double own) {
            return count(sql::kClassChileDuplicada,
                         {num("ID_DESTINO_ABATE", chl), num("ID_IDADE", age), text("SEXO", sex),
                          num("ID_DESTINO_ABATE_CLASS_CARCACA", own), num("PESO_INICIAL", 0), num("PESO_FINAL", 0)});
        };
        // Without the exclusion, saving a row unchanged would report a clash with itself. As the
        // result is 0, the inserted row is the only one for age 2 and F.
        EXPECT_EQ(clash(2, "F", key), 0) << "the row itself";
        EXPECT_EQ(clash(2, "F", -1), 1) << "a second row for age 2, female";
        EXPECT_EQ(clash(2, "I", -1), 1);
        EXPECT_EQ(clash(3, "I", -1), 0);
    });
    entry("a class row modified", [&] {
        // The key goes only into the WHERE clause, under its old_ name; the other parameters give
        // the row its new values.
        EXPECT_EQ(db().execute(sql::kUpdClassChileModify,
                               {num("id_destino_abate", chl), num("id_idade", 2), text("sexo", "F"),
                                num("peso_inicial", 180.5), num("peso_final", 200), text("classificacao_peso", "U"),
                                num("id_qualidade_carcaca", 4), text("classificacao_qualidade", "C"),
                                text("classificacao_idade_sexo", "V"), num("old_id_destino_abate_class_carcaca", key)}),
                  1);
        const auto r = rows("SELECT * FROM VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA WHERE ID_DESTINO_ABATE_CLASS_CARCACA = :K",
                            {num("K", key)});
        ASSERT_EQ(r.size(), 1u);
        EXPECT_NEAR(r[0].at("PESO_INICIAL").asFloat(), 180.5, 1e-9);
        EXPECT_EQ(r[0].at("CLASSIFICACAO_IDADE_SEXO").asString(), "V");
    });
    entry("a class row deleted", [&] {
        EXPECT_EQ(db().execute(sql::kUpdClassChileDelete, {num("old_id_destino_abate_class_carcaca", key)}), 1);
        // 17 rows after the insert and 16 again now, so the delete took the one row and nothing
        // else.
        EXPECT_EQ(rows(sql::kClassChile, {num("ID_DESTINO_ABATE", chl)}).size(), 16u);
    });
}

// ---------------------------------------------------------------- accepted origins and countries
TEST_P(Catalogue, AcceptedOriginsAndCountries) {
    entry("origin list of a destination", [&] {
        const double ue = id("UE");
        const auto r = rows(sql::kCarregaProcedencias, {num("id_destino_abate", ue)});
        ASSERT_EQ(r.size(), 7u) << "every active origin once";
        // The list also shows origins that are not accepted, with PERMITIR at 0, so the accepted
        // ones are gathered apart; a set makes the order of the list irrelevant.
        std::set<std::string> permitted;
        for (const Row& x : r) {
            EXPECT_EQ(x.at("ID_DESTINO_ABATE").asFloat(), ue);
            EXPECT_FALSE(x.at("ID_DESTINO_ABATE_PROCEDENCIA").isNull());
            if (x.at("PERMITIR").asFloat() == 1) permitted.insert(x.at("SIGLA_PROCEDENCIA").asString());
        }
        EXPECT_EQ(permitted, (std::set<std::string>{"EUR", "HIL", "ORG"}));
        const auto cl = rows(sql::kCarregaProcedencias, {num("id_destino_abate", id("CL"))});
        const auto chl = std::find_if(cl.begin(), cl.end(), [](const Row& x) { return x.at("SIGLA_PROCEDENCIA").asString() == "CHL"; });
        ASSERT_NE(chl, cl.end());
        EXPECT_EQ(chl->at("EXIGE_CLASSIFICACAO_CHILE").asFloat(), 1.0);
        EXPECT_EQ(chl->at("CLASSIFICACOES_PERMITIDAS").asString(), "V;C;U");
    });
    entry("origin list of a destination without links", [&] {
        // With no links stored, the list still has to offer the 7 active origins, each with a null
        // link key and its flags at 0. That null key is what later makes the save insert a link.
        const double fresh = insertRow("NOVO", "D");
        const auto r = rows(sql::kCarregaProcedencias, {num("id_destino_abate", fresh)});
        ASSERT_EQ(r.size(), 7u);
        for (const Row& x : r) {
            EXPECT_TRUE(x.at("ID_DESTINO_ABATE_PROCEDENCIA").isNull());
            EXPECT_EQ(x.at("ID_DESTINO_ABATE").asFloat(), fresh);
            EXPECT_EQ(x.at("PERMITIR").asFloat(), 0.0);
            EXPECT_EQ(x.at("EXIGE_CLASSIFICACAO_CHILE").asFloat(), 0.0);
            EXPECT_TRUE(x.at("CLASSIFICACOES_PERMITIDAS").isNull());
        }
    });
    entry("accepted origins deleted before the destination", [&] {
        const double ue = id("UE");
        EXPECT_EQ(rows(sql::kProcedenciasDoDestino, {num("id_destino_abate", ue)}).size(), 7u);
        // Not rolled back: from here on UE has no accepted origins in this test, so entries that
        // need them must stand above.
        EXPECT_EQ(db().execute(sql::kExcluirProcedencias, {num("id_destino_abate", ue)}), 7);
        EXPECT_TRUE(rows(sql::kProcedenciasDoDestino, {num("id_destino_abate", ue)}).empty());
    });
    entry("countries of a destination", [&] {
        const auto r = rows(sql::kPaises, {num("id_destino_abate", id("UE"))});
        // The list holds the whole country table, linked or not, so its size is compared with the
        // table and not with a fixed number.
        EXPECT_EQ(static_cast<std::int64_t>(r.size()), count("SELECT COUNT(*) FROM VORNA_FIS.PAIS"));
        std::int64_t selected = 0;
        std::vector<std::string> names;
        for (const Row& x : r) {
            // SELECIONADO is 1 for a linked country and 0 otherwise, so the sum is the number of
            // linked countries.
            selected += x.at("SELECIONADO").asInteger();
            names.push_back(x.at("DESCRICAO").asString());
        }
        EXPECT_EQ(selected, 13);
        // In the workstation's collation: an accented initial beside its
        // letter, not after every unaccented name as bytes would have it.
        std::vector<std::string> shown;
        for (const char* name : {"África do Sul", "Alemanha", "Arábia Saudita", "Argélia", "Argentina", "Áustria",
                                 "Bahrein", "Índia", "Indonésia"})
            if (std::find(names.begin(), names.end(), name) != names.end()) shown.push_back(name);
        // Makes sure all nine names are in the table; otherwise the comparison below could pass on
        // a shorter list.
        EXPECT_EQ(shown.size(), 9u);
        std::vector<std::string> listed;
        // Keeps the order in which the statement returned the names, while shown keeps the
        // expected order. Comparing the two checks the relative order of these nine without fixing
        // the rest of the list.
        for (const std::string& n : names)
            if (std::find(shown.begin(), shown.end(), n) != shown.end()) listed.push_back(n);
        EXPECT_EQ(listed, shown);
    });
    // An inserir of 1 links the country and 0 unlinks it. The refusal text travels as a parameter,
    // and the block puts the country's name for %1 and the destination holding it for %2.
    const auto link = [&](double codigoPais, double inserir, double destination) {
        db().execute(sql::kAtualizarPaises,
                     {num("CODIGO_PAIS", codigoPais), num("INSERIR", inserir), num("id_destino_abate", destination),
                      text("TEXTO_RECUSA", "Operação não permitida! País %1 vinculado ao Destino %2")});
    };
    // Counts the links of a country over all destinations, so that a refused or repeated link
    // shows up wherever it was made.
    const auto links = [&](double codigoPais) {
        return count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PAIS DP, VORNA_FIS.PAIS P "
                     "WHERE P.ID_PAIS = DP.ID_PAIS AND P.CODIGO_PAIS = :C",
                     {num("C", codigoPais)});
    };
    entry("a free country linked once, then unlinked", [&] {
        const double ms = id("MS");
        // Opened only to show that the block ends the caller's transaction: any work pending
        // before the call is committed along with it.
        db().begin();
        link(192, 1, ms);  // Cuba
        EXPECT_FALSE(db().inTransaction()) << "the block commits";
        // Linking the same country again must neither fail nor add a second link, hence the count
        // of 1.
        link(192, 1, ms);
        EXPECT_EQ(links(192), 1);
        link(192, 0, ms);
        EXPECT_EQ(links(192), 0);
    });
    entry("a country held by another destination is refused", [&] {
        try {
            // ADD_FAILURE on the next line is reached only if the link is accepted, so the entry
            // cannot pass without the refusal.
            link(156, 1, id("HK"));  // China, held by CN and CNM
            ADD_FAILURE() << "linked a country held by another destination";
        } catch (const db::DbError& e) {
            // A refusal raised by the block itself is classed as Application, which sets it apart
            // from errors of the database engine.
            EXPECT_EQ(e.category(), db::ErrorCategory::Application);
            const std::string shown =
                scalar(db(), sql::kMensagemErro, {text("1", e.what())}).asString();
            // Only the start is compared, as further text may follow. %1 became China and %2
            // became CN, the first of the two holders.
            EXPECT_EQ(shown.rfind("Operação não permitida! País China vinculado ao Destino CN", 0), 0u) << shown;
        }
        // The count of 2 stands for CN and CNM, so the refused attempt left no link for HK behind.
        EXPECT_EQ(links(156), 2);
    });
    entry("unless the destination's name begins with the country's", [&] {
        // The description "Chile Premium" begins with "Chile", the name of the country, and this
        // is what lifts the refusal. The count rises to 2: the link of CL and the new one.
        const double premium = insertRow("CLP", "D", "Chile Premium");
        link(152, 1, premium);  // Chile, held by CL
        EXPECT_EQ(links(152), 2);
    });
    // Last: it adds an origin.
    entry("what keeps a destination or an origin from being deleted", [&] {
        // Returns one row of counts, one for each kind of dependent, so a caller can say what
        // holds the row back before trying to delete it.
        const auto of = [&](double key) { return rows(sql::kDependentesDestino, {num("ID_DESTINO_ABATE", key)}).at(0); };
        const double ue = id("UE");
        const Row d = of(ue);
        // Compared with a direct count and not with a fixed number, because entries above have
        // changed links in this test.
        EXPECT_EQ(d.at("PAISES").asInteger(),
                  count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PAIS WHERE ID_DESTINO_ABATE = :D", {num("D", ue)}));
        EXPECT_GT(d.at("PAISES").asInteger(), 0);
        EXPECT_EQ(d.at("SIGLAS").asInteger(), 0);
        const double hil = id("HIL");
        // For an origin the dependents are the destinations that list it, found through
        // ID_DESTINO_PROCEDENCIA and not through ID_DESTINO_ABATE.
        EXPECT_EQ(of(hil).at("DESTINOS").asInteger(),
                  count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE ID_DESTINO_PROCEDENCIA = :O",
                        {num("O", hil)}));
        db().begin();
        const double origin = insertRow("SOAUT", "P");
        db().execute(sql::kGerarSiglasPontoRastreabilidade, {num("ID_DESTINO_ABATE", origin)});
        Row o = of(origin);
        for (const char* none : {"PAISES", "DESTINOS", "CLASSES"}) EXPECT_EQ(o.at(none).asInteger(), 0) << none;
        // The three codes just generated count both as codes and as automatic ones, so a caller
        // can see that the user has put no work into them.
        EXPECT_EQ(o.at("SIGLAS").asInteger(), 3);
        EXPECT_EQ(o.at("SIGLAS_AUTOMATICAS").asInteger(), 3);
        // An identification the user gave makes a code the user's own.
        db().execute("UPDATE VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE SET IDENTIFICACAO_SIGLA = 'Lote 7' "
                     "WHERE ID_DESTINO_PROCEDENCIA = :O AND SIGLA = 'NR'",
                     {num("O", origin)});
        o = of(origin);
        EXPECT_EQ(o.at("SIGLAS").asInteger(), 3);
        // All 3 codes still exist, but NR now reads 'Lote 7' and no longer equals its SIGLA, so
        // only 2 count as automatic.
        EXPECT_EQ(o.at("SIGLAS_AUTOMATICAS").asInteger(), 2);
    });
}

// ---------------------------------------------------------------- control points and their log
TEST_P(Catalogue, ControlPointsAndLog) {
    const double eur = id("EUR");
    // Filled by the first entry and searched by the second for the key of the NR code.
    std::vector<Row> codes;
    entry("control points of an origin", [&] {
        codes = rows(sql::kPontoControle, {num("ID_DESTINO_ABATE", eur)});
        ASSERT_EQ(codes.size(), 3u);
        for (const Row& c : codes) {
            for (const char* column : {"ID_SIGLA_IDENT_RASTREABILIDADE", "SIGLA", "DESCRICAO_SIGLA", "IDENTIFICACAO_SIGLA"})
                EXPECT_FALSE(c.at(column).isNull()) << column;
        }
    });
    entry("identification written at once", [&] {
        // Stops here if the entry above failed, since there would be no code to modify.
        ASSERT_FALSE(codes.empty());
        const auto nr = std::find_if(codes.begin(), codes.end(), [](const Row& c) { return c.at("SIGLA").asString() == "NR"; });
        ASSERT_NE(nr, codes.end());
        // The statement writes one column and finds the row by its old key. The change is also
        // logged, which the next entry counts on.
        EXPECT_EQ(db().execute(sql::kUpdPontoControleModify,
                               {text("IDENTIFICACAO_SIGLA", "NAO-RASTREADO-TRACES"),
                                num("OLD_ID_SIGLA_IDENT_RASTREABILIDADE", nr->at("ID_SIGLA_IDENT_RASTREABILIDADE").asFloat())}),
                  1);
    });
    entry("log of the origin", [&] {
        // The log is searched by the origin's key as text, so the number is turned into its text
        // form first.
        const auto log = rows(sql::kLogPontoControle, {text("chave", Value(eur).asString())});
        // Two rows come from the demo data and the third from the change made in the entry above,
        // so this entry must follow it.
        ASSERT_EQ(log.size(), 3u) << "two changes of the demo data and one now";
        for (std::size_t i = 1; i < log.size(); ++i)
            EXPECT_GE(log[i - 1].at("DATA_ALTERACAO").asDateTime().days, log[i].at("DATA_ALTERACAO").asDateTime().days);
        bool cut = false;
        for (const Row& l : log) {
            EXPECT_LE(l.at("VALOR_ATUAL").asString().size(), 20u);
            EXPECT_EQ(l.at("NOME_CAMPO").asString(), "IDENTIFICACAO_SIGLA");
            // SISBOV-UE-EXPORTACAO is exactly 20 characters long: 6 + 1 + 2 + 1 + 10. It is what
            // remains of the longer stored value.
            cut = cut || l.at("VALOR_ATUAL").asString() == "SISBOV-UE-EXPORTACAO";
        }
        EXPECT_TRUE(cut) << "a longer value is cut to 20 characters";
        EXPECT_EQ(rows(sql::kLogPontoControle, {text("chave", "999")}).size(), 0u);
    });
}

// ---------------------------------------------------------------- a destination's history
TEST_P(Catalogue, HistoryOfADestination) {
    const double eur = id("EUR");
    // The log names its rows as column=value. Rounding to a whole number avoids decimals:
    // to_string on the double itself would give 12.000000 for a key of 12.
    const std::string chave = "ID_DESTINO_ABATE=" + std::to_string(std::llround(eur));
    entry("the row's and its links' changes, newest first", [&] {
        // the demo's own creation is logged too: only the rows below are read
        db().execute("delete from vorna.parametro_log where nome_tabela like 'VORNA_PEC.DESTINO_ABATE%'");
        // Writes a log row directly, so that the test decides the time, the table and the key and
        // does not depend on what the database logs by itself.
        const auto log = [&](const char* quando, const char* tabela, const std::string& chaveTabela, const char* campo) {
            db().execute("insert into vorna.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, "
                         "valor_anterior, valor_atual) values (to_date(:q, 'dd/mm/yyyy hh24:mi:ss'), 'TESTE', :t, :c, :n, "
                         "'A', 'B')",
                         {text("q", quando), text("t", tabela), text("c", chaveTabela), text("n", campo)});
        };
        log("01/02/2026 10:00:00", "VORNA_PEC.DESTINO_ABATE", chave, "SIGLA");
        log("01/02/2026 11:00:00", "VORNA_PEC.DESTINO_ABATE_PAIS", chave + ";ID_DESTINO_ABATE_PAIS=7", "ID_PAIS");
        // Another destination whose id starts alike, and another table with this key.
        log("01/02/2026 12:00:00", "VORNA_PEC.DESTINO_ABATE", chave + "0", "SIGLA");
        log("01/02/2026 12:00:00", "VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE", chave, "SIGLA");
        // If the key were 12, the match must take ID_DESTINO_ABATE=12 and the same followed by a
        // semicolon and more, but not ID_DESTINO_ABATE=120. The fourth row has the right key in a
        // table that is not part of the history. So 2 of the 4 rows remain.
        const auto rows_ = rows(sql::kHistoricoDestino, {text("chave", chave)});
        ASSERT_EQ(rows_.size(), 2u);
        // The link's change was logged at 11:00 and the row's own at 10:00, so the link comes
        // first.
        EXPECT_EQ(rows_[0].at("NOME_CAMPO").asString(), "ID_PAIS");
        EXPECT_EQ(rows_[1].at("NOME_TABELA").asString(), "VORNA_PEC.DESTINO_ABATE");
        for (const char* column : {"DATA_ALTERACAO", "USUARIO", "CHAVE_TABELA", "VALOR_ANTERIOR", "VALOR_ATUAL"})
            EXPECT_FALSE(rows_[0].at(column).isNull()) << column;
    });
    entry("a linked country's name", [&] {
        // Takes the lowest existing key so that the test does not rest on a particular country.
        const double pais = scalar(db(), "select min(id_pais) from vorna_fis.pais").asFloat();
        const auto nome = rows(sql::kHistoricoPais, {num("id_pais", pais)});
        ASSERT_EQ(nome.size(), 1u);
        EXPECT_FALSE(nome[0].at("DESCRICAO").asString().empty());
        // An unknown key gives no row and no error. The history may name a country that has since
        // been removed.
        EXPECT_TRUE(rows(sql::kHistoricoPais, {num("id_pais", -1)}).empty());
    });
    entry("a linked origin's name", [&] {
        const auto nome = rows(sql::kHistoricoProcedencia, {num("id_destino_abate", eur)});
        ASSERT_EQ(nome.size(), 1u);
        EXPECT_EQ(nome[0].at("SIGLA").asString(), "EUR");
        EXPECT_TRUE(rows(sql::kHistoricoProcedencia, {num("id_destino_abate", -1)}).empty());
    });
}

// TEST_P bodies run only once they are instantiated. This line does it for each backend and has to
// stay below the tests.
VORNA_FOR_EACH_BACKEND(Catalogue);

// ---------------------------------------------------------------- every statement catalogued
// The statements live beside their code, in the *_sql.h headers of the
// module's folders: each one declared there is run by an entry above.
TEST(CatalogueCoverage, EveryDeclaredStatementIsRun) {
    namespace fs = std::filesystem;
    // The test reads the source tree when it runs, so the directory fixed at compile time must
    // still be there.
    const fs::path root = VORNA_SOURCE_DIR;
    // A file that cannot be opened gives an empty text and no error, which is why the catalogue's
    // own text is checked for emptiness below.
    const auto read = [](const fs::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const std::string catalogue = read(root / "tests/host/catalogue_test.cpp");
    ASSERT_FALSE(catalogue.empty()) << "the catalogue's source is not at " << root;
    // Matches a declaration only when the line begins with inline and the type is one of these
    // two, and takes the name after it. Functions that build a statement match as well as
    // constants. An indented declaration, or one with the name on the next line, would not be
    // seen, so keep new ones in this form.
    const std::regex declaration(R"(^inline (?:constexpr std::string_view|std::string) (\w+))");
    std::vector<std::string> headers, missing;
    for (const char* folder : {"contracts", "datamodule", "framework", "destination", "reports", "plugin"}) {
        // A folder that does not exist is passed over; the check on headers below catches the case
        // where none of them is found.
        if (!fs::exists(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            if (!entry.path().filename().string().ends_with("_sql.h")) continue;
            headers.push_back(fs::relative(entry.path(), root).string());
            std::istringstream lines(read(entry.path()));
            std::smatch m;
            // Read line by line, so that ^ in the pattern means the start of a line.
            for (std::string line; std::getline(lines, line);) {
                if (!std::regex_search(line, m, declaration)) continue;
                const std::string name = m[1];
                // The word boundaries stop a longer name from standing in for a shorter one that
                // begins the same way. The search is on plain text and cannot tell a call from a
                // mention, so write a statement's qualified name here only where the statement is
                // run.
                if (!std::regex_search(catalogue, std::regex("\\bsql::" + name + "\\b")))
                    missing.push_back(headers.back() + ": " + name);
            }
        }
    }
    // Without this, a wrong root or a changed file ending would find no declarations and the test
    // would pass having checked nothing.
    ASSERT_FALSE(headers.empty()) << "no statement headers found under " << root;
    std::string list;
    // Gathers the names into one message, so that a single run shows them all with their headers.
    for (const std::string& m : missing) list += "\n  " + m;
    EXPECT_TRUE(missing.empty()) << "declared but not in the catalogue:" << list;
}

}  // namespace
}  // namespace vorna::hostdb::test
