// The detail form's "Histórico": usable for a stored row only (its button, its
// mnemonic, Ctrl+H); its window tells each logged change of the row and its
// links in the form's captions and words, in the user's language, newest
// first, and prints and saves it through the lists' listing.
#include "tests/destination/screen_fixture.h"

#include "destination/historico.h"
#include "framework/preview.h"
#include "platform/report/painter.h"
#include "platform/report/report.h"
#include "platform/ui/languages.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace vorna::destination::test {
namespace {

// Opens the history window from the detail form and compares what it lists, prints and saves with
// the changes in the log. The changes come from rows inserted by loga or from a real save through
// the form, and linhas turns the window's data set into text to compare. Scripts wait in a queue
// until their window is shown: the detail form's script queues the history's, and that one may
// queue the preview's. Each case that runs starts with the destination tables' log rows deleted
// and ends with the language back at Portuguese.
class Historico : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The parent's skip does not end this override, and the delete below needs the database
        // the parent sets up.
        if (IsSkipped()) return;
        // the demo's own creation is logged too: each case reads only what it logs or saves
        db().execute("delete from vorna.parametro_log where nome_tabela like 'VORNA_PEC.DESTINO_ABATE%'");
    }
    // Done here and not at the end of a case, so a failed assertion that leaves a case early does
    // not pass its language on to the next. It comes before the parent's own teardown.
    void TearDown() override {
        ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
        ScreenTest::TearDown();
    }
    // A change as the host's triggers log it.
    void loga(const char* quando, const char* tabela, const std::string& chave, const char* campo,
              std::optional<std::string> antes, std::optional<std::string> depois) {
        // An absent value becomes a database null, not an empty text, which is how a case logs a
        // link being added (no value before) or removed (no value after). The Text type is given
        // in both cases, so a null is bound with a type too.
        const auto valor = [](const std::optional<std::string>& v) {
            return db::Param{"", v ? db::Value(*v) : db::Value(), db::FieldType::Text};
        };
        // The user is fixed to ANA and the time is the caller's, to the second, so a case decides
        // the order in which its rows must be listed.
        db().execute(
            "insert into vorna.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, "
            "valor_anterior, valor_atual) values (to_date(:1, 'dd/mm/yyyy hh24:mi:ss'), 'ANA', :2, :3, :4, :5, :6)",
            {{"", std::string(quando)},
             {"", std::string(tabela)},
             {"", chave},
             {"", std::string(campo)},
             valor(antes),
             valor(depois)});
    }
    // The id is a double, and std::to_string of a double would add decimals: 12 would read
    // "12.000000". Rounded to a whole number first, it gives "ID_DESTINO_ABATE=12".
    static std::string chaveDe(double id) { return "ID_DESTINO_ABATE=" + std::to_string(std::llround(id)); }
    // The rows the window lists, as "what|before|after".
    static QStringList linhas(TF_DestinoAbateHistorico& h) {
        QStringList out;
        // Walks the window's own data set and leaves it past the last row, so a caller that reads
        // a field afterwards has to go back to the first row.
        for (h.cdsHistorico.first(); !h.cdsHistorico.eof(); h.cdsHistorico.next()) {
            QStringList campos;
            for (const char* f : {"CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL"})
                campos << QString::fromStdString(h.cdsHistorico.fieldByName(f).asString());
            out << campos.join('|');
        }
        return out;
    }
    // Runs a script on the history window the next time it is shown.
    void noHistorico(std::function<void(TF_DestinoAbateHistorico&)> script) {
        // The script is captured by copy because it runs after this method has returned. Whatever
        // it holds by reference must live until the window is shown.
        runner_.queue([script](ui::Form& form) {
            auto* h = qobject_cast<TF_DestinoAbateHistorico*>(&form);
            // The cast gives null when another form came up; the assertion then names that form
            // and leaves this lambda before the script can use the pointer.
            ASSERT_NE(h, nullptr) << form.objectName().toStdString();
            script(*h);
            // Closes the window once the script is done, so that the click or key that opened it
            // can return.
            h->B_Sair->click();
        });
    }
    static QString artefatos() {
        const QString dir = qEnvironmentVariableIsSet("VORNA_TEST_ARTIFACTS")
                                ? qEnvironmentVariable("VORNA_TEST_ARTIFACTS")
                                : QDir::tempPath();
        // Made if absent, because saving a picture into a missing directory fails.
        QDir().mkpath(dir);
        return dir;
    }
};

TEST_P(Historico, OnlyAStoredRowHasAHistoryOpenedByButtonMnemonicAndCtrlH) {
    TF_DestinoAbate& list = abreModeless();
    // A new row: nothing to show, and Ctrl+H opens nothing.
    naDetalhe([&](TF_DestinoAbateDetalhe& d) {
        EXPECT_FALSE(d.B_Historico->isEnabled());
        EXPECT_FALSE(d.Historico1->isEnabled());
        d.edtSigla->setFocus();
        QTest::keyClick(d.edtSigla, Qt::Key_H, Qt::ControlModifier);
        EXPECT_EQ(runner_.pending(), 0);
        d.B_Sair->click();
        // Leaving may raise a question about the new row. "No" is queued only if the first click
        // left the form open, so that no unused answer stays in the queue for a later question.
        if (d.isVisible()) {
            scripted_.queueAnswer(ui::mrNo);
            d.B_Sair->click();
        }
    });
    list.B_Novo->click();
    EXPECT_EQ(runner_.pending(), 0);
    // No script was queued for a history window here, so one opened by Ctrl+H would have had
    // nothing to close it.
    EXPECT_TRUE(runner_.leftOpen().isEmpty());

    // A stored one: by the button, Alt and its letter, Ctrl+H from any field;
    // after "&Novo" (saved, a new row on the form) it is a new row again.
    int abertos = 0;
    altera("UE", [&](TF_DestinoAbateDetalhe& d) {
        EXPECT_TRUE(d.B_Historico->isEnabled());
        EXPECT_EQ(d.B_Historico->text(), QStringLiteral("His&tórico"));
        // Shared by the three ways of opening: it counts the openings and checks that the title
        // names the row by code and description.
        const auto conta = [&](TF_DestinoAbateHistorico& h) {
            ++abertos;
            EXPECT_EQ(h.windowTitle(), QStringLiteral("Histórico - UE - União Europeia"));
        };
        noHistorico(conta);
        d.B_Historico->click();
        // A queued script serves one window, so it is queued again before every opening.
        noHistorico(conta);
        d.edtDescricao->setFocus();
        d.activateWindow();
        // Qt answers a mnemonic only in the active window, so the key has to wait until this one
        // is active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&d));
        QTest::keyClick(d.edtDescricao, Qt::Key_T, Qt::AltModifier);
        // A mnemonic clicks its button a moment later, as Qt animates the press.
        EXPECT_TRUE(QTest::qWaitFor([&] { return abertos == 2; }, 3000));
        noHistorico(conta);
        d.edtPrioridade->setFocus();
        QTest::keyClick(d.edtPrioridade, Qt::Key_H, Qt::ControlModifier);
        // Zero shows that Ctrl+H used up the third script at once, before the key click returned.
        EXPECT_EQ(runner_.pending(), 0);
        d.B_Novo->click();
        EXPECT_FALSE(d.B_Historico->isEnabled()) << "a new row after the save";
        d.B_Sair->click();
        if (d.isVisible()) {
            scripted_.queueAnswer(ui::mrNo);
            d.B_Sair->click();
        }
    });
    // One opening each for the button, the mnemonic and Ctrl+H; a route that opened nothing, or
    // opened twice, would change the sum.
    EXPECT_EQ(abertos, 3);
}

// A save through the form is in the history it opens next: only what changed,
// old and new, by the field's caption (the log's own key columns are not shown).
TEST_P(Historico, ASaveThroughTheFormIsInItsHistory) {
    abreModeless();
    QStringList vistas;
    altera("UE", [&](TF_DestinoAbateDetalhe& d) {
        digita(d.edtSigla, "UX");
        digita(d.edtDescricao, "Europa");
        QTest::keyClick(d.focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(d.isVisible()) << "saved and closed";
    });
    // The save renamed the row from UE to UX, so it has to be found again by its new code.
    altera("UX", [&](TF_DestinoAbateDetalhe& d) {
        noHistorico([&](TF_DestinoAbateHistorico& h) { vistas = linhas(h); });
        d.edtSigla->setFocus();
        QTest::keyClick(d.edtSigla, Qt::Key_H, Qt::ControlModifier);
        d.B_Sair->click();
    });
    // The full text is compared: two fields changed, so two lines, with no line for an unchanged
    // field or for a key column.
    EXPECT_EQ(vistas.join('\n').toStdString(), "Descrição|União Europeia|Europa\nSigla|UE|UX");
}

// In each language the command's letter is its own on the form: no other
// command, page or field answers Alt and that letter, on a destination or an origin.
TEST_P(Historico, ItsMnemonicIsItsOwnInEachLanguage) {
    if (GetParam() != db::BackendKind::Sqlite) GTEST_SKIP() << "what is seen does not depend on the backend";
    TF_DestinoAbate& list = abreModeless();
    // The loop below opens UE and EUR, one of each kind, so the list has to show both.
    list.grbTipo->button(2)->click();  // destinations and origins
    const std::pair<int, QString> letras[] = {{ui::LanguageDispatcher::Portuguese, "Alt+T"},
                                              {ui::LanguageDispatcher::Spanish, "Alt+T"},
                                              {ui::LanguageDispatcher::English, "Alt+I"}};
    for (const auto& [language, letra] : letras) {
        // Switched before the form is opened, so its buttons, labels and pages are read in the
        // language under test.
        ui::languageDispatcher().setActiveLanguage(language);
        for (const char* sigla : {"UE", "EUR"}) {
            SCOPED_TRACE(std::string(sigla) + " " + letra.toStdString());
            altera(sigla, [&](TF_DestinoAbateDetalhe& d) {
                // The letter after the ampersand counts: "His&tórico" gives "Alt+T". A caption
                // without one gives an empty text, which cannot equal the expected key.
                EXPECT_EQ(QKeySequence::mnemonic(d.B_Historico->text()).toString(), letra);
                QStringList outros;
                for (const QAbstractButton* b : d.findChildren<QAbstractButton*>())
                    if (b != d.B_Historico && b->isVisible()) outros << QKeySequence::mnemonic(b->text()).toString();
                // A label passes its letter on to its buddy, so one without a buddy answers no key
                // and is left out.
                for (const QLabel* l : d.findChildren<QLabel*>())
                    if (l->isVisible() && l->buddy()) outros << QKeySequence::mnemonic(l->text()).toString();
                // Hidden pages are passed over, since which pages are visible can differ between a
                // destination and an origin.
                for (const ui::PageControl* pages : {d.PageControl1, d.PageControl2})
                    for (int i = 0; i < pages->count(); ++i)
                        if (pages->isTabVisible(i)) outros << QKeySequence::mnemonic(pages->tabText(i)).toString();
                EXPECT_FALSE(outros.contains(letra)) << outros.join(' ').toStdString();
                d.B_Sair->click();
            });
        }
    }
}

TEST_P(Historico, AUserWhoMayOnlyViewTheRowReadsItsHistory) {
    // Removes what the user may already have, so the row inserted next is the one restriction in
    // force. Both statements run before the screen is opened.
    db().execute("DELETE FROM VORNA.USUARIO_RESTRICAO WHERE USUARIO = :1", {{"", db().userName()}});
    // With the three flags set the user may not insert, change or delete, and the detail form
    // opens for viewing.
    db().execute("INSERT INTO VORNA.USUARIO_RESTRICAO (USUARIO, NO_INSERT, NO_UPDATE, NO_DELETE) VALUES (:1, 1, 1, 1)",
                 {{"", db().userName()}});
    loga("04/03/2026 10:00:00", "VORNA_PEC.DESTINO_ABATE", chaveDe(idOf("UE")), "PRIORIDADE", "10", "11");
    abreModeless();
    bool lido = false;
    altera("UE", [&](TF_DestinoAbateDetalhe& d) {
        EXPECT_FALSE(d.B_Grava->isEnabled()) << "viewing only";
        EXPECT_TRUE(d.B_Historico->isEnabled());
        EXPECT_TRUE(d.Historico1->isEnabled());
        // Stays false if the window does not open as well as if it lists something else, so the
        // check after the form closes covers both.
        noHistorico([&](TF_DestinoAbateHistorico& h) { lido = linhas(h) == QStringList{"Prioridade|10|11"}; });
        d.edtSigla->setFocus();
        QTest::keyClick(d.edtSigla, Qt::Key_H, Qt::ControlModifier);
        d.B_Sair->click();
    });
    EXPECT_TRUE(lido);
}

TEST_P(Historico, ChangesOfTheRowAndItsLinksInTheUsersWords) {
    const double ue = idOf("UE");
    const double eur = idOf("EUR");
    const std::string chave = chaveDe(ue);
    // The log keeps a linked country by its id while the window must show its name, so the id is
    // looked up by the code DE.
    const std::string alemanha =
        std::to_string(std::llround(count("select id_pais from vorna_fis.pais where sigla = 'DE'")));
    const std::string origem = std::to_string(std::llround(eur));
    // Read from the table, so the expected text follows whatever description the demo data gives
    // EUR. It takes the place of %1 in the expected lines.
    const QString eurNome =
        QStringLiteral("EUR - ") +
        QString::fromStdString(
            scalar(db(), "select descricao from vorna_pec.destino_abate where sigla = 'EUR'").asString());
    // The nine rows that belong to the history are a minute apart, from 08:00 to 08:08, so newest
    // first has a single possible order: the expected lists run from the last of them back to this
    // one.
    loga("02/03/2026 08:00:00", "VORNA_PEC.DESTINO_ABATE", chave, "SIGLA", "UE1", "UE");
    // A flag is logged as 0 or 1 and must read as words: "Rastreado|Não|Sim".
    loga("02/03/2026 08:01:00", "VORNA_PEC.DESTINO_ABATE", chave, "RASTREADO", "0", "1");
    loga("02/03/2026 08:02:00", "VORNA_PEC.DESTINO_ABATE", chave, "TIPO_DESTINO", "P", "D");
    // A link's key is the destination's key followed by its own, parted by a semicolon. With no
    // value before, this is a country added: "País||Alemanha".
    loga("02/03/2026 08:03:00", "VORNA_PEC.DESTINO_ABATE_PAIS", chave + ";ID_DESTINO_ABATE_PAIS=900", "ID_PAIS",
         std::nullopt, alemanha);
    // An id expected to match no country, logged as removed. The number itself must then be shown,
    // "País|987654|", and the row must not be dropped.
    loga("02/03/2026 08:04:00", "VORNA_PEC.DESTINO_ABATE_PAIS", chave + ";ID_DESTINO_ABATE_PAIS=901", "ID_PAIS",
         "987654", std::nullopt);
    loga("02/03/2026 08:05:00", "VORNA_PEC.DESTINO_ABATE_PROCEDENCIA", chave + ";ID_DESTINO_PROCEDENCIA=" + origem,
         "ID_DESTINO_PROCEDENCIA", std::nullopt, origem);
    // The values 0 and 1 do not say which origin was allowed, so the window has to take it from
    // the key and put it in the caption: "Permitir (EUR - ...)|Não|Sim".
    loga("02/03/2026 08:06:00", "VORNA_PEC.DESTINO_ABATE_PROCEDENCIA", chave + ";ID_DESTINO_PROCEDENCIA=" + origem,
         "PERMITIR", "0", "1");
    // Times are logged as fractions of a day: 0.3125 x 24 = 7.5 hours, shown as 07:30, and 0.5 is
    // 12:00.
    loga("02/03/2026 08:07:00", "VORNA_PEC.DESTINO_ABATE", chave, "TEMPO_PARADA_LOTE", "0.3125", "0.5");
    loga("02/03/2026 08:08:00", "VORNA_PEC.DESTINO_ABATE_CLASS_CARCACA", chave + ";ID_DESTINO_ABATE_CLASS_CARCACA=5",
         "SEXO", "F", "I");
    // Another destination whose key starts alike, and another table's row.
    loga("02/03/2026 09:00:00", "VORNA_PEC.DESTINO_ABATE", chave + "7", "SIGLA", "X", "Y");
    // Has the right key but in a table outside this history. Like the row before it, it is newer
    // than the nine, so if let in it would show up at the top of the list.
    loga("02/03/2026 09:00:00", "VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE", chave, "SIGLA", "X", "Y");

    struct Caso {
        int language;
        const char* sufixo;
        QStringList linhas;  // newest first
    };
    // Captions and coded values change with the language, while "Alemanha", the codes and the
    // origin's description are stored data and stay the same in the three lists.
    const Caso casos[] = {
        {ui::LanguageDispatcher::Portuguese,
         "pt",
         {"Classificação por Idade e Sexo: Sexo|Fêmea|Macho Inteiro", "Tempo Parada|07:30|12:00",
          "Permitir (%1)|Não|Sim", "Procedência||%1", "País|987654|", "País||Alemanha", "Tipo|Procedência|Destino",
          "Rastreado|Não|Sim", "Sigla|UE1|UE"}},
        {ui::LanguageDispatcher::Spanish,
         "es",
         {"Clasificación por Edad y Sexo: Sexo|Hembra|Macho Entero", "Tiempo de parada|07:30|12:00",
          "Permitir (%1)|No|Sí", "Procedencia||%1", "País|987654|", "País||Alemanha", "Tipo|Procedencia|Destino",
          "Rastreado|No|Sí", "Sigla|UE1|UE"}},
        {ui::LanguageDispatcher::English,
         "en",
         {"Classification by Age and Sex: Sex|Female|Intact Male", "Stop Time|07:30|12:00", "Allow (%1)|No|Yes",
          "Origin||%1", "Country|987654|", "Country||Alemanha", "Type|Origin|Destination", "Traced|No|Yes",
          "Code|UE1|UE"}},
    };
    TF_DestinoAbate& list = abreModeless();
    altera("UE", [&](TF_DestinoAbateDetalhe& d) {
        noHistorico([&](TF_DestinoAbateHistorico& h) {
            for (const Caso& c : casos) {
                SCOPED_TRACE(c.sufixo);
                // Switched while the window is open: it reads its rows again in the new words.
                ui::languageDispatcher().setActiveLanguage(c.language);
                // The lines are joined before arg is called, so one call fills both places where
                // %1 stands, the origin's own line and the one for its permission.
                EXPECT_EQ(linhas(h).join('\n').toStdString(), c.linhas.join('\n').arg(eurNome).toStdString());
                // Listing the rows left the data set past its end, so it goes back to a row before
                // the user is read.
                h.cdsHistorico.first();
                EXPECT_EQ(h.cdsHistorico.fieldByName("USUARIO").asString(), "ANA");
                EXPECT_TRUE(
                    h.grab().save(artefatos() + QStringLiteral("/historico_%1.png").arg(QLatin1String(c.sufixo))));
            }
        });
        d.B_Historico->click();
        d.B_Sair->click();
    });
    (void)list;
}

// A logged number reads as its field shows it (the log keeps "6.2", the form
// may show "6,20").
TEST_P(Historico, NumbersReadAsTheFormShowsThem) {
    // The logged new value is the row's present limit, so the text shown by the field on the form
    // is the right answer for it.
    const double limite = count("select limite_ph from vorna_pec.destino_abate where sigla = 'UE'");
    loga("05/03/2026 10:00:00", "VORNA_PEC.DESTINO_ABATE", chaveDe(idOf("UE")), "LIMITE_PH", "7",
         QString::number(limite).toStdString());
    abreModeless();
    altera("UE", [&](TF_DestinoAbateDetalhe& d) {
        // Taken from the field before the history opens, with the display format already applied.
        const QString mostrado = QString::fromStdString(d.edtLimitePh->field()->text());
        // An empty text here would leave nothing to compare the number's format with.
        ASSERT_FALSE(mostrado.isEmpty());
        noHistorico([&](TF_DestinoAbateHistorico& h) {
            // The old value, 7, is on no field, so its expected text is built with the same
            // display format as the field's. value(0) gives an empty text when nothing is listed,
            // so that fails the comparison instead of reading outside the list.
            EXPECT_EQ(linhas(h).value(0).toStdString(),
                      (d.edtLimitePh->accessibleName() + "|" +
                       QString::fromStdString(db::displayTextOf(db::Value(7.0), db::FieldType::Float,
                                                                d.edtLimitePh->field()->displayFormat())) +
                       "|" + mostrado)
                          .toStdString());
        });
        d.B_Historico->click();
        d.B_Sair->click();
    });
}

TEST_P(Historico, PrintedAndSavedThroughTheListing) {
    const double ue = idOf("UE");
    loga("03/03/2026 10:00:00", "VORNA_PEC.DESTINO_ABATE", chaveDe(ue), "DESCRICAO", "UE antiga", "União Europeia");
    loga("03/03/2026 11:00:00", "VORNA_PEC.DESTINO_ABATE", chaveDe(ue), "MERCADO_INTERNO", "1", "0");
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("historico.csv"));
    const QString pdf = dir.filePath(QStringLiteral("historico.pdf"));
    // The second function answers for the PDF and the third for the CSV. The last check of the
    // case relies on both, as neither save may stop to ask.
    report::ScopedOutputChooser chooser(
        {{}, [&](QWidget*, const QString&) { return pdf; }, [&](QWidget*, const QString&) { return csv; }});
    QString tituloDaListagem;
    abreModeless();
    altera("UE", [&](TF_DestinoAbateDetalhe& d) {
        noHistorico([&](TF_DestinoAbateHistorico& h) {
            EXPECT_TRUE(h.B_Imprimir->isEnabled());
            // The preview comes up while the history's script is still running, so its own script
            // is queued from inside that one, just before the key that opens it.
            runner_.queue([&](ui::Form& form) {
                auto& preview = dynamic_cast<framework::TF_Preview&>(form);
                // Without a report the title stays empty and the comparison after the forms close
                // fails, instead of a null pointer being used here.
                tituloDaListagem = preview.report() ? preview.report()->title : QString();
                EXPECT_TRUE(preview.B_SalvarCSV->isEnabled());
                preview.B_SalvarCSV->click();
                preview.B_SalvarPDF->click();
                preview.close();
            });
            // Ctrl+P, as in the lists.
            h.grdHistorico->setFocus();
            QTest::keyClick(h.grdHistorico, Qt::Key_P, Qt::ControlModifier);
            // The preview's script must have run by the time the key click returns; otherwise
            // Ctrl+P opened nothing.
            EXPECT_EQ(runner_.pending(), 0);
        });
        d.B_Historico->click();
        d.B_Sair->click();
    });
    EXPECT_EQ(tituloDaListagem, QStringLiteral("Histórico - UE - União Europeia"));
    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(file.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
    // The file may open with a line that names its separator. It is dropped so that the column
    // titles come first.
    if (lines.first().startsWith(QLatin1String("sep="))) lines.removeFirst();
    const QChar separator = lines.first().contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    EXPECT_EQ(lines.first().split(separator),
              (QStringList{"Data/Hora", "Usuário", "Alteração", "Valor Anterior", "Valor Novo"}));
    // The titles, two changes and the empty piece after the last line break make 4. It is an
    // assertion that ends the case, because the lines are read by index from here on.
    ASSERT_EQ(lines.size(), 4) << lines.join('\n').toStdString();
    const QStringList novo = lines[1].split(separator);
    ASSERT_EQ(novo.size(), 5) << lines[1].toStdString();
    // The change of 11:00 comes before the one of 10:00. Only the beginning is compared, so
    // seconds may follow.
    EXPECT_TRUE(novo[0].startsWith(QLatin1String("03/03/2026 11:00"))) << novo[0].toStdString();
    // The time was checked above, so mid(1) leaves the user, the caption and the two values, with
    // 1 and 0 read as "Sim" and "Não".
    EXPECT_EQ(novo.mid(1), (QStringList{"ANA", "Mercado Interno", "Sim", "Não"}));
    EXPECT_EQ(lines[2].split(separator).mid(1), (QStringList{"ANA", "Descrição", "UE antiga", "União Europeia"}));
    EXPECT_TRUE(lines[3].isEmpty()) << "the last line's end";
    // The printout: the title and every column's title whole, the rows.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // A missing pdftotext, or one that runs longer than 20 seconds, ends the case here.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString texto = QString::fromUtf8(p.readAllStandardOutput());
    for (const char* esperado : {"Histórico - UE - União Europeia", "Data/Hora", "Usuário", "Alteração",
                                 "Valor Anterior", "Valor Novo", "Mercado Interno", "UE antiga"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // QFile::copy does not overwrite, so the file of an earlier run has to go first or the old
    // printout would stay.
    QFile::remove(artefatos() + QStringLiteral("/historico.pdf"));
    QFile::copy(pdf, artefatos() + QStringLiteral("/historico.pdf"));
    // Printing and saving must go through without a message to the user; if there was one, its
    // text is reported.
    EXPECT_TRUE(scripted_.texts().isEmpty()) << scripted_.texts().join('\n').toStdString();
}

// The parameterised cases run through this line, which gives them their backends; the mnemonic
// case then skips the ones other than Sqlite.
VORNA_FOR_EACH_BACKEND(Historico);

}  // namespace
}  // namespace vorna::destination::test
