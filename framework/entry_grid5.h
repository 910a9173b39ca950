#pragma once
// The list (entry grid) template: a tool bar over a grid of the rows of one
// main query. It owns the query, the user's rights, the enabling of the
// commands, re-ordering by a clicked column, the filter criteria kept between
// filter dialogs and the printed listing. Creating, altering and deleting
// rows belong to the derived form, which binds those buttons to its detail
// form.
//
// A derived form, in its constructor: sets the caption, writes MainTable's
// SQL (lines may be appended after its last line) and parameters, fills
// UPD_MainTable's statements, creates its grid over DS_MainTable, sets Grid
// (or cxGridTV) for printing, binds the grid's title click to CliqueTitulo,
// (a table view: binds OnColumnHeaderClick to CliqueTituloCxGrid; the view
// needs an object name), binds B_Novo and rebinds B_Altera / B_Exclui to its handlers (calling the
// template's first). Replaced handlers of OnShow, OnClose... call the
// template's first; an OnShow may set MainTable's parameters (closed) before
// it, making the template's open the one read of the rows. An override of
// retranslateUi calls the template's first.
#include "framework/c_form5.h"
#include "platform/db/dataset/data_link.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/ui/data/data_source.h"

#include <QPointer>
#include <QSize>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QLabel;

namespace vorna::ui {
class BandedTableView;
class DBGrid;
class DBGridColumn;
class TableColumn;
class TableView;
}  // namespace vorna::ui

namespace vorna::framework {

class ArquivoPreferencias;
class TF_DetailGrid5;
class TF_FiltroGlobal2;

class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    ui::Panel* Template_Panel1;
    QWidget* Template_Separator1;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Altera;
    ui::SpeedButton* B_Exclui;
    QWidget* Template_Separator2;
    ui::SpeedButton* B_Localiza;
    ui::SpeedButton* B_Pesquisa_Principal;
    ui::SpeedButton* B_Filtro;
    ui::SpeedButton* B_Print;
    QWidget* Template_Separator3;
    ui::SpeedButton* B_Sair;

    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Altera1;
    ui::MenuItem* Exclui1;
    QAction* N1;
    ui::MenuItem* Filtro1;
    // Drops the filter's criteria and lists every row again.
    ui::MenuItem* LimpaFiltro1;
    ui::MenuItem* Imprime1;
    QAction* N2;
    // Forgets what the user left the list as (widths, size, order, filter).
    ui::MenuItem* Padrao1;
    ui::MenuItem* Sair1;

    // The strip under the grid: how many rows are listed and whether a
    // filter holds some back (and how to drop it).
    ui::Panel* Template_Rodape;
    QLabel* L_Registros;
    QLabel* L_Filtro;

    // The list's rows: cached updates on "Data_Base", written through UPD_MainTable.
    db::Query* MainTable;
    ui::DataSource* DS_MainTable;
    db::UpdateSQL* UPD_MainTable;
    // The criteria kept between filter dialogs; rows live only in the cache.
    db::Query* Q_Criterio_Filtro2;
    db::UpdateSQL* Upd_Criterio;

    // Read at every show.
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The filter dialog while it runs.
    TF_FiltroGlobal2* F_FiltroGlobal2 = nullptr;
    // What "&Imprime" prints: the first one set.
    ui::DBGrid* Grid = nullptr;
    ui::TableView* cxGridTV = nullptr;
    ui::BandedTableView* cxGridBandTV = nullptr;

    // Handlers bound by the template.
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormClose(QObject* Sender, ui::CloseAction& Action);
    void FormDestroy(QObject* Sender);
    void FormKeyPress(QObject* Sender, QChar& Key);
    void B_AlteraClick(QObject* Sender);
    void B_ExcluiClick(QObject* Sender);
    void B_LocalizaClick(QObject* Sender);
    void B_FiltroClick(QObject* Sender);
    void B_PrintClick(QObject* Sender);
    void B_SairClick(QObject* Sender);
    void Novo1Click(QObject* Sender);
    void Altera1Click(QObject* Sender);
    void Exclui1Click(QObject* Sender);
    void Filtro1Click(QObject* Sender);
    void Imprime1Click(QObject* Sender);
    void Sair1Click(QObject* Sender);
    void Padrao1Click(QObject* Sender);
    void LimpaFiltro1Click(QObject* Sender);
    void MainTableAfterOpen(db::DataSet& DataSet);
    void MainTableAfterPost(db::DataSet& DataSet);
    void MainTableAfterDelete(db::DataSet& DataSet);

    // Enables the commands by the rights and by whether there are rows.
    void Ativa_Desativa_Botoes();
    // Re-orders the column's query by the column's field; a second click on
    // the same column reverses the order. The title shows the order's arrow.
    void CliqueTitulo(ui::DBGridColumn* Column);
    // The same for a table view, descending when the column was ascending
    // and ascending otherwise; the view is found on the form by its name.
    void CliqueTituloCxGrid(ui::TableView* View, ui::TableColumn* Column);

    // Reads the list again through `reabre` and keeps its place: the first
    // of `preferidas` still listed (by the key field `chave`), else the row
    // it was on, else the row now at its position; the row keeps its height
    // in the grid.
    void reabreNoLugar(const char* chave, const std::function<void()>& reabre,
                       std::initializer_list<db::Value> preferidas = {});
    // The strip under the grid, after the rows or the filter changed.
    void mostraRodape();
    // The detail form this list opens: "Restaurar o padrão da tela" puts
    // its size back to the design too.
    void ligaDetalhe(TF_DetailGrid5* detalhe);
    // Criteria of the filter that holds the list (0: every row is listed).
    int criteriosAtivos() const { return criteriosAtivos_; }

    // The list's parts and keys (F1).
    void ajuda(AjudaTela& ajuda) const override;

    // The translated string table: IDS_0 "Listagem ".
    static QString IDS_0();

protected:
    void retranslateUi() override;

private:
    // The order a title click gave the list (none when field is empty).
    struct Ordem {
        ui::DBGrid* grid = nullptr;
        QString field;
        bool descending = false;
        bool text = false;  // sorted in the workstation's collation
    };
    Ordem ordem_;
    void mostraOrdem();
    // The grid column typing searches (-1: none).
    int colunaOrdenada(const ui::DBGrid& grade) const;

    // What the user left the list as, kept per login and form (preferencias_lista.h).
    ui::DBGrid* gradePrincipal() const;
    void guardaPadrao();
    void restauraPreferencias();
    void restauraFiltro(const std::vector<QStringList>& criterios);
    void gravaPreferencias();
    std::unique_ptr<ArquivoPreferencias> arquivoPreferencias();
    void contaCriterios();
    int criteriosAtivos_ = 0;
    // Typing in the list finds a row by the sorted column (procura_digitada.h).
    QObject* procura_ = nullptr;
    QPointer<TF_DetailGrid5> detalheLigado_;
    bool padraoGuardado_ = false;
    db::StringList sqlPadrao_;
    std::vector<int> largurasPadrao_;
    QSize tamanhoPadrao_;

    std::unique_ptr<db::Query> mainTable_;
    std::unique_ptr<db::UpdateSQL> updMainTable_;
    std::unique_ptr<db::Query> criterio_;
    std::unique_ptr<db::UpdateSQL> updCriterio_;
    // Follows MainTable's rows so the commands never go stale (declared
    // after the query: it lets go of it first).
    std::unique_ptr<db::DataLink> comandos_;
};

// Copies every row of one criteria dataset into another (closed and reopened
// first), field by field by position, posting each row.
void copiaCriterios(db::DataSet& from, db::DataSet& to);

}  // namespace vorna::framework
