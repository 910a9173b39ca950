// The save rules over the list's dataset, saved the way the detail form
// saves: one transaction around the post and the apply.
#include "tests/destination/destination_fixture.h"

#include "destination/main_table.h"
#include "destination/procedencias.h"
#include "destination/save_rules.h"

#include "platform/db/abort.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/error.h"

#include <QCheckBox>
#include <QLineEdit>

#include <functional>

namespace vorna::destination::test {
namespace {

using ui::MessageKind;

// Hooks the save rules to MainTable's events the way the detail form does, so a plain post() runs
// validation before it and the follow-up write after it. Tests put a row in edit state with novo
// or altera, change fields, then finish with grava or gravaRecusado.
class SaveRules : public DestinationTest {
protected:
    void SetUp() override {
        DestinationTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so it has to be checked
        // here before the dataset is touched.
        if (IsSkipped()) return;
        // The handlers are attached before abreLista opens the dataset, so afterOpen already runs
        // on the first open.
        configuraMainTable(MainTable, UPD_MainTable);
        MainTable.afterInsert = [](db::DataSet& ds) { valoresNovoDestino(ds); };
        MainTable.afterOpen = [](db::DataSet& ds) { formatosMainTable(ds); };
        // The lambda passes a pointer to detalhe and reads it only at post time, so filling its
        // members below, after the wiring, is early enough.
        MainTable.beforePost = [this](db::DataSet& ds) { validaDestinoAntesDoPost(ds, &detalhe); };
        MainTable.afterPost = [this](db::DataSet&) { gravaDestinoAposPost(MainTable, &detalhe); };
        detalhe.imprimeEtiqueta = &imprime;
        detalhe.layout = &layout;
        detalhe.procedencias = &lista;
        // Type 2 lists destinations and origins together and ativo 1 keeps the active ones, so
        // inactive rows need another abreLista before altera can find them.
        abreLista(2, 1);
    }

    // tipo 0 selects type "D", 1 selects "P" and 2 both. Parameters change while the query is
    // closed and take effect on open, which also rereads rows changed directly in the database.
    void abreLista(double tipo, double ativo) {
        MainTable.close();
        MainTable.paramByName("tipo").setAsFloat(tipo);
        MainTable.paramByName("ativo").setAsFloat(ativo);
        MainTable.open();
    }

    // The detail form's save: post and apply in one transaction; a failure
    // rolls back and leaves the row in edit state.
    void grava() {
        // The transaction starts before post() because the beforePost and afterPost rules run
        // inside it; whatever they write must be undone together with the row.
        db::Database& database = MainTable.database();
        if (!database.inTransaction()) database.startTransaction();
        try {
            MainTable.post();
            MainTable.applyUpdates();
            if (database.inTransaction()) database.commit();
        } catch (...) {
            // The rollback comes first, then edit() reopens the row if post() had already left
            // edit state, so the user's values can be corrected and saved again.
            if (database.inTransaction()) database.rollback();
            MainTable.edit();
            // Rethrowing the same exception lets callers tell a rule's db::Abort from a database
            // failure, db::DbError.
            throw;
        }
        // Reached only after a successful save. Pending changes are dropped here and not earlier,
        // so a failed save still has them for the next attempt.
        MainTable.commitUpdates();
    }
    // A save the rules refuse: the silent abort, nothing else.
    void gravaRecusado() {
        // Expecting db::Abort and not just any exception matters: a raw db::DbError from the
        // database would fail this check.
        EXPECT_THROW(grava(), db::Abort);
        EXPECT_TRUE(MainTable.editing());
    }

    // append() fires afterInsert, which fills the defaults and the ID_DESTINO_ABATE, so the key is
    // available before saving. Only a type "D" row has origins to load; for other types the list
    // stays closed.
    void novo(const char* sigla, const char* tipo) {
        MainTable.append();
        set("SIGLA", sigla);
        set("DESCRICAO", std::string("Teste ") + sigla);
        set("TIPO_DESTINO", tipo);
        if (std::string(tipo) == "D") carregaProcedencias(lista, f("ID_DESTINO_ABATE").asFloat());
        else lista.close();
    }
    // Finds the row in the open list only, so it must match the current abreLista filter. The
    // origins are reloaded from the database for a type "D" row, which drops edits left in lista
    // by an earlier step.
    void altera(const char* sigla) {
        ASSERT_TRUE(MainTable.locate("SIGLA", db::Value(sigla))) << sigla;
        MainTable.edit();
        if (f("TIPO_DESTINO").asString() == "D") carregaProcedencias(lista, f("ID_DESTINO_ABATE").asFloat());
        else lista.close();
    }
    // Reads the current record, so the result depends on where locate, append or next last left
    // the cursor.
    db::Field& f(const char* name) { return MainTable.fieldByName(name); }
    void set(const char* name, const db::Value& value) { f(name).setValue(value); }

    db::Query MainTable{"MainTable", "Data_Base"};
    db::UpdateSQL UPD_MainTable;
    db::ClientDataSet lista{"cdsDestinoProcedencia"};
    QCheckBox imprime;
    QLineEdit layout;
    // Holds plain pointers to the widgets and to lista. Being declared after them, it is destroyed
    // before them.
    DetalheParaRegras detalhe;
};

// One save that must be refused: which row to start from, how to break a single rule, and the one
// message expected.
struct Refusal {
    const char* name;
    const char* sigla;  // an existing row to alter, or null for a new destination
    // Runs when the row is already in edit state with its origins loaded. It gets the widgets too,
    // because the layout rule looks at the form's check box and edit as well as at the fields.
    std::function<void(db::Query&, QCheckBox&, QLineEdit&)> prepare;
    MessageKind kind;
    // Compared as a whole, so trailing spaces and the \r inside a text count.
    const char* message;
};

// Each case has to satisfy the rules that would otherwise speak up first, because exactly one
// message is expected. After each refusal the tables must hold as many rows as before.
TEST_P(SaveRules, EveryRuleRefusesWithItsMessageAndWritesNothing) {
    const Refusal cases[] = {
        {"layout empty", nullptr,
         [](db::Query& t, QCheckBox& c, QLineEdit&) { c.setChecked(true); t.fieldByName("IMPRIME_ETIQUETA").setAsFloat(1); },
         MessageKind::Error, "O Layout para etiqueta não foi informado! Por favor, verifique! "},
        {"layout inactive", nullptr,
         [](db::Query& t, QCheckBox& c, QLineEdit& l) {
             // The box, the edit and the field are all set, as if the user had typed the number;
             // the message quotes it back as (6).
             c.setChecked(true);
             l.setText("6");
             t.fieldByName("LAYOUT_ETIQUETA").setAsFloat(6);
         },
         MessageKind::Error, "O Layout (6) encontra-se inativo! Por favor, verifique! "},
        {"layout missing", "MI",
         [](db::Query& t, QCheckBox& c, QLineEdit& l) {
             // Number 99 is refused with the same wording as the inactive layout 6, so the user
             // sees no difference between the two situations.
             c.setChecked(true);
             l.setText("99");
             t.fieldByName("LAYOUT_ETIQUETA").setAsFloat(99);
         },
         MessageKind::Error, "O Layout (99) encontra-se inativo! Por favor, verifique! "},
        {"months reversed", nullptr,
         [](db::Query& t, QCheckBox&, QLineEdit&) {
             // From 7 to 6 is a reversed range. The motive is filled in so that it cannot be the
             // reason for the refusal.
             t.fieldByName("EXIGENCIA_CRONOLOGIA").setAsFloat(1);
             t.fieldByName("MES_MININO_CRONOLOGIA").setAsFloat(7);
             t.fieldByName("MES_MAXIMO_CRONOLOGIA").setAsFloat(6);
             t.fieldByName("MOTIVO_DESCLASS_CRONOLOGIA").setAsString("CRO");
         },
         MessageKind::WarningBox,
         "Faixa de Meses da Exigência \"Cronologia\" inválida !!!\rInforme algum mês Final maior do que o Inicial."},
        {"motive blank", nullptr,
         [](db::Query& t, QCheckBox&, QLineEdit&) {
             // Both months are 6 and only the motive is complained about, so a range of a single
             // month is not reported. Two spaces count as no motive.
             t.fieldByName("EXIGENCIA_CRONOLOGIA").setAsFloat(1);
             t.fieldByName("MES_MININO_CRONOLOGIA").setAsFloat(6);
             t.fieldByName("MES_MAXIMO_CRONOLOGIA").setAsFloat(6);
             t.fieldByName("MOTIVO_DESCLASS_CRONOLOGIA").setAsString("  ");
         },
         MessageKind::WarningBox, "É Necessário informar o Motivo de Desclassificação da Cronologia."},
        {"origin without priority", "LG",
         [](db::Query& t, QCheckBox&, QLineEdit&) { t.fieldByName("PRIORIDADE").setAsString(" "); }, MessageKind::WarningBox,
         "É Necessário informar o campo Prioridade da Procedência!"},
        {"origin without classification", "LG",
         [](db::Query& t, QCheckBox&, QLineEdit&) { t.fieldByName("CLASSIFICACAO_RASTREABILIDADE").clear(); },
         MessageKind::WarningBox, "É Necessário informar o campo Classificação da Procedência!"},
        {"classification taken", nullptr,
         [](db::Query& t, QCheckBox&, QLineEdit&) { t.fieldByName("CLASSIFICACAO_RASTREABILIDADE").setAsString("HILTON"); },
         MessageKind::Warning, "Atenção! Já possui uma Procedencia ativa com a mesma classificação, (Cota Hilton)"},
        {"volume missing", nullptr,
         [](db::Query& t, QCheckBox&, QLineEdit&) { t.fieldByName("EXIGE_CONTROLE_CONTRA_MARCA").setAsFloat(1); },
         MessageKind::Warning, "Atenção! É Necessário informar o Volume Máximo (Contra Marca)"},
        {"weight missing", nullptr,
         [](db::Query& t, QCheckBox&, QLineEdit&) {
             // A volume of 10 gets past the rule of the previous case, so the weight is what stops
             // the save; a weight of 0 counts as not informed.
             t.fieldByName("EXIGE_CONTROLE_CONTRA_MARCA").setAsFloat(1);
             t.fieldByName("VOLUME_MAXIMO_CONTRA_MARCA").setAsFloat(10);
             t.fieldByName("PESO_MAXIMO_CONTRA_MARCA").setAsFloat(0);
         },
         MessageKind::Warning, "Atenção! É Necessário informar o Peso Máximo (Contra Marca)"},
        {"sector missing", nullptr,
         [](db::Query& t, QCheckBox&, QLineEdit&) { t.fieldByName("GERAR_PRODUCAO_BLOQUEADA").setAsFloat(1); },
         MessageKind::Warning,
         "Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Setor Responsável."},
        {"sector inactive", nullptr,
         [](db::Query& t, QCheckBox&, QLineEdit&) {
             // Code, key and description are all filled, as if the sector had been picked, and the
             // save is still refused because the sector is checked again.
             t.fieldByName("GERAR_PRODUCAO_BLOQUEADA").setAsFloat(1);
             t.fieldByName("CODIGO_SETOR_INDUSTRIA").setAsFloat(70);
             t.fieldByName("ID_SETOR_INDUSTRIA").setAsFloat(7);
             t.fieldByName("DESCRICAO_SETOR_INDUSTRIA").setAsString("Graxaria");
         },
         MessageKind::Warning, "Setor Responsável inválido ou não esta ativo no Sistema!"},
        {"motive missing", nullptr,
         [](db::Query& t, QCheckBox&, QLineEdit&) {
             // Sector code 10 alone is enough to pass the sector rule, with no key or description
             // set, which leaves the missing motive as the reason.
             t.fieldByName("GERAR_PRODUCAO_BLOQUEADA").setAsFloat(1);
             t.fieldByName("CODIGO_SETOR_INDUSTRIA").setAsFloat(10);
         },
         MessageKind::Warning, "Atenção! Está selecionado Gerar Produção Bloqueada e não foi informado o Motivo."},
        {"motive of another type", "EUA",
         [](db::Query& t, QCheckBox&, QLineEdit&) {
             t.fieldByName("CODIGO_MOTIVO_BLOQUEIO").setAsFloat(6);  // only a type "R" motive has code 6
         },
         MessageKind::Warning, "Motivo Bloqueio inválido ou não esta ativo no Sistema!"},
        {"motive inactive", nullptr,
         [](db::Query& t, QCheckBox&, QLineEdit&) {
             // Valid sector, inactive motive: the text is the same as for a motive of another
             // type.
             t.fieldByName("GERAR_PRODUCAO_BLOQUEADA").setAsFloat(1);
             t.fieldByName("CODIGO_SETOR_INDUSTRIA").setAsFloat(10);
             t.fieldByName("CODIGO_MOTIVO_BLOQUEIO").setAsFloat(5);
         },
         MessageKind::Warning, "Motivo Bloqueio inválido ou não esta ativo no Sistema!"},
    };
    // Totals are read from the database before the loop, so the test does not depend on how many
    // rows the demo data has.
    const double rows = count("select count(*) from vorna_pec.destino_abate");
    const double links = count("select count(*) from vorna_pec.destino_abate_procedencia");
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up across saves; without clearing, the check for exactly one entry would
        // also count those of earlier cases.
        scripted_.clear();
        // The widgets outlive each case. The layout cases leave the box checked and a number
        // typed, which would make later cases fail on the layout rule.
        imprime.setChecked(false);
        layout.clear();
        if (c.sigla) altera(c.sigla);
        else novo("NOVO", "D");
        c.prepare(MainTable, imprime, layout);
        gravaRecusado();
        ASSERT_EQ(scripted_.entries().size(), 1);
        EXPECT_EQ(scripted_.entries()[0].kind, c.kind);
        EXPECT_EQ(scripted_.entries()[0].text.toStdString(), c.message);
        // The refusal happened inside the transaction opened by grava, so this shows that it was
        // rolled back and not left open.
        EXPECT_FALSE(MainTable.database().inTransaction());
        // A refused row stays in edit state. Dropping it here lets the next case append or locate
        // from a clean start.
        MainTable.cancel();
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate"), rows);
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia"), links);
    }
    // novo describes every new row as "Teste " plus its code, so this prefix would find any that
    // slipped through.
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate where descricao like 'Teste%'"), 0);
    // count returns the first value of the query, here a key and not a total. EUA still has motive
    // 4 although one case tried to give it code 6.
    EXPECT_EQ(count("select id_motivo_bloqueio from vorna_pec.destino_abate where sigla = 'EUA'"), 4);
}

// A refused save may still change the row in memory: the key and description of the rejected
// sector are wiped, while the typed code 70 stays for the user to correct.
TEST_P(SaveRules, AnInactiveSectorClearsItsDescriptionAndKeyButKeepsTheCode) {
    novo("BLQ", "D");
    set("GERAR_PRODUCAO_BLOQUEADA", 1.0);
    set("CODIGO_SETOR_INDUSTRIA", 70.0);
    set("ID_SETOR_INDUSTRIA", 7.0);
    set("DESCRICAO_SETOR_INDUSTRIA", "Graxaria");
    gravaRecusado();
    EXPECT_TRUE(f("ID_SETOR_INDUSTRIA").isNull());
    EXPECT_TRUE(f("DESCRICAO_SETOR_INDUSTRIA").isNull());
    EXPECT_EQ(f("CODIGO_SETOR_INDUSTRIA").asFloat(), 70);
}

// Saves a new destination twice. The first save must create its links, the second must reuse them.
TEST_P(SaveRules, ANewDestinationIsStoredWithItsDefaultsAndOneLinkPerActiveOrigin) {
    novo("NOVO", "D");
    // Taken before saving: the key comes from the insert defaults and is used to find the stored
    // row and links afterwards.
    const double id = f("ID_DESTINO_ABATE").asFloat();
    EXPECT_GT(id, 0);
    ASSERT_EQ(lista.recordCount(), 7);  // the active origins of the demo
    ASSERT_TRUE(lista.locate("SIGLA_PROCEDENCIA", db::Value("HIL")));
    lista.edit();
    lista.fieldByName("PERMITIR").setAsFloat(1);
    lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").setAsFloat(1);
    lista.fieldByName("CLASSIFICACOES_PERMITIDAS").setAsString("V;C");
    lista.post();
    set("EXIGE_CONFERENCIA_ASSINATURA", 0.0);
    set("REBAIXA_PROCEDENCIA_LOTE_AUT", 1.0);
    grava();
    // A successful save shows nothing; if it does, the texts are printed with the failure.
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
    EXPECT_EQ(MainTable.state(), db::DataSetState::Browse);
    EXPECT_FALSE(MainTable.updatesPending());

    auto rows = query(db(), "select * from vorna_pec.destino_abate where id_destino_abate = :1", {{"", id}});
    ASSERT_EQ(rows.size(), 1u);
    auto& row = rows[0];
    EXPECT_EQ(row["TIPO_DESTINO"].asString(), "D");
    EXPECT_EQ(row["ATIVO"].asFloat(), 1);
    EXPECT_EQ(row["FORMA_CLASSIFICACAO_CRONOLOGIA"].asString(), "G");
    EXPECT_EQ(row["MODELO_RASTREABILIDADE"].asString(), "S");
    // The test set this to 1 together with EXIGE_CONFERENCIA_ASSINATURA at 0, yet 0 is stored: the
    // save overrides the user's value.
    EXPECT_EQ(row["REBAIXA_PROCEDENCIA_LOTE_AUT"].asFloat(), 0);
    for (const char* flag : {"CLASSIFICA_BRINCO_DIF_DIA", "MERCADO_INTERNO", "GERAR_PRODUCAO_BLOQUEADA", "RASTREADO",
                             "MES_MININO_CRONOLOGIA", "MES_MAXIMO_CRONOLOGIA"})
        EXPECT_EQ(row[flag].asFloat(), 0) << flag;
    // These must be null and not 0 or blank, since nothing was chosen for them.
    for (const char* empty : {"PRIORIDADE", "LAYOUT_ETIQUETA", "USUARIO_DESATIVACAO", "DATA_DESATIVACAO", "ID_SETOR_INDUSTRIA"})
        EXPECT_TRUE(row[empty].isNull()) << empty;

    // All seven origins get a link even though only HIL was permitted; a refused origin is a row
    // too, not a missing one.
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", id}}), 7);
    auto hil = query(db(),
                     "select permitir, exige_classificacao_chile, classificacoes_permitidas from "
                     "vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and id_destino_procedencia = :2",
                     {{"", id}, {"", idOf("HIL")}});
    ASSERT_EQ(hil.size(), 1u);
    EXPECT_EQ(hil[0]["PERMITIR"].asFloat(), 1);
    EXPECT_EQ(hil[0]["EXIGE_CLASSIFICACAO_CHILE"].asFloat(), 1);
    EXPECT_EQ(hil[0]["CLASSIFICACOES_PERMITIDAS"].asString(), "V;C");
    // The control point codes belong to origins, so the key of a type "D" row must not appear
    // here.
    EXPECT_EQ(count("select count(*) from vorna_pec.sigla_ident_rastreabilidade where id_destino_procedencia = :1", {{"", id}}), 0);

    // Saved again: the links are updated in place, none added.
    altera("NOVO");
    ASSERT_TRUE(lista.locate("SIGLA_PROCEDENCIA", db::Value("HIL")));
    lista.edit();
    lista.fieldByName("PERMITIR").setAsFloat(0);
    lista.post();
    set("DESCRICAO", "Teste alterado");
    grava();
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", id}}), 7);
    EXPECT_EQ(count("select permitir from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and "
                    "id_destino_procedencia = :2",
                    {{"", id}, {"", idOf("HIL")}}),
              0);
}

// Type "P" takes the other path through the save: no origin list is open, and three codes are
// created instead of links. Priority and classification are filled because an origin is refused
// without them.
TEST_P(SaveRules, AnOriginGetsItsThreeControlPointCodesOnceAndADestinationNone) {
    novo("ORIG", "P");
    set("PRIORIDADE", "08");
    set("CLASSIFICACAO_RASTREABILIDADE", "ORIGEM");
    const double id = f("ID_DESTINO_ABATE").asFloat();
    grava();
    auto codes = query(db(),
                       "select sigla, identificacao_sigla from vorna_pec.sigla_ident_rastreabilidade "
                       "where id_destino_procedencia = :1 order by id_sigla_ident_rastreabilidade",
                       {{"", id}});
    // Checked with ASSERT because the loop below indexes three rows. Sorting by key makes the
    // comparison pin the order of the codes as well as their texts.
    ASSERT_EQ(codes.size(), 3u);
    const char* expected[] = {"NR", "SB", "SB-EX"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(codes[i]["SIGLA"].asString(), expected[i]);
        EXPECT_EQ(codes[i]["IDENTIFICACAO_SIGLA"].asString(), expected[i]);
    }
    // The new row is still in the open list, so it can be altered without reopening.
    altera("ORIG");
    set("DESCRICAO", "Outra");
    grava();
    // Still 3 and not 6: the second save finds the codes and adds none.
    EXPECT_EQ(count("select count(*) from vorna_pec.sigla_ident_rastreabilidade where id_destino_procedencia = :1", {{"", id}}), 3);
    // Saving an origin does not link it to the destinations that already exist.
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_procedencia = :1", {{"", id}}), 0);
}

TEST_P(SaveRules, DeactivationIsStampedOnceKeptAndClearedOnReactivation) {
    altera("LG");
    set("ATIVO", 0.0);
    grava();
    const std::string user = session_->userName();
    auto stamp = query(db(), "select usuario_desativacao, data_desativacao from vorna_pec.destino_abate where sigla = 'LG'");
    ASSERT_EQ(stamp.size(), 1u);
    EXPECT_EQ(stamp[0]["USUARIO_DESATIVACAO"].asString(), user);
    const double when = stamp[0]["DATA_DESATIVACAO"].asDateTime().days;
    // Dates are counted in days, so 1.0 / 24 allows a difference of one hour between the stamp and
    // the present time.
    EXPECT_NEAR(when, db::DateTime::now().days, 1.0 / 24);

    // LG is inactive now, so the active list would no longer return it. Reopening also brings the
    // stored stamp into the dataset.
    abreLista(2, 0);
    altera("LG");
    set("DESCRICAO", "Lista Geral (inativa)");
    grava();
    auto kept = query(db(), "select usuario_desativacao, data_desativacao from vorna_pec.destino_abate where sigla = 'LG'");
    EXPECT_EQ(kept[0]["USUARIO_DESATIVACAO"].asString(), user);
    // Equal to the first stamp without tolerance, because saving a row that is already inactive
    // must keep the original moment.
    EXPECT_EQ(kept[0]["DATA_DESATIVACAO"].asDateTime().days, when);

    // LG is still in the list opened for inactive rows, so it can be reactivated from there.
    altera("LG");
    set("ATIVO", 1.0);
    grava();
    auto cleared = query(db(), "select usuario_desativacao, data_desativacao from vorna_pec.destino_abate where sigla = 'LG'");
    EXPECT_TRUE(cleared[0]["USUARIO_DESATIVACAO"].isNull());
    EXPECT_TRUE(cleared[0]["DATA_DESATIVACAO"].isNull());
}

// The classification must be unique among active rows only. C481 and C481R share one while
// inactive; activating the first works, activating the second is refused with the first one's
// description in the message.
TEST_P(SaveRules, TwoInactiveRowsShareAClassificationUntilOneIsActive) {
    abreLista(2, 0);
    altera("C481");
    set("ATIVO", 1.0);
    grava();
    // The list opened for inactive rows still holds C481R, so no reopening is needed after the
    // first save.
    altera("C481R");
    set("ATIVO", 1.0);
    gravaRecusado();
    ASSERT_EQ(scripted_.entries().size(), 1);
    EXPECT_EQ(scripted_.entries()[0].text.toStdString(),
              "Atenção! Já possui uma Procedencia ativa com a mesma classificação, (Cota 481 (antiga))");
    MainTable.cancel();
    EXPECT_EQ(count("select ativo from vorna_pec.destino_abate where sigla = 'C481'"), 1);
    EXPECT_EQ(count("select ativo from vorna_pec.destino_abate where sigla = 'C481R'"), 0);
}

// Only the codes are set here. The save looks up the rest: sector code 20 gives key 2 and
// "Desossa", motive code 3 gives key 3 and its description.
TEST_P(SaveRules, BlockedProductionResolvesTheCodesOrClearsAllSevenColumns) {
    altera("MI");
    set("GERAR_PRODUCAO_BLOQUEADA", 1.0);
    set("CODIGO_SETOR_INDUSTRIA", 20.0);
    set("CODIGO_MOTIVO_BLOQUEIO", 3.0);
    set("OBSERVACAO_BLOQUEIO", "Aguardar");
    grava();
    // The descriptions are checked in the dataset, where the save fills them for the form; the
    // keys are checked in the table.
    EXPECT_EQ(f("DESCRICAO_SETOR_INDUSTRIA").asString(), "Desossa");
    EXPECT_EQ(f("DESCRICAO_MOTIVO_BLOQUEIO").asString(), "Temperatura fora do padrão");
    auto row = query(db(), "select id_setor_industria, id_motivo_bloqueio, observacao_bloqueio from vorna_pec.destino_abate "
                           "where sigla = 'MI'");
    EXPECT_EQ(row[0]["ID_SETOR_INDUSTRIA"].asFloat(), 2);
    EXPECT_EQ(row[0]["ID_MOTIVO_BLOQUEIO"].asFloat(), 3);

    // EUA already has a sector and a motive stored, so turning the option off has something to
    // clear.
    altera("EUA");
    set("GERAR_PRODUCAO_BLOQUEADA", 0.0);
    grava();
    for (const char* name : {"ID_SETOR_INDUSTRIA", "ID_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO", "CODIGO_SETOR_INDUSTRIA",
                             "CODIGO_MOTIVO_BLOQUEIO", "DESCRICAO_SETOR_INDUSTRIA", "DESCRICAO_MOTIVO_BLOQUEIO"})
        EXPECT_TRUE(f(name).isNull()) << name;
    auto eua = query(db(), "select id_setor_industria, id_motivo_bloqueio, observacao_bloqueio from vorna_pec.destino_abate "
                           "where sigla = 'EUA'");
    for (const char* name : {"ID_SETOR_INDUSTRIA", "ID_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO"})
        EXPECT_TRUE(eua[0][name].isNull()) << name;
}

// The row and its links are saved as one. A good row, a good link edit and one bad link are saved
// together, and none of the three may remain in the database.
TEST_P(SaveRules, ALinkThatCannotBeStoredKeepsTheRowPendingAndStoresNeither) {
    altera("MI");
    const double id = f("ID_DESTINO_ABATE").asFloat();
    set("DESCRICAO", "Mercado Interno alterado");
    ASSERT_TRUE(lista.locate("SIGLA_PROCEDENCIA", db::Value("CHN")));
    lista.edit();
    lista.fieldByName("PERMITIR").setAsFloat(1);
    lista.post();
    const double before = count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", id}});
    // Besides the number of links, the number of permitted ones is kept, since a surviving edit of
    // CHN would change only this total.
    const double permitted = count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 "
                                   "and permitir = 1", {{"", id}});
    lista.last();
    lista.edit();
    // Without its own key the link is stored as a new row instead of updating an existing one.
    lista.fieldByName("ID_DESTINO_ABATE_PROCEDENCIA").clear();
    lista.fieldByName("ID_DESTINO_PROCEDENCIA").setAsFloat(999999);  // no such origin: the insert fails
    lista.post();
    // The database error of a link arrives as a message plus the silent abort, unlike an error on
    // the row itself, which reaches the caller as db::DbError.
    gravaRecusado();
    ASSERT_EQ(scripted_.entries().size(), 1);
    EXPECT_EQ(scripted_.entries()[0].kind, MessageKind::WarningBox);
    // Only the fixed heading is compared; the text after the \r is left open.
    EXPECT_TRUE(scripted_.entries()[0].text.startsWith("Problemas ao salvar procedências do Destino Abate.\r"))
        << scripted_.entries()[0].text.toStdString();
    EXPECT_EQ(query(db(), "select descricao from vorna_pec.destino_abate where sigla = 'MI'")[0]["DESCRICAO"].asString(),
              "Mercado Interno");
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", id}}), before);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and permitir = 1",
                    {{"", id}}),
              permitted);
    EXPECT_EQ(f("DESCRICAO").asString(), "Mercado Interno alterado");  // the user's edit is still there
    EXPECT_TRUE(MainTable.editing());

    // Corrected and saved again: row and links together.
    carregaProcedencias(lista, id);
    // The reload dropped the broken link and the earlier CHN edit along with it, so the permission
    // has to be set again.
    ASSERT_TRUE(lista.locate("SIGLA_PROCEDENCIA", db::Value("CHN")));
    lista.edit();
    lista.fieldByName("PERMITIR").setAsFloat(1);
    lista.post();
    // No altera is needed: the failed save left MI in edit state with its new description.
    grava();
    EXPECT_EQ(query(db(), "select descricao from vorna_pec.destino_abate where sigla = 'MI'")[0]["DESCRICAO"].asString(),
              "Mercado Interno alterado");
    EXPECT_EQ(count("select permitir from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and "
                    "id_destino_procedencia = :2",
                    {{"", id}, {"", idOf("CHN")}}),
              1);
}

// The opposite failure: the links are fine and the row is refused. The error must come through as
// db::DbError, and no link change may stay behind.
TEST_P(SaveRules, ARowTheDatabaseRefusesStoresNoLinks) {
    hostdb::prepareAccountingInconsistencies(db());
    altera("MI");
    const double id = f("ID_DESTINO_ABATE").asFloat();
    const double permitted = count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 "
                                   "and permitir = 1", {{"", id}});
    // Every link is set to permitted, so any that got stored would raise the total compared below.
    for (lista.first(); !lista.eof(); lista.next()) {
        lista.edit();
        lista.fieldByName("PERMITIR").setAsFloat(1);
        lista.post();
    }
    set("DESCRICAO", "Recusado");
    EXPECT_THROW(grava(), db::DbError);
    EXPECT_TRUE(MainTable.editing());
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and permitir = 1",
                    {{"", id}}),
              permitted);
    EXPECT_EQ(query(db(), "select descricao from vorna_pec.destino_abate where sigla = 'MI'")[0]["DESCRICAO"].asString(),
              "Mercado Interno");
}

// Odd positions, counted from 1, need one of the letters V, C, U, O or N and even positions a
// semicolon. The check goes on after a bad position, so one text can give several warnings.
TEST_P(SaveRules, TheAcceptedClassesCheckShowsOneWarningPerBadPosition) {
    struct Case {
        const char* text;
        bool ok;
        std::vector<std::string> messages;
    };
    // An empty text and a trailing semicolon are accepted, a lowercase letter is not. In ";V"
    // position 1 holds a semicolon instead of a letter and position 2 a letter instead of a
    // semicolon, hence two warnings.
    const Case cases[] = {
        {"V;C;U", true, {}},
        {"V", true, {}},
        {"", true, {}},
        {"V;", true, {}},
        {"V,C", false, {"Atenção! Caracter na posição 2 inválido, é necessário informar \";\" "}},
        {"VC", false, {"Atenção! Caracter na posição 2 inválido, é necessário informar \";\" "}},
        {";V", false,
         {"Atenção! Caracter na posição 1 inválido, é necessário informar os Valores \"V;C;U;O;N\"",
          "Atenção! Caracter na posição 2 inválido, é necessário informar \";\" "}},
        {"v", false, {"Atenção! Caracter na posição 1 inválido, é necessário informar os Valores \"V;C;U;O;N\""}},
        {"V;X", false, {"Atenção! Caracter na posição 3 inválido, é necessário informar os Valores \"V;C;U;O;N\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        scripted_.clear();
        EXPECT_EQ(validaColunaClassificacaoChile(QString::fromUtf8(c.text)), c.ok);
        // Stops the case here if the number of warnings differs, since the loop below indexes by
        // the expected ones.
        ASSERT_EQ(scripted_.entries().size(), static_cast<qsizetype>(c.messages.size()));
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(scripted_.entries()[static_cast<qsizetype>(i)].kind, MessageKind::Warning);
            EXPECT_EQ(scripted_.entries()[static_cast<qsizetype>(i)].text.toStdString(), c.messages[i]);
        }
    }
}

// An empty class list passes the format check on its own; it is refused at save time only because
// the link demands the Chile classification.
TEST_P(SaveRules, ARequiredChileClassificationNeedsClasses) {
    const double links = count("select count(*) from vorna_pec.destino_abate_procedencia where exige_classificacao_chile = 1");
    altera("MI");
    lista.first();
    lista.edit();
    lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").setAsFloat(1);
    lista.fieldByName("CLASSIFICACOES_PERMITIDAS").clear();
    lista.post();
    gravaRecusado();
    ASSERT_EQ(scripted_.entries().size(), 1);
    EXPECT_EQ(scripted_.entries()[0].kind, MessageKind::WarningBox);
    EXPECT_EQ(scripted_.entries()[0].text.toStdString(), "Informe a Classificação Chile!");
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where exige_classificacao_chile = 1"), links);
}

TEST_P(SaveRules, TheListFiltersBySituationAndTypeAndOrdersByPriorityNullsLast) {
    // Gives one active row no priority, so the ordering of nulls can be seen at the end of the
    // test.
    session_->execute("update vorna_pec.destino_abate set prioridade = null where sigla = 'RU'");
    struct Case {
        double tipo, ativo;
        const char* onlyType;
    };
    for (const Case& c : {Case{0, 1, "D"}, Case{1, 1, "P"}, Case{2, 1, nullptr}, Case{1, 0, "P"}}) {
        abreLista(c.tipo, c.ativo);
        // The expected number comes from a direct query with the same filter, so it follows the
        // demo data.
        const double expected =
            count(std::string("select count(*) from vorna_pec.destino_abate where ativo = :1") +
                      (c.onlyType ? std::string(" and tipo_destino = '") + c.onlyType + "'" : std::string()),
                  {{"", c.ativo}});
        EXPECT_EQ(MainTable.recordCount(), expected) << c.tipo << "/" << c.ativo;
        // Equal totals could hide a wrong row, so each one is also checked against the filter.
        for (MainTable.first(); !MainTable.eof(); MainTable.next()) {
            EXPECT_EQ(f("ATIVO").asFloat(), c.ativo);
            if (c.onlyType) {
                EXPECT_EQ(f("TIPO_DESTINO").asString(), c.onlyType);
            }
            EXPECT_EQ(f("DESCRICAO_TIPO").asString(), f("TIPO_DESTINO").asString() == "D" ? "Destino" : "Procedência");
        }
    }
    abreLista(2, 1);
    std::string previous;
    for (MainTable.first(); !MainTable.eof(); MainTable.next()) {
        // recNo counts from 1, so this is the last row. It leaves the loop before the comparison
        // below, because an empty priority would be smaller than the previous one.
        if (MainTable.recNo() == MainTable.recordCount()) {
            EXPECT_EQ(f("SIGLA").asString(), "RU");  // no priority: last
            break;
        }
        // Priorities are compared as text, which follows the numbers only when they have the same
        // width: "08" comes before "10", but "8" would come after it.
        EXPECT_GE(f("PRIORIDADE").asString(), previous);
        previous = f("PRIORIDADE").asString();
    }
    ASSERT_TRUE(MainTable.locate("SIGLA", db::Value("EUA")));
    // Sector and motive details are already there after opening the list, without any save having
    // looked them up.
    EXPECT_EQ(f("DESCRICAO_SETOR_INDUSTRIA").asString(), "Garantia da Qualidade");
    EXPECT_EQ(f("CODIGO_MOTIVO_BLOQUEIO").asFloat(), 4);
    ASSERT_TRUE(MainTable.locate("SIGLA", db::Value("UE")));
    EXPECT_EQ(f("DESC_TEMPO_PARADA_LOTE").asString(), "07:30");
    EXPECT_EQ(f("DESCRICAO_MOTIVO").asString(), "Cronologia fora da faixa exigida");
    // text() gives the display form set up by afterOpen: a decimal comma, two places for the pH
    // and three for the weight, with no thousands separator.
    EXPECT_EQ(f("LIMITE_PH").text(), "5,80");
    EXPECT_EQ(f("QTDE_MAXIMA_KG_LOTE").text(), "18000,000");
}

// Creates the tests for each backend; parameterised tests do not run without such an
// instantiation.
VORNA_FOR_EACH_BACKEND(SaveRules);

}  // namespace
}  // namespace vorna::destination::test
