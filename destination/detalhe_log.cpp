/*
 * Shows the change log of one origin's control-point codes in a modal grid and prints it as an A4
 * report. The constructor builds the query, the grid and the report layout; showing the form loads
 * the log for the current row of the list dataset it was given. Printing fills in logo, user and
 * origin and then opens the preview. Grid and report read the same query, so they show the same
 * rows. The file also sets up the editable query of those codes, where each posted row is written
 * at once.
 */
#include "destination/detalhe_log.h"

#include "destination/child_translations.h"
#include "destination/grava_linha.h"
#include "framework/preview.h"
#include "platform/db/dataset/field.h"
#include "destination/detalhe_log_sql.h"
#include "datamodule/shared_routines.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace vorna::destination {

namespace {

// The context has to stay equal to the one in the QT_TRANSLATE_NOOP entries below, or their
// translations are not found.
QString T(const char* text) { return QCoreApplication::translate("TF_DestinoAbateDetalheLog", text); }

// Left edges in millimetres, shared by the header titles and the detail values so that each title
// stands over its column. Entry i belongs to entry i of kCampos and to title i in retranslateUi;
// reorder them together.
constexpr double kColunas[] = {2.117, 34.396, 65.352, 110.596, 155.046};
constexpr const char* kCampos[] = {"DATA_ALTERACAO", "USUARIO", "NOME_CAMPO", "VALOR_ANTERIOR", "VALOR_ATUAL"};

QFont fonte(const char* family, int points, bool bold = false) {
    QFont f(QString::fromLatin1(family));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

}  // namespace

// The list dataset is only borrowed: it is read again at each show and each print, so it must
// outlive the form.
TF_DestinoAbateDetalheLog::TF_DestinoAbateDetalheLog(const db::DataSet* lista, QWidget* parent)
    : TF_Single_Form5(parent), lista_(lista) {
    useChildPagesTranslations();
    setObjectName(QStringLiteral("F_DestinoAbateDetalheLog"));
    SpeedButton1 = ToolBar1->addButton(QStringLiteral("SpeedButton1"), QStringLiteral("&Imprimir"), {},
                                       ui::Glyph::Print);

    qryLogs.sql().setText(module_sql::kLogPontoControle);
    qryLogs.paramByName("chave").setDataType(db::FieldType::Text);
    dsLogs = new ui::DataSource(this);
    dsLogs->setObjectName(QStringLiteral("dsLogs"));
    dsLogs->setDataSet(&qryLogs);
    grdLogs = new ui::DBGrid(this);
    grdLogs->setObjectName(QStringLiteral("grdLogs"));
    grdLogs->setDataSource(dsLogs);
    grdLogs->setReadOnly(true);
    // Titles stay empty here; retranslateUi sets them by column index, so the order of these calls
    // must match its title array.
    grdLogs->addColumn(QStringLiteral("DATA_ALTERACAO"), {}, 130);
    grdLogs->addColumn(QStringLiteral("USUARIO"), {}, 110);
    grdLogs->addColumn(QStringLiteral("NOME_CAMPO"), {}, 150);
    grdLogs->addColumn(QStringLiteral("VALOR_ANTERIOR"), {}, 150);
    grdLogs->addColumn(QStringLiteral("VALOR_ATUAL"), {}, 150);
    ui::setAlign(grdLogs, ui::Align::Client);

    // Must run before retranslateUi, which writes into the report's title and labels.
    criaRelatorio();
    resize(760, 400);
    OnShow.bind(this, &TF_DestinoAbateDetalheLog::FormShow);
    SpeedButton1->OnClick.bind(this, &TF_DestinoAbateDetalheLog::SpeedButton1Click);
    retranslateUi();
}

TF_DestinoAbateDetalheLog::~TF_DestinoAbateDetalheLog() = default;

// Lays out the report once, in millimetres. Fixed texts are left blank for retranslateUi, and
// logo, user and origin for ppReport1BeforePrint. Paper of 210 mm less two margins of 6.35 leaves
// 197.3 mm for printing.
void TF_DestinoAbateDetalheLog::criaRelatorio() {
    ppReport1 = std::make_unique<report::Report>();
    report::Report& r = *ppReport1;
    r.unit = report::Unit::Millimetre;
    r.paperMm = {210, 297};
    r.marginsMm = {6.35, 6.35, 6.35, 6.35};
    // The report holds a plain pointer to the form's query, so it must not be used after the form
    // is gone.
    r.dataSet = &qryLogs;
    r.font = fonte("Arial", 10);

    report::Band* header = r.addBand(report::BandType::PageHeader, 32.544, QStringLiteral("ppHeaderBand1"));
    ppImage1 = header->add<report::Image>(QStringLiteral("ppImage1"));
    ppImage1->left = 0.794;
    ppImage1->top = 0.265;
    ppImage1->width = 40.217;
    ppImage1->height = 15.875;
    ppImage1->stretch = true;
    ppTitulo_ = r.addText<report::Label>(*header, QStringLiteral("ppLabel1"), 57.15, 9.26);
    ppTitulo_->font = fonte("Arial", 16, true);
    auto linha = [&](report::Band* band, const char* name, double top) {
        auto* l = band->add<report::Shape>(QString::fromLatin1(name));
        l->shape = report::Shape::Kind::HorizontalLine;
        l->top = top;
        l->width = r.contentWidth();
    };
    linha(header, "ppLine1", 17.198);
    ppProcedencia_ = r.addText<report::Label>(*header, QStringLiteral("ppLabel2"), 4.763, 20.108);
    ppProcedencia_->font = fonte("Arial", 10, true);
    ppLabelProcedencia = r.addText<report::Label>(*header, QStringLiteral("ppLabelProcedencia"), 27.781, 20.108);
    ppLabelProcedencia->font = fonte("Arial", 10, true);
    // A fixed box keeps a long origin name from growing across the page: it starts at 27.781 and
    // ends at 135.985 mm.
    ppLabelProcedencia->autoSize = false;
    ppLabelProcedencia->width = 108.204;
    ppLabelProcedencia->height = 4.5;
    for (int i = 0; i < 5; ++i) {
        auto* c = r.addText<report::Label>(*header, QStringLiteral("ppLabelColuna%1").arg(i + 1), kColunas[i], 27.781);
        c->font = fonte("Arial", 10);
        // Kept in column order, because retranslateUi writes the titles by index.
        ppColunas_.push_back(c);
    }
    // Right-aligned over the rest of the line, where the values print.
    ppColunas_.back()->alignment = Qt::AlignRight;
    ppColunas_.back()->autoSize = false;
    // Takes what is left to the right of the last column's start: with 197.3 mm printable, 197.3 -
    // 155.046 = 42.254 mm.
    ppColunas_.back()->width = r.contentWidth() - kColunas[4];
    ppColunas_.back()->height = 4.5;
    linha(header, "ppLine2", 32.279);

    report::Band* detail = r.addBand(report::BandType::Detail, 3.704, QStringLiteral("ppDetailBand1"));
    for (int i = 0; i < 5; ++i) {
        // Positions count from the top of the band, which repeats for each log row; the field name
        // serves as both object name and data field.
        auto* d = r.addText<report::DBText>(*detail, QString::fromLatin1(kCampos[i]), kColunas[i], 0);
        d->dataField = QString::fromLatin1(kCampos[i]);
        d->font = fonte("Arial", 9);
    }

    report::Band* footer = r.addBand(report::BandType::PageFooter, 6.085, QStringLiteral("ppFooterBand1"));
    linha(footer, "ppLine3", 0);
    auto* vorna = r.addText<report::Label>(*footer, QStringLiteral("ppLabelVorna"), 0, 0.529);
    vorna->font = fonte("Verdana", 9);
    vorna->text = QStringLiteral("Vorna - Sistemas Corporativos");
    ppLabelUsuario = r.addText<report::Label>(*footer, QStringLiteral("ppLabelUsuario"), 87.313, 0.529);
    ppLabelUsuario->font = fonte("Arial", 9);
    // Date and time at the footer's size, ending before "Pag.:"; the page
    // number ends at 189.442 mm and grows leftwards, so its label stands clear.
    ppEmissao_ = r.addText<report::Label>(*footer, QStringLiteral("ppLabelEmissao"), 124, 0.529);
    ppEmissao_->font = fonte("Arial", 9);
    auto* data = r.addText<report::SysData>(*footer, QStringLiteral("ppSystemVariable1"), 139.5, 0.529);
    data->data = report::SysData::Kind::DateTime;
    data->font = fonte("Arial", 9);
    ppPagina_ = r.addText<report::Label>(*footer, QStringLiteral("ppLabelPagina"), 172, 0.529);
    ppPagina_->font = fonte("Arial", 9);
    auto* pagina = r.addText<report::SysData>(*footer, QStringLiteral("ppSystemVariable2"), 189.442, 0.529);
    pagina->data = report::SysData::Kind::PageNumber;
    pagina->alignment = Qt::AlignRight;
    pagina->font = fonte("Arial", 9);
}

// Sets each translatable text of form, grid and report, apart from those filled at print time. The
// arrays hold source texts that QT_TRANSLATE_NOOP only marks for extraction; T translates them on
// each call, so a repeated call picks up the current language.
void TF_DestinoAbateDetalheLog::retranslateUi() {
    setWindowTitle(T("Log de Alteração das Siglas do Ponto de Controle 1"));
    B_Sair->setText(T("&Ok"));
    SpeedButton1->setText(T("&Imprimir"));
    static const char* const titulos[] = {QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Data Alteração"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Usuário"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Campo Alterado"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Valor Anterior"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Valor Atual")};
    for (int i = 0; i < 5; ++i) grdLogs->column(i)->setTitle(T(titulos[i]));
    ppReport1->title = T("Log de Alteração das Siglas do Ponto de Controle 1");
    ppTitulo_->text = T("Log de Alteração das Siglas do Ponto de Controle 1");
    ppProcedencia_->text = T("Procedência:");
    // A separate array from the grid's, because the fourth title differs: "Valor Antigo" on paper,
    // "Valor Anterior" on screen.
    static const char* const colunas[] = {QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Data Alteração"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Usuário"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Campo Alterado"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Valor Antigo"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateDetalheLog", "Valor Atual")};
    for (int i = 0; i < 5; ++i) ppColunas_[static_cast<std::size_t>(i)]->text = T(colunas[i]);
    ppEmissao_->text = T("Emissão:");
    ppPagina_->text = T("Pag.:");
}

// Gives an empty text instead of failing when there is no list or it is closed.
QString TF_DestinoAbateDetalheLog::textoLista(const char* campo) const {
    if (!lista_ || !lista_->active()) return {};
    return QString::fromStdString(lista_->fieldByName(campo).asString());
}

void TF_DestinoAbateDetalheLog::FormShow(QObject*) {
    // Closed before the key changes and opened after, so that showing the form again runs the
    // statement for the list's current row.
    qryLogs.close();
    // The key's id text, compared from its 24th character: "5" never matches "15".
    qryLogs.paramByName("chave").setAsString(textoLista("ID_DESTINO_ABATE").toStdString());
    qryLogs.open();
}

// Called by the print button before each preview, so the header follows the current user and list
// row.
void TF_DestinoAbateDetalheLog::ppReport1BeforePrint() {
    // Cleared first, so that without a company logo the space stays blank instead of keeping an
    // earlier picture.
    ppImage1->picture = {};
    if (std::optional<QImage> logo = plugin::logotipoEmpresa()) ppImage1->picture = *logo;
    ppLabelUsuario->text = T("Usuário: ") + QString::fromStdString(plugin::usuarioAtual());
    // With SIGLA "AB" and DESCRICAO "Norte" this prints "AB - Norte"; without an open list only
    // the dash remains.
    ppLabelProcedencia->text = textoLista("SIGLA") + QStringLiteral(" - ") + textoLista("DESCRICAO");
}

void TF_DestinoAbateDetalheLog::SpeedButton1Click(QObject*) {
    ppReport1BeforePrint();
    // Released when this returns, also after an error.
    auto preview = ui::createForm<framework::TF_Preview>(this);
    preview->Execute(*ppReport1);
}

// Prepares the query of the control-point codes for editing; only a modify statement is set here.
// The query is given the address of the update object, so the caller must keep that object alive
// as long as the query uses it.
void configuraPontoControle(db::Query& query, db::UpdateSQL& update) {
    query.sql().setText(module_sql::kPontoControle);
    query.paramByName("ID_DESTINO_ABATE").setDataType(db::FieldType::Float);
    update.modifySQL().setText(module_sql::kUpdPontoControleModify);
    query.setCachedUpdates(true);
    query.setUpdateObject(&update);
    // With cached updates a post alone stays in memory; this handler sends the row to the database
    // right after it.
    query.afterPost = [](db::DataSet& ds) { gravaLinhaJa(ds); };
}

// The modal call returns only when the window closes, so the list needs to stay valid just for the
// length of this call.
void b_logClick(const db::DataSet* lista, QWidget* owner) {
    auto F_DestinoAbateDetalheLog = ui::createForm<TF_DestinoAbateDetalheLog>(lista, owner);
    F_DestinoAbateDetalheLog->showModal();
}

}  // namespace vorna::destination
