// The detail form's fields as the user works them through the whole screen:
// typed into the real editors, saved with "&Grava" through the list's
// commands, and read back through the test's own connection.
#include "tests/destination/screen_fixture.h"

#include "framework/erro.h"
#include "platform/ui/grid/table_view.h"
#include "platform/ui/languages.h"

#include <QRadioButton>

#include <cmath>
#include <vector>

namespace vorna::destination::test {
namespace {

using ui::MessageKind;

// Each test works the open form inside a lambda handed to altera or naDetalhe and carries out what
// it saw in locals captured by reference. The stored values are compared after the form is done,
// or inside the lambda when the state between a refused save and the next one matters.
class DetailScreen : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the screen would still be opened for a skipped test.
        if (IsSkipped()) return;
        abreModeless();
    }
    // Leaves the field as a user would, then lets pending events run so that focus and messages
    // have settled before the caller checks them.
    static void tab(QWidget* edit) {
        QTest::keyClick(edit, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The column holds a fraction of a day, not hours: 1:30 is 1.5 hours, stored as 1.5 / 24 =
    // 0.0625.
    double tempoParada(const char* sigla) {
        return count("select tempo_parada_lote from vorna_pec.destino_abate where sigla = :1", {{"", std::string(sigla)}});
    }
    // The stored origin links of a destination, one text per link.
    std::vector<std::string> links(double idDestino) {
        // The order by gives two snapshots the same sequence, so a plain comparison of the vectors
        // tells whether any link changed.
        std::vector<std::string> rows;
        for (auto& r : query(db(),
                                   "select id_destino_procedencia, permitir, exige_classificacao_chile, "
                                   "classificacoes_permitidas from vorna_pec.destino_abate_procedencia "
                                   "where id_destino_abate = :1 order by id_destino_procedencia",
                                   {{"", idDestino}}))
            rows.push_back(r["ID_DESTINO_PROCEDENCIA"].asString() + "|" + r["PERMITIR"].asString() + "|" +
                           r["EXIGE_CLASSIFICACAO_CHILE"].asString() + "|" + r["CLASSIFICACOES_PERMITIDAS"].asString());
        return rows;
    }
};

TEST_P(DetailScreen, TheStopTimeTypedIsStoredAsTheMaskShowsIt) {
    struct Case {
        const char* typed;
        double hours;  // < 0: refused
    };
    // A missing part counts as zero and a lone minute digit is the tens: ":30" is half an hour,
    // "1" is 1:00, "07:3" is 7:30 and "7:5" is 7:50. Four digits without a colon split in the
    // middle, so "2359" is 23:59. Minutes stop at 59 and hours at 23.
    const Case cases[] = {
        {"1:30", 1.5},      {":30", 0.5},   {"07:3", 7.5},  {"7:5", 7 + 50 / 60.0}, {"1", 1},
        {"0:05", 5 / 60.0}, {"2359", 23 + 59 / 60.0},       {"9:60", -1},           {"24:00", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        scripted_.clear();
        // Read anew for each case because the cases save over one another: "9:60" starts from the
        // 23:59 stored just before it, and "24:00" from the 2:15 that ended the "9:60" case.
        const double antes = tempoParada("CN");
        bool refusedAndOpen = false;
        altera("CN", [&](TF_DestinoAbateDetalhe& d) {
            d.PageControl1->selectPage(d.tsRastreabilidadeDesossa);
            ASSERT_TRUE(d.edtTempoParada->isEnabled());
            digita(d.edtTempoParada, QString::fromLatin1(c.typed));
            d.B_Grava->click();
            if (c.hours >= 0) return;
            // One message, the field keeps the focus, the form stays open.
            refusedAndOpen = d.isVisible() && d.edtTempoParada->hasFocus();
            // Checked between the two saves, while the refused time is still in the field. The
            // valid 2:15 typed next lets the same form save, which shows that a refusal does not
            // block a later correction.
            EXPECT_NEAR(tempoParada("CN"), antes, 1e-12);
            digita(d.edtTempoParada, QStringLiteral("2:15"));
            d.B_Grava->click();
        });
        if (c.hours >= 0) {
            EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
            // Compared with a tolerance because fractions such as 5 minutes, 5 / 60 / 24, have no
            // exact binary form.
            EXPECT_NEAR(tempoParada("CN"), c.hours / 24, 1e-12);
        } else {
            EXPECT_TRUE(refusedAndOpen);
            // Counted after both saves, so the refused one must give a single message and the
            // corrected one none.
            ASSERT_EQ(scripted_.entries().size(), 1) << scripted_.texts().join("|").toStdString();
            EXPECT_EQ(scripted_.entries()[0].kind, MessageKind::Error);
            EXPECT_EQ(scripted_.entries()[0].text, "Atenção! Hora Inválida. Por favor verifique.");
            EXPECT_NEAR(tempoParada("CN"), 2.25 / 24, 1e-12);
        }
    }
}

// Numbers as clerks type them, grouped or not; a refusal names the field by
// its caption and shows what it takes, in the user's language.
TEST_P(DetailScreen, NumbersAreReadWithTheirGroupingAndARefusalNamesTheField) {
    // A null message marks an accepted case, checked by its stored value; otherwise the message is
    // compared and stored is not used.
    struct Case {
        int language;
        const char* typed;
        double stored;        // when accepted
        const char* message;  // when refused
    };
    // The comma is the decimal sign and dots group by three, so "1.234.567" is a whole number. A
    // single dot with one digit after it is read as a decimal, "2.5" being 2.5. "1.23,5" is
    // refused because its last group has two digits.
    const Case cases[] = {
        {ui::LanguageDispatcher::Portuguese, "1.234,5", 1234.5, nullptr},
        {ui::LanguageDispatcher::Portuguese, "1.234.567", 1234567, nullptr},
        {ui::LanguageDispatcher::Portuguese, "2,5", 2.5, nullptr},
        {ui::LanguageDispatcher::Portuguese, "2.5", 2.5, nullptr},
        {ui::LanguageDispatcher::Portuguese, "abc", 0,
         "\"Peso Máximo\" aceita apenas números, como 1.234,5; \"abc\" não é um número."},
        {ui::LanguageDispatcher::Portuguese, "1.23,5", 0,
         "\"Peso Máximo\" aceita apenas números, como 1.234,5; \"1.23,5\" não é um número."},
        {ui::LanguageDispatcher::Spanish, "abc", 0,
         "\"Peso máximo\" acepta solo números, como 1.234,5; \"abc\" no es un número."},
        {ui::LanguageDispatcher::English, "abc", 0,
         "\"Maximum Weight\" takes numbers only, such as 1.234,5; \"abc\" is not a number."},
    };
    const auto peso = [this] {
        return count("select peso_maximo_contra_marca from vorna_pec.destino_abate where sigla = 'UE'");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::languageDispatcher().setActiveLanguage(c.language);
        scripted_.clear();
        // The refused cases must leave this value alone. The accepted ones come first in the
        // table, so the first "abc" finds the 2.5 stored by the case before it.
        const double antes = peso();
        QString erro;
        altera("UE", [&](TF_DestinoAbateDetalhe& d) {
            d.PageControl1->selectPage(d.tsContraMarca);
            // Clicked only when clear, since a click on a ticked box would untick it, and the box
            // may already be ticked from an earlier case.
            if (!d.chkContraMarca->isChecked()) clica(d.chkContraMarca);
            ASSERT_TRUE(d.edtPesoMaximo->isEnabled());
            digita(d.edtPesoMaximo, QString::fromUtf8(c.typed));
            // Queued before the Tab, because the Tab is what brings up the error form and the
            // handler must be waiting by then.
            if (c.message)
                runner_.queue([&erro](ui::Form& form) {  // the error form
                    // If some other form appears, erro stays empty and the comparison after altera
                    // fails; the form is closed either way so the test can go on.
                    if (auto* e = qobject_cast<framework::TF_Erro*>(&form)) erro = e->memoText();
                    form.close();
                });
            tab(d.edtPesoMaximo);
            if (!c.message) {
                digita(d.edtVolumeMaximo, QStringLiteral("10"));
                d.B_Grava->click();
                return;
            }
            EXPECT_EQ(d.focusWidget(), d.edtPesoMaximo) << "the field keeps the focus";
            QTest::keyClick(d.edtPesoMaximo, Qt::Key_Escape);  // gives the stored value back
            // The answer has to be in place before B_Sair is clicked. Leaving this way must not
            // store anything, which the comparison with antes confirms.
            scripted_.queueAnswer(ui::mrNo);
            d.B_Sair->click();
        });
        if (c.message) {
            EXPECT_EQ(erro, QString::fromUtf8(c.message));
            EXPECT_EQ(peso(), antes);
        } else {
            EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
            EXPECT_DOUBLE_EQ(peso(), c.stored);
        }
    }
    // Back to Portuguese, the language in which the other tests write their expected messages.
    ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
}

TEST_P(DetailScreen, ARefusedCodeKeepsTheFocusInItsField) {
    // The mixed case of Cx1 is deliberate for the check: a field that changed the case of what is
    // typed would fail both the text comparison and the stored value below.
    db().execute("insert into vorna_pec.motivo_desclassificacao (sigla, descricao, ativo, visib_cronologia) "
                      "values ('Cx1', 'Caixa de teste', 1, 1)");
    struct Case {
        const char* name;
        // A function rather than a pointer, because the form and its editors are reached only once
        // the lambda receives them.
        std::function<QLineEdit*(TF_DestinoAbateDetalhe&)> edit;
        const char* refused;
        const char* accepted;
        const char* message;
    };
    const Case cases[] = {
        {"sector", [](TF_DestinoAbateDetalhe& d) { return d.edtSetorResponsavel; }, "70", "20",
         "Setor Responsável inválido ou não esta ativo no Sistema!"},
        {"blocking motive", [](TF_DestinoAbateDetalhe& d) { return d.edtMotivoBloqueio; }, "6", "3",
         "Motivo Bloqueio inválido ou não esta ativo no Sistema!"},
        {"chronology motive", [](TF_DestinoAbateDetalhe& d) { return d.edtMotivoCronologia; }, "XYZ", "Cx1",
         "Motivo desclassificação inválido ou não esta ativo no Sistema!"},
    };
    // All three fields are worked in one opening of the form and saved together at the end, so
    // every refused code must be replaced by an accepted one before the save.
    altera("EUA", [&](TF_DestinoAbateDetalhe& d) {
        d.PageControl1->selectPage(d.tsRastreabilidadeDesossa);
        clica(d.ckCronologia);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QLineEdit* edit = c.edit(d);
            scripted_.clear();
            digita(edit, QString::fromLatin1(c.refused));
            tab(edit);
            ASSERT_EQ(scripted_.entries().size(), 1) << scripted_.texts().join("|").toStdString();
            EXPECT_EQ(scripted_.entries()[0].text, c.message);
            EXPECT_TRUE(edit->hasFocus());
            // Emptied again so that the refusal just checked is not counted against the accepted
            // code.
            scripted_.clear();
            digita(edit, QString::fromLatin1(c.accepted));
            tab(edit);
            EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
            EXPECT_FALSE(edit->hasFocus());
            EXPECT_EQ(edit->text(), QString::fromLatin1(c.accepted)) << "stored as typed";
        }
        d.B_Grava->click();
    });
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
    auto row = query(db(), "select id_setor_industria, id_motivo_bloqueio, motivo_desclass_cronologia "
                           "from vorna_pec.destino_abate where sigla = 'EUA'");
    ASSERT_EQ(row.size(), 1);
    // The field takes a code while the column keeps an id: sector code 20 is stored as id 2.
    EXPECT_EQ(row[0]["ID_SETOR_INDUSTRIA"].asFloat(), 2);
    EXPECT_EQ(row[0]["ID_MOTIVO_BLOQUEIO"].asFloat(), 3);
    EXPECT_EQ(row[0]["MOTIVO_DESCLASS_CRONOLOGIA"].asString(), "Cx1");
}

// Unlike the test above, no Tab is pressed before saving, so the save itself must catch the code
// and say so only once.
TEST_P(DetailScreen, ARefusedCodeStopsTheSaveWithOneMessage) {
    const double antes = count("select id_setor_industria from vorna_pec.destino_abate where sigla = 'EUA'");
    bool open = false;
    altera("EUA", [&](TF_DestinoAbateDetalhe& d) {
        d.PageControl1->selectPage(d.tsRastreabilidadeDesossa);
        digita(d.edtSetorResponsavel, QStringLiteral("70"));
        d.B_Grava->click();
        // Taken right after the refused save; the second save is expected to succeed, and the
        // form's state would then tell nothing about the refusal.
        open = d.isVisible() && d.edtSetorResponsavel->hasFocus();
        digita(d.edtSetorResponsavel, QStringLiteral("40"));
        d.B_Grava->click();
    });
    EXPECT_TRUE(open);
    ASSERT_EQ(scripted_.entries().size(), 1) << scripted_.texts().join("|").toStdString();
    EXPECT_EQ(scripted_.entries()[0].text, "Setor Responsável inválido ou não esta ativo no Sistema!");
    // Code 40 is stored as id 4. Had the row started with 4, the last check would pass even if
    // nothing were saved.
    EXPECT_NE(antes, 4);
    EXPECT_EQ(count("select id_setor_industria from vorna_pec.destino_abate where sigla = 'EUA'"), 4);
}

TEST_P(DetailScreen, ChoosingTheTypeAlreadyShownKeepsTheOriginTicks) {
    const double origens = count("select count(*) from vorna_pec.destino_abate where tipo_destino = 'P' and ativo = 1");
    // With no origins to tick, the later comparisons would hold as 0 == 0 and prove nothing.
    ASSERT_GT(origens, 0);
    // This only sets up what to do with the form; the lambda runs when B_Novo is clicked further
    // down.
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        ASSERT_TRUE(d.rgTipoDestino->isEnabled());
        ASSERT_EQ(d.rgTipoDestino->itemIndex(), 0);
        d.b_SelecionarTodos->click();
        // Button 0 is the one already chosen. Were the click treated as a change of type, the
        // ticks just made could be lost.
        clica(d.rgTipoDestino->button(0));
        EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
        auto& lista = d.cdsDestinoProcedencia;
        int marcadas = 0;
        for (lista.first(); !lista.eof(); lista.next()) marcadas += lista.fieldByName("PERMITIR").asFloat() == 1;
        EXPECT_EQ(marcadas, origens);
        digita(d.edtSigla, QStringLiteral("TIPO"));
        digita(d.edtDescricao, QStringLiteral("Tipo escolhido de novo"));
        d.B_Grava->click();
    });
    list_->B_Novo->click();
    EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
    const double id = idOf("TIPO");
    ASSERT_GT(id, 0);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and permitir = 1",
                    {{"", id}}),
              origens);
}

TEST_P(DetailScreen, EveryOriginRowIsCheckedBeforeAnyIsStored) {
    const double ue = idOf("UE");
    const double hil = idOf("HIL");
    struct Case {
        const char* name;
        std::string stored;  // classes stored beforehand for HIL, with "Exige" ticked; null: untouched
        MessageKind kind;
        const char* firstMessage;
    };
    // Positions count from 1: in "VX" the X stands at position 2, where a separator is due, as in
    // the accepted "V;C".
    const Case cases[] = {
        {"Exige ticked on a row left behind, no classes", {}, MessageKind::WarningBox, "Informe a Classificação Chile!"},
        {"classes stored in a form the check refuses", "VX", MessageKind::Warning,
         "Atenção! Caracter na posição 2 inválido, é necessário informar \";\" "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written straight to the table before the form opens, so the form loads classes that its
        // own check would have refused.
        if (!c.stored.empty())
            db().execute("update vorna_pec.destino_abate_procedencia set exige_classificacao_chile = 1, "
                         "classificacoes_permitidas = :1 where id_destino_abate = :2 and id_destino_procedencia = :3",
                         {{"", c.stored}, {"", ue}, {"", hil}});
        // Taken after the update above, so the seeded classes belong to the state that the refused
        // save must preserve.
        const auto antes = links(ue);
        // The text differs between the cases; with the same one, the second case could not tell a
        // stored description from the one left by the first.
        const QString descricao = QStringLiteral("Europa ") + QString::fromLatin1(c.stored.empty() ? "1" : "2");
        const auto descricaoGravada = [&] {
            return query(db(), "select descricao from vorna_pec.destino_abate where sigla = 'UE'")[0]["DESCRICAO"].asString();
        };
        const std::string descricaoAntes = descricaoGravada();
        std::string descricaoDurante;
        scripted_.clear();
        bool open = false;
        std::vector<std::string> duranteRecusa;
        altera("UE", [&](TF_DestinoAbateDetalhe& d) {
            d.PageControl1->selectPage(d.tsHabilitacoesPermitidas);
            auto* view = dynamic_cast<ui::TableView*>(d.grdProcedencias);
            ASSERT_NE(view, nullptr);
            auto& lista = d.cdsDestinoProcedencia;
            ASSERT_TRUE(lista.locate("SIGLA_PROCEDENCIA", db::Value(std::string("HIL"))));
            // The dataset row doubles as the grid row below, and must be kept now because the
            // current record moves away before the save.
            const int linhaHil = lista.currentRow();
            if (c.stored.empty()) {
                const QModelIndex exige = view->model()->index(linhaHil, 3);
                view->setCurrentIndex(exige);
                view->model()->setData(exige, Qt::Checked, Qt::CheckStateRole);
                ASSERT_EQ(lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").asFloat(), 1);
            }
            // The user goes on to another row before saving.
            view->setCurrentIndex(view->model()->index(linhaHil == 0 ? 1 : 0, 2));
            // Confirms that the dataset followed the grid off HIL. Otherwise the refusal could
            // come from a check of the current row alone.
            ASSERT_NE(lista.currentRow(), linhaHil);
            digita(d.edtDescricao, descricao);
            d.B_Grava->click();
            open = d.isVisible() && d.MainTable->editing();
            // Links and description are both read between the refused save and the good one, the
            // only moment when a partial store would show.
            duranteRecusa = links(ue);
            descricaoDurante = descricaoGravada();
            // Given valid classes, the same save goes through.
            const QModelIndex classes = view->model()->index(linhaHil, 4);
            view->setCurrentIndex(classes);
            view->model()->setData(classes, QStringLiteral("V;C"), Qt::EditRole);
            view->setCurrentIndex(view->model()->index(linhaHil == 0 ? 1 : 0, 2));
            d.B_Grava->click();
        });
        EXPECT_TRUE(open);
        // Only the first message is fixed here; further ones are allowed.
        ASSERT_GE(scripted_.entries().size(), 1);
        EXPECT_EQ(scripted_.entries()[0].kind, c.kind);
        EXPECT_EQ(scripted_.entries()[0].text, c.firstMessage);
        EXPECT_EQ(duranteRecusa, antes) << "nothing stored while a row is refused";
        EXPECT_EQ(descricaoDurante, descricaoAntes);
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and "
                        "id_destino_procedencia = :2 and exige_classificacao_chile = 1 and classificacoes_permitidas = 'V;C'",
                        {{"", ue}, {"", hil}}),
                  1);
        // The description typed before the refusal was kept in the form and goes in with the
        // second save.
        EXPECT_EQ(descricaoGravada(), descricao.toStdString());
    }
}

// Tests written with TEST_P run only for the parameters a suite is instantiated with, so new ones
// in this suite need no registration of their own.
VORNA_FOR_EACH_BACKEND(DetailScreen);

}  // namespace
}  // namespace vorna::destination::test
