#pragma once
// The lookup dialog with multiple selection and an active/inactive filter:
// the caller fills parametrosPesquisa, Open returns the chosen values as text.
#include "framework/pesquisa_base.h"

#include "platform/ui/grid/table_view.h"

#include <QCheckBox>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace vorna::framework {

struct TParametrosPesquisa {
    QString Sql;
    QVariant ResultField = 1;
    QVariant DefaultField = 2;
    QVariant DefaultOperator = 3;
    // The column holding an active flag.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    bool utilizaMultiplasSelecao = false;
};

class TF_PesquisaGlobal5Report : public TF_PesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget* parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    // The values of the chosen rows; none when the dialog closed other than
    // with OK. The parameters are reset to their defaults afterwards (also
    // when Open fails).
    std::optional<QStringList> Open();

    ui::SpeedButton* B_Localiza;
    ui::TableView* cxGrid1DBTableView1;
    ui::TableColumn* grdColunSelecionado;
    ui::TableColumn* grdAtivo;
    ui::Panel* pnlAtivo;
    QCheckBox* chkAtivos;
    QCheckBox* chkInativos;
    ui::Panel* pnlMultiplasSelecao;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    ui::SpeedButton* b_InverterSelecao;

    void resetParametros();

    void FormShow(QObject* Sender);
    void B_LocalizaClick(QObject* Sender);
    void chkAtivosClick(QObject* Sender);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    void cxGrid1DBTableView1DblClick(QObject* Sender);
    void cxGrid1DBTableView1CustomDrawCell(ui::TableView* Sender, int Row, ui::TableColumn* Column,
                                           ui::CellStyle& Style);

    // The active-flag column in use ("" when none).
    const QString& campoAtivo() const { return campoAtivo_; }

protected:
    void retranslateUi() override;

private:
    enum class Marca { Todos, Nenhum, Inverte };
    void marca(Marca marca);

    QString campoAtivo_;
    bool multipla_ = false;
};

// The focused row's background (the designed colour 6956042).
inline const QColor kCorLinhaFocada{0x0A, 0x24, 0x6A};

extern TF_PesquisaGlobal5Report* F_PesquisaGlobal5Report;

}  // namespace vorna::framework
