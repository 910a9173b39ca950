// A key the form handles is handled once, also when the handling moves the
// focus to a control that Qt then passes the same key on to.
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_modal.h"
#include "tests/support/keys.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

using namespace vorna::ui;

namespace {

// A focusable container that records the keys reaching it.
class Container : public QFrame {
public:
    explicit Container(QWidget* parent) : QFrame(parent) { setFocusPolicy(Qt::StrongFocus); }
    std::vector<int> keys;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        keys.push_back(event->key());
        event->ignore();
    }
};

class EnterForm : public Form {
public:
    EnterForm() {
        resize(300, 120);
        container = new Container(this);
        container->setGeometry(0, 0, 300, 60);
        edit = new QLineEdit(container);
        edit->setGeometry(10, 10, 200, 22);
        next = new QLineEdit(this);
        next->setGeometry(10, 80, 200, 22);
        setKeyPreview(true);
        QObject::connect(edit, &QLineEdit::returnPressed, edit, [this] { ++returns; });
    }
    Container* container;
    QLineEdit* edit;
    QLineEdit* next;
    int returns = 0;
};

}  // namespace

TEST(FormEnter, AKeyWhoseHandlingMovesTheFocusToAParentIsHandledOnce) {
    struct Case {
        const char* name;
        bool focusParent;  // the handler gives the focus to the control's parent (a closing cell editor does)
    };
    for (const Case& c : {Case{"focus stays", false}, Case{"focus to the parent", true}}) {
        SCOPED_TRACE(c.name);
        EnterForm form;
        int handled = 0;
        form.OnKeyPress = [&](QObject*, QChar& key) {
            if (key != QChar(13)) return;
            ++handled;
            if (c.focusParent) form.container->setFocus();
        };
        showActive(form);
        form.edit->setFocus();
        vorna::testing::pressKey(form, Qt::Key_Return);
        EXPECT_EQ(handled, 1);
        // The control still gets the key, and its parents what it leaves.
        EXPECT_EQ(form.returns, 1);
        EXPECT_EQ(form.container->keys, std::vector<int>{Qt::Key_Return});
        EXPECT_EQ(QApplication::focusWidget(),
                  c.focusParent ? static_cast<QWidget*>(form.container) : static_cast<QWidget*>(form.edit));

        // The next key is a key of its own.
        vorna::testing::pressKey(form, Qt::Key_Return);
        EXPECT_EQ(handled, 2);
    }
}

TEST(FormEnter, AKeySwallowedOrMovingTheFocusOnReachesNoControl) {
    EnterForm form;
    form.OnKeyPress = [&](QObject*, QChar& key) {
        if (key != QChar(13)) return;
        key = QChar(0);
        form.selectNext(true);
    };
    showActive(form);
    form.edit->setFocus();
    vorna::testing::pressKey(form, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.next);
    EXPECT_EQ(form.returns, 0);
    EXPECT_TRUE(form.container->keys.empty());
}
