#pragma once
// The older single-pick lookup dialog: its search button sits in the search
// panel and only reopens the query; Enter in the grid accepts.
#include "framework/pesquisa_base.h"

#include "platform/db/value.h"
#include "platform/ui/data/db_grid.h"

#include <string_view>

namespace vorna::framework {

class TF_PesquisaGlobal2 : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget* parent = nullptr);

    // As TF_PesquisaGlobal5's, without an order field; DefaultOperator 1 is "Contendo".
    db::Value Open(std::string_view SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    ui::SpeedButton* B_Pesquisa;
    ui::DBGrid* DBGrid1;

    void DBGrid1DblClick(QObject* Sender);
    void Pesquisar1Click(QObject* Sender);
    void Localizar1Click(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormKeyDown(QObject* Sender, int& Key, Qt::KeyboardModifiers Shift);
    void DBGrid1TitleClick(ui::DBGridColumn* Column);
    void B_PesquisaClick(QObject* Sender);

protected:
    void retranslateUi() override;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;

}  // namespace vorna::framework
