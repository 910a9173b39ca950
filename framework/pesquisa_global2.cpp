/*
 * Shows the rows of a caller's statement and lets the user pick one. Open loads the inherited
 * Query with the wrapped statement, prepares the search controls and leaves the choice and its
 * result to escolhe. While the dialog is up, the search button rewrites the condition in that same
 * Query and reopens it, and a title click re-orders it. Double click and Enter in the grid both go
 * through B_OK, so there is one way to accept.
 */
#include "framework/pesquisa_global2.h"

#include "framework/pesquisa_sql.h"

#include "platform/ui/controls/speed_button.h"
#include "platform/ui/modal_result.h"

namespace vorna::framework {

TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget* parent) : TF_PesquisaBase(operadoresPesquisa2(), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    setKeyPreview(true);
    setPosition(ui::FormPosition::ScreenCenter);
    addTabela();

    B_Pesquisa = new ui::SpeedButton(Panel1);
    B_Pesquisa->setObjectName(QStringLiteral("B_Pesquisa"));
    ui::applyToolButtonStyle(B_Pesquisa);
    B_Pesquisa->setGlyph(ui::glyphIcon(ui::Glyph::Find));
    B_Pesquisa->setGeometry(462, 4, 90, 25);

    DBGrid1 = addGrade();
    PopupMenu2->attachTo(Panel1);

    B_Pesquisa->OnClick.bind(this, &TF_PesquisaGlobal2::B_PesquisaClick);
    setBusca(B_Pesquisa, DBGrid1, false);
    DBGrid1->OnDblClick.bind(this, &TF_PesquisaGlobal2::DBGrid1DblClick);
    DBGrid1->OnTitleClick.bind(this, &TF_PesquisaGlobal2::DBGrid1TitleClick);
    OnShow.bind(this, &TF_PesquisaGlobal2::FormShow);
    OnKeyDown.bind(this, &TF_PesquisaGlobal2::FormKeyDown);

    retranslateUi();
}

void TF_PesquisaGlobal2::retranslateUi() {
    TF_PesquisaBase::retranslateUi();
    B_Pesquisa->setText(textoPesquisa("&Pesquisar"));
    Pesquisar1->setText(textoPesquisa("&Pesquisar"));
    Localizar1->setText(textoPesquisa("&Localizar"));
}

db::Value TF_PesquisaGlobal2::Open(std::string_view SQL, int ResultField, int DefaultField, int DefaultOperator,
                                   pgStyle Style) {
    // Closes the query on every way out, exceptions included. The return value is built before
    // this destructor runs, so escolhe still reads an open query.
    struct Closer {
        db::Query& query;
        ~Closer() { query.close(); }
    } closer{Query};

    Query.close();
    Query.sql().setText(module_sql::pesquisaSql(SQL));
    Query.open();

    aplicaEstilo(Style, nullptr);
    if (Style == pgWordSearch) {
        preencheColunas();
        // Callers count from 1 and the combo boxes from 0: DefaultField 2 selects index 1.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    return escolhe(ResultField);
}

void TF_PesquisaGlobal2::DBGrid1DblClick(QObject*) { B_OK->Click(); }



void TF_PesquisaGlobal2::FormShow(QObject*) {
    if (Word_Search->isVisible() && Word_Search->isEnabled()) {
        Word_Search->setFocus();
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus();
    }
}

// Enter accepts only while the grid has the focus. Key is zeroed first so that the keystroke is
// not handled a second time.
void TF_PesquisaGlobal2::FormKeyDown(QObject*, int& Key, Qt::KeyboardModifiers) {
    if ((Key == Qt::Key_Return || Key == Qt::Key_Enter) && DBGrid1->hasFocus()) {
        Key = 0;
        B_OK->Click();
    }
}

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*) {
    CursorEspera cursor;
    aplicaCondicao(Query, ComboBox1->currentText(), modoCaixa(), operadorEscolhido(), Word_Search->text());
    Query.open();
}

void TF_PesquisaGlobal2::DBGrid1TitleClick(ui::DBGridColumn* Column) { reordena(Column->fieldName()); }

}  // namespace vorna::framework
