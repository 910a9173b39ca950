/*
 * Runs a modal editor for one record of a list's query. An entry method stores the query in
 * MainTable, sets modo_, usually puts the row in insert or edit state through the virtual Novo or
 * Altera, and waits in showModal. The save commands go through ExecutaOnExit to Grava, which
 * posts, applies the cached update and calls OnCommit in one transaction, and clears the cache
 * last. modo_ is the shared guard that saving and the closing question consult. Read-only mode
 * records the controls it disables in SavedObjects, and the next NovoRegistro gives their states
 * back.
 */
#include "framework/detail_grid5.h"

#include "framework/ajuda.h"
#include "framework/preferencias_lista.h"
#include "framework/template_sql.h"
#include "framework/templates_i18n.h"
#include "framework/vitima_do_servidor.h"
#include "platform/db/dataset/database.h"
#include "platform/db/dataset/update_sql.h"
#include "platform/db/error.h"
#include "platform/ui/abort.h"
#include "platform/ui/data/db_controls.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/messages.h"
#include "datamodule/shared_routines.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHideEvent>

#include <stdexcept>

namespace vorna::framework {

namespace {

// The context is spelled out, so the lookup finds the template's texts whichever derived form is
// running.
QString tx(const char* text) { return QCoreApplication::translate("TF_DetailGrid5", text); }

// Qt stacks override cursors, so each push needs one pop. The destructor pops also when a
// statement throws, and copying is barred because a copy would pop a second time.
struct HourGlass {
    HourGlass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~HourGlass() { QApplication::restoreOverrideCursor(); }
    HourGlass(const HourGlass&) = delete;
    HourGlass& operator=(const HourGlass&) = delete;
};

// Compares the meta-object itself, where qobject_cast would accept derived classes too. A subclass
// with its own Q_OBJECT is therefore left alone by the read-only sweep in FormActivate.
bool isExactly(const QObject* object, const QMetaObject& meta) { return object->metaObject() == &meta; }

// isVisible also needs every parent on screen, so a control on a hidden page is refused and the
// focus is not sent there.
bool canFocus(const QWidget* control) {
    return control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus;
}

}  // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : TF_Global_Form5(parent) {
    useTemplateTranslations();
    setObjectName(QStringLiteral("F_DetailGrid5"));
    // It opens at its design size and may grow or be maximised, never shrink
    // below it; the size the user leaves it at is theirs the next time.
    setBorderStyle(ui::BorderStyle::Sizeable);
    setBorderIcons(ui::biSystemMenu | ui::biMinimize | ui::biMaximize);
    setPosition(ui::FormPosition::ScreenCenter);
    setKeyPreview(true);

    Template_Separator1 = ToolBar1->addSeparator(QStringLiteral("Template_Separator1"), 5);
    B_Novo = ToolBar1->addButton(QStringLiteral("B_Novo"), QString(), QString(), ui::Glyph::New);
    B_Grava = ToolBar1->addButton(QStringLiteral("B_Grava"), QString(), QString(), ui::Glyph::Save);
    Template_Separator2 = ToolBar1->addDivider(QStringLiteral("Template_Separator2"), 8);
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QString(), QString(), ui::Glyph::Exit);

    PopupMenu1 = new ui::PopupMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = PopupMenu1->addItem(QStringLiteral("Novo1"), QString(), 45);
    Grava1 = PopupMenu1->addItem(QStringLiteral("Grava1"), QString(), 16467);
    N1 = PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    Sair1 = PopupMenu1->addItem(QStringLiteral("Sair1"), QString(), 27);
    setPopupMenu(PopupMenu1);

    PopupMenu2 = new ui::PopupMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = PopupMenu2->addItem(QStringLiteral("Adiciona1"), QString(), 45);
    Modifica1 = PopupMenu2->addItem(QStringLiteral("Modifica1"), QString(), 13);
    Exclui1 = PopupMenu2->addItem(QStringLiteral("Exclui1"), QString(), 16430);

    OnActivate.bind(this, &TF_DetailGrid5::FormActivate);
    OnClose.bind(this, &TF_DetailGrid5::FormClose);
    OnCreate.bind(this, &TF_DetailGrid5::FormCreate);
    OnKeyPress.bind(this, &TF_DetailGrid5::FormKeyPress);
    OnShow.bind(this, &TF_DetailGrid5::FormShow);
    B_Novo->OnClick.bind(this, &TF_DetailGrid5::B_NovoClick);
    B_Grava->OnClick.bind(this, &TF_DetailGrid5::B_GravaClick);
    B_Sair->OnClick.bind(this, &TF_DetailGrid5::B_SairClick);
    Novo1->OnClick.bind(this, &TF_DetailGrid5::Novo1Click);
    Grava1->OnClick.bind(this, &TF_DetailGrid5::Grava1Click);
    Sair1->OnClick.bind(this, &TF_DetailGrid5::Sair1Click);

    // Inside a constructor the virtual call reaches this class's version, not an override, so a
    // derived form has to fill in its own texts.
    retranslateUi();
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

QString TF_DetailGrid5::IDS_0() { return tx("Deseja excluir registro?"); }
QString TF_DetailGrid5::IDS_1() { return tx("Dados alterados. Deseja gravar o registro?"); }
QString TF_DetailGrid5::IDS_Conflito() {
    return tx("Este registro foi alterado ou excluído por outro usuário desde que foi lido; nada foi gravado.\n\n"
              "Deseja recarregá-lo? As alterações feitas nesta tela serão descartadas.");
}

void TF_DetailGrid5::retranslateUi() {
    B_Novo->setText(tx("&Novo"));
    B_Novo->setHint(tx("Gravar e inserir um registro"));
    B_Grava->setText(tx("&Grava"));
    B_Grava->setHint(tx("Gravar e fechar a tela"));
    B_Sair->setText(tx("&Sair"));
    B_Sair->setHint(tx("Fechar a janela"));
    Novo1->setText(tx("&Novo"));
    Grava1->setText(tx("&Grava"));
    Sair1->setText(tx("&Sair"));
    Adiciona1->setText(tx("&Adiciona"));
    Modifica1->setText(tx("&Modifica"));
    Exclui1->setText(tx("&Exclui"));
}

void TF_DetailGrid5::FormCreate(QObject*) {
    // Calling an empty std::function throws; this no-op lets Grava and ExcluiRegistro call the
    // hook without testing it.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    if (!FirstTabField) FirstTabField = activeControl();
}

void TF_DetailGrid5::FormShow(QObject*) {
    if (!tamanhoLido_) {
        tamanhoLido_ = true;
        // Noted before the remembered geometry is put on, while the size is still the design's.
        // esqueceTamanho later reads the design back from this minimum.
        setMinimumSize(size());
        const QByteArray janela = preferenciasDe(*this)->le().janela;
        if (!janela.isEmpty()) restoreGeometry(janela);
    }
    if (canFocus(FirstTabField)) FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::lerDireitos() {
    // The qualification selects the free function; the bare name would mean this member.
    const Direitos rights = framework::lerDireitos();
    NO_Insert = rights.NO_Insert;
    NO_Update = rights.NO_Update;
    NO_Delete = rights.NO_Delete;
}

void TF_DetailGrid5::NovoRegistro(db::Query* MTable) {
    MainTable = MTable;
    lerDireitos();
    // Undoes an earlier read-only showing. Entry 0 holds only the show handler, so controls start
    // at 1: with three recorded the count is 4 and the loop visits 1 to 3.
    if (SavedObjectsCount > 0) {
        OnShow = SavedObjects[0].OnShow;
        for (int i = 1; i < SavedObjectsCount; ++i) {
            TSavedObject& saved = SavedObjects[static_cast<std::size_t>(i)];
            if (!saved.SavedObject) continue;  // gone since
            if (saved.SavedClass == QLatin1String("TSpeedButton") || saved.SavedClass == QLatin1String("TMenuItem")) {
                if (auto* widget = qobject_cast<QWidget*>(saved.SavedObject)) widget->setEnabled(saved.Enabled);
                else if (auto* action = qobject_cast<QAction*>(saved.SavedObject)) action->setEnabled(saved.Enabled);
            } else if (saved.SavedClass == QLatin1String("TDBGrid")) {
                // The cast relies on FormActivate writing this class name only after an exact type
                // match.
                static_cast<ui::DBGrid*>(saved.SavedObject.data())->setReadOnly(saved.ReadOnly);
            }
        }
    }
    // Zero tells FormActivate that nothing is recorded, so the next read-only showing notes fresh
    // states.
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    modo_ = Modo::Insercao;
    // Must follow the restore, which can bring back an enabled B_Novo or Novo1 regardless of the
    // insert right just read.
    aplicaDireitoDeInclusao();
    Novo();
    showModal();
    // A row still in insert state when the dialog ends was not saved; cancelling keeps the list
    // from being left on it.
    if (MainTable && MainTable->active() && MainTable->editing()) MainTable->cancel();
}

void TF_DetailGrid5::AlteraRegistro(db::Query* MTable) {
    MainTable = MTable;
    lerDireitos();
    // Read-only mode cleared OnShow. A form used again gets it back from entry 0 before it is
    // shown.
    if (!OnShow && SavedObjectsCount > 0) OnShow = SavedObjects[0].OnShow;
    // This only raises the flag; the controls are disabled in FormActivate, once the form is on
    // screen.
    SaveObjectsNow = NO_Update;
    modo_ = NO_Update ? Modo::SomenteLeitura : Modo::Alteracao;
    aplicaDireitoDeInclusao();
    // The row enters edit state in read-only mode too. What prevents a save is modo_, and the
    // cancel after showModal ends the edit.
    Altera();
    showModal();
    if (MainTable && MainTable->active() && MainTable->editing()) MainTable->cancel();
}

void TF_DetailGrid5::aplicaDireitoDeInclusao() {
    B_Novo->setEnabled(!NO_Insert);
    Novo1->setEnabled(!NO_Insert);
}

void TF_DetailGrid5::FormActivate(QObject*) {
    // A window is activated each time it regains the focus. The flag, lowered at the end, makes
    // the sweep run once for each read-only entry.
    if (!SaveObjectsNow) return;
    show();
    raise();
    // Entry 0 is written again on a repeated showing. AlteraRegistro has put the handler back by
    // then, so the same one is stored.
    SavedObjects[0] = TSavedObject{};
    SavedObjects[0].OnShow = OnShow.handler();
    OnShow.clear();
    // A second read-only showing before any new record keeps the first
    // record: the controls are already disabled and the restore must give
    // back the states they had before.
    const bool recorded = SavedObjectsCount > 1;
    if (!recorded) SavedObjectsCount = 1;
    for (QObject* object : findChildren<QObject*>()) {
        TSavedObject entry;
        entry.SavedObject = object;
        // B_Sair is spared here and Sair1 below, so that the form's own exit commands still work.
        if (isExactly(object, ui::SpeedButton::staticMetaObject) && object != B_Sair) {
            auto* button = static_cast<ui::SpeedButton*>(object);
            entry.SavedClass = QStringLiteral("TSpeedButton");
            entry.Enabled = button->isEnabled();
            button->setEnabled(false);
        } else if (isExactly(object, ui::MenuItem::staticMetaObject) && object != Sair1) {
            auto* item = static_cast<ui::MenuItem*>(object);
            entry.SavedClass = QStringLiteral("TMenuItem");
            entry.Enabled = item->isEnabled();
            item->setEnabled(false);
        } else if (isExactly(object, ui::DBGrid::staticMetaObject)) {
            auto* grid = static_cast<ui::DBGrid*>(object);
            entry.SavedClass = QStringLiteral("TDBGrid");
            entry.ReadOnly = grid->readOnly();
            grid->setReadOnly(true);
        } else {
            continue;
        }
        // Room for 512 controls; beyond that they are disabled but not recorded.
        if (!recorded && SavedObjectsCount < static_cast<int>(SavedObjects.size()))
            SavedObjects[static_cast<std::size_t>(SavedObjectsCount++)] = entry;
    }
    SaveObjectsNow = false;
}

void TF_DetailGrid5::inTransaction(const std::function<void()>& fn, const std::function<void()>& onFailure) {
    db::Database& database = MainTable->database();
    // Work joins a transaction that is already open, and the commit or rollback below then ends
    // that one. A caller that started it earlier must expect this.
    if (!database.inTransaction()) database.startTransaction();
    try {
        fn();
        // fn may have ended the transaction itself, hence the test. A commit that throws is
        // handled by the catch like a failure of fn.
        if (database.inTransaction()) database.commit();
    } catch (...) {
        // The first failure is the one shown; one of the rollback is lost.
        try {
            if (database.inTransaction()) database.rollback();
        } catch (...) {
        }
        // Runs after the rollback, when the row can be put right. If onFailure throws, its
        // exception replaces the first one.
        onFailure();
        // The inner handler has ended, so the bare throw sends on the original exception, whose
        // type and category Grava needs to tell a conflict from other errors.
        throw;
    }
}

void TF_DetailGrid5::ExcluiRegistro(db::Query* MTable, bool Pergunta, int Retorno) {
    // With Pergunta the incoming Retorno is overwritten by the user's answer. Without it the
    // caller's value decides: 6 deletes at once, another number does nothing.
    if (Pergunta) Retorno = ui::messages().askYesNo(IDS_0());
    if (Retorno != ui::mrYes) return;
    MainTable = MTable;
    inTransaction(
        [this] {
            MainTable->deleteRecord();
            MainTable->applyUpdates();
            OnCommit(true);
        },
        [this] { Cancela(); });
    // The cache is cleared only after the commit, so that a failed delete can still be taken back
    // by Cancela.
    MainTable->commitUpdates();
}

void TF_DetailGrid5::ConsultaRegistro(db::Query* MTable) {
    MainTable = MTable;
    const bool grava = B_Grava->isEnabled();
    const bool novo = B_Novo->isEnabled();
    const bool grava1 = Grava1->isEnabled();
    const bool novo1 = Novo1->isEnabled();
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    // Puts the four commands back on every way out, an exception included. It restores the states
    // read above rather than enabling them, so a B_Novo that was disabled stays disabled.
    struct Restore {
        TF_DetailGrid5* form;
        bool grava, novo, grava1, novo1;
        ~Restore() {
            form->B_Grava->setEnabled(grava);
            form->B_Novo->setEnabled(novo);
            form->Grava1->setEnabled(grava1);
            form->Novo1->setEnabled(novo1);
        }
    } restore{this, grava, novo, grava1, novo1};
    modo_ = Modo::Consulta;
    showModal();
    // What was typed while viewing is dropped, never saved.
    if (MainTable && MainTable->active() && MainTable->editing()) MainTable->cancel();
}

void TF_DetailGrid5::Novo() { MainTable->insert(); }

void TF_DetailGrid5::Altera() { MainTable->edit(); }

namespace {

// A save the server chose as a victim runs again a few times before the user
// hears of it.
constexpr int kSaveAttempts = 3;

}  // namespace

void TF_DetailGrid5::Grava() {
    if (!gravaPermitida()) ui::abort();
    // The loop ends by break, throw or abort. With three attempts allowed, a victim error on the
    // first or second goes round again; on the third the test fails and the error goes on to the
    // checks below it.
    for (int attempt = 1;; ++attempt) {
        try {
            // A failed attempt has already posted the row, so the failure step calls Altera to
            // return it to edit state: the next attempt posts it again, and the user can go on
            // typing.
            inTransaction(
                [this] {
                    // The whole sequence is repeated on a retry, so OnCommit must bear being
                    // called more than once for one save and should not count on its earlier
                    // effects outside the database.
                    MainTable->post();
                    MainTable->applyUpdates();
                    OnCommit(false);
                },
                [this] { Altera(); });
            break;
        } catch (const db::DbError& e) {
            if (servidorEscolheuEstaGravacao(e) && attempt < kSaveAttempts) continue;
            if (e.category() != db::ErrorCategory::Conflict) throw;
            // Nothing was written and the user's edit is still on screen: the
            // user chooses between it and what the other user stored.
            if (ui::messages().askYesNo(IDS_Conflito()) == ui::mrYes) {
                // A reloaded row goes straight back to edit state so the form stays usable. A
                // record that is no longer found leaves nothing to edit, so the form closes.
                if (RecarregaRegistro()) Altera();
                else close();
            }
            // The save did not happen, whatever was answered. Leaving by exception stops the
            // callers: B_NovoClick must not start a new row, nor B_GravaClick go on to close.
            ui::abort();
        }
    }
    MainTable->commitUpdates();
}

bool TF_DetailGrid5::RecarregaRegistro() {
    // The edit and the cached changes are dropped before the key is read, so the search uses the
    // stored key and not one the user typed.
    if (MainTable->editing()) MainTable->cancel();
    MainTable->cancelUpdates();
    // The values are copied here because closing the query takes the current row away.
    std::vector<std::pair<std::string, db::Value>> key;
    if (db::UpdateSQL* update = MainTable->updateObject())
        for (const std::string& name : update->keyFields())
            if (db::Field* field = MainTable->findField(name)) key.emplace_back(field->fieldName(), field->value());
    MainTable->close();
    MainTable->open();
    // Without an update object, or when none of its key fields is found, key stays empty and the
    // answer is false, which makes Grava close the form.
    return !key.empty() && MainTable->locate(key.front().first, key.front().second);
}

void TF_DetailGrid5::Cancela() { MainTable->cancelUpdates(); }

void TF_DetailGrid5::ExecutaOnExit() {
    QWidget* focused = activeControl();
    auto* edit = qobject_cast<ui::DBEdit*>(focused);
    ui::Event<QObject*>::Handler exitHandler;
    // The handler is taken off while the focus leaves and called by hand at the end. It thus runs
    // once, and an exception from it reaches the caller instead of being thrown inside the focus
    // change.
    if (edit) {
        exitHandler = edit->OnExit.handler();
        edit->OnExit.clear();
    }
    QPointer<QWidget> control(focused);
    // Gives the handler and the focus back on every way out, a refused value included. The
    // QPointer guards against a control destroyed meanwhile; edit is the same object, so it is not
    // touched then either.
    struct GiveBack {
        QPointer<QWidget>& control;
        ui::DBEdit* edit;
        ui::Event<QObject*>::Handler& handler;
        ~GiveBack() {
            if (!control) return;
            if (edit) edit->OnExit = handler;
            if (canFocus(control)) control->setFocus(Qt::OtherFocusReason);
        }
    } giveBack{control, edit, exitHandler};
    setActiveControl(nullptr);
    if (edit && exitHandler) exitHandler(edit);
}

void TF_DetailGrid5::CliqueTitulo(ui::DBGridColumn* Column) {
    HourGlass wait;
    // The cast gives null for a missing dataset as well as for one that is not a query, so both
    // end in the exception.
    auto* query = dynamic_cast<db::Query*>(Column->grid()->dataSet());
    if (!query) throw std::runtime_error("A coluna não mostra uma consulta");
    const std::string field = Column->fieldName().toStdString();
    // No direction is passed or remembered, so a second click asks for the same order, unlike the
    // title click of TF_EntryGrid5.
    replaceOrderBy(query->sql(), orderByLine(field, sortsAsText(*query, field)), WhereMarkerRule::WhenNoOrderBy);
    query->open();
}

void TF_DetailGrid5::FormClose(QObject*, ui::CloseAction& Action) {
    // Only the modes that can save ask: a user without update right who
    // inserts is asked like anyone else before the typed record is dropped.
    if (!MainTable || !gravaPermitida()) return;
    // A value its field refuses (after its message) is an unsaved change the
    // user may still drop: the question below decides, never the field.
    bool recusado = false;
    if (MainTable->active() && MainTable->editing()) {
        try {
            ExecutaOnExit();
        } catch (const ui::Abort&) {
            recusado = true;
        }
        // A text its field could not take ("abc" in a number) stays on screen.
        if (auto* edit = qobject_cast<ui::DBEdit*>(focusWidget()); edit && edit->textRefused()) recusado = true;
    }
    if (!MainTable->cachedUpdates()) return;
    // Any one of four signs leads to the question: a refused value, cached updates pending, a
    // changed row, or changes a derived form reports beside the row.
    if (!recusado && !MainTable->updatesPending() && !plugin::registroAlterado(MainTable) && !alteracoesForaDaLinha())
        return;
    switch (ui::messages().askYesNoCancel(IDS_1())) {
        case ui::mrYes:
            if (recusado) ui::abort();  // nothing to save until the value is corrected
            Grava();
            break;
        // Empties the update cache; a row still in edit state is cancelled by the entry method
        // after showModal returns.
        case ui::mrNo: Cancela(); break;
        default: Action = ui::CloseAction::None; break;
    }
}

void TF_DetailGrid5::hideEvent(QHideEvent* event) {
    TF_Global_Form5::hideEvent(event);
    // A spontaneous hide comes from the window system, such as minimising. Before the first
    // FormShow the geometry is not yet the user's, so it is not stored either.
    if (event->spontaneous() || !tamanhoLido_) return;
    const std::unique_ptr<ArquivoPreferencias> arquivo = preferenciasDe(*this);
    // Read first and written back with only the geometry changed, so the other stored preferences
    // survive.
    PreferenciasLista p = arquivo->le();
    p.janela = saveGeometry();
    arquivo->grava(p);
}

void TF_DetailGrid5::esqueceTamanho() {
    preferenciasDe(*this)->esquece();
    if (!tamanhoLido_) return;  // never shown: the design comes at the first show
    if (isMaximized()) showNormal();
    resize(minimumSize());  // the design, noted at the first show
}

void TF_DetailGrid5::FormKeyPress(QObject*, QChar& Key) { ui::enterMovesFocus(*this, Key, ui::MemoEnter::BreaksLine); }

void TF_DetailGrid5::B_NovoClick(QObject*) {
    if (!gravaPermitida() || NO_Insert) ui::abort();
    // Each step throws on failure, so the order protects the record: the focused value is written,
    // the row is saved, and only then does a new one begin.
    ExecutaOnExit();
    Grava();
    Novo();
    // The window is already on screen, so the show event is raised by hand to let a derived form
    // prepare the new row. The sender is B_Novo here, not the form.
    OnShow(B_Novo);
}

void TF_DetailGrid5::B_GravaClick(QObject*) {
    if (!gravaPermitida()) ui::abort();
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick(QObject*) { close(); }

void TF_DetailGrid5::Novo1Click(QObject*) { B_Novo->Click(); }
void TF_DetailGrid5::Grava1Click(QObject*) { B_Grava->Click(); }
void TF_DetailGrid5::Sair1Click(QObject*) { B_Sair->Click(); }

void TF_DetailGrid5::ajuda(AjudaTela& a) const {
    TF_Global_Form5::ajuda(a);
    // An override calls this first and can then assign its own purpose over the general one; a
    // purpose already set is kept.
    if (a.finalidade.isEmpty())
        a.finalidade = textoAjuda("Mostra e edita um registro da lista.");
    a.atalhos.emplace_back(QStringLiteral("Ctrl+S"), textoAjuda("Grava o registro e fecha a tela."));
    a.atalhos.emplace_back(QStringLiteral("Insert"), textoAjuda("Grava o registro e começa um novo."));
    a.atalhos.emplace_back(QStringLiteral("Escape"),
                           textoAjuda("Fecha a tela; havendo alterações, pergunta se devem ser gravadas. Na célula "
                                      "de uma grade, desfaz só a edição da célula."));
    a.atalhos.emplace_back(QStringLiteral("Enter"), textoAjuda("Passa ao campo seguinte."));
    a.atalhos.emplace_back(QStringLiteral("Ctrl+Tab, Ctrl+PgDn"), textoAjuda("Próxima página."));
    a.atalhos.emplace_back(QStringLiteral("Ctrl+Shift+Tab, Ctrl+PgUp"), textoAjuda("Página anterior."));
    a.atalhos.emplace_back(textoAjuda("Alt+letra sublinhada"),
                           textoAjuda("Abre a página ou vai ao campo dessa letra, de qualquer campo."));
}

}  // namespace vorna::framework
