// The detail form's "&Histórico": the window of the row's logged changes, told
// in the captions and words this form shows for each column.
#include "destination/u_destino_abate_detalhe_controls.h"

#include "destination/historico.h"
#include "destination/hora_minuto.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/format.h"
#include "platform/ui/grid/banded_table_view.h"

#include <QCoreApplication>

namespace vorna::destination {

using namespace detalhe;

namespace {

// Logged columns the form shows through another field of its own.
constexpr std::pair<const char*, const char*> kMostradoComo[] = {
    {"TEMPO_PARADA_LOTE", "DESC_TEMPO_PARADA_LOTE"},
    {"ID_SETOR_INDUSTRIA", "CODIGO_SETOR_INDUSTRIA"},
    {"ID_MOTIVO_BLOQUEIO", "CODIGO_MOTIVO_BLOQUEIO"},
    {"ID_IDADE", "CODIGO_IDADE"},
};

// The match is exact, and a name not in the table comes back unchanged. ID_IDADE gives
// CODIGO_IDADE, for example, which is a column of the Chile grid. Only captions go through here:
// palavraDoHistorico looks up the logged name itself, since the logged value belongs to that
// column and not to the one displayed.
QString mostradoComo(const QString& campo) {
    for (const auto& [logado, mostrado] : kMostradoComo)
        if (campo == QLatin1String(logado)) return QString::fromLatin1(mostrado);
    return campo;
}

// A caption without its mnemonic marks ("&&" is a literal '&').
QString semAtalho(QString texto) {
    // The literal ampersands are parked as character 1 before the marks are removed, or they would
    // be lost with them. "&Peso && Sexo" becomes "Peso \x01 Sexo" and then "Peso & Sexo".
    texto.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    return texto.replace(QChar(1), QLatin1Char('&'));
}

// The same value as the control stores it: "1" and "1.0" alike.
bool mesmoValor(const QString& a, const QString& b) {
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    return okA && okB ? x == y : a == b;
}

// Searches the whole form, nested pages included, for a control of the given class bound to the
// field. The first match wins, and null means there is none.
template <class Controle>
Controle* controleDe(const QObject& form, const QString& campo) {
    for (Controle* c : form.findChildren<Controle*>())
        if (c->dataField().compare(campo, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

ui::TableColumn* colunaDe(ui::BandedTableView* grade, const QString& campo) {
    for (int i = 0; i < grade->columnCount(); ++i)
        if (grade->column(i)->fieldName().compare(campo, Qt::CaseInsensitive) == 0) return grade->column(i);
    return nullptr;
}

// With a band "Peso" and a title "Inicial" the result is "Peso: Inicial". A band without a
// caption, or with the same one as the column, adds nothing and is left out.
QString legendaDaColuna(const ui::TableColumn& coluna) {
    const QString banda = coluna.band() ? coluna.band()->caption() : QString();
    if (banda.isEmpty() || banda == coluna.title()) return coluna.title();
    return banda + QStringLiteral(": ") + coluna.title();
}

QString simNao(bool sim) { return sim ? T("Sim") : T("Não"); }

// A number as its field shows it (the log keeps "5.8" where the user reads "5,8").
std::optional<QString> comoNoCampo(const db::Field* campo, const QString& displayFormat, const QString& valor) {
    // Only numeric fields are reformatted. A code such as "007" in a text field would lose its
    // zeros if it went through a double.
    if (!campo || (campo->dataType() != FieldType::Float && campo->dataType() != FieldType::Integer))
        return std::nullopt;
    bool numero = false;
    const double x = valor.toDouble(&numero);
    if (!numero) return std::nullopt;
    // The grid column's own format comes before the field's; edits pass an empty one and so get
    // the field's.
    const std::string formato = displayFormat.isEmpty() ? campo->displayFormat() : displayFormat.toStdString();
    return QString::fromStdString(db::displayTextOf(db::Value(x), campo->dataType(), formato,
                                                    db::Database::formatSettingsOf(campo->dataSet())));
}

}  // namespace

// The single place that ties a logged table to its grid. Captions and values both ask here, and
// null sends them on to their handling of the main table.
ui::BandedTableView* TF_DestinoAbateDetalhe::gradeDoHistorico(const QString& tabela) const {
    if (tabela == QLatin1String("DESTINO_ABATE_PROCEDENCIA")) return grdProcedencias;
    if (tabela == QLatin1String("DESTINO_ABATE_CLASS_CARCACA")) return grdClassificacaoChile;
    return nullptr;
}

// An empty result means that no caption was found. The two key columns are answered first because
// the origins grid has no column for ID_DESTINO_PROCEDENCIA, so the grid branch would return
// nothing for it.
QString TF_DestinoAbateDetalhe::legendaDoHistorico(const QString& tabela, const QString& campo) const {
    if (tabela == QLatin1String("DESTINO_ABATE_PAIS") && campo == QLatin1String("ID_PAIS")) return T("País");
    if (tabela == QLatin1String("DESTINO_ABATE_PROCEDENCIA") && campo == QLatin1String("ID_DESTINO_PROCEDENCIA"))
        return T("Procedência");
    // Once a table has a grid, the grid alone answers. Going on to the form's controls could pick
    // up a field of the same name that belongs to the main record.
    if (ui::BandedTableView* grade = gradeDoHistorico(tabela)) {
        const ui::TableColumn* coluna = colunaDe(grade, mostradoComo(campo));
        return coluna ? legendaDaColuna(*coluna) : QString();
    }
    if (tabela != QLatin1String("DESTINO_ABATE")) return {};
    // The list shows these two; this form sets them without a field.
    if (campo == QLatin1String("USUARIO_DESATIVACAO"))
        return QCoreApplication::translate("TF_DestinoAbate", "Usuário Inativação");
    if (campo == QLatin1String("DATA_DESATIVACAO"))
        return QCoreApplication::translate("TF_DestinoAbate", "Data Inativação");
    const QString mostrado = mostradoComo(campo);
    if (auto* caixa = controleDe<ui::DBCheckBox>(*this, mostrado)) return semAtalho(caixa->text());
    if (auto* grupo = controleDe<ui::DBRadioGroup>(*this, mostrado)) return semAtalho(grupo->title());
    // Held as a plain QWidget so that an edit or a memo fits; only its address is needed to
    // compare with each label's buddy.
    QWidget* edit = controleDe<ui::DBEdit>(*this, mostrado);
    if (!edit) edit = controleDe<ui::DBMemo>(*this, mostrado);
    if (!edit) return {};
    // The label that names the edit, else the name a box or a range gives it.
    for (const QLabel* rotulo : findChildren<QLabel*>())
        if (rotulo->buddy() == edit) return semAtalho(rotulo->text());
    return edit->accessibleName();
}

// Returns the value in the form's words, or nullopt when it has none to offer, as with a column
// the grid does not show.
std::optional<QString> TF_DestinoAbateDetalhe::palavraDoHistorico(const QString& tabela, const QString& campo,
                                                                  const QString& valor) const {
    if (ui::BandedTableView* grade = gradeDoHistorico(tabela)) {
        const ui::TableColumn* coluna = colunaDe(grade, campo);
        if (!coluna) return std::nullopt;
        // In a grid, whatever differs from the checked value reads as "Não". The check boxes
        // further down are stricter: a value that is neither of their two states gives nullopt.
        if (coluna->editor() == ui::ColumnEditor::CheckBox) return simNao(mesmoValor(valor, coluna->checkedValue()));
        for (const ui::ComboItem& item : coluna->items())
            if (item.value == valor) return item.caption;
        return comoNoCampo(coluna->field(), coluna->displayFormat(), valor);
    }
    if (tabela != QLatin1String("DESTINO_ABATE")) return std::nullopt;
    // The logged value is a number of days, so 0.25 stands for six hours.
    if (campo == QLatin1String("TEMPO_PARADA_LOTE")) {
        bool numero = false;
        const double dias = valor.toDouble(&numero);
        return numero ? std::optional<QString>(diasParaHoraMinuto(dias)) : std::nullopt;
    }
    if (auto* caixa = controleDe<ui::DBCheckBox>(*this, campo)) {
        if (mesmoValor(valor, caixa->valueChecked())) return simNao(true);
        if (mesmoValor(valor, caixa->valueUnchecked())) return simNao(false);
        return std::nullopt;
    }
    if (auto* grupo = controleDe<ui::DBRadioGroup>(*this, campo)) {
        // A value that matches no option does not end the search; it goes on to the edits below.
        for (int i = 0; i < grupo->items().size(); ++i)
            if (grupo->valueOf(i) == valor) return semAtalho(grupo->items().at(i));
    }
    if (auto* edit = controleDe<ui::DBEdit>(*this, campo)) return comoNoCampo(edit->field(), {}, valor);
    return std::nullopt;
}

void TF_DestinoAbateDetalhe::B_HistoricoClick(QObject*) {
    if (!registroGravado()) return;
    const QString registro =
        texto(MainTable->fieldByName("SIGLA")) + QStringLiteral(" - ") + texto(MainTable->fieldByName("DESCRICAO"));
    // Both callbacks capture this, so they may be used only while the form exists.
    LegendasHistorico legendas{
        [this](const QString& tabela, const QString& campo) { return legendaDoHistorico(tabela, campo); },
        [this](const QString& tabela, const QString& campo, const QString& valor) {
            return palavraDoHistorico(tabela, campo, valor);
        }};
    abreHistorico(idDestino().asFloat(), registro, std::move(legendas), this);
}

}  // namespace vorna::destination
