#pragma once
// The accounting-posting inconsistencies that the online posting collected
// when a save failed: listed in a grid and printed as a one-table listing.
// The exception handler creates, shows and releases it; it edits nothing.
#include "framework/c_form5.h"

#include "platform/db/dataset/query.h"
#include "platform/report/report.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/grid/table_view.h"

#include <QString>

namespace vorna::reports {

class TF_ProcessarContabilizacaoInconsistencia : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    // Printed in the report's header.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    db::Query Q_Inconsistencia;
    ui::DataSource* DS_Inconsistencia;
    ui::TableView* cxGrid1DBTableView1;
    ui::SpeedButton* B_Imprime;
    report::Report Relatorio;
    // The report's data pipeline: the grid's own dataset, in its order.
    db::DataSet* Q_Relatorio;
    // Where the report goes: "Screen" until "&Imprime" switches it to "Printer".
    QString DeviceType = QStringLiteral("Screen");

    // The header's company and period values.
    report::Label* lblEmpresa = nullptr;
    report::Label* lblPeriodo = nullptr;

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);
    void RelatorioBeforePrint(report::Report& Sender);

protected:
    void retranslateUi() override;

private:
    void montaRelatorio();
};

// The instance the exception handler creates and releases.
extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

// The accounting path's report: creates the form into its global variable,
// closes and reopens its query, shows it modally when it has rows, and
// releases it (also when something fails).
void mostraInconsistenciasContabeis();

}  // namespace vorna::reports
