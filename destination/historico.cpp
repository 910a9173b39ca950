/*
 * Shows a destination's change log in a read-only grid and hands that grid to the listing for
 * printing. Each load runs the log query and copies its rows into an in-memory data set, turning
 * table and column names into captions and stored values into words on the way. Link ids become
 * names through extra queries, whose results are kept for the duration of one load. Showing the
 * form starts a load, and a language change repeats it, since the translated words are stored in
 * the rows themselves.
 */
#include "destination/historico.h"

#include "destination/child_translations.h"
#include "destination/historico_sql.h"

#include "framework/listing_call.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/query.h"
#include "platform/ui/languages.h"

#include <QCoreApplication>

#include <cmath>

namespace vorna::destination {

namespace {

// The context must match the one given to QT_TRANSLATE_NOOP for the column titles, or their
// translations are not found.
QString T(const char* text) { return QCoreApplication::translate("TF_DestinoAbateHistorico", text); }

QString textoDe(const db::Value& value) {
    return value.isNull() ? QString() : QString::fromStdString(value.asString());
}

constexpr const char* kEsquema = "VORNA_PEC.";

}  // namespace

TF_DestinoAbateHistorico::TF_DestinoAbateHistorico(double idDestino, QString registro, LegendasHistorico legendas,
                                                   QWidget* parent)
    : TF_Single_Form5(parent), idDestino_(idDestino), registro_(std::move(registro)), legendas_(std::move(legendas)) {
    useChildPagesTranslations();
    setObjectName(QStringLiteral("F_DestinoAbateHistorico"));
    B_Imprimir = ToolBar1->addButton(QStringLiteral("B_Imprimir"), {}, {}, ui::Glyph::Print);
    // Ctrl+P, as in the lists and the preview.
    Imprimir1 = PopupMenu3->addItem(QStringLiteral("Imprimir1"), {}, 16464);

    // These five fields are filled by name in carrega and shown by the grid columns of the same
    // names. The in-memory set is needed because CAMPO and both values are computed texts, not
    // what the log query returns.
    cdsHistorico.addFieldDef("DATA_ALTERACAO", db::FieldType::DateTime);
    cdsHistorico.addFieldDef("USUARIO", db::FieldType::Text, 30);
    cdsHistorico.addFieldDef("CAMPO", db::FieldType::Text, 200);
    cdsHistorico.addFieldDef("VALOR_ANTERIOR", db::FieldType::Text, 4000);
    cdsHistorico.addFieldDef("VALOR_ATUAL", db::FieldType::Text, 4000);
    dsHistorico = new ui::DataSource(this);
    dsHistorico->setObjectName(QStringLiteral("dsHistorico"));
    dsHistorico->setDataSet(&cdsHistorico);
    grdHistorico = new ui::DBGrid(this);
    grdHistorico->setObjectName(QStringLiteral("grdHistorico"));
    grdHistorico->setDataSource(dsHistorico);
    grdHistorico->setReadOnly(true);
    grdHistorico->addColumn(QStringLiteral("DATA_ALTERACAO"), {}, 130);
    grdHistorico->addColumn(QStringLiteral("USUARIO"), {}, 100);
    grdHistorico->addColumn(QStringLiteral("CAMPO"), {}, 300);
    grdHistorico->addColumn(QStringLiteral("VALOR_ANTERIOR"), {}, 170);
    grdHistorico->addColumn(QStringLiteral("VALOR_ATUAL"), {}, 170);
    ui::setAlign(grdHistorico, ui::Align::Client);
    resize(900, 460);

    OnShow.bind(this, &TF_DestinoAbateHistorico::FormShow);
    B_Imprimir->OnClick.bind(this, &TF_DestinoAbateHistorico::B_ImprimirClick);
    Imprimir1->OnClick.bind(this, &TF_DestinoAbateHistorico::B_ImprimirClick);
    // After every form has its new texts: the captions come from the detail form's.
    ui::languageDispatcher().addListener(this, [this](int) {
        // Before the first show there is nothing to translate, so a language change then must not
        // run the query.
        if (cdsHistorico.active()) carrega();
    });
    // Needs the buttons, menu item and all five grid columns to exist, so it comes after they are
    // created.
    retranslateUi();
}

// The data source is a child object, destroyed by the base class after the member cdsHistorico is
// gone. Detaching it here keeps it from pointing at a destroyed data set.
TF_DestinoAbateHistorico::~TF_DestinoAbateHistorico() { dsHistorico->setDataSet(nullptr); }

void TF_DestinoAbateHistorico::retranslateUi() {
    setWindowTitle(T("Histórico") + QStringLiteral(" - ") + registro_);
    B_Sair->setText(T("&Sair"));
    B_Sair->setHint(T("Fechar a tela"));
    Sair1->setText(T("&Sair"));
    B_Imprimir->setText(T("&Imprimir"));
    B_Imprimir->setHint(T("Visualiza, imprime ou salva o histórico"));
    Imprimir1->setText(T("&Imprimir"));
    static const char* const titulos[] = {QT_TRANSLATE_NOOP("TF_DestinoAbateHistorico", "Data/Hora"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateHistorico", "Usuário"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateHistorico", "Alteração"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateHistorico", "Valor Anterior"),
                                          QT_TRANSLATE_NOOP("TF_DestinoAbateHistorico", "Valor Novo")};
    // Titles are matched to columns by position, so the array must follow the order of the
    // addColumn calls.
    for (int i = 0; i < 5; ++i) grdHistorico->column(i)->setTitle(T(titulos[i]));
}

void TF_DestinoAbateHistorico::FormShow(QObject*) { carrega(); }

// Rebuilds the whole grid from the log: the in-memory set is recreated empty, one row is appended
// per logged change in the query's order, and the print controls are enabled only if something was
// found.
void TF_DestinoAbateHistorico::carrega() {
    db::Query log({}, "Data_Base");
    log.sql().setText(module_sql::kHistoricoDestino);
    log.paramByName("chave").setDataType(db::FieldType::Text);
    // The id is rounded to a whole number before it becomes text: 42.0 must give
    // "ID_DESTINO_ABATE=42", whereas std::to_string on the double would give "42.000000" and match
    // no key.
    log.paramByName("chave").setAsString("ID_DESTINO_ABATE=" + std::to_string(std::llround(idDestino_)));
    log.open();
    // Names are looked up afresh on each load, so a country or origin renamed since the last one
    // shows its current name.
    nomes_.clear();
    cdsHistorico.close();
    cdsHistorico.createDataSet();
    for (; !log.eof(); log.next()) {
        QString tabela = textoDe(log.fieldByName("NOME_TABELA").value()).toUpper();
        // "VORNA_PEC.DESTINO_ABATE_PAIS" becomes "DESTINO_ABATE_PAIS", the form that the caption
        // callbacks and the comparisons below expect.
        if (tabela.startsWith(QLatin1String(kEsquema))) tabela = tabela.mid(static_cast<int>(qstrlen(kEsquema)));
        const QString campo = textoDe(log.fieldByName("NOME_CAMPO").value()).toUpper();
        cdsHistorico.append();
        cdsHistorico.fieldByName("DATA_ALTERACAO").setValue(log.fieldByName("DATA_ALTERACAO").value());
        cdsHistorico.fieldByName("USUARIO").setValue(log.fieldByName("USUARIO").value());
        cdsHistorico.fieldByName("CAMPO").setAsString(
            oQue(tabela, textoDe(log.fieldByName("CHAVE_TABELA").value()), campo).toStdString());
        cdsHistorico.fieldByName("VALOR_ANTERIOR")
            .setAsString(valor(tabela, campo, log.fieldByName("VALOR_ANTERIOR").value()).toStdString());
        cdsHistorico.fieldByName("VALOR_ATUAL")
            .setAsString(valor(tabela, campo, log.fieldByName("VALOR_ATUAL").value()).toStdString());
        cdsHistorico.post();
    }
    // Appending leaves the cursor on the oldest change; the user should start at the newest.
    cdsHistorico.first();
    B_Imprimir->setEnabled(!cdsHistorico.isEmpty());
    Imprimir1->setEnabled(B_Imprimir->isEnabled());
}

// Builds the text of the CAMPO column: the detail form's caption, or the bare column name when
// there is no callback or it returns nothing. For key
// "ID_DESTINO_ABATE=42;ID_DESTINO_PROCEDENCIA=7" the name of origin 7 follows in parentheses. The
// origin id column itself is left out, as its value already shows that name.
QString TF_DestinoAbateHistorico::oQue(const QString& tabela, const QString& chave, const QString& campo) {
    QString legenda = legendas_.campo ? legendas_.campo(tabela, campo) : QString();
    if (legenda.isEmpty()) legenda = campo;
    // A column of an origin link names the origin it belongs to.
    if (tabela == QLatin1String("DESTINO_ABATE_PROCEDENCIA") && campo != QLatin1String("ID_DESTINO_PROCEDENCIA")) {
        static const QString prefixo = QStringLiteral("ID_DESTINO_PROCEDENCIA=");
        for (const QString& parte : chave.split(QLatin1Char(';')))
            if (parte.startsWith(prefixo))
                return legenda + QStringLiteral(" (") +
                       nomeDoVinculo(tabela, QStringLiteral("ID_DESTINO_PROCEDENCIA"), parte.mid(prefixo.size())) +
                       QLatin1Char(')');
    }
    return legenda;
}

// Tries the link ids first, then the detail form's word for the value, and falls back to the
// logged text. A null gives an empty cell.
QString TF_DestinoAbateHistorico::valor(const QString& tabela, const QString& campo, const db::Value& valor) {
    if (valor.isNull()) return {};
    const QString texto = textoDe(valor);
    if ((tabela == QLatin1String("DESTINO_ABATE_PAIS") && campo == QLatin1String("ID_PAIS")) ||
        (tabela == QLatin1String("DESTINO_ABATE_PROCEDENCIA") && campo == QLatin1String("ID_DESTINO_PROCEDENCIA")))
        return nomeDoVinculo(tabela, campo, texto);
    if (legendas_.valor)
        if (std::optional<QString> palavra = legendas_.valor(tabela, campo, texto)) return *palavra;
    return texto;
}

// Looks the id up in nomes_ before querying. Text that is not a number skips the query and is
// returned unchanged, as is an id with no row.
QString TF_DestinoAbateHistorico::nomeDoVinculo(const QString& tabela, const QString& campo, const QString& id) {
    // The table is part of the key because country 7 and origin 7 are different names.
    const auto chave = std::make_pair(tabela, id);
    if (auto it = nomes_.find(chave); it != nomes_.end()) return it->second;
    QString nome = id;
    bool numero = false;
    const double valor = id.trimmed().toDouble(&numero);
    if (numero) {
        const bool pais = campo == QLatin1String("ID_PAIS");
        db::Query busca({}, "Data_Base");
        busca.sql().setText(pais ? module_sql::kHistoricoPais : module_sql::kHistoricoProcedencia);
        // Each of the two statements has a single parameter, under different names, so it is
        // reached by position.
        auto& parametro = busca.params()[0];
        parametro.setDataType(db::FieldType::Float);
        parametro.setAsFloat(valor);
        busca.open();
        if (!busca.eof()) {
            nome = pais ? textoDe(busca.fieldByName("DESCRICAO").value())
                        : textoDe(busca.fieldByName("SIGLA").value()) + QStringLiteral(" - ") +
                              textoDe(busca.fieldByName("DESCRICAO").value());
        }
    }
    // Ids that were not found are stored too, so a deleted origin logged many times is queried
    // once per load.
    nomes_.emplace(chave, nome);
    return nome;
}

void TF_DestinoAbateHistorico::B_ImprimirClick(QObject*) {
    if (cdsHistorico.isEmpty()) return;
    // The listing of every list form: its preview prints and saves PDF and CSV.
    const int linha = cdsHistorico.recNo();
    auto listing = framework::makeListing();
    listing->CriaRelatorio(*grdHistorico);
    listing->setTitle(windowTitle());
    listing->Preview();
    cdsHistorico.setRecNo(linha);
}

// The callbacks in `legendas` are called again on a language change, so whatever they refer to
// must outlive the modal window.
void abreHistorico(double idDestino, const QString& registro, LegendasHistorico legendas, QWidget* owner) {
    auto F_DestinoAbateHistorico =
        ui::createForm<TF_DestinoAbateHistorico>(idDestino, registro, std::move(legendas), owner);
    F_DestinoAbateHistorico->showModal();
}

}  // namespace vorna::destination
