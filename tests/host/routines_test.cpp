// The host's stored routines, called as the module calls them (Oracle dialect
// through the engine), on both backends.
#include "host/database/host_database.h"
#include "datamodule/data_module_sql.h"
#include "datamodule/shared_routines_sql.h"
#include "destination/detalhe_log_sql.h"
#include "framework/erro_sql.h"
#include "framework/templates_sql.h"
#include "reports/inconsistencia_sql.h"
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

// Drives the host's stored routines through db(), using the SQL constants the module itself uses
// where there is one, and checks what comes back or what was written. The helpers seed a company
// and destination rows and read a login's rights; several tests then walk a table of cases on one
// connection, so rows and session settings left by one case are still there for the next unless
// the loop resets them. Where the outcome must differ between logins or sessions, a second session
// comes from connect() and is compared with db().
class HostRoutines : public HostDatabaseTest {
protected:
    // Seeds company 1, the code the accounting test later expects in CODIGO_EMPRESA on each
    // inconsistency it is shown.
    void addCompany() {
        db().execute("INSERT INTO VORNA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Teste')");
    }
    // The one SIGLA bind fills both SIGLA and DESCRICAO, so addRow(1, "UE", "D") stores UE in both
    // columns. The insert fires whatever the table's triggers do; a refusal leaves here as
    // db::DbError, which the accounting test relies on when it expects an insert to fail.
    void addRow(double id, const char* sigla, const char* tipo) {
        db().execute(
            "INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO) "
            "VALUES (:ID, :SIGLA, :SIGLA, :TIPO)",
            {{"ID", id, FieldType::Float}, {"SIGLA", sigla, FieldType::Text}, {"TIPO", tipo, FieldType::Text}});
    }
    // Reads through the connection it is given, so the same query can be asked as two different
    // logins. The order is insert, update, delete, the order the expected arrays use, and 1 means
    // denied. The row count is only an EXPECT, so with an empty result the test goes on to
    // rows.at(0), which throws and fails it instead of reading past the end.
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
        // An empty optional means the login has no row at all, which is not the same input as a
        // row of three zeros, though both must read as {0, 0, 0}.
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
        // Deletes this login's row only, so each case starts without one and the first case really
        // runs with none. The row of OUTRO_USUARIO stays through the whole loop: a query that
        // ignored the login would meet its three denials in every case.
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
    // Compares the last ten characters, the length of ESTAGIARIO, and leaves open what may stand
    // before them. The login was given in lower case, so this also pins down that the session
    // reports it in upper case.
    ASSERT_EQ(other->userName().substr(other->userName().size() - 10), "ESTAGIARIO");
    // The row is keyed by the name the second session reports for itself, since that is the name
    // its rights are looked up by, not by the text handed to connect().
    db().execute("INSERT INTO VORNA.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES (:U, 0, 0, 1)",
                 {{"U", other->userName()}});
    EXPECT_EQ(rights(*other), (std::array<double, 3>{0, 0, 1}));
    // The denial of deletes must stay with the other login: the same query on db() still gives
    // every right.
    EXPECT_EQ(rights(db()), (std::array<double, 3>{0, 0, 0}));
}

TEST_P(HostRoutines, CurrentCompanyBelongsToTheSession) {
    auto other = connect();
    db().execute(sql::kSetNlsParameters);
    db().execute(sql::kSetEmpresa, {{"empresa", 3.0, FieldType::Float}});
    EXPECT_EQ(scalar(db(), sql::kEmpresaAtual).asInteger(), 3);
    EXPECT_TRUE(scalar(*other, sql::kEmpresaAtual).isNull()) << "a new session has no current company";

    // Checked in the other direction too: setting 5 in the second session must leave 3 in the
    // first. A value kept once for the whole database would show 5 in both.
    other->execute(sql::kSetEmpresa, {{"empresa", 5.0, FieldType::Float}});
    EXPECT_EQ(scalar(*other, sql::kEmpresaAtual).asInteger(), 5);
    EXPECT_EQ(scalar(db(), sql::kEmpresaAtual).asInteger(), 3);

    // it outlives the session's transactions
    db().begin();
    // There is no WHERE, so each row of the table gets 1. An answer taken straight from that
    // column after the commit would be 1; the session must still say 3.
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
        // Only the empty text has no expected message. It must come back as null, as Oracle treats
        // an empty string, and not as an empty message.
        if (!c.expected) {
            EXPECT_TRUE(v.isNull());
            continue;
        }
        EXPECT_EQ(v.asString(), *c.expected);
    }
}

TEST_P(HostRoutines, ErrorMessageForErrorsTheDatabaseRaises) {
    // Runs a statement that must fail and gives the caught error's own text to the message routine
    // on the same connection, so the test covers the wording each backend really raises and not a
    // sample of it. A statement that succeeds is reported here and returns an empty string, so the
    // caller's comparison fails as well. Exceptions other than db::DbError are not caught and end
    // the test.
    const auto messageFor = [&](const std::function<void()>& failing) -> std::string {
        try {
            failing();
        } catch (const db::DbError& e) {
            return scalar(db(), sql::kMensagemErro, {{"1", std::string(e.what()), FieldType::Text}}).asString();
        }
        ADD_FAILURE() << "the statement did not fail";
        return {};
    };
    // One country, one destination and the row linking them are enough for all the failures below:
    // a key to repeat, a parent to miss and a parent that is still in use.
    db().execute("INSERT INTO VORNA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 76, 'Brasil')");
    addRow(1, "MI", "D");
    db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, ID_PAIS) "
                 "VALUES (1, 1, 1)");

    // Code 32 and the description are new, so the clash is on ID_PAIS 1.
    EXPECT_EQ(messageFor([&] {
                  db().execute("INSERT INTO VORNA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, 32, 'Argentina')");
              }),
              "Registro já cadastrado! Já existe um registro com estas informações.");
    // Country 1 exists and link key 2 is free, so the one thing wrong with this row is destination
    // 99, which was never added.
    EXPECT_EQ(messageFor([&] {
                  db().execute("INSERT INTO VORNA_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE_PAIS, ID_DESTINO_ABATE, "
                               "ID_PAIS) VALUES (2, 99, 1)");
              }),
              "Registro relacionado não encontrado! Verifique os códigos informados.");
    // Link row 1 still points at destination 1, so the delete has to be refused.
    EXPECT_EQ(messageFor([&] { db().execute("DELETE FROM VORNA_PEC.DESTINO_ABATE WHERE ID_DESTINO_ABATE = 1"); }),
              "Este registro não pode ser excluído, pois existem registros que dependem dele.");
    // The error is raised inside a PL/SQL block, so whatever code or stack lines the backend puts
    // around the text must be gone from the message.
    EXPECT_EQ(messageFor([&] {
                  db().execute("BEGIN\n  raise_application_error(-20001, 'Operação não permitida! País Brasil');\nEND;");
              }),
              "Operação não permitida! País Brasil");
}

// What a user of the destination screen can meet, in each language the
// session can speak; the session's language is set as the host sets it.
TEST_P(HostRoutines, ErrorMessageInTheSessionsLanguage) {
    struct Case {
        const char* raw;
        const char* portuguese;
        const char* spanish;
        const char* english;
    };
    // Most raw texts have a fixed sentence per language; the ones about a column carry its name
    // and limit over, so \"VORNA_PEC\".\"DESTINO_ABATE\".\"SIGLA\" (maximum: 30) gives SIGLA and
    // 30, without schema or table. When ORA-12899 names no column the sentence cannot be filled
    // in, and the text stays as raised in all three languages. Some raw texts end in a PostgreSQL
    // message in brackets, which must not disturb the recognition of the code. A new kind of
    // message needs its three translations added here.
    const Case cases[] = {
        {"ORA-00001: unique constraint violated (duplicate key value violates unique constraint \"pk_pais\")",
         "Registro já cadastrado! Já existe um registro com estas informações.",
         "¡Registro ya existente! Ya existe un registro con estos datos.",
         "Record already exists! There is already a record with this information."},
        {"ORA-02291: integrity constraint violated - parent key not found",
         "Registro relacionado não encontrado! Verifique os códigos informados.",
         "¡Registro relacionado no encontrado! Verifique los códigos informados.",
         "Related record not found! Check the codes entered."},
        {"ORA-02292: integrity constraint violated - child record found",
         "Este registro não pode ser excluído, pois existem registros que dependem dele.",
         "Este registro no puede eliminarse porque existen registros que dependen de él.",
         "This record cannot be deleted because other records depend on it."},
        {"ORA-12899: value too large for column \"VORNA_PEC\".\"DESTINO_ABATE\".\"SIGLA\" (maximum: 30)",
         "O valor informado para o campo SIGLA é maior que o permitido (máximo de 30 caracteres).",
         "El valor informado para el campo SIGLA es mayor que el permitido (máximo de 30 caracteres).",
         "The value entered for the field SIGLA is longer than allowed (at most 30 characters)."},
        {"ORA-01400: cannot insert NULL into (\"VORNA_PEC\".\"DESTINO_ABATE\".\"DESCRICAO\")",
         "O campo DESCRICAO é obrigatório e deve ser preenchido.",
         "El campo DESCRICAO es obligatorio y debe completarse.", "The field DESCRICAO is required and must be filled in."},
        {"ORA-01407: cannot update (\"VORNA_PEC\".\"DESTINO_ABATE\".\"SIGLA\") to NULL",
         "O campo SIGLA é obrigatório e deve ser preenchido.", "El campo SIGLA es obligatorio y debe completarse.",
         "The field SIGLA is required and must be filled in."},
        {"ORA-30006: resource busy; acquire with WAIT timeout expired (canceling statement due to lock timeout)",
         "O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.",
         "El registro está siendo modificado por otro usuario. Espere unos instantes e inténtelo de nuevo.",
         "The record is being changed by another user. Wait a moment and try again."},
        {"ORA-00054: resource busy and acquire with NOWAIT specified or timeout expired",
         "O registro está sendo alterado por outro usuário. Aguarde alguns instantes e tente novamente.",
         "El registro está siendo modificado por otro usuario. Espere unos instantes e inténtelo de nuevo.",
         "The record is being changed by another user. Wait a moment and try again."},
        {"ORA-00060: deadlock detected while waiting for resource (deadlock detected)",
         "A operação entrou em conflito com a de outro usuário e foi cancelada. Tente novamente.",
         "La operación entró en conflicto con la de otro usuario y fue cancelada. Inténtelo de nuevo.",
         "The operation conflicted with another user's and was cancelled. Try again."},
        {"ORA-01013: user requested cancel of current operation (canceling statement due to statement timeout)",
         "A operação demorou demais e foi cancelada. Tente novamente; se persistir, avise o suporte.",
         "La operación tardó demasiado y fue cancelada. Inténtelo de nuevo; si persiste, avise al soporte.",
         "The operation took too long and was cancelled. Try again; if it persists, contact support."},
        {"ORA-03113: end-of-file on communication channel",
         "A conexão com o banco de dados foi perdida e será restabelecida na próxima ação.",
         "Se perdió la conexión con la base de datos; se restablecerá en la próxima acción.",
         "The connection to the database was lost and will be re-established on the next action."},
        {"ORA-03135: connection lost contact",
         "A conexão com o banco de dados foi perdida e será restabelecida na próxima ação.",
         "Se perdió la conexión con la base de datos; se restablecerá en la próxima acción.",
         "The connection to the database was lost and will be re-established on the next action."},
        {"ORA-03114: not connected to ORACLE",
         "A conexão com o banco de dados foi perdida e será restabelecida na próxima ação.",
         "Se perdió la conexión con la base de datos; se restablecerá en la próxima acción.",
         "The connection to the database was lost and will be re-established on the next action."},
        // a role's password refused, with the role's name the raise gave
        {"ORA-01979: senha ausente ou inválida para a atribuição 'VORNA_DESTINO'", "Senha ausente ou inválida para habilitar o papel do banco de dados. Avise o suporte.",
         "Contraseña ausente o inválida para habilitar el rol de la base de datos. Avise al soporte.",
         "Missing or invalid password to enable the database role. Contact support."},
        {"ORA-08006: specified row no longer exists (Falha na atualização: o registro foi alterado ou excluído)",
         "O registro foi alterado ou excluído por outro usuário. Feche a tela e abra-a novamente para ver os dados "
         "atuais.",
         "El registro fue modificado o eliminado por otro usuario. Cierre la pantalla y vuelva a abrirla para ver los "
         "datos actuales.",
         "The record was changed or deleted by another user. Close the screen and open it again to see the current "
         "data."},
        {"ORA-08177: can't serialize access for this transaction",
         "O registro foi alterado ou excluído por outro usuário. Feche a tela e abra-a novamente para ver os dados "
         "atuais.",
         "El registro fue modificado o eliminado por otro usuario. Cierre la pantalla y vuelva a abrirla para ver los "
         "datos actuales.",
         "The record was changed or deleted by another user. Close the screen and open it again to see the current "
         "data."},
        // the code after a caller's own first line
        {"Erro ao gravar\nORA-00001: unique constraint violated",
         "Registro já cadastrado! Já existe um registro com estas informações.",
         "¡Registro ya existente! Ya existe un registro con estos datos.",
         "Record already exists! There is already a record with this information."},
        // an application's own text is its own, in whatever language it was written
        {"ORA-20001: Operação não permitida!\nORA-06512: at line 3", "Operação não permitida!",
         "Operação não permitida!", "Operação não permitida!"},
        // what cannot be told stays as raised
        {"ORA-12899: value too large for column (value too long for type character varying(30))",
         "ORA-12899: value too large for column (value too long for type character varying(30))",
         "ORA-12899: value too large for column (value too long for type character varying(30))",
         "ORA-12899: value too large for column (value too long for type character varying(30))"},
        {"ORA-00942: table or view does not exist", "ORA-00942: table or view does not exist",
         "ORA-00942: table or view does not exist", "ORA-00942: table or view does not exist"},
    };
    // The language belongs to the session and lasts until it is set again, so it is set before
    // each message is asked for; otherwise the answer would be in the language of the previous
    // call.
    const auto messageIn = [&](std::optional<double> language, const char* raw) {
        if (language)
            db().execute("BEGIN VORNA.PKG_VORNA.SET_IDIOMA(:idioma); END;", {{"idioma", *language, FieldType::Float}});
        return scalar(db(), sql::kMensagemErro, {{"1", raw, FieldType::Text}}).asString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        // The order matters for the last check: language 7 comes straight after English, so
        // Portuguese there shows that an unknown number selects the default and does not simply
        // leave the previous language in place.
        EXPECT_EQ(messageIn(1, c.raw), c.portuguese);
        EXPECT_EQ(messageIn(2, c.raw), c.spanish);
        EXPECT_EQ(messageIn(3, c.raw), c.english);
        // a language the session does not know is Portuguese
        EXPECT_EQ(messageIn(7, c.raw), c.portuguese);
    }
    // a session whose host never said speaks Portuguese
    auto fresh = connect();
    // Uses a new connection because db() has already had its language set many times by the loop.
    // The first case will do, as its three translations all differ.
    EXPECT_EQ(scalar(*fresh, sql::kMensagemErro, {{"1", cases[0].raw, FieldType::Text}}).asString(),
              cases[0].portuguese);
}

// The refusals themselves, as each backend raises them: the same text, naming
// the column, and the user's message made from it.
TEST_P(HostRoutines, TooLargeAndMissingValuesAreRefusedInTheSameWordsOnBothBackends) {
    // The expected sentences below are the English ones, so the language is fixed before the first
    // statement. It stays in force for every message asked for in this test.
    db().execute("BEGIN VORNA.PKG_VORNA.SET_IDIOMA(:idioma); END;", {{"idioma", 3.0, FieldType::Float}});
    // The row the UPDATE cases work on. They are refused, so it keeps its short values until the
    // last statement of the test changes it.
    addRow(1, "MI", "D");
    struct Case {
        const char* what;
        const char* sql;
        db::Params params;
        const char* raised;
        const char* shown;
    };
    // One character over the 30 that SIGLA holds, the smallest length that must be refused.
    const std::string sigla31(31, 'x');
    std::string accented31;
    // Each ç takes two bytes in UTF-8, so this is 31 characters in 62 bytes. It is built letter by
    // letter because the string constructor that repeats a character takes a single char.
    for (int i = 0; i < 31; ++i) accented31 += "ç";
    // Drops two bytes, which is exactly one ç, and leaves 30 characters in 60 bytes. A limit
    // counted in bytes would refuse this string; one counted in characters accepts it.
    const std::string accented30 = accented31.substr(2);
    // Each case breaks one rule by the least possible amount and reaches the column another way: a
    // bound value, a value in accented letters, a value the statement computes, and a missing key.
    // RPAD('x', 101, 'y') yields 101 characters for a column of 100 with no bind involved, so
    // checking the parameters alone would not catch it. NULL is given for the key column itself,
    // so the message must name ID_DESTINO_ABATE.
    const Case cases[] = {
        {"bound value too long on insert",
         "INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO) "
         "VALUES (2, :SIGLA, 'Curta', 'D')",
         {{"SIGLA", sigla31, FieldType::Text}},
         "ORA-12899: value too large for column \"VORNA_PEC\".\"DESTINO_ABATE\".\"SIGLA\" (maximum: 30)",
         "The value entered for the field SIGLA is longer than allowed (at most 30 characters)."},
        {"accented letters are counted as characters",
         "UPDATE VORNA_PEC.DESTINO_ABATE SET SIGLA = :SIGLA WHERE ID_DESTINO_ABATE = 1",
         {{"SIGLA", accented31, FieldType::Text}},
         "ORA-12899: value too large for column \"VORNA_PEC\".\"DESTINO_ABATE\".\"SIGLA\" (maximum: 30)",
         "The value entered for the field SIGLA is longer than allowed (at most 30 characters)."},
        {"computed value too long",
         "UPDATE VORNA_PEC.DESTINO_ABATE SET DESCRICAO = RPAD('x', 101, 'y') WHERE ID_DESTINO_ABATE = 1",
         {},
         "ORA-12899: value too large for column \"VORNA_PEC\".\"DESTINO_ABATE\".\"DESCRICAO\" (maximum: 100)",
         "The value entered for the field DESCRICAO is longer than allowed (at most 100 characters)."},
        {"required key left empty",
         "INSERT INTO VORNA_PEC.DESTINO_ABATE (ID_DESTINO_ABATE, SIGLA, DESCRICAO, TIPO_DESTINO) "
         "VALUES (NULL, 'X', 'X', 'D')",
         {},
         "ORA-01400: cannot insert NULL into (\"VORNA_PEC\".\"DESTINO_ABATE\".\"ID_DESTINO_ABATE\")",
         "The field ID_DESTINO_ABATE is required and must be filled in."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            db().execute(c.sql, c.params);
            ADD_FAILURE() << "accepted";
        } catch (const db::DbError& e) {
            // The whole text is compared, not just its code, so any addition by one backend fails
            // here. That same text then goes through the message routine, which ties the raw
            // wording to the sentence the user reads.
            EXPECT_EQ(std::string(e.what()), c.raised);
            EXPECT_EQ(scalar(db(), sql::kMensagemErro, {{"1", std::string(e.what()), FieldType::Text}}).asString(),
                      c.shown);
        }
    }
    // thirty accented letters fit a column of thirty
    EXPECT_EQ(db().execute("UPDATE VORNA_PEC.DESTINO_ABATE SET SIGLA = :SIGLA WHERE ID_DESTINO_ABATE = 1",
                           {{"SIGLA", accented30, FieldType::Text}}),
              1);
}

TEST_P(HostRoutines, FractionOfADayAsHoursAndMinutes) {
    struct Case {
        Value days;
        std::optional<std::string> expected;
    };
    // The value is a number of days: 0.3125 × 24 = 7.5 hours, shown as 07:30. Hours do not wrap at
    // a day, so 1.5 gives 36:00. One minute (1/1440) and 1439 minutes have no exact binary form,
    // so cutting off the fraction instead of rounding could show a minute less. Zero is a real
    // time, 00:00, while null stays null.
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
    // Origins 5 and 15 are chosen because one number ends with the other. A log search that looked
    // only at the end of the key would mix them up.
    addRow(5, "HIL", "P");
    addRow(15, "EUR", "P");
    // SIGLA is bound once and used twice, so IDENTIFICACAO_SIGLA starts out equal to SIGLA. That
    // is why the log later shows SB and NR as the previous values.
    const char* insertCode =
        "INSERT INTO VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE (ID_SIGLA_IDENT_RASTREABILIDADE, SIGLA, "
        "IDENTIFICACAO_SIGLA, ID_DESTINO_PROCEDENCIA) VALUES (:ID, :SIGLA, :SIGLA, :ORIGEM)";
    db().execute(insertCode, {{"ID", 1.0, FieldType::Float}, {"SIGLA", "SB"}, {"ORIGEM", 5.0, FieldType::Float}});
    db().execute(insertCode, {{"ID", 2.0, FieldType::Float}, {"SIGLA", "NR"}, {"ORIGEM", 15.0, FieldType::Float}});
    // Read from the server's clock and not the test machine's, so that the log's time stamps are
    // compared with the clock of the database that wrote them.
    const db::DateTime before = scalar(db(), sql::kDataHoraServidor).asDateTime();

    const auto setIdentification = [&](double id, const char* text) {
        db().execute(sql::kUpdPontoControleModify, {{"IDENTIFICACAO_SIGLA", text, FieldType::Text},
                                                    {"OLD_ID_SIGLA_IDENT_RASTREABILIDADE", id, FieldType::Float}});
    };
    // Three updates but two log rows: SB becomes SISBOV-UE, the repeat changes nothing, and NR
    // becomes NAO-RASTREADO.
    setIdentification(1, "SISBOV-UE");
    setIdentification(1, "SISBOV-UE");  // unchanged: nothing to log
    setIdentification(2, "NAO-RASTREADO");

    // the origins' own rows are logged too, under the destination table
    const auto log = query(db(), "SELECT * FROM VORNA.PARAMETRO_LOG "
                                 "WHERE NOME_TABELA = 'VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE' ORDER BY CHAVE_TABELA");
    // An ASSERT, because log[1] is read next and would not exist if a row were missing.
    ASSERT_EQ(log.size(), 2u);
    const Row& row = log[1];  // "...=5" sorts after "...=15"
    EXPECT_EQ(row.at("NOME_TABELA").asString(), "VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE");
    // The key is a prefix of 23 characters followed by the origin's id, so origin 5 gives 24
    // characters and the id is what starts at position 23. It is the ID_DESTINO_PROCEDENCIA of the
    // changed row, 5, and not the row's own id, 1.
    EXPECT_EQ(row.at("CHAVE_TABELA").asString().size(), 24u);
    EXPECT_EQ(row.at("CHAVE_TABELA").asString().substr(23), "5");
    EXPECT_EQ(row.at("NOME_CAMPO").asString(), "IDENTIFICACAO_SIGLA");
    EXPECT_EQ(row.at("USUARIO").asString(), db().userName());
    EXPECT_EQ(row.at("VALOR_ANTERIOR").asString(), "SB");
    EXPECT_EQ(row.at("VALOR_ATUAL").asString(), "SISBOV-UE");
    const double when = row.at("DATA_ALTERACAO").asDateTime().days;
    // Times are in days, so 1.0 / 86400 is one second and 60.0 / 86400 one minute. The second of
    // slack below allows for a stamp cut to whole seconds; the minute above leaves room for a slow
    // run.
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
    // Goes through the same helper the host uses to store a role's password, then reads the stored
    // hash back and checks it with the matching function, before SET ROLE is tried at all.
    setRolePassword(db(), "VORNA_USER", password);
    EXPECT_TRUE(rolePasswordMatches(
        scalar(db(), "SELECT SENHA_HASH FROM VORNA.PAPEL_SENHA WHERE PAPEL = 'VORNA_USER'").asString(), password));
    // databases made before the hash was salted still work
    db().execute("UPDATE VORNA.PAPEL_SENHA SET SENHA_HASH = :h WHERE PAPEL = 'VORNA_USER'", {{"h", sha256Hex(password)}});
    // At this point the stored value is the plain SHA-256 of the password, so a successful SET
    // ROLE shows that the older form is still accepted.
    EXPECT_NO_THROW(db().execute(std::string(sql::kSetRolePrefix) + password));
    // Puts the salted form back, so the next SET ROLE and the refusals below are tried against
    // that form and not the older one.
    setRolePassword(db(), "VORNA_USER", password);

    EXPECT_NO_THROW(db().execute(std::string(sql::kSetRolePrefix) + password));

    struct Case {
        const char* name;
        std::string statement;
    };
    // The second entry puts a lower-case x in place of the first character and leaves the rest
    // right, so a comparison that skipped the start would let it in. The third uses the right
    // password with a role that has none stored, and must fail with the same code as a wrong
    // password.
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
            // rfind with position 0 looks only at the start of the text, so this means that the
            // message begins with the code.
            EXPECT_EQ(std::string(e.what()).rfind("ORA-01979:", 0), 0u) << e.what();
            // This check matters most for the unknown role, whose statement contains the real
            // password in full.
            EXPECT_EQ(std::string(e.what()).find(password), std::string::npos) << "the message shows the password";
        }
    }
}

TEST_P(HostRoutines, OnlinePostingFailureIsCollectedAndCleared) {
    // The company and the destination go in before the inconsistencies are prepared. Once those
    // are pending, writing to DESTINO_ABATE fails, so addRow could no longer seed the test.
    addCompany();
    addRow(1, "UE", "D");
    prepareAccountingInconsistencies(db());

    // a save fails while inconsistencies are pending, and rolls back
    db().begin();
    try {
        db().execute("UPDATE VORNA_PEC.DESTINO_ABATE SET DESCRICAO = 'União Europeia' WHERE ID_DESTINO_ABATE = 1");
        ADD_FAILURE() << "the save did not fail";
    } catch (const db::DbError& e) {
        // The refusal must be recognisable in two ways: by the CTB_ONLINE mark in its text and by
        // the Application category.
        EXPECT_NE(std::string(e.what()).find("CTB_ONLINE"), std::string::npos) << e.what();
        EXPECT_EQ(e.category(), db::ErrorCategory::Application);
    }
    db().rollback();
    // Outside the transaction that was rolled back, an insert is refused too: the rollback undoes
    // the save but leaves the inconsistencies pending.
    EXPECT_THROW(addRow(2, "CN", "D"), db::DbError);

    // the error form's accounting path: store, show, clear
    db().execute(sql::kGravaInconsistencia);
    db().execute(sql::kGravaInconsistencia);  // stored once only
    const auto shown = query(db(), sql::kInconsistencias);
    // Still three after storing twice, so the second run must not add the pending ones again.
    ASSERT_EQ(shown.size(), 3u);
    for (const Row& r : shown) {
        EXPECT_EQ(r.at("CODIGO_EMPRESA").asInteger(), 1);
        // DESCRICAO may be a shortened form of DESCRICAO_ERRO but is never longer than it.
        EXPECT_LE(r.at("DESCRICAO").asString().size(), r.at("DESCRICAO_ERRO").asString().size());
    }
    // Without at least one text of more than 250 bytes, the length comparison above would hold
    // even if nothing had ever been shortened.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                            [](const Row& r) { return r.at("DESCRICAO_ERRO").asString().size() > 250; }))
        << "one description is longer than the grid shows";

    db().execute(sql::kZeraInconsistencia);
    // Clearing has to empty both tables, the stored inconsistencies and the pending ones. If the
    // pending ones stayed, the next save would fail again.
    EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM VORNA_FIS.INCONSISTENCIA_CONTABILIZACAO").asInteger(), 0);
    EXPECT_EQ(scalar(db(), "SELECT COUNT(*) FROM VORNA_FIS.INCONSISTENCIA_PENDENTE").asInteger(), 0);
    // The very update that failed at the start now changes its one row, which shows that the
    // pending inconsistencies were what stopped it.
    EXPECT_EQ(db().execute("UPDATE VORNA_PEC.DESTINO_ABATE SET DESCRICAO = 'União Europeia' "
                           "WHERE ID_DESTINO_ABATE = 1"),
              1);
}

// GoogleTest runs a TEST_P only once its fixture has been instantiated with parameters, so the
// tests above depend on this line, and it must name the same fixture.
VORNA_FOR_EACH_BACKEND(HostRoutines);

}  // namespace
}  // namespace vorna::hostdb::test
