// The host's stored routines, called as the module calls them (Oracle dialect
// through the engine), on both backends.
#include "host/database/host_database.h"
#include "plugin/module_sql.h"
#include "platform/db/error.h"
#include "tests/host/host_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>

namespace vorna::hostdb::test {
namespace {

namespace sql = module_sql;
using db::FieldType;
using db::Value;

class HostRoutines : public HostDatabaseTest {
protected:
    void addCompany() {
        db().execute("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Teste')");
    }
    void addRow(double id, const char* sigla, const char* tipo) {
        db().execute(
            "INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO) "
            "VALUES (:ID, :SIGLA, :SIGLA, :TIPO)",
            {{"ID", id, FieldType::Float}, {"SIGLA", sigla, FieldType::Text}, {"TIPO", tipo, FieldType::Text}});
    }
    std::array<double, 3> rights(db::Connection& c) {
        const auto rows = query(c, sql::kDireitos);
        EXPECT_EQ(rows.size(), 1u);
        return {rows.at(0).at("NO_INSERT").asFloat(), rows.at(0).at("NO_UPDATE").asFloat(),
                rows.at(0).at("NO_DELETE").asFloat()};
    }
};

TEST_P(HostRoutines, DeniedRightsAreReadForTheSessionUser) {
    struct Case {
        const char* name;
        std::optional<std::array<int, 3>> stored;  // the user's row, if any
        std::array<double, 3> expected;
    };
    const Case cases[] = {
        {"no row: every right", std::nullopt, {0, 0, 0}},
        {"row granting all", std::array{0, 0, 0}, {0, 0, 0}},
        {"insert denied", std::array{1, 0, 0}, {1, 0, 0}},
        {"update denied", std::array{0, 1, 0}, {0, 1, 0}},
        {"delete denied", std::array{0, 0, 1}, {0, 0, 1}},
        {"everything denied", std::array{1, 1, 1}, {1, 1, 1}},
    };
    // another login's row never counts for this one
    db().execute("INSERT INTO VORNA.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                 "VALUES ('OUTRO_USUARIO', 1, 1, 1)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db().execute("DELETE FROM VORNA.USUARIO_RESTRICAO WHERE USUARIO = :U", {{"U", db().userName()}});
        if (c.stored)
            db().execute("INSERT INTO VORNA.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) "
                         "VALUES (:U, :I, :A, :E)",
                         {{"U", db().userName()},
                          {"I", (*c.stored)[0], FieldType::Float},
                          {"A", (*c.stored)[1], FieldType::Float},
                          {"E", (*c.stored)[2], FieldType::Float}});
        EXPECT_EQ(rights(db()), c.expected);
    }
}

TEST_P(HostRoutines, AnotherLoginIsDeniedWhatItsRowDenies) {
    auto other = connect("estagiario");
    ASSERT_EQ(other->userName().substr(other->userName().size() - 10), "ESTAGIARIO");
    db().execute("INSERT INTO VORNA.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES (:U, 0, 0, 1)",
                 {{"U", other->userName()}});
    EXPECT_EQ(rights(*other), (std::array<double, 3>{0, 0, 1}));
    EXPECT_EQ(rights(db()), (std::array<double, 3>{0, 0, 0}));
}

TEST_P(HostRoutines, CurrentCompanyBelongsToTheSession) {
    auto other = connect();
    db().execute(sql::kSetNlsParameters);
    db().execute(sql::kSetEmpresa, {{"empresa", 3.0, FieldType::Float}});
    EXPECT_EQ(scalar(db(), sql::kEmpresaAtual).asInteger(), 3);
    EXPECT_TRUE(scalar(*other, sql::kEmpresaAtual).isNull()) << "a new session has no current company";

    other->execute(sql::kSetEmpresa, {{"empresa", 5.0, FieldType::Float}});
    EXPECT_EQ(scalar(*other, sql::kEmpresaAtual).asInteger(), 5);
    EXPECT_EQ(scalar(db(), sql::kEmpresaAtual).asInteger(), 3);

    // it outlives the session's transactions
    db().begin();
    db().execute("UPDATE VORNA.VORNA_SESSION SET N_VALUE = 1");
    db().commit();
    EXPECT_EQ(scalar(db(), sql::kEmpresaAtual).asInteger(), 3);
}

TEST_P(HostRoutines, ErrorMessageForEachKindOfMessage) {
    struct Case {
        const char* raw;
        std::optional<std::string> expected;
    };
    const std::string unique = "Registro já cadastrado! Já existe um registro com estas informações.";
    const std::string parent = "Registro relacionado não encontrado! Verifique os códigos informados.";
    const std::string child = "Este registro não pode ser excluído, pois existem registros que dependem dele.";
    const Case cases[] = {
        {"ORA-20001: Operação não permitida! País Chile vinculado ao Destino CL",
         "Operação não permitida! País Chile vinculado ao Destino CL"},
        {"ORA-20999: CTB_ONLINE - falhou\nORA-06512: em \"VORNA_PEC.TG_CTB\", line 4\nORA-06512: at line 1",
         "CTB_ONLINE - falhou"},
        {"ORA-20002: Primeira linha\nSegunda linha\nORA-06512: at line 3", "Primeira linha\nSegunda linha"},
        {"ORA-20000: Texto sem pilha", "Texto sem pilha"},
        {"ORA-00001: unique constraint (VORNA_PEC.UK_DESTINO_ABATE_PAIS) violated", unique},
        {"ORA-02291: integrity constraint (VORNA_PEC.FK_DAPAIS_PAIS) violated - parent key not found", parent},
        {"ORA-02292: integrity constraint (VORNA_PEC.FK_DAP_DESTINO) violated - child record found", child},
        {"ORA-00942: table or view does not exist", "ORA-00942: table or view does not exist"},
        {"ORA-21000: fora da faixa das aplicações", "ORA-21000: fora da faixa das aplicações"},
        {"Access violation at address 00405A1B", "Access violation at address 00405A1B"},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const Value v = scalar(db(), sql::kMensagemErro, {{"1", c.raw, FieldType::Text}});
        if (!c.expected) {
            EXPECT_TRUE(v.isNull());
            continue;
        }
        EXPECT_EQ(v.asString(), *c.expected);
    }
}

TEST_P(HostRoutines, ErrorMessageForErrorsTheDatabaseRaises) {
    const auto messageFor = [&](const std::function<void()>& failing) -> std::string {
        try {
            failing();
        } catch (const db::DbError& e) {
            return scalar(db(), sql::kMensagemErro, {{"1", std::string(e.what()), FieldType::Text}}).asString();
        }
        ADD_FAILURE() << "the statement did not fail";
        return {};
    };
    db().execute("INSERT INTO VORNA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 76, 'Brasil')");
    addRow(1, "MI", "D");
    db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, ID_PAIS) "
                 "VALUES (1, 1, 1)");

    EXPECT_EQ(messageFor([&] {
                  db().execute("INSERT INTO VORNA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 32, 'Argentina')");
              }),
              "Registro já cadastrado! Já existe um registro com estas informações.");
    EXPECT_EQ(messageFor([&] {
                  db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, "
                               "ID_PAIS) VALUES (2, 99, 1)");
              }),
              "Registro relacionado não encontrado! Verifique os códigos informados.");
    EXPECT_EQ(messageFor([&] { db().execute("DELETE FROM VORNA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = 1"); }),
              "Este registro não pode ser excluído, pois existem registros que dependem dele.");
    EXPECT_EQ(messageFor([&] {
                  db().execute("BEGIN\n  raise_application_error(-20001, 'Operação não permitida! País Brasil');\nEND;");
              }),
              "Operação não permitida! País Brasil");
}

TEST_P(HostRoutines, FractionOfADayAsHoursAndMinutes) {
    struct Case {
        Value days;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {0.3125, "07:30"},  {0.0625, "01:30"},          {0.0, "00:00"},       {1.0 / 24 / 60, "00:01"},
        {1.5, "36:00"},     {1439.0 / 1440, "23:59"},   {Value(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.days.isNull() ? std::string("null") : c.days.asString());
        const Value v =
            scalar(db(), "select vorna.converte_numero_em_horas(:n) horas from dual", {{"n", c.days, FieldType::Float}});
        if (!c.expected) {
            EXPECT_TRUE(v.isNull());
            continue;
        }
        EXPECT_EQ(v.asString(), *c.expected);
    }
}

TEST_P(HostRoutines, IdentificationChangesAreLoggedWithTheOriginsKey) {
    addRow(5, "HIL", "P");
    addRow(15, "EUR", "P");
    const char* insertCode =
        "INSERT INTO VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE (ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, "
        "IDENTIFICACAO_SIGLA, ID_DESTINO_PROCEDENCIA) VALUES (:ID, :SIGLA, :SIGLA, :ORIGEM)";
    db().execute(insertCode, {{"ID", 1.0, FieldType::Float}, {"SIGLA", "SB"}, {"ORIGEM", 5.0, FieldType::Float}});
    db().execute(insertCode, {{"ID", 2.0, FieldType::Float}, {"SIGLA", "NR"}, {"ORIGEM", 15.0, FieldType::Float}});
    const db::DateTime before = scalar(db(), sql::kDataHoraServidor).asDateTime();

    const auto setIdentification = [&](double id, const char* text) {
        db().execute(sql::kUpdPontoControleModify, {{"IDENTIFICACAO_SIGLA", text, FieldType::Text},
                                                    {"OLD_ID_SIGLA_IDENT_RASTREABILIDADE", id, FieldType::Float}});
    };
    setIdentification(1, "SISBOV-UE");
    setIdentification(1, "SISBOV-UE");  // unchanged: nothing to log
    setIdentification(2, "NAO-RASTREADO");

    const auto log = query(db(), "SELECT * FROM VORNA.PARAMETRO_LOG ORDER BY CHAVE_TABELA");
    ASSERT_EQ(log.size(), 2u);
    const Row& row = log[1];  // "...=5" sorts after "...=15"
    EXPECT_EQ(row.at("NOME_TABELA").asString(), "VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE");
    EXPECT_EQ(row.at("CHAVE_TABELA").asString().size(), 24u);
    EXPECT_EQ(row.at("CHAVE_TABELA").asString().substr(23), "5");
    EXPECT_EQ(row.at("NOME_CAMPO").asString(), "IDENTIFICACAO_SIGLA");
    EXPECT_EQ(row.at("USUARIO").asString(), db().userName());
    EXPECT_EQ(row.at("VALOR_ANTERIOR").asString(), "SB");
    EXPECT_EQ(row.at("VALOR_ATUAL").asString(), "SISBOV-UE");
    const double when = row.at("DATA_ALTERACAO").asDateTime().days;
    EXPECT_GE(when, before.days - 1.0 / 86400);
    EXPECT_LE(when, before.days + 60.0 / 86400);

    // the log form's query: origin 5 sees its own change, not origin 15's
    const auto forFive = query(db(), sql::kLogPontoControle, {{"chave", "5", FieldType::Text}});
    ASSERT_EQ(forFive.size(), 1u);
    EXPECT_EQ(forFive[0].at("VALOR_ATUAL").asString(), "SISBOV-UE");
    const auto forFifteen = query(db(), sql::kLogPontoControle, {{"chave", "15", FieldType::Text}});
    ASSERT_EQ(forFifteen.size(), 1u);
    EXPECT_EQ(forFifteen[0].at("VALOR_ANTERIOR").asString(), "NR");
}

TEST_P(HostRoutines, RolePasswordIsCheckedAgainstItsHash) {
    const std::string password = demoRolePassword();
    setRolePassword(db(), "VORNA_USER", password);
    EXPECT_TRUE(rolePasswordMatches(
        scalar(db(), "SELECT SENHA_HASH FROM VORNA.PAPEL_SENHA WHERE PAPEL = 'VORNA_USER'").asString(), password));
    // databases made before the hash was salted still work
    db().execute("UPDATE VORNA.PAPEL_SENHA SET SENHA_HASH = :h WHERE PAPEL = 'VORNA_USER'", {{"h", sha256Hex(password)}});
    EXPECT_NO_THROW(db().execute(std::string(sql::kSetRolePrefix) + password));
    setRolePassword(db(), "VORNA_USER", password);

    EXPECT_NO_THROW(db().execute(std::string(sql::kSetRolePrefix) + password));

    struct Case {
        const char* name;
        std::string statement;
    };
    const Case refused[] = {
        {"wrong password", std::string(sql::kSetRolePrefix) + "SENHAERRADA123"},
        {"password of another case", std::string(sql::kSetRolePrefix) + "x" + password.substr(1)},
        {"unknown role", "SET ROLE VORNA_ADMIN IDENTIFIED BY " + password},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        try {
            db().execute(c.statement);
            ADD_FAILURE() << "the role was enabled";
        } catch (const db::DbError& e) {
            EXPECT_EQ(e.oracleCode(), 1979);
            EXPECT_EQ(std::string(e.what()).rfind("ORA-01979:", 0), 0u) << e.what();
            EXPECT_EQ(std::string(e.what()).find(password), std::string::npos) << "the message shows the password";
        }
    }
}

TEST_P(HostRoutines, OnlinePostingFailureIsCollectedAndCleared) {
    addCompany();
    addRow(1, "UE", "D");
    prepareAccountingInconsistencies(db());

    // a save fails while inconsistencies are pending, and rolls back
    db().begin();
    try {
        db().execute("UPDATE VORNA_PEC.DESTINO_ABATE SET DESCRICAO = 'União Europeia' WHERE ID_DESTINO_ABATE = 1");
        ADD_FAILURE() << "the save did not fail";
    } catch (const db::DbError& e) {
        EXPECT_NE(std::string(e.what()).find("CTB_ONLINE"), std::string::npos) << e.what();
        EXPECT_EQ(e.category(), db::ErrorCategory::Application);
    }
    db().rollback();
    EXPECT_THROW(addRow(2, "CN", "D"), db::DbError);

    // the error form's accounting path: store, show, clear
    db().execute(sql::kGravaInconsistencia);
    db().execute(sql::kGravaInconsistencia);  // stored once only
    const auto shown = query(db(), sql::kInconsistencias);
    ASSERT_EQ(shown.size(), 3u);
    for (const Row& r : shown) {
        EXPECT_EQ(r.at("CODIGO_EMPRESA").asInteger(), 1);
        EXPECT_LE(r.at("DESCRICAO").asString().size(), r.at("DESCRICAO_ERRO").asString().size());
    }
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const Row& r) { return r.at("DESCRICAO_ERRO").asString().size() > 250; }))
        << "one description is longer than the grid shows";

    db().execute(sql::kZeraInconsistencia);
    EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO").asInteger(), 0);
    EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM VORNA_FIS.INCONSISTENCIA_PENDENTE").asInteger(), 0);
    EXPECT_EQ(db().execute("UPDATE VORNA_PEC.DESTINO_ABATE SET DESCRICAO = 'União Europeia' "
                           "WHERE ID_DESTINO_ABATE = 1"),
              1);
}

VORNA_FOR_EACH_BACKEND(HostRoutines);

}  // namespace
}  // namespace vorna::hostdb::test
