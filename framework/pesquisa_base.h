#pragma once
// What the three lookup dialogs have in common: the tool-bar strip with OK and
// Cancela, the search panel (column, operator, word, case mode), the query on
// "Data_Base" and the two popup menus. Each dialog adds its grid and search
// button.
#include "framework/c_form5.h"
#include "framework/pesquisa_comum.h"

#include "platform/db/dataset/query.h"
#include "platform/db/value.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_grid.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vorna::framework {

class TF_PesquisaBase : public TF_Global_Form5 {
    Q_OBJECT
public:
    TF_PesquisaBase(const QStringList& operadores, QWidget* parent = nullptr);
    ~TF_PesquisaBase() override;

    ui::ToolBar* ToolBar2;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Tabela = nullptr;
    ui::Panel* Panel1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    // Null until built: the form filters the application's events from its
    // base constructor on, and the filter compares against it.
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    db::Query Query;
    ui::DataSource* DataSource1;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Pesquisar1;
    ui::MenuItem* OK1;
    ui::MenuItem* Cancela1;
    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Localizar1;

    // 1 while running in word-search style, 0 otherwise.
    int Tag = 0;

    void B_OKClick(QObject* Sender);
    void B_CancelaClick(QObject* Sender);
    void OK1Click(QObject* Sender);
    void Cancela1Click(QObject* Sender);
    // Run the dialog's search button; Localizar1 then focuses the grid.
    void Pesquisar1Click(QObject* Sender);
    void Localizar1Click(QObject* Sender);
    // The search button is enabled exactly when a word is typed; Enter searches.
    void Word_SearchChange(QObject* Sender);
    void Word_SearchKeyDown(QObject* Sender, int& Key);

    // The case mode the radio buttons choose.
    ModoCaixa modoCaixa() const;
    // The Portuguese caption of the chosen operator.
    QString operadorEscolhido() const;

    // Word_Search's key-down event.
    ui::Event<QObject*, int&> Word_SearchOnKeyDown;

    // The lookup's parts and keys (F1).
    void ajuda(AjudaTela& ajuda) const override;

protected:
    // Appends the hidden "&Tabela" button after the dialog's own buttons.
    void addTabela();
    // The tool-bar search button "&Localizar", disabled until a word is typed.
    ui::SpeedButton* addLocaliza();
    // The texts of that button and of the menu items it shares its action with.
    void retranslateLocaliza(ui::SpeedButton* button);
    // The read-only grid of the query's rows, filling the form, with the grid's menu.
    ui::DBGrid* addGrade();
    // The search button and grid the menu items work on; with followsWord the
    // word box enables the button and Enter in it searches.
    void setBusca(ui::SpeedButton* button, QWidget* grid, bool followsWord);
    // Fills ComboBox1 with the open query's column names.
    void preencheColunas();
    // Shows the search panel (word-search style) or only the rows, sets the tag.
    void aplicaEstilo(pgStyle Style, ui::SpeedButton* botaoPesquisa);
    // Shows the dialog; the value of column ResultField (from 1) of the
    // current row when it closed with OK, null otherwise.
    db::Value escolhe(int ResultField);
    // Re-orders by a column, keeping the search condition.
    void reordena(const QString& campo);
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList operadores_;
    ui::SpeedButton* busca_ = nullptr;
    QWidget* grade_ = nullptr;
};

}  // namespace vorna::framework
