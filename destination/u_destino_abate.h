#pragma once
// TF_DestinoAbate: the list of destinations and origins, filtered by
// situation and type. New, altered and deleted rows go through its detail
// form; the save rules run as its dataset's events.
#include "destination/save_rules.h"
#include "destination/u_destino_abate_detalhe.h"

#include "framework/entry_grid5.h"
#include "platform/ui/controls/panel.h"
#include "platform/ui/controls/radio_group.h"
#include "platform/ui/data/db_grid.h"

#include <QPointer>

namespace vorna::destination {

class TF_DestinoAbate : public framework::TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_DestinoAbate(QWidget* parent = nullptr);
    ~TF_DestinoAbate() override;

    ui::Panel* Panel1;
    ui::RadioGroup* grbTipo;
    ui::RadioGroup* rdgSituacao;
    ui::DBGrid* DBGrid1;

    // The detail form this list created (also F_DestinoAbateDetalhe while it is the newest).
    TF_DestinoAbateDetalhe* detalhe() const { return detalhe_; }

    void DBGrid1DblClick(QObject* Sender);
    void MainTableAfterInsert(db::DataSet& DataSet);
    void B_PrintClick(QObject* Sender);
    void FormCreate(QObject* Sender);
    void FormDestroy(QObject* Sender);
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender);
    void B_ExcluiClick(QObject* Sender);
    void MainTableBeforePost(db::DataSet& DataSet);
    void MainTableAfterOpen(db::DataSet& DataSet);
    void MainTableAfterPost(db::DataSet& DataSet);
    void MainTableBeforeDelete(db::DataSet& DataSet);
    void rdgSituacaoClick(QObject* Sender);
    void FormShow(QObject* Sender);
    void grbTipoClick(QObject* Sender);
    void gerarSiglasPontoRastreabilidade(double idDestinoAbate);
    bool validaColunaClassificacaoChile(const QString& pString);

    // What the registry and its choices are for (F1).
    void ajuda(framework::AjudaTela& ajuda) const override;

protected:
    void retranslateUi() override;

private:
    // rdgSituacaoClick in two halves around the open of MainTable: the
    // parameters and the description's width before it, the columns after.
    void preparaSituacao();
    void mostraSituacao();
    // Texts are set once the controls exist (a language change may come earlier).
    bool construido_ = false;
    QPointer<TF_DestinoAbateDetalhe> detalhe_;
    db::Value idNovo_;  // the key the last insert took
};

// The newest list form and its detail form.
extern QPointer<TF_DestinoAbate> F_DestinoAbate;
extern QPointer<TF_DestinoAbateDetalhe> F_DestinoAbateDetalhe;

}  // namespace vorna::destination
