/*
 * Drives a numeric edit box through real focus changes, key presses, mouse clicks and clipboard
 * pastes, and checks its text, caret, selection, value, beeps and painted pixels. The fixture puts
 * the box on a shown form beside a plain line edit, whose job is to take the focus away. Focus
 * matters throughout: the box holds a plain number such as 1234,50 while it is edited and displays
 * 1.234,50 once it is left, when the range is checked too. The separators come from shared format
 * settings, which the fixture sets again before each test.
 */
#include "framework/num_edit.h"
#include "platform/db/dataset/format.h"
#include "platform/ui/form.h"
#include "platform/ui/testing/scripted_messages.h"
#include "platform/ui/testing/scripted_modal.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <variant>

using namespace vorna;
using vorna::framework::TNumEdit;

namespace {

// messages is declared before scope, which refers to it, and form after both, so the form is
// destroyed first, while the scripted messages are still in place. The form is the parent of both
// edits and deletes them.
class NumEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // These settings are shared by the whole process and one test swaps them, so each test has
        // to start by setting both.
        db::formatSettings().decimalSeparator = ',';
        db::formatSettings().thousandSeparator = '.';
        form.resize(300, 100);
        edit = new TNumEdit(&form);
        edit->setObjectName(QStringLiteral("NumEdit1"));
        edit->setGeometry(10, 10, 120, 24);
        other = new QLineEdit(&form);
        other->setGeometry(10, 50, 120, 24);
        // Focus is given only to widgets of a shown, active window, and nearly every test depends
        // on it.
        ui::showActive(form);
    }

    // Puts text in the box with the caret (and selection) where a case wants it.
    void prepare(const QString& text, int caret, int selection = 0) {
        // Focus comes before the text because entering the box rewrites its content as a plain
        // number: a prepared "12" would turn into "12,00".
        edit->setFocus();
        edit->setText(text);
        if (selection > 0) {
            edit->setSelection(caret, selection);
        } else {
            edit->deselect();
            edit->setCursorPosition(caret);
        }
        // Drops beeps from earlier keys or focus changes, so the count afterwards belongs to the
        // case's own key.
        messages.clear();
    }

    ui::ScriptedMessages messages;
    ui::ScopedMessages scope{messages};
    ui::Form form;
    TNumEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

// The caret is also where a selection starts. The key is a char when a character is typed, and a
// Qt::Key for editing keys and shortcuts.
struct KeyCase {
    const char* name;
    const char* text;
    int caret;
    int selection;  // -1: all
    int decimals;
    std::variant<char, Qt::Key> key;
    Qt::KeyboardModifiers modifiers;
    const char* expected;
    int expectedCaret;  // -1: not checked
    bool beep;
};

}  // namespace

// Characters that cannot belong to the number are skipped, and a minus counts only in front, so
// "7-" reads 7. "NumEdit1" equals the object name given in SetUp and must read 0, although it
// holds the digit 1.
TEST_F(NumEditTest, TextReadsAsANumber) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"", 0},
        {"1.234,5", 1234.5},  // a pasted thousands dot is dropped
        {"1234,50", 1234.5},
        {"-15", -15},
        {"-", 0},
        {"-0", 0},
        {"abc", 0},
        {" 1 234,5 x", 1234.5},
        {"12,34,56", 12.3456},  // only the first separator counts
        {"-0,5", -0.5},
        {"7-", 7},
        {"NumEdit1", 0},  // the designer's placeholder
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        edit->setText(QString::fromUtf8(c.text));
        EXPECT_DOUBLE_EQ(edit->GetValue(), c.value);
    }
}

TEST_F(NumEditTest, ValueAndDecimalsRewriteTheTextInFixedNotation) {
    edit->SetValue(1234.5);
    EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(edit->selectedText(), edit->text());  // focused: all selected
    edit->SetDecimals(3);
    EXPECT_EQ(edit->text(), QStringLiteral("1234,500"));
    // 1234.5 is exact in binary, so this is a true tie: rounding half to even would give 1234
    // instead.
    edit->SetDecimals(0);
    EXPECT_EQ(edit->text(), QStringLiteral("1235"));  // half away from zero
    edit->SetValue(-1234.567);
    EXPECT_EQ(edit->text(), QStringLiteral("-1235"));
    // A new box without a parent shows zero with two decimals, the default the other tests rely
    // on.
    EXPECT_EQ(TNumEdit().text(), QStringLiteral("0,00"));
}

// Each case types one key and compares text, caret and beeps. With two decimals, a 9 typed into
// "12,34" at caret 4 makes "12,394", which is cut to "12,39" with the caret at 5. A separator
// typed into "12345" at 2 makes "12,345" and is cut to "12,34". The minus toggles the sign
// wherever the caret is, moving the caret with its digit, while any digit in front of the sign is
// refused.
TEST_F(NumEditTest, KeyFilter) {
    const KeyCase cases[] = {
        {"third decimal at the end is refused", "12,34", 5, 0, 2, '5', {}, "12,34", 5, true},
        {"digit before the last decimal pushes it out", "12,34", 4, 0, 2, '9', {}, "12,39", 5, false},
        {"digit in the decimals with room", "1,5", 3, 0, 2, '7', {}, "1,57", 4, false},
        {"digit in the integer part", "12,34", 1, 0, 2, '7', {}, "172,34", 2, false},
        {"separator refused without decimals", "12", 2, 0, 0, ',', {}, "12", 2, true},
        {"dot becomes the separator", "12", 2, 0, 2, '.', {}, "12,", 3, false},
        {"second separator moves behind the first", "12,3", 1, 0, 2, ',', {}, "12,3", 3, false},
        {"separator cuts what would be too many decimals", "12345", 2, 0, 2, ',', {}, "12,34", 3, false},
        {"minus makes a positive number negative", "15", 2, 0, 2, '-', {}, "-15", 3, false},
        {"minus makes a negative number positive", "-15", 3, 0, 2, '-', {}, "15", 2, false},
        {"minus on zero changes nothing", "0", 1, 0, 2, '-', {}, "0", 1, false},
        {"minus over the whole text replaces it", "15", 0, -1, 2, '-', {}, "-", 1, false},
        {"minus on a negative number with the caret first", "-15", 0, 0, 2, '-', {}, "15", 0, false},
        {"nothing is typed in front of the sign", "-15", 0, 0, 2, '7', {}, "-15", 0, true},
        {"backspace in front of the sign", "-15", 0, 0, 2, Qt::Key_Backspace, {}, "-15", 0, true},
        {"digit over the whole text", "12,34", 0, -1, 2, '7', {}, "7", 1, false},
        {"digit into an empty box", "", 0, 0, 2, '5', {}, "5", 1, false},
        {"letter refused", "12", 2, 0, 2, 'a', {}, "12", 2, true},
        {"blank refused", "12", 2, 0, 2, ' ', {}, "12", 2, true},
        {"ctrl+a refused", "12,34", 5, 0, 2, Qt::Key_A, Qt::ControlModifier, "12,34", -1, true},
        {"ctrl+z refused", "12,34", 5, 0, 2, Qt::Key_Z, Qt::ControlModifier, "12,34", -1, true},
        {"backspace at the end of full decimals", "12,34", 5, 0, 2, Qt::Key_Backspace, {}, "12,3", 4, false},
        {"backspace inside full decimals deletes one digit", "12,34", 4, 0, 2, Qt::Key_Backspace, {}, "12,4", 3,
         false},
        {"copy inside full decimals keeps the text", "12,34", 4, 0, 2, Qt::Key_C, Qt::ControlModifier, "12,34", 4,
         false},
        {"delete works as in any edit", "12,34", 0, 0, 2, Qt::Key_Delete, {}, "2,34", 0, false},
        {"arrows work as in any edit", "12,34", 0, 0, 2, Qt::Key_End, {}, "12,34", 5, false},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to come before the text is put in, because setting the decimals rewrites the text
        // and would turn "12" into "12,00".
        edit->SetDecimals(c.decimals);
        const QString text = QString::fromUtf8(c.text);
        // -1 stands for the whole text, so its length becomes the selection, starting at caret 0.
        prepare(text, c.caret, c.selection < 0 ? static_cast<int>(text.size()) : c.selection);
        if (std::holds_alternative<char>(c.key)) {
            QTest::keyClick(edit, std::get<char>(c.key), c.modifiers);
        } else {
            QTest::keyClick(edit, std::get<Qt::Key>(c.key), c.modifiers);
        }
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.expected));
        if (c.expectedCaret >= 0) {
            EXPECT_EQ(edit->cursorPosition(), c.expectedCaret);
        }
        // One beep marks a refused key. Accepted keys stay silent even if the text does not
        // change, as with a minus on zero.
        EXPECT_EQ(messages.beeps(), c.beep ? 1 : 0);
    }
}

// Pasting bypasses the key rules: a typed dot would become the decimal separator, but the pasted
// one stays in the text and is dropped only when the value is read.
TEST_F(NumEditTest, PastedTextWithSeparatorsReadsAsTheNumber) {
    QApplication::clipboard()->setText(QStringLiteral("1.234,5"));
    prepare(QString(), 0);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), QStringLiteral("1.234,5"));
    EXPECT_DOUBLE_EQ(edit->GetValue(), 1234.5);
    EXPECT_EQ(messages.beeps(), 0);
    // Entering the box again shows the plain number.
    other->setFocus();
    edit->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("1234,50"));
    EXPECT_EQ(edit->selectedText(), edit->text());
}

// A workstation whose locale writes 1,234.5: the same box follows it.
TEST_F(NumEditTest, FollowsTheWorkstationsSeparators) {
    // The box already exists when the separators change, so it has to look them up on use and not
    // keep those it was created with.
    db::formatSettings().decimalSeparator = '.';
    db::formatSettings().thousandSeparator = ',';
    QApplication::clipboard()->setText(QStringLiteral("1,234.5"));
    prepare(QString(), 0);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(edit->GetValue(), 1234.5);
    other->setFocus();
    // Without the focus the number is displayed with thousands separators; the focused text below
    // has none.
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("1,234.50"));
    edit->setFocus();
    EXPECT_EQ(edit->text(), QStringLiteral("1234.50"));
    // A typed comma stands for the decimal point.
    prepare(QStringLiteral("12"), 2);
    QTest::keyClick(edit, ',');
    EXPECT_EQ(edit->text(), QStringLiteral("12."));
}

TEST_F(NumEditTest, KeyPressHandlerRunsFirstAndMayDiscard) {
    edit->OnKeyPress = [](QObject*, QChar& key) {
        // Setting the key to 0 discards it before the box's own filter sees it. Of "92" only the 2
        // arrives, and since the 9 was not refused by the filter there is no beep.
        if (key == QChar('9')) key = QChar(0);
    };
    prepare(QStringLiteral("1"), 1);
    QTest::keyClicks(edit, QStringLiteral("92"));
    EXPECT_EQ(edit->text(), QStringLiteral("12"));
    EXPECT_EQ(messages.beeps(), 0);
}

// The range is checked when the focus leaves. Both bounds are included, and 0 with 0 switches the
// check off, so even -99999 may leave. A value outside either calls the handler or, when there is
// none, beeps.
TEST_F(NumEditTest, LeavingOutOfRangeKeepsTheFocusWithEverythingSelected) {
    struct Case {
        const char* name;
        double min, max, value;
        bool handler;
        bool staysIn;
    };
    // 100.01 is distinguishable from 100 only because the box keeps two decimals; with fewer, the
    // text would round to the upper bound.
    const Case cases[] = {
        {"no range when both bounds are zero", 0, 0, -99999, false, false},
        {"inside the range", 10, 100, 100, false, false},
        {"lower bound included", 10, 100, 10, false, false},
        {"above the range beeps", 10, 100, 100.01, false, true},
        {"below the range with a handler", 10, 100, 9, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetMinValue(c.min);
        edit->SetMaxValue(c.max);
        int outOfRange = 0, exits = 0;
        // Cleared in each pass so that a handler from an earlier case cannot replace the beep a
        // later one expects.
        edit->OnOutOfRange = nullptr;
        if (c.handler) edit->OnOutOfRange = [&](QObject*) { ++outOfRange; };
        edit->OnExit = [&](QObject*) { ++exits; };
        edit->setFocus();
        edit->SetValue(c.value);
        // SetValue selects everything in a focused box. Removing that selection first means the
        // one checked at the end can only come from the refused exit.
        edit->deselect();
        messages.clear();
        other->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(edit->hasFocus(), c.staysIn);
        // OnExit runs only when the focus really goes, never for a refused exit.
        EXPECT_EQ(exits, c.staysIn ? 0 : 1);
        EXPECT_EQ(outOfRange, c.staysIn && c.handler ? 1 : 0);
        EXPECT_EQ(messages.beeps(), c.staysIn && !c.handler ? 1 : 0);
        if (c.staysIn) {
            EXPECT_EQ(edit->selectedText(), edit->text());
        }
    }
}

TEST_F(NumEditTest, FirstClickSelectsTheWholeNumber) {
    edit->SetValue(1234.5);
    // Takes the focus away so that the click itself brings it back; only such an entering click
    // selects everything.
    other->setFocus();
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_TRUE(edit->hasFocus());
    EXPECT_EQ(edit->selectedText(), QStringLiteral("1234,50"));
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(20, 12));
    EXPECT_TRUE(edit->selectedText().isEmpty());  // a second click places the caret
}

TEST_F(NumEditTest, AlignmentAppliesWhileEditing) {
    EXPECT_EQ(edit->Alignment(), TNumEdit::TAlignment::RightJustify);
    // Alignment() returns the box's own enum, alignment() the Qt flags. The flags can hold a
    // vertical part as well, so they are tested by bit and not by equality.
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    edit->setFocus();
    edit->SetAlignment(TNumEdit::TAlignment::Center);
    EXPECT_TRUE(edit->alignment() & Qt::AlignHCenter);
    EXPECT_EQ(edit->selectedText(), edit->text());
}

namespace {

// Columns of the image that hold text pixels (darker than the background).
std::pair<int, int> inkColumns(const QImage& image, int darkness) {
    // Both stay -1 when no pixel is dark enough, which callers use as the sign for no text. The
    // scan leaves out 3 columns and 4 rows at each edge so that the frame is not taken for ink.
    int first = -1, last = -1;
    for (int x = 3; x < image.width() - 3; ++x) {
        for (int y = 4; y < image.height() - 4; ++y) {
            if (qGray(image.pixel(x, y)) < darkness) {
                if (first < 0) first = x;
                last = x;
                // One dark pixel is enough for a column, and going from left to right makes the
                // latest hit the last column.
                break;
            }
        }
    }
    return {first, last};
}

}  // namespace

TEST_F(NumEditTest, PaintsTheFormattedNumberWhenNotFocused) {
    edit->SetValue(1234567.891);
    // The formatted number is painted only without the focus, so this has to precede the grabs.
    other->setFocus();
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("1.234.567,89"));
    // Turns off only the grouping; the decimal comma stays.
    edit->SetShowSeparator(false);
    EXPECT_EQ(edit->DisplayText(), QStringLiteral("1234567,89"));
    edit->SetShowSeparator(true);

    const QImage right = edit->grab().toImage();
    const auto [rightFirst, rightLast] = inkColumns(right, 100);
    // With -1 here the comparisons of position and width below would mean nothing.
    ASSERT_GE(rightFirst, 0);
    // Compares image columns with the widget's width, which match at a device pixel ratio of 1.
    EXPECT_GE(rightLast, edit->width() - 10);  // right edge near the right margin

    edit->SetAlignment(TNumEdit::TAlignment::LeftJustify);
    const auto [leftFirst, leftLast] = inkColumns(edit->grab().toImage(), 100);
    EXPECT_LE(leftFirst, 8);
    // One pixel of tolerance, as the edges of the glyphs may be smoothed differently at another
    // position.
    EXPECT_LE(std::abs((leftLast - leftFirst) - (rightLast - rightFirst)), 1);  // the same text, moved

    edit->SetAlignment(TNumEdit::TAlignment::Center);
    const auto [centreFirst, centreLast] = inkColumns(edit->grab().toImage(), 100);
    // The middle of the ink may lie at most 2 pixels from the middle of the box, which is 60 for
    // its width of 120.
    EXPECT_LE(std::abs((centreFirst + centreLast) / 2 - edit->width() / 2), 2);

    // Grey when disabled: no dark text pixels, but grey ones.
    edit->setEnabled(false);
    const QImage disabled = edit->grab().toImage();
    // The two limits enclose the grey: nothing is darker than 60, yet something is darker than
    // 200.
    EXPECT_EQ(inkColumns(disabled, 60).first, -1);
    EXPECT_GE(inkColumns(disabled, 200).first, 0);
}

TEST_F(NumEditTest, TypingStopsWhenTheBoxIsFull) {
    edit->setFixedWidth(50);
    // Before prepare, since changing the decimals writes a number into the box and it has to be
    // empty for the typing.
    edit->SetDecimals(0);
    prepare(QString(), 0);
    QTest::keyClicks(edit, QStringLiteral("12345678901234567890"));
    const QString typed = edit->text();
    // How many digits fit depends on the font, so only bounds are checked: some were accepted and
    // some refused.
    EXPECT_GE(typed.size(), 3);
    EXPECT_LT(typed.size(), 20);
    // Being a prefix shows that the box refused the digits at the end and did not lose one in
    // between.
    EXPECT_TRUE(QStringLiteral("12345678901234567890").startsWith(typed));
    EXPECT_LE(edit->fontMetrics().horizontalAdvance(typed), 50);
}
