#include "destination/u_destino_abate_detalhe.h"

#include "destination/child_translations.h"
#include "destination/class_chile.h"
#include "destination/detalhe_log.h"
#include "destination/hora_minuto.h"
#include "destination/paises.h"
#include "destination/procedencias.h"
#include "destination/translations.h"

#include "framework/pesquisa_global5.h"
#include "datamodule/module_sql.h"
#include "datamodule/shared_routines.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/ui/abort.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/grid/table_view.h"
#include "platform/ui/messages.h"
#include "platform/ui/style.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QValidator>
#include <QVBoxLayout>

namespace vorna::destination {
namespace {

using db::DataSetState;
using db::FieldType;

constexpr const char* kDatabase = "Data_Base";

QString T(const char* text) { return QCoreApplication::translate("TF_DestinoAbateDetalhe", text); }

// Text typed into an upper-case field is turned to capitals as it is typed.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        input = input.toUpper();
        return Acceptable;
    }
};

QString texto(const db::Field& field) { return textoDe(field); }

void pintaFundo(QWidget* control, bool janela) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, janela ? ui::colors::white : ui::colors::buttonFace);
    control->setPalette(p);
}

template <class W>
W* cria(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

ui::DBEdit* editDe(QWidget* parent, const char* name, const char* field, int width = -1) {
    auto* e = cria<ui::DBEdit>(parent, name);
    e->setDataField(QString::fromLatin1(field));
    if (width > 0) e->setFixedWidth(width);
    return e;
}

ui::DBCheckBox* caixaDe(QWidget* parent, const char* name, const char* field) {
    auto* c = cria<ui::DBCheckBox>(parent, name);
    c->setDataField(QString::fromLatin1(field));
    return c;
}

ui::SpeedButton* botaoPesquisa(QWidget* parent, const char* name) {
    auto* b = cria<ui::SpeedButton>(parent, name);
    b->setText(QStringLiteral("..."));
    b->setFixedSize(24, 22);
    return b;
}

QHBoxLayout* linha(std::initializer_list<QWidget*> widgets, bool stretch = true) {
    auto* l = new QHBoxLayout();
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets) l->addWidget(w);
    if (stretch) l->addStretch(1);
    return l;
}

void mostra(std::initializer_list<QWidget*> widgets, bool visivel) {
    for (QWidget* w : widgets) w->setVisible(visivel);
}

void habilita(std::initializer_list<QWidget*> widgets, bool sim) {
    for (QWidget* w : widgets) w->setEnabled(sim);
}

}  // namespace

TF_DestinoAbateDetalhe::TF_DestinoAbateDetalhe(QWidget* parent) : framework::TF_DetailGrid5(parent) {
    useDestinationTranslations();
    useChildPagesTranslations();
    setObjectName(QStringLiteral("F_DestinoAbateDetalhe"));
    setClientSize(1000, 730);  // wide enough for the Chile grid's ten columns
    B_LogPontoControle = ToolBar1->addButton(QStringLiteral("B_LogPontoControle"), QString(), QString(), ui::Glyph::Find);
    B_LogPontoControle->setFixedWidth(130);  // a longer caption than the template's commands

    criaCabecalho();
    PageControl1 = cria<ui::PageControl>(this, "PageControl1");
    ui::setAlign(PageControl1, ui::Align::Client);
    tsRastreabilidadeAbate = PageControl1->addPage(QStringLiteral("tsRastreabilidadeAbate"), {});
    criaAbaGeral();
    criaAbaChile();
    criaAbaDesossa();
    criaAbasDeListas();
    criaAbaContraMarca();
    criaBotoesDasListas();
    B_LogPontoControle->OnClick.bind(this, &TF_DestinoAbateDetalhe::b_logClick);
    abreListaProcedencias(cdsDestinoProcedencia);
    cdsDestinoProcedencia.close();
    ligaEventos();
    construido_ = true;
    retranslateUi();
}

TF_DestinoAbateDetalhe::~TF_DestinoAbateDetalhe() = default;

void TF_DestinoAbateDetalhe::criaCabecalho() {
    Panel1 = cria<ui::Panel>(this, "Panel1");
    Panel1->setBevelOuter(ui::Panel::BevelKind::None);
    ui::setAlign(Panel1, ui::Align::Top, 86);
    auto* grid = new QGridLayout(Panel1);
    grid->setContentsMargins(8, 6, 8, 4);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(2);
    lblSigla = cria<QLabel>(Panel1, "lblSigla");
    lblDescricao = cria<QLabel>(Panel1, "lblDescricao");
    lblClassificacao = cria<QLabel>(Panel1, "lblClassificacao");
    lblPrioridade = cria<QLabel>(Panel1, "lblPrioridade");
    edtSigla = editDe(Panel1, "edtSigla", "SIGLA", 90);
    edtDescricao = editDe(Panel1, "edtDescricao", "DESCRICAO");
    edtClassificacao = editDe(Panel1, "edtClassificacao", "CLASSIFICACAO_RASTREABILIDADE", 150);
    edtClassificacao->setValidator(new Maiusculas(edtClassificacao));
    edtPrioridade = editDe(Panel1, "edtPrioridade", "PRIORIDADE", 70);
    edtPrioridade->setValidator(new Maiusculas(edtPrioridade));
    DBCheckBox1 = caixaDe(Panel1, "DBCheckBox1", "MERCADO_INTERNO");
    DBCheckBox3 = caixaDe(Panel1, "DBCheckBox3", "RASTREADO");
    DBCheckBox4 = caixaDe(Panel1, "DBCheckBox4", "ATIVO");
    rgTipoDestino = cria<ui::DBRadioGroup>(Panel1, "rgTipoDestino");
    rgTipoDestino->setColumns(2);
    rgTipoDestino->setDataField(QStringLiteral("TIPO_DESTINO"));
    rgTipoDestino->setValues({QStringLiteral("D"), QStringLiteral("P")});
    grid->addWidget(lblSigla, 0, 0);
    grid->addWidget(lblDescricao, 0, 1);
    grid->addWidget(lblClassificacao, 0, 2);
    grid->addWidget(lblPrioridade, 0, 3);
    grid->addWidget(edtSigla, 1, 0);
    grid->addWidget(edtDescricao, 1, 1);
    grid->addWidget(edtClassificacao, 1, 2);
    grid->addWidget(edtPrioridade, 1, 3);
    grid->addWidget(rgTipoDestino, 0, 4, 3, 1);
    auto* caixas = linha({DBCheckBox1, DBCheckBox3, DBCheckBox4});
    caixas->setSpacing(14);  // a box's caption does not run into the next box
    grid->addLayout(caixas, 2, 0, 1, 4);
    grid->setColumnStretch(1, 1);
}

void TF_DestinoAbateDetalhe::criaAbaGeral() {
    auto* outer = new QVBoxLayout(tsRastreabilidadeAbate);
    outer->setContentsMargins(4, 4, 4, 4);
    PageControl2 = cria<ui::PageControl>(tsRastreabilidadeAbate, "PageControl2");
    outer->addWidget(PageControl2);
    tsGeral = PageControl2->addPage(QStringLiteral("tsGeral"), {});
    tsClassificacaoChile = PageControl2->addPage(QStringLiteral("tsClassificacaoChile"), {});

    auto* v = new QVBoxLayout(tsGeral);
    v->setContentsMargins(10, 10, 10, 10);
    DBCheckBox5 = caixaDe(tsGeral, "DBCheckBox5", "CLASSIFICA_BRINCO_DIF_DIA");
    DBCheckBox2 = caixaDe(tsGeral, "DBCheckBox2", "UTILIZA_CRONOLOGIA");
    rgFormaClassificacao = cria<ui::DBRadioGroup>(tsGeral, "rgFormaClassificacao");
    rgFormaClassificacao->setColumns(2);
    rgFormaClassificacao->setDataField(QStringLiteral("FORMA_CLASSIFICACAO_CRONOLOGIA"));
    rgFormaClassificacao->setItems({QStringLiteral("GTA"), QStringLiteral("DIA")});
    rgFormaClassificacao->setValues({QStringLiteral("G"), QStringLiteral("D")});
    rgFormaClassificacao->setFixedWidth(220);
    DBCheckBox9 = caixaDe(tsGeral, "DBCheckBox9", "VALIDAR_SEXO_CARCACA_QUARTEIO");
    DBCheckBox11 = caixaDe(tsGeral, "DBCheckBox11", "EXIGE_CONFERENCIA_ASSINATURA");
    DBCheckBox12 = caixaDe(tsGeral, "DBCheckBox12", "REBAIXA_PROCEDENCIA_LOTE_AUT");
    v->addWidget(DBCheckBox5);
    v->addWidget(DBCheckBox2);
    auto* forma = linha({rgFormaClassificacao});
    forma->insertSpacing(0, 20);
    v->addLayout(forma);
    v->addWidget(DBCheckBox9);
    v->addWidget(DBCheckBox11);
    auto* rebaixa = linha({DBCheckBox12});
    rebaixa->insertSpacing(0, 20);
    v->addLayout(rebaixa);
    v->addStretch(1);
}

void TF_DestinoAbateDetalhe::criaAbaChile() {
    auto* v = new QVBoxLayout(tsClassificacaoChile);
    v->setContentsMargins(6, 6, 6, 6);
    DBCheckBox14 = caixaDe(tsClassificacaoChile, "DBCheckBox14", "UTILIZA_CLASSIFICACAO_CHILE");
    DS_ClassificacaoChile = new ui::DataSource(this);
    DS_ClassificacaoChile->setObjectName(QStringLiteral("DS_ClassificacaoChile"));
    DS_ClassificacaoChile->setDataSet(&Q_ClassificacaoChile);
    configuraClassChile(Q_ClassificacaoChile, upd_ClassChile, [this] { return idDestino(); },
                        [this] { return ParametrosChile{FLocalImpEtqRastreabilidade, FModoClassificacaoFinal}; });
    criaGradeChile();
    v->addWidget(DBCheckBox14);
    v->addWidget(grdClassificacaoChile, 1);
}

void TF_DestinoAbateDetalhe::criaGradeChile() {
    auto* g = cria<ui::BandedTableView>(tsClassificacaoChile, "grdClassificacaoChile");
    grdClassificacaoChile = g;
    g->setDataSource(DS_ClassificacaoChile);
    g->setColumnAutoWidth(true);
    // Rows are added and removed by the buttons; Tab is the form's own.
    g->setTabMovesToNextCell(false);
    ui::GridBand* idade = g->addBand({});
    ui::GridBand* peso = g->addBand({});
    ui::GridBand* qualidade = g->addBand({});
    const auto lista = [](ui::TableColumn* c, std::vector<ui::ComboItem> itens) {
        c->setEditor(ui::ColumnEditor::ComboList);
        c->setItems(std::move(itens));
    };
    const auto classes = [](std::initializer_list<const char*> letras, bool vazia) {
        std::vector<ui::ComboItem> itens;
        for (const char* l : letras) itens.push_back({QString::fromLatin1(l), QString::fromLatin1(l)});
        if (vazia) itens.push_back({});
        return itens;
    };
    g->addColumn(idade, QStringLiteral("CODIGO_IDADE"), {}, 45)->setEditor(ui::ColumnEditor::ButtonText);
    g->addColumn(idade, QStringLiteral("DESCRICAO_IDADE"), {}, 240)->setEditor(ui::ColumnEditor::Label);
    lista(g->addColumn(idade, QStringLiteral("SEXO"), {}, 190), {});  // captions in retranslateUi
    lista(g->addColumn(idade, QStringLiteral("CLASSIFICACAO_IDADE_SEXO"), {}, 85), classes({"V", "C", "U", "N", "O"}, false));
    g->addColumn(peso, QStringLiteral("PESO_INICIAL"), {}, 55)->setDisplayFormat(QStringLiteral(",0.00"));
    g->addColumn(peso, QStringLiteral("PESO_FINAL"), {}, 55)->setDisplayFormat(QStringLiteral(",0.00"));
    lista(g->addColumn(peso, QStringLiteral("CLASSIFICACAO_PESO"), {}, 85), classes({"V", "C", "U", "N", "O"}, true));
    g->addColumn(qualidade, QStringLiteral("ID_QUALIDADE_CARCACA"), {}, 50)->setEditor(ui::ColumnEditor::ButtonText);
    g->addColumn(qualidade, QStringLiteral("DESCRICAO_QUALIDADE"), {}, 110)->setEditor(ui::ColumnEditor::Label);
    lista(g->addColumn(qualidade, QStringLiteral("CLASSIFICACAO_QUALIDADE"), {}, 85), classes({"V", "C", "U", "O", "N"}, true));
    for (int i = 0; i < g->columnCount(); ++i) g->column(i)->setTitleAlignment(Qt::AlignCenter);

    g->column(0)->OnButtonClick.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileColumn1PropertiesButtonClick);
    g->column(0)->OnValidate.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileColumn1PropertiesValidate);
    g->column(7)->OnButtonClick.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileColumn8PropertiesButtonClick);
    g->column(7)->OnValidate.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileColumn8PropertiesValidate);
    g->column(2)->OnCloseUp.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileColumn3PropertiesCloseUp);
    g->column(3)->OnCloseUp.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileColumn4PropertiesCloseUp);
    g->column(6)->OnCloseUp.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileColumn7PropertiesCloseUp);
    g->column(9)->OnCloseUp.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileColumn10PropertiesCloseUp);
    g->OnKeyDown.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileKeyDown);
    g->OnEditKeyDown.bind(this, &TF_DestinoAbateDetalhe::grdClassificacaoChileEditKeyDown);
}

void TF_DestinoAbateDetalhe::criaAbaDesossa() {
    tsRastreabilidadeDesossa = PageControl1->addPage(QStringLiteral("tsRastreabilidadeDesossa"), {});
    QWidget* p = tsRastreabilidadeDesossa;
    auto* cols = new QHBoxLayout(p);
    cols->setContentsMargins(6, 6, 6, 6);
    auto* esquerda = new QVBoxLayout();
    auto* direita = new QVBoxLayout();
    cols->addLayout(esquerda, 0);
    cols->addLayout(direita, 1);

    rgModeloRastreabilidade = cria<ui::DBRadioGroup>(p, "rgModeloRastreabilidade");
    rgModeloRastreabilidade->setColumns(3);
    rgModeloRastreabilidade->setDataField(QStringLiteral("MODELO_RASTREABILIDADE"));
    rgModeloRastreabilidade->setValues({QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("N")});
    esquerda->addWidget(rgModeloRastreabilidade);

    DBCheckBox8 = caixaDe(p, "DBCheckBox8", "DESCLASSIFICA_PH");
    esquerda->addWidget(DBCheckBox8);
    gbFaixasAceitas = cria<QGroupBox>(p, "gbFaixasAceitas");
    {
        auto* g = new QGridLayout(gbFaixasAceitas);
        edtMinimoPhMaturado = editDe(gbFaixasAceitas, "edtMinimoPhMaturado", "MINIMO_PH_MATURADO", 60);
        edtLimitePhMaturado = editDe(gbFaixasAceitas, "edtLimitePhMaturado", "LIMITE_PH_MATURADO", 60);
        edtMinimoPh = editDe(gbFaixasAceitas, "edtMinimoPh", "MINIMO_PH", 60);
        edtLimitePh = editDe(gbFaixasAceitas, "edtLimitePh", "LIMITE_PH", 60);
        auto* maturada = cria<QLabel>(gbFaixasAceitas, "lblCamaraMaturada");
        auto* semMaturacao = cria<QLabel>(gbFaixasAceitas, "lblCamaraSemMaturacao");
        g->addWidget(maturada, 0, 0);
        g->addWidget(new QLabel(QStringLiteral(">="), gbFaixasAceitas), 0, 1);
        g->addWidget(edtMinimoPhMaturado, 0, 2);
        g->addWidget(new QLabel(QStringLiteral("<="), gbFaixasAceitas), 0, 3);
        g->addWidget(edtLimitePhMaturado, 0, 4);
        g->addWidget(semMaturacao, 1, 0);
        g->addWidget(new QLabel(QStringLiteral(">="), gbFaixasAceitas), 1, 1);
        g->addWidget(edtMinimoPh, 1, 2);
        g->addWidget(new QLabel(QStringLiteral("<="), gbFaixasAceitas), 1, 3);
        g->addWidget(edtLimitePh, 1, 4);
    }
    esquerda->addWidget(gbFaixasAceitas);

    gbLote = cria<QGroupBox>(p, "gbLote");
    {
        auto* g = new QGridLayout(gbLote);
        chkControleSeparacao = caixaDe(gbLote, "chkControleSeparacao", "UTILIZA_SEPARACAO_LOTE");
        lblQtdeMaxima = cria<QLabel>(gbLote, "lblQtdeMaxima");
        edtQtdeMaximaLote = editDe(gbLote, "edtQtdeMaximaLote", "QTDE_MAXIMA_KG_LOTE", 90);
        lblKg = cria<QLabel>(gbLote, "lblKg");
        chkControleLotePorOP = caixaDe(gbLote, "chkControleLotePorOP", "CONTROLE_LOTE_POR_OP");
        lblFormatacaoLote = cria<QLabel>(gbLote, "lblFormatacaoLote");
        edtFormatacaoLote = editDe(gbLote, "edtFormatacaoLote", "FORMATACAO_LOTE", 120);
        lblTempoParada = cria<QLabel>(gbLote, "lblTempoParada");
        edtTempoParada = cria<ui::DBMaskedEdit>(gbLote, "edtTempoParada");
        edtTempoParada->setDataField(QStringLiteral("DESC_TEMPO_PARADA_LOTE"));
        edtTempoParada->setEditMask(QString::fromLatin1(kMascaraTempoParada));
        edtTempoParada->setFixedWidth(60);
        lblMin = cria<QLabel>(gbLote, "lblMin");
        g->addWidget(chkControleSeparacao, 0, 0, 1, 3);
        g->addWidget(lblQtdeMaxima, 1, 0);
        g->addLayout(linha({edtQtdeMaximaLote, lblKg}), 1, 1);
        g->addWidget(chkControleLotePorOP, 2, 0, 1, 3);
        g->addWidget(lblFormatacaoLote, 3, 0);
        g->addLayout(linha({edtFormatacaoLote}), 3, 1);
        g->addWidget(lblTempoParada, 4, 0);
        g->addLayout(linha({edtTempoParada, lblMin}), 4, 1);
    }
    esquerda->addWidget(gbLote);

    gbColeta = cria<QGroupBox>(p, "gbColeta");
    {
        auto* g = new QVBoxLayout(gbColeta);
        chkUtilizaColetaLote = caixaDe(gbColeta, "chkUtilizaColetaLote", "UTILIZA_COLETA_LOTE");
        chkPrimeiraCaixa = caixaDe(gbColeta, "chkPrimeiraCaixa", "COLETA_PRIMEIRA_CAIXA_LOTE");
        chkColetaAleatoria = caixaDe(gbColeta, "chkColetaAleatoria", "COLETA_ALEATORIA_CAIXA_LOTE");
        edtQtdeCaixaColeta = editDe(gbColeta, "edtQtdeCaixaColeta", "QTDE_CAIXA_COLETA_LOTE", 50);
        lblCaixas = cria<QLabel>(gbColeta, "lblCaixas");
        chkUltimaCaixa = caixaDe(gbColeta, "chkUltimaCaixa", "COLETA_ULTIMA_CAIXA_LOTE");
        g->addWidget(chkUtilizaColetaLote);
        g->addWidget(chkPrimeiraCaixa);
        g->addLayout(linha({chkColetaAleatoria, edtQtdeCaixaColeta, lblCaixas}));
        g->addWidget(chkUltimaCaixa);
    }
    esquerda->addWidget(gbColeta);
    esquerda->addStretch(1);

    gbExigencias = cria<QGroupBox>(p, "gbExigencias");
    auto* e = new QGridLayout(gbExigencias);
    e->setVerticalSpacing(3);
    QWidget* x = gbExigencias;
    DBCheckBox10 = caixaDe(x, "DBCheckBox10", "DATA_ABATE");
    DBCheckBox13 = caixaDe(x, "DBCheckBox13", "PH");
    DBCheckBox6 = caixaDe(x, "DBCheckBox6", "TEMPO_MATURACAO");
    edtQuantidadeTempo = editDe(x, "edtQuantidadeTempo", "QUANTIDADE_TEMPO", 50);
    lblHoras = cria<QLabel>(x, "lblHoras");
    DBCheckBox15 = caixaDe(x, "DBCheckBox15", "CLASSIFICADO_ABATE");
    DBCheckBox7 = caixaDe(x, "DBCheckBox7", "IMPRIME_ETIQUETA");
    lblLayout = cria<QLabel>(x, "lblLayout");
    DBEdit4 = editDe(x, "DBEdit4", "LAYOUT_ETIQUETA", 60);
    b_Layout = botaoPesquisa(x, "b_Layout");
    DBCheckBox16 = caixaDe(x, "DBCheckBox16", "UTILIZA_CONTROLE_PECA");
    DBCheckBox17 = caixaDe(x, "DBCheckBox17", "DATA_PRODUCAO_DATA_ABATE");
    DBCheckBox18 = caixaDe(x, "DBCheckBox18", "LOTE_ABATE_TESTEIRA");
    DBCheckBox19 = caixaDe(x, "DBCheckBox19", "EXIGE_ETIQUETA_INTERNA");
    ckCronologia = caixaDe(x, "ckCronologia", "EXIGENCIA_CRONOLOGIA");
    gbCronologia = cria<QGroupBox>(x, "gbCronologia");
    {
        auto* g = new QGridLayout(gbCronologia);
        g->setVerticalSpacing(2);
        lblInicioFaixa = cria<QLabel>(gbCronologia, "lblInicioFaixa");
        lblFimFaixa = cria<QLabel>(gbCronologia, "lblFimFaixa");
        lblMotivoCronologia = cria<QLabel>(gbCronologia, "lblMotivoCronologia");
        edtMesMinimo = editDe(gbCronologia, "edtMesMinimo", "MES_MININO_CRONOLOGIA", 50);
        edtMesMaximo = editDe(gbCronologia, "edtMesMaximo", "MES_MAXIMO_CRONOLOGIA", 50);
        edtMotivoCronologia = editDe(gbCronologia, "edtMotivoCronologia", "MOTIVO_DESCLASS_CRONOLOGIA", 60);
        btnMotivo = botaoPesquisa(gbCronologia, "btnMotivo");
        edtDescricaoMotivo = editDe(gbCronologia, "edtDescricaoMotivo", "DESCRICAO_MOTIVO");
        edtDescricaoMotivo->setReadOnly(true);
        edtDescricaoMotivo->setFocusPolicy(Qt::NoFocus);
        pintaFundo(edtDescricaoMotivo, false);
        g->addWidget(lblInicioFaixa, 0, 0);
        g->addWidget(lblFimFaixa, 0, 1);
        g->addWidget(lblMotivoCronologia, 0, 2, 1, 3);
        g->addWidget(edtMesMinimo, 1, 0);
        g->addWidget(edtMesMaximo, 1, 1);
        g->addWidget(edtMotivoCronologia, 1, 2);
        g->addWidget(btnMotivo, 1, 3);
        g->addWidget(edtDescricaoMotivo, 1, 4);
        g->setColumnStretch(4, 1);
    }
    lblTextoAdicional = cria<QLabel>(x, "lblTextoAdicional");
    edtTextoAdicional = editDe(x, "edtTextoAdicional", "TEXTO_ADICIONAL");
    ckbGerarProducaoBloqueada = caixaDe(x, "ckbGerarProducaoBloqueada", "GERAR_PRODUCAO_BLOQUEADA");
    lblSetorResponsavel = cria<QLabel>(x, "lblSetorResponsavel");
    edtSetorResponsavel = editDe(x, "edtSetorResponsavel", "CODIGO_SETOR_INDUSTRIA", 60);
    btnSetorResponsavel = botaoPesquisa(x, "btnSetorResponsavel");
    edtDescricaoSetor = editDe(x, "edtDescricaoSetor", "DESCRICAO_SETOR_INDUSTRIA");
    lblMotivoBloqueio = cria<QLabel>(x, "lblMotivoBloqueio");
    edtMotivoBloqueio = editDe(x, "edtMotivoBloqueio", "CODIGO_MOTIVO_BLOQUEIO", 60);
    btnMotivoBloqueio = botaoPesquisa(x, "btnMotivoBloqueio");
    edtDescricaoMotivoBloqueio = editDe(x, "edtDescricaoMotivoBloqueio", "DESCRICAO_MOTIVO_BLOQUEIO");
    for (ui::DBEdit* d : {edtDescricaoSetor, edtDescricaoMotivoBloqueio}) {
        d->setReadOnly(true);
        d->setFocusPolicy(Qt::NoFocus);
        pintaFundo(d, false);
    }
    lblObservacao = cria<QLabel>(x, "lblObservacao");
    memObservacaoBloqueio = cria<ui::DBMemo>(x, "memObservacaoBloqueio");
    memObservacaoBloqueio->setDataField(QStringLiteral("OBSERVACAO_BLOQUEIO"));
    memObservacaoBloqueio->setFixedHeight(44);

    int r = 0;
    e->addWidget(DBCheckBox10, r++, 0, 1, 4);
    e->addWidget(DBCheckBox13, r++, 0, 1, 4);
    e->addLayout(linha({DBCheckBox6, edtQuantidadeTempo, lblHoras}), r++, 0, 1, 4);
    e->addWidget(DBCheckBox15, r++, 0, 1, 4);
    e->addLayout(linha({DBCheckBox7, lblLayout, DBEdit4, b_Layout}), r++, 0, 1, 4);
    e->addWidget(DBCheckBox16, r++, 0, 1, 4);
    e->addWidget(DBCheckBox17, r++, 0, 1, 4);
    e->addWidget(DBCheckBox18, r++, 0, 1, 4);
    e->addWidget(DBCheckBox19, r++, 0, 1, 4);
    e->addWidget(ckCronologia, r++, 0, 1, 4);
    e->addWidget(gbCronologia, r++, 0, 1, 4);
    e->addWidget(lblTextoAdicional, r++, 0, 1, 4);
    e->addWidget(edtTextoAdicional, r++, 0, 1, 4);
    e->addWidget(ckbGerarProducaoBloqueada, r++, 0, 1, 4);
    e->addWidget(lblSetorResponsavel, r, 0);
    e->addWidget(edtSetorResponsavel, r, 1);
    e->addWidget(btnSetorResponsavel, r, 2);
    e->addWidget(edtDescricaoSetor, r++, 3);
    e->addWidget(lblMotivoBloqueio, r, 0);
    e->addWidget(edtMotivoBloqueio, r, 1);
    e->addWidget(btnMotivoBloqueio, r, 2);
    e->addWidget(edtDescricaoMotivoBloqueio, r++, 3);
    e->addWidget(lblObservacao, r++, 0, 1, 4);
    e->addWidget(memObservacaoBloqueio, r++, 0, 1, 4);
    e->setColumnStretch(3, 1);
    e->setRowStretch(r, 1);
    direita->addWidget(gbExigencias);
}

void TF_DestinoAbateDetalhe::criaAbasDeListas() {
    auto fonte = [this](const char* name, db::DataSet* ds) {
        auto* s = new ui::DataSource(this);
        s->setObjectName(QString::fromLatin1(name));
        s->setDataSet(ds);
        return s;
    };

    tsHabilitacoesPermitidas = PageControl1->addPage(QStringLiteral("tsHabilitacoesPermitidas"), {});
    DS_Destino_Procedencia = fonte("DS_Destino_Procedencia", &cdsDestinoProcedencia);
    {
        auto* v = new QVBoxLayout(tsHabilitacoesPermitidas);
        v->setContentsMargins(4, 4, 4, 4);
        criaGradeProcedencias();
        v->addWidget(grdProcedencias);
    }

    tsPontoControle1 = PageControl1->addPage(QStringLiteral("tsPontoControle1"), {});
    configuraPontoControle(Q_PontoControle, updPontoControle);
    DS_PontoControle = fonte("DS_PontoControle", &Q_PontoControle);
    {
        // Only the identification is edited; each edited row is posted (and
        // written) when its edit ends.
        auto* v = new QVBoxLayout(tsPontoControle1);
        v->setContentsMargins(4, 4, 4, 4);
        auto* view = cria<ui::TableView>(tsPontoControle1, "cxGridDBTableView1");
        view->setDataSource(DS_PontoControle);
        view->setPostOnEditEnd(true);
        view->setTabMovesToNextCell(true);
        view->setColumnAutoWidth(true);
        view->addColumn(QStringLiteral("SIGLA"), {}, 80)->setEditor(ui::ColumnEditor::Label);
        view->addColumn(QStringLiteral("DESCRICAO_SIGLA"), {}, 250)->setEditor(ui::ColumnEditor::Label);
        view->addColumn(QStringLiteral("IDENTIFICACAO_SIGLA"), {}, 250);
        v->addWidget(view);
        grdPontoControle = view;
    }

    tsPaises = PageControl1->addPage(QStringLiteral("tsPaises"), {});
    Q_Paises.sql().setText(module_sql::kPaises);
    Q_Paises.paramByName("id_destino_abate").setDataType(FieldType::Float);
    Q_Paises.setCachedUpdates(true);
    Q_Paises.setUpdateObject(&upd_Paises);
    ds_paises = fonte("ds_paises", &Q_Paises);
    {
        // Only the tick is edited; each tick is stored at once.
        auto* v = new QVBoxLayout(tsPaises);
        v->setContentsMargins(4, 4, 4, 4);
        auto* view = cria<ui::TableView>(tsPaises, "grdPaisesDestino");
        view->setDataSource(ds_paises);
        view->setPostOnEditEnd(true);
        view->setTabMovesToNextCell(true);
        view->setColumnAutoWidth(true);
        view->addColumn(QStringLiteral("CODIGO_PAIS"), {}, 80)->setEditor(ui::ColumnEditor::Label);
        view->addColumn(QStringLiteral("DESCRICAO"), {}, 300)->setEditor(ui::ColumnEditor::Label);
        auto* selecionado = view->addColumn(QStringLiteral("SELECIONADO"), {}, 40);  // cxGridDBColumnSelecionado
        selecionado->setEditor(ui::ColumnEditor::CheckBox);
        selecionado->setImmediatePost(true);
        selecionado->OnEditValueChanged = [this](ui::TableColumn*) {
            cxGridDBColumnSelecionadoPropertiesEditValueChanged(Q_Paises, idDestino());
        };
        v->addWidget(view);
        grdPaisesDestino = view;
    }
}

void TF_DestinoAbateDetalhe::criaGradeProcedencias() {
    auto* view = cria<ui::BandedTableView>(tsHabilitacoesPermitidas, "cxProcedenciaDBBandedTableView1");
    grdProcedencias = view;
    view->setDataSource(DS_Destino_Procedencia);
    view->setColumnAutoWidth(true);
    ui::GridBand* habilitacao = view->addBand({});
    ui::GridBand* permitir = view->addBand({});
    ui::GridBand* chile = view->addBand({});
    view->addColumn(habilitacao, QStringLiteral("SIGLA_PROCEDENCIA"), {}, 80)->setEditor(ui::ColumnEditor::Label);
    view->addColumn(habilitacao, QStringLiteral("DESCRICAO_PROCEDENCIA"), {}, 260)->setEditor(ui::ColumnEditor::Label);
    view->addColumn(permitir, QStringLiteral("PERMITIR"), {}, 70)->setEditor(ui::ColumnEditor::CheckBox);
    auto* exige = view->addColumn(chile, QStringLiteral("EXIGE_CLASSIFICACAO_CHILE"), {}, 60);
    exige->setEditor(ui::ColumnEditor::CheckBox);
    exige->setImmediatePost(true);
    auto* classes = view->addColumn(chile, QStringLiteral("CLASSIFICACOES_PERMITIDAS"), {}, 180);
    classes->setCharCase(ui::CharCase::Upper);
    // Editable on the rows that require the classification, as each row
    // stands now: ticking "Exige" opens the cell at once.
    classes->OnCellEditable = [view](ui::TableColumn*, int row, bool& editable) {
        editable = view->rowValue(row, QStringLiteral("EXIGE_CLASSIFICACAO_CHILE")).asFloat() == 1;
    };
    classes->OnValidate.bind(this, &TF_DestinoAbateDetalhe::cxProcedenciaDBBandedTableView1Column5PropertiesValidate);
}

void TF_DestinoAbateDetalhe::cxProcedenciaDBBandedTableView1Column5PropertiesValidate(ui::TableColumn*,
                                                                                      QVariant& DisplayValue, bool&,
                                                                                      QString&) {
    // A text the check refuses (after its warnings) gives way to the row's
    // current one; so does a text on a row that does not require the
    // classification, should one come in some other way than the editor.
    auto& lista = cdsDestinoProcedencia;
    const QVariant atual = QString::fromStdString(lista.fieldByName("CLASSIFICACOES_PERMITIDAS").asString());
    if (lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").asFloat() != 1) {
        DisplayValue = atual;
        return;
    }
    if (!DisplayValue.isNull() && !validaColunaClassificacaoChile(DisplayValue.toString())) DisplayValue = atual;
}

void TF_DestinoAbateDetalhe::criaAbaContraMarca() {
    tsContraMarca = PageControl1->addPage(QStringLiteral("tsContraMarca"), {});
    auto* g = new QGridLayout(tsContraMarca);
    g->setContentsMargins(10, 10, 10, 10);
    chkContraMarca = caixaDe(tsContraMarca, "chkContraMarca", "EXIGE_CONTROLE_CONTRA_MARCA");
    lblVolumeMaximo = cria<QLabel>(tsContraMarca, "lblVolumeMaximo");
    edtVolumeMaximo = editDe(tsContraMarca, "edtVolumeMaximo", "VOLUME_MAXIMO_CONTRA_MARCA", 90);
    lblCaixasContraMarca = cria<QLabel>(tsContraMarca, "lblCaixasContraMarca");
    lblPesoMaximo = cria<QLabel>(tsContraMarca, "lblPesoMaximo");
    edtPesoMaximo = editDe(tsContraMarca, "edtPesoMaximo", "PESO_MAXIMO_CONTRA_MARCA", 90);
    lblKgContraMarca = cria<QLabel>(tsContraMarca, "lblKgContraMarca");
    g->addWidget(chkContraMarca, 0, 0, 1, 3);
    g->addWidget(lblVolumeMaximo, 1, 0);
    g->addLayout(linha({edtVolumeMaximo, lblCaixasContraMarca}), 1, 1);
    g->addWidget(lblPesoMaximo, 2, 0);
    g->addLayout(linha({edtPesoMaximo, lblKgContraMarca}), 2, 1);
    g->setColumnStretch(1, 1);
    g->setRowStretch(3, 1);
}

void TF_DestinoAbateDetalhe::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    if (!construido_) return;
    btnAddClassif->setHint(T("Inclui Classificação de Pesagem"));
    btnAltClassif->setHint(T("Altera Classificação de Pesagem"));
    btnExcluiClassi->setHint(T("Exclui Classificação de Pesagem"));
    for (auto* b : {b_SelecionarTodos, btnSelecionarTodosPaises}) b->setHint(T("Selecionar Todos"));
    for (auto* b : {b_DesmarcarTodos, btnDesmarcarTodosPaises}) b->setHint(T("Desmarcar Todos"));
    for (auto* b : {b_InverterSelecao, btnInverterPaisesSelecionado}) b->setHint(T("Inverter Seleção"));
    setWindowTitle(T("Destino Detalhe"));
    B_LogPontoControle->setText(T("&Log Ponto Controle"));
    B_LogPontoControle->setHint(T("Log Ponto Controle 1"));
    lblSigla->setText(T("Sigla"));
    lblDescricao->setText(T("Descrição"));
    lblClassificacao->setText(T("Classificação"));
    lblPrioridade->setText(T("Prioridade"));
    DBCheckBox1->setText(T("Mercado Interno"));
    DBCheckBox3->setText(T("Rastreado"));
    DBCheckBox4->setText(T("Ativo"));
    rgTipoDestino->setTitle(T("Tipo"));
    rgTipoDestino->setItems({T("Destino"), T("Procedência")});

    PageControl1->setTabText(PageControl1->indexOf(tsRastreabilidadeAbate), T("Rastreabilidade Abate"));
    PageControl1->setTabText(PageControl1->indexOf(tsRastreabilidadeDesossa), T("Rastreabilidade Desossa"));
    PageControl1->setTabText(PageControl1->indexOf(tsHabilitacoesPermitidas), T("Habilitações Permitidas"));
    PageControl1->setTabText(PageControl1->indexOf(tsPontoControle1), T("Ponto de Controle 1"));
    PageControl1->setTabText(PageControl1->indexOf(tsPaises), T("Países"));
    PageControl1->setTabText(PageControl1->indexOf(tsContraMarca), T("Contra Marca (Shipping Mark)"));
    PageControl2->setTabText(PageControl2->indexOf(tsGeral), T("Geral"));
    PageControl2->setTabText(PageControl2->indexOf(tsClassificacaoChile), T("Classificação Chile"));

    DBCheckBox5->setText(T("Classificar Animal quando Brinco diferente de D.I.A."));
    DBCheckBox2->setText(T("Utiliza Cronologia"));
    rgFormaClassificacao->setTitle(T("Forma Classificação"));
    DBCheckBox9->setText(T("Validar Sexo das Carcaças na Entrada do Quarteio"));
    DBCheckBox11->setText(T("Exige Conferência de Assinatura na Documentação Apresentada no Recebimento dos Animais"));
    DBCheckBox12->setText(T("Rebaixar Procedência do Lote Automaticamente"));
    DBCheckBox14->setText(T("Utilizar Classificação Chile"));

    rgModeloRastreabilidade->setTitle(T("Modelo de Rastreabilidade"));
    rgModeloRastreabilidade->setItems({QStringLiteral("SISBOV"), T("Modelo") + QStringLiteral(" \"B\""), T("Nenhum")});
    DBCheckBox8->setText(T("Desclassifica pH"));
    gbFaixasAceitas->setTitle(T("Faixas Aceitas"));
    findChild<QLabel*>(QStringLiteral("lblCamaraMaturada"))->setText(T("Câmara Maturada"));
    findChild<QLabel*>(QStringLiteral("lblCamaraSemMaturacao"))->setText(T("Câmara Sem Maturação"));
    gbLote->setTitle(T("Lote"));
    chkControleSeparacao->setText(T("Utiliza Controle de Separação por Lote"));
    lblQtdeMaxima->setText(T("Qtde Máxima por Lote"));
    lblKg->setText(T("KG"));
    chkControleLotePorOP->setText(T("Conforme Programado por O.P"));
    lblFormatacaoLote->setText(T("Formatação Lote"));
    lblTempoParada->setText(T("Tempo Parada"));
    lblMin->setText(T("Min"));
    gbColeta->setTitle(T("Coleta"));
    chkUtilizaColetaLote->setText(T("Realiza Coleta Amostra"));
    chkPrimeiraCaixa->setText(T("1º Caixa do Lote"));
    chkColetaAleatoria->setText(T("Caixas Aleatórias"));
    lblCaixas->setText(T("Caixas"));
    chkUltimaCaixa->setText(T("Última Caixa do Lote"));
    gbExigencias->setTitle(T("Exigências"));
    DBCheckBox10->setText(T("Data de Abate"));
    DBCheckBox13->setText(T("PH"));
    DBCheckBox6->setText(T("Tempo de Maturação da Carcaça"));
    lblHoras->setText(T("Horas"));
    DBCheckBox15->setText(T("Classificado Abate"));
    DBCheckBox7->setText(T("Imprime Etiqueta na Desossa"));
    lblLayout->setText(T("Layout"));
    DBCheckBox16->setText(T("Controle de Peças Produzidas em Relação a Entrada de Matéria Prima"));
    DBCheckBox17->setText(T("Data Produção igual Data Abate"));
    DBCheckBox18->setText(T("Imprimir Lote Abate na Etiqueta Testeira"));
    DBCheckBox19->setText(T("Exige Conferência de Etiqueta Interna na Embalagem Secundária"));
    ckCronologia->setText(T("Cronologia (meses)"));
    lblInicioFaixa->setText(T("Início Faixa"));
    lblFimFaixa->setText(T("Fim Faixa"));
    lblMotivoCronologia->setText(T("Motivo Desclassificação"));
    lblTextoAdicional->setText(T("Texto Adicional Etiqueta"));
    ckbGerarProducaoBloqueada->setText(T("Gerar Produção Bloqueada"));
    lblSetorResponsavel->setText(T("Setor Responsável"));
    lblMotivoBloqueio->setText(T("Motivo"));
    lblObservacao->setText(T("Observação"));

    grdProcedencias->band(0)->setCaption(T("Habilitação"));
    grdProcedencias->band(1)->setCaption(T("Permitir"));
    grdProcedencias->band(2)->setCaption(T("Classificação Chile"));
    grdProcedencias->column(0)->setTitle(T("Sigla"));
    grdProcedencias->column(1)->setTitle(T("Descrição"));
    grdProcedencias->column(2)->setTitle(T("Permitir"));
    grdProcedencias->column(3)->setTitle(T("Exige"));
    grdProcedencias->column(4)->setTitle(T("Classificações Permitidas"));
    grdPontoControle->column(0)->setTitle(T("Sigla"));
    grdPontoControle->column(1)->setTitle(T("Descrição Sigla"));
    grdPontoControle->column(2)->setTitle(T("Identificação"));
    grdPaisesDestino->column(0)->setTitle(T("Código"));
    grdPaisesDestino->column(1)->setTitle(T("Nome"));
    grdPaisesDestino->column(2)->setTitle(QStringLiteral(".."));
    grdClassificacaoChile->band(0)->setCaption(T("Classificação por Idade e Sexo"));
    grdClassificacaoChile->band(1)->setCaption(T("Classificação por Peso"));
    grdClassificacaoChile->band(2)->setCaption(T("Classificação por Qualidade"));
    const char* chile[] = {"Idade", "Descrição", "Sexo", "Classificação", "Inicial",
                           "Final", "Classificação", "Código", "Descrição", "Classificação"};
    for (int i = 0; i < 10; ++i) grdClassificacaoChile->column(i)->setTitle(T(chile[i]));
    grdClassificacaoChile->column(2)->setItems({{QStringLiteral("F"), T("Fêmea")},
                                                {QStringLiteral("I"), T("Macho Inteiro")},
                                                {QStringLiteral("C"), T("Macho Castrado")},
                                                {QStringLiteral("Q"), T("Macho Castrado Quimicamente")}});

    chkContraMarca->setText(T("Exige o Controle de Contra Marca"));
    lblVolumeMaximo->setText(T("Volume Máximo"));
    lblCaixasContraMarca->setText(T("Caixas"));
    lblPesoMaximo->setText(T("Peso Máximo"));
    lblKgContraMarca->setText(T("Kg"));
    for (ui::SpeedButton* b : {b_Layout, btnMotivo, btnSetorResponsavel, btnMotivoBloqueio}) b->setHint(T("Pesquisar (F3)"));
}

void TF_DestinoAbateDetalhe::ligaEventos() {
    OnCreate.bind(this, &TF_DestinoAbateDetalhe::FormCreate);
    OnShow.bind(this, &TF_DestinoAbateDetalhe::FormShow);
    OnActivate.bind(this, &TF_DestinoAbateDetalhe::FormActivate);
    B_Grava->OnClick.bind(this, &TF_DestinoAbateDetalhe::B_GravaClick);
    PageControl1->OnChange.bind(this, &TF_DestinoAbateDetalhe::PageControl1Change);
    // Only when another item is chosen: a click on the item already chosen
    // must not reload the origin list over the user's ticks.
    rgTipoDestino->OnClick.bind(this, &TF_DestinoAbateDetalhe::rgTipoDestinoChange);

    // A box's rule runs when its state changes, by a click or following the row.
    auto onToggle = [this](QCheckBox* box, void (TF_DestinoAbateDetalhe::*handler)(QObject*)) {
        connect(box, &QCheckBox::toggled, this, ui::guarded(this, [this, box, handler](bool) { (this->*handler)(box); }));
    };
    onToggle(DBCheckBox2, &TF_DestinoAbateDetalhe::DBCheckBox2Click);
    onToggle(DBCheckBox6, &TF_DestinoAbateDetalhe::DBCheckBox6Click);
    onToggle(DBCheckBox7, &TF_DestinoAbateDetalhe::DBCheckBox7Click);
    onToggle(DBCheckBox8, &TF_DestinoAbateDetalhe::DBCheckBox8Click);
    onToggle(DBCheckBox11, &TF_DestinoAbateDetalhe::DBCheckBox11Click);
    onToggle(DBCheckBox14, &TF_DestinoAbateDetalhe::DBCheckBox14Click);
    onToggle(ckCronologia, &TF_DestinoAbateDetalhe::ckCronologiaClick);
    onToggle(chkControleSeparacao, &TF_DestinoAbateDetalhe::chkControleSeparacaoClick);
    onToggle(chkControleLotePorOP, &TF_DestinoAbateDetalhe::chkControleSeparacaoClick);
    onToggle(chkUtilizaColetaLote, &TF_DestinoAbateDetalhe::chkUtilizaColetaLoteClick);
    onToggle(chkColetaAleatoria, &TF_DestinoAbateDetalhe::chkColetaAleatoriaClick);
    onToggle(chkContraMarca, &TF_DestinoAbateDetalhe::chkContraMarcaClick);
    onToggle(ckbGerarProducaoBloqueada, &TF_DestinoAbateDetalhe::ckbGerarProducaoBloqueadaClick);

    b_Layout->OnClick.bind(this, &TF_DestinoAbateDetalhe::b_LayoutClick);
    btnMotivo->OnClick.bind(this, &TF_DestinoAbateDetalhe::btnMotivoClick);
    btnSetorResponsavel->OnClick.bind(this, &TF_DestinoAbateDetalhe::btnSetorResponsavelClick);
    btnMotivoBloqueio->OnClick.bind(this, &TF_DestinoAbateDetalhe::btnMotivoBloqueioClick);
    DBEdit4->OnKeyDown.bind(this, &TF_DestinoAbateDetalhe::DBEdit4KeyDown);
    edtMotivoCronologia->OnKeyDown.bind(this, &TF_DestinoAbateDetalhe::edtMotivoCronologiaKeyDown);
    edtSetorResponsavel->OnKeyDown.bind(this, &TF_DestinoAbateDetalhe::edtSetorResponsavelKeyDown);
    edtMotivoBloqueio->OnKeyDown.bind(this, &TF_DestinoAbateDetalhe::edtMotivoBloqueioKeyDown);
    DBEdit4->OnExit.bind(this, &TF_DestinoAbateDetalhe::DBEdit4Exit);
    edtMotivoCronologia->OnExit.bind(this, &TF_DestinoAbateDetalhe::edtMotivoCronologiaExit);
    edtSetorResponsavel->OnExit.bind(this, &TF_DestinoAbateDetalhe::edtSetorResponsavelExit);
    edtMotivoBloqueio->OnExit.bind(this, &TF_DestinoAbateDetalhe::edtMotivoBloqueioExit);
    edtTempoParada->OnExit.bind(this, &TF_DestinoAbateDetalhe::edtTempoParadaExit);
}

void TF_DestinoAbateDetalhe::ligaMainTable(db::Query* mainTable, ui::DataSource* source) {
    MainTable = mainTable;
    for (auto* w : findChildren<ui::DBEdit*>()) w->setDataSource(source);
    for (auto* w : findChildren<ui::DBMemo*>()) w->setDataSource(source);
    for (auto* w : findChildren<ui::DBCheckBox*>()) w->setDataSource(source);
    for (auto* w : findChildren<ui::DBRadioGroup*>()) w->setDataSource(source);
}

DetalheParaRegras TF_DestinoAbateDetalhe::paraRegras() {
    return DetalheParaRegras{DBCheckBox7, DBEdit4, &cdsDestinoProcedencia};
}

// ---------------------------------------------------------------- state helpers

bool TF_DestinoAbateDetalhe::mostrando() const { return isVisible(); }

bool TF_DestinoAbateDetalhe::temLinhaCorrente() const {
    return MainTable && MainTable->active() && (MainTable->editing() || MainTable->currentRow() >= 0);
}

bool TF_DestinoAbateDetalhe::editando() const { return MainTable && MainTable->active() && MainTable->editing(); }

db::Value TF_DestinoAbateDetalhe::idDestino() const {
    if (!MainTable || !MainTable->active()) return {};
    return MainTable->fieldByName("ID_DESTINO_ABATE").value();
}

void TF_DestinoAbateDetalhe::reabreComDestino(db::Query& query) {
    query.close();
    query.params()[0].setValue(idDestino());
    query.open();
}

// ---------------------------------------------------------------- showing

void TF_DestinoAbateDetalhe::FormCreate(QObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    FirstTabField = edtSigla;
}

void TF_DestinoAbateDetalhe::FormShow(QObject* Sender) {
    // 1. the template's show step: the first field
    TF_DetailGrid5::FormShow(Sender);
    // 2, 3
    rgFormaClassificacao->setEnabled(DBCheckBox2->isChecked());
    mostraHoras(DBCheckBox6->isChecked());
    mostraLayout(DBCheckBox7->isChecked());
    // 4
    habilitaCronologia();
    habilitaFaixasPH();
    // 5
    PageControl1->setActivePage(tsRastreabilidadeAbate);
    ajustaAbasPorTipo();
    if (MainTable && MainTable->active()) carregaProcedencias(idDestino().asFloat());
    // 6
    if (edtSigla->isEnabled() && edtSigla->isVisible()) edtSigla->setFocus();
    // 7
    if (rgTipoDestino->itemIndex() == 1) {
        DBCheckBox9->setEnabled(true);
    } else {
        DBCheckBox9->setEnabled(false);
        if (editando()) MainTable->fieldByName("VALIDAR_SEXO_CARCACA_QUARTEIO").setAsFloat(0);
    }
    // 8
    if (MainTable && MainTable->active()) reabreComDestino(Q_PontoControle);
    // 9, 10
    habilitaRebaixaProcedencia();
    rgTipoDestino->setEnabled(MainTable && MainTable->state() == DataSetState::Insert);
    // 11
    aplicaRegrasLote();
    // 12
    if (MainTable && MainTable->active()) reabreComDestino(Q_ClassificacaoChile);
    aplicaRegraChile();
    // 13
    const bool procedencia = MainTable && MainTable->active() && texto(MainTable->fieldByName("TIPO_DESTINO")) == "P";
    PageControl2->setTabVisible(tsClassificacaoChile, procedencia);
    PageControl1->setTabVisible(tsContraMarca, !procedencia);
    // 14
    PageControl1->setActivePage(tsRastreabilidadeAbate);
    PageControl2->setActivePage(tsGeral);
    // 15: without a parameters row (or with empty values) both members read 0,
    // the columns' own default: label printing and final classification as
    // when nothing was configured.
    db::Value empresa;
    plugin::empresaAtual(empresa);
    FLocalImpEtqRastreabilidade = 0;
    FModoClassificacaoFinal = 0;
    if (auto registro = plugin::buscaRegistro("vorna_pec.parametros",
                                              "LOCAL_IMP_ETQ_RASTREABILIDADE, MODO_CLASSIFICACAO_FINAL",
                                              "CODIGO_EMPRESA", empresa)) {
        FLocalImpEtqRastreabilidade = QString::fromStdString((*registro)[0].value).toInt();
        FModoClassificacaoFinal = QString::fromStdString((*registro)[1].value).toInt();
    }
    // 16
    habilitaProducaoBloqueada(MainTable && MainTable->active() &&
                              MainTable->fieldByName("GERAR_PRODUCAO_BLOQUEADA").asFloat() == 1);
}

void TF_DestinoAbateDetalhe::FormActivate(QObject* Sender) {
    TF_DetailGrid5::FormActivate(Sender);
    if (MainTable && MainTable->active()) rgTipoDestino->setEnabled(MainTable->state() == DataSetState::Insert);
}

void TF_DestinoAbateDetalhe::ajustaAbasPorTipo() {
    if (!MainTable || !MainTable->active()) return;
    const bool destino = texto(MainTable->fieldByName("TIPO_DESTINO")) == "D";
    PageControl1->setTabVisible(tsHabilitacoesPermitidas, destino);
    PageControl1->setTabVisible(tsPontoControle1, !destino);
    PageControl1->setTabVisible(tsPaises, destino);
    if (destino) carregaProcedencias(idDestino().asFloat());
    else cdsDestinoProcedencia.close();
}

void TF_DestinoAbateDetalhe::carregaProcedencias(double idDestinoAbate) {
    if (!MainTable || !MainTable->active() || texto(MainTable->fieldByName("TIPO_DESTINO")) != "D") return;
    destination::carregaProcedencias(cdsDestinoProcedencia, idDestinoAbate);
}

void TF_DestinoAbateDetalhe::ExcluirProcedenciasDestinoAbate(double pDestinoAbate) {
    destination::excluirProcedenciasDestinoAbate(cdsDestinoProcedencia, pDestinoAbate);
}

void TF_DestinoAbateDetalhe::PageControl1Change(QObject*) {
    if (!MainTable || !MainTable->active()) return;
    ui::TabSheet* page = PageControl1->activePage();
    if (page == tsPontoControle1 && MainTable->state() == DataSetState::Insert) {
        // Stored at once: the codes exist only for a stored origin.
        Q_PontoControle.close();
        MainTable->post();
        reabreComDestino(Q_PontoControle);
    } else if (page == tsPaises) {
        // A tick is committed at once and names a stored destination: a new
        // one is stored first, as for the control-point codes. Refused, the
        // page stays empty rather than show another row's countries.
        Q_Paises.close();
        if (MainTable->state() == DataSetState::Insert) MainTable->post();
        reabreComDestino(Q_Paises);
    }
}

void TF_DestinoAbateDetalhe::B_GravaClick(QObject* Sender) {
    if (Q_PontoControle.active() && Q_PontoControle.editing()) Q_PontoControle.post();
    if (Q_ClassificacaoChile.active() && Q_ClassificacaoChile.editing()) Q_ClassificacaoChile.post();
    // The focused field's exit checks run before the save. A field that
    // refused its value took the focus back and has told the user: the save
    // stops here rather than run the same check (and its message) again.
    QWidget* focado = activeControl();
    setActiveControl(nullptr);
    if (focado && activeControl() == focado) ui::abort();
    TF_DetailGrid5::B_GravaClick(Sender);
}

// ---------------------------------------------------------------- type

void TF_DestinoAbateDetalhe::rgTipoDestinoChange(QObject*) {
    if (!MainTable || !mostrando() || !MainTable->active()) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->fieldByName("TIPO_DESTINO").setAsString(rgTipoDestino->value().toStdString());
    if (!confirmaRemocaoProcedencias()) MainTable->fieldByName("TIPO_DESTINO").setAsString("D");
    ajustaAbasPorTipo();
    if (rgTipoDestino->itemIndex() == 1) {
        DBCheckBox9->setEnabled(true);
    } else {
        DBCheckBox9->setEnabled(false);
        MainTable->fieldByName("VALIDAR_SEXO_CARCACA_QUARTEIO").setAsFloat(0);
    }
}

bool TF_DestinoAbateDetalhe::confirmaRemocaoProcedencias() {
    try {
        if (!MainTable || !MainTable->active() || texto(MainTable->fieldByName("TIPO_DESTINO")) != "P") return true;
        db::Query conta({}, kDatabase);
        conta.sql().setText(module_sql::kContaProcedencias);
        conta.paramByName("id_destino_abate").setDataType(FieldType::Float);
        conta.paramByName("id_destino_abate").setValue(idDestino());
        conta.open();
        if (conta.fieldByName("contador").asFloat() <= 0) return true;
        db::Database& database = MainTable->database();
        if (!database.inTransaction()) database.startTransaction();
        const QString pergunta = T("Existem relacionamentos de Procedências para o Destino") + QStringLiteral(" \"") +
                                 texto(MainTable->fieldByName("SIGLA")) + QStringLiteral("\".\r") +
                                 T("Deseja remover esses relacionamentos para continuar?");
        if (ui::messages().askYesNo(pergunta, QStringLiteral(".:: Confirmação ::."), ui::MessageIcon::Warning) != ui::mrYes)
            return false;
        // Kept in the open transaction: the save makes it permanent.
        db::Query remove({}, kDatabase);
        remove.sql().setText(module_sql::kRemoveProcedencias);
        remove.paramByName("id_destino_abate").setDataType(FieldType::Float);
        remove.paramByName("id_destino_abate").setValue(idDestino());
        remove.execSQL();
        return true;
    } catch (const std::exception&) {
        return true;
    }
}

// ---------------------------------------------------------------- option dependencies

void TF_DestinoAbateDetalhe::mostraHoras(bool visivel) { mostra({edtQuantidadeTempo, lblHoras}, visivel); }

void TF_DestinoAbateDetalhe::mostraLayout(bool visivel) { mostra({DBEdit4, lblLayout, b_Layout}, visivel); }

void TF_DestinoAbateDetalhe::DBCheckBox2Click(QObject*) { rgFormaClassificacao->setEnabled(DBCheckBox2->isChecked()); }

void TF_DestinoAbateDetalhe::DBCheckBox6Click(QObject*) {
    const bool ticked = DBCheckBox6->isChecked();
    mostraHoras(ticked);
    if (!ticked && editando() && !MainTable->fieldByName("QUANTIDADE_TEMPO").isNull())
        MainTable->fieldByName("QUANTIDADE_TEMPO").clear();
}

void TF_DestinoAbateDetalhe::DBCheckBox7Click(QObject*) {
    const bool ticked = DBCheckBox7->isChecked();
    mostraLayout(ticked);
    if (!ticked && editando() && !MainTable->fieldByName("LAYOUT_ETIQUETA").isNull())
        MainTable->fieldByName("LAYOUT_ETIQUETA").clear();
}

void TF_DestinoAbateDetalhe::DBCheckBox8Click(QObject*) { habilitaFaixasPH(); }

void TF_DestinoAbateDetalhe::DBCheckBox11Click(QObject*) { habilitaRebaixaProcedencia(); }

void TF_DestinoAbateDetalhe::DBCheckBox14Click(QObject*) { aplicaRegraChile(); }

void TF_DestinoAbateDetalhe::aplicaRegraChile() {
    const bool usa = DBCheckBox14->isChecked();
    grdClassificacaoChile->setReadOnly(!usa);
    habilita({btnAddClassif, btnAltClassif, btnExcluiClassi}, usa);
}

void TF_DestinoAbateDetalhe::habilitaFaixasPH() {
    const bool ticked = DBCheckBox8->isChecked();
    for (ui::DBEdit* e : {edtMinimoPhMaturado, edtLimitePhMaturado, edtMinimoPh, edtLimitePh}) {
        e->setEnabled(ticked);
        pintaFundo(e, ticked);
    }
}

void TF_DestinoAbateDetalhe::habilitaRebaixaProcedencia() {
    if (DBCheckBox11->isChecked()) {
        DBCheckBox12->setEnabled(true);
        return;
    }
    if (editando() && MainTable->fieldByName("REBAIXA_PROCEDENCIA_LOTE_AUT").asFloat() != 0)
        MainTable->fieldByName("REBAIXA_PROCEDENCIA_LOTE_AUT").setAsFloat(0);
    DBCheckBox12->setEnabled(false);
}

void TF_DestinoAbateDetalhe::ckCronologiaClick(QObject*) {
    if (!mostrando() || !temLinhaCorrente()) return;
    const int valor = ckCronologia->isChecked() ? 1 : 0;
    db::Field& field = MainTable->fieldByName("EXIGENCIA_CRONOLOGIA");
    if (field.isNull() || field.asInteger() != valor) {
        if (!MainTable->editing()) MainTable->edit();
        field.setAsInteger(valor);
    }
    habilitaCronologia();
}

void TF_DestinoAbateDetalhe::habilitaCronologia() {
    if (!mostrando() || !temLinhaCorrente()) return;
    const bool sim = MainTable->fieldByName("EXIGENCIA_CRONOLOGIA").asInteger() == 1;
    habilita({gbCronologia, edtMesMinimo, edtMesMaximo, edtMotivoCronologia, btnMotivo}, sim);
}

void TF_DestinoAbateDetalhe::chkControleSeparacaoClick(QObject*) {
    const bool sim = chkControleSeparacao->isChecked();
    habilita({lblQtdeMaxima, edtQtdeMaximaLote, lblKg, lblFormatacaoLote, edtFormatacaoLote, lblTempoParada,
              edtTempoParada, lblMin, chkControleLotePorOP},
             sim);
}

void TF_DestinoAbateDetalhe::chkUtilizaColetaLoteClick(QObject*) {
    const bool sim = chkUtilizaColetaLote->isChecked();
    habilita({chkPrimeiraCaixa, chkColetaAleatoria, chkUltimaCaixa}, sim);
    habilita({edtQtdeCaixaColeta, lblCaixas}, sim && chkColetaAleatoria->isChecked());
}

void TF_DestinoAbateDetalhe::chkColetaAleatoriaClick(QObject*) {
    habilita({edtQtdeCaixaColeta, lblCaixas}, chkColetaAleatoria->isChecked() && chkUtilizaColetaLote->isChecked());
}

void TF_DestinoAbateDetalhe::aplicaRegrasLote() {
    chkUtilizaColetaLoteClick(chkUtilizaColetaLote);
    chkControleSeparacaoClick(chkControleSeparacao);
    chkColetaAleatoriaClick(chkColetaAleatoria);
}

void TF_DestinoAbateDetalhe::chkContraMarcaClick(QObject*) {
    const bool sim = chkContraMarca->isChecked();
    for (ui::DBEdit* e : {edtVolumeMaximo, edtPesoMaximo}) {
        e->setEnabled(sim);
        pintaFundo(e, sim);
    }
}

void TF_DestinoAbateDetalhe::ckbGerarProducaoBloqueadaClick(QObject*) {
    habilitaProducaoBloqueada(ckbGerarProducaoBloqueada->isChecked());
}

void TF_DestinoAbateDetalhe::habilitaProducaoBloqueada(bool habilitaCampos) {
    if (!mostrando() || !editando()) return;
    edtSetorResponsavel->setReadOnly(!habilitaCampos);
    edtMotivoBloqueio->setReadOnly(!habilitaCampos);
    memObservacaoBloqueio->setReadOnly(!habilitaCampos);
    for (QWidget* w : std::initializer_list<QWidget*>{edtSetorResponsavel, edtMotivoBloqueio, memObservacaoBloqueio})
        pintaFundo(w, habilitaCampos);
    btnSetorResponsavel->setEnabled(habilitaCampos);
    btnMotivoBloqueio->setEnabled(habilitaCampos);
    if (habilitaCampos) return;
    for (const char* name : {"CODIGO_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA", "CODIGO_MOTIVO_BLOQUEIO",
                             "DESCRICAO_MOTIVO_BLOQUEIO", "OBSERVACAO_BLOQUEIO"})
        if (!MainTable->fieldByName(name).isNull()) MainTable->fieldByName(name).clear();
}

// ---------------------------------------------------------------- code lookups

db::Value TF_DestinoAbateDetalhe::pesquisa(std::string_view sql) {
    // The first column of the chosen row; the description column is searched,
    // "Contendo" by default.
    if (!framework::F_PesquisaGlobal5) return {};
    return framework::F_PesquisaGlobal5->Open(sql, 1, 2, 3, framework::pgWordSearch);
}

void TF_DestinoAbateDetalhe::b_LayoutClick(QObject*) {
    if (DBEdit4->isVisible() && DBEdit4->isEnabled()) DBEdit4->setFocus();
    const db::Value v = pesquisa(module_sql::kPesquisaLayout);
    if (v.isNull() || !MainTable) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->fieldByName("LAYOUT_ETIQUETA").setValue(v);
}

void TF_DestinoAbateDetalhe::btnMotivoClick(QObject*) {
    const db::Value v = pesquisa(module_sql::kPesquisaMotivoCronologia);
    if (v.isNull() || !MainTable) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->fieldByName("MOTIVO_DESCLASS_CRONOLOGIA").setValue(v);
    edtMotivoCronologiaExit(btnMotivo);
}

void TF_DestinoAbateDetalhe::btnSetorResponsavelClick(QObject*) {
    if (!btnSetorResponsavel->isEnabled()) return;
    const db::Value v = pesquisa(module_sql::kPesquisaSetorIndustria);
    if (v.isNull() || !MainTable) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->fieldByName("CODIGO_SETOR_INDUSTRIA").setValue(v);
    edtSetorResponsavelExit(btnSetorResponsavel);
}

void TF_DestinoAbateDetalhe::btnMotivoBloqueioClick(QObject*) {
    if (!btnMotivoBloqueio->isEnabled()) return;
    const db::Value v = pesquisa(module_sql::kPesquisaMotivoBloqueio);
    if (v.isNull() || !MainTable) return;
    if (!MainTable->editing()) MainTable->edit();
    MainTable->fieldByName("CODIGO_MOTIVO_BLOQUEIO").setValue(v);
    edtMotivoBloqueioExit(btnMotivoBloqueio);
}

void TF_DestinoAbateDetalhe::DBEdit4KeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) b_LayoutClick(b_Layout);
}

void TF_DestinoAbateDetalhe::edtMotivoCronologiaKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) btnMotivoClick(btnMotivo);
}

void TF_DestinoAbateDetalhe::edtSetorResponsavelKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) btnSetorResponsavelClick(btnSetorResponsavel);
}

void TF_DestinoAbateDetalhe::edtMotivoBloqueioKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    if (Key == Qt::Key_F3) btnMotivoBloqueioClick(btnMotivoBloqueio);
}

void TF_DestinoAbateDetalhe::DBEdit4Exit(QObject*) {
    if (DBEdit4->text().isEmpty() || !MainTable || !MainTable->active()) return;
    if (plugin::layoutAtivo(MainTable->fieldByName("LAYOUT_ETIQUETA").asFloat()) == 0)
        ui::messages().error(QCoreApplication::translate("TF_DestinoAbate", "O Layout (") + DBEdit4->text() +
                             QCoreApplication::translate("TF_DestinoAbate", ") encontra-se inativo! Por favor, verifique! "));
}

void TF_DestinoAbateDetalhe::edtMotivoCronologiaExit(QObject*) {
    if (!MainTable || !MainTable->active()) return;
    db::Field& motivo = MainTable->fieldByName("MOTIVO_DESCLASS_CRONOLOGIA");
    db::Field& descricao = MainTable->fieldByName("DESCRICAO_MOTIVO");
    const QString codigo = semBrancos(texto(motivo));
    db::Value resultado;
    if (!codigo.isEmpty())
        plugin::buscaValor("vorna_pec.motivo_desclassificacao", "descricao", "sigla", resultado,
                           db::Value(codigo.toStdString()), "ativo = 1 and visib_cronologia = 1 ");
    if (resultado.asString() == descricao.asString() && !(resultado.isNull() && !codigo.isEmpty())) return;
    if (!MainTable->editing()) MainTable->edit();
    descricao.setValue(resultado);
    if (resultado.isNull() && !codigo.isEmpty()) {
        motivo.clear();
        ui::messages().warning(T("Motivo desclassificação inválido ou não esta ativo no Sistema!"));
        recusa(edtMotivoCronologia);
    }
}

void TF_DestinoAbateDetalhe::resolveCodigoBloqueio(QWidget* edit, const char* campoCodigo, const char* campoId,
                                                   const char* campoDescricao, std::string_view sql,
                                                   const char* parametro, const char* invalido) {
    if (!MainTable || !MainTable->active()) return;
    if (!MainTable->editing()) MainTable->edit();
    const QString codigo = semBrancos(texto(MainTable->fieldByName(campoCodigo)));
    db::Field& descricao = MainTable->fieldByName(campoDescricao);
    db::Field& id = MainTable->fieldByName(campoId);
    if (codigo.isEmpty()) {
        descricao.clear();
        id.clear();
        return;
    }
    if (const auto registro = buscaCodigo(sql, parametro, campoId, codigo)) {
        descricao.setValue(registro->descricao);
        id.setValue(registro->id);
        return;
    }
    descricao.clear();
    id.clear();
    ui::messages().warning(QCoreApplication::translate("TF_DestinoAbate", invalido));
    recusa(edit);
}

void TF_DestinoAbateDetalhe::recusa(QWidget* campo) {
    if (campo->isVisible() && campo->isEnabled()) campo->setFocus();
    ui::abort();
}

void TF_DestinoAbateDetalhe::edtSetorResponsavelExit(QObject*) {
    resolveCodigoBloqueio(edtSetorResponsavel, "CODIGO_SETOR_INDUSTRIA", "ID_SETOR_INDUSTRIA", "DESCRICAO_SETOR_INDUSTRIA",
                          module_sql::kSetorIndustriaAtivo, "CODIGO_SETOR",
                          QT_TRANSLATE_NOOP("TF_DestinoAbate", "Setor Responsável inválido ou não esta ativo no Sistema!"));
}

void TF_DestinoAbateDetalhe::edtMotivoBloqueioExit(QObject*) {
    resolveCodigoBloqueio(edtMotivoBloqueio, "CODIGO_MOTIVO_BLOQUEIO", "ID_MOTIVO_BLOQUEIO", "DESCRICAO_MOTIVO_BLOQUEIO",
                          module_sql::kMotivoBloqueioAtivo, "CODIGO_MOTIVO_BLOQUEIO",
                          QT_TRANSLATE_NOOP("TF_DestinoAbate", "Motivo Bloqueio inválido ou não esta ativo no Sistema!"));
}

// ---------------------------------------------------------------- stop time

bool TF_DestinoAbateDetalhe::edtTempoParadaPropertiesValidate(QObject*, const QString& hora) {
    if (horaMinutoValida(hora)) return true;
    ui::messages().error(T("Atenção! Hora Inválida. Por favor verifique."));
    return false;
}

void TF_DestinoAbateDetalhe::edtTempoParadaExit(QObject* Sender) {
    if (!MainTable || !MainTable->active()) return;
    // From the text with its blanks: text() drops them, and the positions
    // of hours and minutes with them.
    const QString hora = horaMinutoNormalizada(edtTempoParada->displayText());
    if (!edtTempoParadaPropertiesValidate(Sender, hora)) recusa(edtTempoParada);
    edtTempoParada->setText(hora);
    const double dias = horaMinutoParaDias(hora);
    db::Field& tempo = MainTable->fieldByName("TEMPO_PARADA_LOTE");
    if (tempo.isNull() ? dias != 0 : tempo.asFloat() != dias) {
        if (!MainTable->editing()) MainTable->edit();
        tempo.setAsFloat(dias);
    }
}

void TF_DestinoAbateDetalhe::b_logClick(QObject*) { destination::b_logClick(MainTable, this); }

void TF_DestinoAbateDetalhe::criaBotoesDasListas() {
    auto botao = [this](const char* name, ui::Glyph glyph) {
        auto* b = cria<ui::SpeedButton>(this, name);
        b->setFlat(true);
        b->setGlyph(ui::glyphIcon(glyph));
        b->setFixedSize(26, 24);
        return b;
    };
    // A strip of three buttons above a page's grid.
    auto faixa = [&](ui::TabSheet* page, std::initializer_list<ui::SpeedButton*> botoes) {
        auto* h = new QHBoxLayout();
        for (auto* b : botoes) {
            b->setParent(page);
            h->addWidget(b);
        }
        h->addStretch(1);
        static_cast<QVBoxLayout*>(page->layout())->insertLayout(0, h);
    };
    btnAddClassif = botao("btnAddClassif", ui::Glyph::Add);
    btnAltClassif = botao("btnAltClassif", ui::Glyph::Edit);
    btnExcluiClassi = botao("btnExcluiClassi", ui::Glyph::Delete);
    faixa(tsClassificacaoChile, {btnAddClassif, btnAltClassif, btnExcluiClassi});
    b_SelecionarTodos = botao("b_SelecionarTodos", ui::Glyph::Ok);
    b_DesmarcarTodos = botao("b_DesmarcarTodos", ui::Glyph::Cancel);
    b_InverterSelecao = botao("b_InverterSelecao", ui::Glyph::Edit);
    faixa(tsHabilitacoesPermitidas, {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao});
    btnSelecionarTodosPaises = botao("btnSelecionarTodosPaises", ui::Glyph::Ok);
    btnDesmarcarTodosPaises = botao("btnDesmarcarTodosPaises", ui::Glyph::Cancel);
    btnInverterPaisesSelecionado = botao("btnInverterPaisesSelecionado", ui::Glyph::Edit);
    faixa(tsPaises, {btnSelecionarTodosPaises, btnDesmarcarTodosPaises, btnInverterPaisesSelecionado});

    btnAddClassif->OnClick.bind(this, &TF_DestinoAbateDetalhe::btnAddClassifClick);
    btnAltClassif->OnClick.bind(this, &TF_DestinoAbateDetalhe::btnAltClassifClick);
    btnExcluiClassi->OnClick.bind(this, &TF_DestinoAbateDetalhe::btnExcluiClassiClick);
    b_SelecionarTodos->OnClick = [this](QObject*) { marcaProcedencias('T', cdsDestinoProcedencia); };
    b_DesmarcarTodos->OnClick = [this](QObject*) { marcaProcedencias('N', cdsDestinoProcedencia); };
    b_InverterSelecao->OnClick = [this](QObject*) { marcaProcedencias('I', cdsDestinoProcedencia); };
    btnSelecionarTodosPaises->OnClick = [this](QObject*) { marcaTodosPaises(Q_Paises, 1, idDestino()); };
    btnDesmarcarTodosPaises->OnClick = [this](QObject*) { marcaTodosPaises(Q_Paises, 0, idDestino()); };
    btnInverterPaisesSelecionado->OnClick = [this](QObject*) { invertePaises(Q_Paises, idDestino()); };
}

// ---------------------------------------------------------------- Chile grid

void TF_DestinoAbateDetalhe::btnAddClassifClick(QObject*) {
    incluiClassChile(Q_ClassificacaoChile);
    editaColunaChile(0);
}

void TF_DestinoAbateDetalhe::btnAltClassifClick(QObject*) { alteraClassChile(Q_ClassificacaoChile); }

void TF_DestinoAbateDetalhe::btnExcluiClassiClick(QObject*) { excluiClassChile(Q_ClassificacaoChile); }

void TF_DestinoAbateDetalhe::editaColunaChile(int visivel) {
    ui::BandedTableView* g = grdClassificacaoChile;
    for (int i = 0; i < g->columnCount(); ++i) {
        if (g->column(i)->visibleIndex() != visivel) continue;
        if (g->isVisible()) g->setFocus();
        g->setFocusedColumn(g->column(i));
        g->showEditor();
        return;
    }
}

void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn1PropertiesButtonClick(ui::TableColumn*) {
    aplicaIdadeEscolhida(Q_ClassificacaoChile, pesquisa(module_sql::kPesquisaIdade));
}

void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn8PropertiesButtonClick(ui::TableColumn*) {
    aplicaQualidadeEscolhida(Q_ClassificacaoChile, pesquisa(module_sql::kPesquisaQualidade));
}

// A code not found is dropped (after its message): the cell is left empty.
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn1PropertiesValidate(ui::TableColumn*, QVariant& DisplayValue,
                                                                           bool&, QString&) {
    if (!validaIdadeDigitada(Q_ClassificacaoChile, DisplayValue.toString())) DisplayValue = QVariant();
}

void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn8PropertiesValidate(ui::TableColumn*, QVariant& DisplayValue,
                                                                           bool&, QString&) {
    if (!validaQualidadeDigitada(Q_ClassificacaoChile, DisplayValue.toString())) DisplayValue = QVariant();
}

// A list closes: on to the next cell to fill, from the last one back to the age.
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn3PropertiesCloseUp(ui::TableColumn*) { editaColunaChile(3); }
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn4PropertiesCloseUp(ui::TableColumn*) { editaColunaChile(4); }
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn7PropertiesCloseUp(ui::TableColumn*) { editaColunaChile(7); }
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn10PropertiesCloseUp(ui::TableColumn*) { editaColunaChile(0); }

void TF_DestinoAbateDetalhe::grdClassificacaoChileKeyDown(ui::TableView* Sender, int& Key, Qt::KeyboardModifiers) {
    if (Key != Qt::Key_Tab) return;
    avancaColunaComTab(Sender);
    Key = 0;
}

void TF_DestinoAbateDetalhe::grdClassificacaoChileEditKeyDown(ui::TableView* Sender, ui::TableColumn*, int& Key,
                                                              Qt::KeyboardModifiers) {
    if (Key != Qt::Key_Tab) return;
    avancaColunaComTab(Sender);
    Key = 0;
}

void TF_DestinoAbateDetalhe::avancaColunaComTab(ui::TableView* view) {
    // On the last cell of the last row the focus stays where it is.
    view->focusNextCell(false);
    if (!view->editing()) view->showEditor();
}

}  // namespace vorna::destination
