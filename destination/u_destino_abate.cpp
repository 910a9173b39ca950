/*
 * Shows destinations and origins in a grid filtered by type and situation, and sends inserts,
 * changes and deletions through one detail form that shares its dataset. FormCreate makes that
 * form and hands it MainTable, so it must run before the buttons are used. A reload closes the
 * query, sets its two parameters, opens it and then adjusts the columns. A post calls the save
 * rules twice, before it to validate and after it to write what hangs on the row. idNovo_ carries
 * the key of an insert from the dataset event back to B_NovoClick.
 */
#include "destination/u_destino_abate.h"

#include "destination/dependentes.h"
#include "destination/main_table.h"
#include "destination/translations.h"
#include "destination/u_destino_abate_detalhe.h"

#include "datamodule/module_application.h"
#include "datamodule/module_instances.h"
#include "framework/ajuda.h"
#include "framework/erro.h"
#include "destination/destino_abate_sql.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"
#include "platform/db/error.h"

#include <QCoreApplication>

namespace vorna::destination {

QPointer<TF_DestinoAbate> F_DestinoAbate;
// Overwritten by each list's FormCreate, so with two lists open it points at the detail of the
// later one. The methods here use their own detalhe_ instead. As a QPointer it reads null once
// that form is destroyed.
QPointer<TF_DestinoAbateDetalhe> F_DestinoAbateDetalhe;

namespace {

// The text is looked up under the context "TF_DestinoAbate", so a literal passed here has to match
// the registered source text letter for letter; otherwise Qt returns it untranslated.
QString T(const char* text) { return QCoreApplication::translate("TF_DestinoAbate", text); }

}  // namespace

TF_DestinoAbate::TF_DestinoAbate(QWidget* parent) : framework::TF_EntryGrid5(parent) {
    useDestinationTranslations();
    setObjectName(QStringLiteral("F_DestinoAbate"));
    setClientSize(701, 531);
    B_Localiza->hide();
    B_Pesquisa_Principal->hide();

    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelOuter(ui::Panel::BevelKind::None);
    ui::setAlign(Panel1, ui::Align::Top, 42);
    grbTipo = new ui::RadioGroup(Panel1);
    grbTipo->setObjectName(QStringLiteral("grbTipo"));
    grbTipo->setColumns(3);
    grbTipo->setItems({T("Destino"), T("Procedência"), T("Ambos")});
    grbTipo->initItemIndex(0);
    rdgSituacao = new ui::RadioGroup(Panel1);
    rdgSituacao->setObjectName(QStringLiteral("rdgSituacao"));
    rdgSituacao->setColumns(2);
    rdgSituacao->setItems({T("Ativos"), T("Inativos")});
    rdgSituacao->initItemIndex(0);
    ui::setAlign(grbTipo, ui::Align::Left, 330);
    ui::setAlign(rdgSituacao, ui::Align::Left, 220);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_MainTable);
    DBGrid1->setReadOnly(true);
    DBGrid1->setRowSelect(true);
    DBGrid1->addColumn(QStringLiteral("SIGLA"), {}, 78);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO"), {}, 261);
    DBGrid1->addColumn(QStringLiteral("DESCRICAO_TIPO"), {}, 86);
    DBGrid1->addColumn(QStringLiteral("USUARIO_DESATIVACAO"), {}, 101);
    DBGrid1->addColumn(QStringLiteral("DATA_DESATIVACAO"), {}, 111);
    for (int i = 0; i < DBGrid1->columnCount(); ++i) DBGrid1->column(i)->setTitleAlignment(Qt::AlignCenter);
    ui::setAlign(DBGrid1, ui::Align::Client);
    Grid = DBGrid1;

    configuraMainTable(*MainTable, *UPD_MainTable);
    // The radio groups' initial choice: active destinations.
    MainTable->paramByName("tipo").setAsFloat(0);
    MainTable->paramByName("ativo").setAsFloat(1);
    MainTable->afterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable->beforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };
    MainTable->afterOpen = [this](db::DataSet& d) { MainTableAfterOpen(d); };
    MainTable->afterPost = [this](db::DataSet& d) { MainTableAfterPost(d); };
    MainTable->beforeDelete = [this](db::DataSet& d) { MainTableBeforeDelete(d); };

    OnCreate.bind(this, &TF_DestinoAbate::FormCreate);
    OnShow.bind(this, &TF_DestinoAbate::FormShow);
    OnDestroy.bind(this, &TF_DestinoAbate::FormDestroy);
    B_Novo->OnClick.bind(this, &TF_DestinoAbate::B_NovoClick);
    B_Altera->OnClick.bind(this, &TF_DestinoAbate::B_AlteraClick);
    B_Exclui->OnClick.bind(this, &TF_DestinoAbate::B_ExcluiClick);
    B_Print->OnClick.bind(this, &TF_DestinoAbate::B_PrintClick);
    DBGrid1->OnDblClick.bind(this, &TF_DestinoAbate::DBGrid1DblClick);
    DBGrid1->OnTitleClick.bind(this, &TF_DestinoAbate::CliqueTitulo);
    grbTipo->OnClick.bind(this, &TF_DestinoAbate::grbTipoClick);
    rdgSituacao->OnClick.bind(this, &TF_DestinoAbate::rdgSituacaoClick);
    // Set before the call below, because retranslateUi returns early while it is false and the
    // titles would stay empty.
    construido_ = true;
    retranslateUi();
}

// A detail form that has a Qt parent is left to that parent, which deletes its children. The
// QPointer also covers a form already gone: it reads null and nothing is done.
TF_DestinoAbate::~TF_DestinoAbate() {
    // A list freed without its destruction handler (the module unloading)
    // still takes its detail form along.
    if (detalhe_ && !detalhe_->parent()) ui::FormDeleter{}(detalhe_.data());
}

void TF_DestinoAbate::retranslateUi() {
    TF_EntryGrid5::retranslateUi();
    if (!construido_) return;
    setWindowTitle(T("Destino"));
    grbTipo->setTitle(T("Tipo"));
    grbTipo->setItems({T("Destino"), T("Procedência"), T("Ambos")});
    rdgSituacao->setTitle(T("Situação"));
    rdgSituacao->setItems({T("Ativos"), T("Inativos")});
    DBGrid1->column(0)->setTitle(T("Sigla"));
    DBGrid1->column(1)->setTitle(T("Descrição"));
    DBGrid1->column(2)->setTitle(T("Tipo"));
    DBGrid1->column(3)->setTitle(T("Usuário Inativação"));
    DBGrid1->column(4)->setTitle(T("Data Inativação"));
}

// release() takes the new form out of its owning pointer, and the QPointer kept here does not own
// it; when there is a plugin application, the form is handed to it. MainTable is linked before the
// form can be shown, since its show step reads the current row.
void TF_DestinoAbate::FormCreate(QObject* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    detalhe_ = ui::createForm<TF_DestinoAbateDetalhe>().release();
    if (plugin::Application) plugin::Application->own(detalhe_.data());
    detalhe_->ligaMainTable(MainTable, DS_MainTable);
    ligaDetalhe(detalhe_);
    F_DestinoAbateDetalhe = detalhe_;
}

void TF_DestinoAbate::FormDestroy(QObject* Sender) {
    TF_EntryGrid5::FormDestroy(Sender);
    if (detalhe_) detalhe_->release();
}

void TF_DestinoAbate::FormShow(QObject* Sender) {
    // The template's open is the list's own: the parameters go in before it
    // and the columns follow it, so the rows are read once per show.
    preparaSituacao();
    TF_EntryGrid5::FormShow(Sender);
    mostraSituacao();
}

// The full reload. Sender is ignored, which lets B_NovoClick pass nullptr and grbTipoClick reuse
// it for the other radio group.
void TF_DestinoAbate::rdgSituacaoClick(QObject*) {
    preparaSituacao();
    MainTable->open();
    mostraSituacao();
}

void TF_DestinoAbate::preparaSituacao() {
    // Closed first: a new show or choice reads the rows afresh.
    MainTable->close();
    // The item index itself is the type parameter: 0 for destinations, 1 for origins, 2 for both.
    // The order of grbTipo's items is therefore part of the query's contract. The situation is
    // mapped the other way round: item 0 gives ativo = 1, item 1 gives ativo = 0.
    MainTable->paramByName("tipo").setAsFloat(grbTipo->itemIndex());
    MainTable->paramByName("ativo").setAsFloat(rdgSituacao->itemIndex() == 0 ? 1 : 0);
    traduzTipos(*MainTable);
    // Active rows hide the two deactivation columns, and the description takes about the room they
    // leave: 464 - 259 = 205, against their widths of 101 + 111 = 212.
    DBGrid1->column(1)->setWidth(rdgSituacao->itemIndex() == 0 ? 464 : 259);
}

void TF_DestinoAbate::mostraSituacao() {
    const bool ativos = rdgSituacao->itemIndex() == 0;
    DBGrid1->column(3)->setVisible(!ativos);
    DBGrid1->column(4)->setVisible(!ativos);
}

void TF_DestinoAbate::grbTipoClick(QObject* Sender) { rdgSituacaoClick(Sender); }

void TF_DestinoAbate::DBGrid1DblClick(QObject*) {
    // Goes through the button rather than its handler, so a double click does nothing where
    // altering is disabled.
    if (B_Altera->isEnabled()) B_Altera->Click();
}

// The row the user was on is remembered first, because the insert moves the dataset away from it.
// On an empty or closed list it stays null.
void TF_DestinoAbate::B_NovoClick(QObject*) {
    const db::Value anterior =
        MainTable->active() && !MainTable->isEmpty() ? MainTable->fieldByName("ID_DESTINO_ABATE").value() : db::Value();
    // Cleared so that a key left by an earlier insert is not taken for this one.
    // MainTableAfterInsert fills it while NovoRegistro runs; if it is still null afterwards, no
    // insert was started and the list needs no reload.
    idNovo_ = {};
    detalhe_->NovoRegistro(MainTable);
    if (idNovo_.isNull()) return;
    // The derived columns ("Tipo" among them) come only from the list's
    // statement: the list is read again, on the new row when it was stored,
    // else on the row the user was on.
    const db::Value novo = idNovo_;
    reabreNoLugar("ID_DESTINO_ABATE", [this] { rdgSituacaoClick(nullptr); }, {novo, anterior});
}

void TF_DestinoAbate::B_AlteraClick(QObject* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    detalhe_->AlteraRegistro(MainTable);
    // Read again with the current filters, on the row just altered.
    reabreNoLugar("ID_DESTINO_ABATE", [this, Sender] { rdgSituacaoClick(Sender); });
}

void TF_DestinoAbate::B_ExcluiClick(QObject* Sender) {
    TF_EntryGrid5::B_ExcluiClick(Sender);
    // Read before the deletion is tried, while the dataset still stands on the row; the
    // explanation below needs the key after the failure.
    const double id = MainTable->fieldByName("ID_DESTINO_ABATE").asFloat();
    try {
        detalhe_->ExcluiRegistro(MainTable, true, 0);
    } catch (const db::DbError& e) {
        // Rolled back already: the user hears what depends on the row and
        // how it is retired instead.
        if (e.oracleCode() != 2292) throw;
        // Reached for ORA-02292 alone, the error Oracle raises when child rows still refer to the
        // deleted one. Other database errors pass through unchanged.
        throw framework::RecusaExplicada(e.what(), explicaExclusaoRecusada(id));
    }
}

void TF_DestinoAbate::B_PrintClick(QObject* Sender) {
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_DestinoAbate::MainTableAfterInsert(db::DataSet& DataSet) {
    valoresNovoDestino(DataSet);
    // Taken when the insert begins, not when it is stored, so a cancelled insert leaves a key here
    // too. B_NovoClick therefore offers the previous row as a second choice.
    idNovo_ = DataSet.fieldByName("ID_DESTINO_ABATE").value();
}

void TF_DestinoAbate::MainTableAfterOpen(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    formatosMainTable(DataSet);
}

void TF_DestinoAbate::MainTableBeforePost(db::DataSet& DataSet) {
    if (detalhe_) {
        // Built anew for each post, so the rules see the boxes and the user's consent as they are
        // now. The rules get a pointer to this local and must not keep it after the call.
        const DetalheParaRegras regras = detalhe_->paraRegras();
        validaDestinoAntesDoPost(DataSet, &regras);
    } else {
        validaDestinoAntesDoPost(DataSet, nullptr);
    }
}

void TF_DestinoAbate::MainTableAfterPost(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterPost(DataSet);
    if (detalhe_) {
        const DetalheParaRegras regras = detalhe_->paraRegras();
        gravaDestinoAposPost(*MainTable, &regras);
    } else {
        gravaDestinoAposPost(*MainTable, nullptr);
    }
}

void TF_DestinoAbate::MainTableBeforeDelete(db::DataSet& DataSet) {
    // The row before its links, as a save takes them: two workstations then
    // wait for each other instead of deadlocking, and no link slips in
    // between the delete of the links and of the row.
    db::Query lock({}, MainTable->database().databaseName());
    lock.sql().setText(module_sql::kBloqueiaDestino);
    lock.paramByName("ID_DESTINO_ABATE").setDataType(db::FieldType::Float);
    lock.paramByName("ID_DESTINO_ABATE").setValue(DataSet.fieldByName("ID_DESTINO_ABATE").value());
    lock.open();
    if (detalhe_) detalhe_->ExcluirProcedenciasDestinoAbate(DataSet.fieldByName("ID_DESTINO_ABATE").asFloat());
}

void TF_DestinoAbate::gerarSiglasPontoRastreabilidade(double idDestinoAbate) {
    // The qualifier is needed: the member hides the free function of the same name, and an
    // unqualified call would recurse without end.
    destination::gerarSiglasPontoRastreabilidade(idDestinoAbate);
}

bool TF_DestinoAbate::validaColunaClassificacaoChile(const QString& pString) {
    return destination::validaColunaClassificacaoChile(pString);
}

void TF_DestinoAbate::ajuda(framework::AjudaTela& a) const {
    a.finalidade = T("O cadastro dos destinos de abate e das procedências dos animais. Escolha um para ver ou "
                     "alterar os seus dados; um registro que não se usa mais é inativado desmarcando \"Ativo\".");
    // The part names are read from the controls, so the help shows the same translated titles as
    // the screen.
    a.partes.emplace_back(grbTipo->title(), T("Lista os destinos, as procedências ou ambos."));
    a.partes.emplace_back(rdgSituacao->title(), T("Lista os registros ativos ou os inativos."));
    TF_EntryGrid5::ajuda(a);
}

}  // namespace vorna::destination
