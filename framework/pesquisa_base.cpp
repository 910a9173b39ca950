/*
 * The common part of the lookup dialogs: it builds the controls, ties the menu items and word box
 * to a single search button, and returns a column of the row the user picks. A dialog built on it
 * adds its button and grid with addLocaliza and addGrade and hands them to setBusca, which binds
 * the handlers that need them. preencheColunas then offers the open query's columns, aplicaEstilo
 * shows or hides the search panel, and escolhe runs the dialog and reads the result from Query.
 * The search itself belongs to the button passed in; this class supplies its inputs through
 * modoCaixa and operadorEscolhido.
 */
#include "framework/pesquisa_base.h"

#include "framework/ajuda.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/modal_result.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace vorna::framework {

TF_PesquisaBase::TF_PesquisaBase(const QStringList& operadores, QWidget* parent)
    : TF_Global_Form5(parent), Query("Query", "Data_Base"), operadores_(operadores) {
    useDialogTranslations();
    setBorderStyle(ui::BorderStyle::Sizeable);
    setClientSize(560, 380);

    // No second tool bar is created: ToolBar2 is the inherited ToolBar1 under a new object name,
    // so both pointers reach the same widget.
    ToolBar2 = ToolBar1;
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    B_OK = ToolBar2->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"), {}, ui::Glyph::Ok);
    B_Cancela = ToolBar2->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"), {}, ui::Glyph::Cancel);

    Panel1 = new ui::Panel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    ui::setAlign(Panel1, ui::Align::Top, 54);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setGeometry(8, 6, 160, 21);
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->setGeometry(174, 6, 96, 21);
    // Item i of the box is operadores_[i]. retranslateUi and operadorEscolhido rely on this match,
    // so items must not be sorted, inserted or removed on their own.
    for (const QString& op : operadores_) ComboBox2->addItem(op);
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    Word_Search->setGeometry(276, 6, 180, 21);
    // The three buttons share Panel1 as parent, and Qt makes radio buttons of one parent
    // exclusive, so checking one clears the others.
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setGeometry(8, 31, 110, 18);
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioMinuscula->setGeometry(124, 31, 110, 18);
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    RadioIdentico->setGeometry(240, 31, 110, 18);

    DataSource1 = new ui::DataSource(this);
    DataSource1->setObjectName(QStringLiteral("DataSource1"));
    DataSource1->setDataSet(&Query);

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addItem(QStringLiteral("Pesquisar1"), QStringLiteral("&Localizar"), 114);
    PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    OK1 = PopupMenu1->addItem(QStringLiteral("OK1"), QStringLiteral("OK"), 13);
    Cancela1 = PopupMenu1->addItem(QStringLiteral("Cancela1"), QStringLiteral("Cancela"), 27);
    setPopupMenu(PopupMenu1);
    PopupMenu2 = new ui::PopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addItem(QStringLiteral("Localizar1"), QStringLiteral("Localizar"), 13);

    B_OK->OnClick.bind(this, &TF_PesquisaBase::B_OKClick);
    B_Cancela->OnClick.bind(this, &TF_PesquisaBase::B_CancelaClick);
    OK1->OnClick.bind(this, &TF_PesquisaBase::OK1Click);
    Cancela1->OnClick.bind(this, &TF_PesquisaBase::Cancela1Click);
    Word_Search->installEventFilter(this);
}

// Query is a member and is destroyed before the QObject base deletes the child objects.
// DataSource1 is such a child and would otherwise outlive the dataset it points to.
TF_PesquisaBase::~TF_PesquisaBase() {
    // The grid lets go of the dataset before the query goes.
    DataSource1->setDataSet(nullptr);
}

// Optional: B_Tabela stays null in a dialog that does not call this, which is why retranslateUi
// tests it.
void TF_PesquisaBase::addTabela() {
    B_Tabela = ToolBar2->addButton(QStringLiteral("B_Tabela"), QStringLiteral("&Tabela"), {});
    B_Tabela->setVisible(false);
}

ui::SpeedButton* TF_PesquisaBase::addLocaliza() {
    ui::SpeedButton* button = ToolBar2->addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                                  QStringLiteral("Localiza um registro"), ui::Glyph::Find);
    // Word_SearchChange enables it, but that is connected only by setBusca with followsWord;
    // otherwise the dialog has to enable the button itself.
    button->setEnabled(false);
    return button;
}

// retranslateUi of this class does not call this, since it does not know the button; the dialog
// passes it in from its own retranslation.
void TF_PesquisaBase::retranslateLocaliza(ui::SpeedButton* button) {
    button->setText(textoPesquisa("&Localizar"));
    button->setHint(textoPesquisa("Localiza um registro"));
    Pesquisar1->setText(textoPesquisa("&Localizar"));
    Localizar1->setText(textoPesquisa("Localizar"));
}

ui::DBGrid* TF_PesquisaBase::addGrade() {
    auto* grid = new ui::DBGrid(this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setReadOnly(true);
    grid->setDataSource(DataSource1);
    // The last column (the description, as the lookups list code and text)
    // takes the free room rather than cutting its text.
    grid->horizontalHeader()->setStretchLastSection(true);
    ui::setAlign(grid, ui::Align::Client);
    // The grid gets the same menu as the form, so Localizar, OK and Cancela are offered over the
    // rows too.
    PopupMenu1->attachTo(grid);
    return grid;
}

// The click handlers use busca_ and grade_ without a null test. Binding them here, after both are
// set, rather than in the constructor keeps the menu items from running them too early. Call it
// once: a further call with followsWord adds another textChanged connection.
void TF_PesquisaBase::setBusca(ui::SpeedButton* button, QWidget* grid, bool followsWord) {
    busca_ = button;
    grade_ = grid;
    Pesquisar1->OnClick.bind(this, &TF_PesquisaBase::Pesquisar1Click);
    Localizar1->OnClick.bind(this, &TF_PesquisaBase::Localizar1Click);
    if (!followsWord) return;
    Word_SearchOnKeyDown.bind(this, &TF_PesquisaBase::Word_SearchKeyDown);
    connect(Word_Search, &QLineEdit::textChanged, this,
            ui::guarded(this, [this](const QString&) { Word_SearchChange(Word_Search); }));
}

void TF_PesquisaBase::Pesquisar1Click(QObject*) { busca_->Click(); }

void TF_PesquisaBase::Localizar1Click(QObject*) {
    busca_->Click();
    grade_->setFocus();
}

// The raw text is tested, so a single blank enables the button although aparaPalavra later trims
// it to nothing.
void TF_PesquisaBase::Word_SearchChange(QObject*) { busca_->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaBase::Word_SearchKeyDown(QObject*, int& Key) {
    // Return is the main key and Enter the keypad one. Key is left unchanged, so eventFilter still
    // passes the event on.
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) busca_->Click();
}

// Needs Query open, as the names come from its fields. Clearing first keeps a repeated call from
// listing them twice, and the entries follow the field order.
void TF_PesquisaBase::preencheColunas() {
    ComboBox1->clear();
    for (int i = 0; i < Query.fieldCount(); ++i) ComboBox1->addItem(QString::fromStdString(Query.field(i).fieldName()));
}

void TF_PesquisaBase::aplicaEstilo(pgStyle Style, ui::SpeedButton* botaoPesquisa) {
    const bool word = Style == pgWordSearch;
    if (botaoPesquisa) botaoPesquisa->setVisible(word);
    Panel1->setVisible(word);
    // Disabling the menu item as well keeps the search from being started there while the panel
    // with its inputs is hidden.
    Pesquisar1->setEnabled(word);
    Tag = word ? 1 : 0;
}

db::Value TF_PesquisaBase::escolhe(int ResultField) {
    db::Value result;
    // The value is read after the dialog has closed, so Query must still be open and on the chosen
    // row by then. Cancelling, an inactive query or an empty one gives the null result.
    if (showModal() == ui::mrOk && Query.active() && !Query.isEmpty()) {
        // Columns count from 1 for the caller and from 0 in Query: 2 reads field(1). A ResultField
        // of 0 becomes -1 and, like one past the last field, yields null.
        const int column = ResultField - 1;
        if (column >= 0 && column < Query.fieldCount()) result = Query.field(column).value();
    }
    return result;
}

void TF_PesquisaBase::reordena(const QString& campo) {
    // The wait cursor is restored by the destructor, also when open() throws.
    CursorEspera cursor;
    // This closes the query and rewrites its ORDER BY part; the rows come back only with the
    // open() that follows.
    aplicaOrdem(Query, campo);
    Query.open();
}

void TF_PesquisaBase::retranslateUi() {
    setWindowTitle(textoPesquisa("Pesquisa "));
    B_OK->setText(textoPesquisa("&OK"));
    B_Cancela->setText(textoPesquisa("&Cancela"));
    if (B_Tabela) B_Tabela->setText(textoPesquisa("&Tabela"));
    // Changing the texts in place keeps the user's selection, while operadores_ keeps the
    // Portuguese names.
    for (int i = 0; i < ComboBox2->count(); ++i) ComboBox2->setItemText(i, textoOperador(operadores_.at(i)));
    RadioMaiuscula->setText(textoPesquisa("&Maiúsculas"));
    RadioMinuscula->setText(textoPesquisa("Mi&núsculas"));
    RadioIdentico->setText(textoPesquisa("&Idêntico"));
    OK1->setText(textoPesquisa("OK"));
    Cancela1->setText(textoPesquisa("Cancela"));
}

ModoCaixa TF_PesquisaBase::modoCaixa() const {
    if (RadioMinuscula->isChecked()) return ModoCaixa::Minusculas;
    if (RadioIdentico->isChecked()) return ModoCaixa::Identico;
    // Also the answer if no button is checked, matching the default set in the constructor.
    return ModoCaixa::Maiusculas;
}

QString TF_PesquisaBase::operadorEscolhido() const {
    // The Portuguese name is returned, not the translated caption, because Predicado compares with
    // those names. With no current item (index -1) the first operator is used; an empty list gives
    // an empty string, which Predicado turns into "=".
    return operadores_.value(ComboBox2->currentIndex(), operadores_.value(0));
}

void TF_PesquisaBase::B_OKClick(QObject*) { setModalResult(ui::mrOk); }

void TF_PesquisaBase::B_CancelaClick(QObject*) { setModalResult(ui::mrCancel); }

// Going through the button gives the menu item and the button one common path to the modal result.
void TF_PesquisaBase::OK1Click(QObject*) { B_OK->Click(); }

void TF_PesquisaBase::Cancela1Click(QObject*) { B_Cancela->Click(); }

bool TF_PesquisaBase::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Word_Search && event->type() == QEvent::KeyPress) {
        // The handler gets the key code by reference and may set it to 0 to swallow the key;
        // returning true then keeps it from the word box.
        int key = static_cast<QKeyEvent*>(event)->key();
        ui::dispatch(Word_Search, [&] { Word_SearchOnKeyDown(Word_Search, key); });
        if (key == 0) return true;
    }
    return TF_Global_Form5::eventFilter(watched, event);
}

void TF_PesquisaBase::ajuda(AjudaTela& a) const {
    TF_Global_Form5::ajuda(a);
    // The assignment replaces any purpose text set by the base class, whereas the entries below
    // are added to the base's lists.
    a.finalidade = textoAjuda("Procura um registro para o campo: escolha a coluna e o operador, digite o valor e "
                              "procure; escolha a linha e confirme.");
    a.partes.emplace_back(textoAjuda("Maiúsculas, Minúsculas, Idêntico"),
                          textoAjuda("Como o valor digitado se compara ao texto da coluna."));
    a.partes.emplace_back(textoAjuda("Grade"),
                          textoAjuda("Os registros encontrados. Um clique no título de uma coluna ordena por ela."));
    a.atalhos.emplace_back(QStringLiteral("F3"), textoAjuda("Procura com o valor digitado."));
    a.atalhos.emplace_back(QStringLiteral("Enter"), textoAjuda("No valor: procura. Na grade: escolhe o registro."));
    a.atalhos.emplace_back(QStringLiteral("Escape"), textoAjuda("Fecha sem escolher."));
    a.atalhos.emplace_back(textoAjuda("Alt+letra sublinhada"), textoAjuda("O controle dessa letra."));
}

}  // namespace vorna::framework
