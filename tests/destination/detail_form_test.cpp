// The detail form's controls over the list's dataset: pages by type, the
// option dependencies, the type change, the code checks and the stop time.
#include "tests/destination/detail_form_fixture.h"

#include "destination/hora_minuto.h"
#include "destination/main_table.h"
#include "destination/u_destino_abate_detalhe.h"

#include "platform/db/abort.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_modal.h"

#include <QApplication>
#include <QRadioButton>
#include <QTest>

#include <cmath>

namespace vorna::destination::test {
namespace {

using ui::MessageKind;

// Works the detail form with mouse, keys and focus, and reads the outcome from MainTable's fields,
// the controls and the database. abre shows the form over a named row or an inserted one, digita
// replaces the text of an edit, and sai moves the focus away, which sets off the check of that
// edit. Messages and questions go to a scripted runner, so an answer is queued before the click
// that asks for it and the entries are cleared between steps. The HoraMinuto tests stand apart and
// check the time conversion without a form.
class DetailForm : public DetailFormTest {
protected:
    void preparaMainTable() override {
        MainTable.afterInsert = [](db::DataSet& ds) { valoresNovoDestino(ds); };
        // The base SetUp calls this method after creating the form and before opening MainTable,
        // so this handler is already in place for the first open.
        MainTable.afterOpen = [](db::DataSet& ds) { formatosMainTable(ds); };
        MainTable.beforePost = [this](db::DataSet& ds) {
            // Asked for at each post, so the rules work with the form as it is at that moment. The
            // form is reached through the fixture and must still exist then.
            auto regras = form->paraRegras();
            validaDestinoAntesDoPost(ds, &regras);
        };
        MainTable.afterPost = [this](db::DataSet&) {
            auto regras = form->paraRegras();
            gravaDestinoAposPost(MainTable, &regras);
        };
    }
    db::Field& f(const char* name) { return MainTable.fieldByName(name); }
    // Without a position QTest clicks the centre of the widget, which in a wide check box can lie
    // beyond the part that reacts. Six pixels from the left edge falls on the indicator.
    void clica(QAbstractButton* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2)); }
    // Leaves an edit the way the user does: focus elsewhere.
    void sai(QWidget* edit) {
        // The edit must hold the focus before it can lose it. Focus then goes to edtDescricao, so
        // this helper cannot test leaving that edit itself.
        edit->setFocus();
        QApplication::processEvents();
        form->edtDescricao->setFocus();
        QApplication::processEvents();
    }
    void digita(QLineEdit* edit, const QString& text) {
        // Selecting everything makes the first key replace the old text. The keys arrive one at a
        // time, as from a user, so digits such as 0730 pass through the mask of the time edit.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
};

TEST_P(DetailForm, PagesFollowTheTypeAndTheTypeIsChosenOnlyWhileInserting) {
    abre("UE");
    EXPECT_FALSE(form->rgTipoDestino->isEnabled());
    EXPECT_TRUE(form->PageControl1->tabVisible(form->tsHabilitacoesPermitidas));
    EXPECT_TRUE(form->PageControl1->tabVisible(form->tsPaises));
    EXPECT_TRUE(form->PageControl1->tabVisible(form->tsContraMarca));
    EXPECT_FALSE(form->PageControl1->tabVisible(form->tsPontoControle1));
    EXPECT_FALSE(form->PageControl2->tabVisible(form->tsClassificacaoChile));
    EXPECT_EQ(form->PageControl1->activePage(), form->tsRastreabilidadeAbate);
    EXPECT_EQ(form->cdsDestinoProcedencia.recordCount(), 7);
    // a destination never validates the carcass sex
    EXPECT_FALSE(form->DBCheckBox9->isEnabled());
    EXPECT_EQ(f("VALIDAR_SEXO_CARCACA_QUARTEIO").asFloat(), 0);
    // Both values come from the company's row in parametros; the next test shows that they are 0
    // when that row is missing.
    EXPECT_EQ(form->FLocalImpEtqRastreabilidade, 1);
    EXPECT_EQ(form->FModoClassificacaoFinal, 1);
    form->hide();
    // Ends the edit begun by abre, so that the next call does not move off a row still being
    // edited.
    MainTable.cancel();

    abre("HIL");
    EXPECT_FALSE(form->PageControl1->tabVisible(form->tsHabilitacoesPermitidas));
    EXPECT_FALSE(form->PageControl1->tabVisible(form->tsPaises));
    EXPECT_FALSE(form->PageControl1->tabVisible(form->tsContraMarca));
    EXPECT_TRUE(form->PageControl1->tabVisible(form->tsPontoControle1));
    EXPECT_TRUE(form->PageControl2->tabVisible(form->tsClassificacaoChile));
    // The list of origins linked to a destination has no use when the row is itself an origin, so
    // its dataset stays closed.
    EXPECT_FALSE(form->cdsDestinoProcedencia.active());
    EXPECT_TRUE(form->DBCheckBox9->isEnabled());
    EXPECT_TRUE(form->DBCheckBox9->isChecked());
    form->hide();
    MainTable.cancel();

    abre(nullptr);
    EXPECT_TRUE(form->rgTipoDestino->isEnabled());
    // Index 0 is the destination and index 1 the origin, stored in TIPO_DESTINO as D and P.
    EXPECT_EQ(form->rgTipoDestino->itemIndex(), 0);
}

TEST_P(DetailForm, ACompanyWithoutParametersReadsZero) {
    // The company is switched and its row deleted before abre, so the form meets the missing row
    // when it is shown.
    module_->SetEmpresa(2);
    session_->execute("delete from vorna_pec.parametros where codigo_empresa = 2");
    abre("UE");
    EXPECT_EQ(form->FLocalImpEtqRastreabilidade, 0);
    EXPECT_EQ(form->FModoClassificacaoFinal, 0);
}

TEST_P(DetailForm, OptionsEnableAndHideWhatDependsOnThem) {
    abre("UE");  // chronology, pH, lot, sampling and label all on
    EXPECT_TRUE(form->rgFormaClassificacao->isEnabled());
    EXPECT_TRUE(form->edtLimitePh->isEnabled());
    EXPECT_TRUE(form->gbCronologia->isEnabled());
    EXPECT_TRUE(form->edtTempoParada->isEnabled());
    EXPECT_TRUE(form->edtQtdeCaixaColeta->isEnabled());
    EXPECT_FALSE(form->DBEdit4->isHidden());
    EXPECT_FALSE(form->edtQuantidadeTempo->isHidden());
    // Compares the two boxes with each other, so the check holds whichever way the row has them
    // stored.
    EXPECT_TRUE(form->DBCheckBox12->isEnabled() == form->DBCheckBox11->isChecked());

    struct Case {
        const char* name;
        QCheckBox* box;
        // A function and not a value, because the state has to be read again after each click.
        std::function<bool()> dependent;  // what the box enables or shows
    };
    // edtQtdeCaixaColeta appears under both sampling and random boxes, and switching either of
    // them off disables it. The random boxes case therefore needs sampling to be on again when it
    // starts.
    const Case cases[] = {
        {"chronology source", form->DBCheckBox2, [&] { return form->rgFormaClassificacao->isEnabled(); }},
        {"pH ranges", form->DBCheckBox8, [&] { return form->edtMinimoPhMaturado->isEnabled(); }},
        {"chronology range", form->ckCronologia,
         [&] { return form->edtMotivoCronologia->isEnabled() && form->btnMotivo->isEnabled(); }},
        {"lot separation", form->chkControleSeparacao,
         [&] { return form->edtQtdeMaximaLote->isEnabled() && form->chkControleLotePorOP->isEnabled(); }},
        {"sampling", form->chkUtilizaColetaLote,
         [&] { return form->chkPrimeiraCaixa->isEnabled() && form->edtQtdeCaixaColeta->isEnabled(); }},
        {"random boxes", form->chkColetaAleatoria, [&] { return form->edtQtdeCaixaColeta->isEnabled(); }},
        {"maturation hours", form->DBCheckBox6, [&] { return form->edtQuantidadeTempo->isHidden() == false; }},
        {"shipping mark", form->chkContraMarca, [&] { return form->edtVolumeMaximo->isEnabled(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool before = c.box->isChecked();
        clica(c.box);
        // Proves that the click reached the box. If it had missed, the comparison below could pass
        // with nothing changed.
        EXPECT_NE(c.box->isChecked(), before);
        EXPECT_EQ(c.dependent(), c.box->isChecked());
        // The second click tests the opposite direction and also puts the option back for the
        // cases that follow.
        clica(c.box);
        EXPECT_EQ(c.dependent(), c.box->isChecked());
    }
    EXPECT_EQ(f("EXIGENCIA_CRONOLOGIA").asFloat(), 1);

    // Hidden label layout and maturation hours are emptied.
    clica(form->DBCheckBox7);
    EXPECT_TRUE(form->DBEdit4->isHidden());
    EXPECT_TRUE(form->b_Layout->isHidden());
    // Hiding the edit also empties its field, so a layout cannot be stored for an option that is
    // off. Showing it again below does not bring the old value back.
    EXPECT_TRUE(f("LAYOUT_ETIQUETA").isNull());
    clica(form->DBCheckBox7);
    EXPECT_FALSE(form->DBEdit4->isHidden());
    EXPECT_TRUE(form->DBEdit4->text().isEmpty());
    clica(form->DBCheckBox6);
    EXPECT_TRUE(f("QUANTIDADE_TEMPO").isNull());

    // Without the signature check the automatic downgrade is off.
    if (!form->DBCheckBox11->isChecked()) clica(form->DBCheckBox11);
    // The box reacts only while DBCheckBox11 is checked, hence the step before. A single click has
    // to give 1, so the test counts on the box starting unchecked.
    clica(form->DBCheckBox12);
    EXPECT_EQ(f("REBAIXA_PROCEDENCIA_LOTE_AUT").asFloat(), 1);
    clica(form->DBCheckBox11);
    EXPECT_FALSE(form->DBCheckBox12->isEnabled());
    // Disabling the box is not enough: its field must fall from 1 to 0, or the post would still
    // store the downgrade.
    EXPECT_EQ(f("REBAIXA_PROCEDENCIA_LOTE_AUT").asFloat(), 0);
}

TEST_P(DetailForm, BlockedProductionLocksAndClearsItsFields) {
    abre("EUA");
    EXPECT_FALSE(form->edtSetorResponsavel->isReadOnly());
    EXPECT_TRUE(form->btnSetorResponsavel->isEnabled());
    EXPECT_EQ(form->edtDescricaoSetor->text(), "Garantia da Qualidade");
    // The fields were open for input until now, so this click switches the option off.
    clica(form->ckbGerarProducaoBloqueada);
    EXPECT_TRUE(form->edtSetorResponsavel->isReadOnly());
    EXPECT_TRUE(form->edtMotivoBloqueio->isReadOnly());
    EXPECT_FALSE(form->btnSetorResponsavel->isEnabled());
    EXPECT_FALSE(form->btnMotivoBloqueio->isEnabled());
    // Looks at the dataset and not only at the controls, because the fields are what a post
    // stores.
    for (const char* name : {"CODIGO_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA", "CODIGO_MOTIVO_BLOQUEIO",
                             "DESCRICAO_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO"})
        EXPECT_TRUE(f(name).isNull()) << name;
    EXPECT_TRUE(form->edtDescricaoSetor->text().isEmpty());
    // F3 with the button disabled opens nothing and changes nothing
    form->edtSetorResponsavel->setFocus();
    QTest::keyClick(form->edtSetorResponsavel, Qt::Key_F3);
    EXPECT_TRUE(f("CODIGO_SETOR_INDUSTRIA").isNull());
}

TEST_P(DetailForm, CodeChecksOnLeavingTheirFields) {
    abre("EUA");
    // An edit on a page that is not in front cannot take the focus, and sai would then set off no
    // check.
    form->PageControl1->selectPage(form->tsRastreabilidadeDesossa);
    // sector: an inactive one warns, empties description and key, keeps the code
    digita(form->edtSetorResponsavel, "70");
    sai(form->edtSetorResponsavel);
    // Stops the test when the count is wrong, since entries()[0] is read next and must exist.
    ASSERT_EQ(scripted_.entries().size(), 1);
    EXPECT_EQ(scripted_.entries()[0].kind, MessageKind::Warning);
    EXPECT_EQ(scripted_.entries()[0].text, "Setor Responsável inválido ou não esta ativo no Sistema!");
    EXPECT_TRUE(f("ID_SETOR_INDUSTRIA").isNull());
    EXPECT_TRUE(f("DESCRICAO_SETOR_INDUSTRIA").isNull());
    EXPECT_EQ(f("CODIGO_SETOR_INDUSTRIA").asFloat(), 70);
    // an active one fills both
    scripted_.clear();
    digita(form->edtSetorResponsavel, "30");
    sai(form->edtSetorResponsavel);
    EXPECT_TRUE(scripted_.entries().isEmpty());
    // Code and key differ: the typed code 30 belongs to the sector with key 3.
    EXPECT_EQ(f("ID_SETOR_INDUSTRIA").asFloat(), 3);
    EXPECT_EQ(f("DESCRICAO_SETOR_INDUSTRIA").asString(), "Miúdos");
    // empty: cleared without a message
    form->edtSetorResponsavel->setFocus();
    form->edtSetorResponsavel->selectAll();
    // digita with an empty text would send no key and leave the old code in place, so the
    // selection is removed with Backspace.
    QTest::keyClick(form->edtSetorResponsavel, Qt::Key_Backspace);
    sai(form->edtSetorResponsavel);
    EXPECT_TRUE(scripted_.entries().isEmpty());
    EXPECT_TRUE(f("ID_SETOR_INDUSTRIA").isNull());
    EXPECT_TRUE(f("DESCRICAO_SETOR_INDUSTRIA").isNull());
    // blocking motive of another type
    digita(form->edtMotivoBloqueio, "6");
    sai(form->edtMotivoBloqueio);
    ASSERT_EQ(scripted_.entries().size(), 1);
    EXPECT_EQ(scripted_.entries()[0].text, "Motivo Bloqueio inválido ou não esta ativo no Sistema!");
    EXPECT_TRUE(f("ID_MOTIVO_BLOQUEIO").isNull());
    scripted_.clear();
    digita(form->edtMotivoBloqueio, "2");
    sai(form->edtMotivoBloqueio);
    EXPECT_EQ(f("ID_MOTIVO_BLOQUEIO").asFloat(), 2);

    // chronology motive: a missing one empties the code too
    EXPECT_FALSE(form->edtMotivoCronologia->isEnabled());
    // The edit is disabled until this option is on, and a disabled edit takes neither focus nor
    // keys.
    clica(form->ckCronologia);
    EXPECT_TRUE(form->edtMotivoCronologia->isEnabled());
    digita(form->edtMotivoCronologia, "XYZ");
    sai(form->edtMotivoCronologia);
    ASSERT_EQ(scripted_.entries().size(), 1);
    EXPECT_EQ(scripted_.entries()[0].text, "Motivo desclassificação inválido ou não esta ativo no Sistema!");
    // Differs from the sector check above, where the refused code 70 stayed in its field.
    EXPECT_TRUE(f("MOTIVO_DESCLASS_CRONOLOGIA").isNull());
    EXPECT_TRUE(f("DESCRICAO_MOTIVO").isNull());
    // the code is looked up as typed: the register holds "DIA"
    scripted_.clear();
    digita(form->edtMotivoCronologia, "dia");
    sai(form->edtMotivoCronologia);
    ASSERT_EQ(scripted_.entries().size(), 1);
    EXPECT_TRUE(f("MOTIVO_DESCLASS_CRONOLOGIA").isNull());
    scripted_.clear();
    digita(form->edtMotivoCronologia, "DIA");
    sai(form->edtMotivoCronologia);
    EXPECT_TRUE(scripted_.entries().isEmpty());
    EXPECT_EQ(f("MOTIVO_DESCLASS_CRONOLOGIA").asString(), "DIA");
    EXPECT_EQ(f("DESCRICAO_MOTIVO").asString(), "D.I.A. divergente da GTA");

    // layout: an inactive one is only reported
    clica(form->DBCheckBox7);
    // DBEdit4 takes input only while it is shown, which the click just before brings about.
    digita(form->DBEdit4, "6");
    sai(form->DBEdit4);
    ASSERT_EQ(scripted_.entries().size(), 1);
    EXPECT_EQ(scripted_.entries()[0].kind, MessageKind::Error);
    EXPECT_EQ(scripted_.entries()[0].text, "O Layout (6) encontra-se inativo! Por favor, verifique! ");
    // The check reports the inactive layout but neither refuses nor empties the code.
    EXPECT_EQ(f("LAYOUT_ETIQUETA").asFloat(), 6);
    // The message does not pull the focus back to the layout edit; it stays where sai put it.
    EXPECT_TRUE(form->edtDescricao->hasFocus());
}

TEST_P(DetailForm, TheStopTimeIsTypedAsHoursAndStoredInDays) {
    abre("CN");  // 01:30 stored
    form->PageControl1->selectPage(form->tsRastreabilidadeDesossa);
    // The field holds a fraction of a day: 1.5 hours / 24 = 0.0625.
    EXPECT_EQ(form->edtTempoParada->text(), "01:30");
    struct Case {
        const char* typed;
        bool refused;
        double days;
    };
    // 0730 is 7.5 hours, and 7.5 / 24 = 0.3125. The hour 24 in 2400 and the minute 60 in 1060 are
    // refused, and the field keeps the last accepted value, so both expect 0.3125 again and must
    // follow 0730. 2359 gives 1439 / 1440, about 0.9993.
    const Case cases[] = {{"0730", false, 0.3125}, {"2400", true, 0.3125}, {"1060", true, 0.3125}, {"2359", false, 23.0 / 24 + 59.0 / 1440}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        scripted_.clear();
        digita(form->edtTempoParada, c.typed);
        sai(form->edtTempoParada);
        if (c.refused) {
            ASSERT_EQ(scripted_.entries().size(), 1);
            EXPECT_EQ(scripted_.entries()[0].text, "Atenção! Hora Inválida. Por favor verifique.");
        } else {
            EXPECT_TRUE(scripted_.entries().isEmpty());
        }
        // The expected value for 2359 is a sum of two fractions that binary numbers hold only
        // approximately, so a small tolerance is allowed.
        EXPECT_NEAR(f("TEMPO_PARADA_LOTE").asFloat(), c.days, 1e-12);
    }
}

TEST(HoraMinuto, ConvertsHoursAndMinutesToAFractionOfADay) {
    // Hours count as 1/24 and minutes as 1/1440 of a day: 7/24 + 30/1440 = 0.3125.
    EXPECT_DOUBLE_EQ(horaMinutoParaDias("07:30"), 0.3125);
    EXPECT_DOUBLE_EQ(horaMinutoParaDias("01:30"), 0.0625);
    EXPECT_DOUBLE_EQ(horaMinutoParaDias("00:00"), 0);
    EXPECT_DOUBLE_EQ(horaMinutoParaDias("ab:cd"), 0);
    // One unreadable part makes the whole result 0, and the seven hours are not kept. A result of
    // 0 therefore does not tell midnight from unreadable text.
    EXPECT_DOUBLE_EQ(horaMinutoParaDias("07:xx"), 0);
    EXPECT_DOUBLE_EQ(horaMinutoParaDias(""), 0);
    EXPECT_TRUE(horaMinutoValida("23:59"));
    // Hours end at 23 and minutes at 59, so midnight can be written only as 00:00.
    EXPECT_FALSE(horaMinutoValida("24:00"));
    EXPECT_FALSE(horaMinutoValida("10:60"));
    EXPECT_FALSE(horaMinutoValida("99:99"));
}

TEST(HoraMinuto, TheMasksBlanksAreReadAsZerosAndALoneHourDigitAsUnits) {
    // A single hour digit counts as units in either place, so 1_ and _1 both become 01. Minute
    // digits keep their place: 3_ is 30 and _3 is 03. The range is not checked here: 9_:60 becomes
    // 09:60, and minutes of 60 are left for horaMinutoValida to refuse.
    const struct {
        const char* shown;
        const char* normalised;
    } cases[] = {{"1_:30", "01:30"}, {"_1:30", "01:30"}, {"__:30", "00:30"}, {"07:3_", "07:30"},
                 {"07:_3", "07:03"}, {"__:__", "00:00"}, {"12:34", "12:34"}, {"9_:60", "09:60"}};
    for (const auto& c : cases) EXPECT_EQ(horaMinutoNormalizada(QString::fromLatin1(c.shown)), c.normalised) << c.shown;
}

TEST_P(DetailForm, ChangingToOriginAsksBeforeRemovingStoredLinks) {
    const double mi = idOf("MI");
    const double links = count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", mi}});
    // The question concerns stored links, so without them the test would prove nothing.
    ASSERT_GT(links, 0);
    abre("MI");
    form->rgTipoDestino->setEnabled(true);  // as while inserting
    scripted_.queueAnswer(ui::mrNo);
    // The question runs inside this click, so the answer No is already queued.
    clica(form->rgTipoDestino->button(1));
    ASSERT_EQ(scripted_.entries().size(), 1);
    EXPECT_EQ(scripted_.entries()[0].kind, MessageKind::YesNo);
    EXPECT_EQ(scripted_.entries()[0].caption, ".:: Confirmação ::.");
    EXPECT_EQ(scripted_.entries()[0].text,
              "Existem relacionamentos de Procedências para o Destino \"MI\".\rDeseja remover esses relacionamentos para continuar?");
    EXPECT_EQ(f("TIPO_DESTINO").asString(), "D");
    // The click itself had moved the selection to index 1. Answering No has to bring back the
    // radio group as well as the field and the pages.
    EXPECT_EQ(form->rgTipoDestino->itemIndex(), 0);
    EXPECT_TRUE(form->PageControl1->tabVisible(form->tsHabilitacoesPermitidas));
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", mi}}), links);

    scripted_.clear();
    scripted_.queueAnswer(ui::mrYes);
    // This click can ask again only because the refusal put the selection back on index 0.
    clica(form->rgTipoDestino->button(1));
    EXPECT_EQ(f("TIPO_DESTINO").asString(), "P");
    EXPECT_TRUE(form->PageControl1->tabVisible(form->tsPontoControle1));
    EXPECT_TRUE(form->DBCheckBox9->isEnabled());
    // The removal waits for the save: no transaction is held meanwhile, and
    // another workstation still reads every link.
    EXPECT_FALSE(MainTable.database().inTransaction());
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", mi}}), links);
}

TEST_P(DetailForm, TheControlPointPageOfANewOriginStoresNothingAndSaysWhy) {
    abre(nullptr);
    // A row not yet stored has no stored links, so no question is expected and no answer is
    // queued.
    form->rgTipoDestino->button(1)->click();
    f("SIGLA").setAsString("PN");
    f("PRIORIDADE").setAsString("20");
    f("CLASSIFICACAO_RASTREABILIDADE").setAsString("PN");
    // The key is filled before the row is stored, which lets the query below look for exactly this
    // row.
    const double id = f("ID_DESTINO_ABATE").asFloat();
    form->PageControl1->selectPage(form->tsPontoControle1);
    // Opening the page must not post the row just to give the control points a parent, so a cancel
    // would still leave nothing behind.
    EXPECT_EQ(MainTable.state(), db::DataSetState::Insert);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate where id_destino_abate = :1", {{"", id}}), 0);
    // A closed query and an open but empty one both pass; recordCount is read only when the query
    // is active.
    EXPECT_FALSE(form->qryPontoControle.active() && form->qryPontoControle.recordCount() > 0);
    EXPECT_FALSE(form->grdPontoControle->isEnabled());
    // isVisible is true only when the form is shown and this page is in front, so the check relies
    // on selectPage above.
    EXPECT_TRUE(form->lblPontoControleNaoGravado->isVisible());
}

// Concerns only the TEST_P cases; the HoraMinuto tests are plain TESTs and run once.
VORNA_FOR_EACH_BACKEND(DetailForm);

}  // namespace
}  // namespace vorna::destination::test
