// The detail form and its header: the controls above the pages, the
// texts, the showing of a row, the type and the save.
#include "destination/u_destino_abate_detalhe.h"

#include "destination/u_destino_abate_detalhe_controls.h"
#include "destination/child_translations.h"
#include "destination/hora_minuto.h"
#include "destination/destino_abate_detalhe_sql.h"
#include "destination/procedencias.h"

#include "datamodule/shared_routines.h"
#include "framework/ajuda.h"

#include "platform/db/dataset/database.h"
#include "platform/ui/abort.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/messages.h"
#include "platform/ui/shortcut.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace vorna::destination {

using namespace detalhe;

// Builds the controls without captions, binds their events and names them last. Events come after
// all the pages because ligaEventos dereferences controls from each of them, and retranslateUi
// comes after construido_ because it returns early until that flag is set. The data controls have
// no source yet; ligaMainTable gives them one.
TF_DestinoAbateDetalhe::TF_DestinoAbateDetalhe(QWidget* parent) : framework::TF_DetailGrid5(parent) {
    useDestinationTranslations();
    useChildPagesTranslations();
    setObjectName(QStringLiteral("F_DestinoAbateDetalhe"));
    setClientSize(1000, 730);  // wide enough for the Chile grid's ten columns
    B_LogPontoControle = ToolBar1->addButton(QStringLiteral("B_LogPontoControle"), QString(), QString(), ui::Glyph::Find);
    B_LogPontoControle->setFixedWidth(130);  // a longer caption than the template's commands
    B_Historico = ToolBar1->addButton(QStringLiteral("B_Historico"), QString(), QString(), ui::Glyph::Find);
    B_Historico->setFixedWidth(100);
    Historico1 = PopupMenu1->addItem(QStringLiteral("Historico1"), QString(), ui::scCtrl | 'H');

    criaCabecalho();
    PageControl1 = cria<ui::PageControl>(this, "PageControl1");
    ui::setAlign(PageControl1, ui::Align::Client);
    tsRastreabilidadeAbate = PageControl1->addPage(QStringLiteral("tsRastreabilidadeAbate"), {});
    criaAbaGeral();
    criaAbaChile();
    criaAbaDesossa();
    criaAbaProcedencias();
    criaAbaPontoControle();
    criaAbaPaises();
    criaAbaContraMarca();
    criaBotoesDasListas();
    B_LogPontoControle->OnClick.bind(this, &TF_DestinoAbateDetalhe::b_logClick);
    B_Historico->OnClick.bind(this, &TF_DestinoAbateDetalhe::B_HistoricoClick);
    // The menu item clicks the button instead of calling the handler, so Ctrl+H and the button
    // share one path.
    Historico1->OnClick = [this](QObject*) { B_Historico->Click(); };
    abreListaProcedencias(cdsDestinoProcedencia);
    // The list stays closed until a row is shown; ajustaAbasPorTipo then loads it for a
    // destination and keeps it closed for an origin.
    cdsDestinoProcedencia.close();
    ligaEventos();
    // Each label names its edit: a refused value is told by that caption.
    const std::pair<QLabel*, QWidget*> rotulos[] = {
        {lblSigla, edtSigla},
        {lblDescricao, edtDescricao},
        {lblClassificacao, edtClassificacao},
        {lblPrioridade, edtPrioridade},
        {lblQtdeMaxima, edtQtdeMaximaLote},
        {lblFormatacaoLote, edtFormatacaoLote},
        {lblTempoParada, edtTempoParada},
        {lblLayout, DBEdit4},
        {lblInicioFaixa, edtMesMinimo},
        {lblFimFaixa, edtMesMaximo},
        {lblMotivoCronologia, edtMotivoCronologia},
        {lblTextoAdicional, edtTextoAdicional},
        {lblSetorResponsavel, edtSetorResponsavel},
        {lblMotivoBloqueio, edtMotivoBloqueio},
        {lblObservacao, memObservacaoBloqueio},
        {lblVolumeMaximo, edtVolumeMaximo},
        {lblPesoMaximo, edtPesoMaximo},
    };
    for (const auto& [rotulo, campo] : rotulos) rotulo->setBuddy(campo);
    construido_ = true;
    retranslateUi();
}

TF_DestinoAbateDetalhe::~TF_DestinoAbateDetalhe() = default;

// Lays out the header as a grid: labels in row 0, their edits in row 1, the check boxes across
// four columns in row 2, and the type group in column 4 over all three rows. The description
// column alone stretches, so it takes the spare width when the form grows.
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
    edtClassificacao->setUpperCase(true);
    edtPrioridade = editDe(Panel1, "edtPrioridade", "PRIORIDADE", 70);
    edtPrioridade->setUpperCase(true);
    DBCheckBox1 = caixaDe(Panel1, "DBCheckBox1", "MERCADO_INTERNO");
    DBCheckBox3 = caixaDe(Panel1, "DBCheckBox3", "RASTREADO");
    DBCheckBox4 = caixaDe(Panel1, "DBCheckBox4", "ATIVO");
    rgTipoDestino = cria<ui::DBRadioGroup>(Panel1, "rgTipoDestino");
    rgTipoDestino->setColumns(2);
    rgTipoDestino->setDataField(QStringLiteral("TIPO_DESTINO"));
    // Stored values by item position, matching the captions retranslateUi sets: item 0 is "D"
    // (Destino), item 1 is "P" (Procedência). The tests for itemIndex() == 1 elsewhere rely on
    // this order, so values, captions and tests must change together.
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

// Sets the texts again for the current language. Grid bands and columns are addressed by position,
// so a column added or moved where the grid is built needs the same change here, or the titles
// slide onto the wrong columns.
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
    B_Historico->setText(T("His&tórico"));
    B_Historico->setHint(T("Quem alterou o quê neste registro e quando (Ctrl+H)"));
    Historico1->setText(T("His&tórico"));
    lblSigla->setText(T("Sigla"));
    lblDescricao->setText(T("Descrição"));
    lblClassificacao->setText(T("Classificação"));
    lblPrioridade->setText(T("Prioridade"));
    DBCheckBox1->setText(T("Mercado Interno"));
    DBCheckBox3->setText(T("Rastreado"));
    DBCheckBox4->setText(T("Ativo"));
    rgTipoDestino->setTitle(T("Tipo"));
    rgTipoDestino->setItems({T("Destino"), T("Procedência")});

    // The page is looked up for its index instead of using a fixed number, so the order of the
    // pages may change freely. The ampersand marks the Alt key of a tab; ajuda strips it when it
    // quotes these texts.
    PageControl1->setTabText(PageControl1->indexOf(tsRastreabilidadeAbate), T("Rastreabilidade &Abate"));
    PageControl1->setTabText(PageControl1->indexOf(tsRastreabilidadeDesossa), T("Rastreabilidade &Desossa"));
    PageControl1->setTabText(PageControl1->indexOf(tsHabilitacoesPermitidas), T("&Habilitações Permitidas"));
    PageControl1->setTabText(PageControl1->indexOf(tsPontoControle1), T("&Ponto de Controle 1"));
    PageControl1->setTabText(PageControl1->indexOf(tsPaises), T("País&es"));
    PageControl1->setTabText(PageControl1->indexOf(tsContraMarca), T("&Contra Marca (Shipping Mark)"));
    PageControl2->setTabText(PageControl2->indexOf(tsGeral), T("Ge&ral"));
    PageControl2->setTabText(PageControl2->indexOf(tsClassificacaoChile), T("Classificação Ch&ile"));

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
    // These two labels are reached by object name instead of a member. The names must stay equal
    // to those given at their creation, because the result is used directly.
    findChild<QLabel*>(QStringLiteral("lblCamaraMaturada"))->setText(T("Câmara Maturada"));
    findChild<QLabel*>(QStringLiteral("lblCamaraSemMaturacao"))->setText(T("Câmara Sem Maturação"));
    // Edits that a box or a range names rather than a label of their own.
    edtMinimoPhMaturado->setAccessibleName(T("Câmara Maturada") + QStringLiteral(" >="));
    edtLimitePhMaturado->setAccessibleName(T("Câmara Maturada") + QStringLiteral(" <="));
    edtMinimoPh->setAccessibleName(T("Câmara Sem Maturação") + QStringLiteral(" >="));
    edtLimitePh->setAccessibleName(T("Câmara Sem Maturação") + QStringLiteral(" <="));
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
    grdPaisesDestino->column(2)->setTitle(T("Vinculado"));
    grdClassificacaoChile->band(0)->setCaption(T("Classificação por Idade e Sexo"));
    grdClassificacaoChile->band(1)->setCaption(T("Classificação por Peso"));
    grdClassificacaoChile->band(2)->setCaption(T("Classificação por Qualidade"));
    // Titles in column order. Each of the three classifications ends with a column titled
    // "Classificação", at positions 3, 6 and 9, which is why the word appears three times; the
    // band captions above tell them apart.
    const char* chile[] = {"Idade", "Descrição", "Sexo", "Classificação", "Inicial",
                           "Final", "Classificação", "Código", "Descrição", "Classificação"};
    for (int i = 0; i < 10; ++i) grdClassificacaoChile->column(i)->setTitle(T(chile[i]));
    // Pairs the code with the text shown for it, so the code stays the same in each language and
    // the caption alone is translated.
    grdClassificacaoChile->column(2)->setItems({{QStringLiteral("F"), T("Fêmea")},
                                                {QStringLiteral("I"), T("Macho Inteiro")},
                                                {QStringLiteral("C"), T("Macho Castrado")},
                                                {QStringLiteral("Q"), T("Macho Castrado Quimicamente")}});

    lblPaisesNaoGravado->setText(T("Os países podem ser marcados depois que o destino for gravado (\"Grava\")."));
    lblChileNaoGravado->setText(
        T("As classificações podem ser incluídas depois que a procedência for gravada (\"Grava\")."));
    lblPontoControleNaoGravado->setText(
        T("Os códigos do ponto de controle são criados quando a procedência é gravada (\"Grava\")."));
    chkContraMarca->setText(T("Exige o Controle de Contra Marca"));
    lblVolumeMaximo->setText(T("Volume Máximo"));
    lblCaixasContraMarca->setText(T("Caixas"));
    lblPesoMaximo->setText(T("Peso Máximo"));
    lblKgContraMarca->setText(T("Kg"));
    for (ui::SpeedButton* b : {b_Layout, btnMotivo, btnSetorResponsavel, btnMotivoBloqueio}) b->setHint(T("Pesquisar (F3)"));
    // Copied from captions set earlier in this method, so these two lines have to stay after them;
    // otherwise a screen reader would hear the previous language.
    edtQuantidadeTempo->setAccessibleName(DBCheckBox6->text());
    edtQtdeCaixaColeta->setAccessibleName(chkColetaAleatoria->text());
}

// Connects the controls to their handlers. The type group, the check boxes and the exit checks can
// all fire without a direct click on them, so their handlers must cope with a row that is being
// loaded or left.
void TF_DestinoAbateDetalhe::ligaEventos() {
    OnCreate.bind(this, &TF_DestinoAbateDetalhe::FormCreate);
    OnShow.bind(this, &TF_DestinoAbateDetalhe::FormShow);
    OnActivate.bind(this, &TF_DestinoAbateDetalhe::FormActivate);
    B_Grava->OnClick.bind(this, &TF_DestinoAbateDetalhe::B_GravaClick);
    Sair1->OnClick.bind(this, &TF_DestinoAbateDetalhe::Sair1Click);
    PageControl1->OnChange.bind(this, &TF_DestinoAbateDetalhe::PageControl1Change);
    // Only when another item is chosen: a click on the item already chosen
    // must not reload the origin list over the user's ticks.
    rgTipoDestino->OnClick.bind(this, &TF_DestinoAbateDetalhe::rgTipoDestinoChange);

    // A box's rule runs when its state changes, by a click or following the row.
    auto onToggle = [this](QCheckBox* box, void (TF_DestinoAbateDetalhe::*handler)(QObject*)) {
        // Uses toggled and not clicked, because clicked is not sent when the data row changes the
        // box from code. The box is passed on as Sender. A row whose box has the same state as the
        // previous row's sends no signal, so FormShow applies the dependent states itself.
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
    // Shares its handler with chkControleSeparacao, so a change of either box runs the same lot
    // rule again.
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
    // The exit handlers do double duty: B_GravaClick calls the OnExit of a refused field again
    // before saving. A handler added here must therefore bear being run when its edit does not
    // have the focus.
    DBEdit4->OnExit.bind(this, &TF_DestinoAbateDetalhe::DBEdit4Exit);
    edtMotivoCronologia->OnExit.bind(this, &TF_DestinoAbateDetalhe::edtMotivoCronologiaExit);
    edtSetorResponsavel->OnExit.bind(this, &TF_DestinoAbateDetalhe::edtSetorResponsavelExit);
    edtMotivoBloqueio->OnExit.bind(this, &TF_DestinoAbateDetalhe::edtMotivoBloqueioExit);
    edtTempoParada->OnExit.bind(this, &TF_DestinoAbateDetalhe::edtTempoParadaExit);
}

// Finds the data controls by class, through all levels of children, so a new edit, memo, check box
// or radio group is linked without being listed. In return, a control of these four classes meant
// for another dataset would be redirected to the list's row. Must run after the constructor has
// created the controls.
void TF_DestinoAbateDetalhe::ligaMainTable(db::Query* mainTable, ui::DataSource* source) {
    MainTable = mainTable;
    for (auto* w : findChildren<ui::DBEdit*>()) w->setDataSource(source);
    for (auto* w : findChildren<ui::DBMemo*>()) w->setDataSource(source);
    for (auto* w : findChildren<ui::DBCheckBox*>()) w->setDataSource(source);
    for (auto* w : findChildren<ui::DBRadioGroup*>()) w->setDataSource(source);
}

// The values follow the order of the struct's members, so a member inserted there shifts these.
// removeProcedencias_ is copied as it stands at the call, while the edits and the origin list are
// pointers to the live ones. The reload function captures this form and must not outlive it.
DetalheParaRegras TF_DestinoAbateDetalhe::paraRegras() {
    return DetalheParaRegras{DBCheckBox7,           DBEdit4,  &cdsDestinoProcedencia, removeProcedencias_,
                             edtSigla,              edtDescricao,
                             [this] { recarregaProcedenciasMantendoMarcas(); }};
}

// ---------------------------------------------------------------- state helpers

bool TF_DestinoAbateDetalhe::mostrando() const { return isVisible(); }

// A row being edited counts as stored; one being inserted does not, nor does an empty or closed
// dataset. The lists that write at once hang on this test, since a row not yet stored gives them
// nothing to refer to.
bool TF_DestinoAbateDetalhe::registroGravado() const {
    return MainTable && MainTable->active() && MainTable->state() != DataSetState::Insert && !MainTable->isEmpty();
}

// Shows and enables what depends on the type and on the row being stored. For example, a stored
// destination opened by a user who may not save gives gravado true and editavel false: the
// countries are shown but locked, and the history stays open to reading. A new row gives both
// false, and the three notes about saving first appear.
void TF_DestinoAbateDetalhe::mostraPaginasDoRegistro() {
    if (!MainTable || !MainTable->active()) return;
    const bool gravado = registroGravado();
    const bool procedencia = texto(MainTable->fieldByName("TIPO_DESTINO")) == "P";
    PageControl2->setTabVisible(tsClassificacaoChile, procedencia);
    PageControl1->setTabVisible(tsContraMarca, !procedencia);
    // These lists store each change at once: a form that cannot save (viewing,
    // a user without update right) shows them without letting them change.
    const bool editavel = gravado && podeGravar();
    // A new row has no history yet.
    B_Historico->setEnabled(gravado);
    Historico1->setEnabled(gravado);
    grdPaisesDestino->setEnabled(editavel);
    habilita({btnSelecionarTodosPaises, btnDesmarcarTodosPaises, btnInverterPaisesSelecionado}, editavel);
    grdPontoControle->setEnabled(editavel);
    grdClassificacaoChile->setEnabled(editavel);
    lblPaisesNaoGravado->setVisible(!gravado);
    lblPontoControleNaoGravado->setVisible(!gravado);
    lblChileNaoGravado->setVisible(!gravado);
    aplicaRegraChile();
}

// Tells whether something was changed that the main row itself does not show: a line being edited
// in one of the two grids, or ticks in the origin list. The ticks are found by comparing the
// list's present signature with the kept one, which Grava renews after a save. A closed origin
// list counts as unchanged.
bool TF_DestinoAbateDetalhe::alteracoesForaDaLinha() const {
    if ((Q_ClassChile.active() && Q_ClassChile.editing()) || (qryPontoControle.active() && qryPontoControle.editing()))
        return true;
    return cdsDestinoProcedencia.active() && assinaturaProcedencias(cdsDestinoProcedencia) != procedenciasCarregadas_;
}

bool TF_DestinoAbateDetalhe::temLinhaCorrente() const {
    // A row being edited counts even without a row number; otherwise the number must be 0 or more,
    // 0 being the first row.
    return MainTable && MainTable->active() && (MainTable->editing() || MainTable->currentRow() >= 0);
}

bool TF_DestinoAbateDetalhe::editando() const { return MainTable && MainTable->active() && MainTable->editing(); }

// Gives a null value when there is no open dataset, so callers need not test for one before
// asking.
db::Value TF_DestinoAbateDetalhe::idDestino() const {
    if (!MainTable || !MainTable->active()) return {};
    return MainTable->fieldByName("ID_DESTINO_ABATE").value();
}

// Binds the first parameter by position, not by name: a query passed here must have the
// destination's key as its first parameter. It is closed beforehand so that the open runs with the
// new key instead of keeping the rows of the previous one.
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

// The list creates this form once and shows it for one row after another, so what the last row
// left behind is set again here: flags, enabled states, pages and child lists. Steps that depend
// on the type come after ajustaAbasPorTipo has chosen the pages.
void TF_DestinoAbateDetalhe::FormShow(QObject* Sender) {
    // The consent to drop links belongs to one row. Left true from an earlier show, it would go
    // into the save of this one through paraRegras.
    removeProcedencias_ = false;
    campoRecusado_ = nullptr;
    // 1. the template's show step: the first field
    TF_DetailGrid5::FormShow(Sender);
    // 2, 3
    rgFormaClassificacao->setEnabled(DBCheckBox2->isChecked());
    // Called directly because the box handlers run on a change of state alone. If the last row and
    // this one are both unticked, no signal comes and the controls would keep whatever state they
    // had.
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
        // Written only while the row is already in edit or insert. Merely showing a stored
        // destination must not start an edit, and a field cannot be set outside one.
        if (editando()) MainTable->fieldByName("VALIDAR_SEXO_CARCACA_QUARTEIO").setAsFloat(0);
    }
    // 8: the codes of a stored origin; a new one has none yet
    qryPontoControle.close();
    // A new origin is skipped: its codes are written by the save, so the closed query leaves the
    // grid empty until then.
    if (registroGravado()) reabreComDestino(qryPontoControle);
    // 9, 10
    habilitaRebaixaProcedencia();
    // The type can be chosen while the row is new and is fixed once it is stored, because the
    // accepted origins and the control-point codes hang on it.
    rgTipoDestino->setEnabled(MainTable && MainTable->state() == DataSetState::Insert);
    // 11
    aplicaRegrasLote();
    // 12
    if (MainTable && MainTable->active()) reabreComDestino(Q_ClassChile);
    aplicaRegraChile();
    // 13, and the lists that store at once only for a stored row
    mostraPaginasDoRegistro();
    // 14
    PageControl1->setActivePage(tsRastreabilidadeAbate);
    PageControl2->setActivePage(tsGeral);
    // 15: without a parameters row (or with empty values) both members read 0,
    // the columns' own default: label printing and final classification as
    // when nothing was configured.
    db::Value empresa;
    plugin::empresaAtual(empresa);
    // Reset before the lookup, so that a show which finds no parameters row does not keep the
    // numbers of an earlier one.
    FLocalImpEtqRastreabilidade = 0;
    FModoClassificacaoFinal = 0;
    if (auto registro = plugin::buscaRegistro("vorna_pec.parametros",
                                              "LOCAL_IMP_ETQ_RASTREABILIDADE, MODO_CLASSIFICACAO_FINAL",
                                              "CODIGO_EMPRESA", empresa)) {
        // toInt gives 0 for any text that is not a whole number, an empty one included: "2" reads
        // as 2, "" and "x" as 0.
        FLocalImpEtqRastreabilidade = QString::fromStdString((*registro)[0].value).toInt();
        FModoClassificacaoFinal = QString::fromStdString((*registro)[1].value).toInt();
    }
    // 16
    habilitaProducaoBloqueada(MainTable && MainTable->active() &&
                              MainTable->fieldByName("GERAR_PRODUCAO_BLOQUEADA").asFloat() == 1);
}

void TF_DestinoAbateDetalhe::FormActivate(QObject* Sender) {
    // The template's step goes first because it sets the commands; the lines below then correct
    // the ones with a rule of their own. In the opposite order the template would undo them.
    TF_DetailGrid5::FormActivate(Sender);
    // Reading the history changes nothing: a user who may only view the row
    // (the template's read-only mode turns the commands off) may read it too.
    B_Historico->setEnabled(registroGravado());
    Historico1->setEnabled(B_Historico->isEnabled());
    // Applied again on activation, because the row may have been stored since the form was shown
    // and the type must then be locked.
    if (MainTable && MainTable->active()) rgTipoDestino->setEnabled(MainTable->state() == DataSetState::Insert);
}

// Chooses the pages by type, together with mostraPaginasDoRegistro. Type "D" shows the accepted
// origins, the countries and the contra marca page; type "P" shows control point 1 and the Chile
// classification. The method reads the field and not the radio group, so the field must already
// hold the new type when it is called.
void TF_DestinoAbateDetalhe::ajustaAbasPorTipo() {
    if (!MainTable || !MainTable->active()) return;
    const bool destino = texto(MainTable->fieldByName("TIPO_DESTINO")) == "D";
    PageControl1->setTabVisible(tsHabilitacoesPermitidas, destino);
    PageControl1->setTabVisible(tsPontoControle1, !destino);
    PageControl1->setTabVisible(tsPaises, destino);
    // Loads the list for this destination again, so the method is not to be called casually while
    // the user is ticking origins. For an origin the list is closed, and alteracoesForaDaLinha
    // then finds no ticks to compare.
    if (destino) carregaProcedencias(idDestino().asFloat());
    else cdsDestinoProcedencia.close();
    // The pages shown follow the type at once, also on a new row.
    mostraPaginasDoRegistro();
}

// Reads the page's list anew on each visit. That is how codes which a save created after the form
// was shown come into view: the first visit of a new origin finds nothing, and a visit after the
// save finds them.
void TF_DestinoAbateDetalhe::PageControl1Change(QObject*) {
    if (!MainTable || !MainTable->active()) return;
    // Visiting a page stores nothing: the lists that store at once are read
    // for a stored row only, and a new one says so on the page.
    ui::TabSheet* page = PageControl1->activePage();
    if (page == tsPontoControle1) {
        qryPontoControle.close();
        if (registroGravado()) reabreComDestino(qryPontoControle);
    } else if (page == tsPaises) {
        Q_Paises.close();
        if (registroGravado()) reabreComDestino(Q_Paises);
    }
}

// Order matters here: first the grid lines still being typed, then the focused field, then a field
// refused earlier, and the template's save last. Each step may stop the save by raising, so the
// main row is not touched until the others have passed.
void TF_DestinoAbateDetalhe::B_GravaClick(QObject* Sender) {
    // A line still open in one of these grids belongs to its own dataset, and posting the main row
    // would not store it.
    if (qryPontoControle.active() && qryPontoControle.editing()) qryPontoControle.post();
    if (Q_ClassChile.active() && Q_ClassChile.editing()) Q_ClassChile.post();
    // The focused field's exit checks run before the save. A field that
    // refused its value took the focus back and has told the user: the save
    // stops here rather than run the same check (and its message) again.
    QWidget* focado = activeControl();
    // Taking the focus away makes the edit leave and so runs its OnExit. If the same control is
    // active again afterwards, its check put the focus back, and the abort ends the save without a
    // second message. When no control had the focus, focado is null and the save goes on.
    setActiveControl(nullptr);
    if (focado && activeControl() == focado) ui::abort();
    // A value refused when its field was left (for another page, say) is
    // checked again: the save never drops it for the stored one.
    if (auto* recusado = qobject_cast<ui::DBEdit*>(campoRecusado_.data())) {
        // Cleared before the check is run, so that the check itself can mark the field again if
        // the value is still refused. Clearing it afterwards would wipe that mark.
        campoRecusado_ = nullptr;
        if (recusado->OnExit) recusado->OnExit(recusado);
    }
    TF_DetailGrid5::B_GravaClick(Sender);
}

// The signature and the consent are renewed only after the template's Grava has returned. If it
// raises, both stay as they were: the ticks still count as unsaved, and a second try still knows
// that the links may be dropped.
void TF_DestinoAbateDetalhe::Grava() {
    framework::TF_DetailGrid5::Grava();
    procedenciasCarregadas_ = assinaturaProcedencias(cdsDestinoProcedencia);
    removeProcedencias_ = false;
}

// Leaving takes two steps when the focus is on a refused field: the first call restores that field
// and keeps the form open, and the second finds campoRecusado_ empty and goes on to the template's
// exit. In other cases, such as a refused field that no longer has the focus, the template's exit
// runs at once.
void TF_DestinoAbateDetalhe::Sair1Click(QObject* Sender) {
    auto* recusado = qobject_cast<ui::DBEdit*>(campoRecusado_.data());
    if (!recusado || focusWidget() != recusado || !recusado->field()) {
        TF_DetailGrid5::Sair1Click(Sender);
        return;
    }
    // The field takes back the value it had before the refused one.
    campoRecusado_ = nullptr;
    db::Field& campo = *recusado->field();
    if (recusado == edtTempoParada) {
        // Shown from the time the row holds, the last one accepted.
        const db::Field& tempo = MainTable->fieldByName("TEMPO_PARADA_LOTE");
        // This edit shows a text in a field of its own, while the row keeps the time as a number
        // in TEMPO_PARADA_LOTE. The text is therefore rebuilt from that number, and a null time
        // gives an empty edit.
        campo.setAsString(tempo.isNull() ? std::string() : diasParaHoraMinuto(tempo.asFloat()).toStdString());
    } else {
        campo.setValue(campo.oldValue());
    }
    // The restored text is selected, so typing replaces it at once.
    recusado->selectAll();
}

// ---------------------------------------------------------------- type

void TF_DestinoAbateDetalhe::rgTipoDestinoChange(QObject*) {
    // Ignored while the form is hidden: the group also follows the list's rows then, and a mere
    // move between rows must not start an edit.
    if (!MainTable || !mostrando() || !MainTable->active()) return;
    if (!MainTable->editing()) MainTable->edit();
    // The new type is written before the question is asked, because confirmaRemocaoProcedencias
    // and ajustaAbasPorTipo both read the field and not the radio group.
    MainTable->fieldByName("TIPO_DESTINO").setAsString(rgTipoDestino->value().toStdString());
    // Going back to "D" is right in each refused case, since the question is asked for type "P"
    // alone. The pages below are then arranged for a destination again.
    if (!confirmaRemocaoProcedencias()) MainTable->fieldByName("TIPO_DESTINO").setAsString("D");
    ajustaAbasPorTipo();
    if (rgTipoDestino->itemIndex() == 1) {
        DBCheckBox9->setEnabled(true);
    } else {
        DBCheckBox9->setEnabled(false);
        // Needs no test for editing, unlike the same line in FormShow: the edit was started at the
        // top of this method.
        MainTable->fieldByName("VALIDAR_SEXO_CARCACA_QUARTEIO").setAsFloat(0);
    }
}

// Answers whether the type now in the row may stand. It is true without a question for a
// destination or for a row with no stored links, and false only when the user declines to give the
// links up. Consent is recorded in removeProcedencias_, and nothing is deleted here.
bool TF_DestinoAbateDetalhe::confirmaRemocaoProcedencias() {
    try {
        if (!MainTable || !MainTable->active() || texto(MainTable->fieldByName("TIPO_DESTINO")) != "P") return true;
        db::Query conta({}, kDatabase);
        conta.sql().setText(module_sql::kContaProcedencias);
        conta.paramByName("id_destino_abate").setDataType(FieldType::Float);
        conta.paramByName("id_destino_abate").setValue(idDestino());
        conta.open();
        // A new row normally ends here, as its key has no links yet: a count of 0 returns at once,
        // while a count of 3 leads to the question.
        if (conta.fieldByName("contador").asFloat() <= 0) return true;
        const QString pergunta = T("Existem relacionamentos de Procedências para o Destino") + QStringLiteral(" \"") +
                                 texto(MainTable->fieldByName("SIGLA")) + QStringLiteral("\".\r") +
                                 T("Deseja remover esses relacionamentos para continuar?");
        // Anything but an explicit Yes counts as a refusal, which includes closing the box without
        // an answer.
        if (ui::messages().askYesNo(pergunta, QStringLiteral(".:: Confirmação ::."), ui::MessageIcon::Warning) != ui::mrYes)
            return false;
        // Removed by the save, in its transaction: nothing is held open while
        // the form waits, and leaving without saving keeps the links.
        removeProcedencias_ = true;
        return true;
    } catch (const std::exception&) {
        return true;
    }
}

// Builds the help from the form's own captions, so the page names agree with the tabs in the
// current language. All the pages are described, including those hidden for the type now shown,
// which is why the texts begin with the type they apply to.
void TF_DestinoAbateDetalhe::ajuda(framework::AjudaTela& a) const {
    a.finalidade = T("Os dados de um destino ou de uma procedência: o cabeçalho (sigla, descrição, tipo, ativo) e as "
                     "páginas abaixo dele. As páginas mostradas dependem do tipo.");
    // The text is translated first and %1 filled in afterwards, since the lookup needs the source
    // text with the mark still in it. The ampersands are removed from both captions: "&Ponto de
    // Controle 1" is listed as "Ponto de Controle 1", and "&Log Ponto Controle" is quoted as "Log
    // Ponto Controle".
    const auto pagina = [&](ui::PageControl* pages, ui::TabSheet* page, const char* texto) {
        // %1: the control-point log's button, as the tool bar reads
        a.partes.emplace_back(pages->tabText(pages->indexOf(page)).remove(QLatin1Char('&')),
                              T(texto).replace(QStringLiteral("%1"), B_LogPontoControle->text().remove(QLatin1Char('&'))));
    };
    // QT_TRANSLATE_NOOP returns the literal unchanged and only marks it for Qt's text extraction.
    // It is needed because T() inside the lambda receives a variable, which the extraction cannot
    // read.
    pagina(PageControl1, tsRastreabilidadeAbate,
           QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe", "Como os animais são classificados no abate."));
    pagina(PageControl2, tsClassificacaoChile,
           QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe",
                             "Procedências: a tabela de classificação de carcaças por idade, sexo e peso."));
    pagina(PageControl1, tsRastreabilidadeDesossa,
           QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe",
                             "O modelo de rastreabilidade, o pH aceito, os lotes, as exigências da desossa e a "
                             "produção bloqueada."));
    pagina(PageControl1, tsHabilitacoesPermitidas,
           QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe", "Destinos: as procedências que o destino aceita."));
    pagina(PageControl1, tsPontoControle1,
           QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe",
                             "Procedências: os códigos de ponto de controle de rastreabilidade; o seu histórico em "
                             "\"%1\"."));
    pagina(PageControl1, tsPaises,
           QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe", "Destinos: os países para os quais o destino exporta."));
    pagina(PageControl1, tsContraMarca,
           QT_TRANSLATE_NOOP("TF_DestinoAbateDetalhe",
                             "Destinos: o controle de contra marca, com o volume e o peso máximos."));
    a.atalhos.emplace_back(QStringLiteral("F3"),
                           T("Nos campos com botão de pesquisa (Layout, Motivo, Setor Responsável): abre a "
                             "pesquisa."));
    a.atalhos.emplace_back(QStringLiteral("Ctrl+H"), T("Abre o histórico do registro gravado: quem alterou o quê, e quando."));
    // Called last, so the template adds its general entries after the ones of this form.
    TF_DetailGrid5::ajuda(a);
}

}  // namespace vorna::destination
