// A destination saved through the detail form while another workstation, a
// real process of its own, works on the same rows: the server choosing this
// save as a deadlock's victim while it writes the origin links, and an origin
// of the form's list deleted between opening and saving. What was stored is
// read through the test's own connection.
#include "tests/destination/screen_fixture.h"
#include "tests/support/workstation_process.h"

#include "platform/ui/grid/banded_table_view.h"
#include "platform/ui/languages.h"

#include <map>
#include <string>

namespace vorna::destination::test {
namespace {

using vorna::test::WorkstationProcess;

class SaveBetweenWorkstations : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (IsSkipped()) return;
        abreModeless();
    }
    void TearDown() override {
        ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
        ScreenTest::TearDown();
    }

    std::unique_ptr<WorkstationProcess> outraEstacao() {
        auto outra = std::make_unique<WorkstationProcess>(VORNA_WORKSTATION_PROGRAM, scratch_->url());
        EXPECT_EQ(outra->answer(), "ready");
        return outra;
    }
    // The user's language, for the screen and for the database's messages.
    void idioma(int language) {
        ui::languageDispatcher().setActiveLanguage(language);
        db::EngineSession::get().attach(handle_)->execute("BEGIN VORNA.PKG_VORNA.SET_IDIOMA(:idioma); END;",
                                                          {{"idioma", double(language), db::FieldType::Float}});
    }
    // "Permitir" of an origin's row, clicked as the user does: the cell, then Space.
    static void alterna(TF_DestinoAbateDetalhe& d, const char* sigla) {
        d.PageControl1->selectPage(d.tsHabilitacoesPermitidas);
        auto& lista = d.cdsDestinoProcedencia;
        ASSERT_TRUE(lista.locate("SIGLA_PROCEDENCIA", db::Value(std::string(sigla)))) << sigla;
        const int linha = lista.currentRow();
        d.grdProcedencias->setFocus();
        d.grdProcedencias->setCurrentIndex(d.grdProcedencias->model()->index(linha, 2));
        QTest::keyClick(d.grdProcedencias, Qt::Key_Space);
    }
    // "Permitir" of each origin as the grid holds it, by Sigla.
    static std::map<std::string, int> naTela(TF_DestinoAbateDetalhe& d) {
        std::map<std::string, int> marcas;
        auto& lista = d.cdsDestinoProcedencia;
        for (int r = 0; r < lista.rowCount(); ++r)
            marcas[lista.valueAt(r, lista.fieldByName("SIGLA_PROCEDENCIA").index()).asString()] =
                static_cast<int>(lista.valueAt(r, lista.fieldByName("PERMITIR").index()).asFloat());
        return marcas;
    }
    // "Permitir" of each stored link of a destination, by the origin's Sigla.
    std::map<std::string, int> gravadas(double idDestino) {
        std::map<std::string, int> marcas;
        for (auto& r : query(db(),
                             "select p.sigla, l.permitir from vorna_pec.destino_abate_procedencia l, "
                             "vorna_pec.destino_abate p where p.id_destino_abate = l.id_destino_procedencia "
                             "and l.id_destino_abate = :1",
                             {{"", idDestino}}))
            marcas[r["SIGLA"].asString()] = static_cast<int>(r["PERMITIR"].asFloat());
        return marcas;
    }
    std::string descricao(const char* sigla) {
        return query(db(), "select descricao from vorna_pec.destino_abate where sigla = :1", {{"", std::string(sigla)}})
            .at(0)["DESCRICAO"]
            .asString();
    }
};

// The other workstation holds the link the save writes last; once the save
// waits for it, it asks for the destinations' table, which the save holds
// for its row. The server ends one of them: this save, which has waited
// longer and looks for the deadlock first. Released at once to the other,
// the table keeps the save's next attempt waiting until the other lets go
// of it (a row lock would let the retry race the other for the row and
// deadlock again). The save runs again, untold, and stores the user's
// edits; only when every attempt is refused does the user hear of it, in
// the user's language, the edits still on the form for "&Grava".
TEST_P(SaveBetweenWorkstations, ADeadlockWhileWritingTheOriginLinksIsRetried) {
    if (GetParam() == db::BackendKind::Sqlite)
        GTEST_SKIP() << "SQLite takes the whole database's write lock when a save begins (BEGIN IMMEDIATE): another "
                        "writer waits for the whole save or gives up, so no save is ever a deadlock's victim halfway";
    struct Case {
        const char* name;
        int deadlocks;  // how many times the other workstation closes the cycle
        int language;
        const char* shown;  // the error form's text; null: no message at all
    };
    const Case cases[] = {
        {"one deadlock: the second attempt stores", 1, ui::LanguageDispatcher::Portuguese, nullptr},
        {"every attempt refused", 3, ui::LanguageDispatcher::Spanish,
         "La operación entró en conflicto con la de otro usuario y fue cancelada. Inténtelo de nuevo."},
    };
    const double ue = idOf("UE");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        idioma(c.language);
        scripted_.clear();
        const std::string novaDescricao = std::string("Uniao Europeia ") + std::to_string(c.deadlocks);
        std::map<std::string, int> esperadas = gravadas(ue);
        auto outra = outraEstacao();
        QString erro;
        int escritas = 0, origens = 0;
        altera("UE", [&](TF_DestinoAbateDetalhe& d) {
            digita(d.edtDescricao, QString::fromStdString(novaDescricao));
            alterna(d, "CHN");
            esperadas["CHN"] = 1 - esperadas["CHN"];
            ASSERT_EQ(naTela(d), esperadas);
            // The save writes the links in the list's order: the last row's last.
            auto& lista = d.cdsDestinoProcedencia;
            origens = lista.rowCount();
            ASSERT_GE(origens, 2);
            const double ultimo =
                lista.valueAt(origens - 1, lista.fieldByName("ID_DESTINO_ABATE_PROCEDENCIA").index()).asFloat();
            outra->send("begin");
            outra->send("run update vorna_pec.destino_abate_procedencia set permitir = permitir "
                        "where id_destino_abate_procedencia = " +
                        std::to_string(static_cast<std::int64_t>(ultimo)));
            ASSERT_EQ(outra->answer(), "ok");
            ASSERT_EQ(outra->answer(), "ok 1");
            for (int i = 0; i < c.deadlocks; ++i) {
                outra->send("await-waiter 30");
                outra->send("savepoint ciclo");
                outra->send("run lock table vorna_pec.destino_abate in share mode");
                outra->send("rollback-to ciclo");
            }
            outra->send("rollback");
            if (c.shown) naTelaDeErro(erro);
            const int antes = counted_->runsOf("#7731");
            d.B_Grava->click();
            escritas = counted_->runsOf("#7731") - antes;
            for (int i = 0; i < c.deadlocks; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(outra->answer(), "ok") << "this save never waited for the other workstation";
                EXPECT_EQ(outra->answer(), "ok");
                EXPECT_EQ(outra->answer(), "ok 0") << "the other workstation was the victim";
                EXPECT_EQ(outra->answer(), "ok");
            }
            EXPECT_EQ(outra->answer(), "ok");
            if (!c.shown) return;
            // The edits are still on the form: the next "&Grava" stores them.
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.edtDescricao->text().toStdString(), novaDescricao);
            EXPECT_EQ(naTela(d), esperadas);
            EXPECT_NE(descricao("UE"), novaDescricao);
            d.B_Grava->click();
        });
        EXPECT_EQ(outra->finish(), 0);
        // Each attempt wrote the links up to the last one, where it was refused.
        EXPECT_EQ(escritas, origens * std::min(c.deadlocks + 1, 3));
        EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
        if (c.shown) {
            EXPECT_EQ(erro.toStdString(), c.shown);
        } else {
            EXPECT_FALSE(runner_.shown().contains(QStringLiteral("F_Erro"))) << runner_.shown().join("|").toStdString();
        }
        EXPECT_EQ(descricao("UE"), novaDescricao);
        EXPECT_EQ(gravadas(ue), esperadas);
    }
}

// Between opening the form and saving, another workstation deletes an origin
// of the list. The save stores nothing and says so in the user's words; the
// list is read again without that origin, the user's other ticks and the
// header as the user left them, and the next "&Grava" stores them all.
TEST_P(SaveBetweenWorkstations, AnOriginDeletedMeanwhileLeavesTheListAndTheNextSaveStoresTheRest) {
    idioma(ui::LanguageDispatcher::English);
    // An origin no destination links to yet: the one the other workstation deletes.
    db().execute("insert into vorna_pec.destino_abate (id_destino_abate, sigla, descricao, tipo_destino, prioridade, "
                 "classificacao_rastreabilidade) values (vorna_pec.sq_destino_abate.nextval, 'TMP', "
                 "'Procedência passageira', 'P', '08', 'PASSAGEIRA')");
    const double ue = idOf("UE");
    const double tmp = idOf("TMP");
    ASSERT_GT(tmp, 0);
    const std::map<std::string, int> antes = gravadas(ue);
    ASSERT_EQ(antes.count("TMP"), 0u);
    ASSERT_EQ(antes.at("ORG"), 1);
    ASSERT_EQ(antes.at("CHN"), 0);
    const std::string descricaoAntes = descricao("UE");
    const std::string novaDescricao = "Uniao Europeia revista";
    auto outra = outraEstacao();
    std::map<std::string, int> esperadas;
    altera("UE", [&](TF_DestinoAbateDetalhe& d) {
        digita(d.edtDescricao, QString::fromStdString(novaDescricao));
        alterna(d, "TMP");
        alterna(d, "CHN");
        alterna(d, "ORG");
        esperadas = naTela(d);
        ASSERT_EQ(esperadas.at("TMP"), 1);
        esperadas.erase("TMP");
        ASSERT_EQ(esperadas.at("CHN"), 1);
        ASSERT_EQ(esperadas.at("ORG"), 0);

        outra->send("run delete from vorna_pec.destino_abate where id_destino_abate = " +
                    std::to_string(static_cast<std::int64_t>(tmp)));
        ASSERT_EQ(outra->answer(), "ok 1");

        QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(scripted_.entries().size(), 1) << scripted_.texts().join("|").toStdString();
        EXPECT_EQ(scripted_.entries()[0].kind, ui::MessageKind::Warning);
        EXPECT_EQ(scripted_.entries()[0].text,
                  "An origin in the list no longer exists: another user deleted it. The list was read again, keeping "
                  "your ticks on the origins that remain; save again to finish.");
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(gravadas(ue), antes) << "nothing of the refused save is stored";
        EXPECT_EQ(descricao("UE"), descricaoAntes);
        EXPECT_EQ(naTela(d), esperadas) << "the list read again, the user's ticks kept";
        EXPECT_EQ(d.edtDescricao->text().toStdString(), novaDescricao);

        scripted_.clear();
        d.B_Grava->click();
        EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
    });
    EXPECT_FALSE(runner_.shown().contains(QStringLiteral("F_Erro"))) << runner_.shown().join("|").toStdString();
    EXPECT_EQ(descricao("UE"), novaDescricao);
    EXPECT_EQ(gravadas(ue), esperadas);
    EXPECT_EQ(outra->finish(), 0);
}

VORNA_FOR_EACH_BACKEND(SaveBetweenWorkstations);

}  // namespace
}  // namespace vorna::destination::test
