#pragma once
// The detail template: a modal form that edits one record of a list form's
// main query (cached updates) and saves it in one database transaction:
// post, apply the cached update, OnCommit, commit; on failure roll back and
// put the row back into edit mode. View-only mode (ConsultaRegistro), a
// read-only mode for users without update right, save-and-next ("&Novo") and
// a question about unsaved changes on close.
//
// A derived form, in its constructor: creates its data-aware controls over
// the list's data source (the list form's DS_MainTable, or a source of its
// own over the query given to the entry methods), sets FirstTabField, sets
// OnCommit to write what the row's save needs inside the transaction, and
// rebinds OnShow (calling FormShow first) to prepare a new row. An override
// of retranslateUi calls the template's first.
#include "framework/c_form5.h"
#include "platform/db/dataset/query.h"

#include <QPointer>

#include <array>
#include <functional>

namespace vorna::ui {
class DBGridColumn;
}

namespace vorna::framework {

// A control whose state read-only mode took away (entry 0: the form's show handler).
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;
    bool ReadOnly = false;
    ui::Event<QObject*>::Handler OnShow;
};
using TSavedObjects = std::array<TSavedObject, 513>;

class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    QWidget* Template_Separator1;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    QWidget* Template_Separator2;
    ui::SpeedButton* B_Sair;

    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Grava1;
    QAction* N1;
    ui::MenuItem* Sair1;
    // For the child grids of derived forms; no handlers here.
    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Adiciona1;
    ui::MenuItem* Modifica1;
    ui::MenuItem* Exclui1;

    // The list's main query being edited (set by each entry method).
    db::Query* MainTable = nullptr;
    // Focused when the form is shown.
    QPointer<QWidget> FirstTabField;
    // Runs inside the save or delete transaction after the cached update was
    // applied: false when saving, true when deleting. A failure rolls back.
    std::function<void(bool Deleting)> OnCommit;
    // Companion hook; the template never calls it.
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    // Entry methods, each over the list's main query.
    void NovoRegistro(db::Query* MTable);
    void AlteraRegistro(db::Query* MTable);
    // Only the answer yes (6) deletes; Retorno is the answer when Pergunta is false.
    void ExcluiRegistro(db::Query* MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(db::Query* MTable);

    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    virtual void Cancela();
    // The record as the database holds it now: this workstation's edit
    // dropped, the rows read again, the same record current. False when the
    // record is no longer there.
    bool RecarregaRegistro();
    // Lets the focused data edit write its value and run its exit handler.
    void ExecutaOnExit();
    // Re-orders a child grid's query by the column's field.
    void CliqueTitulo(ui::DBGridColumn* Column);

    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormActivate(QObject* Sender);
    void FormClose(QObject* Sender, ui::CloseAction& Action);
    void FormKeyPress(QObject* Sender, QChar& Key);
    void B_NovoClick(QObject* Sender);
    void B_GravaClick(QObject* Sender);
    void B_SairClick(QObject* Sender);
    void Novo1Click(QObject* Sender);
    void Grava1Click(QObject* Sender);
    void Sair1Click(QObject* Sender);

    // The detail form's keys (F1).
    void ajuda(AjudaTela& ajuda) const override;

    // The translated string table.
    static QString IDS_0();  // "Deseja excluir registro?"
    static QString IDS_1();  // "Dados alterados. Deseja gravar o registro?"
    static QString IDS_Conflito();  // another user changed the record: reload it?

    // Back to the design size, now and in the next runs (the list's
    // "Restaurar o padrão da tela" on the list that opens this form).
    void esqueceTamanho();

    // Read-only mode's record, for a derived form that needs to look.
    int savedObjectsCount() const { return SavedObjectsCount; }

protected:
    void retranslateUi() override;
    void hideEvent(QHideEvent* event) override;
    // Changes the form holds beside MainTable's row (child lists edited in
    // memory until the save): closing asks about them as about the row's.
    virtual bool alteracoesForaDaLinha() const { return false; }
    // The entry method that showed the form lets it save: not viewing, not
    // the read-only mode of a user without update right.
    bool podeGravar() const { return gravaPermitida(); }

private:
    void lerDireitos();
    // Runs fn inside the main query's transaction; rolls back and runs
    // onFailure (then rethrows) when anything in it fails.
    void inTransaction(const std::function<void()>& fn, const std::function<void()>& onFailure);

    // What the entry method that showed the form allows: viewing and the
    // read-only mode of a user without update right never save, whether or
    // not the commands were disabled in time.
    enum class Modo { Insercao, Alteracao, SomenteLeitura, Consulta };
    bool gravaPermitida() const { return modo_ == Modo::Insercao || modo_ == Modo::Alteracao; }
    // "&Novo" and its Insert key follow the insert right at every entry.
    void aplicaDireitoDeInclusao();

    bool tamanhoLido_ = false;  // the user's size put on at the first show
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    Modo modo_ = Modo::Alteracao;
};

}  // namespace vorna::framework
