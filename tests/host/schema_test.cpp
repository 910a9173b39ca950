// The host schema on both backends: defaults, keys, sequences, the view.
#include "host/database/host_database.h"
#include "platform/db/error.h"
#include "tests/host/host_test_support.h"

#include <gtest/gtest.h>

namespace vorna::hostdb::test {
namespace {

using db::FieldType;
using db::Value;

// Runs plain SQL on a host database that already has its schema when a test starts, and checks
// what the database itself does with it. Rows go in through db() with fixed ids, and the answers
// come back through scalar and query or, for refused statements, as the Oracle code of a DbError.
// The literal ids and the sequences expected to start at 1 need a database that no earlier test
// has written to.
class HostSchema : public HostDatabaseTest {};

// The country inserted before the second createSchema is the witness: a count of 1 afterwards
// shows that the refused call neither emptied nor rebuilt the tables.
TEST_P(HostSchema, IsNeverCreatedTwice) {
    EXPECT_TRUE(hasSchema(db()));
    db().execute("INSERT INTO VORNA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 76, 'Brasil')");
    EXPECT_THROW(createSchema(db()), std::runtime_error);
    EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM VORNA_FIS.PAIS").asInteger(), 1) << "the data stays";
}

TEST_P(HostSchema, ANewDestinationRowTakesTheDatabaseDefaults) {
    // Only the key is given, so whatever else the row holds was filled in by the database.
    db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE) VALUES (1)");
    const auto rows = query(db(), "SELECT * FROM VORNA_PEC.DESTINO_ABATE");
    ASSERT_EQ(rows.size(), 1u);
    const Row& row = rows[0];
    // A column added to the table stops the test here; this count must then change, and the column
    // needs an entry below if its default is not null.
    ASSERT_EQ(row.size(), 57u) << "every column of the destination table";
    const std::map<std::string, Value> expected = {
        {"ID_DESTINO_ABATE", 1.0}, {"FORMA_CLASSIFICACAO_CRONOLOGIA", "G"}, {"MODELO_RASTREABILIDADE", "S"},
        {"TIPO_DESTINO", "D"},     {"ATIVO", 1.0},
    };
    // These 29 columns must start at 0, not null. The spelling has to match the schema's exactly:
    // under a wrong name the real column would be expected to be null and fail.
    const char* flags[] = {"CLASSIFICA_BRINCO_DIF_DIA", "UTILIZA_CRONOLOGIA", "DATA_ABATE", "PH", "TEMPO_MATURACAO",
                           "CLASSIFICADO_ABATE", "IMPRIME_ETIQUETA", "UTILIZA_CONTROLE_PECA", "EXIGENCIA_CRONOLOGIA",
                           "MES_MININO_CRONOLOGIA", "MES_MAXIMO_CRONOLOGIA", "DESCLASSIFICA_PH", "MERCADO_INTERNO",
                           "DATA_PRODUCAO_DATA_ABATE", "VALIDAR_SEXO_CARCACA_QUARTEIO", "LOTE_ABATE_TESTEIRA",
                           "EXIGE_CONFERENCIA_ASSINATURA", "EXIGE_ETIQUETA_INTERNA", "REBAIXA_PROCEDENCIA_LOTE_AUT",
                           "RASTREADO", "UTILIZA_SEPARACAO_LOTE", "COLETA_PRIMEIRA_CAIXA_LOTE",
                           "COLETA_ALEATORIA_CAIXA_LOTE", "COLETA_ULTIMA_CAIXA_LOTE", "UTILIZA_COLETA_LOTE",
                           "CONTROLE_LOTE_POR_OP", "UTILIZA_CLASSIFICACAO_CHILE", "EXIGE_CONTROLE_CONTRA_MARCA",
                           "GERAR_PRODUCAO_BLOQUEADA"};
    std::map<std::string, Value> want = expected;
    for (const char* f : flags) want[f] = 0.0;
    // Walks the row and not the expected map, so a column without an entry is checked too: 57
    // columns less 5 named values and 29 flags leaves 23 that must be null.
    for (const auto& [column, value] : row) {
        SCOPED_TRACE(column);
        auto it = want.find(column);
        if (it == want.end()) {
            EXPECT_TRUE(value.isNull());
        } else if (it->second.isText()) {
            EXPECT_EQ(value.asString(), it->second.asString());
        } else {
            EXPECT_EQ(value.asFloat(), it->second.asFloat());
        }
    }
}

TEST_P(HostSchema, SequencesNeverHandOutAValueTwice) {
    // Names in lower and upper case are mixed, so both spellings must resolve.
    const char* sequences[] = {"vorna_pec.sq_destino_abate", "vorna_pec.sq_destino_abate_procedencia",
                               "VORNA_PEC.SQ_DESTINO_ABATE_PAIS", "VORNA_PEC.SQ_DESTINO_ABATE_CLASS_CARCACA",
                               "VORNA_PEC.SQ_SIGLA_IDENT_RASTREABILIDADE"};
    for (const char* sequence : sequences) {
        SCOPED_TRACE(sequence);
        const std::string next = std::string("SELECT ") + sequence + ".NEXTVAL SEQUENCIAL FROM DUAL";
        EXPECT_EQ(scalar(db(), next).asFloat(), 1.0);
        db().begin();
        EXPECT_EQ(scalar(db(), next).asFloat(), 2.0);
        // The rollback must not give the number back: 1 is taken outside the transaction, 2 inside
        // it, and the next must be 3, not 2 again.
        db().rollback();
        EXPECT_EQ(scalar(db(), next).asFloat(), 3.0);
    }
}

TEST_P(HostSchema, KeysAndReferencesHoldAsInTheErp) {
    // The cases below lean on these rows: destination 1 accepts origin 2 and is linked to country
    // 1.
    db().execute("INSERT INTO VORNA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 76, 'Brasil')");
    db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, TIPO_DESTINO) VALUES (1, 'MI', 'D')");
    db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, TIPO_DESTINO) VALUES (2, 'HIL', 'P')");
    db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE_PROCEDENCIA (ID_DESTINO_ABATE_PROCEDENCIA, ID_DESTINO_ABATE, "
                 "ID_DESTINO_PROCEDENCIA, PERMITIR) VALUES (1, 1, 2, 1)");
    db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, ID_PAIS) "
                 "VALUES (1, 1, 1)");

    // The code is Oracle's number, expected on either backend: 1 for a duplicate key, 2291 for a
    // missing parent, 2292 for a parent that still has children.
    struct Case {
        const char* name;
        const char* statement;
        int code;
    };
    // Each statement breaks one rule only. The repeated links take a new row id, 2, so code 1 can
    // come only from the repeated pair.
    const Case cases[] = {
        {"same key", "INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE) VALUES (1)", 1},
        {"origin linked twice",
         "INSERT INTO VORNA_PEC.DESTINO_ABATE_PROCEDENCIA (ID_DESTINO_ABATE_PROCEDENCIA, ID_DESTINO_ABATE, "
         "ID_DESTINO_PROCEDENCIA) VALUES (2, 1, 2)",
         1},
        {"country linked twice to one destination",
         "INSERT INTO VORNA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, ID_PAIS) VALUES (2, 1, 1)",
         1},
        {"link to a missing origin",
         "INSERT INTO VORNA_PEC.DESTINO_ABATE_PROCEDENCIA (ID_DESTINO_ABATE_PROCEDENCIA, ID_DESTINO_ABATE, "
         "ID_DESTINO_PROCEDENCIA) VALUES (3, 1, 99)",
         2291},
        {"missing country",
         "INSERT INTO VORNA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, ID_PAIS) VALUES (3, 1, 9)",
         2291},
        {"code of a missing origin",
         "INSERT INTO VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE (ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, "
         "ID_DESTINO_PROCEDENCIA) VALUES (1, 'NR', 99)",
         2291},
        {"destination with links", "DELETE FROM VORNA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = 1", 2292},
        {"origin that a destination accepts", "DELETE FROM VORNA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = 2", 2292},
        {"country of a destination", "DELETE FROM VORNA_FIS.PAIS WHERE ID_PAIS = 1", 2292},
    };
    // The cases share one database, so a refused statement must leave the seeded rows in place for
    // the next; the deletes at the end need the links still there.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            db().execute(c.statement);
            ADD_FAILURE() << "accepted: " << c.statement;
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.oracleCode(), c.code) << e.what();
        }
    }
}

TEST_P(HostSchema, ControlPointViewDescribesEachCode) {
    // The codes below refer to origin 7, so it has to exist first.
    db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, TIPO_DESTINO) VALUES (7, 'HIL', 'P')");
    int id = 1;
    // The statement uses :S twice but S is bound once, so SIGLA and IDENTIFICACAO_SIGLA get the
    // same text, which the last loop relies on.
    for (const char* code : {"NR", "SB", "SB-EX"})
        db().execute("INSERT INTO VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE (ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, "
                     "IDENTIFICACAO_SIGLA, ID_DESTINO_PROCEDENCIA) VALUES (:ID, :S, :S, 7)",
                     {{"ID", double(id++), FieldType::Float}, {"S", code, FieldType::Text}});
    const auto rows = query(db(),
                            "SELECT ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, DESCRICAO_SIGLA, IDENTIFICACAO_SIGLA, "
                            "ID_DESTINO_PROCEDENCIA FROM VORNA_PEC.V_SIGLA_IDENT_RASTREABILIDADE "
                            "ORDER BY ID_SIGLA_IDENT_RASTREABILIDADE");
    // Must stop the test on a mismatch, since the loop indexes the three descriptions by row
    // number.
    ASSERT_EQ(rows.size(), 3u);
    // Paired with the rows by the ORDER BY on the id: NR has id 1, SB 2 and SB-EX 3.
    const char* descriptions[] = {"Não Rastreado", "SISBOV", "SISBOV Exportação"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].at("DESCRICAO_SIGLA").asString(), descriptions[i]);
        EXPECT_EQ(rows[i].at("IDENTIFICACAO_SIGLA").asString(), rows[i].at("SIGLA").asString());
        EXPECT_EQ(rows[i].at("ID_DESTINO_PROCEDENCIA").asFloat(), 7.0);
    }
}

VORNA_FOR_EACH_BACKEND(HostSchema);

}  // namespace
}  // namespace vorna::hostdb::test
