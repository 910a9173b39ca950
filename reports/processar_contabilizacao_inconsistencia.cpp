/*
 * Lists the accounting inconsistencies in a read-only grid and prints them as a report.
 * mostraInconsistenciasContabeis drives it: it builds the form, whose constructor sets up query,
 * grid, report and handlers, runs the creation handler, reads the rows again and shows the form
 * only if there are some. FormCreate prepares the company and period texts that
 * RelatorioBeforePrint later copies into the report's labels. The global pointer refers to the
 * form only while that call lasts.
 */
#include "reports/processar_contabilizacao_inconsistencia.h"

#include "reports/translations.h"

#include "reports/inconsistencia_sql.h"
#include "datamodule/shared_routines.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/format.h"
#include "platform/report/painter.h"

#include <QCoreApplication>
#include <QHeaderView>

namespace vorna::reports {

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// The context is spelled out because translations are looked up by it; text without a translation
// comes back unchanged.
QString tr(const char* text) {
    return QCoreApplication::translate("vorna::reports::TF_ProcessarContabilizacaoInconsistencia", text);
}

// In the module's own short date format (day first), not the host's.
QString dataCurta(const db::Query& query, const db::DateTime& value) {
    // The query's database is looked up by name for its own settings; if none is found, the
    // general settings of the db layer apply.
    const db::Database* database = db::Database::find(query.databaseName());
    const db::FormatSettings& formato = database ? database->formatSettings() : db::formatSettings();
    return QString::fromStdString(db::formatDateTime(value, formato.shortDateFormat, formato));
}

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent), Q_Inconsistencia("Q_Inconsistencia", "Data_Base") {
    // Comes before retranslateUi below, which looks up the captions.
    useReportsTranslations();
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setBorderIcons(ui::biSystemMenu | ui::biMinimize | ui::biMaximize);
    setClientSize(885, 560);

    ToolBar1->addDivider(QStringLiteral("ToolButton1"), 8);
    B_Imprime = ToolBar1->addButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"),
                                    QStringLiteral("Imprimir o relatório"), ui::Glyph::Print);

    Q_Inconsistencia.sql().setText(module_sql::kInconsistencias);
    DS_Inconsistencia = new ui::DataSource(this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));
    DS_Inconsistencia->setDataSet(&Q_Inconsistencia);

    cxGrid1DBTableView1 = new ui::TableView(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setEditable(false);
    cxGrid1DBTableView1->setDataSource(DS_Inconsistencia);
    ui::setAlign(cxGrid1DBTableView1, ui::Align::Client);
    struct Coluna {
        const char* field;
        int width;
    };
    // The order matters: retranslateUi assigns the captions by position, and the footer count sits
    // on column 0.
    for (const Coluna& c : {Coluna{"CODIGO_EMPRESA", 76}, Coluna{"DATA", 74}, Coluna{"CHAVE", 69},
                            Coluna{"ESPECIE", 126}, Coluna{"DOCUMENTO", 146}, Coluna{"DESCRICAO", 360}}) {
        ui::TableColumn* column = cxGrid1DBTableView1->addColumn(QString::fromLatin1(c.field), {}, c.width);
        column->setTitleAlignment(Qt::AlignCenter);
    }
    // The description takes the rest of the row.
    cxGrid1DBTableView1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1DBTableView1->setFooterVisible(true);
    // Counts the rows in the footer, under the first column.
    cxGrid1DBTableView1->addSummary(cxGrid1DBTableView1->column(0), ui::SummaryKind::Count,
                                    QStringLiteral("Total:,0"));

    // Set before montaRelatorio so that the report is put together with its query already in
    // place.
    Q_Relatorio = &Q_Inconsistencia;
    montaRelatorio();

    // Only binds the handler; FormCreate runs when the caller invokes runCreate, after
    // construction is complete.
    OnCreate.bind(this, &TF_ProcessarContabilizacaoInconsistencia::FormCreate);
    OnShow.bind(this, &TF_ProcessarContabilizacaoInconsistencia::FormShow);
    B_Imprime->OnClick.bind(this, &TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick);
    Relatorio.BeforePrint.bind(this, &TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint);

    // Needs the button and all six columns to exist already.
    retranslateUi();
    // Active when the form is loaded.
    Q_Inconsistencia.open();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() {
    // The query is a member and is destroyed before the base class, while the data source was
    // created with the form as its parent; detaching it first keeps it from referring to a
    // destroyed query.
    DS_Inconsistencia->setDataSet(nullptr);
    // Cleared only if it still points to this form, so another instance's registration is left
    // alone.
    if (F_ProcessarContabilizacaoInconsistencia == this) F_ProcessarContabilizacaoInconsistencia = nullptr;
}

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi() {
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setHint(tr("Imprimir o relatório"));
    // Same order as the columns added in the constructor; a new column needs an entry here and a
    // higher loop limit.
    const char* captions[] = {"Empresa", "Data", "Chave", "Espécie", "Documento", "Descrição"};
    for (int i = 0; i < 6; ++i) cxGrid1DBTableView1->column(i)->setCaption(tr(captions[i]));
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* Sender) {
    TF_Single_Form5::FormCreate(Sender);
    db::Value empresa;
    plugin::empresaAtual(empresa);
    // A null company code is looked up as 0.
    sEmpresaContabil = QString::fromStdString(plugin::nomeEmpresa(empresa.isNull() ? 0 : empresa.asFloat()));
    const db::DateTime inicio = plugin::dataHoraServidor();
    const db::DateTime fim = plugin::dataHoraServidor();
    sPeriodoContabil = dataCurta(Q_Inconsistencia, inicio) + QStringLiteral(" a ") + dataCurta(Q_Inconsistencia, fim);
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject*) {}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*) {
    // Set before generate, so that the document is produced with the printer as its device.
    DeviceType = QStringLiteral("Printer");
    const report::Document document = Relatorio.generate();
    report::printWithDialog(document, this);
}

// Runs through the BeforePrint binding; the texts were fixed in FormCreate, so each printing from
// the same form shows the same company and period.
void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(report::Report&) {
    lblEmpresa->text = sEmpresaContabil;
    lblPeriodo->text = sPeriodoContabil;
}

void mostraInconsistenciasContabeis() {
    // Frees the form on every way out, exceptions and the case without rows included. The global
    // pointer is cleared first, so nobody reaches the form through it during destruction.
    struct Release {
        ~Release() {
            if (TF_ProcessarContabilizacaoInconsistencia* form = F_ProcessarContabilizacaoInconsistencia) {
                F_ProcessarContabilizacaoInconsistencia = nullptr;
                ui::FormDeleter{}(form);
            }
        }
    } release;
    F_ProcessarContabilizacaoInconsistencia = new TF_ProcessarContabilizacaoInconsistencia();
    F_ProcessarContabilizacaoInconsistencia->runCreate();
    db::Query& query = F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
    // The constructor has already opened the query; closing and opening it runs the statement
    // again, after the creation handler.
    query.close();
    query.open();
    // With no inconsistencies nothing appears, and the form is freed unseen.
    if (query.recordCount() > 0) F_ProcessarContabilizacaoInconsistencia->showModal();
}

}  // namespace vorna::reports
