// What the child grids and the list show after a refusal or an insert,
// through the whole screen: each grid row and the list row compared with
// what the test's own connection reads.
#include "tests/destination/screen_fixture.h"

#include "framework/erro.h"
#include "platform/ui/grid/table_view.h"
#include "tests/support/keys.h"

#include <QRadioButton>

#include <map>
#include <vector>

namespace vorna::destination::test {
namespace {

using ui::MessageKind;

class StoredRowsScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        if (IsSkipped()) return;
        list_ = &abreModeless();
        list_->grbTipo->button(2)->click();  // destinations and origins
    }
    void altera(const char* sigla, std::function<void(TF_DestinoAbateDetalhe&)> script) {
        ASSERT_TRUE(seleciona(*list_, sigla)) << sigla;
        naDetalhe(std::move(script));
        list_->B_Altera->click();
        EXPECT_EQ(runner_.pending(), 0);
        EXPECT_TRUE(runner_.leftOpen().isEmpty()) << runner_.leftOpen().join("|").toStdString();
    }
    // The error form, the next time one is shown: its text goes to `texto`.
    void naTelaDeErro(QString& texto) {
        runner_.queue([&texto](ui::Form& form) {
            EXPECT_EQ(form.objectName(), "F_Erro");
            if (auto* erro = qobject_cast<framework::TF_Erro*>(&form)) texto = erro->memoText();
            form.close();
        });
    }
    std::string descricao(const char* sigla) {
        return query(db(), "select descricao from vorna_pec.destino_abate where sigla = :1", {{"", std::string(sigla)}})[0]
            ["DESCRICAO"]
                .asString();
    }
    // The countries this destination holds, by code, as stored.
    std::map<double, int> paisesGravados(double idDestino) {
        std::map<double, int> ticks;
        for (auto& r : query(db(), "select p.codigo_pais, (select count(*) from vorna_pec.destino_abate_pais dp "
                                   "where dp.id_pais = p.id_pais and dp.id_destino_abate = :1) n from vorna_fis.pais p",
                             {{"", idDestino}}))
            ticks[r["CODIGO_PAIS"].asFloat()] = r["N"].asFloat() > 0 ? 1 : 0;
        return ticks;
    }
    // The countries as the grid's check boxes show them, by code.
    static std::map<double, int> paisesNaTela(TF_DestinoAbateDetalhe& d) {
        std::map<double, int> ticks;
        auto& q = d.Q_Paises;
        QAbstractItemModel* model = d.grdPaisesDestino->model();
        for (int row = 0; row < q.rowCount(); ++row)
            ticks[q.valueAt(row, q.fieldByName("CODIGO_PAIS").index()).asFloat()] =
                model->index(row, 2).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
        return ticks;
    }

    TF_DestinoAbate* list_ = nullptr;
};

TEST_P(StoredRowsScreen, ARefusedCountryInSelectAllOrInvertIsShownUnticked) {
    struct Case {
        const char* name;
        std::function<ui::SpeedButton*(TF_DestinoAbateDetalhe&)> button;
    };
    const Case cases[] = {
        {"select all", [](TF_DestinoAbateDetalhe& d) { return d.btnSelecionarTodosPaises; }},
        {"invert", [](TF_DestinoAbateDetalhe& d) { return d.btnInverterPaisesSelecionado; }},
    };
    const double hk = idOf("HK");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only China stays held (by CN): the loop stops at it.
        db().execute("delete from vorna_pec.destino_abate_pais where id_pais <> 60");
        ASSERT_EQ(count("select count(*) from vorna_pec.destino_abate_pais where id_destino_abate = :1", {{"", hk}}), 0);
        scripted_.clear();
        QString erro;
        std::map<double, int> naTela;
        double linhaAtual = 0;
        altera("HK", [&](TF_DestinoAbateDetalhe& d) {
            d.PageControl1->setActivePage(d.tsPaises);
            ASSERT_TRUE(d.Q_Paises.active());
            naTelaDeErro(erro);
            c.button(d)->click();
            naTela = paisesNaTela(d);
            linhaAtual = d.Q_Paises.fieldByName("CODIGO_PAIS").asFloat();
            d.close();
        });
        EXPECT_TRUE(erro.contains(QStringLiteral("País China vinculado ao Destino CN"))) << erro.toStdString();
        const std::map<double, int> gravados = paisesGravados(hk);
        EXPECT_EQ(gravados.at(156), 0);
        EXPECT_GT(count("select count(*) from vorna_pec.destino_abate_pais where id_destino_abate = :1", {{"", hk}}), 0)
            << "the countries before China are stored";
        EXPECT_EQ(naTela, gravados) << "the grid shows what is stored";
        EXPECT_EQ(linhaAtual, 156) << "on the refused country";
    }
}

TEST_P(StoredRowsScreen, ANewDestinationIsStoredBeforeItsFirstCountry) {
    struct Case {
        const char* name;
        const char* sigla;
        bool semLayout;  // a label printed without its layout: the new row is refused
    };
    const Case cases[] = {{"a complete destination", "NOVP", false}, {"a label without its layout", "NOVL", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_.clear();
        const double destinos = count("select count(*) from vorna_pec.destino_abate");
        const double links = count("select count(*) from vorna_pec.destino_abate_pais");
        bool paginaVazia = false;
        double idNovo = 0;
        QStringList mensagensAoMarcar;
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            idNovo = d.MainTable->fieldByName("ID_DESTINO_ABATE").asFloat();
            digita(d.edtSigla, QString::fromLatin1(c.sigla));
            digita(d.edtDescricao, QStringLiteral("Destino dos paises"));
            if (c.semLayout) {
                d.PageControl1->setActivePage(d.tsRastreabilidadeDesossa);
                clica(d.DBCheckBox7);
            }
            d.PageControl1->setActivePage(d.tsPaises);
            if (c.semLayout) {
                paginaVazia = !d.Q_Paises.active() && d.grdPaisesDestino->model()->rowCount() == 0;
                mensagensAoMarcar = scripted_.texts();
                scripted_.queueAnswer(ui::mrNo);  // the new row is not kept
                d.close();
                return;
            }
            ASSERT_TRUE(d.Q_Paises.locate("CODIGO_PAIS", db::Value(192.0)));
            QAbstractItemModel* model = d.grdPaisesDestino->model();
            const QModelIndex cuba = model->index(d.Q_Paises.currentRow(), 2);
            d.grdPaisesDestino->setCurrentIndex(cuba);
            model->setData(cuba, Qt::Checked, Qt::CheckStateRole);
            mensagensAoMarcar = scripted_.texts();
            d.B_Grava->click();
        });
        list_->B_Novo->click();
        if (!c.semLayout) {
            EXPECT_TRUE(mensagensAoMarcar.isEmpty()) << mensagensAoMarcar.join("|").toStdString();
            EXPECT_EQ(idOf(c.sigla), idNovo);
            EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_pais dp, vorna_fis.pais p where "
                            "p.id_pais = dp.id_pais and p.codigo_pais = 192 and dp.id_destino_abate = :1",
                            {{"", idNovo}}),
                      1);
        } else {
            EXPECT_EQ(mensagensAoMarcar,
                      QStringList{QStringLiteral("O Layout para etiqueta não foi informado! Por favor, verifique! ")});
            EXPECT_TRUE(paginaVazia) << "no other row's countries to tick";
            EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate"), destinos);
            EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_pais"), links);
        }
    }
}


VORNA_FOR_EACH_BACKEND(StoredRowsScreen);

}  // namespace
}  // namespace vorna::destination::test
