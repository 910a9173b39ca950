/*
 * Drives forms through their close, modal, keyboard and menu behaviour with real Qt widgets, while
 * scripted services stand in for message boxes and modal loops. A test on the fixture queues its
 * scripts before it calls showModal, because each call takes the next script and runs it with the
 * form shown. Key tests show and activate a form, focus a control and press keys, so that the
 * form's handlers get a key ahead of the control. The last test does without the fixture, because
 * it needs the dialog's own event loop and so no modal runner.
 */
#include "platform/ui/controls/popup_menu.h"
#include "platform/ui/controls/speed_button.h"
#include "platform/ui/controls/tool_bar.h"
#include "platform/ui/form.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"
#include "tests/support/keys.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vorna::ui;
using vorna::testing::pressKey;
using vorna::testing::typeChar;

namespace {

// Members are destroyed in reverse order of declaration, so each scope must stay below the object
// it is given: it then ends before that object does.
class FormTest : public ::testing::Test {
protected:
    ScriptedMessages messages;
    ScopedMessages messagesScope{messages};
    ScriptedModal modal;
    ScopedModalRunner modalScope{modal};
};

// A form with two edits and a memo, the memo's Enter behaving as on a list form.
class ListLikeForm : public Form {
public:
    // The creation order first, memo, last is also Qt's default tab order, which
    // ListFormEnterMovesOnEvenFromAMemo relies on when Enter walks the controls.
    ListLikeForm() {
        setObjectName(QStringLiteral("F_ListLike"));
        resize(300, 200);
        first = new QLineEdit(this);
        memo = new QPlainTextEdit(this);
        last = new QLineEdit(this);
        first->setGeometry(10, 10, 100, 20);
        memo->setGeometry(10, 40, 100, 60);
        last->setGeometry(10, 110, 100, 20);
        setKeyPreview(true);
        // Runs for the keys of the child controls only while key preview is on. Tests that need
        // another rule replace or clear this handler after construction.
        OnKeyPress = [this](QObject*, QChar& key) { enterMovesFocus(*this, key, MemoEnter::MovesOn); };
    }
    QLineEdit* first;
    QPlainTextEdit* memo;
    QLineEdit* last;
};

}  // namespace

TEST_F(FormTest, CloseProtocolHonoursCloseQueryAndCloseAction) {
    struct Case {
        const char* name;
        bool canClose;
        CloseAction action;
        bool staysOpen;
    };
    // Each row pairs the answer of the close query with the action OnClose chooses. In the first
    // row the action is Hide, yet the form must stay open, because a refused query ends the close
    // before OnClose is asked.
    const Case cases[] = {
        {"refused by close query", false, CloseAction::Hide, true},
        {"action none", true, CloseAction::None, true},
        {"hide", true, CloseAction::Hide, false},
        {"minimise", true, CloseAction::Minimize, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form form;
        int closeCalls = 0;
        form.OnCloseQuery = [&](QObject*, bool& canClose) { canClose = c.canClose; };
        form.OnClose = [&](QObject*, CloseAction& action) {
            ++closeCalls;
            action = c.action;
        };
        form.show();
        form.close();
        // A minimised form still counts as visible in Qt, so both sides leave that case out. For
        // "minimise" the left side is true && !true and the right side true && false, both false;
        // for "action none" both sides are true.
        EXPECT_EQ(form.isVisible() && !form.isMinimized(), c.staysOpen && c.action != CloseAction::Minimize);
        EXPECT_EQ(closeCalls, c.canClose ? 1 : 0);
        if (c.action == CloseAction::Minimize) {
            EXPECT_TRUE(form.isMinimized());
        }
    }
}

TEST_F(FormTest, CloseActionFreeRunsOnDestroyAndDeletesTheForm) {
    // Allocated with new because the form deletes itself under CloseAction::Free; the QPointer
    // turns null when that happens, so the test can look without touching freed memory.
    auto* form = new Form;
    QPointer<Form> alive(form);
    int destroyed = 0;
    form->OnDestroy = [&](QObject*) { ++destroyed; };
    form->OnClose = [](QObject*, CloseAction& action) { action = CloseAction::Free; };
    form->show();
    form->close();
    // The test runs no event loop that would carry out a deferred deletion, so it is delivered by
    // hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    EXPECT_EQ(destroyed, 1);
}

TEST_F(FormTest, CreateFormRunsOnCreateOnceAfterTheConstructorsAndTheDeleterOnDestroy) {
    struct F : Form {
        explicit F(std::vector<std::string>& log) {
            // The handler is assigned in the constructor of the derived form, so "create" can be
            // logged only if createForm fires OnCreate after that constructor has finished.
            OnCreate = [&log](QObject*) { log.push_back("create"); };
            OnDestroy = [&log](QObject*) { log.push_back("destroy"); };
        }
    };
    std::vector<std::string> log;
    {
        // The inner block ends the life of the FormPtr, whose deleter logs "destroy". The log is
        // declared outside it because both handlers hold a reference to it.
        FormPtr<F> form = createForm<F>(log);
        modal.queue([](Form& f) { f.setModalResult(mrOk); });
        form->showModal();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"create", "destroy"}));
}

TEST_F(FormTest, ModalRunReturnsTheResultTheScriptLeaves) {
    Form form;
    form.setObjectName(QStringLiteral("F_Modal"));
    int shown = 0, activated = 0;
    form.OnShow = [&](QObject*) { ++shown; };
    form.OnActivate = [&](QObject*) { ++activated; };

    modal.queue([](Form& f) {
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.inModalRun());
        f.setModalResult(mrOk);
    });
    EXPECT_EQ(form.showModal(), mrOk);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.inModalRun());

    // Closing without setting a result ends the run with mrCancel. The same form is shown again
    // here, so the mrOk of the first run must not carry over.
    modal.queue([](Form& f) { f.close(); });
    EXPECT_EQ(form.showModal(), mrCancel);

    EXPECT_EQ(shown, 2);
    EXPECT_GE(activated, 1);
    EXPECT_EQ(modal.shown(), (QStringList{QStringLiteral("F_Modal"), QStringLiteral("F_Modal")}));
    EXPECT_TRUE(modal.leftOpen().isEmpty());
}

TEST_F(FormTest, RefusedCloseKeepsTheModalFormOpenUntilAllowed) {
    Form form;
    bool allow = false;
    form.OnClose = [&](QObject*, CloseAction& action) {
        if (!allow) action = CloseAction::None;
    };
    // Setting a result tries to close the form at once. While OnClose answers None the form stays
    // visible and the result falls back to mrNone, so the run goes on; once closing is allowed,
    // mrYes hides the form and becomes the return value.
    modal.queue([&](Form& f) {
        f.setModalResult(mrOk);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.modalResult(), mrNone);
        allow = true;
        f.setModalResult(mrYes);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(form.showModal(), mrYes);
}

TEST_F(FormTest, ScriptThatLeavesTheFormOpenIsRecordedAndAMissingScriptThrows) {
    Form form;
    form.setObjectName(QStringLiteral("F_Open"));
    // A script that sets no result does not hang the test: showModal returns mrNone, hides the
    // form and records its object name in leftOpen. The second showModal finds the queue empty and
    // throws.
    modal.queue([](Form&) {});
    EXPECT_EQ(form.showModal(), mrNone);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(modal.leftOpen(), QStringList{QStringLiteral("F_Open")});
    EXPECT_THROW(form.showModal(), std::logic_error);
}

TEST_F(FormTest, NestedModalFormsTakeTheScriptsInTheOrderShown) {
    Form outer, inner;
    std::vector<std::string> log;
    // The first script shows the inner form while it is itself still running, so it must already
    // be off the queue for the inner run to get the second script. The log shows the outer script
    // resuming after the inner run.
    modal.queue([&](Form& f) {
        log.push_back("outer");
        EXPECT_EQ(inner.showModal(), mrNo);
        log.push_back("outer again");
        f.setModalResult(mrOk);
    });
    modal.queue([&](Form& f) {
        log.push_back("inner");
        f.setModalResult(mrNo);
    });
    EXPECT_EQ(outer.showModal(), mrOk);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "outer again"}));
}

TEST_F(FormTest, EscapeAndEnterDoNothingUnlessTheFormBindsThem) {
    ListLikeForm form;
    // Removes the Enter rule that ListLikeForm binds, so that what remains is the behaviour of a
    // form without key handlers.
    form.OnKeyPress.clear();
    int closes = 0;
    form.OnClose = [&](QObject*, CloseAction&) { ++closes; };
    showActive(form);
    form.first->setFocus();
    pressKey(form, Qt::Key_Escape);
    pressKey(form, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(closes, 0);
}

TEST_F(FormTest, MenuShortcutClicksTheButtonItMirrors) {
    Form form;
    auto* toolBar = new ToolBar(&form);
    SpeedButton* button = toolBar->addButton(QStringLiteral("B_Filtro"), QStringLiteral("&Filtro"),
                                             QStringLiteral("Filtra os dados"));
    auto* edit = new QLineEdit(&form);
    edit->move(0, 40);
    auto* menu = new PopupMenu(&form);
    MenuItem* item = menu->addItem(QStringLiteral("Filtro1"), QStringLiteral("&Filtro"), 16454);
    // Clicks the button instead of copying its handler, so whatever OnClick the button has at that
    // moment runs. Replacing the handler between the two key presses therefore logs "template" and
    // then "derived".
    item->OnClick = [button](QObject*) { button->Click(); };
    form.setPopupMenu(menu);
    std::vector<std::string> log;
    button->OnClick = [&](QObject*) { log.push_back("template"); };
    showActive(form);
    edit->setFocus();

    pressKey(form, Qt::Key_F, Qt::ControlModifier);
    button->OnClick = [&](QObject*) { log.push_back("derived"); };
    pressKey(form, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(log, (std::vector<std::string>{"template", "derived"}));
    EXPECT_TRUE(edit->text().isEmpty());

    // A disabled item swallows its key: nothing runs and the edit gets nothing.
    item->setEnabled(false);
    pressKey(form, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(edit->text().isEmpty());
}

TEST_F(FormTest, MenuOfTheFocusedControlWinsOverTheFormsMenu) {
    Form form;
    auto* grid = new QLineEdit(&form);
    auto* other = new QLineEdit(&form);
    other->move(0, 40);
    auto* formMenu = new PopupMenu(&form);
    auto* gridMenu = new PopupMenu(&form);
    std::vector<std::string> log;
    // Both menus carry the same shortcut number, 45, which the Insert key triggers below. Which
    // item runs depends only on where the focus is: the grid has a menu of its own, the other edit
    // falls back to the form's.
    formMenu->addItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), 45)->OnClick =
        [&](QObject*) { log.push_back("form"); };
    gridMenu->addItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), 45)->OnClick =
        [&](QObject*) { log.push_back("grid"); };
    form.setPopupMenu(formMenu);
    gridMenu->attachTo(grid);
    showActive(form);

    grid->setFocus();
    pressKey(form, Qt::Key_Insert);
    other->setFocus();
    pressKey(form, Qt::Key_Insert);
    EXPECT_EQ(log, (std::vector<std::string>{"grid", "form"}));
}

TEST_F(FormTest, AWidgetForgetsItsMenuWhenTheMenuGoesButNotAMenuAttachedSince) {
    Form form;
    auto* edit = new QLineEdit(&form);
    auto* gone = new PopupMenu(&form);
    gone->attachTo(edit);
    EXPECT_EQ(popupMenuOf(edit), gone);
    // Deleting the menu must clear the link held for the edit, or popupMenuOf would hand out a
    // dangling pointer.
    delete gone;
    EXPECT_EQ(popupMenuOf(edit), nullptr);

    auto* first = new PopupMenu(&form);
    auto* second = new PopupMenu(&form);
    first->attachTo(edit);
    second->attachTo(edit);
    // The edit has belonged to the second menu since the later attachTo, so the end of the first
    // one must leave that link alone.
    delete first;
    EXPECT_EQ(popupMenuOf(edit), second);
}

TEST_F(FormTest, KeyPreviewSeesKeysFirstAndMayChangeOrSwallowThem) {
    ListLikeForm form;
    // The key comes by reference: setting it to 0 swallows it, another value replaces it. Typing
    // a, x, z, b gives "Ab", as a becomes A, x is dropped here and z is already stopped in
    // OnKeyDown.
    form.OnKeyPress = [](QObject*, QChar& key) {
        if (key == QChar('x')) key = QChar(0);
        if (key == QChar('a')) key = QChar('A');
    };
    int downs = 0;
    form.OnKeyDown = [&](QObject*, int& key, Qt::KeyboardModifiers) {
        ++downs;
        if (key == Qt::Key_Z) key = 0;
    };
    showActive(form);
    form.first->setFocus();
    typeChar(form, 'a');
    typeChar(form, 'x');
    typeChar(form, 'z');
    typeChar(form, 'b');
    EXPECT_EQ(form.first->text(), QStringLiteral("Ab"));
    EXPECT_EQ(downs, 4);

    // With preview off neither handler runs: the x that was swallowed before now reaches the edit,
    // and the count of key downs stays at 4.
    form.setKeyPreview(false);
    typeChar(form, 'x');
    EXPECT_EQ(form.first->text(), QStringLiteral("Abx"));
    EXPECT_EQ(downs, 4);
}

TEST_F(FormTest, ListFormEnterMovesOnEvenFromAMemo) {
    ListLikeForm form;
    showActive(form);
    form.first->setFocus();
    pressKey(form, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.memo);
    pressKey(form, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.last);
    EXPECT_TRUE(form.memo->toPlainText().isEmpty());
    EXPECT_EQ(messages.beeps(), 0);
}

TEST_F(FormTest, ExceptionInAKeyHandlerIsShownAndTheKeySwallowed) {
    ListLikeForm form;
    // The exception must not escape into Qt's event delivery. The form shows its text through the
    // message service and drops the key, so the edit stays empty.
    form.OnKeyPress = [](QObject*, QChar&) { throw std::runtime_error("key failed"); };
    showActive(form);
    form.first->setFocus();
    typeChar(form, 'a');
    EXPECT_TRUE(form.first->text().isEmpty());
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("key failed")});
}

TEST_F(FormTest, ActiveControlCanBeTakenAway) {
    ListLikeForm form;
    showActive(form);
    form.setActiveControl(form.last);
    EXPECT_EQ(form.activeControl(), form.last);
    form.setActiveControl(nullptr);
    EXPECT_EQ(form.activeControl(), nullptr);
    EXPECT_FALSE(form.last->hasFocus());
}

// A plain TEST, since the fixture would install a modal runner. The assertion also shows that the
// scopes of earlier tests have put the runner back to null.
TEST(FormRunTest, WithoutARunnerTheDialogsOwnLoopRunsUntilTheResultIsSet) {
    ASSERT_EQ(modalRunner(), nullptr);
    Form form;
    int shown = 0;
    form.OnShow = [&](QObject*) { ++shown; };
    // Queued before showModal because that call blocks; the timer fires once the dialog's loop
    // runs and ends it from inside.
    QTimer::singleShot(0, &form, [&] {
        EXPECT_TRUE(form.isVisible());
        form.setModalResult(mrYes);
    });
    EXPECT_EQ(form.showModal(), mrYes);
    EXPECT_FALSE(form.isVisible());

    QTimer::singleShot(0, &form, [&] { form.close(); });
    EXPECT_EQ(form.showModal(), mrCancel);
    EXPECT_EQ(shown, 2);
}
