/*
 * Checks the template forms that other screens derive from: their designed properties and layout,
 * and what Escape, F1 and Enter do in them. TF_Sample supplies one control for each way Enter can
 * behave. Modal tests queue their steps first and then call showModal, which runs them; the others
 * call ui::showActive before they set the focus and send keys. The fixture replaces messages and
 * modal loops for the length of a test, so beeps can be counted and dialogs answered without a
 * user.
 */
#include "framework/ajuda.h"
#include "framework/c_form5.h"
#include "framework/num_edit.h"
#include "platform/db/dataset/format.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/style.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"
#include "tests/support/keys.h"

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

using namespace vorna;
using namespace vorna::framework;
using vorna::testing::pressKey;
using vorna::testing::typeChar;

namespace {

// A data grid as the Enter key sees it: columns and the selected one.
class TestGrid : public QTableWidget, public ui::DataGridColumns {
public:
    TestGrid(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {
        setCurrentCell(0, 0);
    }
    // Qualified on purpose: an unqualified columnCount() would call this override again without
    // end.
    int columnCount() const override { return QTableWidget::columnCount(); }
    int selectedIndex() const override { return currentColumn(); }
    // currentRow() is -1 when no cell is current; max turns that into row 0 so that the column can
    // still be selected.
    void setSelectedIndex(int index) override { setCurrentCell(std::max(0, currentRow()), index); }
};

// A form derived from the single form, as the log and report forms are.
class TF_Sample : public TF_Single_Form5 {
public:
    // The controls get the form as parent, so Qt deletes them with it and the raw pointers below
    // own nothing.
    TF_Sample() {
        setObjectName(QStringLiteral("F_Sample"));
        setWindowTitle(QStringLiteral("Log de Alteração"));
        resize(420, 260);
        edit1 = new QLineEdit(this);
        edit2 = new QLineEdit(this);
        memo = new QPlainTextEdit(this);
        grid = new TestGrid(2, 3, this);
        number = new TNumEdit(this);
        edit1->setGeometry(10, 50, 120, 22);
        edit2->setGeometry(10, 80, 120, 22);
        memo->setGeometry(10, 110, 120, 60);
        number->setGeometry(150, 50, 100, 22);
        grid->setGeometry(150, 80, 250, 120);
        // The Enter tests rely on this order: edit1, edit2, memo, number, grid. It is set
        // explicitly, so adding or moving a control here can change where they expect the focus.
        setTabOrder(edit1, edit2);
        setTabOrder(edit2, memo);
        setTabOrder(memo, number);
        setTabOrder(number, grid);
    }
    QLineEdit* edit1;
    QLineEdit* edit2;
    QPlainTextEdit* memo;
    TestGrid* grid;
    TNumEdit* number;
};

class SingleFormTest : public ::testing::Test {
protected:
    // These settings are shared by the whole process, so they are set again before each test and
    // do not depend on what ran earlier.
    void SetUp() override {
        db::formatSettings().decimalSeparator = ',';
        db::formatSettings().thousandSeparator = '.';
    }
    // Declaration order matters: each scope takes a reference to the object above it, and because
    // members are destroyed in reverse, the scope ends before that object does.
    ui::ScriptedMessages messages;
    ui::ScopedMessages messagesScope{messages};
    ui::ScriptedModal modal;
    ui::ScopedModalRunner modalScope{modal};
};

}  // namespace

TEST_F(SingleFormTest, GlobalFormHasTheToolBarStripAsDesigned) {
    auto form = ui::createForm<TF_Global_Form5>();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("<Inserir um Título>"));
    EXPECT_EQ(form->borderStyle(), ui::BorderStyle::Single);
    EXPECT_EQ(form->position(), ui::FormPosition::ScreenCenter);
    EXPECT_EQ(form->palette().color(QPalette::Window), ui::colors::buttonFace);
    EXPECT_EQ(form->font().families().value(0), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form->font().pointSize(), 8);

    // Components in creation order inside the strip.
    const QList<QWidget*> strip = form->Panel_ToolBar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // findChildren returns direct children in the order they were added, so this fixes the
    // creation order as well as the parentage.
    EXPECT_EQ(strip, (QList<QWidget*>{form->Panel_TopToolBar, form->ToolBar1, form->Bevel_Panel}));
    EXPECT_EQ(form->Panel_Separator_1->parentWidget(), form->ToolBar1);

    // Shown first, so the positions below are those of the laid-out form; the width is read from
    // it and not assumed.
    ui::showActive(*form);
    const int width = form->width();
    EXPECT_EQ(form->Panel_ToolBar->geometry(), QRect(0, 0, width, 37));
    EXPECT_EQ(form->Panel_TopToolBar->geometry(), QRect(0, 0, width, 5));
    EXPECT_EQ(form->ToolBar1->geometry(), QRect(0, 5, width, 30));
    // The bevel covers rows 34 to 36 and so closes the strip at 37. It shares row 34 with the tool
    // bar, which covers rows 5 to 34.
    EXPECT_EQ(form->Bevel_Panel->geometry(), QRect(0, 34, width, 3));
    EXPECT_EQ(form->Panel_Separator_1->width(), 1);
    EXPECT_EQ(form->Panel_ToolBar->color(), ui::colors::white);
    EXPECT_EQ(form->ToolBar1->buttonSize(), QSize(70, 26));
    EXPECT_FALSE(form->ToolBar1->flat());
    // Single border: the user cannot resize it; centred on the screen.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Halving odd sizes in whole pixels can shift a centre slightly, hence the small tolerance.
    EXPECT_LE(std::abs(form->geometry().center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(form->geometry().center().y() - screen.center().y()), 2);
}

TEST_F(SingleFormTest, SingleFormHasTheCloseButtonMenuAndSettings) {
    auto form = ui::createForm<TF_Single_Form5>();
    EXPECT_EQ(form->B_Sair->text(), QStringLiteral("&Sair"));
    EXPECT_EQ(form->B_Sair->hint(), QStringLiteral("Fechar a tela"));
    EXPECT_EQ(form->B_Sair->size(), QSize(65, 26));
    EXPECT_TRUE(form->B_Sair->flat());
    EXPECT_TRUE(form->B_Sair->font().bold());
    EXPECT_EQ(form->B_Sair->palette().color(QPalette::ButtonText), ui::colors::navy);
    EXPECT_FALSE(form->B_Sair->icon().isNull());
    EXPECT_EQ(form->ToolBar1->indexOf(form->B_Sair), form->ToolBar1->indexOf(form->Panel_Separator_1) + 1);
    EXPECT_EQ(form->popupMenu(), form->PopupMenu3);
    EXPECT_EQ(form->Sair1->text(), QStringLiteral("&Sair"));
    // 27 is the key code of Escape; the next line checks that the same shortcut reaches Qt as a
    // QKeySequence.
    EXPECT_EQ(form->Sair1->shortCut(), 27);
    EXPECT_EQ(form->Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
    EXPECT_TRUE(form->keyPreview());
    EXPECT_EQ(form->borderStyle(), ui::BorderStyle::Sizeable);
    EXPECT_EQ(form->borderIcons(), ui::biSystemMenu | ui::biMinimize);
    // The border icons must also arrive in the window flags: minimize is there, maximize is not.
    EXPECT_FALSE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form->palette().color(QPalette::WindowText), ui::colors::black);
}

TEST_F(SingleFormTest, EscapeClosesThroughWhateverHandlerTheButtonHasNow) {
    TF_Sample form;
    std::vector<std::string> log;
    // Replaces the button's handler and calls the template's by its qualified name. The log then
    // shows that Escape went through the replacement, while mrCancel shows that the template's
    // part still closed the form.
    form.B_Sair->OnClick = [&](QObject* sender) {
        form.TF_Single_Form5::B_SairClick(sender);
        log.push_back("derived");
    };
    modal.queue([&](ui::Form&) {
        form.edit1->setFocus();
        pressKey(form, Qt::Key_Escape);
    });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    EXPECT_EQ(log, std::vector<std::string>{"derived"});

    // A derived handler that does not call the template's keeps the form open:
    // Escape really goes through the button.
    form.B_Sair->OnClick = [&](QObject*) { log.push_back("kept open"); };
    modal.queue([&](ui::Form& f) {
        form.edit1->setFocus();
        pressKey(form, Qt::Key_Escape);
        EXPECT_TRUE(f.isVisible());
        // Escape leaves the form open this time, so the step has to end the modal loop itself.
        // mrOk tells this ending apart from the mrCancel of a close.
        f.setModalResult(ui::mrOk);
    });
    EXPECT_EQ(form.showModal(), ui::mrOk);
    EXPECT_EQ(log, (std::vector<std::string>{"derived", "kept open"}));
}

// F1 from any field opens the one help dialog with the form's caption and
// keys; Escape closes the help, not the form under it.
TEST_F(SingleFormTest, F1ShowsTheFormsHelpAndEscapeClosesOnlyIt) {
    TF_Sample form;
    form.setWindowTitle(QStringLiteral("Amostra"));
    QString lido;
    modal.queue([&](ui::Form&) {
        // Queued from inside the first step, before F1 is pressed: the help is modal, so keyClick
        // does not return until this inner step has closed it.
        modal.queue([&](ui::Form& help) {
            auto* ajuda = qobject_cast<TF_Ajuda*>(&help);
            ASSERT_NE(ajuda, nullptr) << help.objectName().toStdString();
            lido = ajuda->windowTitle() + QLatin1Char('\n') + ajuda->textoMostrado();
            QTest::keyClick(ajuda->Texto, Qt::Key_Escape);
        });
        QTest::keyClick(form.edit1, Qt::Key_F1);
        // Zero means that the inner step was used up, so the help did open; without this check a
        // dead F1 would show up merely as missing text.
        EXPECT_EQ(modal.pending(), 0) << "F1 opened no help";
        EXPECT_TRUE(form.isVisible());
        form.setModalResult(ui::mrOk);
    });
    EXPECT_EQ(form.showModal(), ui::mrOk);
    for (const char* esperado : {"Ajuda: Amostra", "Escape\nFecha a tela.", "Enter\nPassa ao campo seguinte.",
                                 "F1\nMostra esta ajuda."})
        EXPECT_TRUE(lido.contains(QString::fromUtf8(esperado))) << esperado << " not in:\n" << lido.toStdString();
}

TEST_F(SingleFormTest, SairMenuItemAndButtonClickCloseTheForm) {
    TF_Sample form;
    modal.queue([&](ui::Form&) { form.Sair1->Click(); });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    // A real mouse click, where the step before it calls the menu item directly. Both ways must
    // end with the same mrCancel.
    modal.queue([&](ui::Form&) { QTest::mouseClick(form.B_Sair, Qt::LeftButton); });
    EXPECT_EQ(form.showModal(), ui::mrCancel);
    EXPECT_TRUE(modal.leftOpen().isEmpty());
}

TEST_F(SingleFormTest, EnterMovesOnLikeTabWithoutCharacterOrBeep) {
    TF_Sample form;
    // QLineEdit emits returnPressed when it handles Return itself, so a count of 0 shows that the
    // form took the key before the field did.
    QSignalSpy returnPressed(form.edit1, &QLineEdit::returnPressed);
    ui::showActive(form);
    form.edit1->setFocus();
    typeChar(form, 'a');
    pressKey(form, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.edit2);
    EXPECT_EQ(form.edit1->text(), QStringLiteral("a"));
    EXPECT_EQ(returnPressed.count(), 0);
    // Qt reports the keypad's Enter as another key with a modifier, so it is tested apart from
    // Return.
    pressKey(form, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.focusWidget(), form.memo);
    EXPECT_EQ(messages.beeps(), 0);
    EXPECT_TRUE(form.isVisible());
}

TEST_F(SingleFormTest, EnterInAMemoBreaksTheLine) {
    TF_Sample form;
    ui::showActive(form);
    form.memo->setFocus();
    typeChar(form, 'x');
    pressKey(form, Qt::Key_Return);
    typeChar(form, 'y');
    // The memo keeps the key: the focus does not move on to number, the next control in the tab
    // order.
    EXPECT_EQ(form.focusWidget(), form.memo);
    EXPECT_EQ(form.memo->toPlainText(), QStringLiteral("x\ny"));
}

TEST_F(SingleFormTest, EnterInADataGridSelectsTheNextColumnAndWraps) {
    TF_Sample form;
    ui::showActive(form);
    form.grid->setFocus();
    // Three columns, starting at column 0: two presses reach column 2, the third wraps to 0 and
    // the fourth goes on to 1. The focus stays in the grid throughout.
    const std::vector<int> expected{1, 2, 0, 1};
    for (int column : expected) {
        pressKey(form, Qt::Key_Return);
        EXPECT_EQ(form.grid->selectedIndex(), column);
        EXPECT_EQ(form.focusWidget(), form.grid);
    }
}

TEST_F(SingleFormTest, EnterDoesNotLeaveANumberOutOfRange) {
    TF_Sample form;
    form.number->SetMaxValue(100);
    ui::showActive(form);
    form.number->setFocus();
    vorna::testing::typeText(form, "150");
    pressKey(form, Qt::Key_Return);
    EXPECT_EQ(form.focusWidget(), form.number);
    // The rejected text is left fully selected. That is why typing "50" next replaces "150";
    // without the selection it would be added to it.
    EXPECT_EQ(form.number->selectedText(), form.number->text());
    EXPECT_EQ(messages.beeps(), 1);
    vorna::testing::typeText(form, "50");
    pressKey(form, Qt::Key_Return);
    // 50 is within the maximum of 100, so Enter now moves on to the grid, which follows number in
    // the tab order.
    EXPECT_EQ(form.focusWidget(), form.grid);
    EXPECT_DOUBLE_EQ(form.number->GetValue(), 50);
}

TEST_F(SingleFormTest, ScreenshotOfASingleForm) {
    TF_Sample form;
    form.edit1->setText(QStringLiteral("Sigla PC1"));
    form.memo->setPlainText(QStringLiteral("Alterado por\nADMIN"));
    form.number->SetValue(1234567.5);
    form.grid->setHorizontalHeaderLabels({QStringLiteral("Sigla"), QStringLiteral("Data"), QStringLiteral("Usuário")});
    ui::showActive(form);
    form.edit1->setFocus();
    const QImage image = form.grab().toImage();
    ASSERT_FALSE(image.isNull());
    // The strip is white above the form's button face, with the close button on it.
    EXPECT_EQ(QColor(image.pixel(form.width() - 5, 2)), ui::colors::white);
    // The grid ends at x 400 and y 200 in a form of 420 by 260, so a point 5 pixels from the
    // bottom right corner shows the form's own background.
    EXPECT_EQ(QColor(image.pixel(form.width() - 5, form.height() - 5)), ui::colors::buttonFace);
    // QImage::save does not create directories, so the folder has to exist before the picture is
    // written.
    QDir().mkpath(QStringLiteral(VORNA_TEST_ARTIFACTS));
    EXPECT_TRUE(image.save(QStringLiteral(VORNA_TEST_ARTIFACTS "/single_form.png")));
}
