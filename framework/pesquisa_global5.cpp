/*
 * Runs a lookup over a caller's statement and returns one value of the chosen row. Open wraps the
 * statement, opens it, corrects the ordering for text columns, sets the search defaults and hands
 * over to escolhe. Searches and title clicks then change the SQL of the same Query, and each
 * reopening passes through QueryAfterOpen, which hides the ROWID column again. A search that
 * leaves a single row accepts it without a further click.
 */
#include "framework/pesquisa_global5.h"

#include "framework/pesquisa_sql.h"
#include "framework/template_sql.h"

#include "platform/ui/abort.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/modal_result.h"

namespace vorna::framework {

TF_PesquisaGlobal5* F_PesquisaGlobal5 = nullptr;

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget* parent) : TF_PesquisaBase(operadoresPesquisa5(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    B_Localiza = addLocaliza();
    addTabela();

    DBGrid1 = addGrade();
    PopupMenu2->attachTo(Word_Search);

    B_Localiza->OnClick.bind(this, &TF_PesquisaGlobal5::B_LocalizaClick);
    setBusca(B_Localiza, DBGrid1, true);
    DBGrid1->OnDblClick.bind(this, &TF_PesquisaGlobal5::DBGrid1DblClick);
    DBGrid1->OnTitleClick.bind(this, &TF_PesquisaGlobal5::DBGrid1TitleClick);
    OnShow.bind(this, &TF_PesquisaGlobal5::FormShow);
    Query.afterOpen = [this](db::DataSet& ds) { QueryAfterOpen(ds); };

    retranslateUi();
}

void TF_PesquisaGlobal5::retranslateUi() {
    TF_PesquisaBase::retranslateUi();
    retranslateLocaliza(B_Localiza);
}

db::Value TF_PesquisaGlobal5::Open(std::string_view SQL, int ResultField, int DefaultField, int DefaultOperator,
                                   pgStyle Style, std::string_view OrderField) {
    // The query is closed between calls, also when this one fails.
    struct Closer {
        db::Query& query;
        ~Closer() { query.close(); }
    } closer{Query};

    Query.close();
    const QString order = QString::fromUtf8(OrderField.data(), qsizetype(OrderField.size())).trimmed();
    // An order field made only of blanks is empty after trimming and adds no ORDER BY. Otherwise
    // the name goes between double quotes, so its case has to match the column's.
    Query.sql().setText(module_sql::pesquisaSql(SQL, order.toStdString()));
    Query.open();
    // A text column sorts in the workstation's collation; its type is known
    // once the query is open.
    if (!order.isEmpty() && sortsAsText(Query, order.toStdString())) {
        aplicaOrdem(Query, order);
        Query.open();
    }

    aplicaEstilo(Style, B_Localiza);
    if (Style == pgWordSearch) {
        preencheColunas();
        ComboBox1->setCurrentIndex(DefaultField - 1);
        // The default is selected before ROWID goes, so DefaultField counts ROWID too: with ROWID,
        // CODIGO, NOME a 3 selects NOME, which stays selected when the first entry is removed.
        for (int i = ComboBox1->count() - 1; i >= 0; --i) {
            if (ComboBox1->itemText(i).toUpper() == QLatin1String("ROWID")) {
                ComboBox1->removeItem(i);
                break;
            }
        }
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    return escolhe(ResultField);
}

void TF_PesquisaGlobal5::DBGrid1DblClick(QObject*) { B_OK->Click(); }





void TF_PesquisaGlobal5::FormShow(QObject*) {
    if (Tag == 1) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Only the grid column is hidden. The field stays in the dataset, so field positions still count
// it.
void TF_PesquisaGlobal5::QueryAfterOpen(db::DataSet&) {
    for (int i = 0; i < DBGrid1->columnCount(); ++i) {
        ui::DBGridColumn* column = DBGrid1->column(i);
        if (column->fieldName().toUpper() == QLatin1String("ROWID")) column->setVisible(false);
    }
}

void TF_PesquisaGlobal5::B_LocalizaClick(QObject*) {
    {
        CursorEspera cursor;
        aplicaCondicao(Query, ComboBox1->currentText(), modoCaixa(), operadorEscolhido(), Word_Search->text());
        Query.open();
    }
    // One row is accepted at once; with more, the cursor goes to the first and the handler aborts.
    // With none the dialog just stays open for another word.
    const int rows = Query.recordCount();
    if (rows == 1) {
        B_OK->Click();
    } else if (rows >= 2) {
        Query.first();
        ui::abort();
    }
}

void TF_PesquisaGlobal5::DBGrid1TitleClick(ui::DBGridColumn* Column) { reordena(Column->fieldName()); }

}  // namespace vorna::framework
