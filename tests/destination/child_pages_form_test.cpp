// The child pages inside the detail form: the countries ticked in the grid,
// the buttons of the lists and of the Chile grid, the log button.
#include "tests/destination/detail_form_fixture.h"

#include "destination/detalhe_log.h"
#include "destination/main_table.h"
#include "destination/u_destino_abate_detalhe.h"

#include "platform/db/dataset/field.h"
#include "platform/ui/grid/table_view.h"
#include "platform/ui/testing/scripted_modal.h"

namespace vorna::destination::test {
namespace {

using ui::MessageKind;

// The tests act through the grid models and buttons of the open detail form, then read the tables
// back with count(), so a pass covers both the widget's handling and the row stored.
class ChildPagesForm : public DetailFormTest {
protected:
    // Ticks a country's box in the grid as a click does.
    void marcaPais(const char* nome, bool marcado) {
        auto* view = dynamic_cast<ui::TableView*>(form->grdPaisesDestino);
        ASSERT_NE(view, nullptr);
        // Locating the country moves the dataset's cursor, and currentRow() then gives the grid
        // row to tick. A missing name stops the helper here, before some other country's box is
        // touched.
        ASSERT_TRUE(form->Q_Paises.locate("DESCRICAO", db::Value(std::string(nome)))) << nome;
        const QModelIndex cell = view->model()->index(form->Q_Paises.currentRow(), 2);
        view->setCurrentIndex(cell);
        view->model()->setData(cell, marcado ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    // Joins through the country table so that tests can pass the country code, such as 192 for
    // Cuba, instead of the internal id. The result is 1 when the link is stored and 0 when it is
    // not.
    double linksPais(double idDestino, double codigoPais) {
        return count("select count(*) from vorna_pec.destino_abate_pais dp, vorna_fis.pais p "
                     "where p.id_pais = dp.id_pais and p.codigo_pais = :1 and dp.id_destino_abate = :2",
                     {{"", codigoPais}, {"", idDestino}});
    }
};

TEST_P(ChildPagesForm, CountriesTickedInTheGrid) {
    abre("HK");
    form->PageControl1->selectPage(form->tsPaises);
    // The page's change handler is called directly, and the countries query must be active before
    // marcaPais can locate a row in it.
    form->PageControl1Change(nullptr);
    ASSERT_TRUE(form->Q_Paises.active());
    const double hk = idOf("HK");
    marcaPais("Cuba", true);
    // Nothing is saved or posted by the test between the tick and this count, so the tick itself
    // must have written the link.
    EXPECT_EQ(linksPais(hk, 192), 1) << "stored at once";
    EXPECT_TRUE(scripted_.texts().isEmpty());
    marcaPais("Cuba", false);
    EXPECT_EQ(linksPais(hk, 192), 0);
    // China already belongs to destination CN, so ticking it for HK must be refused: one error, no
    // link row, the cursor still on China and its box back at 0.
    marcaPais("China", true);
    ASSERT_EQ(scripted_.count(MessageKind::Error), 1);
    EXPECT_TRUE(scripted_.texts().value(0).startsWith(QStringLiteral("Operação não permitida! País China vinculado ao Destino CN")));
    EXPECT_EQ(linksPais(hk, 156), 0);
    EXPECT_EQ(form->Q_Paises.fieldByName("DESCRICAO").asString(), "China");
    EXPECT_EQ(form->Q_Paises.fieldByName("SELECIONADO").asFloat(), 0) << "unticked again";
}

TEST_P(ChildPagesForm, ButtonsOfTheListsAndOfTheChileGrid) {
    abre("UE");
    form->b_SelecionarTodos->Click();
    auto& lista = form->cdsDestinoProcedencia;
    for (lista.first(); !lista.eof(); lista.next()) EXPECT_EQ(lista.fieldByName("PERMITIR").asFloat(), 1);
    form->b_DesmarcarTodos->Click();
    for (lista.first(); !lista.eof(); lista.next()) EXPECT_EQ(lista.fieldByName("PERMITIR").asFloat(), 0);
    // Hiding the form and cancelling the main table's edit leaves nothing of UE open when CHL is
    // loaded next.
    form->hide();
    MainTable.cancel();

    abre("CHL");
    EXPECT_TRUE(form->btnAddClassif->isEnabled());
    EXPECT_TRUE(form->btnExcluiClassi->isEnabled());
    MainTable.fieldByName("UTILIZA_CLASSIFICACAO_CHILE").setAsString("0");
    // Setting the field from code is not a click on the check box, so its handler is run by hand
    // to make the buttons and the grid follow the new value.
    form->DBCheckBox14Click(nullptr);
    EXPECT_FALSE(form->btnAddClassif->isEnabled());
    EXPECT_FALSE(form->btnAltClassif->isEnabled());
    EXPECT_FALSE(form->btnExcluiClassi->isEnabled());
    EXPECT_TRUE(form->grdClassificacaoChile->readOnly());
    // Back to 1 because the delete button, disabled at 0, is needed below.
    MainTable.fieldByName("UTILIZA_CLASSIFICACAO_CHILE").setAsString("1");
    form->DBCheckBox14Click(nullptr);
    const double rows = count("select count(*) from vorna_pec.destino_abate_class_carcaca where id_destino_abate = :1",
                              {{"", idOf("CHL")}});
    // The answer has to be queued before the click, since the deletion asks for confirmation while
    // the click is still being handled.
    scripted_.queueAnswer(ui::mrYes);
    form->btnExcluiClassi->Click();
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_class_carcaca where id_destino_abate = :1",
                    {{"", idOf("CHL")}}),
              rows - 1);

    // "&Log Ponto Controle" opens the log for the list's row.
    QString titulo;
    // Queued ahead of the click for the same reason: the callback runs while the log is shown,
    // copies its title and closes it.
    modal_.queue([&](ui::Form& shown) {
        titulo = shown.windowTitle();
        shown.close();
    });
    form->B_LogPontoControle->Click();
    EXPECT_EQ(titulo, QStringLiteral("Log de Alteração das Siglas do Ponto de Controle 1"));
    EXPECT_EQ(form->B_LogPontoControle->text(), QStringLiteral("&Log Ponto Controle"));
}

TEST_P(ChildPagesForm, IdentificationEditedInTheGridIsWrittenAtOnce) {
    abre("EUR");
    ASSERT_TRUE(form->qryPontoControle.active());
    auto* view = dynamic_cast<ui::TableView*>(form->grdPontoControle);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(form->qryPontoControle.locate("SIGLA", db::Value(std::string("NR"))));
    const QModelIndex sigla = view->model()->index(form->qryPontoControle.currentRow(), 0);
    EXPECT_FALSE(view->model()->flags(sigla) & Qt::ItemIsEditable) << "the code itself is read only";
    const QModelIndex cell = view->model()->index(form->qryPontoControle.currentRow(), 2);
    view->setCurrentIndex(cell);
    view->model()->setData(cell, QStringLiteral("NR-GRADE"), Qt::EditRole);
    // Posts the row if the grid left it in edit. The count below then finds the new text without
    // any save of the destination.
    form->qryPontoControle.checkBrowseMode();
    EXPECT_EQ(count("select count(*) from vorna_pec.sigla_ident_rastreabilidade "
                    "where id_destino_procedencia = :1 and identificacao_sigla = 'NR-GRADE'",
                    {{"", idOf("EUR")}}),
              1);
    // No cached change may remain, or a later save would have this row to write again.
    EXPECT_FALSE(form->qryPontoControle.updatesPending());
}

TEST_P(ChildPagesForm, AcceptedClassesTypedInTheOriginsGrid) {
    abre("CL");
    auto* view = dynamic_cast<ui::TableView*>(form->grdProcedencias);
    ASSERT_NE(view, nullptr);
    auto& lista = form->cdsDestinoProcedencia;
    ASSERT_TRUE(lista.locate("SIGLA_PROCEDENCIA", db::Value(std::string("CHL"))));
    ASSERT_EQ(lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").asFloat(), 1);
    // Types into column 4 of whichever row the list is on and returns what the field holds
    // afterwards, so one comparison tells accepted, converted and reverted text apart.
    const auto digita = [&](const char* texto) {
        const QModelIndex cell = view->model()->index(lista.currentRow(), 4);
        view->setCurrentIndex(cell);
        scripted_.clear();
        view->model()->setData(cell, QString::fromUtf8(texto), Qt::EditRole);
        return lista.fieldByName("CLASSIFICACOES_PERMITIDAS").asString();
    };
    EXPECT_EQ(digita("v;c"), "V;C") << "forced to upper case and accepted";
    // Two classes need the semicolon between them: "VC" is refused, and the field keeps "V;C" from
    // the call before.
    EXPECT_EQ(digita("VC"), "V;C") << "refused: the text reverts";
    EXPECT_EQ(scripted_.count(MessageKind::Warning), 1);
    EXPECT_EQ(digita(";V"), "V;C");
    EXPECT_EQ(scripted_.count(MessageKind::Warning), 2);
    // A row whose "Exige" is not ticked keeps its text.
    ASSERT_TRUE(lista.locate("SIGLA_PROCEDENCIA", db::Value(std::string("EUR"))));
    // This row must not require the classification, otherwise the unchanged text below would prove
    // nothing about the lock.
    ASSERT_NE(lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").asFloat(), 1);
    const std::string antes = lista.fieldByName("CLASSIFICACOES_PERMITIDAS").asString();
    EXPECT_EQ(digita("V"), antes);
}

// A TEST_P suite has no runs until it is instantiated with parameters; this supplies the backends
// for the tests above.
VORNA_FOR_EACH_BACKEND(ChildPagesForm);

}  // namespace
}  // namespace vorna::destination::test
