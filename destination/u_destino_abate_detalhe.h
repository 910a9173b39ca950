#pragma once
// TF_DestinoAbateDetalhe: the detail form on which one destination or origin
// is inserted or altered. Its data-bound controls show the list form's
// current row through the list's data source; its pages follow the row's type.
#include "destination/save_rules.h"

#include "framework/detail_grid5.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/value.h"
#include "platform/ui/controls/page_control.h"
#include "platform/ui/controls/panel.h"
#include "platform/ui/controls/speed_button.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_controls.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/grid/banded_table_view.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QPointer>

#include <optional>
#include <string>

namespace vorna::destination {

class TF_DestinoAbateDetalhe : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_DestinoAbateDetalhe(QWidget* parent = nullptr);
    ~TF_DestinoAbateDetalhe() override;

    // Binds the controls to the list form's data source over its MainTable.
    void ligaMainTable(db::Query* mainTable, ui::DataSource* source);

    // After the template's buttons: the control-point change log, and the
    // row's history (Ctrl+H), usable once the row is stored.
    ui::SpeedButton* B_LogPontoControle;
    ui::SpeedButton* B_Historico;
    ui::MenuItem* Historico1;

    // Header
    ui::Panel* Panel1;
    QLabel *lblSigla, *lblDescricao, *lblClassificacao, *lblPrioridade;
    ui::DBEdit* edtSigla;
    ui::DBEdit* edtDescricao;
    ui::DBEdit* edtClassificacao;
    ui::DBEdit* edtPrioridade;
    ui::DBCheckBox* DBCheckBox1;  // "Mercado Interno"
    ui::DBCheckBox* DBCheckBox3;  // "Rastreado"
    ui::DBCheckBox* DBCheckBox4;  // "Ativo"
    ui::DBRadioGroup* rgTipoDestino;

    ui::PageControl* PageControl1;
    ui::TabSheet* tsRastreabilidadeAbate;
    ui::PageControl* PageControl2;
    ui::TabSheet* tsGeral;
    ui::TabSheet* tsClassificacaoChile;
    ui::TabSheet* tsRastreabilidadeDesossa;
    ui::TabSheet* tsHabilitacoesPermitidas;
    ui::TabSheet* tsPontoControle1;
    ui::TabSheet* tsPaises;
    ui::TabSheet* tsContraMarca;

    // "Geral"
    ui::DBCheckBox* DBCheckBox5;   // "Classificar Animal quando Brinco diferente de D.I.A."
    ui::DBCheckBox* DBCheckBox2;   // "Utiliza Cronologia"
    ui::DBRadioGroup* rgFormaClassificacao;
    ui::DBCheckBox* DBCheckBox9;   // "Validar Sexo das Carcaças na Entrada do Quarteio"
    ui::DBCheckBox* DBCheckBox11;  // "Exige Conferência de Assinatura ..."
    ui::DBCheckBox* DBCheckBox12;  // "Rebaixar Procedência do Lote Automaticamente"

    // "Classificação Chile"
    ui::DBCheckBox* DBCheckBox14;  // "Utilizar Classificação Chile"
    db::Query Q_ClassChile{"Q_ClassChile", "Data_Base"};
    db::UpdateSQL upd_ClassChile;
    ui::DataSource* dsClassChile;
    // Bands of age and sex, weight, and quality; its cells are edited only
    // while "Utilizar Classificação Chile" is ticked.
    ui::BandedTableView* grdClassificacaoChile;

    // "Rastreabilidade Desossa"
    ui::DBRadioGroup* rgModeloRastreabilidade;
    ui::DBCheckBox* DBCheckBox8;  // "Desclassifica pH"
    QGroupBox* gbFaixasAceitas;
    ui::DBEdit *edtMinimoPhMaturado, *edtLimitePhMaturado, *edtMinimoPh, *edtLimitePh;
    QGroupBox* gbLote;
    ui::DBCheckBox* chkControleSeparacao;  // "Utiliza Controle de Separação por Lote"
    QLabel *lblQtdeMaxima, *lblKg, *lblFormatacaoLote, *lblTempoParada, *lblMin;
    ui::DBEdit* edtQtdeMaximaLote;
    ui::DBCheckBox* chkControleLotePorOP;  // "Conforme Programado por O.P"
    ui::DBEdit* edtFormatacaoLote;
    ui::DBMaskedEdit* edtTempoParada;
    QGroupBox* gbColeta;
    ui::DBCheckBox* chkUtilizaColetaLote;  // "Realiza Coleta Amostra"
    ui::DBCheckBox* chkPrimeiraCaixa;      // "1º Caixa do Lote"
    ui::DBCheckBox* chkColetaAleatoria;    // "Caixas Aleatórias"
    ui::DBEdit* edtQtdeCaixaColeta;
    QLabel* lblCaixas;
    ui::DBCheckBox* chkUltimaCaixa;        // "Última Caixa do Lote"
    QGroupBox* gbExigencias;
    ui::DBCheckBox* DBCheckBox10;  // "Data de Abate"
    ui::DBCheckBox* DBCheckBox13;  // "PH"
    ui::DBCheckBox* DBCheckBox6;   // "Tempo de Maturação da Carcaça"
    ui::DBEdit* edtQuantidadeTempo;
    QLabel* lblHoras;
    ui::DBCheckBox* DBCheckBox15;  // "Classificado Abate"
    ui::DBCheckBox* DBCheckBox7;   // "Imprime Etiqueta na Desossa"
    QLabel* lblLayout;
    ui::DBEdit* DBEdit4;
    ui::SpeedButton* b_Layout;
    ui::DBCheckBox* DBCheckBox16;  // "Controle de Peças Produzidas ..."
    ui::DBCheckBox* DBCheckBox17;  // "Data Produção igual Data Abate"
    ui::DBCheckBox* DBCheckBox18;  // "Imprimir Lote Abate na Etiqueta Testeira"
    ui::DBCheckBox* DBCheckBox19;  // "Exige Conferência de Etiqueta Interna ..."
    ui::DBCheckBox* ckCronologia;  // "Cronologia (meses)"
    QGroupBox* gbCronologia;
    QLabel *lblInicioFaixa, *lblFimFaixa, *lblMotivoCronologia;
    ui::DBEdit *edtMesMinimo, *edtMesMaximo;
    ui::DBEdit* edtMotivoCronologia;
    ui::SpeedButton* btnMotivo;
    ui::DBEdit* edtDescricaoMotivo;
    QLabel* lblTextoAdicional;
    ui::DBEdit* edtTextoAdicional;
    ui::DBCheckBox* ckbGerarProducaoBloqueada;
    QLabel *lblSetorResponsavel, *lblMotivoBloqueio, *lblObservacao;
    ui::DBEdit* edtSetorResponsavel;
    ui::SpeedButton* btnSetorResponsavel;
    ui::DBEdit* edtDescricaoSetor;
    ui::DBEdit* edtMotivoBloqueio;
    ui::SpeedButton* btnMotivoBloqueio;
    ui::DBEdit* edtDescricaoMotivoBloqueio;
    ui::DBMemo* memObservacaoBloqueio;

    // "Habilitações Permitidas"
    db::ClientDataSet cdsDestinoProcedencia{"cdsDestinoProcedencia"};
    ui::DataSource* DS_Destino_Procedencia;
    ui::BandedTableView* grdProcedencias;  // cxProcedenciaDBBandedTableView1

    // "Ponto de Controle 1"
    db::Query qryPontoControle{"qryPontoControle", "Data_Base"};
    db::UpdateSQL updPontoControle;
    ui::DataSource* dsPontoControle;
    ui::DBGrid* grdPontoControle;

    // What the pages that store each change at once say while the record is
    // not stored yet (their lists wait for the first "&Grava").
    QLabel* lblChileNaoGravado;
    QLabel* lblPontoControleNaoGravado;
    QLabel* lblPaisesNaoGravado;

    // "Países"
    db::Query Q_Paises{"Q_Paises", "Data_Base"};
    db::UpdateSQL upd_Paises;  // no statements: ticks are written by Q_AtualizarPaises
    ui::DataSource* ds_paises;
    ui::DBGrid* grdPaisesDestino;

    // "Contra Marca (Shipping Mark)"
    ui::DBCheckBox* chkContraMarca;  // "Exige o Controle de Contra Marca"
    QLabel *lblVolumeMaximo, *lblCaixasContraMarca, *lblPesoMaximo, *lblKgContraMarca;
    ui::DBEdit* edtVolumeMaximo;
    ui::DBEdit* edtPesoMaximo;

    // The flat buttons beside the Chile grid and above the two lists.
    ui::SpeedButton *btnAddClassif, *btnAltClassif, *btnExcluiClassi;
    ui::SpeedButton *b_SelecionarTodos, *b_DesmarcarTodos, *b_InverterSelecao;
    ui::SpeedButton *btnSelecionarTodosPaises, *btnDesmarcarTodosPaises, *btnInverterPaisesSelecionado;

    // "&Log Ponto Controle"
    void b_logClick(QObject* Sender);  // B_LogPontoControle
    // "&Histórico"
    void B_HistoricoClick(QObject* Sender);

    // Company parameters read at every showing.
    int FLocalImpEtqRastreabilidade = 0;
    int FModoClassificacaoFinal = 0;

    // What the save rules read of this form.
    DetalheParaRegras paraRegras();

    // The template's save; what it stored of the origin list is then the
    // list as loaded.
    void Grava() override;

    // Handlers
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void B_GravaClick(QObject* Sender);
    void FormActivate(QObject* Sender);
    void PageControl1Change(QObject* Sender);
    void rgTipoDestinoChange(QObject* Sender);
    void DBCheckBox2Click(QObject* Sender);
    void DBCheckBox6Click(QObject* Sender);
    void DBCheckBox7Click(QObject* Sender);
    void DBCheckBox8Click(QObject* Sender);
    void DBCheckBox11Click(QObject* Sender);
    void DBCheckBox14Click(QObject* Sender);
    void ckCronologiaClick(QObject* Sender);
    void chkControleSeparacaoClick(QObject* Sender);
    void chkUtilizaColetaLoteClick(QObject* Sender);
    void chkColetaAleatoriaClick(QObject* Sender);
    void chkContraMarcaClick(QObject* Sender);
    void ckbGerarProducaoBloqueadaClick(QObject* Sender);

    // The Chile grid's buttons and cells
    void btnAddClassifClick(QObject* Sender);
    void btnAltClassifClick(QObject* Sender);
    void btnExcluiClassiClick(QObject* Sender);
    void grdClassificacaoChileColumn1PropertiesButtonClick(ui::TableColumn* Sender);
    void grdClassificacaoChileColumn1PropertiesValidate(ui::TableColumn* Sender, QVariant& DisplayValue, bool& Error,
                                                        QString& ErrorText);
    void grdClassificacaoChileColumn8PropertiesButtonClick(ui::TableColumn* Sender);
    void grdClassificacaoChileColumn8PropertiesValidate(ui::TableColumn* Sender, QVariant& DisplayValue, bool& Error,
                                                        QString& ErrorText);
    void grdClassificacaoChileColumn3PropertiesCloseUp(ui::TableColumn* Sender);
    void grdClassificacaoChileColumn4PropertiesCloseUp(ui::TableColumn* Sender);
    void grdClassificacaoChileColumn7PropertiesCloseUp(ui::TableColumn* Sender);
    void grdClassificacaoChileColumn10PropertiesCloseUp(ui::TableColumn* Sender);
    void grdClassificacaoChileKeyDown(ui::TableView* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void grdClassificacaoChileEditKeyDown(ui::TableView* Sender, ui::TableColumn* AItem, int& Key,
                                          Qt::KeyboardModifiers Shift);
    // Tab in the grid: the next visible column, past the last one the first
    // of the next row; then the focused cell's editor opens.
    void avancaColunaComTab(ui::TableView* view);

    // The origins list
    void cxProcedenciaDBBandedTableView1Column5PropertiesValidate(ui::TableColumn* Sender, QVariant& DisplayValue,
                                                                  bool& Error, QString& ErrorText);

    // Code lookups and the stop time
    void b_LayoutClick(QObject* Sender);
    void btnMotivoClick(QObject* Sender);
    void btnSetorResponsavelClick(QObject* Sender);
    void btnMotivoBloqueioClick(QObject* Sender);
    void DBEdit4KeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void edtMotivoCronologiaKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void edtSetorResponsavelKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void edtMotivoBloqueioKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBEdit4Exit(QObject* Sender);
    void edtMotivoCronologiaExit(QObject* Sender);
    void edtSetorResponsavelExit(QObject* Sender);
    void edtMotivoBloqueioExit(QObject* Sender);
    // False (after the error text) when the time, as "hh:mm", is refused.
    bool edtTempoParadaPropertiesValidate(QObject* Sender, const QString& hora);
    void edtTempoParadaExit(QObject* Sender);

    // Deletes the destination's accepted-origin links (the list form's delete).
    void ExcluirProcedenciasDestinoAbate(double pDestinoAbate);

    bool confirmaRemocaoProcedencias();
    void ajustaAbasPorTipo();
    void habilitaProducaoBloqueada(bool habilita);
    void habilitaCronologia();
    void habilitaFaixasPH();
    void habilitaRebaixaProcedencia();
    void carregaProcedencias(double idDestinoAbate);
    // The origin list read again; the user's ticks, "Exige" and classes go
    // back on the origins that are still there.
    void recarregaProcedenciasMantendoMarcas();

    // What the record and each page are for (F1).
    void ajuda(framework::AjudaTela& ajuda) const override;

protected:
    void retranslateUi() override;
    // The origin ticks differ from those loaded, or a Chile or control-point
    // row is being edited.
    bool alteracoesForaDaLinha() const override;

private:
    // Texts are set once the controls exist (a language change may come earlier).
    bool construido_ = false;
    // The origin list as loaded, to tell the user's edits from it.
    std::string procedenciasCarregadas_;
    // The user agreed to drop the row's origin links (a destination made an
    // origin): the save removes them, in its own transaction.
    bool removeProcedencias_ = false;
    // A field whose exit check refused its value; "&Grava" checks it again.
    QPointer<QWidget> campoRecusado_;
    // Each page is built and handled in a file of its own (one class across
    // u_destino_abate_detalhe*.cpp): the form and its header; traceability
    // (general, boning, shipping mark); Chile; lists (origins, countries);
    // control point; lookups and stop time; the history window's words.
    void criaCabecalho();
    void criaAbaGeral();
    void criaAbaChile();
    void criaAbaDesossa();
    void criaAbaProcedencias();
    void criaAbaPontoControle();
    void criaAbaPaises();
    void criaAbaContraMarca();
    void ligaEventos();
    void criaBotoesDasListas();
    void criaGradeChile();
    void criaGradeProcedencias();
    // Focuses the Chile grid's column at this visible position and opens its editor.
    void editaColunaChile(int visivel);

    bool mostrando() const;
    // The row is in the database (not a new one being inserted): the pages
    // that store at once are usable.
    bool registroGravado() const;
    // Those pages' lists usable exactly while the row is stored, and the
    // pages that follow "Tipo".
    void mostraPaginasDoRegistro();
    // Escape in a field whose value was refused gives the field back the
    // value it had; elsewhere it is "&Sair".
    void Sair1Click(QObject* Sender);
    bool temLinhaCorrente() const;
    bool editando() const;
    db::Value idDestino() const;
    void reabreComDestino(db::Query& query);
    void aplicaRegrasLote();
    void aplicaRegraChile();
    void mostraLayout(bool visivel);
    void mostraHoras(bool visivel);
    // Runs the register lookup of a code field; the chosen value or null.
    db::Value pesquisa(std::string_view sql);
    // A refused value: the focus stays in (or goes to) its field, and the
    // operation in progress ends with the silent abort.
    [[noreturn]] void recusa(QWidget* campo);
    // What the history window shows of a logged column (table without its
    // schema): this form's caption for it, and its word for a value.
    QString legendaDoHistorico(const QString& tabela, const QString& campo) const;
    std::optional<QString> palavraDoHistorico(const QString& tabela, const QString& campo, const QString& valor) const;
    ui::BandedTableView* gradeDoHistorico(const QString& tabela) const;
    void resolveCodigoBloqueio(QWidget* edit, const char* campoCodigo, const char* campoId, const char* campoDescricao,
                               std::string_view sql, const char* parametro, const char* invalido);
};

}  // namespace vorna::destination
