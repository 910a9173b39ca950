/*
 * Checks the routines of the shared data module against a test database: company data, lookups by
 * key, sequences, server time, layout state and unsaved changes. The routines take no connection
 * argument, so SetUp inserts the rows, lets the module adopt the test's handle and sets the
 * current company before a test calls them. That company is state shared between calls: setCompany
 * changes what logotipoEmpresa and empresaAtual see. The last test works on datasets directly and
 * follows one record through its edit states.
 */
#include "tests/plugin/plugin_fixture.h"

#include "datamodule/shared_routines_sql.h"
#include "datamodule/shared_routines.h"

#include "host/database/host_database.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/db/dataset/query.h"
#include "platform/db/error.h"

#include <cmath>

using namespace vorna;

namespace vorna::plugin::test {
namespace {

class SharedRoutines : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        if (IsSkipped()) return;
        const auto logo = hostdb::demoLogoBitmap();
        // The three companies cover the logo cases: a real bitmap, a null column, and bytes that
        // are not a bitmap.
        session_->execute("insert into vorna_fis.empresa (codigo_empresa, razao_social, logotipo) values (1, :1, :2)",
                          {{"", "Frigorífico São João ltda"}, {"", db::Bytes(logo.begin(), logo.end())}});
        session_->execute("insert into vorna_fis.empresa (codigo_empresa, razao_social) values (2, 'Sem Logo')");
        session_->execute("insert into vorna_fis.empresa (codigo_empresa, razao_social, logotipo) values (3, 'X', :1)",
                          {{"", db::Bytes{'n', 'o', 't', ' ', 'b', 'm', 'p'}}});
        session_->execute("insert into vorna_ven.layout_exp (id_layout_exp, descricao, ativo) values (10, 'Ativo', 1)");
        session_->execute("insert into vorna_ven.layout_exp (id_layout_exp, descricao, ativo) values (11, 'Inativo', 0)");
        session_->execute("insert into vorna_pec.idade (id_idade, codigo_idade, descricao) values (1, 7, 'Até 24 meses')");
        // The doubled quote is SQL's way to write one, so the stored text is O'Neil.
        session_->execute("insert into vorna_pec.idade (id_idade, codigo_idade, descricao) values (2, 8, 'O''Neil')");
        module_->adoptHostSession(handle_);
        setCompany(1);
    }
    void setCompany(double company) { module_->SetEmpresa(company); }
};

TEST_P(SharedRoutines, CompanyNameLogoAndUser) {
    EXPECT_EQ(nomeEmpresa(0), "<Todas>");
    EXPECT_EQ(nomeEmpresa(-1), "<Todas>");
    EXPECT_EQ(nomeEmpresa(1), "FRIGORíFICO SãO JOãO LTDA");  // only a to z change
    EXPECT_EQ(nomeEmpresa(99), "");

    auto logo = logotipoEmpresa();
    ASSERT_TRUE(logo.has_value());
    EXPECT_FALSE(logo->isNull());
    // Three different reasons for having no logo: null in the table, unreadable bytes, and no such
    // company. The loop leaves 99 as the current company, which the next check relies on.
    for (double company : {2.0, 3.0, 99.0}) {
        setCompany(company);
        EXPECT_FALSE(logotipoEmpresa().has_value()) << company;
    }

    db::Value current;
    empresaAtual(current);
    EXPECT_EQ(current, db::Value(std::int64_t{99}));
    // No current company reads as the integer 0, not as null.
    session_->execute("BEGIN VORNA.PKG_VORNA.SET_EMPRESA(NULL); END;");
    empresaAtual(current);
    EXPECT_EQ(current, db::Value(std::int64_t{0}));
    EXPECT_EQ(usuarioAtual(), session_->userName());
}

TEST_P(SharedRoutines, KeyedLookupsBindTheKey) {
    // Starts with a value, so that a lookup which leaves its result untouched could not pass.
    db::Value result = "stale";
    buscaValor("VORNA_PEC.IDADE", "DESCRICAO", "CODIGO_IDADE", result, db::Value(7.0));
    EXPECT_EQ(result.asString(), "Até 24 meses");
    // Key 7 belongs to id 1, so the extra condition excludes the row, and the text from the first
    // lookup must be replaced by null.
    buscaValor("VORNA_PEC.IDADE", "DESCRICAO", "CODIGO_IDADE", result, db::Value(7.0), "ID_IDADE = 2");
    EXPECT_TRUE(result.isNull());
    buscaValor("VORNA_PEC.IDADE", "ID_IDADE", "DESCRICAO", result, db::Value("O'Neil"));
    EXPECT_EQ(result.asFloat(), 2);
    // Bound as a value, the whole text is compared with the description and matches nothing;
    // written into the statement, it would have matched rows.
    buscaValor("VORNA_PEC.IDADE", "ID_IDADE", "DESCRICAO", result, db::Value("x' or '1'='1"));
    EXPECT_TRUE(result.isNull());

    EXPECT_EQ(module_sql::buscaSql("T", "C", "K", ""), "SELECT C FROM T WHERE K = :1");
    // The brackets keep an OR inside the extra condition from widening the search beyond the key.
    EXPECT_EQ(module_sql::buscaSql("T", "C", "K", "X = 1"), "SELECT C FROM T WHERE K = :1\nAND (X = 1)");

    // The fields come back in the order of the column list, which is what the indexes below depend
    // on.
    auto record = buscaRegistro("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL, LOGOTIPO, CODIGO_EMPRESA", "CODIGO_EMPRESA",
                                db::Value(2.0));
    ASSERT_TRUE(record.has_value());
    ASSERT_EQ(record->size(), 3u);
    EXPECT_EQ((*record)[0].name, "RAZAO_SOCIAL");
    EXPECT_EQ((*record)[0].value, "Sem Logo");
    EXPECT_EQ((*record)[1].value, "");  // a null column gives empty text
    EXPECT_EQ((*record)[2].dataType, db::FieldType::Float);
    EXPECT_EQ((*record)[2].value, "2");
    EXPECT_FALSE(buscaRegistro("VORNA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", db::Value(42.0)).has_value());
}

TEST_P(SharedRoutines, SequencesAndServerTime) {
    // Blanks, a tab and lower case around the same name must lead to the same sequence, so the
    // second call returns the next number.
    const double first = proximoSequencial("  vorna_pec.sq_destino_abate \t");
    EXPECT_EQ(proximoSequencial("VORNA_PEC.SQ_DESTINO_ABATE"), first + 1);
    for (const char* bad : {"vorna_pec.sq_misspelt", " vorna_pec.sq_misspelt ", "dual; drop table x", ""}) {
        try {
            proximoSequencial(bad);
            ADD_FAILURE() << bad;
        } catch (const db::DbError& e) {
            std::string name = bad;
            // Rebuilds the trimmed name that the message is expected to quote. For the empty name
            // both searches return npos; npos + 1 wraps to 0, so the second erase is still valid
            // and the name stays empty.
            name.erase(0, name.find_first_not_of(' '));
            name.erase(name.find_last_not_of(' ') + 1);
            EXPECT_EQ(std::string(e.what()), "Sequence " + name + " não existe!");
        }
    }
    const double skew = std::fabs(dataHoraServidor().days - db::DateTime::now().days);
    // The difference is in days, so 1/24/60 allows less than one minute between the two clocks.
    EXPECT_LT(skew, 1.0 / 24 / 60);
}

TEST_P(SharedRoutines, LayoutActivityAndChoice) {
    EXPECT_EQ(layoutAtivo(10), 1);
    EXPECT_EQ(layoutAtivo(11), 0);
    EXPECT_EQ(layoutAtivo(12), 0);  // missing reads as inactive

    db::Value result;
    escolheValor(db::Value(1.0), db::Value("sim"), db::Value("não"), result);
    EXPECT_EQ(result.asString(), "sim");
    // A null condition counts as false and selects the second value.
    escolheValor(db::Value(), db::Value("sim"), db::Value("não"), result);
    EXPECT_EQ(result.asString(), "não");
}

TEST_P(SharedRoutines, UnsavedChanges) {
    EXPECT_FALSE(registroAlterado(nullptr));
    db::Query query({}, "Data_Base");
    query.setCachedUpdates(true);
    query.sql().add("select * from vorna_pec.idade order by id_idade");
    EXPECT_FALSE(registroAlterado(&query));  // closed
    query.open();
    EXPECT_FALSE(registroAlterado(&query));  // browsing
    query.edit();
    // Entering edit mode is not a change in itself; the routine compares field contents, as the
    // next two assignments show.
    EXPECT_FALSE(registroAlterado(&query));
    query.fieldByName("DESCRICAO").setAsString("Até 24 meses");
    EXPECT_FALSE(registroAlterado(&query));  // same text
    query.fieldByName("DESCRICAO").setAsString("Outra");
    EXPECT_TRUE(registroAlterado(&query));
    query.cancel();

    query.insert();
    EXPECT_FALSE(registroAlterado(&query));  // every field left null
    query.fieldByName("CODIGO_IDADE").setAsFloat(9);
    EXPECT_TRUE(registroAlterado(&query));
    query.cancel();

    db::ClientDataSet memo("memo");
    memo.addFieldDef("TEXTO", db::FieldType::Memo);
    memo.createDataSet();
    memo.append();
    // Posting the empty record gives the memo a stored null, so the later edit is judged as a
    // change from null to text.
    memo.post();
    EXPECT_FALSE(registroAlterado(&memo));
    memo.edit();
    memo.fieldByName("TEXTO").setAsString("novo");
    EXPECT_TRUE(registroAlterado(&memo));
}

VORNA_FOR_EACH_BACKEND(SharedRoutines);

}  // namespace
}  // namespace vorna::plugin::test
