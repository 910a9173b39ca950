// The control-point identifications written at once, the host's trigger
// logging them, the log form listing and printing them.
#include "tests/destination/child_pages_fixture.h"

#include "destination/detalhe_log.h"

#include "framework/preview.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/db/dataset/field.h"
#include "platform/report/painter.h"
#include "platform/ui/languages.h"
#include "platform/ui/testing/scripted_modal.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <QProcess>
#include <QTemporaryDir>

namespace vorna::destination::test {
namespace {

// Follows changes of control-point identifications from the database to the log form on every
// configured backend. The cases make log rows in three ways, by an edit through the control-point
// query, by inserts into vorna.parametro_log and by a direct update, and then read them back from
// the form, its CSV and its PDF. They share one in-memory record, filled in SetUp, which tells the
// form whose log to list. Windows are driven by scripts, so a script has to be queued before the
// call that shows its window.
class DetalheLog : public ChildPagesTest {
protected:
    void SetUp() override {
        ChildPagesTest::SetUp();
        // A skip in the parent's SetUp returns from that method alone, so this override has to
        // stop by itself before it asks the database for an id.
        if (IsSkipped()) return;
        lista.addFieldDef("ID_DESTINO_ABATE", db::FieldType::Float);
        lista.addFieldDef("SIGLA", db::FieldType::Text, 20);
        lista.addFieldDef("DESCRICAO", db::FieldType::Text, 100);
        lista.createDataSet();
        eur = idOf("EUR");
        linhaDaLista(eur, "EUR", "Habilitado Europa");
    }
    void linhaDaLista(double id, const char* sigla, const char* descricao) {
        // Emptying first keeps the table at one row, which is also the current one after the post,
        // so the form reads the record just given and not an earlier one.
        lista.emptyDataSet();
        lista.append();
        lista.fieldByName("ID_DESTINO_ABATE").setAsFloat(id);
        lista.fieldByName("SIGLA").setAsString(sigla);
        lista.fieldByName("DESCRICAO").setAsString(descricao);
        lista.post();
    }
    // Counts the log rows of this table for whatever destination, so a caller compares a count
    // taken before with one taken after instead of expecting a fixed number.
    double logs() {
        return count("select count(*) from vorna.parametro_log "
                     "where nome_tabela = 'VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE'");
    }
    // The rows the log form lists when shown for the list's row, as "anterior>atual".
    std::vector<std::string> listados() {
        std::vector<std::string> out;
        // Queued before the click, because the script has to be waiting when the form comes up. It
        // fills "out" by reference, which holds as long as it runs before this method returns; the
        // pending check below confirms that it did.
        modal_.queue([&](ui::Form& form) {
            // A cast to a reference throws when another form is shown, so the wrong window fails
            // the case instead of being read as a log.
            auto& log = dynamic_cast<TF_DestinoAbateDetalheLog&>(form);
            for (log.qryLogs.first(); !log.qryLogs.eof(); log.qryLogs.next())
                out.push_back(log.qryLogs.fieldByName("VALOR_ANTERIOR").asString() + ">" +
                              log.qryLogs.fieldByName("VALOR_ATUAL").asString());
            log.B_Sair->Click();
        });
        b_logClick(&lista, nullptr);
        // A script still waiting means that no window was shown; without this check, that would
        // look the same as an empty log.
        EXPECT_EQ(modal_.pending(), 0);
        return out;
    }

    db::ClientDataSet lista{"MainTable"};
    double eur = 0;
    ui::ScriptedModal modal_;
    // Declared after modal_ because it is built from it: members are destroyed in reverse order,
    // so the runner's scope ends while the queue still exists.
    ui::ScopedModalRunner modalScope_{modal_};
};

TEST_P(DetalheLog, EditedIdentificationIsWrittenLoggedAndListed) {
    db::Query qryPontoControle("qryPontoControle", "Data_Base");
    db::UpdateSQL updPontoControle;
    configuraPontoControle(qryPontoControle, updPontoControle);
    qryPontoControle.paramByName("ID_DESTINO_ABATE").setAsFloat(eur);
    qryPontoControle.open();
    ASSERT_EQ(qryPontoControle.recordCount(), 3);
    ASSERT_TRUE(qryPontoControle.locate("SIGLA", db::Value(std::string("NR"))));
    // Counted before the edit, since the log may already hold rows from the demo's own changes.
    const double before = logs();
    qryPontoControle.edit();
    // 25 characters, which the table must keep whole while the log's list shows the first 20:
    // "NAO-RASTREADO-EUROPA".
    qryPontoControle.fieldByName("IDENTIFICACAO_SIGLA").setAsString("NAO-RASTREADO-EUROPA-2026");
    qryPontoControle.post();
    // Looks in the table itself for all 25 characters, so a value cut on writing, or one held only
    // in the data set, does not pass.
    EXPECT_EQ(count("select count(*) from vorna_pec.sigla_ident_rastreabilidade "
                    "where id_destino_procedencia = :1 and identificacao_sigla = 'NAO-RASTREADO-EUROPA-2026'",
                    {{"", eur}}),
              1)
        << "written at once";
    EXPECT_EQ(logs(), before + 1) << "the host's trigger logged it";
    // Nothing may wait in the query's cache: the post alone has to store the change, with no
    // separate apply.
    EXPECT_FALSE(qryPontoControle.updatesPending());

    const auto rows = listados();
    // The demo's changes may share the second of this one, so only the cut
    // value is asserted here; the order is the statement's own.
    EXPECT_NE(std::find(rows.begin(), rows.end(), "NR>NAO-RASTREADO-EUROPA"), rows.end())
        << "listed, cut to 20 characters";
}

// Both 905 and 9015 begin with "90" and end in "5", so a comparison on just a part of the key
// could bring up the other's row.
TEST_P(DetalheLog, KeyIsComparedOnTheWholeId) {
    // Writes straight to the log, so these ids need no identification rows of their own. The key
    // is stored as text, for example "ID_DESTINO_PROCEDENCIA=905".
    const auto grava = [&](const char* id, const char* valor) {
        db().execute("insert into vorna.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo, "
                     "valor_anterior, valor_atual) values (sysdate, 'TESTE', 'VORNA_PEC.SIGLA_IDENT_RASTREABILIDADE', "
                     ":1, 'IDENTIFICACAO_SIGLA', 'X', :2)",
                     {{"", std::string("ID_DESTINO_PROCEDENCIA=") + id}, {"", std::string(valor)}});
    };
    grava("905", "DE-905");
    grava("9015", "DE-9015");
    linhaDaLista(905, "P5", "Origem 5");
    // The whole list is compared, so an extra row fails the case as surely as a missing one.
    EXPECT_EQ(listados(), std::vector<std::string>{"X>DE-905"});
    linhaDaLista(9015, "P15", "Origem 15");
    EXPECT_EQ(listados(), std::vector<std::string>{"X>DE-9015"});
}

TEST_P(DetalheLog, PrintedLogReadsBack) {
    // Plain SQL with no form involved, so the row the form lists later has to come from the
    // database's trigger.
    db().execute("update vorna_pec.sigla_ident_rastreabilidade set identificacao_sigla = 'SB-IMPRESSO' "
                 "where id_destino_procedencia = :1 and sigla = 'SB'",
                 {{"", eur}});
    auto form = ui::createForm<TF_DestinoAbateDetalheLog>(&lista, nullptr);
    // The form is created here without being shown, so its show handler is called by hand before
    // the query is read.
    form->FormShow(nullptr);
    ASSERT_GT(form->qryLogs.recordCount(), 0);
    // Through the preview, as "&Imprimir" runs it; its table saved as CSV.
    QTemporaryDir dir;
    const QString csv = dir.filePath(QStringLiteral("log.csv"));
    // Answers the CSV file question with a fixed path for as long as this object lives. The PDF
    // further down is written directly and needs no chooser.
    report::ScopedOutputChooser chooser({{}, {}, [&](QWidget*, const QString&) { return csv; }});
    bool previewed = false;
    bool csvEnabled = false;
    modal_.queue([&](ui::Form& shown) {
        auto& preview = dynamic_cast<framework::TF_Preview&>(shown);
        // Compares pointers: the preview must hold this form's own report and have run it.
        previewed = preview.Executed && preview.report() == form->ppReport1.get();
        csvEnabled = preview.B_SalvarCSV->isEnabled();
        preview.B_SalvarCSV->click();
        preview.B_Sair->Click();
    });
    form->SpeedButton1Click(nullptr);
    EXPECT_TRUE(previewed);
    EXPECT_TRUE(csvEnabled);
    QFile saved(csv);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The byte order mark goes first, or it would stick to the first column title and break the
    // comparison of titles.
    const QStringList lines = QString::fromUtf8(saved.readAll()).remove(QChar(0xFEFF)).split(QStringLiteral("\r\n"));
    // The separator may be a semicolon or a comma, so it is taken from the title line instead of
    // being assumed.
    const QChar separator = lines.first().contains(QLatin1Char(';')) ? QLatin1Char(';') : QLatin1Char(',');
    EXPECT_EQ(lines.first().split(separator), (QStringList{QString::fromUtf8("Data Alteração"), QString::fromUtf8("Usuário"),
                                                           "Campo Alterado", "Valor Antigo", "Valor Atual"}));
    // Splitting after the final line break leaves one empty piece: 3 rows give a title, 3 lines
    // and the empty end, 5 in all, which is 3 + 2.
    EXPECT_EQ(lines.size(), form->qryLogs.recordCount() + 2) << "title line, rows, the last line's end";
    EXPECT_TRUE(lines.filter(QStringLiteral("SB-IMPRESSO")).size() == 1) << lines.join('\n').toStdString();
    // The same report to PDF, read back.
    const QString pdf = dir.filePath(QStringLiteral("log.pdf"));
    report::writePdf(form->ppReport1->generate(), pdf);
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False when pdftotext cannot be started or takes longer than 20 seconds, so the case needs
    // that program installed.
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    // Pieces are searched one by one because the layout mode pads columns with spaces, which makes
    // whole lines hard to predict.
    for (const char* expected : {"Log de Alteração das Siglas do Ponto de Controle 1", "Procedência:",
                                 "EUR - Habilitado Europa", "Data Alteração", "Campo Alterado", "Valor Antigo",
                                 "SB-IMPRESSO", "IDENTIFICACAO_SIGLA", "Vorna - Sistemas Corporativos", "Usuário: ",
                                 "Emissão:", "Pag.:"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
}

// Captions and report texts follow the language; the pictures land in the
// test artifacts for a look.
TEST_P(DetalheLog, ThreeLanguages) {
    const QString dir = qEnvironmentVariableIsSet("VORNA_TEST_ARTIFACTS") ? qEnvironmentVariable("VORNA_TEST_ARTIFACTS")
                                                                          : QDir::tempPath();
    QDir().mkpath(dir);
    struct Case {
        int language;
        const char* suffix;
        const char* title;
        const char* print;
    };
    const Case cases[] = {
        {ui::LanguageDispatcher::Portuguese, "pt", "Log de Alteração das Siglas do Ponto de Controle 1", "&Imprimir"},
        {ui::LanguageDispatcher::Spanish, "es", "Log de Cambios de las Siglas del Punto de Control 1", "&Imprimir"},
        {ui::LanguageDispatcher::English, "en", "Change Log of the Control Point 1 Codes", "&Print"},
    };
    // One form serves the three languages, so its captions have to change on a form that already
    // exists and not just when it is created.
    auto form = ui::createForm<TF_DestinoAbateDetalheLog>(&lista, nullptr);
    form->FormShow(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        ui::languageDispatcher().setActiveLanguage(c.language);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(form->SpeedButton1->text(), QString::fromUtf8(c.print));
        EXPECT_TRUE(form->grab().save(dir + QStringLiteral("/log_ponto_controle_%1.png").arg(QLatin1String(c.suffix))));
        // The report is generated without the preview here, so its before-print handler is called
        // by hand after each switch of language.
        form->ppReport1BeforePrint();
        const report::Document document = form->ppReport1->generate();
        // Every text of the page whole, apart from the others, and readable.
        const std::vector<const report::TextBox*> texts = document.texts(0);
        for (size_t i = 0; i < texts.size(); ++i) {
            EXPECT_FALSE(texts[i]->clip) << texts[i]->text.toStdString();
            EXPECT_GE(document.fonts[static_cast<size_t>(texts[i]->font)].pointSizeF(), 8) << texts[i]->text.toStdString();
            // Starting at i + 1 compares each pair once and no text with itself: 4 texts make 6
            // comparisons.
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i]->rect.intersects(texts[j]->rect))
                    << texts[i]->text.toStdString() << " and " << texts[j]->text.toStdString();
        }
        report::writePdf(document, dir + QStringLiteral("/log_ponto_controle_%1.pdf").arg(QLatin1String(c.suffix)));
    }
    // The dispatcher is shared with the cases that follow, which expect Portuguese captions.
    ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
}

VORNA_FOR_EACH_BACKEND(DetalheLog);

}  // namespace
}  // namespace vorna::destination::test
