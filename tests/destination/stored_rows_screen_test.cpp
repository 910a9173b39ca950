// What the child grids and the list show after a refusal or an insert,
// through the whole screen: each grid row and the list row compared with
// what the test's own connection reads.
#include "tests/destination/screen_fixture.h"

#include "platform/ui/grid/table_view.h"
#include "tests/support/keys.h"

#include <QRadioButton>

#include <map>
#include <vector>

namespace vorna::destination::test {
namespace {

using ui::MessageKind;

// The helpers below come in pairs: paisesGravados reads the tables and paisesNaTela reads the
// grid, both as a map from CODIGO_PAIS to 1 or 0, so a single EXPECT_EQ compares the whole grid
// and a failure prints both sides. A detail form exists just while its callback runs, so the tests
// copy what they need into locals there and check them afterwards.
class StoredRowsScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check the next
        // line would open the list on a database that was not set up.
        if (IsSkipped()) return;
        abreModeless().grbTipo->button(2)->click();  // destinations and origins
    }
    // The sigla must be stored: the first row is taken without looking whether there is one.
    std::string descricao(const char* sigla) {
        return query(db(), "select descricao from vorna_pec.destino_abate where sigla = :1", {{"", std::string(sigla)}})[0]
            ["DESCRICAO"]
                .asString();
    }
    // The countries this destination holds, by code, as stored.
    std::map<double, int> paisesGravados(double idDestino) {
        // The count is a subquery, not a join, so a country without a link still comes back, with
        // 0. Both maps therefore have the same keys when the grid lists every country, and at(156)
        // finds China even when it is not held.
        std::map<double, int> ticks;
        for (auto& r : query(db(), "select p.codigo_pais, (select count(*) from vorna_pec.destino_abate_pais dp "
                                   "where dp.id_pais = p.id_pais and dp.id_destino_abate = :1) n from vorna_fis.pais p",
                             {{"", idDestino}}))
            ticks[r["CODIGO_PAIS"].asFloat()] = r["N"].asFloat() > 0 ? 1 : 0;
        return ticks;
    }
    // The countries as the grid's check boxes show them, by code.
    static std::map<double, int> paisesNaTela(TF_DestinoAbateDetalhe& d) {
        // The code comes from the dataset and the tick from the grid's model, matched by row
        // number, so the two must keep the same row order. Column 2 holds the check box; a state
        // other than Qt::Checked counts as 0.
        std::map<double, int> ticks;
        auto& q = d.Q_Paises;
        QAbstractItemModel* model = d.grdPaisesDestino->model();
        for (int row = 0; row < q.rowCount(); ++row)
            ticks[q.valueAt(row, q.fieldByName("CODIGO_PAIS").index()).asFloat()] =
                model->index(row, 2).data(Qt::CheckStateRole).toInt() == Qt::Checked ? 1 : 0;
        return ticks;
    }
};

// China (id_pais 60, codigo_pais 156) belongs to CN, so ticking it for HK is refused. Both buttons
// must then leave the grid equal to the table: the countries before China ticked and stored, China
// itself unticked and current.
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
        // The delete above also clears what the previous case stored for HK. With HK holding
        // nothing, "invert" has to tick the same countries as "select all", and one set of
        // expectations serves both.
        ASSERT_EQ(count("select count(*) from vorna_pec.destino_abate_pais where id_destino_abate = :1", {{"", hk}}), 0);
        scripted_.clear();
        QString erro;
        std::map<double, int> naTela;
        double linhaAtual = 0;
        altera("HK", [&](TF_DestinoAbateDetalhe& d) {
            d.PageControl1->selectPage(d.tsPaises);
            ASSERT_TRUE(d.Q_Paises.active());
            // Set up before the click, because the refusal is shown while click() is still
            // running.
            naTelaDeErro(erro);
            c.button(d)->click();
            naTela = paisesNaTela(d);
            linhaAtual = d.Q_Paises.fieldByName("CODIGO_PAIS").asFloat();
            d.close();
        });
        EXPECT_TRUE(erro.contains(QStringLiteral("País China vinculado ao Destino CN"))) << erro.toStdString();
        const std::map<double, int> gravados = paisesGravados(hk);
        EXPECT_EQ(gravados.at(156), 0);
        // Guards the comparison below: had the click stored nothing, a grid without ticks would
        // equal an empty table and prove little.
        EXPECT_GT(count("select count(*) from vorna_pec.destino_abate_pais where id_destino_abate = :1", {{"", hk}}), 0)
            << "the countries before China are stored";
        EXPECT_EQ(naTela, gravados) << "the grid shows what is stored";
        EXPECT_EQ(linhaAtual, 156) << "on the refused country";
    }
}

// A row becomes unwritable because its quality is deleted between being chosen and being written.
// The test follows that row through a refused "add", a refused save and a correction, and counts
// stored rows at each stage to see when something is really written.
TEST_P(StoredRowsScreen, ARefusedChileRowStaysApartAndStopsTheSave) {
    db().execute("insert into vorna_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) values (90, 'Qualidade de teste')");
    const double chl = idOf("CHL");
    const auto gravadas = [&] {
        return count("select count(*) from vorna_pec.destino_abate_class_carcaca where id_destino_abate = :1", {{"", chl}});
    };
    // Matches the shape of the two rows this test ends up writing: quality 2 or 3, no id_idade,
    // 'V'. The demo data may already hold such rows, so the result is compared with the count
    // taken beforehand.
    const auto soQualidade = [&] {
        return count("select count(*) from vorna_pec.destino_abate_class_carcaca where id_destino_abate = :1 and "
                     "id_qualidade_carcaca in (2, 3) and id_idade is null and classificacao_qualidade = 'V'",
                     {{"", chl}});
    };
    const double antes = gravadas();
    const double soQualidadeAntes = soQualidade();
    const std::string descricaoAntes = descricao("CHL");
    QString recusa, recusaGrava;
    bool pendente = false, abertaAposGrava = false;
    double gravadasDurante = -1;
    std::string descricaoDurante;
    altera("CHL", [&](TF_DestinoAbateDetalhe& d) {
        d.PageControl2->selectPage(d.tsClassificacaoChile);
        ui::BandedTableView& g = *d.grdClassificacaoChile;
        auto& q = d.Q_ClassChile;
        // A row of the quality alone, typed into the grid.
        const auto linhaDeQualidade = [&](const char* codigo) {
            g.setFocus();
            g.setFocusedColumn(g.column(7));
            vorna::testing::typeText(d, codigo);
            vorna::testing::pressKey(d, Qt::Key_Return);
            // currentRow() is read after the typing, so 'V' lands in the row that has just
            // received the code. The lambda stops here with the row still unwritten; the next
            // click on btnAddClassif or B_Grava is what writes it.
            g.model()->setData(g.model()->index(q.currentRow(), 9), QStringLiteral("V"), Qt::EditRole);
        };
        d.btnAddClassif->click();
        linhaDeQualidade("90");
        // Checked while quality 90 still exists, so that a later refusal can be put down to the
        // delete and not to a code that was not accepted.
        ASSERT_EQ(q.fieldByName("ID_QUALIDADE_CARCACA").asFloat(), 90);
        // Another user removes the quality before the row is written.
        db().execute("delete from vorna_pec.qualidade_carcaca where id_qualidade_carcaca = 90");
        naTelaDeErro(recusa);
        // Adding a row first has to write the pending one. As that is refused, no second row may
        // open: the dataset must still be in Insert with quality 90.
        d.btnAddClassif->click();
        pendente = q.state() == db::DataSetState::Insert && q.fieldByName("ID_QUALIDADE_CARCACA").asFloat() == 90;
        gravadasDurante = gravadas();

        // The save stops at the row that cannot be written.
        digita(d.edtDescricao, QStringLiteral("Chile com linha recusada"));
        naTelaDeErro(recusaGrava);
        d.B_Grava->click();
        abertaAposGrava = d.isVisible();
        // Read while the form is still open, before the correction. The new description must not
        // reach the table while one of the child rows is refused.
        descricaoDurante = descricao("CHL");

        // Corrected, it is written, and so are the rows after it.
        g.setFocus();
        g.setFocusedColumn(g.column(7));
        vorna::testing::typeText(d, "2");
        vorna::testing::pressKey(d, Qt::Key_Return);
        // The pending row now has quality 2 in place of 90, so this click writes it and opens a
        // fresh row for quality 3, which B_Grava writes in turn.
        d.btnAddClassif->click();
        linhaDeQualidade("3");
        d.B_Grava->click();
    });
    EXPECT_FALSE(recusa.isEmpty());
    EXPECT_TRUE(pendente) << "the refused row stays open with the user's values";
    EXPECT_EQ(gravadasDurante, antes);
    EXPECT_FALSE(recusaGrava.isEmpty()) << "the save says why it stops";
    EXPECT_TRUE(abertaAposGrava);
    EXPECT_EQ(descricaoDurante, descricaoAntes);
    // One row written by the add button and one by the save. The refused attempts must leave no
    // extra row: with 4 rows before, 6 are expected. The next line checks that both are the rows
    // typed here.
    EXPECT_EQ(gravadas(), antes + 2);
    EXPECT_EQ(soQualidade(), soQualidadeAntes + 2);
    EXPECT_EQ(descricao("CHL"), "Chile com linha recusada");

    // Shown again, the grid holds exactly the stored rows.
    int linhas = -1;
    altera("CHL", [&](TF_DestinoAbateDetalhe& d) {
        linhas = d.Q_ClassChile.recordCount();
        d.close();
    });
    EXPECT_EQ(linhas, gravadas());
}

// The grid writes an edited row when the user moves to another one. Here the edited NR row has
// been deleted meanwhile, so the move is refused. The edit must stay on NR until it is cancelled,
// and the next row must then be stored as usual.
TEST_P(StoredRowsScreen, ARefusedIdentificationDoesNotTakeTheNextOneWithIt) {
    const double chl = idOf("CHL");
    const auto identificacao = [&](const char* sigla) {
        auto rows = query(db(), "select identificacao_sigla from vorna_pec.sigla_ident_rastreabilidade "
                                "where id_destino_procedencia = :1 and sigla = :2",
                          {{"", chl}, {"", std::string(sigla)}});
        return rows.empty() ? std::string("<none>") : rows[0]["IDENTIFICACAO_SIGLA"].asString();
    };
    const std::string descricaoAntes = descricao("CHL");
    QString recusa, recusaGrava;
    bool pendente = false;
    std::string descricaoDurante;
    altera("CHL", [&](TF_DestinoAbateDetalhe& d) {
        d.PageControl1->selectPage(d.tsPontoControle1);
        auto& q = d.qryPontoControle;
        ASSERT_GE(q.recordCount(), 2);
        QAbstractItemModel* model = d.grdPontoControle->model();
        ASSERT_TRUE(q.locate("SIGLA", db::Value(std::string("NR"))));
        const int nr = q.currentRow();
        // Some row other than NR: row 1 when NR is row 0, otherwise row 0. The check for two
        // records above makes both exist. Its sigla is read with valueAt, which names the row, so
        // that the dataset can stay on NR.
        const int outra = nr == 0 ? 1 : 0;
        const std::string siglaOutra = q.valueAt(outra, q.fieldByName("SIGLA").index()).asString();
        // Another user removes the NR code meanwhile.
        db().execute("delete from vorna_pec.sigla_ident_rastreabilidade where id_destino_procedencia = :1 and sigla = 'NR'",
                     {{"", chl}});
        d.grdPontoControle->setCurrentIndex(model->index(nr, 2));
        model->setData(model->index(nr, 2), QStringLiteral("Novo NR"), Qt::EditRole);
        naTelaDeErro(recusa);
        // Leaving the row is what triggers the write. Afterwards the dataset must still be editing
        // with "Novo NR", although the grid was asked to go elsewhere.
        d.grdPontoControle->setCurrentIndex(model->index(outra, 2));
        pendente = q.editing() && q.fieldByName("IDENTIFICACAO_SIGLA").asString() == "Novo NR";

        digita(d.edtDescricao, QStringLiteral("Chile sem NR"));
        naTelaDeErro(recusaGrava);
        d.B_Grava->click();
        // The save meets the same pending row and must stop there, so the description is expected
        // unchanged at this point.
        descricaoDurante = descricao("CHL");

        // The user gives that one up and goes on with the next.
        q.cancel();
        d.grdPontoControle->setCurrentIndex(model->index(outra, 2));
        model->setData(model->index(outra, 2), QStringLiteral("Nova"), Qt::EditRole);
        // Moving back to the NR row writes "Nova". The check follows before B_Grava is clicked,
        // which shows that the change of row stored it and not the save.
        d.grdPontoControle->setCurrentIndex(model->index(nr, 2));
        EXPECT_EQ(identificacao(siglaOutra.c_str()), "Nova");
        // The description typed before the refused save is still in the form, and this click
        // stores it.
        d.B_Grava->click();
    });
    EXPECT_TRUE(recusa.contains(QStringLiteral("excluído por outro usuário"))) << recusa.toStdString();
    EXPECT_TRUE(pendente) << "the refused row stays open with the user's text";
    EXPECT_TRUE(recusaGrava.contains(QStringLiteral("excluído por outro usuário"))) << recusaGrava.toStdString();
    EXPECT_EQ(descricaoDurante, descricaoAntes);
    EXPECT_EQ(identificacao("NR"), "<none>");
    EXPECT_EQ(descricao("CHL"), "Chile sem NR");
}

// A country link needs a stored destination. Until the first save the grid and its button are
// disabled and a notice is shown; after it, each tick is stored by itself.
TEST_P(StoredRowsScreen, ANewDestinationsCountriesWaitForItsFirstSave) {
    const double destinos = count("select count(*) from vorna_pec.destino_abate");
    const double links = count("select count(*) from vorna_pec.destino_abate_pais");
    // Both flags start with the value that fails, so the expectations do not pass if the callback
    // is not run.
    bool gradeHabilitada = true;
    bool avisoVisivel = false;
    double idNovo = 0;
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        // The id is already there before the save; the test later checks that the stored row
        // received this same one.
        idNovo = d.MainTable->fieldByName("ID_DESTINO_ABATE").asFloat();
        digita(d.edtSigla, QStringLiteral("NOVP"));
        digita(d.edtDescricao, QStringLiteral("Destino dos paises"));
        d.PageControl1->selectPage(d.tsPaises);
        // True if either control is enabled, so one EXPECT_FALSE covers the grid and the button.
        gradeHabilitada = d.grdPaisesDestino->isEnabled() || d.btnSelecionarTodosPaises->isEnabled();
        avisoVisivel = d.lblPaisesNaoGravado->isVisible();
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate"), destinos) << "visiting stores nothing";
        d.B_Grava->click();
    });
    // The steps given to naDetalhe run inside this click, when the detail form opens; the results
    // are ready once it returns.
    list_->B_Novo->click();
    EXPECT_FALSE(gradeHabilitada);
    EXPECT_TRUE(avisoVisivel);
    EXPECT_EQ(idOf("NOVP"), idNovo);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_pais"), links);

    // Stored, its countries are ticked and stored one by one.
    ASSERT_TRUE(list_->MainTable->locate("SIGLA", db::Value("NOVP")));
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        d.PageControl1->selectPage(d.tsPaises);
        EXPECT_TRUE(d.grdPaisesDestino->isEnabled());
        EXPECT_FALSE(d.lblPaisesNaoGravado->isVisible());
        ASSERT_TRUE(d.Q_Paises.locate("CODIGO_PAIS", db::Value(192.0)));
        QAbstractItemModel* model = d.grdPaisesDestino->model();
        const QModelIndex cuba = model->index(d.Q_Paises.currentRow(), 2);
        d.grdPaisesDestino->setCurrentIndex(cuba);
        model->setData(cuba, Qt::Checked, Qt::CheckStateRole);
        // Left through B_Sair without B_Grava. The link counted below therefore comes from the
        // tick alone.
        d.B_Sair->click();
    });
    list_->B_Altera->click();
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_pais dp, vorna_fis.pais p where "
                    "p.id_pais = dp.id_pais and p.codigo_pais = 192 and dp.id_destino_abate = :1",
                    {{"", idNovo}}),
              1);
}

// After an insert the list must stand on the new row, and after one given up on the row the user
// came from. The dataset, the grid's cursor and the displayed cells are checked separately, since
// each could be right while another is stale.
TEST_P(StoredRowsScreen, ANewRowIsListedAsStoredAndStaysCurrent) {
    struct Case {
        const char* name;
        int tipoDaLista;      // grbTipo
        const char* sigla;    // null: the insert is given up
        // When true the callback switches the form to an origin and also fills in priority and
        // classification.
        bool procedencia;
        const char* tipo;     // "Tipo" shown for the new row
    };
    const Case cases[] = {
        {"a destination", 0, "NDST", false, "Destino"},
        {"an origin, both kinds listed", 2, "NORI", true, "Procedência"},
        {"given up", 0, nullptr, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_.clear();
        list_->grbTipo->button(c.tipoDaLista)->click();
        // A known starting position: the given-up case has to come back to EUA, while the other
        // two have to leave it.
        ASSERT_TRUE(seleciona(*list_, "EUA"));
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            if (!c.sigla) {
                d.close();
                return;
            }
            if (c.procedencia) clica(d.rgTipoDestino->button(1));
            digita(d.edtSigla, QString::fromLatin1(c.sigla));
            digita(d.edtDescricao, QStringLiteral("Linha nova"));
            if (c.procedencia) {
                digita(d.edtPrioridade, QStringLiteral("31"));
                digita(d.edtClassificacao, QStringLiteral("NV"));
            }
            d.B_Grava->click();
        });
        // Queued before the click because closing the detail form asks its question while
        // B_Novo->click() is still running. Cases that save get no answer queued.
        if (!c.sigla) scripted_.queueAnswer(ui::mrNo);  // the new row is not kept
        list_->B_Novo->click();
        // Questions are allowed, but an error or another kind of message fails the case even if
        // the list ends up right.
        for (const auto& e : scripted_.entries())
            EXPECT_TRUE(e.kind == MessageKind::YesNo || e.kind == MessageKind::YesNoCancel) << e.text.toStdString();
        auto& t = *list_->MainTable;
        // "NDST" and "NORI" for the saved cases, "EUA" where sigla is null.
        const std::string esperada = c.sigla ? c.sigla : "EUA";
        EXPECT_EQ(t.fieldByName("SIGLA").asString(), esperada) << "the user's position";
        const QModelIndex atual = list_->DBGrid1->currentIndex();
        ASSERT_TRUE(atual.isValid());
        EXPECT_EQ(atual.row(), t.currentRow());
        // Every column of the list row as the list's statement reads it.
        auto gravada = query(db(),
                                   "select sigla, decode(tipo_destino, 'D', 'Destino', 'Procedência') descricao_tipo "
                                   "from vorna_pec.destino_abate where sigla = :1",
                                   {{"", esperada}});
        ASSERT_EQ(gravada.size(), 1u);
        QAbstractItemModel* model = list_->DBGrid1->model();
        EXPECT_EQ(model->index(atual.row(), 0).data().toString().toStdString(), esperada);
        EXPECT_EQ(model->index(atual.row(), 2).data().toString().toStdString(), gravada[0]["DESCRICAO_TIPO"].asString());
        // Compares with a fixed text as well, so that a wrong type stored and then shown
        // faithfully is still caught. It is null for the given-up case, where the row is one from
        // the demo data.
        if (c.tipo) {
            EXPECT_EQ(model->index(atual.row(), 2).data().toString(), QString::fromUtf8(c.tipo));
        }
    }
}

VORNA_FOR_EACH_BACKEND(StoredRowsScreen);

}  // namespace
}  // namespace vorna::destination::test
