/*
 * Checks the interface toolkit's basic controls without any data behind them: shortcut codes and
 * typed characters, tool bar buttons, radio groups, page controls and the layout that docks
 * widgets to edges. Each test builds its own widgets, drives them with key and mouse events or
 * direct calls, and reads back state and geometry. Several tests count handler calls, because the
 * controls distinguish a change made by the user from one made by the program.
 */
#include "platform/ui/align_layout.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include "platform/ui/controls/page_control.h"
#include "platform/ui/controls/radio_group.h"
#include "platform/ui/controls/speed_button.h"
#include "platform/ui/controls/tool_bar.h"
#include "platform/ui/form.h"
#include "platform/ui/shortcut.h"
#include "platform/ui/style.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace vorna::ui;

// A code is a key number plus modifier bits, as the table shows: 16454 is 16384 for Ctrl plus 70,
// the letter F, and 32781 is 32768 for Alt plus 13 for Enter. Every case is checked in both
// directions, so a change to one conversion has to be matched in the other.
TEST(ShortCutTest, CodesMapToQtKeySequencesAndBack) {
    struct Case {
        int code;
        QKeySequence sequence;
    };
    const Case cases[] = {
        {45, QKeySequence(Qt::Key_Insert)},
        {13, QKeySequence(Qt::Key_Return)},
        {27, QKeySequence(Qt::Key_Escape)},
        {32781, QKeySequence(Qt::ALT | Qt::Key_Return)},
        {16430, QKeySequence(Qt::CTRL | Qt::Key_Delete)},
        {16454, QKeySequence(Qt::CTRL | Qt::Key_F)},
        {16464, QKeySequence(Qt::CTRL | Qt::Key_P)},
        {16467, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {32883, QKeySequence(Qt::ALT | Qt::Key_F4)},
        {114, QKeySequence(Qt::Key_F3)},
        {scShift | scCtrl | 'A', QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_A)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(keySequenceOfShortCut(c.code), c.sequence);
        // Each sequence in the table holds a single combination, so its first element is the whole
        // of it.
        const QKeyCombination combination = c.sequence[0];
        const QKeyEvent event(QEvent::KeyPress, combination.key(), combination.keyboardModifiers());
        EXPECT_EQ(shortCutOfKeyEvent(event), c.code);
    }
    EXPECT_TRUE(keySequenceOfShortCut(0).isEmpty());
    // Qt reports the keypad's Enter as another key with a modifier of its own; both are dropped,
    // and it gives the same code as the main Enter.
    const QKeyEvent keypadEnter(QEvent::KeyPress, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(shortCutOfKeyEvent(keypadEnter), 13);
}

TEST(ShortCutTest, KeyCharIsWhatAControlIsTyped) {
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int expected;  // -1: types nothing
    };
    // Ctrl with a letter gives the letter's place in the alphabet, C being 3 and V 22, whether the
    // event's text holds the plain letter or the control character already. Delete, Tab and Alt+S
    // carry text in their events and still type nothing, so the text alone does not decide.
    const Case cases[] = {
        {"enter", Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13},
        {"keypad enter", Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r"), 13},
        {"escape", Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 27},
        {"backspace", Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"), 8},
        {"ctrl+c", Qt::Key_C, Qt::ControlModifier, QStringLiteral("c"), 3},
        {"ctrl+v", Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"), 22},
        {"digit", Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), '7'},
        {"comma", Qt::Key_Comma, Qt::NoModifier, QStringLiteral(","), ','},
        {"delete", Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"), -1},
        {"arrow", Qt::Key_Left, Qt::NoModifier, QString(), -1},
        {"tab", Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"), -1},
        {"alt+s", Qt::Key_S, Qt::AltModifier, QStringLiteral("s"), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        const auto typed = keyChar(event);
        if (c.expected < 0) {
            EXPECT_FALSE(typed.has_value());
        } else {
            // Stops here on an empty result, since the next line reads the value.
            ASSERT_TRUE(typed.has_value());
            EXPECT_EQ(typed->unicode(), c.expected);
        }
    }
}

TEST(ToolBarTest, CommandsShareTheToolButtonStyle) {
    ToolBar toolBar;
    SpeedButton* button = toolBar.addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"),
                                            QStringLiteral("Cria um novo registro"), Glyph::New);
    EXPECT_EQ(button->objectName(), QStringLiteral("B_Novo"));
    EXPECT_EQ(button->size(), QSize(65, 26));
    EXPECT_TRUE(button->flat());
    EXPECT_TRUE(button->font().bold());
    EXPECT_EQ(button->font().pointSize(), 8);
    EXPECT_EQ(button->palette().color(QPalette::Active, QPalette::ButtonText), colors::navy);
    EXPECT_EQ(button->hint(), QStringLiteral("Cria um novo registro"));
    // Without a focus policy a click leaves the focus in the control the user was editing.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(button->icon().isNull());
    EXPECT_EQ(toolBar.indexOf(button), 0);
    QWidget* divider = toolBar.addDivider(QStringLiteral("Template_Separator2"), 8);
    EXPECT_EQ(divider->width(), 8);
    // Dividers take a place in the tool bar's order just as buttons do.
    EXPECT_EQ(toolBar.indexOf(divider), 1);
}

TEST(ToolBarTest, AcceleratorOfTheCaptionClicksTheButton) {
    ScriptedMessages messages;
    ScopedMessages scope(messages);
    Form form;
    auto* toolBar = new ToolBar(&form);
    toolBar->resize(200, 30);
    SpeedButton* button =
        toolBar->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QStringLiteral("Fechar"));
    int clicks = 0;
    button->OnClick = [&](QObject*) { ++clicks; };
    // Qt runs shortcuts in the active window only, so the form has to be shown and active before
    // the key is sent.
    showActive(form);
    // The key goes to the form and not to the button: only the S marked in the caption can lead it
    // there.
    QTest::keyClick(&form, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(clicks, 1);
}

TEST(RadioGroupTest, ItemsFillColumnsAndChangesRunOnClick) {
    RadioGroup group;
    group.setTitle(QStringLiteral("Tipo"));
    group.setColumns(2);
    group.setItems({QStringLiteral("Destino"), QStringLiteral("Procedência"), QStringLiteral("Ambos")});
    std::vector<int> clicks;
    group.OnClick = [&](QObject*) { clicks.push_back(group.itemIndex()); };

    // Sets the starting choice without running OnClick, unlike setItemIndex below, which runs it
    // when the index changes.
    group.initItemIndex(0);
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(group.button(0)->isChecked());

    group.setItemIndex(1);
    group.setItemIndex(1);  // no change, no click
    EXPECT_EQ(clicks, std::vector<int>{1});

    // The positions compared below exist only once the group has a size, is shown and has had its
    // events processed. Three items in two columns make two rows: items 0 and 1 in the first
    // column, item 2 at the top of the second.
    group.resize(300, 80);
    group.show();
    QCoreApplication::processEvents();
    QRadioButton* ambos = group.button(2);
    // Items fill the first column before the next one.
    EXPECT_GT(group.button(1)->y(), group.button(0)->y());
    EXPECT_GT(ambos->x(), group.button(0)->x());
    EXPECT_EQ(ambos->y(), group.button(0)->y());
    // Clicks near the left edge, on the round mark; a radio button does not react over its whole
    // width, so the centre of a wide one could miss.
    QTest::mouseClick(ambos, Qt::LeftButton, {}, QPoint(6, ambos->height() / 2));
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_TRUE(group.button(2)->isChecked());
    EXPECT_FALSE(group.button(1)->isChecked());

    // An index of -1 leaves nothing chosen, and clearing the choice this way runs no OnClick: the
    // count stays at 2.
    group.setItemIndex(-1);
    EXPECT_EQ(group.itemIndex(), -1);
    EXPECT_FALSE(group.button(2)->isChecked());
    EXPECT_EQ(clicks.size(), 2u);
}

TEST(PageControlTest, HiddenPageLosesItsTabAndTheNextVisibleBecomesActive) {
    PageControl pages;
    TabSheet* general = pages.addPage(QStringLiteral("TabGeral"), QStringLiteral("Geral"));
    TabSheet* chile = pages.addPage(QStringLiteral("TabChile"), QStringLiteral("Classificação Chile"));
    TabSheet* log = pages.addPage(QStringLiteral("TabLog"), QStringLiteral("Log"));
    int changes = 0;
    pages.OnChange = [&](QObject*) { ++changes; };
    // selectPage stands for the user's choice and runs OnChange; setActivePage further down is the
    // program's and does not.
    pages.selectPage(chile);  // the user's choice
    EXPECT_EQ(changes, 1);
    // Hiding the active page, at index 1, moves on to the one at index 2 and not back to the
    // first.
    pages.setTabVisible(chile, false);
    EXPECT_FALSE(pages.tabVisible(chile));
    EXPECT_EQ(pages.activePage(), log);
    EXPECT_EQ(changes, 1) << "the program moved off a hidden page: not the user's change";
    pages.setActivePage(general);
    EXPECT_EQ(changes, 1) << "the program's choice";
    pages.selectPage(chile);
    EXPECT_EQ(pages.activePage(), general) << "a hidden page cannot be chosen";
    // Hidden pages still count and keep their index; only their tab goes.
    EXPECT_EQ(pages.pageCount(), 3);
    pages.setTabVisible(chile, true);
    EXPECT_TRUE(pages.tabVisible(chile));
    EXPECT_EQ(pages.page(0), general);
}

TEST(PageControlTest, CtrlTabAndCtrlPageKeysGoOverTheVisiblePagesOnly) {
    PageControl pages;
    TabSheet* a = pages.addPage(QStringLiteral("A"), QStringLiteral("A"));
    TabSheet* hidden = pages.addPage(QStringLiteral("B"), QStringLiteral("B"));
    TabSheet* c = pages.addPage(QStringLiteral("C"), QStringLiteral("C"));
    pages.setTabVisible(hidden, false);
    int changes = 0;
    pages.OnChange = [&](QObject*) { ++changes; };
    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        TabSheet* expected;
    };
    // Starting from page A, with B hidden: forward to C, round to A, backwards round the start to
    // C, then Page Up to A and Page Down to C. Ctrl+Shift+Tab arrives from Qt as Key_Backtab,
    // hence the separate key.
    const Step steps[] = {
        {Qt::Key_Tab, Qt::ControlModifier, c},
        {Qt::Key_Tab, Qt::ControlModifier, a},  // round the end
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, c},
        {Qt::Key_PageUp, Qt::ControlModifier, a},
        {Qt::Key_PageDown, Qt::ControlModifier, c},
    };
    int n = 0;
    for (const Step& step : steps) {
        QKeyEvent press(QEvent::KeyPress, step.key, step.modifiers);
        QCoreApplication::sendEvent(&pages, &press);
        EXPECT_EQ(pages.activePage(), step.expected) << "step " << n;
        // n counts the steps done and is raised inside the check, so exactly one change per step
        // is accepted.
        EXPECT_EQ(changes, ++n) << "each is the user's change";
    }
}

TEST(AlignLayoutTest, BandsTakeTheirExtentInOrderAndClientFillsTheRest) {
    QWidget panel;
    auto* top = new QWidget(&panel);
    auto* top2 = new QWidget(&panel);
    auto* bottom = new QWidget(&panel);
    auto* left = new QWidget(&panel);
    auto* client = new QWidget(&panel);
    auto* hidden = new QWidget(&panel);
    auto* free = new QWidget(&panel);
    // This widget is never given an alignment, so the layout must leave its geometry alone.
    free->setGeometry(7, 7, 3, 3);
    setAlign(top, Align::Top, 10);
    setAlign(hidden, Align::Top, 50);
    // A hidden band takes no room: if its 50 counted, top2 would start at 60 instead of 10.
    hidden->hide();
    setAlign(top2, Align::Top, 5);
    setAlign(bottom, Align::Bottom, 20);
    setAlign(left, Align::Left, 30);
    setAlign(client, Align::Client);
    panel.resize(200, 100);
    // The panel is never shown, so the layout is run by hand instead of waiting for events.
    panel.layout()->activate();
    panel.layout()->setGeometry(panel.rect());

    EXPECT_EQ(top->geometry(), QRect(0, 0, 200, 10));
    EXPECT_EQ(top2->geometry(), QRect(0, 10, 200, 5));
    EXPECT_EQ(bottom->geometry(), QRect(0, 80, 200, 20));
    // Top and bottom bands are taken off first: 100 less 10, 5 and 20 leaves 65 rows from 15 on.
    // The left band takes 30 of the 200 columns there and the client the other 170.
    EXPECT_EQ(left->geometry(), QRect(0, 15, 30, 65));
    EXPECT_EQ(client->geometry(), QRect(30, 15, 170, 65));
    EXPECT_EQ(free->geometry(), QRect(7, 7, 3, 3));

    QWidget strip;  // a bottom line overlapping the band above it, as designed
    auto* a = new QWidget(&strip);
    auto* b = new QWidget(&strip);
    setAlign(a, Align::Top, 35);
    setAlign(b, Align::Bottom, 3);
    strip.resize(100, 37);
    strip.layout()->setGeometry(strip.rect());
    // The upper band leaves 2 of the 37 rows, yet the lower one keeps its full 3 and starts at 34,
    // over the last row of the other.
    EXPECT_EQ(b->geometry(), QRect(0, 34, 100, 3));

    QWidget withOther;
    new QHBoxLayout(&withOther);
    auto* child = new QWidget(&withOther);
    // A parent that already has a layout of another kind is refused with an exception, and its
    // layout is not replaced.
    EXPECT_THROW(setAlign(child, Align::Top), std::logic_error);
}
