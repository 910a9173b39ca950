#pragma once
// The lookup dialog every business form uses to pick a code: the caller's
// statement becomes a subquery, a typed word narrows it, a title click
// re-orders it, and Open returns one column of the chosen row.
#include "framework/pesquisa_base.h"

#include "platform/db/value.h"
#include "platform/ui/data/db_grid.h"

#include <string_view>

namespace vorna::framework {

class TF_PesquisaGlobal5 : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* parent = nullptr);

    // ResultField, DefaultField and DefaultOperator count from 1. The value
    // of column ResultField of the current row when the dialog closed with
    // OK; null when it closed any other way.
    db::Value Open(std::string_view SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                   std::string_view OrderField = {});

    ui::SpeedButton* B_Localiza;
    ui::DBGrid* DBGrid1;

    void DBGrid1DblClick(QObject* Sender);
    void Pesquisar1Click(QObject* Sender);
    void Localizar1Click(QObject* Sender);
    void Word_SearchChange(QObject* Sender);
    void Word_SearchKeyDown(QObject* Sender, int& Key);
    void FormShow(QObject* Sender);
    void DBGrid1TitleClick(ui::DBGridColumn* Column);
    void B_LocalizaClick(QObject* Sender);
    void QueryAfterOpen(db::DataSet& DataSet);

protected:
    void retranslateUi() override;
};

// The module-wide instance, created at load (owner: the application object).
extern TF_PesquisaGlobal5* F_PesquisaGlobal5;

}  // namespace vorna::framework
