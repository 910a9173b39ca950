// The lists of the detail form: "Habilitações Permitidas" (the accepted
// origins) and "Países", and the strips of buttons above the lists and the
// Chile grid.
#include "destination/u_destino_abate_detalhe_controls.h"

#include "destination/class_chile.h"
#include "destination/paises.h"
#include "destination/paises_sql.h"
#include "destination/procedencias.h"
#include "destination/u_destino_abate.h"

#include "platform/ui/grid/table_view.h"

#include <QVBoxLayout>

#include <map>
#include <vector>

namespace vorna::destination {

using namespace detalhe;

// The page and the data source come before criaGradeProcedencias, which uses both. As on the other
// list pages, the layout must be a QVBoxLayout for the button strip added later.
void TF_DestinoAbateDetalhe::criaAbaProcedencias() {
    tsHabilitacoesPermitidas = PageControl1->addPage(QStringLiteral("tsHabilitacoesPermitidas"), {});
    DS_Destino_Procedencia = fonteDe(this, "DS_Destino_Procedencia", &cdsDestinoProcedencia);
    {
        auto* v = new QVBoxLayout(tsHabilitacoesPermitidas);
        v->setContentsMargins(4, 4, 4, 4);
        criaGradeProcedencias();
        v->addWidget(grdProcedencias);
    }
}

// Prepares the query without opening it. The SQL text is set first because the parameter typed on
// the next line comes from it.
void TF_DestinoAbateDetalhe::criaAbaPaises() {
    tsPaises = PageControl1->addPage(QStringLiteral("tsPaises"), {});
    Q_Paises.sql().setText(module_sql::kPaises);
    Q_Paises.paramByName("id_destino_abate").setDataType(FieldType::Float);
    // With cached updates an edit stays in the dataset until it is applied, and upd_Paises is the
    // object that applies it.
    Q_Paises.setCachedUpdates(true);
    Q_Paises.setUpdateObject(&upd_Paises);
    ds_paises = fonteDe(this, "ds_paises", &Q_Paises);
    {
        // Only the tick is edited; each tick is stored at once.
        auto* v = new QVBoxLayout(tsPaises);
        v->setContentsMargins(4, 4, 4, 4);
        lblPaisesNaoGravado = avisoNaoGravado(tsPaises, "lblPaisesNaoGravado");
        v->addWidget(lblPaisesNaoGravado);
        auto* view = cria<ui::TableView>(tsPaises, "grdPaisesDestino");
        view->setDataSource(ds_paises);
        view->setPostOnEditEnd(true);
        view->setTabMovesToNextCell(true);
        view->setColumnAutoWidth(true);
        view->addColumn(QStringLiteral("CODIGO_PAIS"), {}, 80)->setEditor(ui::ColumnEditor::Label);
        view->addColumn(QStringLiteral("DESCRICAO"), {}, 300)->setEditor(ui::ColumnEditor::Label);
        auto* selecionado = view->addColumn(QStringLiteral("SELECIONADO"), {}, 40);  // cxGridDBColumnSelecionado
        selecionado->setEditor(ui::ColumnEditor::CheckBox);
        // The tick takes effect at the click, without waiting for the focus to leave the cell.
        selecionado->setImmediatePost(true);
        // idDestino() is read at each tick, so the change goes to the record open at that moment
        // and not to the one open when the page was built.
        selecionado->OnEditValueChanged = [this](ui::TableColumn*) {
            cxGridDBColumnSelecionadoPropertiesEditValueChanged(Q_Paises, idDestino());
        };
        v->addWidget(view);
        grdPaisesDestino = view;
    }
}

// Of the five columns the first two are labels, and the other three are the user's to change.
// Those three are also listed in recarregaProcedenciasMantendoMarcas: a new editable column has to
// be added there too, or a reload discards what was entered in it.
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
    // Without this the tick would wait in its editor, and OnCellEditable below, which reads the
    // row's value, would still see the old one.
    exige->setImmediatePost(true);
    auto* classes = view->addColumn(chile, QStringLiteral("CLASSIFICACOES_PERMITIDAS"), {}, 180);
    classes->setCharCase(ui::CharCase::Upper);
    // Editable on the rows that require the classification, as each row
    // stands now: ticking "Exige" opens the cell at once.
    classes->OnCellEditable = [view](ui::TableColumn*, int row, bool& editable) {
        // Asks the view for the given row, since the grid may inquire about a row other than the
        // dataset's current one.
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
    // Taken from the dataset's current row, so it is the text from before this edit and can be put
    // back as it was.
    const QVariant atual = QString::fromStdString(lista.fieldByName("CLASSIFICACOES_PERMITIDAS").asString());
    if (lista.fieldByName("EXIGE_CLASSIFICACAO_CHILE").asFloat() != 1) {
        DisplayValue = atual;
        return;
    }
    // A null skips the check, so the user can always clear the cell on a row that requires the
    // classification.
    if (!DisplayValue.isNull() && !validaColunaClassificacaoChile(DisplayValue.toString())) DisplayValue = atual;
}

// Does nothing unless the main record is open and its type is "D"; the list then keeps whatever it
// held, open or closed.
void TF_DestinoAbateDetalhe::carregaProcedencias(double idDestinoAbate) {
    if (!MainTable || !MainTable->active() || texto(MainTable->fieldByName("TIPO_DESTINO")) != "D") return;
    // The namespace is spelled out because the member has the same name and would hide the free
    // function.
    destination::carregaProcedencias(cdsDestinoProcedencia, idDestinoAbate);
    // Records the list as it was loaded. Marks put back later by
    // recarregaProcedenciasMantendoMarcas are not part of this signature, so they still differ
    // from it.
    procedenciasCarregadas_ = assinaturaProcedencias(cdsDestinoProcedencia);
}

// Reloads the origins without losing the user's marks: it copies the three editable fields by
// origin, loads the list again and writes the copies back where the origin is still there. An
// origin that is gone loses its marks, and a new one keeps the values it was loaded with.
void TF_DestinoAbateDetalhe::recarregaProcedenciasMantendoMarcas() {
    auto& lista = cdsDestinoProcedencia;
    static constexpr const char* kDoUsuario[] = {"PERMITIR", "EXIGE_CLASSIFICACAO_CHILE", "CLASSIFICACOES_PERMITIDAS"};
    std::map<std::string, std::vector<db::Value>> marcas;
    if (lista.active()) {
        const int origem = lista.fieldByName("ID_DESTINO_PROCEDENCIA").index();
        for (int r = 0; r < lista.rowCount(); ++r) {
            // The values go in by the order of kDoUsuario, and the loop that restores them counts
            // on the same order. Should an origin appear twice, its vector holds six values and
            // only the first three are restored, so the first row wins.
            std::vector<db::Value>& v = marcas[lista.valueAt(r, origem).asString()];
            // valueAt reads any row by number, which leaves the dataset's current row where it is.
            for (const char* campo : kDoUsuario) v.push_back(lista.valueAt(r, lista.fieldByName(campo).index()));
        }
    }
    carregaProcedencias(idDestino().asFloat());
    // The load may have returned early and left the list closed, in which case there are no rows
    // to restore.
    if (!lista.active()) return;
    for (lista.first(); !lista.eof(); lista.next()) {
        // The key is the text of the origin's id, taken in the same way as when the marks were
        // saved, so the two compare equal.
        auto it = marcas.find(lista.fieldByName("ID_DESTINO_PROCEDENCIA").asString());
        if (it == marcas.end()) continue;
        lista.edit();
        for (std::size_t i = 0; i < std::size(kDoUsuario); ++i) lista.fieldByName(kDoUsuario[i]).setValue(it->second[i]);
        lista.post();
    }
    // The loop ends past the last row; this brings the list back to its start.
    lista.first();
}

void TF_DestinoAbateDetalhe::ExcluirProcedenciasDestinoAbate(double pDestinoAbate) {
    destination::excluirProcedenciasDestinoAbate(cdsDestinoProcedencia, pDestinoAbate);
}

// Runs after the three pages are built, since each strip goes into the layout its page already
// has. The Chile buttons call members of the form; the others act directly on their lists.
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
            // The buttons are created as children of the form and move here to the page that shows
            // them.
            b->setParent(page);
            h->addWidget(b);
        }
        h->addStretch(1);
        // The cast is not checked at run time, so every page passed in must have a QVBoxLayout.
        // Position 0 puts the strip above the notice and the grid.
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
    // The letter picks the action: 'T' ticks all rows, 'N' clears them and 'I' inverts them. Only
    // the list is passed, without the record's key.
    b_SelecionarTodos->OnClick = [this](QObject*) { marcaProcedencias('T', cdsDestinoProcedencia); };
    b_DesmarcarTodos->OnClick = [this](QObject*) { marcaProcedencias('N', cdsDestinoProcedencia); };
    b_InverterSelecao->OnClick = [this](QObject*) { marcaProcedencias('I', cdsDestinoProcedencia); };
    // The country buttons also pass the record's key, read at the click, because country ticks are
    // stored at once. Here 1 ticks and 0 clears, and inverting has its own function.
    btnSelecionarTodosPaises->OnClick = [this](QObject*) { marcaTodosPaises(Q_Paises, 1, idDestino()); };
    btnDesmarcarTodosPaises->OnClick = [this](QObject*) { marcaTodosPaises(Q_Paises, 0, idDestino()); };
    btnInverterPaisesSelecionado->OnClick = [this](QObject*) { invertePaises(Q_Paises, idDestino()); };
}

}  // namespace vorna::destination
