/*
 * Exercises the accounting inconsistencies form against each database backend: its grid, header
 * texts, footer, printing, languages and its place in the error handling. Test data starts as
 * pending rows; one SQL statement moves them to the listed table, which the form reads as it is
 * created, so company, dates and rows must be set up before that. Printing is checked by steering
 * the printer into a PDF and reading the text back with pdftotext. Two fixtures build on the
 * dialog tests, the second adding the exception handler; a third loads the module through its own
 * entry points under a host with month-first dates.
 */
#include "tests/plugin/dialog_fixture.h"

#include "framework/erro.h"
#include "framework/erro_sql.h"
#include "datamodule/shared_routines.h"
#include "reports/processar_contabilizacao_inconsistencia.h"
#include "plugin/module_lifecycle.h"

#include "platform/db/dataset/format.h"
#include "platform/db/dataset/query.h"
#include "platform/report/painter.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/languages.h"

#include <QDate>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace vorna;
using namespace vorna::reports;
using vorna::hostdb::test::scalar;

namespace vorna::plugin::test {
namespace {

// Longer than the 250 characters the grid shows and too long for one printed line, so the same
// text proves both the cut and the wrapping. The accented letters take two bytes each in UTF-8,
// which makes its byte length differ from its character count.
const std::string kLonga =
    "Centro de custo inexistente para o setor 20 - Desossa na empresa 1. Verifique o cadastro de "
    "parametrização contábil do setor, o plano de contas vigente no período e a regra de rateio do "
    "centro de custo informada no evento de contabilização on-line; sem ela o lançamento não pode ser "
    "gerado e a nota fiscal permanece pendente de contabilização até que a parametrização seja "
    "corrigida.";

// Gives the tests the step from pending to listed rows and today's date as the module writes it.
class InconsistenciaTest : public DialogTest {
protected:
    // The table name is pasted into the statement as it stands, so pass only literals, with their
    // schema.
    std::int64_t count(const char* table) {
        return scalar(*session_, std::string("select count(*) from ") + table).asInteger();
    }
    // What the exception handler's first block does: the pending become listed.
    void grava() {
        // Goes through the module's own database name rather than session_, so the rows are
        // written by the path the module itself uses.
        db::Query query({}, "Data_Base");
        query.sql().add(std::string(module_sql::kGravaInconsistencia));
        query.execSQL();
    }
    // Takes the day from the database server, not from this machine, and formats it with the
    // current process-wide short date format. Expected values built with it therefore follow any
    // change to those settings.
    static QString hoje() {
        return QString::fromStdString(db::formatDateTime(dataHoraServidor(), db::formatSettings().shortDateFormat));
    }
};

// Rows are listed before the form is created, because its query is expected to be open already
// when createForm returns.
TEST_P(InconsistenciaTest, ListsTheInconsistenciesWithItsColumnsAndFooter) {
    hostdb::prepareAccountingInconsistencies(db());
    grava();
    const int rows = static_cast<int>(count("vorna_fis.inconsistencia_contabilizacao"));
    // More than one row is needed for the footer and the later locate to say anything about a
    // list.
    ASSERT_GT(rows, 1);
    module_->SetEmpresa(1);
    auto form = ui::createForm<TF_ProcessarContabilizacaoInconsistencia>();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
    EXPECT_EQ(form->size(), QSize(885, 560));
    EXPECT_EQ(form->borderIcons(), ui::biSystemMenu | ui::biMinimize | ui::biMaximize);
    EXPECT_EQ(form->B_Imprime->text(), QStringLiteral("&Imprime"));
    EXPECT_EQ(form->B_Imprime->hint(), QStringLiteral("Imprimir o relatório"));
    // The + 1 demands at least one other toolbar item between the two buttons: with B_Sair at
    // index 3, B_Imprime must be at 5 or later.
    EXPECT_GT(form->ToolBar1->indexOf(form->B_Imprime), form->ToolBar1->indexOf(form->B_Sair) + 1);
    EXPECT_EQ(form->Q_Inconsistencia.sql().count(), 6u);
    // The sixth line is a single blank, not an empty string; the comparison is exact.
    EXPECT_EQ(form->Q_Inconsistencia.sql()[5], " ");
    ASSERT_TRUE(form->Q_Inconsistencia.active());
    EXPECT_EQ(form->Q_Inconsistencia.recordCount(), rows);

    struct Coluna {
        const char* field;
        const char* caption;
        int width;
    };
    // In display order, since the loop below compares by index. A width of 0 means the width is
    // not checked, as for the description column.
    const std::vector<Coluna> columns = {{"CODIGO_EMPRESA", "Empresa", 76}, {"DATA", "Data", 74},
                                         {"CHAVE", "Chave", 69},           {"ESPECIE", "Espécie", 126},
                                         {"DOCUMENTO", "Documento", 146},  {"DESCRICAO", "Descrição", 0}};
    ui::TableView& view = *form->cxGrid1DBTableView1;
    // Fatal on purpose: the loop runs to the view's own column count and indexes the expected list
    // with it, so a surplus column would read past its end.
    ASSERT_EQ(view.columnCount(), static_cast<int>(columns.size()));
    for (int i = 0; i < view.columnCount(); ++i) {
        SCOPED_TRACE(columns[i].field);
        EXPECT_EQ(view.column(i)->fieldName(), QString::fromLatin1(columns[i].field));
        EXPECT_EQ(view.column(i)->caption(), QString::fromUtf8(columns[i].caption));
        // The mask drops the vertical alignment bits, leaving only the horizontal part to compare.
        EXPECT_EQ(view.column(i)->titleAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        if (columns[i].width) {
            EXPECT_EQ(view.column(i)->width(), columns[i].width);
        }
    }
    EXPECT_TRUE(view.footerVisible());
    ASSERT_EQ(view.summaryCount(), 1);
    EXPECT_EQ(view.summary(0).column, view.column(0));
    // No space after the colon: 3 rows give "Total:3".
    EXPECT_EQ(view.summaryText(0), QStringLiteral("Total:") + QString::number(rows));

    // The grid shows the first 250 characters of a long description.
    ASSERT_TRUE(form->Q_Inconsistencia.locate("CHAVE", db::Value(104524.0)));
    // The cut is made on the QString, so it counts characters; cutting the std::string at 250
    // would count bytes and end earlier because of the accents.
    EXPECT_EQ(QString::fromStdString(form->Q_Inconsistencia.fieldByName("DESCRICAO").asString()),
              QString::fromStdString(kLonga).left(250));
    // The query carries the uncut text in a second field beside the shortened one.
    EXPECT_EQ(form->Q_Inconsistencia.fieldByName("DESCRICAO_ERRO").asString(), kLonga);

    // Header defaults: the company's name as nomeEmpresa gives it, today a today.
    EXPECT_EQ(form->sEmpresaContabil, QString::fromStdString(nomeEmpresa(1)));
    // The check above compares two results of the program's own code and would pass if both were
    // empty; the literal prefix ties the name to the demo data.
    EXPECT_TRUE(form->sEmpresaContabil.startsWith(QStringLiteral("FRIGOR"))) << form->sEmpresaContabil.toStdString();
    EXPECT_EQ(form->sPeriodoContabil, hoje() + " a " + hoje());
    // hoje() shares the format settings with the form, so equality alone would accept any format.
    // This fixes the shape: two digits, two digits, four digits, twice.
    EXPECT_TRUE(QRegularExpression("^\\d\\d/\\d\\d/\\d{4} a \\d\\d/\\d\\d/\\d{4}$").match(form->sPeriodoContabil).hasMatch());
}

// Company 0 stands for no current company. Nothing is listed here, so the footer is also checked
// on an empty grid, where it must read "Total:0" and not go blank.
TEST_P(InconsistenciaTest, WithoutACurrentCompanyTheHeaderSaysAll) {
    module_->SetEmpresa(0);
    auto form = ui::createForm<TF_ProcessarContabilizacaoInconsistencia>();
    EXPECT_EQ(form->sEmpresaContabil, QStringLiteral("<Todas>"));
    EXPECT_EQ(form->Q_Inconsistencia.recordCount(), 0);
    EXPECT_EQ(form->cxGrid1DBTableView1->summaryText(0), QStringLiteral("Total:0"));
}

// The first callback takes the place of the print dialog and returns true to go on; the second
// takes the place of the file dialog and fails the test if it is reached at all.
TEST_P(InconsistenciaTest, ImprimePrintsTheWholeDescriptionOnThePrinter) {
    hostdb::prepareAccountingInconsistencies(db());
    grava();
    QTemporaryDir dir;
    const QString pdf = dir.filePath("inconsistencias.pdf");
    int printed = 0;
    report::ScopedOutputChooser chooser({[&](QPrinter& printer, QWidget*) {
                                             ++printed;
                                             printer.setOutputFormat(QPrinter::PdfFormat);
                                             printer.setOutputFileName(pdf);
                                             return true;
                                         },
                                         [](QWidget*, const QString&) -> QString {
                                             ADD_FAILURE() << "a file dialog instead of the printer";
                                             return {};
                                         }});
    auto form = ui::createForm<TF_ProcessarContabilizacaoInconsistencia>();
    // The device changes only through the click, so it is read before and after.
    EXPECT_EQ(form->DeviceType, QStringLiteral("Screen"));
    form->B_Imprime->click();
    EXPECT_EQ(form->DeviceType, QStringLiteral("Printer"));
    EXPECT_EQ(printed, 1);
    ASSERT_TRUE(QFile::exists(pdf));

    // The final "-" sends the text to standard output. waitForFinished also returns false when the
    // program could not be started, so a missing pdftotext fails here and not in the text checks.
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // With all white space removed, a phrase broken over two lines matches again: "regra de" and
    // "rateio" on the next line become "regraderateio". The expected text is stripped the same way
    // below.
    QString flat = text;
    flat.remove(QRegularExpression("\\s+"));
    for (const char* expected : {"Relação Inconsistências Contabilização", "Empresa:", "Período:", "Chave", "Espécie",
                                 "Documento", "Descrição", "Vorna - Sistemas Corporativos - RB", "Emissão:", "Pag.:",
                                 "NF-e Saída", "R-88120"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    EXPECT_TRUE(text.contains(form->sEmpresaContabil));
    EXPECT_TRUE(text.contains(hoje() + " a " + hoje()));
    // The description is printed whole, wrapped over several lines.
    QString longa = QString::fromStdString(kLonga);
    longa.remove(QRegularExpression("\\s+"));
    EXPECT_TRUE(flat.contains(longa)) << text.toStdString();
    EXPECT_FALSE(text.contains(QString::fromStdString(kLonga)));  // not on one line
    // The PDF lives in a temporary folder that goes away with the test; a copy stays only if the
    // variable is set and not empty.
    if (const char* artifacts = std::getenv("VORNA_KEEP_ARTIFACTS"); artifacts && *artifacts)
        QFile::copy(pdf, QDir(VORNA_TEST_ARTIFACTS).filePath("inconsistencias.pdf"));
}

// The accounting path end to end: a save fails on the host's online posting,
// the handler lists the inconsistencies in this form and clears them.
class ContabilizacaoOnline : public InconsistenciaTest {
protected:
    // A skip in the base SetUp only returns from that function, so it has to be asked for here
    // before anything is built on the database.
    void SetUp() override {
        InconsistenciaTest::SetUp();
        if (IsSkipped()) return;
        erro_ = ui::createForm<framework::TF_Erro>();
        erro_->MostraInconsistencias = mostraInconsistenciasContabeis;
        // The handler holds this and uses erro_, so it may stay installed only while both live.
        ui::setExceptionHandler([this](QObject* s, const std::exception& e) { erro_->Translate(s, e); });
    }
    // The reverse of SetUp: the handler goes first because it dereferences erro_, then the form,
    // then the base. This also runs after a skipped SetUp, when erro_ is still empty and reset
    // does nothing.
    void TearDown() override {
        ui::setExceptionHandler({});
        erro_.reset();
        InconsistenciaTest::TearDown();
    }
    ui::FormPtr<framework::TF_Erro> erro_;
};

TEST_P(ContabilizacaoOnline, AFailedSaveShowsTheInconsistenciesAndClearsThem) {
    hostdb::prepareAccountingInconsistencies(db());
    // Counted before the save, since the handling empties this table.
    const int pending = static_cast<int>(count("vorna_fis.inconsistencia_pendente"));
    int listed = 0;
    QString footer;
    // Queued before the save, because the modal form holds up salvaDestinos until it closes. What
    // is needed later is copied out here, as the form is gone by the time the save returns; Escape
    // in the grid closes it.
    modal_.queue([&](ui::Form& f) {
        auto& form = static_cast<TF_ProcessarContabilizacaoInconsistencia&>(f);
        EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, &form);
        listed = form.Q_Inconsistencia.recordCount();
        footer = form.cxGrid1DBTableView1->summaryText(0);
        QTest::keyClick(form.cxGrid1DBTableView1, Qt::Key_Escape);
    });
    salvaDestinos();
    EXPECT_EQ(modal_.shown(), QStringList{"F_ProcessarContabilizacaoInconsistencia"});
    EXPECT_TRUE(modal_.leftOpen().isEmpty());
    EXPECT_EQ(listed, pending);
    EXPECT_EQ(footer, QStringLiteral("Total:") + QString::number(pending));
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    EXPECT_EQ(count("vorna_fis.inconsistencia_contabilizacao"), 0);
    EXPECT_EQ(count("vorna_fis.inconsistencia_pendente"), 0);
    EXPECT_TRUE(messages_.entries().isEmpty());

    // The posting has nothing more to say: the same save now succeeds.
    salvaDestinos();
    // shown() accumulates over the test, so a size still at 1 means the second save opened
    // nothing.
    EXPECT_EQ(modal_.shown().size(), 1);
}

// The error carries the online posting's marker but no inconsistencies were prepared, so the
// handler finds nothing to list. Neither the form nor a message may appear.
TEST_P(ContabilizacaoOnline, WithNothingCollectedTheFormIsNotShown) {
    ui::dispatch(nullptr, [] { throw std::runtime_error("ORA-20999: CTB_ONLINE"); });
    EXPECT_TRUE(modal_.shown().isEmpty());
    EXPECT_TRUE(messages_.entries().isEmpty());
    EXPECT_EQ(F_ProcessarContabilizacaoInconsistencia, nullptr);
    EXPECT_EQ(count("vorna_fis.inconsistencia_contabilizacao"), 0);
}


// The forms in the three languages; their pictures land in the test artifacts.
TEST_P(InconsistenciaTest, TextsFollowTheInterfaceLanguage) {
    hostdb::prepareAccountingInconsistencies(db());
    db::Query grava({}, "Data_Base");
    grava.sql().add(std::string(module_sql::kGravaInconsistencia));
    grava.execSQL();
    // Both forms are created once, before any language change, so the loop checks that living
    // forms change their texts, not just new ones.
    auto form = ui::createForm<TF_ProcessarContabilizacaoInconsistencia>();
    auto erro = ui::createForm<framework::TF_Erro>();
    erro->Memo1->setPlainText(QStringLiteral("Linha um\nLinha dois"));
    struct Case {
        int language;
        const char* suffix;
        const char* title;
        const char* imprime;
        const char* descricao;
        const char* copiar;
    };
    // Portuguese comes last, which leaves language 1 active when the loop ends.
    const std::vector<Case> cases = {
        {2, "es", "Inconsistencias Contables", "&Imprime", "Descripción", "Copiar información técnica"},
        {3, "en", "Accounting Inconsistencies", "&Print", "Description", "Copy technical information"},
        {1, "pt", "Inconsistências Contábeis", "&Imprime", "Descrição", "Copiar informações técnicas"},
    };
    // QPixmap::save does not create folders.
    QDir().mkpath(VORNA_TEST_ARTIFACTS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        ui::languageDispatcher().setActiveLanguage(c.language);
        EXPECT_EQ(form->windowTitle(), QString::fromUtf8(c.title));
        EXPECT_EQ(form->B_Imprime->text(), QString::fromUtf8(c.imprime));
        // Column 5 is the sixth, the description.
        EXPECT_EQ(form->cxGrid1DBTableView1->column(5)->caption(), QString::fromUtf8(c.descricao));
        EXPECT_EQ(erro->Copiarinformaestcnicas1->text(), QString::fromUtf8(c.copiar));
        ui::showActive(*form);
        form->grab().save(QDir(VORNA_TEST_ARTIFACTS).filePath(QStringLiteral("inconsistencias_%1.png").arg(c.suffix)));
        form->hide();
        ui::showActive(*erro);
        erro->grab().save(QDir(VORNA_TEST_ARTIFACTS).filePath(QStringLiteral("erro_%1.png").arg(c.suffix)));
        erro->hide();
    }
}

// Parameterized tests run only once instantiated, and a derived fixture is a suite of its own, so
// each needs its line.
VORNA_FOR_EACH_BACKEND(InconsistenciaTest);
VORNA_FOR_EACH_BACKEND(ContabilizacaoOnline);

// The module as the host loads it, on a workstation whose host shows dates
// month first: the module's own dates stay day first.
class InconsistenciaNoModulo : public vorna::hostdb::test::HostDatabaseTest {
protected:
    void SetUp() override {
        HostDatabaseTest::SetUp();
        if (IsSkipped()) return;
        // The settings are shared by the whole process: they are saved before the change, and the
        // change comes before moduleLoad so that the module starts under the host's month-first
        // format.
        salvo_ = db::formatSettings();
        db::formatSettings().shortDateFormat = "mm/dd/yyyy";
        db::formatSettings().dateSeparator = '/';
        hostdb::loadDemoData(db());
        handle_ = db::EngineSession::get().open(scratch_->url());
        moduleLoad();
        dbSync(handle_);
    }
    void TearDown() override {
        // handle_ stays 0 when SetUp was skipped; then nothing was loaded and salvo_ holds no
        // saved settings to put back. Otherwise the module is left and unloaded before its
        // database handle is closed.
        if (handle_) {
            libExit();
            moduleUnload();
            db::EngineSession::get().close(handle_);
            db::formatSettings() = salvo_;
        }
        HostDatabaseTest::TearDown();
    }
    db::Handle handle_ = 0;
    db::FormatSettings salvo_;
    ui::ScriptedMessages messages_;
    // Declared after messages_, which it refers to, so it is built later and destroyed earlier.
    ui::ScopedMessages messagesScope_{messages_};
};

TEST_P(InconsistenciaNoModulo, ThePeriodIsPrintedDayFirst) {
    hostdb::prepareAccountingInconsistencies(db());
    db::Query grava({}, "Data_Base");
    grava.sql().add(std::string(module_sql::kGravaInconsistencia));
    grava.execSQL();
    const QString iso = QString::fromStdString(dataHoraServidor().iso());
    // Built with Qt from the ISO date and not through formatSettings, so the expectation does not
    // depend on the settings under test. A server date of 2031-04-09 gives 09/04/2031, where the
    // host's format would give 04/09/2031.
    const QString dia = QDate::fromString(iso.left(10), QStringLiteral("yyyy-MM-dd")).toString(QStringLiteral("dd/MM/yyyy"));
    // An unparsable date gives an empty string, which would leave the checks below looking for no
    // date at all.
    ASSERT_FALSE(dia.isEmpty()) << iso.toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath("periodo.pdf");
    report::ScopedOutputChooser chooser({[&](QPrinter& printer, QWidget*) {
                                             printer.setOutputFormat(QPrinter::PdfFormat);
                                             printer.setOutputFileName(pdf);
                                             return true;
                                         },
                                         [](QWidget*, const QString&) -> QString { return {}; }});
    auto form = ui::createForm<TF_ProcessarContabilizacaoInconsistencia>();
    EXPECT_EQ(form->sPeriodoContabil.toStdString(), (dia + " a " + dia).toStdString());
    form->B_Imprime->click();
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(pdftotext.waitForFinished(20000));
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // The form's field was checked above; this makes sure that the printed page carries the same
    // day-first dates.
    EXPECT_TRUE(text.contains(QStringLiteral("Período: ") + dia + " a " + dia)) << text.toStdString();
    if (const char* artifacts = std::getenv("VORNA_KEEP_ARTIFACTS"); artifacts && *artifacts)
        QFile::copy(pdf, QDir(VORNA_TEST_ARTIFACTS).filePath("inconsistencias-periodo.pdf"));
}

VORNA_FOR_EACH_BACKEND(InconsistenciaNoModulo);

}  // namespace
}  // namespace vorna::plugin::test
