/*
 * Checks how events call their handlers and what becomes of exceptions those handlers throw. An
 * event holds one handler at a time, and binding again replaces it. Code run through dispatch has
 * its exceptions caught: a silent abort vanishes, anything else goes to the installed exception
 * handler or, by default, to an error message. The message scope captures those dialogs so that
 * the tests can read them.
 */
#include "platform/ui/controls/popup_menu.h"
#include "platform/ui/controls/speed_button.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/event.h"
#include "platform/ui/testing/scripted_messages.h"

#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vorna::ui;

namespace {

// A template and a form derived from it, bound the way the forms are.
struct Template {
    // Binds a member function together with this, so the handler is valid as long as the object
    // lives at the same address.
    explicit Template(std::vector<std::string>& log) : log(log) {
        button.OnClick.bind(this, &Template::B_SairClick);
    }
    void B_SairClick(QObject*) { log.push_back("template"); }
    SpeedButton button;
    std::vector<std::string>& log;
};

struct Derived : Template {
    explicit Derived(std::vector<std::string>& log) : Template(log) {
        // The base constructor has already bound its own handler, and this replaces it. The
        // template's part therefore runs only because the derived method calls it.
        button.OnClick.bind(this, &Derived::B_SairClick);
    }
    void B_SairClick(QObject* sender) {
        Template::B_SairClick(sender);
        log.push_back("derived");
    }
};

class DispatchTest : public ::testing::Test {
protected:
    // The installed handler outlives a test, and some tests install lambdas that refer to their
    // local variables. Passing nullptr brings back the default before the next test.
    void TearDown() override { setExceptionHandler(nullptr); }
    ScriptedMessages messages;
    ScopedMessages scope{messages};
};

}  // namespace

TEST(EventTest, UnboundEventDoesNothingAndBoundOneGetsItsArguments) {
    Event<QObject*, QChar&> onKeyPress;
    QChar key('a');
    onKeyPress(nullptr, key);
    EXPECT_EQ(key, QChar('a'));
    // The key is passed by reference, so a handler can swallow it by setting it to zero and the
    // caller sees the change.
    onKeyPress = [](QObject*, QChar& k) { k = QChar(0); };
    onKeyPress(nullptr, key);
    EXPECT_TRUE(key.isNull());
}

TEST(EventTest, DerivedFormRebindsAndCallsTheTemplateFirst) {
    std::vector<std::string> log;
    Derived form(log);
    form.button.Click();
    EXPECT_EQ(log, (std::vector<std::string>{"template", "derived"}));
}

TEST(EventTest, ClickRunsTheHandlerBoundAtThatMoment) {
    SpeedButton button;
    int first = 0, second = 0;
    button.OnClick = [&](QObject*) { ++first; };
    button.Click();
    button.OnClick = [&](QObject*) { ++second; };
    button.Click();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(EventTest, HandlerMayRebindItsOwnEventWhileRunning) {
    Event<QObject*> event;
    int calls = 0;
    std::string captured = "kept alive while running";
    // Assigning to the event replaces the very handler that is running. Its captured string is
    // read after that, so the event must keep the old handler alive until the call returns. The
    // first call just rebinds and the second one counts, giving 1.
    event = [&, captured](QObject*) {
        event = [&](QObject*) { ++calls; };
        EXPECT_EQ(captured, "kept alive while running");
    };
    event(nullptr);
    event(nullptr);
    EXPECT_EQ(calls, 1);
}

TEST_F(DispatchTest, SilentAbortShowsNothingAndReachesNoHandler) {
    bool handled = false;
    setExceptionHandler([&](QObject*, const std::exception&) { handled = true; });
    EXPECT_FALSE(dispatch(nullptr, [] { vorna::ui::abort(); }));
    EXPECT_FALSE(handled);
    EXPECT_TRUE(messages.entries().isEmpty());
}

TEST_F(DispatchTest, OtherExceptionsGoToTheInstalledHandlerWithTheSender) {
    QObject sender;
    QObject* seen = nullptr;
    std::string text;
    setExceptionHandler([&](QObject* s, const std::exception& e) {
        seen = s;
        text = e.what();
    });
    EXPECT_FALSE(dispatch(&sender, [] { throw std::runtime_error("ORA-00001: unique constraint"); }));
    EXPECT_EQ(seen, &sender);
    EXPECT_EQ(text, "ORA-00001: unique constraint");
    EXPECT_TRUE(messages.entries().isEmpty());
    // True means the code ran to its end; a caught exception gives false.
    EXPECT_TRUE(dispatch(&sender, [] {}));
}

TEST_F(DispatchTest, DefaultHandlerShowsTheRawMessageInAnErrorDialog) {
    dispatch(nullptr, [] { throw std::runtime_error("Falha ao gravar"); });
    ASSERT_EQ(messages.entries().size(), 1);
    EXPECT_EQ(messages.entries()[0].kind, MessageKind::Error);
    EXPECT_EQ(messages.entries()[0].text, QStringLiteral("Falha ao gravar"));
}

TEST_F(DispatchTest, FailingHandlerFallsBackToTheRawMessage) {
    // The handler itself throws. dispatch must not let that escape, and shows the text of the
    // first exception, not the handler's own.
    setExceptionHandler([](QObject*, const std::exception&) {
        throw std::runtime_error("translation query failed");
    });
    EXPECT_NO_THROW(dispatch(nullptr, [] { throw std::runtime_error("original"); }));
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("original")});
}

TEST_F(DispatchTest, ExceptionOfNoStandardTypeIsStillReported) {
    // An int has no what() to show, so only the presence of one error message is checked.
    dispatch(nullptr, [] { throw 42; });
    EXPECT_EQ(messages.count(MessageKind::Error), 1);
}

TEST_F(DispatchTest, ClickFromQtIsDispatchedButClickFromCodePropagates) {
    SpeedButton button;
    button.OnClick = [](QObject*) { throw std::runtime_error("boom"); };
    // A real mouse click arrives through Qt and is dispatched, so the exception ends as a message.
    // Click() called from code hands it on to the caller.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(messages.texts(), QStringList{QStringLiteral("boom")});
    EXPECT_THROW(button.Click(), std::runtime_error);
}

TEST_F(DispatchTest, MenuItemChosenIsDispatchedAndDisabledItemDoesNothing) {
    PopupMenu menu;
    MenuItem* item = menu.addItem(QStringLiteral("Novo1"), QStringLiteral("&Novo"), 45);
    int clicks = 0;
    item->OnClick = [&](QObject* sender) {
        EXPECT_EQ(sender, item);
        // The first trigger just counts; the second raises the count to 2 and then aborts.
        if (++clicks == 2) vorna::ui::abort();
    };
    item->trigger();
    item->trigger();  // the abort stays silent
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(messages.entries().isEmpty());
    item->setEnabled(false);
    item->Click();
    EXPECT_EQ(clicks, 2);
}

TEST(ScriptedMessagesTest, AnswersInOrderThenFallsBackAndCounts) {
    ScriptedMessages messages;
    // One answer is queued for three questions: the first takes mrYes, the other two get the
    // fallbacks mrNo and mrCancel and count as unanswered.
    messages.queueAnswer(mrYes);
    EXPECT_EQ(messages.askYesNo(QStringLiteral("a")), mrYes);
    EXPECT_EQ(messages.askYesNo(QStringLiteral("b")), mrNo);
    EXPECT_EQ(messages.askYesNoCancel(QStringLiteral("c")), mrCancel);
    EXPECT_EQ(messages.unanswered(), 2);
    EXPECT_EQ(messages.entries()[2].kind, MessageKind::YesNoCancel);
}
