/*
 * Shows a list over MainTable, keeps its commands and footer in step with the rows, and remembers
 * how the user left it. FormShow reads the rights, then restauraPreferencias puts back geometry,
 * widths, order and filter around the opening of the query. Title clicks, the filter and the reset
 * rewrite a query's statement and reopen it, while ordem_ and criteriosAtivos_ hold what the
 * header arrow, the footer and the stored preferences need. guardaPadrao must run before anything
 * remembered is applied, because Padrao1Click returns to what it noted.
 */
#include "framework/entry_grid5.h"

#include "framework/ajuda.h"
#include "framework/detail_grid5.h"
#include "framework/filtro_global2.h"
#include "framework/listing_call.h"
#include "framework/preferencias_lista.h"
#include "framework/procura_digitada.h"
#include "framework/template_sql.h"
#include "framework/templates_i18n.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/grid/banded_table_view.h"
#include "platform/ui/grid/table_view.h"
#include "platform/ui/keyboard.h"
#include "datamodule/shared_routines.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>

#include <algorithm>

namespace vorna::framework {

namespace {

QString tx(const char* text) { return QCoreApplication::translate("TF_EntryGrid5", text); }

// The hourglass while a statement reopens; the default cursor comes back
// also when it fails.
struct HourGlass {
    HourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourGlass() { QApplication::restoreOverrideCursor(); }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
};

// Any change of the rows (open, post, delete, a cancelled insert, discarded
// cached updates) recomputes the commands, not only the after-events.
class SegueLinhas final : public db::DataLink {
public:
    // Keeps a plain reference, so the form has to outlive the link; the form owns it through
    // comandos_.
    explicit SegueLinhas(TF_EntryGrid5& form) : form_(form) {}

protected:
    void activeChanged() override {
        form_.Ativa_Desativa_Botoes();
        form_.mostraRodape();
    }
    void dataSetChanged() override {
        form_.Ativa_Desativa_Botoes();
        form_.mostraRodape();
    }
    // A change of state alone refreshes only the commands. The footer's row count is brought up to
    // date by the two events above.
    void stateChanged() override { form_.Ativa_Desativa_Botoes(); }

private:
    TF_EntryGrid5& form_;
};

}  // namespace

TF_EntryGrid5::TF_EntryGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    useTemplateTranslations();
    setObjectName(QStringLiteral("F_EntryGrid5"));
    // A list may be enlarged or maximised: its grid takes the room.
    setBorderStyle(ui::BorderStyle::Sizeable);
    setBorderIcons(ui::biSystemMenu | ui::biMinimize | ui::biMaximize);

    // The strip sits in a panel of its own at the top.
    Template_Panel1 = new ui::Panel(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    Template_Panel1->setBevelOuter(ui::Panel::BevelKind::None);
    // The base constructor made the strip a direct child of the form. In Qt setParent hides the
    // widget it moves, hence the show after the alignment is set again.
    Panel_ToolBar->setParent(Template_Panel1);
    ui::setAlign(Template_Panel1, ui::Align::Top, 41);
    ui::setAlign(Panel_ToolBar, ui::Align::Top, 37);
    Panel_ToolBar->show();

    Template_Separator1 = ToolBar1->addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_Novo = ToolBar1->addButton(QStringLiteral("B_Novo"), QString(), QString(), ui::Glyph::New);
    B_Altera = ToolBar1->addButton(QStringLiteral("B_Altera"), QString(), QString(), ui::Glyph::Edit);
    B_Exclui = ToolBar1->addButton(QStringLiteral("B_Exclui"), QString(), QString(), ui::Glyph::Delete);
    Template_Separator2 = ToolBar1->addDivider(QStringLiteral("Template_Separator2"), 8);
    B_Localiza = ToolBar1->addButton(QStringLiteral("B_Localiza"), QString(), QString(), ui::Glyph::Find);
    B_Pesquisa_Principal =
        ToolBar1->addButton(QStringLiteral("B_Pesquisa_Principal"), QString(), QString(), ui::Glyph::Find);
    B_Pesquisa_Principal->hide();
    B_Filtro = ToolBar1->addButton(QStringLiteral("B_Filtro"), QString(), QString(), ui::Glyph::Filter);
    B_Print = ToolBar1->addButton(QStringLiteral("B_Print"), QString(), QString(), ui::Glyph::Print);
    Template_Separator3 = ToolBar1->addDivider(QStringLiteral("Template_Separator3"), 8);
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QString(), QString(), ui::Glyph::Exit);

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->addItem(QStringLiteral("Novo1"), QString(), 45);
    Altera1 = PopupMenu1->addItem(QStringLiteral("Altera1"), QString(), 32781);
    Exclui1 = PopupMenu1->addItem(QStringLiteral("Exclui1"), QString(), 16430);
    N1 = PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    Filtro1 = PopupMenu1->addItem(QStringLiteral("Filtro1"), QString(), 16454);
    LimpaFiltro1 = PopupMenu1->addItem(QStringLiteral("LimpaFiltro1"), QString(), 24646);  // Ctrl+Shift+F
    Imprime1 = PopupMenu1->addItem(QStringLiteral("Imprime1"), QString(), 16464);
    N2 = PopupMenu1->addSeparatorItem(QStringLiteral("N2"));
    Padrao1 = PopupMenu1->addItem(QStringLiteral("Padrao1"), QString());
    Sair1 = PopupMenu1->addItem(QStringLiteral("Sair1"), QString(), 32883);
    setPopupMenu(PopupMenu1);

    Template_Rodape = new ui::Panel(this);
    Template_Rodape->setObjectName(QStringLiteral("Template_Rodape"));
    Template_Rodape->setBevelOuter(ui::Panel::BevelKind::None);
    ui::setAlign(Template_Rodape, ui::Align::Bottom, 20);
    L_Registros = new QLabel(Template_Rodape);
    L_Registros->setObjectName(QStringLiteral("L_Registros"));
    L_Filtro = new QLabel(Template_Rodape);
    L_Filtro->setObjectName(QStringLiteral("L_Filtro"));
    QFont negrito = L_Filtro->font();
    negrito.setBold(true);
    L_Filtro->setFont(negrito);
    QPalette destaque = L_Filtro->palette();
    destaque.setColor(QPalette::WindowText, Qt::darkRed);
    L_Filtro->setPalette(destaque);
    L_Filtro->hide();
    {
        auto* linha = new QHBoxLayout(Template_Rodape);
        linha->setContentsMargins(6, 0, 6, 0);
        linha->addWidget(L_Registros);
        linha->addSpacing(16);
        linha->addWidget(L_Filtro, 1);
    }

    // The unique_ptrs own the queries and update objects; MainTable, UPD_MainTable,
    // Q_Criterio_Filtro2 and Upd_Criterio are plain pointers to them and must not be deleted.
    mainTable_ = std::make_unique<db::Query>("MainTable", "Data_Base");
    updMainTable_ = std::make_unique<db::UpdateSQL>();
    MainTable = mainTable_.get();
    UPD_MainTable = updMainTable_.get();
    // Cached updates hold posted rows until they are applied, which TF_DetailGrid5 builds its save
    // on. Its closing question is also skipped for a query without them.
    MainTable->setCachedUpdates(true);
    MainTable->setUpdateObject(UPD_MainTable);
    // A derived form may assign its own functions to these events. The data link made below keeps
    // the commands current without them.
    MainTable->afterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->afterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->afterDelete = [this](db::DataSet& d) { MainTableAfterDelete(d); };
    DS_MainTable = new ui::DataSource(this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    DS_MainTable->setDataSet(MainTable);
    // From here the link calls Ativa_Desativa_Botoes and mostraRodape, so the buttons, menu items
    // and footer labels have to exist already.
    comandos_ = std::make_unique<SegueLinhas>(*this);
    comandos_->setDataSet(MainTable);

    criterio_ = std::make_unique<db::Query>("Q_Criterio_Filtro2");
    updCriterio_ = std::make_unique<db::UpdateSQL>();
    Q_Criterio_Filtro2 = criterio_.get();
    Upd_Criterio = updCriterio_.get();
    preparaCriterio(*Q_Criterio_Filtro2, *Upd_Criterio);

    OnCreate.bind(this, &TF_EntryGrid5::FormCreate);
    OnShow.bind(this, &TF_EntryGrid5::FormShow);
    OnClose.bind(this, &TF_EntryGrid5::FormClose);
    OnDestroy.bind(this, &TF_EntryGrid5::FormDestroy);
    OnKeyPress.bind(this, &TF_EntryGrid5::FormKeyPress);
    // B_Novo and B_Pesquisa_Principal get no handler in this constructor. Novo1 clicks B_Novo, so
    // the menu item and its key have an effect only once a derived form binds that button.
    B_Altera->OnClick.bind(this, &TF_EntryGrid5::B_AlteraClick);
    B_Exclui->OnClick.bind(this, &TF_EntryGrid5::B_ExcluiClick);
    B_Localiza->OnClick.bind(this, &TF_EntryGrid5::B_LocalizaClick);
    B_Filtro->OnClick.bind(this, &TF_EntryGrid5::B_FiltroClick);
    B_Print->OnClick.bind(this, &TF_EntryGrid5::B_PrintClick);
    B_Sair->OnClick.bind(this, &TF_EntryGrid5::B_SairClick);
    Novo1->OnClick.bind(this, &TF_EntryGrid5::Novo1Click);
    Altera1->OnClick.bind(this, &TF_EntryGrid5::Altera1Click);
    Exclui1->OnClick.bind(this, &TF_EntryGrid5::Exclui1Click);
    Filtro1->OnClick.bind(this, &TF_EntryGrid5::Filtro1Click);
    Imprime1->OnClick.bind(this, &TF_EntryGrid5::Imprime1Click);
    Sair1->OnClick.bind(this, &TF_EntryGrid5::Sair1Click);
    Padrao1->OnClick.bind(this, &TF_EntryGrid5::Padrao1Click);
    LimpaFiltro1->OnClick.bind(this, &TF_EntryGrid5::LimpaFiltro1Click);

    // Comes last because it ends in mostraRodape, which reads MainTable and writes to the footer
    // labels.
    retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // The grids and controls let go of the datasets before these go away.
    DS_MainTable->setDataSet(nullptr);
}

// The trailing space is part of the text: B_PrintClick puts the window title right after it, so a
// window called Clientes is printed as "Listagem Clientes".
QString TF_EntryGrid5::IDS_0() { return tx("Listagem "); }

void TF_EntryGrid5::retranslateUi() {
    B_Novo->setText(tx("&Novo"));
    B_Novo->setHint(tx("Cria um novo registro"));
    B_Altera->setText(tx("&Altera"));
    B_Altera->setHint(tx("Altera o registro corrente"));
    B_Exclui->setText(tx("&Exclui"));
    B_Exclui->setHint(tx("Exclui o registro corrente"));
    B_Localiza->setText(tx("&Localiza"));
    B_Localiza->setHint(tx("Localiza um registro"));
    B_Pesquisa_Principal->setText(tx("&Pesquisa"));
    B_Pesquisa_Principal->setHint(tx("Localiza um registro"));
    B_Filtro->setText(tx("&Filtro"));
    B_Filtro->setHint(tx("Filtra os dados"));
    B_Print->setText(tx("&Imprime"));
    B_Print->setHint(tx("Imprime relatório de conferência"));
    B_Sair->setText(tx("&Sair"));
    B_Sair->setHint(tx("Fechar a janela"));
    Novo1->setText(tx("&Novo"));
    Altera1->setText(tx("&Altera"));
    Exclui1->setText(tx("&Exclui"));
    Filtro1->setText(tx("&Filtro"));
    Imprime1->setText(tx("&Imprime"));
    Sair1->setText(tx("&Sair"));
    Padrao1->setText(tx("&Restaurar o padrão da tela"));
    LimpaFiltro1->setText(tx("&Limpar filtro"));
    mostraRodape();
}

void TF_EntryGrid5::mostraRodape() {
    // A closed query counts as zero rows and is not asked.
    const int linhas = MainTable->active() ? MainTable->recordCount() : 0;
    // The number is grouped by the default locale: 12345 shows as 12.345 in Brazilian Portuguese.
    L_Registros->setText(tx("Registros listados: %1").arg(QLocale().toString(linhas)));
    L_Filtro->setText(tx("Filtro ativo (%1 critério(s)): Ctrl+Shift+F ou \"Limpar filtro\" no menu lista todos")
                          .arg(criteriosAtivos_));
    L_Filtro->setVisible(criteriosAtivos_ > 0);
    LimpaFiltro1->setEnabled(criteriosAtivos_ > 0);
}

void TF_EntryGrid5::contaCriterios() {
    criteriosAtivos_ = 0;
    // Both queries must be open, because the conditions are built from the criteria rows against
    // MainTable. Otherwise the count stays at zero and the filter notice is hidden.
    if (Q_Criterio_Filtro2->active() && MainTable->active()) {
        try {
            criteriosAtivos_ = montaCondicoes(*Q_Criterio_Filtro2, *MainTable).criterios;
        } catch (const std::exception&) {
            // When the conditions cannot be built, the number of criteria rows stands in, so with
            // rows present the footer still announces a filter and its clear command stays
            // enabled.
            criteriosAtivos_ = Q_Criterio_Filtro2->rowCount();
        }
    }
    mostraRodape();
}

void TF_EntryGrid5::reabreNoLugar(const char* chave, const std::function<void()>& reabre,
                                  std::initializer_list<db::Value> preferidas) {
    // Everything about the present place is read before reabre runs, since reopening replaces the
    // rows. An empty or closed list leaves a null key and row 0.
    const bool tinha = MainTable->active() && !MainTable->isEmpty();
    const db::Value atual = tinha ? MainTable->fieldByName(chave).value() : db::Value();
    // Row numbers count from 1, so 0 means there was no row. When the record is not found again,
    // the same number is taken, but at most the last: losing row 10 of 10 leads to row 9.
    const int linha = tinha ? MainTable->recNo() : 0;
    ui::DBGrid* grade = gradePrincipal();
    // How far below the grid's top row the current row was.
    const int acima = grade && tinha ? std::max(0, MainTable->currentRow() - std::max(0, grade->rowAt(0))) : 0;
    reabre();
    if (!MainTable->active() || MainTable->isEmpty()) return;
    bool achou = false;
    // Candidates are tried in the order given and the first one found wins, null ones being
    // skipped. The record that was current before is only the fallback.
    for (const db::Value& v : preferidas)
        if (!achou && !v.isNull()) achou = MainTable->locate(chave, v);
    if (!achou && !atual.isNull()) achou = MainTable->locate(chave, atual);
    // A row the list no longer shows (deactivated, filtered out): its neighbour.
    if (!achou && linha > 0) MainTable->setRecNo(std::min(linha, MainTable->recordCount()));
    // Keeps the record at the same height on screen. With row 12 current and row 8 on top, acima
    // is 4; if the record returns as row 20, row 16 goes to the top. The result never drops below
    // row 0.
    if (grade && grade->model() && grade->currentIndex().isValid())
        grade->scrollTo(grade->model()->index(std::max(0, MainTable->currentRow() - acima), grade->currentIndex().column()),
                        QAbstractItemView::PositionAtTop);
}

void TF_EntryGrid5::FormCreate(QObject*) {}

void TF_EntryGrid5::FormShow(QObject*) {
    // Opened before restauraPreferencias, because contaCriterios counts nothing while the criteria
    // are closed.
    Q_Criterio_Filtro2->open();
    // Lets the window paint before the statement runs and holds the thread.
    QCoreApplication::processEvents();
    // The rights are read before the query opens, since the data link recomputes the buttons from
    // them on opening.
    const Direitos rights = lerDireitos();
    NO_Insert = rights.NO_Insert;
    NO_Update = rights.NO_Update;
    NO_Delete = rights.NO_Delete;
    restauraPreferencias();
    // FormShow can run more than once; the test keeps a second search helper from being made. The
    // lambda asks for the sorted column when it is called, so a later title click is taken into
    // account.
    if (ui::DBGrid* grade = gradePrincipal(); grade && !procura_) {
        procura_ = new ProcuraDigitada(*grade, [this, grade] { return colunaOrdenada(*grade); }, this);
    }
    Ativa_Desativa_Botoes();
}

void TF_EntryGrid5::FormClose(QObject*, ui::CloseAction&) {
    // Must come before the close: gravaPreferencias notes the criteria only while their query is
    // open.
    gravaPreferencias();
    Q_Criterio_Filtro2->close();
}

void TF_EntryGrid5::FormDestroy(QObject*) { MainTable->close(); }

void TF_EntryGrid5::FormKeyPress(QObject*, QChar& Key) { ui::enterMovesFocus(*this, Key, ui::MemoEnter::MovesOn); }

void TF_EntryGrid5::B_AlteraClick(QObject*) {}

void TF_EntryGrid5::B_ExcluiClick(QObject*) {}

void TF_EntryGrid5::B_LocalizaClick(QObject*) { setActiveControl(nullptr); }

void TF_EntryGrid5::B_FiltroClick(QObject*) {
    auto dialog = ui::createForm<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = dialog.get();
    // Declared after the dialog and therefore destroyed before it, so F_FiltroGlobal2 is null
    // again by the time the dialog is deleted, also when an exception leaves this method.
    struct Forget {
        TF_FiltroGlobal2*& dialog;
        ~Forget() { dialog = nullptr; }
    } forget{F_FiltroGlobal2};
    // The field list speaks the grid's titles.
    for (ui::DBGrid* grid : {Grid, static_cast<ui::DBGrid*>(cxGridTV), static_cast<ui::DBGrid*>(cxGridBandTV)}) {
        // Only grids showing MainTable lend their titles, as the columns of another dataset would
        // name fields the filter does not work on.
        if (!grid || grid->dataSet() != MainTable) continue;
        for (int i = 0; i < grid->columnCount(); ++i)
            dialog->TitulosCampos.insert(grid->column(i)->fieldName(), grid->column(i)->title());
    }
    // The dialog works on a copy of the criteria. Only OK copies them back, so a cancelled dialog
    // leaves this form's set as it was.
    copiaCriterios(*Q_Criterio_Filtro2, *dialog->Q_Criterio);
    dialog->Filtro(*MainTable);
    if (dialog->OK) {
        copiaCriterios(*dialog->Q_Criterio, *Q_Criterio_Filtro2);
        contaCriterios();
    }
}

void TF_EntryGrid5::LimpaFiltro1Click(QObject*) {
    if (criteriosAtivos_ == 0) return;
    HourGlass wait;
    // The filter dialog writes the statement without conditions, keeping
    // the order and the parameters.
    auto dialog = ui::createForm<TF_FiltroGlobal2>(this);
    // Reopening leaves the criteria without rows, the same way copiaCriterios empties its target.
    dialog->Q_Criterio->close();
    dialog->Q_Criterio->open();
    // On a refusal the form's own criteria are not touched, so the footer goes on announcing the
    // filter that is still in force.
    if (!dialog->Aplica(*MainTable, true)) return;
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    contaCriterios();
}

void TF_EntryGrid5::B_PrintClick(QObject*) {
    if (!Grid && !cxGridTV && !cxGridBandTV) return;
    auto listing = makeListing();
    // The grid is chosen in the same order as in gradePrincipal, so the listing prints the grid
    // whose widths are remembered.
    if (Grid) listing->CriaRelatorio(*Grid);
    else if (cxGridTV) listing->CriaRelatorio(*cxGridTV);
    else listing->CriaRelatorio(*cxGridBandTV);
    listing->setTitle(IDS_0() + windowTitle());
    listing->Preview();
}

void TF_EntryGrid5::B_SairClick(QObject*) { close(); }

void TF_EntryGrid5::Novo1Click(QObject*) { B_Novo->Click(); }
void TF_EntryGrid5::Altera1Click(QObject*) { B_Altera->Click(); }
void TF_EntryGrid5::Exclui1Click(QObject*) { B_Exclui->Click(); }
void TF_EntryGrid5::Filtro1Click(QObject*) { B_Filtro->Click(); }
void TF_EntryGrid5::Imprime1Click(QObject*) { B_Print->Click(); }
void TF_EntryGrid5::Sair1Click(QObject*) { B_Sair->Click(); }

void TF_EntryGrid5::MainTableAfterOpen(db::DataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost(db::DataSet&) { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete(db::DataSet&) { Ativa_Desativa_Botoes(); }

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    // A button the derived form hid keeps its state (isHidden: hidden by
    // choice, not because the form is not on screen yet).
    B_Novo->setEnabled(!NO_Insert);
    // Changing, printing and deleting need a row; inserting depends on the right alone, so B_Novo
    // is set before this test.
    if (MainTable->active() && !MainTable->isEmpty()) {
        // NO_Update is not consulted: TF_DetailGrid5::AlteraRegistro shows the record read-only to
        // a user without that right.
        if (!B_Altera->isHidden()) B_Altera->setEnabled(true);
        if (!B_Print->isHidden()) B_Print->setEnabled(true);
        if (!B_Exclui->isHidden()) B_Exclui->setEnabled(!NO_Delete);
    } else {
        if (!B_Altera->isHidden()) B_Altera->setEnabled(false);
        if (!B_Exclui->isHidden()) B_Exclui->setEnabled(false);
        if (!B_Print->isHidden()) B_Print->setEnabled(false);
    }
    // The menu items copy the buttons once these are settled, so the shortcut keys follow the same
    // rules. For a hidden button the item takes the state that button was left in.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::CliqueTitulo(ui::DBGridColumn* Column) {
    HourGlass wait;
    ui::DBGrid* grid = Column->grid();
    auto* query = dynamic_cast<db::Query*>(grid->dataSet());
    if (!query) throw std::runtime_error("A coluna não mostra uma consulta");
    // A second click on the same title reverses the order. (A grid showing
    // every field makes its columns anew as the query opens: the name is
    // taken before.)
    const QString field = Column->fieldName();
    // Descending only if the same grid is already sorted by the same field in ascending order.
    // Three clicks on one title give ascending, descending and ascending again; another title
    // starts at ascending.
    const bool descending = ordem_.grid == grid && ordem_.field == field && !ordem_.descending;
    // Asked while the query still knows its fields, and kept in ordem_: on the next showing the
    // clause is built before the query opens, when the field could not be examined.
    const bool text = sortsAsText(*query, field.toStdString());
    replaceOrderBy(query->sql(), orderByLine(field.toStdString(), text, descending ? " DESC" : ""),
                   WhereMarkerRule::WhenAbsent);
    query->open();
    // Column may be gone after the reopening, so the order is noted with the copied name.
    ordem_ = {grid, field, descending, text};
    mostraOrdem();
}

void TF_EntryGrid5::mostraOrdem() {
    // The header flips its arrow by itself on a click: it is set from what
    // the query is ordered by, every time.
    for (ui::DBGrid* grid : findChildren<ui::DBGrid*>()) {
        if (dynamic_cast<ui::TableView*>(grid)) continue;  // the views show their columns' own order
        QHeaderView* header = grid->horizontalHeader();
        ui::DBGridColumn* sorted = nullptr;
        // The loop runs only for the grid ordem_ names. In any other grid sorted stays null and
        // the arrow is taken away.
        for (int i = 0; i < grid->columnCount() && ordem_.grid == grid; ++i)
            if (grid->column(i)->fieldName().compare(ordem_.field, Qt::CaseInsensitive) == 0) sorted = grid->column(i);
        header->setSortIndicatorShown(sorted != nullptr);
        if (sorted) header->setSortIndicator(sorted->index(), ordem_.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    }
}

int TF_EntryGrid5::colunaOrdenada(const ui::DBGrid& grade) const {
    // The column a title click sorted by; else the first one shown.
    int primeira = -1;
    // With column 0 hidden and 1 and 2 shown, an order by column 2's field gives 2 and no order
    // gives 1. A hidden column is passed over even if the rows are sorted by it, and -1 means that
    // none is shown.
    for (int i = 0; i < grade.columnCount(); ++i) {
        const ui::DBGridColumn* c = grade.column(i);
        if (!c->visible()) continue;
        if (ordem_.grid == &grade && c->fieldName().compare(ordem_.field, Qt::CaseInsensitive) == 0) return i;
        if (primeira < 0) primeira = i;
    }
    return primeira;
}

void TF_EntryGrid5::CliqueTituloCxGrid(ui::TableView* View, ui::TableColumn* Column) {
    HourGlass wait;
    // The clicked column; the focused one when none is given (a header click
    // does not move the focus in these views).
    ui::TableColumn* column = Column ? Column : View->focusedColumn();
    if (!column) return;
    // The view is looked up by name among this form's children, so one without a name or belonging
    // elsewhere gives null and ends in the exception below.
    auto* view = View->objectName().isEmpty() ? nullptr : findChild<ui::TableView*>(View->objectName());
    auto* query = view ? dynamic_cast<db::Query*>(view->dataSet()) : nullptr;
    if (!query) throw std::runtime_error("A visão não mostra uma consulta");
    // The direction comes from the column's own mark, not from ordem_: an ascending column turns
    // descending, an unsorted or descending one turns ascending.
    const bool descending = column->sortOrder() == ui::SortOrder::Ascending;
    const std::string field = column->fieldName().toStdString();
    replaceOrderBy(query->sql(), orderByLine(field, sortsAsText(*query, field), descending ? " DESC" : " ASC"),
                   WhereMarkerRule::WhenAbsent);
    query->open();
    // The mark is set after the query has reopened. ordem_ is not changed here, so
    // gravaPreferencias does not note this order.
    column->setSortOrder(descending ? ui::SortOrder::Descending : ui::SortOrder::Ascending);
}

// ---------------------------------------------------------------- what the user left

ui::DBGrid* TF_EntryGrid5::gradePrincipal() const {
    // A form normally sets one of the three. With none the result is null, which is why the
    // callers test it before touching columns.
    if (Grid) return Grid;
    if (cxGridTV) return cxGridTV;
    return cxGridBandTV;
}

std::unique_ptr<ArquivoPreferencias> TF_EntryGrid5::arquivoPreferencias() { return preferenciasDe(*this); }

void TF_EntryGrid5::guardaPadrao() {
    // The design, before anything remembered is put on it.
    if (padraoGuardado_) return;
    // The flag also tells that the list has been shown: gravaPreferencias stores nothing without
    // it, and Padrao1Click has no design to return to.
    padraoGuardado_ = true;
    sqlPadrao_ = MainTable->sql();
    tamanhoPadrao_ = size();
    // The design widths are kept by position, while the remembered ones go by field name.
    if (ui::DBGrid* grade = gradePrincipal())
        for (int i = 0; i < grade->columnCount(); ++i) largurasPadrao_.push_back(grade->column(i)->width());
}

void TF_EntryGrid5::restauraPreferencias() {
    guardaPadrao();
    const PreferenciasLista p = arquivoPreferencias()->le();
    // An empty geometry means that none was stored, and the window keeps its design size.
    if (!p.janela.isEmpty()) restoreGeometry(p.janela);
    ui::DBGrid* grade = gradePrincipal();
    // Names are in upper case both here and in gravaPreferencias. A column without a stored width
    // keeps its design, and a stored width whose column is gone is ignored.
    if (grade)
        for (int i = 0; i < grade->columnCount(); ++i)
            if (auto it = p.larguras.find(grade->column(i)->fieldName().toUpper()); it != p.larguras.end())
                grade->column(i)->setWidth(it->second);
    // A TableView keeps the order of its columns itself, so a remembered one is put only on a
    // plain grid.
    const bool ordenada = grade && !p.ordem.isEmpty() && !dynamic_cast<ui::TableView*>(grade);
    if (ordenada) {
        // The clause goes in before the query is opened, so the rows are fetched once, already in
        // the user's order.
        replaceOrderBy(MainTable->sql(), orderByLine(p.ordem.toStdString(), p.ordemTexto, p.descendente ? " DESC" : ""),
                       WhereMarkerRule::WhenAbsent);
        ordem_ = {grade, p.ordem, p.descendente, p.ordemTexto};
    }
    try {
        MainTable->open();
    } catch (const std::exception&) {
        // Without a remembered order the statement is the designed one, so a second try would fail
        // the same way and the error goes to the caller.
        if (!ordenada) throw;
        // A remembered order the statement no longer has: the designed one.
        MainTable->close();
        MainTable->sql() = sqlPadrao_;
        // Emptied along with the statement, or gravaPreferencias would store the failing order
        // again when the list closes.
        ordem_ = {};
        MainTable->open();
    }
    mostraOrdem();
    // The filter comes last, because it is applied to the statement as it now stands, with its
    // order, and contaCriterios needs MainTable open.
    if (!p.criterios.empty()) restauraFiltro(p.criterios);
}

void TF_EntryGrid5::restauraFiltro(const std::vector<QStringList>& criterios) {
    auto dialog = ui::createForm<TF_FiltroGlobal2>(this);
    db::DataSet& rows = *dialog->Q_Criterio;
    rows.close();
    rows.open();
    for (const QStringList& linha : criterios) {
        rows.append();
        // Values go in by position up to the shorter side, so a filter stored with five values
        // fills a four-field row with the first four.
        for (int i = 0; i < linha.size() && i < rows.fieldCount(); ++i) rows.field(i).setAsString(linha[i].toStdString());
        rows.post();
    }
    // A filter the statement no longer takes is dropped without a word.
    if (dialog->Aplica(*MainTable, false)) copiaCriterios(rows, *Q_Criterio_Filtro2);
    // Runs whether or not the filter was taken, so the footer tells what is in force: after a
    // refusal the form's own criteria were not filled.
    contaCriterios();
}

void TF_EntryGrid5::gravaPreferencias() {
    if (!padraoGuardado_) return;  // never shown: nothing of the user's
    PreferenciasLista p;
    p.janela = saveGeometry();
    if (ui::DBGrid* grade = gradePrincipal())
        for (int i = 0; i < grade->columnCount(); ++i)
            p.larguras[grade->column(i)->fieldName().toUpper()] = grade->column(i)->width();
    // Set by a title click or by the restored preferences. Without either, p.ordem stays empty and
    // the next showing keeps the designed order.
    if (ordem_.grid && !ordem_.field.isEmpty()) {
        p.ordem = ordem_.field;
        p.descendente = ordem_.descending;
        p.ordemTexto = ordem_.text;
    }
    if (Q_Criterio_Filtro2->active()) {
        db::DataSet& rows = *Q_Criterio_Filtro2;
        // Settles a row still being edited, so that valueAt reads finished values below.
        rows.checkBrowseMode();
        for (int row = 0; row < rows.rowCount(); ++row) {
            // One list for each criterion, its values as text in field order; restauraFiltro reads
            // them back by the same positions.
            QStringList linha;
            for (int i = 0; i < rows.fieldCount(); ++i)
                linha << QString::fromStdString(rows.valueAt(row, i).asString()).trimmed();
            p.criterios.push_back(linha);
        }
    }
    try {
        arquivoPreferencias()->grava(p);
    } catch (const std::exception&) {
        // closing the list never fails for what it could not note
    }
}

// Only notes the form, so that Padrao1Click can reset its size together with the list's.
void TF_EntryGrid5::ligaDetalhe(TF_DetailGrid5* detalhe) { detalheLigado_ = detalhe; }

void TF_EntryGrid5::Padrao1Click(QObject*) {
    // The stored preferences are forgotten first, even by a list that has not been shown. The rest
    // needs the design noted by guardaPadrao.
    arquivoPreferencias()->esquece();
    if (detalheLigado_) detalheLigado_->esqueceTamanho();
    if (!padraoGuardado_) return;
    HourGlass wait;
    // Closed before its statement is replaced, and opened again only once order, criteria, widths
    // and size are all back.
    MainTable->close();
    MainTable->sql() = sqlPadrao_;
    Q_Criterio_Filtro2->close();
    Q_Criterio_Filtro2->open();
    // The order and the count are cleared before the open: its data link redraws the footer from
    // criteriosAtivos_, which would otherwise still announce the old filter.
    ordem_ = {};
    criteriosAtivos_ = 0;
    // Bounded by both counts, because the grid may have more or fewer columns now than when the
    // widths were noted.
    if (ui::DBGrid* grade = gradePrincipal())
        for (int i = 0; i < grade->columnCount() && i < static_cast<int>(largurasPadrao_.size()); ++i)
            grade->column(i)->setWidth(largurasPadrao_[static_cast<std::size_t>(i)]);
    // A maximised window has to return to its normal state first for the design size to show.
    if (isMaximized()) showNormal();
    resize(tamanhoPadrao_);
    MainTable->open();
    mostraOrdem();
}

void copiaCriterios(db::DataSet& from, db::DataSet& to) {
    // The target is emptied before the source is looked at, so copying from a closed set leaves it
    // open and without rows.
    to.close();
    to.open();
    if (!from.active()) return;
    // A criterion still being typed is settled first, so the copy includes it. The loop then
    // leaves the source on its last row, not where the user was.
    from.checkBrowseMode();
    from.first();
    while (!from.eof()) {
        to.append();
        // Fields are matched by position, not by name, so both sets need the same field order;
        // extra fields on either side are left out.
        for (int i = 0; i < from.fieldCount() && i < to.fieldCount(); ++i) to.field(i).setValue(from.field(i).value());
        to.post();
        from.next();
    }
}

void TF_EntryGrid5::ajuda(AjudaTela& a) const {
    TF_Global_Form5::ajuda(a);
    // A derived list calls this first and may then replace the general purpose with its own. The
    // parts and keys below are appended, so its additions follow them.
    if (a.finalidade.isEmpty())
        a.finalidade = textoAjuda("Lista os registros: escolha um para alterá-lo ou excluí-lo, ou imprima a listagem.");
    a.partes.emplace_back(textoAjuda("Grade"),
                          textoAjuda("Os registros listados. Um clique no título de uma coluna ordena por ela; um "
                                     "segundo clique inverte a ordem."));
    a.partes.emplace_back(textoAjuda("Rodapé"),
                          textoAjuda("Quantos registros estão listados e se um filtro está ativo."));
    a.partes.emplace_back(textoAjuda("Menu do botão direito"),
                          textoAjuda("Os comandos da tela. \"Restaurar o padrão da tela\" esquece as larguras, a "
                                     "ordem, o filtro e os tamanhos de janela guardados."));
    a.atalhos.emplace_back(QStringLiteral("Insert"), textoAjuda("Novo registro."));
    a.atalhos.emplace_back(QStringLiteral("Alt+Enter"),
                           textoAjuda("Altera o registro selecionado (também com um duplo clique)."));
    a.atalhos.emplace_back(QStringLiteral("Ctrl+Delete"), textoAjuda("Exclui o registro selecionado."));
    a.atalhos.emplace_back(QStringLiteral("Ctrl+F"), textoAjuda("Abre o filtro."));
    a.atalhos.emplace_back(QStringLiteral("Ctrl+Shift+F"), textoAjuda("Limpa o filtro e lista todos os registros."));
    a.atalhos.emplace_back(QStringLiteral("Ctrl+P"), textoAjuda("Imprime a listagem."));
    a.atalhos.emplace_back(textoAjuda("Letras na grade"),
                           textoAjuda("Vai ao próximo registro cuja coluna ordenada começa com o que foi digitado."));
    a.atalhos.emplace_back(textoAjuda("Alt+letra sublinhada"), textoAjuda("O botão dessa letra."));
    a.atalhos.emplace_back(QStringLiteral("Alt+F4"), textoAjuda("Fecha a tela."));
}

}  // namespace vorna::framework
