/*
 * Lets the user build a filter from rows of criteria and installs it into a query's SQL. Filtro()
 * fills the field list from the query, runs the dialog and on OK calls Aplica(), which posts the
 * row being typed, cuts the old conditions out at the marker lines, has montaCondicoes() turn
 * Q_Criterio into new ones and tries the statement on QryTeste. Only a statement the database
 * accepts reaches the caller's query, with its parameters given back. Stored field names,
 * operators and connectors are codes; the captions shown for them are handled separately.
 */
#include "framework/filtro_global2.h"

#include "framework/ajuda.h"
#include "framework/template_sql.h"
#include "framework/templates_i18n.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/format.h"
#include "platform/ui/controls/popup_menu.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/messages.h"
#include "framework/templates_sql.h"

#include <QCollator>
#include <QCoreApplication>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <regex>

namespace vorna::framework {

namespace {

QString tx(const char* text) { return QCoreApplication::translate("TF_FiltroGlobal2", text); }

// Blanks and control characters off both ends.
std::string trimmed(std::string_view text) {
    // The casts matter for UTF-8: as a signed char, the bytes of an accented letter would be
    // negative and count as blanks.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
    while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
    return std::string(text.substr(begin, end - begin));
}

// Takes "-12", "2.5", ".5" and "1e3" and refuses an empty text, "1,5" or a number followed by
// words. The whole text must match because the number goes into the statement without quotes.
bool isNumber(const std::string& text) {
    static const std::regex number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
    return std::regex_match(text, number);
}

struct Operador {
    const char* nome;
    const char* sql;
};
// nome is the code stored in OPERADOR and must match it exactly. The three LIKE entries differ
// only in where montaCondicoes() puts the % sign.
constexpr Operador kOperadores[] = {
    {"CONTENDO", "LIKE"},   {"DENTRO", "IN"},      {"DIFERENTE", "<>"}, {"ENTRE", "BETWEEN"},
    {"FINALIZADO", "LIKE"}, {"IGUAL", "="},        {"INICIADO", "LIKE"}, {"MAIOR", ">"},
    {"MAIOR IGUAL", ">="},  {"MENOR", "<"},        {"MENOR IGUAL", "<="}, {"NULO", "IS NULL"},
};

// One value as a literal of the field's type; nullopt (with the outcome set)
// when it does not convert.
std::optional<std::string> literal(const std::string& value, db::FieldType type, const db::FormatSettings& settings,
                                   CondicoesFiltro::Resultado& outcome) {
    // The field's type picks the form, not the look of the value: "10" is a string literal for a
    // text field and a bare number for a numeric one.
    switch (type) {
        case db::FieldType::Text:
        case db::FieldType::Memo: return stringLiteral(value);
        case db::FieldType::DateTime: {
            // Read as the list shows dates: the settings of the list's database.
            const auto date = db::parseDateTime(value, settings);
            if (!date) {
                outcome = CondicoesFiltro::Resultado::DataInvalida;
                return std::nullopt;
            }
            // Only day, month and year are used, so a time typed with the date is dropped. The
            // text has slashes where the mask has hyphens, which Oracle's TO_DATE accepts.
            const auto p = date->parts();
            char text[16];
            std::snprintf(text, sizeof text, "%02d/%02d/%04d", p.day, p.month, p.year);
            return "TO_DATE('" + std::string(text) + "', 'DD-MM-YYYY')";
        }
        default: {
            // A decimal typed as the list shows it ("2,5") is the number 2.5.
            std::string number = value;
            // The separator is exchanged only when no point is present: with a decimal comma,
            // "2,5" becomes "2.5", but "1.234,5" keeps its comma and is refused by isNumber().
            if (settings.decimalSeparator != '.' && number.find('.') == std::string::npos)
                std::replace(number.begin(), number.end(), settings.decimalSeparator, '.');
            if (!isNumber(number)) {
                if (outcome == CondicoesFiltro::Resultado::Ok) outcome = CondicoesFiltro::Resultado::Invalido;
                return std::nullopt;
            }
            return number;
        }
    }
}

}  // namespace

// Turns each accepted criteria row into one SQL line. Rows after a refused one are still read,
// because an invalid date further down has its own outcome and outranks Invalido. The lines are
// complete only when resultado is Ok, and an active criterios is moved from its first row onwards,
// so its cursor does not stay where it was.
CondicoesFiltro montaCondicoes(db::DataSet& criterios, const db::DataSet& mainTable) {
    CondicoesFiltro out;
    using R = CondicoesFiltro::Resultado;
    if (!criterios.active()) return out;
    criterios.first();
    while (!criterios.eof()) {
        const bool first = out.criterios == 0;
        const std::string conector = trimmed(criterios.fieldByName("CONECTOR").asString());
        const std::string campo = trimmed(criterios.fieldByName("CAMPO").asString());
        const std::string operador = trimmed(criterios.fieldByName("OPERADOR").asString());
        const std::string valor1 = trimmed(criterios.fieldByName("VALOR1").asString());
        const std::string valor2 = trimmed(criterios.fieldByName("VALOR2").asString());
        // Moves on as soon as the values are copied, so that each continue below reaches the next
        // row instead of looping on this one.
        criterios.next();
        ++out.criterios;

        std::string linha;
        // The first row's connector is ignored, as nothing stands before it; later rows must hold
        // E or OU.
        if (!first) linha = conector == "E" ? "AND" : conector == "OU" ? "OR" : "";
        if (!first && linha.empty()) out.resultado = out.resultado == R::Ok ? R::Invalido : out.resultado;
        const Operador* op = nullptr;
        for (const Operador& o : kOperadores)
            if (operador == o.nome) op = &o;
        // Only the query's own fields, by name: the name is quoted, never SQL.
        const db::Field* field = mainTable.findField(campo);
        if (!op || !field || campo.empty()) {
            if (out.resultado == R::Ok) out.resultado = R::Invalido;
            continue;
        }
        const db::FieldType type = field->dataType();
        const db::FormatSettings& settings = db::Database::formatSettingsOf(mainTable);
        R outcome = R::Ok;
        std::string valor;
        const std::string nome(op->nome);
        if (nome == "NULO") {
            valor.clear();
        } else if (nome == "ENTRE") {
            auto a = literal(valor1, type, settings, outcome);
            auto b = literal(valor2, type, settings, outcome);
            // BETWEEN needs both: 1 and 5 give "1 AND 5". If one fails, outcome is set and the row
            // is dropped below.
            if (a && b) valor = *a + " AND " + *b;
        } else if (nome == "DENTRO") {
            std::string list;
            std::size_t start = 0;
            bool ok = true;
            // Splits at commas and converts each piece by itself: "1, 2" gives (1, 2). A comma
            // separates even where it is the decimal sign, so "2,5" means 2 and 5. The loop ends
            // after the piece without a following comma, so a single value works as well.
            while (true) {
                const std::size_t comma = valor1.find(',', start);
                const std::string element = trimmed(valor1.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                auto lit = literal(element, type, settings, outcome);
                ok = ok && lit.has_value();
                if (lit) list += (list.empty() ? "" : ", ") + *lit;
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            if (ok) valor = "(" + list + ")";
        } else {
            // The % signs go in before the conversion, so they become part of the text literal:
            // CONTENDO with abc searches for %abc%. On a number field "%5%" is no number, and the
            // criterion is refused.
            std::string v = valor1;
            if (nome == "CONTENDO") v = "%" + v + "%";
            else if (nome == "INICIADO") v = v + "%";
            else if (nome == "FINALIZADO") v = "%" + v;
            if (auto lit = literal(v, type, settings, outcome)) valor = *lit;
        }
        // An invalid date ends the work at once, replacing an earlier Invalido, so the caller can
        // name the date as the cause.
        if (outcome == R::DataInvalida) {
            out.resultado = R::DataInvalida;
            return out;
        }
        if (outcome != R::Ok) {
            // Refused: a value that is not of its field's type is never written.
            if (out.resultado == R::Ok) out.resultado = outcome;
            continue;
        }
        // Written with the first accepted condition only, so without criteria the statement gets
        // no empty WHERE. The marker line lets the next Aplica() find and cut these conditions.
        if (out.linhas.empty()) {
            out.linhas.emplace_back(module_sql::kWhereMarker);
            out.linhas.emplace_back("WHERE ");
        }
        // The field's own name: the same text the list offered, in the dataset's spelling.
        out.linhas.push_back(linha + "  " + quotedName(field->fieldName()) + " " + op->sql + " " + valor);
    }
    return out;
}

// ---------------------------------------------------------------- the dialog

const QStringList& TF_FiltroGlobal2::operadores() {
    static const QStringList list = [] {
        QStringList names;
        for (const Operador& o : kOperadores) names << QString::fromLatin1(o.nome);
        names.sort();
        return names;
    }();
    return list;
}

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent) : TF_Global_Form5(parent) {
    useTemplateTranslations();
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    setBorderStyle(ui::BorderStyle::Single);
    setBorderIcons(ui::biSystemMenu);
    setPosition(ui::FormPosition::ScreenCenter);

    criterio_ = std::make_unique<db::Query>("Q_Criterio");
    updCriterio_ = std::make_unique<db::UpdateSQL>();
    Q_Criterio = criterio_.get();
    Upd_Criterio = updCriterio_.get();
    preparaCriterio(*Q_Criterio, *Upd_Criterio);
    Q_Criterio->afterInsert = [this](db::DataSet& d) { Q_CriterioAfterInsert(d); };
    DS_Criterio = new ui::DataSource(this);
    DS_Criterio->setObjectName(QStringLiteral("DS_Criterio"));
    DS_Criterio->setDataSet(Q_Criterio);

    teste_ = std::make_unique<db::Query>("QryTeste", "Data_Base");
    QryTeste = teste_.get();

    Template_Separator1 = ToolBar1->addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QString(), QString(), ui::Glyph::Ok);
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QString(), QString(), ui::Glyph::Cancel);

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // These shortcuts are repeated in the tool tips and in ajuda(); a change here needs the same
    // change there.
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), QString(), ui::scCtrl | 13);
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), QString(), 27);
    Inserir1 = PopupMenu1->addItem(QStringLiteral("Inserir1"), QString(), 45);
    Excluir1 = PopupMenu1->addItem(QStringLiteral("Excluir1"), QString(), ui::scCtrl | 46);
    setPopupMenu(PopupMenu1);
    setKeyPreview(true);

    // Columns of a criteria row, left to right.
    constexpr int kConector = 4, kCampo = 62, kOperador = 240, kValor1 = 396, kValor2 = 526, kEnd = 650;
    constexpr int kRowHeight = 27;

    Panel2 = new ui::Panel(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    ui::setAlign(Panel2, ui::Align::Top, 46);
    Label1 = new QLabel(Panel2);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(kConector, 4, 300, 16);
    QFont bold = Label1->font();
    bold.setBold(true);
    Label1->setFont(bold);
    Label2 = new QLabel(Panel2);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(kCampo, 26, kOperador - kCampo, 16);
    Label3 = new QLabel(Panel2);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(kOperador, 26, kValor1 - kOperador, 16);
    Label4 = new QLabel(Panel2);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setGeometry(kValor1, 26, kEnd - kValor1, 16);
    DBNavigator1 = new DBNavigator(Panel2);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    DBNavigator1->setDataSource(DS_Criterio);
    DBNavigator1->setGeometry(kEnd - 50, 2, 50, 25);

    DBCtrlGrid1 = new DBCtrlGrid(this);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    DBCtrlGrid1->setRowCount(8);
    DBCtrlGrid1->setPanelHeight(kRowHeight);
    ui::setAlign(DBCtrlGrid1, ui::Align::Client);
    QWidget* row = DBCtrlGrid1->panel();
    // Gives an editor its place and registers it for painting; an editor placed without it would
    // be missing on the other rows. For VALOR1, 396 to 526 gives a width of 526 - 396 - 4 = 126
    // and a height of 27 - 6 = 21.
    auto place = [&](QWidget* control, const char* name, int left, int right, const char* field) {
        control->setObjectName(QString::fromLatin1(name));
        control->setGeometry(left, 3, right - left - 4, kRowHeight - 6);
        DBCtrlGrid1->addPaintedEditor(control, QString::fromLatin1(field));
    };
    DBComboBox3 = new DBComboBox(row);
    DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    place(DBComboBox3, "DBComboBox3", kConector, kCampo, "CONECTOR");
    DBComboBox1 = new DBComboBox(row);
    place(DBComboBox1, "DBComboBox1", kCampo, kOperador, "CAMPO");
    DBComboBox2 = new DBComboBox(row);
    DBComboBox2->addItems(operadores());
    place(DBComboBox2, "DBComboBox2", kOperador, kValor1, "OPERADOR");
    DBEdit1 = new DBClickEdit(row);
    place(DBEdit1, "DBEdit1", kValor1, kValor2, "VALOR1");
    DBEdit2 = new DBClickEdit(row);
    place(DBEdit2, "DBEdit2", kValor2, kEnd, "VALOR2");
    // Matches the default operator IGUAL, which has no second value.
    DBEdit2->setCursor(Qt::ForbiddenCursor);
    const std::pair<QWidget*, const char*> bound[] = {{DBComboBox3, "CONECTOR"}, {DBComboBox1, "CAMPO"},
                                                      {DBComboBox2, "OPERADOR"}};
    for (const auto& [control, field] : bound) {
        auto* combo = static_cast<DBComboBox*>(control);
        combo->setDataSource(DS_Criterio);
        combo->setDataField(QString::fromLatin1(field));
    }
    DBEdit1->setDataSource(DS_Criterio);
    DBEdit1->setDataField(QStringLiteral("VALOR1"));
    DBEdit2->setDataSource(DS_Criterio);
    DBEdit2->setDataField(QStringLiteral("VALOR2"));
    DBCtrlGrid1->setDataSource(DS_Criterio);
    setTabOrder(DBComboBox3, DBComboBox1);
    setTabOrder(DBComboBox1, DBComboBox2);
    setTabOrder(DBComboBox2, DBEdit1);
    setTabOrder(DBEdit1, DBEdit2);

    // The 8 is the panel count given to setRowCount() above and must change with it: 37 + 46 + 216
    // + 4 = 303 high, 670 wide.
    setClientSize(kEnd + 20, 37 + 46 + 8 * kRowHeight + 4);

    DBEdit1->OnClick.bind(this, &TF_FiltroGlobal2::DBEdit1Click);
    DBEdit2->OnClick.bind(this, &TF_FiltroGlobal2::DBEdit2Click);
    DBEdit2->OnDblClick.bind(this, &TF_FiltroGlobal2::DBEdit2Click);
    // Entering by Tab must also decide whether the edit is writable, since no click comes then.
    DBEdit2->OnEnter.bind(this, &TF_FiltroGlobal2::DBEdit2Click);
    DBComboBox2->OnChange.bind(this, &TF_FiltroGlobal2::DBComboBox2Change);
    B_OK->OnClick.bind(this, &TF_FiltroGlobal2::B_OK1Click);
    B_Cancela->OnClick.bind(this, &TF_FiltroGlobal2::B_Cancela1Click);
    OK1->OnClick.bind(this, &TF_FiltroGlobal2::OK1Click);
    Cancela1->OnClick.bind(this, &TF_FiltroGlobal2::Cancela1Click);
    Inserir1->OnClick.bind(this, &TF_FiltroGlobal2::Inserir1Click);
    Excluir1->OnClick.bind(this, &TF_FiltroGlobal2::Excluir1Click);
    OnKeyDown.bind(this, &TF_FiltroGlobal2::FormKeyDown);

    retranslateUi();
}

TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    // The data source is a child object and is destroyed after the members, so it must let go of
    // Q_Criterio before criterio_ deletes it.
    DS_Criterio->setDataSet(nullptr);
}

QString TF_FiltroGlobal2::MsgDataInvalida() {
    return tx("Data Inválida!") + QStringLiteral("\n\r") + tx("Formato válido : DD/MM/AAAA");
}

QString TF_FiltroGlobal2::MsgErroCriterio() { return tx("Erro no Critério de Seleção!"); }

void TF_FiltroGlobal2::retranslateUi() {
    setWindowTitle(tx("Filtro"));
    Label1->setText(tx("Critério de Seleção"));
    Label2->setText(tx("Campo"));
    Label3->setText(tx("Operador"));
    Label4->setText(tx("Valor"));
    B_OK->setText(tx("&OK"));
    B_OK->setHint(tx("Aplica o filtro"));
    B_Cancela->setText(tx("&Cancela"));
    B_Cancela->setHint(tx("Fecha sem filtrar"));
    DBNavigator1->btInsert->setToolTip(tx("Inserir critério") + QStringLiteral(" (Insert)"));
    DBNavigator1->btDelete->setToolTip(tx("Excluir critério") + QStringLiteral(" (Ctrl+Del)"));
    OK1->setText(tx("&OK"));
    Cancela1->setText(tx("&Cancela"));
    Inserir1->setText(tx("Inserir critério"));
    Excluir1->setText(tx("Excluir critério"));
    // What is shown follows the language; what is stored stays the same.
    std::vector<DBComboBox::Item> conectores;
    for (const char* conector : {"E", "OU"}) conectores.push_back({textoConector(QLatin1String(conector)), QLatin1String(conector)});
    DBComboBox3->setItems(conectores);
    std::vector<DBComboBox::Item> ops;
    for (const QString& op : operadores()) ops.push_back({textoOperador(op), op});
    // Orders the captions by locale rules; the stored code travels with each item, so sorting
    // changes nothing in the criteria.
    QCollator collator;
    std::stable_sort(ops.begin(), ops.end(),
                     [&](const DBComboBox::Item& a, const DBComboBox::Item& b) { return collator.compare(a.caption, b.caption) < 0; });
    DBComboBox2->setItems(ops);
    DBCtrlGrid1->update();
}

// tx() gets its text from a variable here, so the marks are what lets the translation tool find
// the words. An operator added to kOperadores must be added here too, or its code is shown
// untranslated.
QString TF_FiltroGlobal2::textoOperador(const QString& operador) {
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "CONTENDO"),    QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "DENTRO"),
        QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "DIFERENTE"),   QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "ENTRE"),
        QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "FINALIZADO"),  QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "IGUAL"),
        QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "INICIADO"),    QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MAIOR"),
        QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MAIOR IGUAL"), QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MENOR"),
        QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "MENOR IGUAL"), QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "NULO"),
    };
    for (const char* caption : captions)
        if (operador == QLatin1String(caption)) return tx(caption);
    return operador;
}

QString TF_FiltroGlobal2::textoConector(const QString& conector) {
    if (conector == QLatin1String("E")) return tx(QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "E"));
    if (conector == QLatin1String("OU")) return tx(QT_TRANSLATE_NOOP("TF_FiltroGlobal2", "OU"));
    return conector;
}

// Runs for each new row. The connector is set on the first row as well, where montaCondicoes()
// ignores it. A field still null becomes CampoDefault, which Filtro() sets to the table's first
// field.
void TF_FiltroGlobal2::Q_CriterioAfterInsert(db::DataSet& DataSet) {
    DataSet.fieldByName("CONECTOR").setAsString("E");
    DataSet.fieldByName("OPERADOR").setAsString("IGUAL");
    // The new row's field shows no choice until one is made.
    if (DataSet.fieldByName("CAMPO").isNull()) DataSet.fieldByName("CAMPO").setAsString(CampoDefault.toStdString());
}

namespace {
// Empty when the query is closed or has no such field, which leaves VALOR1 writable and VALOR2
// locked in the handlers below.
QString operadorAtual(const db::DataSet& d) {
    if (!d.active()) return {};
    const db::Field* f = d.findField("OPERADOR");
    return f ? QString::fromStdString(f->asString()).trimmed() : QString();
}
void permite(DBClickEdit* edit, bool editable) {
    edit->setReadOnly(!editable);
    edit->setCursor(editable ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}
}  // namespace

void TF_FiltroGlobal2::DBEdit1Click(QObject*) { permite(DBEdit1, operadorAtual(*Q_Criterio) != QLatin1String("NULO")); }

void TF_FiltroGlobal2::DBEdit2Click(QObject*) { permite(DBEdit2, operadorAtual(*Q_Criterio) == QLatin1String("ENTRE")); }

// Runs after the combo wrote OPERADOR, so operadorAtual() gives the new one. Values it does not
// use are cleared, or a remnant would stay in the row: ENTRE to IGUAL drops VALOR2, and NULO drops
// both.
void TF_FiltroGlobal2::DBComboBox2Change(QObject*) {
    const QString op = operadorAtual(*Q_Criterio);
    if (!Q_Criterio->editing()) return;
    if (op == QLatin1String("NULO")) Q_Criterio->fieldByName("VALOR1").clear();
    if (op != QLatin1String("ENTRE")) Q_Criterio->fieldByName("VALOR2").clear();
}

void TF_FiltroGlobal2::B_OK1Click(QObject*) { setModalResult(ui::mrOk); }

void TF_FiltroGlobal2::B_Cancela1Click(QObject*) { setModalResult(ui::mrCancel); }

void TF_FiltroGlobal2::OK1Click(QObject*) { B_OK->Click(); }

void TF_FiltroGlobal2::Cancela1Click(QObject*) { B_Cancela->Click(); }

void TF_FiltroGlobal2::Inserir1Click(QObject*) {
    DBNavigator1->Insert();
    focaCriterio();
}

void TF_FiltroGlobal2::Excluir1Click(QObject*) {
    DBNavigator1->Delete();
    focaCriterio();
}

void TF_FiltroGlobal2::focaCriterio() {
    // The editors sit on the current criterion's panel: the field list first.
    if (DBComboBox1->isVisibleTo(this)) DBComboBox1->setFocus(Qt::ShortcutFocusReason);
}

// Lets Up and Down move between criteria from the two value edits. Setting Key to 0 consumes the
// key, also on the first row, where Up has nowhere to go.
void TF_FiltroGlobal2::FormKeyDown(QObject*, int& Key, Qt::KeyboardModifiers Shift) {
    const bool down = Key == Qt::Key_Down;
    if (!down && Key != Qt::Key_Up) return;
    if (Shift & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) return;
    QWidget* focused = activeControl();
    // The lists keep their arrows for choosing; the value edits move between criteria.
    if (focused != DBEdit1 && focused != DBEdit2) return;
    if (!Q_Criterio->active()) return;
    Key = 0;
    // The row being typed is settled first, so that the emptiness and row numbers read below are
    // the final ones.
    Q_Criterio->checkBrowseMode();
    if (Q_Criterio->isEmpty()) return;
    const int row = Q_Criterio->currentRow();
    if (!down) {
        if (row > 0) Q_Criterio->prior();
        return;
    }
    if (row + 1 < Q_Criterio->rowCount()) {
        Q_Criterio->next();
        return;
    }
    // Below the last criterion a new one, once this one says something.
    const bool typed = !trimmed(Q_Criterio->fieldByName("VALOR1").asString()).empty() ||
                       operadorAtual(*Q_Criterio) == QLatin1String("NULO");
    if (typed) Inserir1Click(Inserir1);
}

// Opening is the test: an exception of any kind counts as refusal and gives false. The query is
// closed in both cases, so the test leaves no open result behind.
bool TF_FiltroGlobal2::TestaCriterio(db::Query& Query) {
    bool opened = false;
    try {
        Query.open();
        opened = Query.active();
    } catch (...) {
        // a statement the database refuses is the answer, not an error
    }
    Query.close();
    return opened;
}

// Builds the field list: titled columns first, then the rest, each group sorted by caption. The
// stored value is the field's name in both groups, which is what montaCondicoes() looks up.
void TF_FiltroGlobal2::preencheCampos(const db::Query& MTable) {
    std::vector<DBComboBox::Item> titulados, outros;
    QHash<QString, QString> titulos;
    for (auto it = TitulosCampos.cbegin(); it != TitulosCampos.cend(); ++it) titulos.insert(it.key().toUpper(), it.value());
    // Counts how often a title is used: with "Valor" given to VL_A and VL_B, the list shows "Valor
    // (VL_A)" and "Valor (VL_B)".
    QHash<QString, int> vezes;
    for (const QString& titulo : titulos) ++vezes[titulo];
    for (int i = 0; i < MTable.fieldCount(); ++i) {
        const QString nome = QString::fromStdString(MTable.field(i).fieldName());
        const QString titulo = titulos.value(nome.toUpper()).trimmed();
        // A column without a title of its own shows its field's name.
        if (titulo.isEmpty() || titulo == nome) {
            outros.push_back({nome, nome});
        } else {
            // Two columns of one title are told apart by their names.
            titulados.push_back({vezes.value(titulo) > 1 ? titulo + QStringLiteral(" (") + nome + QLatin1Char(')') : titulo, nome});
        }
    }
    QCollator collator;
    const auto byCaption = [&](const DBComboBox::Item& a, const DBComboBox::Item& b) {
        return collator.compare(a.caption, b.caption) < 0;
    };
    std::stable_sort(titulados.begin(), titulados.end(), byCaption);
    std::stable_sort(outros.begin(), outros.end(), byCaption);
    titulados.insert(titulados.end(), outros.begin(), outros.end());
    DBComboBox1->setItems(titulados);
}

// OK tells the caller whether a filter was installed: it stays false after a cancel and after a
// refused statement. Nothing here empties the criteria, so those of an earlier call are offered
// again.
void TF_FiltroGlobal2::Filtro(db::Query& MTable) {
    preencheCampos(MTable);
    CampoDefault = MTable.fieldCount() > 0 ? QString::fromStdString(MTable.field(0).fieldName()) : QString();
    // montaCondicoes() moves the cursor through the rows, so a second visit starts again at the
    // top.
    if (Q_Criterio->active()) Q_Criterio->first();
    OK = false;
    if (showModal() != ui::mrOk) return;
    OK = Aplica(MTable, true);
}

// Leaves MTable's SQL untouched until the test passes, so after false it still has its old
// statement. avisa decides whether a refusal is also shown as a message.
bool TF_FiltroGlobal2::Aplica(db::Query& MTable, bool avisa) {
    struct Clear {
        TF_FiltroGlobal2* form;
        ~Clear() { form->ParametersValues.clear(); }
    } clear{this};
    ParametersValues.clear();
    // Saved before the SQL changes, so that giveParameters() can put them back afterwards.
    for (auto& p : MTable.params()) ParametersValues.push_back({p.dataType(), p.value(), p.bound()});
    db::StringList working = MTable.sql();
    db::StringList tail;
    // Posts the row being typed, or its last edits could be missing from the conditions.
    if (Q_Criterio->active()) Q_Criterio->checkBrowseMode();

    const auto where = ultimaLinhaMarcador(working, module_sql::kWhereMarker);
    const auto order = ultimaLinhaMarcador(working, module_sql::kOrderByMarker);
    if (order && *order > 0) {
        for (std::size_t i = *order; i < working.count(); ++i) tail.add(working[i]);
        working.truncate(*order);
    }
    // Drops the old conditions, so a new filter replaces the last one. The text that remains must
    // not end in a WHERE of its own, since the new lines begin with one.
    if (where && *where > 0 && *where < working.count()) working.truncate(*where);

    const CondicoesFiltro condicoes = montaCondicoes(*Q_Criterio, MTable);
    if (condicoes.resultado == CondicoesFiltro::Resultado::DataInvalida) {
        if (avisa) ui::messages().error(MsgDataInvalida());
        return false;
    }
    for (const std::string& linha : condicoes.linhas) working.add(linha);

    auto giveParameters = [this](db::Query& query) {
        for (std::size_t i = 0; i < ParametersValues.size() && i < query.params().count(); ++i) {
            const ParameterValue& saved = ParametersValues[i];
            if (!saved.bound) continue;
            query.params()[i].setDataType(saved.type);
            query.params()[i].setValue(saved.value);
        }
    };

    bool accepted = false;
    // A value that is not of its field's type is never sent at all.
    if (condicoes.resultado == CondicoesFiltro::Resultado::Ok) {
        // The test leaves out the ORDER BY lines. Its extra condition continues the WHERE when
        // there are criteria and opens one when there are none.
        db::StringList test = working;
        test.add(condicoes.criterios > 0 ? "AND 1 = 0" : "WHERE 1 = 0");
        QryTeste->close();
        QryTeste->sql() = test;
        giveParameters(*QryTeste);
        accepted = TestaCriterio(*QryTeste);
    }
    if (!accepted) {
        if (avisa) ui::messages().error(MsgErroCriterio());
        return false;
    }
    // The ORDER BY lines come back with their marker, so the next call can split the text again.
    db::StringList installed = working;
    for (const std::string& line : tail) installed.add(line);
    // The text goes first, then the parameters that belong to it, then the opening; an exception
    // from open() passes to the caller.
    MTable.sql() = installed;
    giveParameters(MTable);
    MTable.open();
    return true;
}

void TF_FiltroGlobal2::ajuda(AjudaTela& a) const {
    // The base goes first; finalidade is then replaced, while parts and shortcuts are added to the
    // lists.
    TF_Global_Form5::ajuda(a);
    a.finalidade = textoAjuda("Escolhe os registros que a lista mostra. Cada critério compara um campo com um valor; "
                              "os critérios se ligam por E ou OU.");
    a.partes.emplace_back(textoAjuda("Critérios"),
                          textoAjuda("Uma linha por critério: o campo, o operador e o valor (entre dois valores, "
                                     "os dois)."));
    a.atalhos.emplace_back(QStringLiteral("Insert"), textoAjuda("Novo critério abaixo do atual."));
    a.atalhos.emplace_back(QStringLiteral("Ctrl+Delete"), textoAjuda("Exclui o critério atual."));
    a.atalhos.emplace_back(textoAjuda("Setas para cima e para baixo"),
                           textoAjuda("No valor: o critério anterior ou o seguinte; abaixo do último, um novo."));
    a.atalhos.emplace_back(QStringLiteral("Ctrl+Enter"), textoAjuda("Aplica o filtro (OK)."));
    a.atalhos.emplace_back(QStringLiteral("Escape"), textoAjuda("Fecha sem mudar o filtro."));
}

}  // namespace vorna::framework
