// The demo data: one script in the Oracle dialect that loads on both backends
// and gives the screens realistic registers to work with.
#include "host/database/host_database.h"
#include "tests/host/host_test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

namespace vorna::hostdb::test {
namespace {

using db::FieldType;

class DemoData : public HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        if (IsSkipped()) return;
        loadDemoData(db());
    }
    std::int64_t count(const std::string& sql) { return scalar(db(), sql).asInteger(); }
};

TEST_P(DemoData, HoldsEnoughOfEveryRegister) {
    struct Case {
        const char* what;
        const char* sql;
        std::int64_t atLeast;
    };
    const Case cases[] = {
        {"countries", "SELECT COUNT(*) FROM VORNA_FIS.PAIS", 50},
        {"distinct country codes", "SELECT COUNT(DISTINCT CODIGO_PAIS) FROM VORNA_FIS.PAIS", 50},
        {"ages", "SELECT COUNT(*) FROM VORNA_PEC.IDADE", 4},
        {"carcass qualities", "SELECT COUNT(*) FROM VORNA_PEC.QUALIDADE_CARCACA", 4},
        {"active sectors", "SELECT COUNT(*) FROM VORNA_PCP.SETOR_INDUSTRIA WHERE ATIVO = 1", 3},
        {"inactive sectors", "SELECT COUNT(*) FROM VORNA_PCP.SETOR_INDUSTRIA WHERE ATIVO = 0", 1},
        {"active blocking reasons", "SELECT COUNT(*) FROM VORNA_PCP.MOTIVO_BLOQUEIO WHERE TIPO = 'B' AND ATIVO = 1", 2},
        {"inactive blocking reasons", "SELECT COUNT(*) FROM VORNA_PCP.MOTIVO_BLOQUEIO WHERE TIPO = 'B' AND ATIVO = 0", 1},
        {"reasons of other types", "SELECT COUNT(*) FROM VORNA_PCP.MOTIVO_BLOQUEIO WHERE TIPO <> 'B'", 1},
        {"active layouts", "SELECT COUNT(*) FROM VORNA_VEN.LAYOUT_EXP WHERE ATIVO = 1", 2},
        {"inactive layouts", "SELECT COUNT(*) FROM VORNA_VEN.LAYOUT_EXP WHERE ATIVO = 0", 1},
        {"chronology reasons",
         "SELECT COUNT(*) FROM VORNA_PEC.MOTIVO_DESCLASSIFICACAO WHERE ATIVO = 1 AND VISIB_CRONOLOGIA = 1", 2},
        {"other declassification reasons",
         "SELECT COUNT(*) FROM VORNA_PEC.MOTIVO_DESCLASSIFICACAO WHERE ATIVO = 0 OR VISIB_CRONOLOGIA = 0", 2},
        {"destinations", "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = 'D'", 12},
        {"active origins", "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = 'P' AND ATIVO = 1", 5},
        {"inactive rows", "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE ATIVO = 0", 2},
        {"accepted origins", "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE PERMITIR = 1", 12},
        {"refused origins", "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA WHERE PERMITIR = 0", 12},
        {"countries of destinations", "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PAIS", 30},
        {"Chile classes", "SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA", 10},
        {"logged identification changes", "SELECT COUNT(*) FROM VORNA.PARAMETRO_LOG", 2},
        {"company parameters", "SELECT COUNT(*) FROM VORNA_PEC.PARAMETROS", 1},
    };
    for (const Case& c : cases) EXPECT_GE(count(c.sql), c.atLeast) << c.what;
}

TEST_P(DemoData, RowsKeepTheRegistersRules) {
    // inactive rows carry who made them inactive and when; active rows do not
    EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE ATIVO = 0 "
                    "AND (USUARIO_DESATIVACAO IS NULL OR DATA_DESATIVACAO IS NULL)"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE ATIVO = 1 "
                    "AND (USUARIO_DESATIVACAO IS NOT NULL OR DATA_DESATIVACAO IS NOT NULL)"),
              0);
    // a classification is unique among active rows; two inactive origins share one
    EXPECT_EQ(count("SELECT COUNT(*) FROM (SELECT CLASSIFICACAO_RASTREABILIDADE FROM VORNA_PEC.DESTINO_ABATE "
                    "WHERE ATIVO = 1 AND CLASSIFICACAO_RASTREABILIDADE IS NOT NULL "
                    "GROUP BY CLASSIFICACAO_RASTREABILIDADE HAVING COUNT(*) > 1) X"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE ATIVO = 0 "
                    "AND CLASSIFICACAO_RASTREABILIDADE = 'COTA481'"),
              2);
    // every origin has exactly its three control-point codes
    for (const char* code : {"NR", "SB", "SB-EX"})
        EXPECT_EQ(count(std::string("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE D WHERE D.TIPO_DESTINO = 'P' AND "
                                    "NOT EXISTS (SELECT 1 FROM VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE S WHERE "
                                    "S.ID_DESTINO_PROCEDENCIA = D.ID_DESTINO_ABATE AND S.SIGLA = '") +
                        code + "')"),
                  0)
            << code;
    // every active destination has one link per active origin
    EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PROCEDENCIA"),
              count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = 'D' AND ATIVO = 1") *
                  count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE WHERE TIPO_DESTINO = 'P' AND ATIVO = 1"));
    // a country held by two destinations only when the second's name begins with the country's
    EXPECT_EQ(count("SELECT COUNT(*) FROM VORNA_PEC.DESTINO_ABATE_PAIS DP, VORNA_PEC.DESTINO_ABATE D, "
                    "VORNA_FIS.PAIS P WHERE D.ID_DESTINO_ABATE = DP.ID_DESTINO_ABATE AND P.ID_PAIS = DP.ID_PAIS "
                    "AND D.DESCRICAO NOT LIKE P.DESCRICAO || '%' AND EXISTS (SELECT 1 FROM "
                    "VORNA_PEC.DESTINO_ABATE_PAIS O WHERE O.ID_PAIS = DP.ID_PAIS "
                    "AND O.ID_DESTINO_ABATE < DP.ID_DESTINO_ABATE)"),
              0);
}

TEST_P(DemoData, CompanyHasALogoBitmap) {
    const auto rows = query(db(), "SELECT RAZAO_SOCIAL, LOGOTIPO FROM VORNA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_FALSE(rows[0].at("RAZAO_SOCIAL").asString().empty());
    const db::Bytes logo = rows[0].at("LOGOTIPO").asBytes();
    EXPECT_EQ(logo, demoLogoBitmap());
    ASSERT_GT(logo.size(), 54u);
    EXPECT_EQ(logo[0], 'B');
    EXPECT_EQ(logo[1], 'M');
}

TEST_P(DemoData, RolePasswordIsTheDemoSetting) {
    const std::string stored =
        scalar(db(), "SELECT SENHA_HASH FROM VORNA.PAPEL_SENHA WHERE PAPEL = 'VORNA_USER'").asString();
    EXPECT_TRUE(rolePasswordMatches(stored, demoRolePassword())) << stored;
    EXPECT_FALSE(rolePasswordMatches(stored, demoRolePassword() + "X")) << stored;
}

VORNA_FOR_EACH_BACKEND(DemoData);

// The command, run as make run runs it.
class DemoCommand : public ::testing::TestWithParam<db::BackendKind> {};

int run(const std::string& command, std::string& output) { return runCommand(command, output); }

TEST_P(DemoCommand, CreatesOnceAndThenRefuses) {
    if (!ScratchDatabase::available(GetParam())) GTEST_SKIP() << "VORNA_TEST_PG_URL is not set";
    ScratchDatabase scratch(GetParam());
    const std::string command = std::string(VORNA_DEMO_DB) + " --language 3 '" + scratch.url() + "'";
    std::string output;
    ASSERT_EQ(run(command, output), 0) << output;
    registerRoutines();
    const auto countries = [&] {
        db::Connection connection(db::openBackend(scratch.url()));
        return scalar(connection, "SELECT COUNT(*) FROM VORNA_FIS.PAIS").asInteger();
    };
    const std::int64_t made = countries();
    EXPECT_GE(made, 50);
    EXPECT_NE(output.find("vorna_fis.pais"), std::string::npos) << output;
    EXPECT_NE(output.find("vorna_pec.destino_abate"), std::string::npos) << output;

    EXPECT_EQ(run(command, output), 1) << output;
    // an SQLite file is refused unopened; a server database says why
    EXPECT_NE(output.find(GetParam() == db::BackendKind::Sqlite ? "is not empty: nothing was changed"
                                                                : "already has the host schema: nothing was changed"),
              std::string::npos)
        << output;

    ASSERT_EQ(run(std::string(VORNA_DEMO_DB) + " --ctb-online '" + scratch.url() + "'", output), 0) << output;
    EXPECT_EQ(countries(), made) << "the data is left as it was";
    db::Connection connection(db::openBackend(scratch.url()));
    EXPECT_EQ(scalar(connection, "SELECT COUNT(*) FROM VORNA_FIS.INCONSISTENCIA_PENDENTE").asInteger(), 3);
}

INSTANTIATE_TEST_SUITE_P(Backends, DemoCommand,
                         ::testing::Values(db::BackendKind::Sqlite, db::BackendKind::Postgres), backendName);

}  // namespace
}  // namespace vorna::hostdb::test
