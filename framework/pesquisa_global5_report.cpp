/*
 * Lets the user pick one or several rows of a caller's statement, optionally filtered by an active
 * flag, and returns one field of them as text. Open first runs the statement to learn its fields,
 * then fits the grid and search boxes to them and shows the dialog. FormShow starts a search by
 * itself, and B_LocalizaClick rebuilds the SQL from parametrosPesquisa each time, so the
 * parameters must stay filled until the dialog closes. In multiple selection the marks live in the
 * SEL field of Query, which Open reads after OK.
 */
#include "framework/pesquisa_global5_report.h"

#include "framework/pesquisa_sql.h"

#include "platform/ui/abort.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/messages.h"
#include "platform/ui/modal_result.h"
#include "platform/ui/style.h"

namespace vorna::framework {

TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report = nullptr;

namespace {

// The number of data columns created in the grid. Fields of the statement beyond the ninth, not
// counting SEL in multiple selection, get no column.
constexpr int kColunasDados = 9;

// The panel is the button's parent and deletes it. With a width of 120, the lefts 4, 128 and 252
// leave gaps of 4: the first button ends at 124.
ui::SpeedButton* botaoSelecao(ui::Panel* panel, const QString& name, int left) {
    auto* button = new ui::SpeedButton(panel);
    button->setObjectName(name);
    ui::applyToolButtonStyle(button);
    button->setGeometry(left, 3, 120, 25);
    return button;
}

}  // namespace

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(QWidget* parent)
    : TF_PesquisaBase(operadoresPesquisa5(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
    setClientSize(640, 420);
    B_Localiza = addLocaliza();
    addTabela();

    pnlAtivo = new ui::Panel(Panel1);
    pnlAtivo->setObjectName(QStringLiteral("pnlAtivo"));
    pnlAtivo->setBevelOuter(ui::Panel::BevelKind::None);
    pnlAtivo->setGeometry(462, 2, 170, 50);
    chkAtivos = new QCheckBox(pnlAtivo);
    chkAtivos->setObjectName(QStringLiteral("chkAtivos"));
    chkAtivos->setGeometry(4, 4, 160, 18);
    chkAtivos->setChecked(true);
    chkInativos = new QCheckBox(pnlAtivo);
    chkInativos->setObjectName(QStringLiteral("chkInativos"));
    chkInativos->setGeometry(4, 27, 160, 18);

    pnlMultiplasSelecao = new ui::Panel(this);
    pnlMultiplasSelecao->setObjectName(QStringLiteral("pnlMultiplasSelecao"));
    ui::setAlign(pnlMultiplasSelecao, ui::Align::Bottom, 31);
    b_SelecionarTodos = botaoSelecao(pnlMultiplasSelecao, QStringLiteral("b_SelecionarTodos"), 4);
    b_DesmarcarTodos = botaoSelecao(pnlMultiplasSelecao, QStringLiteral("b_DesmarcarTodos"), 128);
    b_InverterSelecao = botaoSelecao(pnlMultiplasSelecao, QStringLiteral("b_InverterSelecao"), 252);

    // Ticking SEL edits a row of the caller's result. Cached updates hold these edits in the
    // dataset instead of sending them to the database, and this class never applies them.
    Query.setCachedUpdates(true);
    cxGrid1DBTableView1 = new ui::TableView(this);
    cxGrid1DBTableView1->setObjectName(QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->setDataSource(DataSource1);
    cxGrid1DBTableView1->setEditable(true);
    cxGrid1DBTableView1->setFocusedRowColors(kCorLinhaFocada, ui::colors::white);
    ui::setAlign(cxGrid1DBTableView1, ui::Align::Client);
    // The order of creation matters, since Open addresses columns by index: 0 is the check column,
    // 1 to 9 are the data columns, and the active flag comes last.
    grdColunSelecionado = cxGrid1DBTableView1->addColumn(QStringLiteral("SEL"), {}, 41);
    grdColunSelecionado->setEditor(ui::ColumnEditor::CheckBox);
    // The same texts are written by marca and by the double click, and Open compares with "1".
    // Change them together.
    grdColunSelecionado->setCheckValues(QStringLiteral("1"), QStringLiteral("0"));
    grdColunSelecionado->setImmediatePost(true);
    for (int i = 1; i <= kColunasDados; ++i) {
        ui::TableColumn* column = cxGrid1DBTableView1->addColumn({}, {}, 100);
        column->setReadOnly(true);
    }
    grdAtivo = cxGrid1DBTableView1->addColumn({}, {}, 40);
    grdAtivo->setReadOnly(true);
    grdAtivo->setVisible(false);
    PopupMenu1->attachTo(cxGrid1DBTableView1);
    PopupMenu2->attachTo(Word_Search);

    B_Localiza->OnClick.bind(this, &TF_PesquisaGlobal5Report::B_LocalizaClick);
    setBusca(B_Localiza, cxGrid1DBTableView1, true);
    b_SelecionarTodos->OnClick.bind(this, &TF_PesquisaGlobal5Report::b_SelecionarTodosClick);
    b_DesmarcarTodos->OnClick.bind(this, &TF_PesquisaGlobal5Report::b_DesmarcarTodosClick);
    b_InverterSelecao->OnClick.bind(this, &TF_PesquisaGlobal5Report::b_InverterSelecaoClick);
    cxGrid1DBTableView1->OnDblClick.bind(this, &TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick);
    cxGrid1DBTableView1->OnCustomDrawCell.bind(this, &TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell);
    OnShow.bind(this, &TF_PesquisaGlobal5Report::FormShow);
    // The clicked signal comes from the user's click and not from setChecked, so FormShow can set
    // both boxes without starting a search for each.
    for (QCheckBox* box : {chkAtivos, chkInativos})
        connect(box, &QCheckBox::clicked, this, ui::guarded(box, [this, box](bool) { chkAtivosClick(box); }));

    resetParametros();
    retranslateUi();
}

void TF_PesquisaGlobal5Report::retranslateUi() {
    TF_PesquisaBase::retranslateUi();
    retranslateLocaliza(B_Localiza);
    chkAtivos->setText(textoPesquisa("Ativos"));
    chkInativos->setText(textoPesquisa("Inativos"));
    b_SelecionarTodos->setText(textoPesquisa("Selecionar Todos"));
    b_SelecionarTodos->setHint(textoPesquisa("Selecionar Todos"));
    b_DesmarcarTodos->setText(textoPesquisa("Desmarcar Todos"));
    b_DesmarcarTodos->setHint(textoPesquisa("Desmarcar Todos"));
    b_InverterSelecao->setText(textoPesquisa("Inverter Seleção"));
    b_InverterSelecao->setHint(textoPesquisa("Inverter Seleção"));
}

void TF_PesquisaGlobal5Report::resetParametros() { parametrosPesquisa = TParametrosPesquisa{}; }

std::optional<QStringList> TF_PesquisaGlobal5Report::Open() {
    // Runs on every return and on exceptions. The list to return is complete before the query
    // closes, and the next caller starts from default parameters instead of this caller's.
    struct Reset {
        TF_PesquisaGlobal5Report& form;
        ~Reset() {
            form.Query.close();
            form.resetParametros();
        }
    } reset{*this};
    const TParametrosPesquisa p = parametrosPesquisa;
    multipla_ = p.utilizaMultiplasSelecao;

    // 1. the selection panel and the check column only with multiple selection
    pnlMultiplasSelecao->setVisible(multipla_);
    grdColunSelecionado->setVisible(multipla_);

    // 2. the active-flag column
    campoAtivo_ = p.nomeCampoAtivo;
    // Without a given name the text of the statement is only a hint: one selecting INATIVO also
    // contains ATIVO. The field lookup after the opening decides, and clears the name when there
    // is no such field.
    if (campoAtivo_.isEmpty() && p.Sql.toUpper().contains(QLatin1String("ATIVO"))) campoAtivo_ = QStringLiteral("ATIVO");
    pnlAtivo->setVisible(!campoAtivo_.isEmpty());

    // 3. the statement
    Query.close();
    Query.sql().setText(module_sql::pesquisaReportSql(p.Sql.toStdString()));
    Query.open();
    Panel1->setVisible(true);
    B_Localiza->setVisible(true);
    Pesquisar1->setEnabled(true);
    if (!campoAtivo_.isEmpty()) {
        const db::Field* ativo = Query.findField(campoAtivo_.toStdString());
        // Takes over the dataset's own spelling, because the search puts this name between double
        // quotes, where case counts.
        campoAtivo_ = ativo ? QString::fromStdString(ativo->fieldName()) : QString();
        pnlAtivo->setVisible(!campoAtivo_.isEmpty());
    }
    grdAtivo->setFieldName(campoAtivo_);

    // 4. search columns and the grid's data columns
    preencheColunas();
    // In multiple selection field 0 is expected to be SEL, so grid column 1 shows field 1. In
    // single selection there is no such field and column 1 shows field 0.
    const int first = multipla_ ? 0 : 1;
    for (int i = 0; i <= kColunasDados; ++i) {
        ui::TableColumn* column = cxGrid1DBTableView1->column(i);
        if (i == 0) continue;  // the check column shows "SEL"
        const int field = i - first;
        if (field < Query.fieldCount()) {
            column->setFieldName(QString::fromStdString(Query.field(field).fieldName()));
            column->setCaption(column->fieldName());
            column->setVisible(true);
        } else {
            column->setFieldName({});
            column->setVisible(false);
        }
    }
    // An empty title would show the field name: a blank shows nothing.
    if (multipla_) grdColunSelecionado->setCaption(QStringLiteral(" "));
    const auto removeItem = [this](const QString& name) {
        // MatchFixedString ignores case, so the name is found however the statement spells it.
        const int index = ComboBox1->findText(name, Qt::MatchFixedString);
        if (index >= 0) ComboBox1->removeItem(index);
    };
    if (!campoAtivo_.isEmpty()) removeItem(campoAtivo_);
    if (multipla_) removeItem(QStringLiteral("SEL"));
    // Counted after the removals, so the flag and SEL do not matter: SEL, CODIGO, NOME, CIDADE and
    // ATIVO leave three entries and get automatic widths, while a fourth search column switches to
    // widths by content.
    cxGrid1DBTableView1->setColumnAutoWidth(ComboBox1->count() <= 3);
    if (ComboBox1->count() > 3) cxGrid1DBTableView1->resizeColumnsToContents();

    // 5. defaults, then the dialog
    ComboBox1->setCurrentIndex(p.DefaultField.toInt() - 1);
    ComboBox2->setCurrentIndex(p.DefaultOperator.toInt() - 1);
    Tag = 1;
    // Nothing returned means the dialog was not accepted. An accepted dialog with no marked row
    // returns an empty list instead, and callers can tell the two apart.
    if (showModal() != ui::mrOk || !Query.active()) return std::nullopt;

    // 6. the chosen values
    QStringList result;
    const int resultField = p.ResultField.toInt();
    const auto texto = [this](int field) { return QString::fromStdString(Query.field(field).asString()); };
    if (multipla_) {
        // ResultField is used as it stands here, because SEL takes position 0; single selection
        // subtracts 1. So 2 means the second data column in both modes.
        if (resultField < 0 || resultField >= Query.fieldCount()) return result;
        db::Field& sel = Query.fieldByName("SEL");
        // A single row counts as chosen even without a mark, since the search accepts it before
        // the user could tick it.
        if (Query.recordCount() == 1) {
            Query.first();
            result << texto(resultField);
        } else {
            for (int row = 0; row < Query.rowCount(); ++row)
                if (QString::fromStdString(Query.valueAt(row, sel.index()).asString()) == QLatin1String("1"))
                    result << QString::fromStdString(Query.valueAt(row, resultField).asString());
        }
    } else if (!Query.isEmpty() && resultField >= 1 && resultField <= Query.fieldCount()) {
        result << texto(resultField - 1);
    }
    return result;
}

void TF_PesquisaGlobal5Report::FormShow(QObject*) {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        cxGrid1DBTableView1->setFocus();
    }
    // The boxes must be set before the click, because the handler reads them. The click comes
    // last, as it may press OK or end in an abort.
    chkAtivos->setChecked(true);
    chkInativos->setChecked(false);
    B_Localiza->Click();
}

void TF_PesquisaGlobal5Report::B_LocalizaClick(QObject*) {
    // isVisibleTo asks whether the panel itself is hidden within the form, so the answer does not
    // depend on the form already being on screen.
    const bool ativo = pnlAtivo->isVisibleTo(this) && !campoAtivo_.isEmpty();
    // Leaves before the query is closed, so the rows of the previous search stay in the grid.
    if (ativo && !chkAtivos->isChecked() && !chkInativos->isChecked()) {
        ui::messages().information(textoPesquisa("Informe uma das situações, \"Ativo\" ou \"Inativo\" !"));
        return;
    }
    {
        CursorEspera cursor;
        Query.close();
        Query.sql().setText(module_sql::pesquisaReportSql(parametrosPesquisa.Sql.toStdString()));
        QStringList extras;
        if (ativo) {
            // With both boxes ticked the extra line is blank and filters nothing. With one, the
            // flag must equal 1 or 0, so a row with a null flag appears only when both are ticked.
            // T is the alias pesquisaReportSql gives the subquery.
            if (chkAtivos->isChecked() && chkInativos->isChecked())
                extras << QString();
            else
                extras << QStringLiteral("AND T.%1 = %2")
                              .arg(QString::fromStdString(nomeEntreAspas(campoAtivo_)),
                                   chkAtivos->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        }
        aplicaCondicao(Query, ComboBox1->currentText(), modoCaixa(), operadorEscolhido(), Word_Search->text(),
                       extras);
        Query.open();
    }
    const int rows = Query.recordCount();
    if (rows == 1) {
        B_OK->Click();
    } else if (rows >= 2) {
        Query.first();
        ui::abort();
    }
}





void TF_PesquisaGlobal5Report::chkAtivosClick(QObject*) { B_Localiza->Click(); }

// Walks all rows with the grid's controls disabled and posts each one before moving on. Inverting
// treats whatever is not "1" as unmarked: "1", "0" and an empty mark become "0", "1" and "1". The
// old row is restored before the guard enables the controls, which it also does when a post fails.
void TF_PesquisaGlobal5Report::marca(Marca marca) {
    if (!Query.active() || Query.isEmpty()) return;
    const int atual = Query.recNo();
    db::Field& sel = Query.fieldByName("SEL");
    Query.disableControls();
    struct Enable {
        db::Query& query;
        ~Enable() { query.enableControls(); }
    } enable{Query};
    for (int row = 1; row <= Query.recordCount(); ++row) {
        Query.setRecNo(row);
        Query.edit();
        switch (marca) {
            case Marca::Todos:
                sel.setAsString("1");
                break;
            case Marca::Nenhum:
                sel.setAsString("0");
                break;
            case Marca::Inverte:
                sel.setAsString(sel.asString() == "1" ? "0" : "1");
                break;
        }
        Query.post();
    }
    Query.setRecNo(atual);
}

void TF_PesquisaGlobal5Report::b_SelecionarTodosClick(QObject*) { marca(Marca::Todos); }

void TF_PesquisaGlobal5Report::b_DesmarcarTodosClick(QObject*) { marca(Marca::Nenhum); }

void TF_PesquisaGlobal5Report::b_InverterSelecaoClick(QObject*) { marca(Marca::Inverte); }

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1DblClick(QObject*) {
    // The double-clicked row is marked and then accepted together with those already ticked: with
    // two marked rows, double-clicking a third returns three values.
    if (multipla_ && Query.active() && !Query.isEmpty()) {
        Query.edit();
        Query.fieldByName("SEL").setAsString("1");
        Query.post();
    }
    B_OK->Click();
}

void TF_PesquisaGlobal5Report::cxGrid1DBTableView1CustomDrawCell(ui::TableView*, int Row, ui::TableColumn*,
                                                                 ui::CellStyle& Style) {
    // The focused row keeps its own colours, even when inactive. For the others the flag decides:
    // null or anything but "1" is drawn in red.
    if (Style.focused) {
        Style.background = kCorLinhaFocada;
        Style.foreground = ui::colors::white;
        return;
    }
    Style.foreground = ui::colors::black;
    if (pnlAtivo->isVisibleTo(this) && !campoAtivo_.isEmpty()) {
        const db::Value ativo = cxGrid1DBTableView1->rowValue(Row, campoAtivo_);
        if (ativo.isNull() || ativo.asString() != "1") Style.foreground = QColor(Qt::red);
    }
}

}  // namespace vorna::framework
