// The change log of the destination tables: what the module's save path
// writes to a destination, its countries, its accepted origins and its Chile
// classes is read back from vorna.parametro_log through a second connection,
// with the query the history form runs, on both backends.
#include "host/database/host_database.h"
#include "datamodule/shared_routines_sql.h"
#include "destination/class_chile_sql.h"
#include "destination/destino_abate_sql.h"
#include "destination/paises_sql.h"
#include "destination/procedencias_sql.h"
#include "destination/save_rules_sql.h"
#include "tests/host/host_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace vorna::hostdb::test {
namespace {

namespace sql = module_sql;
using db::FieldType;
using db::Param;
using db::Params;
using db::Value;

Param none(const char* name) { return {name, Value(), FieldType::Unknown}; }
std::string key(double id) { return std::to_string(static_cast<long long>(id)); }

// One log row as the history shows it: table, key, field, old value, new value.
using Change = std::tuple<std::string, std::string, std::string, std::string, std::string>;
constexpr const char* kNull = "(null)";

constexpr std::string_view kHistory =
    "SELECT NOME_TABELA, CHAVE_TABELA, NOME_CAMPO, VALOR_ANTERIOR, VALOR_ATUAL, USUARIO, DATA_ALTERACAO "
    "  FROM VORNA.PARAMETRO_LOG "
    " WHERE NOME_TABELA LIKE 'VORNA_PEC.DESTINO_ABATE%' "
    "   AND (CHAVE_TABELA = :CHAVE OR CHAVE_TABELA LIKE :PREFIXO)";

class DestinationHistory : public HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        if (IsSkipped()) return;
        loadDemoData(db());
        reader_ = connect();
    }

    // The history of a destination, read by another connection.
    std::multiset<Change> history(double destination) {
        std::multiset<Change> out;
        const std::string chave = "ID_DESTINO_ABATE=" + key(destination);
        for (const Row& r : query(*reader_, kHistory, {text("CHAVE", chave), text("PREFIXO", chave + ";%")})) {
            const auto shown = [&](const char* column) {
                return r.at(column).isNull() ? std::string(kNull) : r.at(column).asString();
            };
            EXPECT_EQ(r.at("USUARIO").asString(), db().userName()) << "in upper case, the session's user";
            EXPECT_NEAR(r.at("DATA_ALTERACAO").asDateTime().days, db::DateTime::now().days, 5.0 / 1440);
            out.insert({shown("NOME_TABELA"), shown("CHAVE_TABELA"), shown("NOME_CAMPO"), shown("VALOR_ANTERIOR"),
                        shown("VALOR_ATUAL")});
        }
        return out;
    }

    // What an action added to the history of a destination.
    std::multiset<Change> added(double destination, const std::function<void()>& action) {
        const auto before = history(destination);
        action();
        const auto after = history(destination);
        std::multiset<Change> out;
        std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::inserter(out, out.end()));
        EXPECT_EQ(after.size(), before.size() + out.size()) << "an action removed history";
        return out;
    }

    // A destination's columns as the module's insert and modify send them.
    Params destination(double id, const std::vector<Param>& values) {
        Params p;
        for (std::string_view c : sql::kDestinoAbateColumns) p.push_back(none(std::string(c).c_str()));
        p[0] = num("ID_DESTINO_ABATE", id);
        for (const Param& v : values)
            for (Param& x : p)
                if (x.name == v.name) x = v;
        return p;
    }
    double nextKey(const char* sequence) { return scalar(db(), sql::proximoSequencialSql(sequence)).asFloat(); }
    double originLink(double destination, double origin) {
        return scalar(db(), "SELECT ID_DESTINO_ABATE_PROCEDENCIA FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA "
                            "WHERE ID_DESTINO_ABATE = :D AND ID_DESTINO_PROCEDENCIA = :O",
                      {num("D", destination), num("O", origin)})
            .asFloat();
    }
    void saveOrigin(double destination, double origin, double link, double permitir, const char* classes) {
        db().execute(sql::kSalvarProcedencia,
                     {num("ID_DESTINO_ABATE_PROCEDENCIA", link), num("ID_DESTINO_ABATE", destination),
                      num("ID_DESTINO_PROCEDENCIA", origin), num("PERMITIR", permitir),
                      num("EXIGE_CLASSIFICACAO_CHILE", 0), classes ? text("CLASSIFICACOES_PERMITIDAS", classes)
                                                                   : none("CLASSIFICACOES_PERMITIDAS")});
    }

    std::unique_ptr<db::Connection> reader_;
};

TEST_P(DestinationHistory, EachChangeOfADestinationAndItsLinksIsLoggedOnce) {
    const double id = nextKey("vorna_pec.sq_destino_abate");
    const std::string k = "ID_DESTINO_ABATE=" + key(id);
    const std::string da = "VORNA_PEC.DESTINO_ABATE";
    const std::vector<Param> first{text("SIGLA", "HIST"),          text("DESCRICAO", "Histórico"),
                                   num("ATIVO", 1),                text("TIPO_DESTINO", "D"),
                                   num("PH", 0),                   num("QUANTIDADE_TEMPO", 12.5),
                                   num("PESO_MAXIMO_CONTRA_MARCA", 1234.567), num("LIMITE_PH", 6)};

    const auto inserted = added(id, [&] { db().execute(sql::kUpdDestinoAbateInsert, destination(id, first)); });
    EXPECT_EQ(inserted, (std::multiset<Change>{{da, k, "ID_DESTINO_ABATE", kNull, key(id)},
                                               {da, k, "SIGLA", kNull, "HIST"},
                                               {da, k, "DESCRICAO", kNull, "Histórico"},
                                               {da, k, "ATIVO", kNull, "1"},
                                               {da, k, "TIPO_DESTINO", kNull, "D"},
                                               {da, k, "PH", kNull, "0"},
                                               {da, k, "QUANTIDADE_TEMPO", kNull, "12.5"},
                                               {da, k, "PESO_MAXIMO_CONTRA_MARCA", kNull, "1234.567"},
                                               {da, k, "LIMITE_PH", kNull, "6"}}))
        << "one row per filled column, numbers without trailing zeros";

    std::vector<Param> second = first;
    second[1] = text("DESCRICAO", "Histórico alterado");
    second[2] = num("ATIVO", 0);
    second[5] = num("QUANTIDADE_TEMPO", 12);
    second.push_back(text("USUARIO_DESATIVACAO", "ANA"));
    second.push_back({"DATA_DESATIVACAO", Value(db::DateTime::fromParts(2024, 5, 17, 14, 30, 0)), FieldType::DateTime});
    const auto modify = [&](const std::vector<Param>& values) {
        Params p = destination(id, values);
        p.push_back(num("OLD_ID_DESTINO_ABATE", id));
        ASSERT_EQ(db().execute(sql::kUpdDestinoAbateModify, p), 1);
    };
    EXPECT_EQ(added(id, [&] { modify(second); }),
              (std::multiset<Change>{{da, k, "DESCRICAO", "Histórico", "Histórico alterado"},
                                     {da, k, "ATIVO", "1", "0"},
                                     {da, k, "QUANTIDADE_TEMPO", "12.5", "12"},
                                     {da, k, "USUARIO_DESATIVACAO", kNull, "ANA"},
                                     {da, k, "DATA_DESATIVACAO", kNull, "2024-05-17 14:30:00"}}))
        << "the changed columns only";
    EXPECT_TRUE(added(id, [&] { modify(second); }).empty()) << "a save that changes nothing";

    // countries, by the id of the country
    const double cuba = scalar(db(), "SELECT ID_PAIS FROM VORNA_FIS.PAIS WHERE CODIGO_PAIS = 192").asFloat();
    const auto country = [&](double inserir) {
        db().execute(sql::kAtualizarPaises, {num("CODIGO_PAIS", 192), num("INSERIR", inserir), num("id_destino_abate", id),
                                             text("TEXTO_RECUSA", "País %1 vinculado ao Destino %2")});
    };
    const std::string dp = "VORNA_PEC.DESTINO_ABATE_PAIS";
    EXPECT_EQ(added(id, [&] { country(1); }), (std::multiset<Change>{{dp, k, "ID_PAIS", kNull, key(cuba)}}));
    EXPECT_EQ(added(id, [&] { country(0); }), (std::multiset<Change>{{dp, k, "ID_PAIS", key(cuba), kNull}}));

    // accepted origins: the link by the origin's id, its options by the link's key
    const double hil = scalar(db(), "SELECT ID_DESTINO_ABATE FROM VORNA_PEC.DESTINO_ABATE WHERE SIGLA = 'HIL'").asFloat();
    const std::string dap = "VORNA_PEC.DESTINO_ABATE_PROCEDENCIA";
    const std::string kp = k + ";ID_DESTINO_PROCEDENCIA=" + key(hil);
    EXPECT_EQ(added(id, [&] { saveOrigin(id, hil, -1, 0, nullptr); }),
              (std::multiset<Change>{{dap, k, "ID_DESTINO_PROCEDENCIA", kNull, key(hil)}}));
    const double link = originLink(id, hil);
    EXPECT_EQ(added(id, [&] { saveOrigin(id, hil, link, 1, "V;C"); }),
              (std::multiset<Change>{{dap, kp, "PERMITIR", "0", "1"}, {dap, kp, "CLASSIFICACOES_PERMITIDAS", kNull, "V;C"}}));
    EXPECT_TRUE(added(id, [&] { saveOrigin(id, hil, link, 1, "V;C"); }).empty());
    EXPECT_EQ(added(id, [&] { db().execute(sql::kExcluirProcedencias, {num("id_destino_abate", id)}); }),
              (std::multiset<Change>{{dap, k, "ID_DESTINO_PROCEDENCIA", key(hil), kNull}}));

    // a Chile class: each column by the class's key
    const double cid = nextKey("VORNA_PEC.SQ_DESTINO_ABATE_CLASS_CARCACA");
    const std::string dc = "VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA";
    const std::string kc = k + ";ID_DESTINO_ABATE_CLASS_CARCACA=" + key(cid);
    const auto classRow = [&](double pesoInicial) {
        return Params{num("id_destino_abate", id),      num("id_idade", 2),
                      text("sexo", "F"),                num("peso_inicial", pesoInicial),
                      none("peso_final"),               none("classificacao_peso"),
                      none("id_qualidade_carcaca"),     none("classificacao_qualidade"),
                      text("classificacao_idade_sexo", "C")};
    };
    const std::multiset<Change> classInserted{{dc, kc, "ID_DESTINO_ABATE_CLASS_CARCACA", kNull, key(cid)},
                                              {dc, kc, "ID_DESTINO_ABATE", kNull, key(id)},
                                              {dc, kc, "ID_IDADE", kNull, "2"},
                                              {dc, kc, "SEXO", kNull, "F"},
                                              {dc, kc, "PESO_INICIAL", kNull, "180"},
                                              {dc, kc, "CLASSIFICACAO_IDADE_SEXO", kNull, "C"}};
    EXPECT_EQ(added(id, [&] {
                  Params p = classRow(180);
                  p.push_back(num("id_destino_abate_class_carcaca", cid));
                  db().execute(sql::kUpdClassChileInsert, p);
              }),
              classInserted);
    EXPECT_EQ(added(id, [&] {
                  Params p = classRow(180.5);
                  p.push_back(num("old_id_destino_abate_class_carcaca", cid));
                  db().execute(sql::kUpdClassChileModify, p);
              }),
              (std::multiset<Change>{{dc, kc, "PESO_INICIAL", "180", "180.5"}}));
    std::multiset<Change> classDeleted;
    for (auto [t, c, field, before, after] : classInserted)
        classDeleted.insert({t, c, field, field == "PESO_INICIAL" ? "180.5" : after, kNull});
    EXPECT_EQ(added(id, [&] { db().execute(sql::kUpdClassChileDelete, {num("old_id_destino_abate_class_carcaca", cid)}); }),
              classDeleted);

    // the destination's own delete leaves its history as it was
    EXPECT_TRUE(added(id, [&] { db().execute(sql::kUpdDestinoAbateDelete, {num("OLD_ID_DESTINO_ABATE", id)}); }).empty());
}

// The history of destination 4 is not that of 42: the key is matched whole.
TEST_P(DestinationHistory, AKeyIsNotReadAsThePrefixOfAnother) {
    const double id = nextKey("vorna_pec.sq_destino_abate");
    const double longer = id * 10 + 1;
    for (double k : {id, longer})
        db().execute(sql::kUpdDestinoAbateInsert,
                     destination(k, {text("SIGLA", "H" + key(k)), num("ATIVO", 1), text("TIPO_DESTINO", "D")}));
    for (double k : {id, longer}) {
        const auto rows = history(k);
        EXPECT_EQ(rows.size(), 4u) << "id, sigla, ativo and type of " << key(k);
        for (const Change& c : rows) EXPECT_EQ(std::get<1>(c), "ID_DESTINO_ABATE=" + key(k));
    }
}

VORNA_FOR_EACH_BACKEND(DestinationHistory);

}  // namespace
}  // namespace vorna::hostdb::test
