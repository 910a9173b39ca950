#pragma once
// TF_DestinoAbateHistorico: who changed what on a destination and when, its
// row and its links, from the host's change log; newest first, printed and
// saved through the list forms' listing.
#include "framework/c_form5.h"
#include "platform/db/dataset/client_dataset.h"
#include "platform/ui/data/data_source.h"
#include "platform/ui/data/db_grid.h"

#include <functional>
#include <map>
#include <optional>

namespace vorna::destination {

// What the detail form says of a logged column: the caption it shows for it,
// and the user's word for a value where the form shows one (a tick, a choice).
// `tabela` is the log's table name without its schema.
struct LegendasHistorico {
    std::function<QString(const QString& tabela, const QString& campo)> campo;
    std::function<std::optional<QString>(const QString& tabela, const QString& campo, const QString& valor)> valor;
};

class TF_DestinoAbateHistorico : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    // `registro`: the destination as its title names it ("SIGLA - DESCRICAO").
    TF_DestinoAbateHistorico(double idDestino, QString registro, LegendasHistorico legendas, QWidget* parent = nullptr);
    ~TF_DestinoAbateHistorico() override;

    ui::SpeedButton* B_Imprimir;
    ui::MenuItem* Imprimir1;
    // One row per logged change, as the grid shows it.
    db::ClientDataSet cdsHistorico{"cdsHistorico"};
    ui::DataSource* dsHistorico;
    ui::DBGrid* grdHistorico;

    void FormShow(QObject* Sender);
    void B_ImprimirClick(QObject* Sender);
    // The log read again, in the current language.
    void carrega();

protected:
    void retranslateUi() override;

private:
    QString oQue(const QString& tabela, const QString& chave, const QString& campo);
    QString valor(const QString& tabela, const QString& campo, const db::Value& valor);
    // The country's or origin's name of a link's id; the id when it is gone.
    QString nomeDoVinculo(const QString& tabela, const QString& campo, const QString& id);

    double idDestino_;
    QString registro_;
    LegendasHistorico legendas_;
    std::map<std::pair<QString, QString>, QString> nomes_;
};

// "&Histórico": the window, modal, released when it closes (also after an error).
void abreHistorico(double idDestino, const QString& registro, LegendasHistorico legendas, QWidget* owner);

}  // namespace vorna::destination
