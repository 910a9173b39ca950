// The "Ponto de Controle 1" page of the detail form: the control-point codes
// of an origin, edited in place, and the button to their change log.
#include "destination/u_destino_abate_detalhe_controls.h"

#include "destination/detalhe_log.h"

#include "platform/ui/grid/table_view.h"

#include <QVBoxLayout>

namespace vorna::destination {

using namespace detalhe;

void TF_DestinoAbateDetalhe::criaAbaPontoControle() {
    tsPontoControle1 = PageControl1->addPage(QStringLiteral("tsPontoControle1"), {});
    configuraPontoControle(qryPontoControle, updPontoControle);
    dsPontoControle = fonteDe(this, "dsPontoControle", &qryPontoControle);
    {
        // Only the identification is edited; each edited row is posted (and
        // written) when its edit ends.
        auto* v = new QVBoxLayout(tsPontoControle1);
        v->setContentsMargins(4, 4, 4, 4);
        lblPontoControleNaoGravado = avisoNaoGravado(tsPontoControle1, "lblPontoControleNaoGravado");
        v->addWidget(lblPontoControleNaoGravado);
        auto* view = cria<ui::TableView>(tsPontoControle1, "cxGridDBTableView1");
        view->setDataSource(dsPontoControle);
        view->setPostOnEditEnd(true);
        view->setTabMovesToNextCell(true);
        view->setColumnAutoWidth(true);
        view->addColumn(QStringLiteral("SIGLA"), {}, 80)->setEditor(ui::ColumnEditor::Label);
        view->addColumn(QStringLiteral("DESCRICAO_SIGLA"), {}, 250)->setEditor(ui::ColumnEditor::Label);
        view->addColumn(QStringLiteral("IDENTIFICACAO_SIGLA"), {}, 250);
        v->addWidget(view);
        grdPontoControle = view;
    }
}

void TF_DestinoAbateDetalhe::b_logClick(QObject*) { destination::b_logClick(MainTable, this); }

}  // namespace vorna::destination
