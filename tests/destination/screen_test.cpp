// The whole screen as the host opens it: the module loaded, its session
// adopted, the list form from the entry point and the detail form through
// the list's commands, real widgets on the offscreen platform.
#include "tests/destination/screen_fixture.h"

#include "framework/pesquisa_global5.h"
#include "destination/destino_abate_sql.h"
#include "platform/ui/languages.h"

#include <QRadioButton>

#include <set>

namespace vorna::destination::test {
namespace {

using hostdb::test::query;
using hostdb::test::scalar;
using ui::MessageKind;

// Gives these tests a suite name of their own, which the backend instantiation at the end of the
// file needs.
class Screen : public ScreenTest {};

// The low byte of the argument selects the kind of showing: 0 and 256 (0x100) both have a zero low
// byte and open a modeless list. A second call adds a form and leaves the first one open.
TEST_P(Screen, ModelessCallsKeepEveryListAndTheNewestIsReferenced) {
    setRelogioLocal([] { return db::DateTime{db::DateTime::now().days + 1}; });  // a day off: not checked
    Ex_F_DestinoAbate(0);
    // The second call moves F_DestinoAbate to the new form, so the first is remembered here. A
    // QPointer turns null when its form is destroyed, which lets the assertion below prove that
    // both are alive.
    QPointer<TF_DestinoAbate> first = F_DestinoAbate;
    Ex_F_DestinoAbate(256);  // low byte zero: modeless
    QPointer<TF_DestinoAbate> second = F_DestinoAbate;
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.data(), second.data());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(runner_.shown().isEmpty());
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
    // The global reference to the detail form follows the newest list as well, not the one opened
    // first.
    EXPECT_EQ(F_DestinoAbateDetalhe.data(), second->detalhe());
    // closing only hides it
    second->close();
    EXPECT_TRUE(second);
    EXPECT_FALSE(second->isVisible());
}

// With argument 1 the call compares the local clock with the server's before showing anything.
// Within three hours the list runs modally; beyond that a warning takes its place. Either way the
// form is gone when the call returns.
TEST_P(Screen, AModalShowingChecksTheClocksAndFreesTheForm) {
    struct Case {
        const char* name;
        // Negative when the server is ahead: -179 puts the local clock 2 h 59 min behind the
        // server.
        double localMinusServerMinutes;
        bool shown;
    };
    for (const Case& c : {Case{"server 2 h 59 min ahead", -179, true}, Case{"server 3 h 1 min behind", 181, false},
                          Case{"server 3 h 1 min ahead", -181, false}}) {
        SCOPED_TRACE(c.name);
        scripted_.clear();
        // DateTime counts in days and a day has 1440 minutes. 179 minutes give about 0.1243 and
        // 181 give about 0.1257, on either side of the three-hour limit of 0.125.
        const double offset = c.localMinusServerMinutes / 1440.0;
        // The offset is added to the time at the moment of the call. The minute of distance from
        // the limit leaves room for the time that passes between reading the two clocks.
        setRelogioLocal([offset] { return db::DateTime{db::DateTime::now().days + offset}; });
        // -1 tells a script that did not run from a list that opened empty.
        int rows = -1;
        // The rows are counted inside the script because the form is freed before the call
        // returns. The refused cases queue nothing, since no form may appear.
        if (c.shown) runner_.queue([&rows](ui::Form& form) {
            rows = static_cast<TF_DestinoAbate&>(form).MainTable->recordCount();
            form.close();
        });
        Ex_F_DestinoAbate(1);
        EXPECT_FALSE(F_DestinoAbate);  // freed in both cases
        if (c.shown) {
            EXPECT_EQ(rows, count("select count(*) from vorna_pec.destino_abate where ativo = 1 and tipo_destino = 'D'"));
            EXPECT_TRUE(scripted_.entries().isEmpty());
        } else {
            ASSERT_EQ(scripted_.entries().size(), 1);
            EXPECT_EQ(scripted_.entries()[0].kind, MessageKind::WarningBox);
            EXPECT_EQ(scripted_.entries()[0].text, "Data/hora do servidor é muito diferente do computador local.");
        }
    }
    // One entry for the three cases: the two refused ones showed no form at all.
    EXPECT_EQ(runner_.shown(), QStringList{"F_DestinoAbate"});
    // Exactly three hours still agrees, in both directions. 0.125 and the values around 10 are
    // exact in binary, so rounding does not blur the limit.
    EXPECT_TRUE(relogiosConferem(db::DateTime{10}, db::DateTime{10.125}));
    EXPECT_TRUE(relogiosConferem(db::DateTime{10}, db::DateTime{9.875}));
}

// In grbTipo the buttons are destinations, origins and both; in rdgSituacao they are active and
// inactive. The expected counts come from the test's own connection, not from the list's
// statement.
TEST_P(Screen, TheRadioGroupsFilterTheListAndWidenTheDescription) {
    TF_DestinoAbate& list = abreModeless();
    auto& t = *list.MainTable;
    EXPECT_EQ(t.recordCount(), count("select count(*) from vorna_pec.destino_abate where ativo = 1 and tipo_destino = 'D'"));
    // With active rows the description takes the wide form and columns 3 and 4 are hidden.
    // Inactive rows show those two, and the description shrinks to 259 to make room.
    EXPECT_EQ(list.DBGrid1->column(1)->width(), 464);
    EXPECT_FALSE(list.DBGrid1->column(3)->visible());
    list.grbTipo->button(1)->click();
    EXPECT_EQ(t.recordCount(), count("select count(*) from vorna_pec.destino_abate where ativo = 1 and tipo_destino = 'P'"));
    list.rdgSituacao->button(1)->click();
    EXPECT_EQ(t.recordCount(), count("select count(*) from vorna_pec.destino_abate where ativo = 0 and tipo_destino = 'P'"));
    EXPECT_EQ(list.DBGrid1->column(1)->width(), 259);
    EXPECT_TRUE(list.DBGrid1->column(3)->visible());
    EXPECT_TRUE(list.DBGrid1->column(4)->visible());
    EXPECT_EQ(t.fieldByName("USUARIO_DESATIVACAO").asString(), "ADMIN");
    list.rdgSituacao->button(0)->click();
    list.grbTipo->button(2)->click();
    EXPECT_EQ(t.recordCount(), count("select count(*) from vorna_pec.destino_abate where ativo = 1"));
    EXPECT_FALSE(list.DBGrid1->column(4)->visible());
}

// The "Tipo" column speaks the user's language, and a filter on it finds
// what is shown.
TEST_P(Screen, TheTypeColumnInTheUsersLanguage) {
    struct Case {
        int language;
        const char* destino;
        const char* procedencia;
    };
    // Portuguese comes last on purpose of order: the dispatcher stays on it when the loop ends,
    // and later tests expect that language.
    const Case cases[] = {{ui::LanguageDispatcher::English, "Destination", "Origin"},
                          {ui::LanguageDispatcher::Spanish, "Destino", "Procedencia"},
                          {ui::LanguageDispatcher::Portuguese, "Destino", "Procedência"}};
    TF_DestinoAbate& list = abreModeless();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedencia);
        ui::languageDispatcher().setActiveLanguage(c.language);
        // From the second round on, button 2 is already checked, and clicking a checked radio
        // button changes nothing. Going through button 0 makes the list read again with the new
        // language.
        list.grbTipo->button(0)->click();
        list.grbTipo->button(2)->click();  // both kinds, read again
        auto& t = *list.MainTable;
        std::set<std::string> shown;
        // recNo() counts from 1 and the grid's model from 0, so record 1 is row 0. Column 2 is the
        // type.
        for (t.first(); !t.eof(); t.next())
            shown.insert(list.DBGrid1->model()->index(t.recNo() - 1, 2).data().toString().toStdString());
        // The set folds repeated texts, so equality means that both kinds are present and that no
        // third text, such as one left in the previous language, is shown.
        EXPECT_EQ(shown, (std::set<std::string>{c.destino, c.procedencia}));
        // The translated text has to be in the dataset itself and not just painted by the grid,
        // because a filter compares field values.
        ASSERT_TRUE(t.locate("TIPO_DESTINO", db::Value(std::string("P"))));
        EXPECT_EQ(t.fieldByName("DESCRICAO_TIPO").asString(), c.procedencia);
    }
}

// Each show reads the list once, with the radio groups' choice, and shows
// what a separate reading of the same statement gives: the rows in their
// order, the widths and columns of that choice, the commands enabled.
TEST_P(Screen, EachShowReadsTheListOnceAndShowsItsRows) {
    // The walk leaves the dataset at its end, so it is put back on the first row before the
    // widgets are used again.
    auto shown = [](TF_DestinoAbate& list) {
        std::vector<double> ids;
        for (list.MainTable->first(); !list.MainTable->eof(); list.MainTable->next())
            ids.push_back(list.MainTable->fieldByName("ID_DESTINO_ABATE").asFloat());
        list.MainTable->first();
        return ids;
    };
    // Runs the list's own statement on the test's connection. The counting backend wraps the
    // module's connection alone, so these readings do not disturb the run counts. Type 0 stands
    // for destinations, the choice the list opens with.
    auto listed = [this](double ativo) {
        std::vector<double> ids;
        for (const auto& row : query(db(), std::string(module_sql::kDestinoAbateLista),
                                     {{"ativo", ativo, db::FieldType::Float},
                                      {"tipo", 0.0, db::FieldType::Float},
                                      {"texto_destino", db::Value(std::string("Destino")), db::FieldType::Text},
                                      {"texto_procedencia", db::Value(std::string("Procedência")), db::FieldType::Text}}))
            ids.push_back(row.at("ID_DESTINO_ABATE").asFloat());
        return ids;
    };
    // A hidden column counts as 0, so one comparison covers both the widths and which columns are
    // visible.
    auto widths = [](TF_DestinoAbate& list) {
        std::vector<int> w;
        for (int i = 0; i < list.DBGrid1->columnCount(); ++i)
            w.push_back(list.DBGrid1->column(i)->visible() ? list.DBGrid1->column(i)->width() : 0);
        return w;
    };
    const std::string lista = "descricao_tipo";  // only the list's statement names it

    TF_DestinoAbate& list = abreModeless();
    // The opening, including the events processed after it, ran the statement a single time. A
    // second run would mean that setting up the radio groups also triggered a read.
    EXPECT_EQ(counted_->runsOf(lista), 1);
    // Without this, two empty results would compare equal and the next check would prove nothing.
    ASSERT_FALSE(listed(1).empty());
    EXPECT_EQ(shown(list), listed(1));
    EXPECT_EQ(widths(list), (std::vector<int>{78, 464, 86, 0, 0}));
    EXPECT_TRUE(list.B_Altera->isEnabled());
    EXPECT_TRUE(list.B_Exclui->isEnabled());
    EXPECT_TRUE(list.B_Print->isEnabled());

    // A choice reads once; shown again, the list reads once more with the
    // same choice and shows what changed meanwhile.
    list.rdgSituacao->button(1)->click();
    EXPECT_EQ(counted_->runsOf(lista), 2);
    list.close();
    // Changed on the other connection while the list is hidden: "RU" can turn up among the
    // inactive rows only if the next show really reads again.
    db().execute("update vorna_pec.destino_abate set ativo = 0 where sigla = 'RU'");
    list.show();
    QApplication::processEvents();
    EXPECT_EQ(counted_->runsOf(lista), 3);
    ASSERT_FALSE(listed(0).empty());
    EXPECT_EQ(shown(list), listed(0));
    EXPECT_TRUE(seleciona(list, "RU"));
    EXPECT_EQ(widths(list), (std::vector<int>{78, 259, 86, 101, 111}));
    EXPECT_TRUE(list.B_Altera->isEnabled());
}

// Follows three saves: a destination with one ticked origin, a new origin, and that origin saved
// again. Links belong to the destination and control-point codes to the origin.
TEST_P(Screen, ANewDestinationAndANewOriginThroughTheDetailForm) {
    TF_DestinoAbate& list = abreModeless();
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        // The type can be chosen while the row is new. The second opening of "ORI" below expects
        // the same group disabled.
        EXPECT_TRUE(d.rgTipoDestino->isEnabled());
        digita(d.edtSigla, "NOVO");
        digita(d.edtDescricao, "Destino novo");
        // The tick is set through the dataset, not the grid: locate the origin, edit, set
        // PERMITIR, post. It reaches the database with the save that follows.
        ASSERT_TRUE(d.cdsDestinoProcedencia.locate("SIGLA_PROCEDENCIA", db::Value("HIL")));
        d.cdsDestinoProcedencia.edit();
        d.cdsDestinoProcedencia.fieldByName("PERMITIR").setAsFloat(1);
        d.cdsDestinoProcedencia.post();
        d.B_Grava->click();
    });
    list.B_Novo->click();
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
    const double id = idOf("NOVO");
    ASSERT_GT(id, 0);
    // Seven links are stored although one origin was ticked: the save also writes the unticked
    // ones, and the next count finds a single row with PERMITIR 1.
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", id}}), 7);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and permitir = 1",
                    {{"", id}}),
              1);
    EXPECT_EQ(count("select count(*) from vorna_pec.sigla_ident_rastreabilidade where id_destino_procedencia = :1", {{"", id}}), 0);

    novaOrigem(list);
    const double ori = idOf("ORI");
    ASSERT_GT(ori, 0);
    // The fixture types "nova" in lower case, and the stored classification is in capitals.
    EXPECT_EQ(query(db(), "select classificacao_rastreabilidade from vorna_pec.destino_abate where sigla = 'ORI'")[0]
                  ["CLASSIFICACAO_RASTREABILIDADE"]
                      .asString(),
              "NOVA");
    // A new origin receives three control-point codes, while the destination above received none.
    EXPECT_EQ(count("select count(*) from vorna_pec.sigla_ident_rastreabilidade where id_destino_procedencia = :1", {{"", ori}}), 3);

    // Saved again: no more codes.
    list.grbTipo->button(1)->click();
    // The list opened with destinations, so "ORI" can be found only after the switch to origins
    // just above.
    ASSERT_TRUE(seleciona(list, "ORI"));
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        EXPECT_FALSE(d.rgTipoDestino->isEnabled());
        digita(d.edtDescricao, "Origem alterada");
        d.B_Grava->click();
    });
    list.B_Altera->click();
    EXPECT_EQ(count("select count(*) from vorna_pec.sigla_ident_rastreabilidade where id_destino_procedencia = :1", {{"", ori}}), 3);
    EXPECT_EQ(query(db(), "select descricao from vorna_pec.destino_abate where sigla = 'ORI'")[0]["DESCRICAO"].asString(),
              "Origem alterada");
}

// The classification "HILTON" is already taken by an active origin, so the save is refused. The
// form must stay open in edit state, and leaving it with "No" must write neither the row nor its
// links.
TEST_P(Screen, ARefusedSaveKeepsTheFormOpenAndWritesNothing) {
    TF_DestinoAbate& list = abreModeless();
    // Counted over the whole table, because a refused row has no stored id by which its links
    // could be looked up.
    const double links = count("select count(*) from vorna_pec.destino_abate_procedencia");
    // Noted inside the script, since the form has already been left by the time the click on
    // B_Novo returns.
    bool stillOpen = false;
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        digita(d.edtSigla, "DUP");
        digita(d.edtDescricao, "Duplicada");
        digita(d.edtClassificacao, "HILTON");
        d.B_Grava->click();
        stillOpen = d.isVisible();
        EXPECT_TRUE(d.MainTable->editing());
        // Queued after the save attempt, so the question raised by B_Sair is the one that takes
        // this answer.
        scripted_.queueAnswer(ui::mrNo);  // "Dados alterados. Deseja gravar o registro?"
        d.B_Sair->click();
    });
    list.B_Novo->click();
    EXPECT_TRUE(stillOpen);
    // The question on leaving is recorded too, after the refusal, hence "at least one" and the
    // look at entry 0.
    ASSERT_GE(scripted_.entries().size(), 1);
    EXPECT_EQ(scripted_.entries()[0].text, "Atenção! Já possui uma Procedencia ativa com a mesma classificação, (Cota Hilton)");
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate where sigla = 'DUP'"), 0);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia"), links);
}

// Three stages on different rows: "RU" is deactivated, "MI" is deleted with its origin links, and
// "UE" is refused because of a linked country.
TEST_P(Screen, DeactivatingAndDeletingThroughTheList) {
    TF_DestinoAbate& list = abreModeless();
    ASSERT_TRUE(seleciona(list, "RU"));
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        clica(d.DBCheckBox4);  // "Ativo" off
        d.B_Grava->click();
    });
    list.B_Altera->click();
    EXPECT_EQ(count("select ativo from vorna_pec.destino_abate where sigla = 'RU'"), 0);
    EXPECT_FALSE(seleciona(list, "RU"));  // the list was read again: active rows only

    // A destination with origin links: the links go first, in the same transaction.
    const std::string livre = "MI";
    // A linked country blocks the delete, as the last stage shows, so those of "MI" are removed
    // first.
    db().execute("delete from vorna_pec.destino_abate_pais where id_destino_abate = :1", {{"", idOf(livre)}});
    // There must be links to begin with, or finding none after the delete would say nothing about
    // it.
    ASSERT_GT(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", idOf(livre)}}), 0);
    // Kept now because the id can no longer be looked up by code once the row is gone.
    const double mi = idOf(livre);
    ASSERT_TRUE(seleciona(list, livre.c_str()));
    scripted_.clear();
    scripted_.queueAnswer(ui::mrYes);
    list.B_Exclui->click();
    EXPECT_EQ(scripted_.count(MessageKind::YesNo), 1);
    // The confirmation is the one message: a delete that works says nothing more.
    EXPECT_EQ(scripted_.entries().size(), 1) << scripted_.texts().join("|").toStdString();
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate where sigla = :1", {{"", livre}}), 0);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", mi}}), 0);

    // A refused delete (a country still linked) leaves the row and its links.
    const double ue = idOf("UE");
    const double links = count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", ue}});
    ASSERT_GT(links, 0);
    const double paises = count("select count(*) from vorna_pec.destino_abate_pais where id_destino_abate = :1", {{"", ue}});
    // Makes sure there is something to refuse the delete: if the demo data gives "UE" no country,
    // one is linked here.
    if (paises == 0)
        db().execute("insert into vorna_pec.destino_abate_pais (id_destino_abate_pais, id_destino_abate, id_pais) "
                     "values (900, :1, (select min(id_pais) from vorna_fis.pais))",
                     {{"", ue}});
    ASSERT_TRUE(seleciona(list, "UE"));
    scripted_.clear();
    scripted_.queueAnswer(ui::mrYes);
    QString erro;
    // Queued ahead of the click. After the "Yes" the failed delete opens the error form modally,
    // and the script has to close it for the click to return.
    runner_.queue([&erro](ui::Form& form) {  // the error form
        erro = form.objectName();
        form.close();
    });
    list.B_Exclui->click();
    EXPECT_EQ(erro, "F_Erro");
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate where sigla = 'UE'"), 1);
    // The links are deleted before the row, so finding them all again shows that the failed delete
    // was rolled back as a whole.
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", ue}}), links);
    EXPECT_TRUE(seleciona(list, "UE"));
}

// Opens four lookups from one detail form, three by button and one by F3. Each pick must fill the
// row's code and, where there is one, its description, and the save must store what was filled in.
TEST_P(Screen, EachLookupPicksACodeAndItsCheckFillsTheRow) {
    TF_DestinoAbate& list = abreModeless();
    ASSERT_TRUE(seleciona(list, "EUA"));
    // The lookup dialog shows the register's rows; the user picks one.
    auto escolhe = [this](db::Value code) {
        // Finds the row by the first field of the lookup's query, where the code is. The script
        // must be queued before the button is clicked, as the dialog runs inside that click.
        runner_.queue([code](ui::Form& form) {
            auto& dialog = static_cast<framework::TF_PesquisaGlobal5&>(form);
            ASSERT_GT(dialog.Query.recordCount(), 0);
            ASSERT_TRUE(dialog.Query.locate(dialog.Query.field(0).fieldName(), code)) << code.asString();
            dialog.B_OK->click();
        });
    };
    auto cancela = [this] { runner_.queue([](ui::Form& form) { form.close(); }); };
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        d.PageControl1->selectPage(d.tsRastreabilidadeDesossa);
        auto& t = *d.MainTable;
        // The value picked is not the one stored: code 20 leads to ID_SETOR_INDUSTRIA 2, so the
        // check on the field translates code into id.
        escolhe(db::Value(20.0));
        d.btnSetorResponsavel->click();
        EXPECT_EQ(t.fieldByName("ID_SETOR_INDUSTRIA").asFloat(), 2);
        EXPECT_EQ(d.edtDescricaoSetor->text(), "Desossa");
        escolhe(db::Value(3.0));
        // F3 in the edit is the keyboard's way to the same kind of lookup that the buttons open.
        d.edtMotivoBloqueio->setFocus();
        QTest::keyClick(d.edtMotivoBloqueio, Qt::Key_F3);
        EXPECT_EQ(t.fieldByName("ID_MOTIVO_BLOQUEIO").asFloat(), 3);
        EXPECT_EQ(t.fieldByName("DESCRICAO_MOTIVO_BLOQUEIO").asString(), "Temperatura fora do padrão");
        clica(d.ckCronologia);
        escolhe(db::Value("I30"));
        d.btnMotivo->click();
        EXPECT_EQ(t.fieldByName("MOTIVO_DESCLASS_CRONOLOGIA").asString(), "I30");
        EXPECT_EQ(t.fieldByName("DESCRICAO_MOTIVO").asString(), "Idade acima de 30 meses");
        clica(d.DBCheckBox7);
        escolhe(db::Value(4.0));
        d.b_Layout->click();
        EXPECT_EQ(t.fieldByName("LAYOUT_ETIQUETA").asFloat(), 4);
        cancela();  // a cancelled lookup changes nothing
        d.b_Layout->click();
        EXPECT_EQ(t.fieldByName("LAYOUT_ETIQUETA").asFloat(), 4);
        d.B_Grava->click();
    });
    list.B_Altera->click();
    // Each lookup took its own script. One left over would mean that a button opened no dialog and
    // that later picks went to the wrong lookup.
    EXPECT_EQ(runner_.pending(), 0);
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
    // Read back on the test's connection, so these are the stored values and not what the form
    // still holds in memory.
    auto row = query(db(), "select id_setor_industria, id_motivo_bloqueio, motivo_desclass_cronologia, layout_etiqueta, "
                           "exigencia_cronologia from vorna_pec.destino_abate where sigla = 'EUA'");
    EXPECT_EQ(row[0]["ID_SETOR_INDUSTRIA"].asFloat(), 2);
    EXPECT_EQ(row[0]["ID_MOTIVO_BLOQUEIO"].asFloat(), 3);
    EXPECT_EQ(row[0]["MOTIVO_DESCLASS_CRONOLOGIA"].asString(), "I30");
    EXPECT_EQ(row[0]["LAYOUT_ETIQUETA"].asFloat(), 4);
    EXPECT_EQ(row[0]["EXIGENCIA_CRONOLOGIA"].asFloat(), 1);
}

VORNA_FOR_EACH_BACKEND(Screen);

}  // namespace
}  // namespace vorna::destination::test
