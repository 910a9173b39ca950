// The "Classificação Chile" page of the detail form: the grid of classes by
// age and sex, weight and quality, its buttons, lookups and keys.
#include "destination/u_destino_abate_detalhe_controls.h"

#include "destination/class_chile.h"
#include "destination/destino_abate_detalhe_sql.h"

#include "platform/ui/grid/table_view.h"

#include <QVBoxLayout>

namespace vorna::destination {

using namespace detalhe;

// Puts the page together in an order that matters. The page widget must already exist,
// dsClassChile must be ready before criaGradeChile hands it to the grid, and the grid must exist
// before it joins the layout. The layout has to stay a QVBoxLayout, because criaBotoesDasListas
// casts it to one and inserts its strip of buttons at the top.
void TF_DestinoAbateDetalhe::criaAbaChile() {
    auto* v = new QVBoxLayout(tsClassificacaoChile);
    v->setContentsMargins(6, 6, 6, 6);
    DBCheckBox14 = caixaDe(tsClassificacaoChile, "DBCheckBox14", "UTILIZA_CLASSIFICACAO_CHILE");
    dsClassChile = new ui::DataSource(this);
    dsClassChile->setObjectName(QStringLiteral("dsClassChile"));
    dsClassChile->setDataSet(&Q_ClassChile);
    // Both lambdas read the form when they are called, not here, so a later change of record or of
    // the two F members is still seen. They capture this and must not outlive the form.
    configuraClassChile(Q_ClassChile, upd_ClassChile, [this] { return idDestino(); },
                        [this] { return ParametrosChile{FLocalImpEtqRastreabilidade, FModoClassificacaoFinal}; });
    criaGradeChile();
    lblChileNaoGravado = avisoNaoGravado(tsClassificacaoChile, "lblChileNaoGravado");
    v->addWidget(DBCheckBox14);
    v->addWidget(lblChileNaoGravado);
    // The stretch of 1 gives the spare height to the grid; the check box and the notice above it
    // keep their own.
    v->addWidget(grdClassificacaoChile, 1);
}

// The order of the addColumn calls is a contract. The bindings at the end and the numbers passed
// to editaColunaChile count columns from 0: age code 0, sex 2, age and sex class 3, initial weight
// 4, weight class 6, quality code 7, quality class 9. A column inserted in the middle shifts all
// the numbers after it.
void TF_DestinoAbateDetalhe::criaGradeChile() {
    auto* g = cria<ui::BandedTableView>(tsClassificacaoChile, "grdClassificacaoChile");
    grdClassificacaoChile = g;
    g->setDataSource(dsClassChile);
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
    // Each letter serves as both stored value and caption, so their order within ComboItem makes
    // no difference. With vazia a blank item closes the list, which lets the user leave the class
    // empty; the age and sex class has no such item.
    const auto classes = [](std::initializer_list<const char*> letras, bool vazia) {
        std::vector<ui::ComboItem> itens;
        for (const char* l : letras) itens.push_back({QString::fromLatin1(l), QString::fromLatin1(l)});
        if (vazia) itens.push_back({});
        return itens;
    };
    // The code columns leave room for a typed code beside their lookup button.
    g->addColumn(idade, QStringLiteral("CODIGO_IDADE"), {}, 62)->setEditor(ui::ColumnEditor::ButtonText);
    g->addColumn(idade, QStringLiteral("DESCRICAO_IDADE"), {}, 250)->setEditor(ui::ColumnEditor::Label);
    lista(g->addColumn(idade, QStringLiteral("SEXO"), {}, 175), {});  // captions in retranslateUi
    lista(g->addColumn(idade, QStringLiteral("CLASSIFICACAO_IDADE_SEXO"), {}, 78), classes({"V", "C", "U", "N", "O"}, false));
    g->addColumn(peso, QStringLiteral("PESO_INICIAL"), {}, 55)->setDisplayFormat(QStringLiteral(",0.00"));
    g->addColumn(peso, QStringLiteral("PESO_FINAL"), {}, 55)->setDisplayFormat(QStringLiteral(",0.00"));
    lista(g->addColumn(peso, QStringLiteral("CLASSIFICACAO_PESO"), {}, 78), classes({"V", "C", "U", "N", "O"}, true));
    g->addColumn(qualidade, QStringLiteral("ID_QUALIDADE_CARCACA"), {}, 62)->setEditor(ui::ColumnEditor::ButtonText);
    g->addColumn(qualidade, QStringLiteral("DESCRICAO_QUALIDADE"), {}, 107)->setEditor(ui::ColumnEditor::Label);
    lista(g->addColumn(qualidade, QStringLiteral("CLASSIFICACAO_QUALIDADE"), {}, 78), classes({"V", "C", "U", "O", "N"}, true));
    for (int i = 0; i < g->columnCount(); ++i) g->column(i)->setTitleAlignment(Qt::AlignCenter);

    // The handler names count columns from 1 and column() counts from 0, so the Column8 handlers
    // belong to column(7), the quality code.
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

// ---------------------------------------------------------------- Chile grid

void TF_DestinoAbateDetalhe::btnAddClassifClick(QObject*) {
    // The row comes first: editaColunaChile opens its editor on whatever row this call leaves
    // current.
    incluiClassChile(Q_ClassChile);
    editaColunaChile(0);
}

void TF_DestinoAbateDetalhe::btnAltClassifClick(QObject*) { alteraClassChile(Q_ClassChile); }

void TF_DestinoAbateDetalhe::btnExcluiClassiClick(QObject*) { excluiClassChile(Q_ClassChile); }

// Looks for the column by its place on screen, not by its order of creation, so the two agree only
// while no column is moved or hidden. If no column has that place, nothing happens.
void TF_DestinoAbateDetalhe::editaColunaChile(int visivel) {
    ui::BandedTableView* g = grdClassificacaoChile;
    for (int i = 0; i < g->columnCount(); ++i) {
        if (g->column(i)->visibleIndex() != visivel) continue;
        // Qt remembers a focus request made on a hidden widget and grants it once the widget is
        // shown, so a grid out of sight is not asked to take the focus.
        if (g->isVisible()) g->setFocus();
        g->setFocusedColumn(g->column(i));
        g->showEditor();
        return;
    }
}

// The result of the lookup goes straight on, so the case of nothing chosen is left to
// aplicaIdadeEscolhida. The quality button works the same way with its own query.
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn1PropertiesButtonClick(ui::TableColumn*) {
    aplicaIdadeEscolhida(Q_ClassChile, pesquisa(module_sql::kPesquisaIdade));
}

void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn8PropertiesButtonClick(ui::TableColumn*) {
    aplicaQualidadeEscolhida(Q_ClassChile, pesquisa(module_sql::kPesquisaQualidade));
}

// A code not found is dropped (after its message): the cell is left empty.
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn1PropertiesValidate(ui::TableColumn*, QVariant& DisplayValue,
                                                                           bool&, QString&) {
    // DisplayValue is a reference, so the null put here is what the grid receives. The validity
    // flag and the error text stay untouched: a refusal shows as an emptied cell, not as a grid
    // error.
    if (!validaIdadeDigitada(Q_ClassChile, DisplayValue.toString())) DisplayValue = QVariant();
}

void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn8PropertiesValidate(ui::TableColumn*, QVariant& DisplayValue,
                                                                           bool&, QString&) {
    if (!validaQualidadeDigitada(Q_ClassChile, DisplayValue.toString())) DisplayValue = QVariant();
}

// A list closes: on to the next cell to fill, from the last one back to the age.
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn3PropertiesCloseUp(ui::TableColumn*) { editaColunaChile(3); }
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn4PropertiesCloseUp(ui::TableColumn*) { editaColunaChile(4); }
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn7PropertiesCloseUp(ui::TableColumn*) { editaColunaChile(7); }
// Only the column changes. No row is added or moved to, so the editor reopens on the age code of
// the same row.
void TF_DestinoAbateDetalhe::grdClassificacaoChileColumn10PropertiesCloseUp(ui::TableColumn*) { editaColunaChile(0); }

// Handles Tab while the grid itself has the focus; the handler below does the same while a cell
// editor has it, and both are needed. Setting Key to 0 marks the key as used, so that Tab is not
// acted on a second time.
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
    // Reopens the editor when the move left none open, so that the user can go on typing from cell
    // to cell.
    if (!view->editing()) view->showEditor();
}

}  // namespace vorna::destination
