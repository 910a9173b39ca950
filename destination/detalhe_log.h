#pragma once
// TF_DestinoAbateDetalheLog: the recorded changes of an origin's control-point
// identifications, listed and printed. It reads the list form's current row.
#include "framework/c_form5.h"
#include "platform/db/dataset/query.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/report/report.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_grid.h"

#include <memory>

namespace vorna::destination {

class TF_DestinoAbateDetalheLog : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    // `lista`: the list form's dataset (ID_DESTINO_ABATE, SIGLA, DESCRICAO).
    explicit TF_DestinoAbateDetalheLog(const db::DataSet* lista, QWidget* parent = nullptr);
    ~TF_DestinoAbateDetalheLog() override;

    ui::SpeedButton* SpeedButton1;  // "&Imprimir"
    db::Query qryLogs{"qryLogs", "Data_Base"};
    ui::DataSource* dsLogs;
    ui::DBGrid* grdLogs;

    std::unique_ptr<report::Report> ppReport1;
    report::Image* ppImage1;
    report::Label* ppLabelProcedencia;
    report::Label* ppLabelUsuario;

    void FormShow(QObject* Sender);
    void SpeedButton1Click(QObject* Sender);
    void ppReport1BeforePrint();

protected:
    void retranslateUi() override;

private:
    void criaRelatorio();
    QString textoLista(const char* campo) const;

    const db::DataSet* lista_;
    report::Label* ppTitulo_ = nullptr;
    report::Label* ppProcedencia_ = nullptr;
    std::vector<report::Label*> ppColunas_;
    report::Label* ppEmissao_ = nullptr;
    report::Label* ppPagina_ = nullptr;
};

// qryPontoControle/updPontoControle: each edited identification is written
// when its row is posted, outside the save of the origin.
void configuraPontoControle(db::Query& query, db::UpdateSQL& update);

// "&Log Ponto Controle": the log form as F_DestinoAbateDetalheLog, modal,
// released when it closes (also after an error).
void b_logClick(const db::DataSet* lista, QWidget* owner);

}  // namespace vorna::destination
