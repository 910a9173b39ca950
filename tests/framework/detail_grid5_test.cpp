// The detail form template over a scratch table, on both backends: saving
// and deleting in one transaction, the read-only mode and its restore, the
// question about unsaved changes, the view-only mode and the texts.
#include "platform/db/dataset/query.h"
#include "platform/ui/languages.h"
#include "tests/framework/templates_fixture.h"
#include "tests/support/keys.h"

#include "platform/ui/qt_messages.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace vorna::framework::test {
namespace {

// Drives a detail form from the list that opens it. The usual path is to queue a script on modal,
// click a list command, and let the script type, click buttons and check state while the detail
// form is up; the checks after the click see what it left behind. Scripts and message answers have
// to be queued before the click that needs them. Outcomes are read from three places: the recorded
// messages, the MainTable the list shows with its cached updates, and the stored rows returned by
// gravados(). The commit hook OnCommit is the point where tests inject failures into the
// transaction.
class DetailTest : public TemplatesTest {
protected:
    // The list shown on row 2 as the table first held it ("Beta", 10), with
    // no message yet.
    ui::FormPtr<TF_TesteLista> listOnRowTwo() {
        // Looped tests call this once per case, and a case may have saved "Gama" or "Outro" into
        // row 2. Resetting the row before the form is created means the list reads the starting
        // values and not the previous case's result.
        db().execute("UPDATE TESTE_LISTA SET NOME = 'Beta', VALOR = 10 WHERE ID = 2");
        messages.clear();
        auto list = ui::createForm<TF_TesteLista>();
        ui::showActive(*list);
        // Altera works on the current row, so the list has to stand on row 2 before it is handed
        // out. EXPECT is used because the ASSERT macros need a function returning void.
        EXPECT_TRUE(list->MainTable->locate("ID", db::Value(2.0)));
        return list;
    }
};

// Replaces the edit's whole content by key events, as a user would: Ctrl+A selects, Delete clears,
// then the characters arrive one by one. The edit keeps the focus afterwards, so a following click
// on Grava also tests that the form fetches the value still being edited.
void typeInto(QWidget* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// A commit hook that writes to the side table inside the transaction and
// then fails: nothing of it may stay.
std::function<void(bool)> failingCommit(bool onDelete) {
    // The flag is captured by value because the returned hook outlives this call.
    // failingCommit(false) fails on a save and failingCommit(true) on a delete; in the opposite
    // operation the hook only writes its log row.
    return [onDelete](bool deleting) {
        db::Query q({}, "Data_Base");
        q.sql().setText("INSERT INTO TESTE_LOG (TEXTO) VALUES ('meio caminho')");
        q.execSQL();
        // The throw comes after the insert has run, so a later logs() == 0 shows that the
        // side-table row was rolled back and not merely never written.
        if (deleting == onDelete) throw std::runtime_error("falha no commit");
    };
}

// A title click on a detail form's grid sorts its text in the workstation's
// collation, as the list does, the same on both backends.
TEST_P(DetailTest, ATitleClickOnAGridSortsNamesInTheWorkstationsCollation) {
    // The accented names have to be in the table before the query further down is opened, since
    // the test compares the whole sorted list with kNomesOrdenados.
    addNomesAcentuados();
    auto list = ui::createForm<TF_TesteLista>();
    TF_TesteDetalhe& detalhe = *list->detalhe;
    // The query and the data source are locals declared after the list, so they are destroyed
    // before the form whose grid uses them. That is why the grid is detached from the source at
    // the end of the test.
    db::Query filhos({}, "Data_Base");
    filhos.sql().setText("SELECT ID, NOME FROM TESTE_LISTA");
    ui::DataSource source;
    source.setDataSet(&filhos);
    detalhe.Filhos->setDataSource(&source);
    // The handler is a member of the base template, hence the cast from the derived test form when
    // it is bound.
    detalhe.Filhos->OnTitleClick.bind(static_cast<TF_DetailGrid5*>(&detalhe), &TF_DetailGrid5::CliqueTitulo);
    filhos.open();
    ui::showActive(detalhe);
    // Columns count from 0 and the query selects ID, NOME, so column 1 is the name.
    clickTitle(*detalhe.Filhos, 1);
    EXPECT_EQ(nomes(filhos), kNomesOrdenados);
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join(QStringLiteral(" | ")).toStdString();
    detalhe.hide();
    // Without this the grid would still refer to source when source goes out of scope, while the
    // grid itself lives on until the list is destroyed.
    detalhe.Filhos->setDataSource(nullptr);
}

TEST_P(DetailTest, NewRecordIsSavedInOneTransaction) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    int commits = 0;
    // The hook proves two things: it is told that this is a save, and it runs while the
    // transaction is still open. Together with the count of 1 checked below, the whole save is
    // shown to pass through a single commit.
    d.OnCommit = [&](bool deleting) {
        EXPECT_FALSE(deleting);
        EXPECT_TRUE(database_->inTransaction());
        ++commits;
    };
    modal.queue([&](ui::Form&) {
        EXPECT_EQ(d.MainTable->state(), db::DataSetState::Insert);
        EXPECT_EQ(d.focusWidget(), d.EditNome) << "FirstTabField takes the focus";
        typeInto(d.EditNome, QStringLiteral("Delta"));
        typeInto(d.EditValor, QStringLiteral("40"));
        d.B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    list->B_Novo->click();
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(database_->inTransaction());
    // Each stored row reads ID:NOME:VALOR. The script types only a name and a value, so the key
    // 103 is supplied on the way to the table and not by the test.
    EXPECT_EQ(gravados(), (std::vector<std::string>{"1:Alfa:30", "2:Beta:10", "3:O'Brien:20", "103:Delta:40"}));
    // The row must be both stored and settled in the list: four rows shown and no cached update
    // waiting, otherwise a later save would try to write it again.
    EXPECT_FALSE(list->MainTable->updatesPending());
    EXPECT_EQ(list->MainTable->recordCount(), 4);
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_P(DetailTest, AFailingCommitHookOnSaveLeavesNothingAndTheRowEditable) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    struct Case {
        const char* name;
        bool novo;
    };
    // Both cases run on the same list form, one after the other, so the second also shows that a
    // failed and then corrected save leaves the form ready for another round.
    for (const Case c : {Case{"new record", true}, Case{"altered record", false}}) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // The snapshot is taken again in each round because the first case ends with a new row
        // stored; comparing with the original three rows would fail in the second.
        const auto before = gravados();
        d.OnCommit = failingCommit(false);
        // The script captures locals by reference. That holds because it runs inside the Novo or
        // Altera click below, before the loop body ends.
        modal.queue([&](ui::Form&) {
            typeInto(d.EditNome, QStringLiteral("Épsilon"));
            d.B_Grava->click();
            // The error went through the dispatcher; the form stays open, editing.
            EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("falha no commit")});
            EXPECT_TRUE(d.isVisible());
            // Edit is expected in both cases, even for the new record, which was in Insert before
            // the save was tried. The user can go on correcting the same row.
            EXPECT_EQ(d.MainTable->state(), db::DataSetState::Edit);
            EXPECT_FALSE(database_->inTransaction());
            // Neither half of the failed transaction may remain: the record itself is compared
            // with the snapshot, and the row written by the hook is looked for through logs().
            EXPECT_EQ(gravados(), before);
            EXPECT_EQ(logs(), 0);
            // Corrected, it saves.
            d.OnCommit = [](bool) {};
            // Only the value is typed again. The name entered before the failure has to survive
            // it, which the check for "Épsilon" after the click confirms.
            typeInto(d.EditValor, QStringLiteral("55"));
            d.B_Grava->click();
            EXPECT_FALSE(d.isVisible());
        });
        if (c.novo) list->B_Novo->click();
        else list->B_Altera->click();
        EXPECT_FALSE(list->MainTable->updatesPending());
        EXPECT_EQ(list->MainTable->fieldByName("NOME").asString(), "Épsilon");
        // A new record adds one row to the snapshot, an altered one leaves the count as it was.
        // The failed first attempt must not show up as an extra row.
        EXPECT_EQ(gravados().size(), c.novo ? before.size() + 1 : before.size());
        EXPECT_EQ(logs(), 0);
    }
}

// Another user saved the record while this one edited it: nothing of this
// user's is written over it, and the user chooses between the edit on screen
// and what the other stored.
TEST_P(DetailTest, ASaveOverAnotherUsersChangeAsksToReloadOrKeepTheEdit) {
    struct Case {
        const char* name;
        ui::ModalResult answer;
        const char* stored;  // row 2 afterwards
    };
    // With Yes the screen is reloaded to Outro and 10, then 77 is typed again and saved, giving
    // "2:Outro:77". With No the screen keeps Beta and 77, the edit is dropped on leaving, and the
    // table stays at the other user's "2:Outro:10".
    const Case cases[] = {
        {"reload: the other's record, edited again and saved", ui::mrYes, "2:Outro:77"},
        {"keep: the edit stays on screen, then is discarded", ui::mrNo, "2:Outro:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = listOnRowTwo();
        TF_TesteDetalhe& d = *list->detalhe;
        modal.queue([&](ui::Form&) {
            typeInto(d.EditValor, QStringLiteral("77"));
            // The statement goes straight to the database while the form already holds the row as
            // it read it, which plays the part of the other user. It has to run after the form is
            // open and before Grava, or there would be no conflict to find.
            db().execute("UPDATE TESTE_LISTA SET NOME = 'Outro' WHERE ID = 2");
            messages.queueAnswer(c.answer);
            d.B_Grava->click();
            // Inside the script an ASSERT leaves only the lambda, not the test. It is still needed
            // here, since the next lines index the first message.
            ASSERT_EQ(messages.entries().size(), 1);
            EXPECT_EQ(messages.entries()[0].kind, ui::MessageKind::YesNo);
            EXPECT_TRUE(messages.entries()[0].text.startsWith(QStringLiteral("Este registro foi alterado ou excluído")));
            // gravados() lists the rows by ID, so index 1 is row 2. The value is still 10 at this
            // point, which shows that the question is asked before anything of this user's is
            // stored.
            EXPECT_EQ(gravados()[1], "2:Outro:10") << "written over the other's save";
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.MainTable->state(), db::DataSetState::Edit);
            if (c.answer == ui::mrYes) {
                // Yes discards the typed 77 and brings in both columns from the table, yet the
                // record stays in Edit, so the user can type the change again without reopening
                // the form.
                EXPECT_EQ(d.MainTable->fieldByName("NOME").asString(), "Outro");
                EXPECT_EQ(d.MainTable->fieldByName("VALOR").asFloat(), 10);
                typeInto(d.EditValor, QStringLiteral("77"));
                d.B_Grava->click();
            } else {
                // No leaves the edit exactly as typed. It is still an unsaved change, so leaving
                // the form raises the usual question, and the second queued No drops it.
                EXPECT_EQ(d.MainTable->fieldByName("NOME").asString(), "Beta");
                EXPECT_EQ(d.MainTable->fieldByName("VALOR").asFloat(), 77);
                messages.queueAnswer(ui::mrNo);
                d.B_Sair->click();
            }
            EXPECT_FALSE(d.isVisible());
        });
        list->B_Altera->click();
        EXPECT_EQ(gravados()[1], c.stored);
        EXPECT_FALSE(list->MainTable->updatesPending());
        list->close();
    }
}

// The server picked this save as a deadlock's victim: the save runs again by
// itself a few times; only a refusal that lasts reaches the user.
TEST_P(DetailTest, ASaveTheServerChoseAsADeadlocksVictimRunsAgain) {
    struct Case {
        const char* name;
        int deadlocks;        // how many times the commit hook is refused first
        const char* stored;   // row 2 afterwards
        bool shown;           // the refusal reaches the user
    };
    const Case cases[] = {
        {"once: saved by the second run", 1, "2:Gama:10", false},
        {"twice: saved by the third run", 2, "2:Gama:10", false},
        {"every time: the user is told, nothing saved", 100, "2:Beta:10", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = listOnRowTwo();
        TF_TesteDetalhe& d = *list->detalhe;
        int refused = 0;
        // The hook stands in for the server: it throws an error with Oracle's number 60 and
        // PostgreSQL's deadlock state 40P01, which serves both backends.
        d.OnCommit = [&](bool) {
            // refused counts the runs of the hook, the successful one included. With deadlocks = 1
            // the first run compares 0 < 1 and throws, the second compares 1 < 1 and passes,
            // leaving refused at 2.
            if (refused++ < c.deadlocks)
                throw db::DbError(db::ErrorCategory::Statement,
                                  "ORA-00060: deadlock detected while waiting for resource", {}, {}, 60, "40P01");
        };
        modal.queue([&](ui::Form&) {
            typeInto(d.EditNome, QStringLiteral("Gama"));
            d.B_Grava->click();
            EXPECT_EQ(d.isVisible(), c.shown);
            // When the save went through, the form has closed itself and the script has nothing
            // left to do. Otherwise exactly one message is expected, since the repeated runs in
            // between stay silent, and the edit is discarded to let the form close.
            if (!c.shown) return;
            EXPECT_EQ(messages.texts().size(), 1);
            messages.queueAnswer(ui::mrNo);
            d.B_Sair->click();
        });
        list->B_Altera->click();
        // A save is run at most three times. The cases give min(2, 3) = 2, min(3, 3) = 3 and
        // min(101, 3) = 3 runs.
        EXPECT_EQ(refused, std::min(c.deadlocks + 1, 3));
        EXPECT_EQ(gravados()[1], c.stored);
        EXPECT_FALSE(list->MainTable->updatesPending());
        list->close();
    }
}

TEST_P(DetailTest, DeleteAsksUnlessToldTheAnswer) {
    struct Case {
        const char* name;
        bool pergunta;
        // Counts only when no question is asked: 6 deletes, while 7 and 0 leave the row. When the
        // user is asked, the answer wins, as the third case shows by passing 6 and answering No.
        int retorno;
        ui::ModalResult answer;  // when asked
        bool deleted;
    };
    const Case cases[] = {
        {"asked, yes", true, 0, ui::mrYes, true},
        {"asked, no", true, 0, ui::mrNo, false},
        {"asked: the answer replaces Retorno", true, 6, ui::mrNo, false},
        {"not asked, yes", false, 6, ui::mrNone, true},
        {"not asked, no", false, 7, ui::mrNone, false},
        {"not asked, 0", false, 0, ui::mrNone, false},
    };
    // One form and one table serve all six cases, so deletions add up. The counts before each case
    // are 3, 2, 2, 2, 1 and 1, and the last row is never deleted, so every case has a row to work
    // on.
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // ExcluiRegistro acts on the current row. Going to the first row fixes which one that is,
        // and its name is remembered to tell afterwards whether this very row is gone.
        list->MainTable->first();
        const std::string first = list->MainTable->fieldByName("NOME").asString();
        const auto before = gravados();
        // An answer is queued only when a question is expected. Where none is, the check below
        // requires that no message was recorded at all.
        if (c.pergunta) messages.queueAnswer(c.answer);
        d.ExcluiRegistro(list->MainTable, c.pergunta, c.retorno);
        if (c.pergunta) {
            ASSERT_EQ(messages.entries().size(), 1);
            EXPECT_EQ(messages.entries()[0].kind, ui::MessageKind::YesNo);
            EXPECT_EQ(messages.entries()[0].text, QStringLiteral("Deseja excluir registro?"));
        } else {
            EXPECT_TRUE(messages.entries().isEmpty());
        }
        EXPECT_EQ(gravados().size(), c.deleted ? before.size() - 1 : before.size());
        list->MainTable->first();
        // The names differ from each other, so a changed name on the first row means that the row
        // was deleted, and the same name means that it was kept.
        EXPECT_EQ(list->MainTable->fieldByName("NOME").asString() != first, c.deleted);
        EXPECT_FALSE(list->MainTable->updatesPending());
    }
}

TEST_P(DetailTest, AFailingCommitHookOnDeleteKeepsTheRow) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    d.OnCommit = failingCommit(true);
    const auto before = gravados();
    messages.queueAnswer(ui::mrYes);
    list->B_Exclui->click();  // through the dispatcher, as the user's click
    // The order matters: the question comes first, then the error of the hook, which shows that
    // the failure happened after the user agreed to the delete.
    EXPECT_EQ(messages.texts(), (QStringList{QStringLiteral("Deseja excluir registro?"), QStringLiteral("falha no commit")}));
    EXPECT_EQ(gravados(), before);
    EXPECT_EQ(logs(), 0);
    EXPECT_FALSE(database_->inTransaction());
    EXPECT_EQ(list->MainTable->recordCount(), 3) << "the cached delete is discarded";
    EXPECT_FALSE(list->MainTable->updatesPending());
    // The form is usable: the next delete works.
    d.OnCommit = [](bool) {};
    // With the question switched off and mrYes passed as the answer, the delete goes ahead at
    // once. It would fail or remove two rows if the earlier cached delete were still pending.
    d.ExcluiRegistro(list->MainTable, false, ui::mrYes);
    EXPECT_EQ(gravados().size(), before.size() - 1);
}

TEST_P(DetailTest, ClosingWithChangesAsksYesNoCancel) {
    struct Case {
        const char* name;
        ui::ModalResult answer;
        const char* stored;  // row 2 afterwards
    };
    // Only Yes stores "Gama". Cancel ends with the same stored row as No, because the script later
    // leaves the form a second time and answers No.
    const Case cases[] = {
        {"yes saves", ui::mrYes, "2:Gama:10"},
        {"no discards", ui::mrNo, "2:Beta:10"},
        {"cancel keeps the form open", ui::mrCancel, "2:Beta:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto list = listOnRowTwo();
        TF_TesteDetalhe& d = *list->detalhe;
        modal.queue([&](ui::Form&) {
            typeInto(d.EditNome, QStringLiteral("Gama"));
            messages.queueAnswer(c.answer);
            d.B_Sair->click();
            ASSERT_EQ(messages.entries().size(), 1);
            EXPECT_EQ(messages.entries()[0].kind, ui::MessageKind::YesNoCancel);
            EXPECT_EQ(messages.entries()[0].text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
            // Yes and No both close the form, so for them the script stops here. For Cancel the
            // rest checks that the record is still being edited with the typed name in place.
            EXPECT_EQ(d.isVisible(), c.answer == ui::mrCancel);
            if (c.answer != ui::mrCancel) return;
            EXPECT_EQ(d.MainTable->state(), db::DataSetState::Edit);
            EXPECT_EQ(d.MainTable->fieldByName("NOME").asString(), "Gama");
            // The form has to be closed in the end, or the Altera click that opened it would not
            // return. Answering No also keeps the typed name out of the table.
            messages.queueAnswer(ui::mrNo);
            d.B_Sair->click();
            EXPECT_FALSE(d.isVisible());
        });
        list->B_Altera->click();
        EXPECT_EQ(gravados()[1], c.stored);
        EXPECT_EQ(list->MainTable->state(), db::DataSetState::Browse);
        EXPECT_FALSE(list->MainTable->updatesPending());
        list->close();
    }
}

TEST_P(DetailTest, ANewRecordLeftBlankClosesSilentlyUnlessDefaultsFilledIt) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    struct Case {
        const char* name;
        bool defaults;
        int questions;
    };
    for (const Case c : {Case{"nothing typed, no defaults", false, 0}, Case{"a default counts as a change", true, 1}}) {
        SCOPED_TRACE(c.name);
        messages.clear();
        // Clearing the handler gives a new record with no default filled in; the other case sets
        // VALOR to 1 without any typing. The handler is set in each round, so the cases do not
        // depend on their order.
        if (!c.defaults) list->MainTable->onNewRecord = nullptr;
        else list->MainTable->onNewRecord = [](db::DataSet& t) { t.fieldByName("VALOR").setAsFloat(1); };
        // The answer is queued in both rounds, although only the one with a default may use it.
        // The count of questions below, 0 or 1, tells the two apart.
        messages.queueAnswer(ui::mrNo);
        modal.queue([&](ui::Form&) { d.Sair1->Click(); });
        list->B_Novo->click();
        EXPECT_EQ(messages.count(ui::MessageKind::YesNoCancel), c.questions);
        EXPECT_EQ(list->MainTable->recordCount(), 3);
        EXPECT_EQ(gravados().size(), 3u);
        EXPECT_FALSE(list->MainTable->updatesPending());
        messages.clear();
    }
}

TEST_P(DetailTest, ReadOnlyModeWithoutUpdateRightAndItsRestoreOnNew) {
    // The arguments deny insert, update and delete, in that order, so here only update is refused.
    // The rights have to be set before the forms are shown.
    nega(0, 1, 0);
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    // The grid starts out writable on purpose, so that read-only later can only come from the
    // mode, and writable again only from its restore.
    d.Filhos->setReadOnly(false);
    d.Adiciona1->setEnabled(false);  // a state of the derived form's own, to be given back
    int shows = 0;
    // Assigning OnShow replaces the form's own handler, so the wrapper calls FormShow itself
    // before counting.
    d.OnShow = [&](QObject* s) {
        d.FormShow(s);
        ++shows;
    };
    auto readOnly = [&](ui::Form&) {
        for (ui::SpeedButton* b : {d.B_Novo, d.B_Grava}) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
        for (ui::MenuItem* m : {d.Novo1, d.Grava1, d.Adiciona1, d.Modifica1, d.Exclui1})
            EXPECT_FALSE(m->isEnabled()) << m->objectName().toStdString();
        EXPECT_TRUE(d.B_Sair->isEnabled());
        EXPECT_TRUE(d.Sair1->isEnabled());
        EXPECT_TRUE(d.Filhos->readOnly());
        EXPECT_FALSE(d.OnShow) << "the show handler is kept aside";
        // Edits are not disabled, but closing neither asks nor saves.
        typeInto(d.EditNome, QStringLiteral("Zeta"));
        // The name typed above is a change that would normally raise the question. The empty
        // message list and the untouched "1:Alfa:30" checked later show that it was dropped
        // silently.
        d.B_Sair->click();
        EXPECT_FALSE(d.isVisible());
    };
    modal.queue(readOnly);
    list->B_Altera->click();
    EXPECT_EQ(shows, 1);
    // A second read-only showing before any new record keeps the first record.
    modal.queue(readOnly);
    // The risk in a second showing is that the controls, now disabled, get recorded as the
    // original state. The restore on the new record would then leave them disabled for good.
    list->B_Altera->click();
    EXPECT_TRUE(messages.entries().isEmpty());
    EXPECT_EQ(gravados()[0], "1:Alfa:30");
    EXPECT_EQ(list->MainTable->state(), db::DataSetState::Browse);

    nega(0, 0, 0);
    modal.queue([&](ui::Form&) {
        for (ui::SpeedButton* b : {d.B_Novo, d.B_Grava}) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        for (ui::MenuItem* m : {d.Novo1, d.Grava1, d.Modifica1, d.Exclui1})
            EXPECT_TRUE(m->isEnabled()) << m->objectName().toStdString();
        // The restore gives back what each control had and does not simply enable everything:
        // Adiciona1 was switched off by the test before the mode began and has to stay off.
        EXPECT_FALSE(d.Adiciona1->isEnabled()) << "its own state before the read-only mode";
        EXPECT_FALSE(d.Filhos->readOnly());
        EXPECT_TRUE(d.OnShow);
        messages.queueAnswer(ui::mrNo);
        d.B_Sair->click();
    });
    list->B_Novo->click();
    // The count goes 1 for the first altering, 2 for the second and 3 for the new record, although
    // the handler is unset while the read-only form is up.
    EXPECT_EQ(shows, 3) << "the second altering gave the handler back for its show; the new record too";
}

TEST_P(DetailTest, ViewingLeavesSaveAndNewAsTheyWere) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    // One of the four controls is disabled beforehand so that giving the states back can be told
    // from enabling all: after viewing, B_Grava must still be off while the other three are on
    // again.
    d.B_Grava->setEnabled(false);
    modal.queue([&](ui::Form&) {
        EXPECT_FALSE(d.B_Grava->isEnabled());
        EXPECT_FALSE(d.B_Novo->isEnabled());
        EXPECT_FALSE(d.Grava1->isEnabled());
        EXPECT_FALSE(d.Novo1->isEnabled());
        EXPECT_EQ(d.MainTable->state(), db::DataSetState::Browse);
        d.B_Sair->click();
    });
    // The call returns only when the form has been left, so the script above has already run and
    // the checks below see the restored state.
    d.ConsultaRegistro(list->MainTable);
    EXPECT_FALSE(d.B_Grava->isEnabled());
    EXPECT_TRUE(d.B_Novo->isEnabled());
    EXPECT_TRUE(d.Grava1->isEnabled());
    EXPECT_TRUE(d.Novo1->isEnabled());
    EXPECT_TRUE(messages.entries().isEmpty());
}

// Viewing never writes, however the form is left or whichever command runs;
// what was typed is dropped.
TEST_P(DetailTest, ViewingNeverWrites) {
    struct Case {
        const char* name;
        std::function<void(TF_TesteDetalhe&)> act;
    };
    // The commands' own handlers, as a derived form or a stray shortcut would run them.
    auto run = [](ui::SpeedButton* b) { ui::dispatch(b, [b] { b->Click(); }); };
    // Every act ends with the form closed. The save and new-record commands must have no effect
    // while viewing, so those two check that the form is still there and then leave with Sair.
    const Case cases[] = {
        {"closed with Sair", [](TF_TesteDetalhe& d) { d.B_Sair->click(); }},
        {"closed with Escape", [](TF_TesteDetalhe& d) { vorna::testing::pressKey(d, Qt::Key_Escape); }},
        {"the save command, then closed", [&](TF_TesteDetalhe& d) {
             run(d.B_Grava);
             EXPECT_TRUE(d.isVisible());
             d.B_Sair->click();
         }},
        {"the new-record command, then closed", [&](TF_TesteDetalhe& d) {
             run(d.B_Novo);
             EXPECT_NE(d.MainTable->state(), db::DataSetState::Insert);
             d.B_Sair->click();
         }},
    };
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        messages.queueAnswer(ui::mrYes);  // if anything asked, the answer would be to save
        // Viewing shows the current row, so the list is put back on row 2 in each round. The final
        // check for "Beta" depends on it.
        ASSERT_TRUE(list->MainTable->locate("ID", db::Value(2.0)));
        modal.queue([&](ui::Form&) {
            typeInto(d.EditNome, QStringLiteral("Zeta"));
            c.act(d);
            EXPECT_FALSE(d.isVisible());
        });
        d.ConsultaRegistro(list->MainTable);
        EXPECT_EQ(messages.count(ui::MessageKind::YesNoCancel), 0);
        EXPECT_EQ(gravados(), (std::vector<std::string>{"1:Alfa:30", "2:Beta:10", "3:O'Brien:20"}));
        EXPECT_EQ(list->MainTable->state(), db::DataSetState::Browse);
        // "Zeta" was typed into this row, so finding "Beta" shows that the change was dropped from
        // the list's table as well as kept out of the stored rows.
        EXPECT_EQ(list->MainTable->fieldByName("NOME").asString(), "Beta");
        EXPECT_EQ(list->MainTable->recordCount(), 3);
        EXPECT_FALSE(list->MainTable->updatesPending());
    }
}

// Without update right, "&Grava" and "&Novo" refuse by themselves, not only
// because the window's activation disabled them.
TEST_P(DetailTest, WithoutUpdateRightSaveAndNewRefuseByThemselves) {
    nega(0, 1, 0);
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    // Click() is called directly to reach the handler whatever the state of the button, so a
    // refusal seen here is the handler's own. Going through dispatch matches the way a user's
    // click is run.
    auto run = [](ui::SpeedButton* b) { ui::dispatch(b, [b] { b->Click(); }); };
    modal.queue([&](ui::Form&) {
        typeInto(d.EditNome, QStringLiteral("Zeta"));
        for (ui::SpeedButton* b : {d.B_Grava, d.B_Novo}) {
            SCOPED_TRACE(b->objectName().toStdString());
            run(b);
            EXPECT_TRUE(d.isVisible());
            // Three rows in the table show that Novo inserted nothing, and the stored first row
            // shows that neither command saved "Zeta" on the way.
            EXPECT_EQ(d.MainTable->recordCount(), 3);
            EXPECT_EQ(gravados()[0], "1:Alfa:30");
        }
        d.B_Sair->click();
    });
    list->B_Altera->click();
    EXPECT_TRUE(messages.entries().isEmpty()) << messages.texts().join("\n").toStdString();
    EXPECT_EQ(gravados(), (std::vector<std::string>{"1:Alfa:30", "2:Beta:10", "3:O'Brien:20"}));
    EXPECT_EQ(list->MainTable->state(), db::DataSetState::Browse);
    EXPECT_FALSE(list->MainTable->updatesPending());

    // With the right back the same handler saves (the buttons themselves stay
    // disabled until the next new record gives them back).
    nega(0, 0, 0);
    modal.queue([&](ui::Form&) {
        typeInto(d.EditNome, QStringLiteral("Zeta"));
        run(d.B_Grava);
        EXPECT_FALSE(d.isVisible());
    });
    list->B_Altera->click();
    // Altera was pressed on the first row, whose name alone changed; VALOR keeps its 30. This also
    // shows that the earlier refusals came from the denied right and not from the way the handler
    // is called.
    EXPECT_EQ(gravados()[0], "1:Zeta:30");
}

TEST_P(DetailTest, NewOnTheDetailFormSavesStartsANewRowAndShowsAgain) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    // Keeps the sender of each show, so the test can check both how often the form was shown and
    // which control caused it.
    std::vector<QObject*> senders;
    d.OnShow = [&](QObject* s) {
        d.FormShow(s);
        senders.push_back(s);
    };
    modal.queue([&](ui::Form&) {
        typeInto(d.EditNome, QStringLiteral("Eta"));
        // A single command does two things here: it stores "Eta", bringing the table to four rows,
        // and goes on to a second blank record without leaving the running script.
        d.Novo1->Click();
        EXPECT_EQ(d.MainTable->state(), db::DataSetState::Insert);
        EXPECT_EQ(gravados().size(), 4u);
        // A failing save starts no new row.
        typeInto(d.EditNome, QStringLiteral("Teta"));
        d.OnCommit = failingCommit(false);
        d.B_Novo->click();
        // Edit and not Insert: the failed save keeps the user on "Teta" and no further blank row
        // is begun. The stored count stays at 4, with "Eta" as the last row saved.
        EXPECT_EQ(d.MainTable->state(), db::DataSetState::Edit);
        EXPECT_EQ(d.MainTable->fieldByName("NOME").asString(), "Teta");
        EXPECT_EQ(gravados().size(), 4u);
        messages.queueAnswer(ui::mrNo);
        d.B_Sair->click();
    });
    list->B_Novo->click();
    // Two shows are expected, the opening one and the one after "Eta" was saved; the failed save
    // adds none. The second sender is the button B_Novo even though the menu item Novo1 was
    // clicked.
    ASSERT_EQ(senders.size(), 2u);
    EXPECT_EQ(senders[1], d.B_Novo);
    EXPECT_EQ(list->MainTable->recordCount(), 4);
    EXPECT_EQ(logs(), 0);
}

TEST_P(DetailTest, TheFocusedEditDeliversItsValueAndExitHandlerBeforeASave) {
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    int exits = 0;
    bool failExit = true;
    // The handler fails on its first run and passes on the second, steered by failExit. A handler
    // that refuses a value must be able to stop the save before the record is posted.
    d.EditNome->OnExit = [&](QObject* sender) {
        EXPECT_EQ(sender, d.EditNome);
        ++exits;
        if (failExit) throw std::runtime_error("nome inválido");
    };
    modal.queue([&](ui::Form&) {
        typeInto(d.EditNome, QStringLiteral("Iota"));
        d.B_Grava->click();
        EXPECT_EQ(exits, 1);
        EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("nome inválido")});
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.EditNome) << "the focus returns to the edit";
        // The record is still in Insert here, unlike after a failing commit hook, where it comes
        // back in Edit. The exit handler runs before the post, so there was nothing to take back.
        EXPECT_EQ(d.MainTable->state(), db::DataSetState::Insert) << "nothing was posted";
        EXPECT_EQ(gravados().size(), 3u);
        failExit = false;
        d.B_Grava->click();
        // The second click runs the exit handler again because the focus had gone back to the
        // edit. Had the handler been skipped, the save would pass without checking the name.
        EXPECT_EQ(exits, 2);
        EXPECT_FALSE(d.isVisible());
    });
    list->B_Novo->click();
    // VALOR was never filled in, so nothing follows the last colon.
    EXPECT_EQ(gravados().back(), "103:Iota:");
    EXPECT_TRUE(d.EditNome->OnExit) << "the exit handler is given back";
}

// The unsaved-changes question on screen, through the Qt message service:
// its Cancel button reads the template's word, and answering it keeps the
// form open with nothing written.
TEST_P(DetailTest, TheUnsavedChangesQuestionShowsTheTemplatesCancelButton) {
    // The service is declared before the object that puts it in use, so it is destroyed after it.
    ui::QtMessages qt;
    ui::ScopedMessages useQt{qt};
    struct Case {
        int language;
        const char* question;
        const char* cancel;
    };
    const Case cases[] = {
        {ui::LanguageDispatcher::Portuguese, "Dados alterados. Deseja gravar o registro?", "Cancela"},
        {ui::LanguageDispatcher::Spanish, "Desea gravar el registro?", "Cancelar"},
        {ui::LanguageDispatcher::English, "Do you save record?", "Cancel"},
    };
    auto list = ui::createForm<TF_TesteLista>();
    ui::showActive(*list);
    TF_TesteDetalhe& d = *list->detalhe;
    struct Seen {
        QString text, yes, no, cancel;
    };
    // Looks at the box while it is up and answers it with the button.
    auto answer = [](Seen& seen, QMessageBox::StandardButton press) {
        // The click that raises the question does not return until the box is answered, so the
        // answer has to be scheduled before it. A zero timer fires from the event loop, which the
        // open box keeps running.
        QTimer::singleShot(0, [&seen, press] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without a box there would be nothing to read or press, so the failure is reported
            // and the callback ends before using the null pointer.
            if (!box) return ADD_FAILURE() << "no question is shown";
            seen.text = box->text();
            // Each standard button is paired with the field for its caption. A button that the box
            // lacks comes back as null and leaves its field empty, which then fails the comparison
            // of the texts.
            for (auto [button, text] : {std::pair{QMessageBox::Yes, &seen.yes}, std::pair{QMessageBox::No, &seen.no},
                                        std::pair{QMessageBox::Cancel, &seen.cancel}})
                if (QAbstractButton* b = box->button(button)) *text = b->text();
            box->button(press)->click();
        });
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ui::languageDispatcher().setActiveLanguage(c.language);
        // The timer callbacks write into these two through references. They live until the end of
        // the round, after both boxes have been answered.
        Seen cancelled, declined;
        modal.queue([&](ui::Form&) {
            typeInto(d.EditNome, QStringLiteral("Gama"));
            answer(cancelled, QMessageBox::Cancel);
            d.B_Sair->click();
            EXPECT_TRUE(d.isVisible()) << "Cancel keeps the form open";
            EXPECT_EQ(d.MainTable->fieldByName("NOME").asString(), "Gama");
            // The first box was cancelled and the form is still open, so a second box answered
            // with No is needed to leave it. Its Cancel caption is compared too.
            answer(declined, QMessageBox::No);
            d.B_Sair->click();
            EXPECT_FALSE(d.isVisible());
        });
        list->B_Altera->click();
        EXPECT_EQ(cancelled.text.toStdString(), c.question);
        EXPECT_EQ(cancelled.cancel.toStdString(), c.cancel);
        EXPECT_EQ(declined.cancel.toStdString(), c.cancel);
        if (c.language == ui::LanguageDispatcher::Portuguese) {
            EXPECT_EQ(cancelled.yes, QStringLiteral("&Sim"));
            EXPECT_EQ(cancelled.no, QStringLiteral("&Não"));
        }
        EXPECT_EQ(gravados()[0], "1:Alfa:30");
    }
    // The active language is shared by the whole test program, so it is set back to Portuguese for
    // the tests that follow.
    ui::languageDispatcher().setActiveLanguage(ui::LanguageDispatcher::Portuguese);
}

TEST(DetailTexts, InTheThreeLanguages) {
    // Built on its own, without a list or a database, since only captions and shortcuts are read.
    // The form is created once, so its texts have to follow each change of language.
    TF_DetailGrid5 form;
    struct Case {
        int language;
        const char *novo, *sair, *adiciona, *exclui, *ids0, *ids1;
    };
    // Portuguese comes last, which leaves the shared language setting on it when the loop ends.
    const Case cases[] = {
        {ui::LanguageDispatcher::Spanish, "&Nuevo", "&Salir", "&Añade", "&Borra", "Desea borrar el registro?",
         "Desea gravar el registro?"},
        {ui::LanguageDispatcher::English, "&New", "E&xit", "&Adds", "&Delete", "Do you delete record?",
         "Do you save record?"},
        {ui::LanguageDispatcher::Portuguese, "&Novo", "&Sair", "&Adiciona", "&Exclui", "Deseja excluir registro?",
         "Dados alterados. Deseja gravar o registro?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        ui::languageDispatcher().setActiveLanguage(c.language);
        EXPECT_EQ(form.B_Novo->text(), QString::fromUtf8(c.novo));
        EXPECT_EQ(form.Sair1->text(), QString::fromUtf8(c.sair));
        EXPECT_EQ(form.Adiciona1->text(), QString::fromUtf8(c.adiciona));
        EXPECT_EQ(form.Exclui1->text(), QString::fromUtf8(c.exclui));
        EXPECT_EQ(TF_DetailGrid5::IDS_0(), QString::fromUtf8(c.ids0));
        EXPECT_EQ(TF_DetailGrid5::IDS_1(), QString::fromUtf8(c.ids1));
    }
    // Read after the loop, so the three changes of language must have left the shortcuts alone.
    EXPECT_EQ(form.Novo1->shortCut(), 45);
    EXPECT_EQ(form.Grava1->shortCut(), 16467);
    EXPECT_EQ(form.Sair1->shortCut(), 27);
    EXPECT_EQ(form.Modifica1->shortCut(), 13);
    EXPECT_EQ(form.Exclui1->shortCut(), 16430);
}

// Creates the runs of the parameterised tests for the backends. DetailTexts is a plain TEST and
// runs once, outside of this.
VORNA_FOR_EACH_BACKEND(DetailTest);

}  // namespace
}  // namespace vorna::framework::test
