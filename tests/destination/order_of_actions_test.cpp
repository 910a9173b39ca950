// Orders of user actions that once stored, lost or held something without a
// word, each played through the whole screen and read back through the
// test's own connection.
#include "tests/destination/screen_fixture.h"
#include "tests/support/keys.h"

#include "platform/db/connection.h"
#include "platform/ui/grid/table_view.h"
#include "platform/ui/languages.h"

#include <QClipboard>
#include <QDir>
#include <QRadioButton>
#include <QTabBar>

namespace vorna::destination::test {
namespace {

using ui::MessageKind;

// Fixture for orders of actions played through the list and its detail form. A script given to
// naDetalhe runs on the detail form during the next click on B_Novo or B_Altera, so it is set up
// before that click, and what it records in local variables is checked after it. The answer to a
// question is queued in scripted_ before the action that raises it. Results are then read with
// count(), partly against the row counts taken in SetUp.
class OrderOfActions : public ScreenTest {
protected:
    // The counts are taken after the base class has set up, so rows already loaded belong to the
    // baseline and the tests need not know how many there are.
    void SetUp() override {
        ScreenTest::SetUp();
        // A skip in the base SetUp only returns from that function. Without this check the counts
        // below would still run, with no guarantee of a database to query.
        if (IsSkipped()) return;
        links_ = count("select count(*) from vorna_pec.destino_abate_procedencia");
        destinos_ = count("select count(*) from vorna_pec.destino_abate");
        paises_ = count("select count(*) from vorna_pec.destino_abate_pais");
    }
    // The columns are refusals, so 1 takes a right away and 0 leaves it: nega(1, 0, 0) forbids
    // only inserting. The tests call it before opening the list, so the screen meets the
    // restriction from its start.
    void nega(int insert, int update, int remove) {
        // Deleting first makes each call replace the user's restrictions instead of adding a
        // second row for the same user.
        db().execute("DELETE FROM VORNA.USUARIO_RESTRICAO WHERE USUARIO = :U", {{"U", db().userName()}});
        db().execute("INSERT INTO VORNA.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES (:U, :I, :A, :E)",
                     {{"U", db().userName()},
                      {"I", db::Value(double(insert))},
                      {"A", db::Value(double(update))},
                      {"E", db::Value(double(remove))}});
    }
    // A click on a page's tab, as the user chooses it.
    static void clicaAba(ui::PageControl* pages, ui::TabSheet* page) {
        // A real mouse event at the centre of the tab takes the same path as a user's choice,
        // which setting the active page from code would not. The page's tab must be visible: Qt
        // gives a null rectangle for a hidden one.
        QTabBar* bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(pages->indexOf(page)).center());
    }
    // Pastes through the clipboard and Ctrl+V, so the edit's own handling of pasted text is what
    // gets tested. Selecting everything first makes the text replace the old content; the
    // clipboard keeps the text afterwards.
    static void cola(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
    // Asks the connection behind handle_, not db(), whose own transaction state would say nothing
    // about what the screen holds open.
    bool transacaoAberta() { return db::EngineSession::get().attach(handle_)->inTransaction(); }
    // Nothing of the screen's tables changed since the test began.
    void nadaGravado() {
        // Row counts show rows added or removed, not values changed in place; a test about a value
        // has to read its column itself. Rows waiting in another connection's open transaction do
        // not show here either, so transacaoAberta() is the check that goes with this one.
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate"), destinos_);
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia"), links_);
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_pais"), paises_);
    }

    double links_ = 0, destinos_ = 0, paises_ = 0;
};

// Opens the form three times: a new row abandoned after visiting a page, the same row saved with
// all origins ticked, and that row altered. The second and third rounds build on the row stored
// before them.
TEST_P(OrderOfActions, VisitingAPageStoresNothingAndTheOriginTicksGoWithTheSave) {
    TF_DestinoAbate& list = abreModeless();
    // Visited pages, then left without saving: nothing stored, no transaction.
    bool aberta = true;
    // Both variables start at the failing value: had the script not run, aberta would still be
    // true and banner empty, and the checks after the click would fail.
    QString banner;
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        digita(d.edtSigla, "TST");
        digita(d.edtDescricao, "Teste");
        clicaAba(d.PageControl1, d.tsPaises);
        EXPECT_FALSE(d.grdPaisesDestino->isEnabled()) << "a new row's countries wait for its save";
        // A hidden label is recorded as empty text, so the one check after the click covers both
        // that the line is shown and that it says something.
        banner = d.lblPaisesNaoGravado->isVisible() ? d.lblPaisesNaoGravado->text() : QString();
        // Read while the form is still open with the page visited; after leaving, a transaction
        // the visit had opened might already be closed.
        aberta = transacaoAberta();
        nadaGravado();
        scripted_.queueAnswer(ui::mrNo);  // "Dados alterados"
        vorna::testing::pressKey(d, Qt::Key_Escape);
    });
    list.B_Novo->click();
    EXPECT_FALSE(aberta);
    EXPECT_FALSE(banner.isEmpty()) << "the page says why it cannot be used yet";
    EXPECT_EQ(scripted_.count(MessageKind::YesNoCancel), 1) << "leaving a typed row asks";
    nadaGravado();

    // Pages visited, then "Selecionar Todos" and "&Grava": every link stored ticked.
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        digita(d.edtSigla, "TST");
        digita(d.edtDescricao, "Teste");
        clicaAba(d.PageControl1, d.tsPaises);
        clicaAba(d.PageControl1, d.tsHabilitacoesPermitidas);
        // The ticks are made after both pages were visited and just before the save, so the count
        // of stored links below shows that the save carried them.
        d.b_SelecionarTodos->click();
        d.B_Grava->click();
    });
    list.B_Novo->click();
    // The later link queries are keyed by this id, so the test stops here if the row was not
    // stored.
    const double id = idOf("TST");
    ASSERT_GT(id, 0);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and permitir = 1",
                    {{"", id}}),
              7);
    EXPECT_FALSE(transacaoAberta());

    // Altered again: the links are updated, not inserted twice.
    ASSERT_TRUE(seleciona(list, "TST"));
    // Recorded inside the script, while the form is certain to exist, and read once the click has
    // returned.
    bool fechou = false;
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        digita(d.edtDescricao, "Teste alterado");
        d.B_Grava->click();
        fechou = !d.isVisible();
    });
    list.B_Altera->click();
    EXPECT_TRUE(fechou) << scripted_.texts().join("|").toStdString();
    // Counted without the permitir condition: a second set of inserted links would make 14,
    // whatever their ticks.
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", id}}), 7);
    EXPECT_EQ(query(db(), "select descricao from vorna_pec.destino_abate where sigla = 'TST'")[0]["DESCRICAO"].asString(),
              "Teste alterado");
}

// Both rounds agree to remove the links and then leave without a successful save, once by
// discarding and once by a save that is refused. The links must survive both.
TEST_P(OrderOfActions, TheQuestionAboutOriginLinksOpensNoTransactionAndDeletesOnlyWithTheSave) {
    TF_DestinoAbate& list = abreModeless();
    const double ue = idOf("UE");
    const double linksUe =
        count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", ue}});
    // With no links at the start the comparisons below would be 0 against 0 and prove nothing.
    ASSERT_GT(linksUe, 0);
    for (ui::ModalResult leave : {ui::mrNo, ui::mrYes}) {
        bool aberta = true;
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            // A new row that names a destination with links, as one stored earlier in the same form would.
            d.MainTable->fieldByName("ID_DESTINO_ABATE").setAsFloat(ue);
            scripted_.queueAnswer(ui::mrYes);  // remove the links
            // Changing the type to origin is what raises the question about the links, so its
            // answer is queued just before.
            clica(d.rgTipoDestino->button(1));
            aberta = transacaoAberta();
            // The removal has been agreed to at this point, yet the rows must still be there: the
            // deletion waits for the save.
            EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1",
                            {{"", ue}}),
                      linksUe);
            scripted_.queueAnswer(leave);  // "Dados alterados": the save is refused, or nothing is saved
            d.B_Sair->click();
            // With mrNo the form has already closed and this is skipped. With mrYes the save is
            // refused, as Sigla was never typed, so the form is still open and a second exit has
            // to discard the row.
            if (d.isVisible()) {
                scripted_.queueAnswer(ui::mrNo);
                d.B_Sair->click();
            }
        });
        list.B_Novo->click();
        EXPECT_FALSE(aberta);
        // Checked again after the form has closed, since the refused save or the exit could have
        // left a transaction open.
        EXPECT_FALSE(transacaoAberta());
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1", {{"", ue}}),
                  linksUe);
    }
}

// Hiding the active page makes the page control move to another by itself. That move must not run
// what a user's own choice of a page would: no message and nothing stored.
TEST_P(OrderOfActions, APageChangeTheProgramMakesIsNotTheUsers) {
    TF_DestinoAbate& list = abreModeless();
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        clicaAba(d.PageControl1, d.tsHabilitacoesPermitidas);
        clica(d.rgTipoDestino->button(1));  // the page disappears under the user
        EXPECT_TRUE(d.PageControl2->isTabVisible(d.PageControl2->indexOf(d.tsClassificacaoChile)))
            << "a new origin shows its Chile page at once";
        EXPECT_FALSE(d.PageControl1->isTabVisible(d.PageControl1->indexOf(d.tsContraMarca)));
        // Checked before the exit, whose question would add an entry of its own.
        EXPECT_TRUE(scripted_.entries().isEmpty()) << scripted_.texts().join("|").toStdString();
        nadaGravado();
        scripted_.queueAnswer(ui::mrNo);
        d.B_Sair->click();
    });
    list.B_Novo->click();
    nadaGravado();
}

// Which page control answers Ctrl+Tab depends on where the focus is: from a box on "Geral" it is
// PageControl2, from the header it is PageControl1.
TEST_P(OrderOfActions, CtrlTabReachesTheVisiblePagesOnly) {
    TF_DestinoAbate& list = abreModeless();
    ASSERT_TRUE(seleciona(list, "UE"));
    QStringList vistas;
    QStringList doCabecalho;
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        d.DBCheckBox5->setFocus();  // a box of "Geral"
        for (int i = 0; i < 3; ++i) {
            // The key goes to whichever widget has the focus at that moment, because a page change
            // may have moved it since the last press.
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            vistas << d.PageControl2->activePage()->objectName();
        }
        // From a field of the header, the form's pages, the visible ones only.
        d.edtSigla->setFocus();
        // Five visible pages and five presses make a full circle: the last press lands on
        // tsRastreabilidadeAbate, and Ctrl+PageUp then steps back to tsContraMarca.
        for (int i = 0; i < 5; ++i) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
            doCabecalho << d.PageControl1->activePage()->objectName();
        }
        QTest::keyClick(d.focusWidget(), Qt::Key_PageUp, Qt::ControlModifier);
        doCabecalho << d.PageControl1->activePage()->objectName();
        d.B_Sair->click();
    });
    list.B_Altera->click();
    // "Geral" is the only visible page of PageControl2 here, so each of the three presses comes
    // back to it.
    EXPECT_EQ(vistas, QStringList({"tsGeral", "tsGeral", "tsGeral"})) << "the Chile page of a destination stays hidden";
    EXPECT_EQ(doCabecalho, QStringList({"tsRastreabilidadeDesossa", "tsHabilitacoesPermitidas", "tsPaises", "tsContraMarca",
                                        "tsRastreabilidadeAbate", "tsContraMarca"}));
}

// First the invalid value is undone with Escape, then it is left in the field while the user goes
// to another page and saves, or exits and discards. The stored value is compared with antes after
// each of these last two rounds.
TEST_P(OrderOfActions, AnInvalidStopTimeCanBeDiscardedAndIsNeverDroppedBySaving) {
    TF_DestinoAbate& list = abreModeless();
    const double antes = count("select tempo_parada_lote from vorna_pec.destino_abate where sigla = 'UE'");
    // Escape gives the field back its value; the second Escape leaves.
    ASSERT_TRUE(seleciona(list, "UE"));
    QString depoisDoEscape;
    bool fechou = false;
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        clicaAba(d.PageControl1, d.tsRastreabilidadeDesossa);
        const QString original = d.edtTempoParada->text();
        d.edtTempoParada->setFocus();
        d.edtTempoParada->selectAll();
        QTest::keyClicks(d.edtTempoParada, "2560");
        QTest::keyClick(d.edtTempoParada, Qt::Key_Tab);  // refused: the focus stays
        // A failed ASSERT inside the script returns from the script only; the test goes on after
        // the click.
        ASSERT_EQ(d.focusWidget(), d.edtTempoParada);
        vorna::testing::pressKey(d, Qt::Key_Escape);
        depoisDoEscape = d.edtTempoParada->text();
        EXPECT_EQ(depoisDoEscape, original);
        // No answer is queued for this Escape: with the original value back there is no change to
        // ask about.
        vorna::testing::pressKey(d, Qt::Key_Escape);
        fechou = !d.isVisible();
        // Hides a form that refused to close, so the click on B_Altera can return and the
        // expectation below reports the failure.
        if (!fechou) d.hide();
    });
    list.B_Altera->click();
    EXPECT_TRUE(fechou);
    // The one error is the refusal on Tab; neither Escape may add another.
    EXPECT_EQ(scripted_.count(MessageKind::Error), 1) << scripted_.texts().join("|").toStdString();

    // Refused, then another page's tab, then "&Grava": refused again, nothing stored.
    for (const char* deixa : {"tab", "sair"}) {
        SCOPED_TRACE(deixa);
        ASSERT_TRUE(seleciona(list, "UE"));
        // Clears the messages of the round before, so the error count below belongs to this round
        // alone.
        scripted_.clear();
        bool aberto = false;
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            clicaAba(d.PageControl1, d.tsRastreabilidadeDesossa);
            d.edtTempoParada->setFocus();
            d.edtTempoParada->selectAll();
            QTest::keyClicks(d.edtTempoParada, "2500");
            if (std::string(deixa) == "tab") {
                clicaAba(d.PageControl1, d.tsContraMarca);
                d.B_Grava->click();
                aberto = d.isVisible();
            } else {
                scripted_.queueAnswer(ui::mrNo);  // "Dados alterados": discard
                d.B_Sair->click();
                aberto = d.isVisible();
            }
            // In the "tab" round the form is still open with the refused value, so it is discarded
            // here; in the "sair" round this runs only if the exit failed.
            if (d.isVisible()) {
                scripted_.queueAnswer(ui::mrNo);
                d.B_Sair->click();
            }
            if (d.isVisible()) d.hide();
        });
        list.B_Altera->click();
        if (std::string(deixa) == "tab") {
            EXPECT_TRUE(aberto) << "the save refuses the value instead of dropping it";
            // One refusal comes from leaving the field for the other tab and one from the save; a
            // single error would mean that one of the two let the value pass.
            EXPECT_GE(scripted_.count(MessageKind::Error), 2) << scripted_.texts().join("|").toStdString();
        } else {
            EXPECT_FALSE(aberto) << "\"Não\" discards the invalid value and leaves";
        }
        EXPECT_EQ(count("select tempo_parada_lote from vorna_pec.destino_abate where sigla = 'UE'"), antes);
    }
}

// The letters are either taken back with Escape before the exit or still in the field when "Sair"
// is clicked. Neither way may trap the user in the form or change the stored volume.
TEST_P(OrderOfActions, LettersInANumberCanBeDiscardedWithEscapeOrSair) {
    TF_DestinoAbate& list = abreModeless();
    const double antes = count("select volume_maximo_contra_marca from vorna_pec.destino_abate where sigla = 'UE'");
    for (const char* deixa : {"escape", "sair"}) {
        SCOPED_TRACE(deixa);
        ASSERT_TRUE(seleciona(list, "UE"));
        scripted_.clear();
        QString depois;
        bool aberto = true;
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            clicaAba(d.PageControl1, d.tsContraMarca);
            // The volume is edited with this box ticked. If the click was needed, the tick is
            // itself an unsaved change, which the "Não" below discards along with the rest.
            if (!d.chkContraMarca->isChecked()) clica(d.chkContraMarca);
            const QString original = d.edtVolumeMaximo->text();
            d.edtVolumeMaximo->setFocus();
            d.edtVolumeMaximo->selectAll();
            QTest::keyClicks(d.edtVolumeMaximo, "abc");
            QTest::keyClick(d.edtVolumeMaximo, Qt::Key_Tab);  // refused: the focus stays
            ASSERT_EQ(d.focusWidget(), d.edtVolumeMaximo);
            // This Escape must only restore the field: the form has to stay open, unlike an Escape
            // with nothing left to undo.
            if (std::string(deixa) == "escape") {
                vorna::testing::pressKey(d, Qt::Key_Escape);
                depois = d.edtVolumeMaximo->text();
                EXPECT_EQ(depois, original) << "Escape takes the stored value back";
                EXPECT_TRUE(d.isVisible());
            }
            scripted_.queueAnswer(ui::mrNo);  // "Dados alterados": discard
            d.B_Sair->click();
            aberto = d.isVisible();
            if (d.isVisible()) d.hide();
        });
        list.B_Altera->click();
        EXPECT_FALSE(aberto) << scripted_.texts().join("|").toStdString();
        EXPECT_EQ(count("select volume_maximo_contra_marca from vorna_pec.destino_abate where sigla = 'UE'"), antes);
    }
}

// Tries the ways to a new record one by one: the list's button, the form's button and menu item,
// the Insert key, and a call past the disabled button. The unchanged row count is the final proof.
TEST_P(OrderOfActions, EveryEntryToANewRecordHonoursTheInsertRight) {
    nega(1, 0, 0);
    TF_DestinoAbate& list = abreModeless();
    EXPECT_FALSE(list.B_Novo->isEnabled());
    ASSERT_TRUE(seleciona(list, "UE"));
    bool novoHabilitado = true;
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        // One flag for both controls: either of them being enabled makes it true and fails the
        // check after the click.
        novoHabilitado = d.B_Novo->isEnabled() || d.Novo1->isEnabled();
        vorna::testing::pressKey(d, Qt::Key_Insert);
        // Qt's click() does nothing on a disabled button, hence Click() here.
        d.B_Novo->Click();  // even a click that reaches the handler
        if (d.isVisible()) d.B_Sair->click();
        if (d.isVisible()) d.hide();
    });
    list.B_Altera->click();
    EXPECT_FALSE(novoHabilitado);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate"), destinos_);
}

// The countries are stored as they are ticked, without waiting for "&Grava", so the refused right
// has to stop them on the page itself.
TEST_P(OrderOfActions, WithoutTheUpdateRightTheListsThatStoreAtOnceCannotChange) {
    nega(0, 1, 0);
    TF_DestinoAbate& list = abreModeless();
    ASSERT_TRUE(seleciona(list, "UE"));
    bool paises = true, todos = true;
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        clicaAba(d.PageControl1, d.tsPaises);
        paises = d.grdPaisesDestino->isEnabled();
        todos = d.btnSelecionarTodosPaises->isEnabled();
        // On a disabled button this does nothing; were the button enabled, nadaGravado() would
        // look for the country rows the click had added.
        d.btnSelecionarTodosPaises->click();
        d.B_Sair->click();
    });
    list.B_Altera->click();
    EXPECT_FALSE(paises);
    EXPECT_FALSE(todos);
    nadaGravado();
}

TEST_P(OrderOfActions, AnInsertOnlyUserIsAskedBeforeATypedRecordIsDropped) {
    // Updating is refused but inserting is not. A form that judged by the update right alone would
    // drop the typed row without asking.
    nega(0, 1, 0);
    TF_DestinoAbate& list = abreModeless();
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        digita(d.edtSigla, "INS");
        digita(d.edtDescricao, "Inclusao apenas");
        scripted_.queueAnswer(ui::mrYes);  // "Dados alterados. Deseja gravar o registro?"
        d.B_Sair->click();
    });
    list.B_Novo->click();
    EXPECT_EQ(scripted_.count(MessageKind::YesNoCancel), 1);
    EXPECT_GT(idOf("INS"), 0);
}

// The first part gives missing fields and checks the first message; the second repeats a Sigla
// that is in use and answers the question both ways.
TEST_P(OrderOfActions, SiglaAndDescricaoAreRequiredAndARepeatedSiglaIsQuestioned) {
    TF_DestinoAbate& list = abreModeless();
    struct Case {
        const char* name;
        const char* sigla;
        const char* descricao;
        const char* message;  // the first thing said
    };
    // With both fields empty the message names Sigla, so it is checked before the description.
    // Three blanks count as nothing typed.
    const Case cases[] = {
        {"nothing typed", "", "", "É necessário informar o campo \"Sigla\"."},
        {"blanks only", "   ", "Descricao", "É necessário informar o campo \"Sigla\"."},
        {"no description", "SEMD", "", "É necessário informar o campo \"Descrição\"."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scripted_.clear();
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            // An empty string in the case means the field is not touched at all, which differs
            // from typing blanks into it.
            if (*c.sigla) digita(d.edtSigla, c.sigla);
            if (*c.descricao) digita(d.edtDescricao, c.descricao);
            QTest::keyClick(d.focusWidget(), Qt::Key_S, Qt::ControlModifier);
            EXPECT_TRUE(d.isVisible());
            scripted_.queueAnswer(ui::mrNo);
            d.B_Sair->click();
        });
        list.B_Novo->click();
        ASSERT_FALSE(scripted_.entries().isEmpty());
        // Only the first entry is compared, because the exit may add its own question after it.
        EXPECT_EQ(scripted_.entries()[0].text, QString::fromUtf8(c.message));
        nadaGravado();
    }
    // A Sigla another active destination has: asked; "Não" stores nothing, "Sim" goes on.
    for (ui::ModalResult answer : {ui::mrNo, ui::mrYes}) {
        scripted_.clear();
        naDetalhe([&](TF_DestinoAbateDetalhe& d) {
            digita(d.edtSigla, "UE");
            cola(d.edtDescricao, QStringLiteral("primeira\nsegunda"));
            EXPECT_EQ(d.edtDescricao->text(), "primeira segunda") << "a pasted line break is a space";
            scripted_.queueAnswer(answer);
            d.B_Grava->click();
            // After "Não" to the repeated Sigla the form stays open with the typed row, so leaving
            // needs a second "Não" to discard it.
            if (d.isVisible()) {
                scripted_.queueAnswer(ui::mrNo);
                d.B_Sair->click();
            }
        });
        list.B_Novo->click();
        ASSERT_FALSE(scripted_.entries().isEmpty());
        EXPECT_EQ(scripted_.entries()[0].kind, MessageKind::YesNo);
        EXPECT_TRUE(scripted_.entries()[0].text.contains("UE")) << scripted_.entries()[0].text.toStdString();
        // The order of the answers matters: "Não" comes first and leaves the one stored UE, then
        // "Sim" adds the second. The other way round, the count after "Não" would already be 2.
        EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate where sigla = 'UE'"), answer == ui::mrYes ? 2 : 1);
    }
    // Two rounds pasted this description, but only the one answered "Sim" stored it.
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate where descricao = 'primeira segunda'"), 1);
}

TEST_P(OrderOfActions, EveryEditKeepsToItsColumnAndItsOwnCharacters) {
    TF_DestinoAbate& list = abreModeless();
    QStringList textos;
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        for (QLineEdit* e : {static_cast<QLineEdit*>(d.edtSigla), static_cast<QLineEdit*>(d.edtDescricao),
                             static_cast<QLineEdit*>(d.edtClassificacao), static_cast<QLineEdit*>(d.edtPrioridade)}) {
            // The pasted text is 205 characters, five at the front and 200 of x, which is longer
            // than the widest column, 100. The tab and the control character near the start would
            // survive a mere cut to length, so their removal is tested separately.
            cola(e, QStringLiteral("A\tB\u0001C") + QString(200, QLatin1Char('x')));
            textos << e->text();
        }
        scripted_.queueAnswer(ui::mrNo);
        d.B_Sair->click();
    });
    list.B_Novo->click();
    // In the same order as the edits in the script, since the two lists are matched by index.
    const int tamanhos[] = {30, 100, 30, 10};  // the columns' widths
    for (int i = 0; i < textos.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(textos[i].contains(QChar(1)));
        EXPECT_FALSE(textos[i].contains(QLatin1Char('\t')));
        // An upper bound and not an equality, because an edit may also refuse characters that its
        // column has room for.
        EXPECT_LE(textos[i].size(), tamanhos[i]);
    }
}

// Unticking origins touches no field of the destination itself, yet Escape must ask about it and
// "Sim" must store it.
TEST_P(OrderOfActions, EditsOfTheOriginListAreChangesTheFormAsksAbout) {
    TF_DestinoAbate& list = abreModeless();
    const double ue = idOf("UE");
    const double permitidos =
        count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and permitir = 1",
              {{"", ue}});
    ASSERT_TRUE(seleciona(list, "UE"));
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        clicaAba(d.PageControl1, d.tsHabilitacoesPermitidas);
        d.b_DesmarcarTodos->click();
        scripted_.queueAnswer(ui::mrYes);
        vorna::testing::pressKey(d, Qt::Key_Escape);
    });
    list.B_Altera->click();
    EXPECT_EQ(scripted_.count(MessageKind::YesNoCancel), 1) << "\"Dados alterados\"";
    // Without a permitted origin at the start, the count of 0 below would hold even if the save
    // had done nothing.
    ASSERT_GT(permitidos, 0);
    EXPECT_EQ(count("select count(*) from vorna_pec.destino_abate_procedencia where id_destino_abate = :1 and permitir = 1",
                    {{"", ue}}),
              0);
}

TEST_P(OrderOfActions, APageWaitingForTheFirstSaveSaysSoInTheUsersLanguage) {
    if (GetParam() != db::BackendKind::Sqlite) GTEST_SKIP() << "the texts do not depend on the backend";
    TF_DestinoAbate& list = abreModeless();
    struct Language {
        int language;
        const char* suffix;
        const char* paises;
    };
    // Portuguese comes last so that the dispatcher, which the tests share, ends on the language
    // whose messages the other tests compare.
    const Language languages[] = {
        {ui::LanguageDispatcher::Spanish, "es", "Los países pueden marcarse después de grabar el destino (\"Graba\")."},
        {ui::LanguageDispatcher::English, "en", "Countries can be ticked once the destination is saved (\"Save\")."},
        {ui::LanguageDispatcher::Portuguese, "pt", "Os países podem ser marcados depois que o destino for gravado (\"Grava\")."},
    };
#ifdef VORNA_TEST_ARTIFACTS
    const QString dir = QStringLiteral(VORNA_TEST_ARTIFACTS);
#else
    const QString dir = QDir::tempPath();
#endif
    // Saving a picture does not create missing directories, so the folder has to exist first.
    QDir().mkpath(dir);
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        clicaAba(d.PageControl1, d.tsPaises);
        for (const Language& l : languages) {
            SCOPED_TRACE(l.suffix);
            // The language changes while the form is open, so this also tests that a form already
            // shown renews its texts. Pending events are processed before the labels are read.
            ui::languageDispatcher().setActiveLanguage(l.language);
            QApplication::processEvents();
            EXPECT_EQ(d.lblPaisesNaoGravado->text(), QString::fromUtf8(l.paises));
            EXPECT_NE(d.lblChileNaoGravado->text(), QString()) << "every page's line is set";
            // One picture for each language, for example detalhe_paises_nao_gravado_es.png; save()
            // returns false on failure, which fails the test.
            EXPECT_TRUE(d.grab().save(dir + QStringLiteral("/detalhe_paises_nao_gravado_%1.png").arg(QLatin1String(l.suffix))));
        }
        scripted_.queueAnswer(ui::mrNo);
        d.B_Sair->click();
    });
    list.B_Novo->click();
}

// A TEST_P body runs only once it is instantiated; this runs each of them per backend, the one
// GetParam() returns.
VORNA_FOR_EACH_BACKEND(OrderOfActions);

}  // namespace
}  // namespace vorna::destination::test
