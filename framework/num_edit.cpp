/*
 * A line edit that keeps its number nowhere but in its text: SetValue formats a double into the
 * text and GetValue parses it back, so painting, sign toggling and the range check start from what
 * is typed. A key passes from keyPressEvent through OnKeyPress to filterKey, which may adjust the
 * text and caret itself, and then to deliver, which performs the edit. Gaining the focus rewrites
 * the text in plain fixed form; losing it leads to exitCheck, which either raises OnExit or takes
 * the focus back. Without the focus, paintEvent draws DisplayText instead of the text held.
 */
#include "framework/num_edit.h"

#include "platform/db/dataset/format.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/messages.h"
#include "platform/ui/shortcut.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace vorna::framework {

namespace {

Qt::Alignment qtAlignment(TNumEdit::TAlignment alignment) {
    switch (alignment) {
        case TNumEdit::TAlignment::LeftJustify: return Qt::AlignLeft | Qt::AlignVCenter;
        case TNumEdit::TAlignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
        case TNumEdit::TAlignment::RightJustify: break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

// "0.00" (fixed) or "#,##0.00" (with thousands) for the display format.
std::string numberFormat(int decimals, bool thousands) {
    // With decimals 2 and thousands on this gives "#,##0.00"; with decimals 0 no point is added,
    // so the format ends in the units digit.
    std::string format = thousands ? "#,##0" : "0";
    if (decimals > 0) format += "." + std::string(static_cast<std::size_t>(decimals), '0');
    return format;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Ctrl with a letter arrives as the letter's place in the alphabet (C = 3, V = 22, X = 24);
// Backspace is ASCII 8.
constexpr char16_t kCtrlC = 3, kBackspace = 8, kCtrlV = 22, kCtrlX = 24;

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent) {
    // Composed and dropped text would enter the edit without passing keyPressEvent, and so without
    // filterKey.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setAcceptDrops(false);
    setAlignment(qtAlignment(alignment_));
    // textChanged also fires for setText, so OnChange follows changes made by code, such as
    // SetValue or the rewrite in focusInEvent, and not just typing.
    connect(this, &QLineEdit::textChanged, this,
            [this] { ui::dispatch(this, [this] { OnChange(this); }); });
    SetValue(0);
}

QChar TNumEdit::decimalSeparator() const { return QLatin1Char(db::formatSettings().decimalSeparator); }

QString TNumEdit::fixedText(double value) const {
    return QString::fromStdString(db::formatNumber(value, numberFormat(decimals_, false)));
}

QString TNumEdit::DisplayText() const {
    return QString::fromStdString(db::formatNumber(GetValue(), numberFormat(decimals_, showSeparator_)));
}

void TNumEdit::SetAlignment(TAlignment alignment) {
    if (alignment == alignment_) return;
    alignment_ = alignment;
    setAlignment(qtAlignment(alignment));
    if (hasFocus()) selectAll();
    update();
}

void TNumEdit::SetDecimals(int decimals) {
    // The old text is parsed and written again with the new count. Decimals lost by lowering the
    // count do not come back when it is raised, because the text is the only store.
    decimals_ = std::clamp(decimals, 0, 255);
    setText(fixedText(GetValue()));
}

void TNumEdit::SetShowSeparator(bool show) {
    if (show == showSeparator_) return;
    showSeparator_ = show;
    update();
}

double TNumEdit::GetValue() const {
    const QString current = text();
    // A text equal to the object name reads as 0; without this test a control named "Edit1"
    // showing its own name would read as 1.
    if (!objectName().isEmpty() && current == objectName()) return 0;
    const QChar separator = decimalSeparator();
    // The leading "0" keeps the string parsable when the text is empty or starts with the
    // separator: ",5" becomes "0.5" where the separator is a comma. Later separators are skipped,
    // so "1,2,3" reads as 1.23.
    QString number = QStringLiteral("0");
    bool haveSeparator = false;
    for (const QChar c : current) {
        if (isDigit(c)) {
            number += c;
        } else if (c == separator && !haveSeparator) {
            number += QLatin1Char('.');
            haveSeparator = true;
        }
    }
    bool ok = false;
    double value = number.toDouble(&ok);
    if (!ok) value = 0;
    // A lone "-" leaves number at "0" and gives plain zero rather than negative zero. The sign
    // counts only as the first character.
    if (number != QLatin1String("0") && current.startsWith(QLatin1Char('-'))) value = -value;
    return value;
}

// Limits are not applied here; a value outside them is noticed when the focus leaves, in
// exitCheck.
void TNumEdit::SetValue(double value) {
    setText(fixedText(value));
    if (hasFocus()) selectAll();
    update();
}

// selectionStart() is -1 without a selection, so the caret position stands in for it.
int TNumEdit::selStart() const { return hasSelectedText() ? selectionStart() : cursorPosition(); }

int TNumEdit::selLength() const { return static_cast<int>(selectedText().size()); }

// Also true for an empty text (0 == 0), which lets filterKey pass a "-" on as the first character
// typed.
bool TNumEdit::allSelected() const { return selLength() == text().size(); }

bool TNumEdit::reject() {
    ui::messages().beep();
    return false;
}

// The value must be GetValue() of the current text: a negative one then proves that the first
// character is the "-" to cut. setText moves the caret, so it is put back beside the same digit:
// "12.50" with caret 2 becomes "-12.50" with caret 3. Zero leaves the text alone.
void TNumEdit::toggleSign(double value) {
    const int caret = selStart();
    if (value > 0) {
        setText(QLatin1Char('-') + text());
        setCursorPosition(caret + 1);
    } else if (value < 0) {
        setText(text().mid(1));
        setCursorPosition(std::max(0, caret - 1));
    }
}

bool TNumEdit::filterKey(QChar& key) {
    const QChar separator = decimalSeparator();
    // The key is a reference, so the converted separator is also what deliver inserts.
    if (key == QLatin1Char(',') || key == QLatin1Char('.')) key = separator;

    const bool accepted = key == QChar(kCtrlC) || key == QChar(kBackspace) || key == QChar(kCtrlV) ||
                          key == QChar(kCtrlX) || key == QLatin1Char(',') || key == QLatin1Char('-') ||
                          key == QLatin1Char('.') || key == separator || isDigit(key);
    if (!accepted) return reject();
    const double value = GetValue();
    // Nothing can be typed in front of the sign.
    if (value < 0 && selStart() == 0 && selLength() == 0 && key != QLatin1Char('-')) return reject();
    if (key == separator && decimals_ == 0) return reject();

    // With everything selected the "-" goes on to deliver and replaces the text, starting a new
    // negative number. Otherwise the sign is switched here and the key is used up.
    if (key == QLatin1Char('-') && !allSelected()) {
        toggleSign(value);
        return false;
    }

    if (key == separator) {
        // A second separator is never inserted; the caret jumps behind the one already there,
        // ready for the decimals.
        const int existing = static_cast<int>(text().indexOf(separator));
        if (existing >= 0 && !allSelected()) {
            setCursorPosition(existing + 1);
            return false;
        }
        // The digits right of the caret are about to become decimals, so the surplus is cut first.
        // With 2 decimals, "12345" and the caret after the 1, the text becomes "123", and the
        // separator then makes it "1.23".
        if (!allSelected() && text().size() - selStart() > decimals_) {
            const int caret = selStart();
            setText(text().left(caret + decimals_));
            setCursorPosition(caret);
        }
    }

    // Applies when the caret is behind the separator and the decimals are full. In "12.34" with 2
    // decimals and the caret after the 3, typing 9 first drops the 4 and then gives "12.39". At
    // the very end there is no digit to displace, so just Backspace passes.
    const int at = static_cast<int>(text().indexOf(separator));
    if (at >= 0 && selStart() > at && selLength() == 0 && text().size() - at - 1 >= decimals_) {
        if (selStart() < text().size()) {
            // The new digit takes the place of the last one. Other keys
            // (Backspace, copy, paste, cut) keep the text as it is.
            if (isDigit(key)) {
                const int caret = selStart();
                setText(text().left(text().size() - 1));
                setCursorPosition(caret);
            }
        } else if (key != QChar(kBackspace)) {
            return reject();
        }
    }
    return true;
}

int TNumEdit::textAreaWidth() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect area =
        style()->subElementRect(QStyle::SE_LineEditContents, &option, this).marginsRemoved(textMargins());
    return area.width() - 2 * 2 - 1;  // the edit's margins and its caret
}

void TNumEdit::deliver(QChar key) {
    if (isReadOnly() && key != QChar(kCtrlC)) return;
    switch (key.unicode()) {
        case kCtrlC: copy(); break;
        case kCtrlV: paste(); break;
        case kCtrlX: cut(); break;
        case kBackspace: backspace(); break;
        default: {
            // The box does not scroll: a character that would not fit is not typed.
            QString typed = text();
            // The trial text replaces the selection as insert() will, so typing over a selection
            // is measured by its result, not by the sum of both.
            typed.replace(selStart(), selLength(), key);
            if (fontMetrics().horizontalAdvance(typed) > textAreaWidth()) return;
            insert(QString(key));
            break;
        }
    }
}

void TNumEdit::keyPressEvent(QKeyEvent* event) {
    const auto typed = ui::keyChar(*event);
    if (!typed) {
        // Keys that type nothing (arrows, Home, End, Delete, ...) work as in any edit.
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Accepted even if the character is discarded later, so that the parent widget does not
    // receive it as an unhandled key.
    event->accept();
    ui::dispatch(this, [&] {
        QChar key = *typed;
        // The handler gets the character by reference before filterKey sees it, so a character it
        // substitutes is still checked.
        OnKeyPress(this, key);
        if (key.isNull()) return;
        if (filterKey(key)) deliver(key);
    });
}

void TNumEdit::focusInEvent(QFocusEvent* event) {
    // Brings leftovers into fixed form before editing starts; a lone "-", for instance, is
    // rewritten as zero.
    setText(fixedText(GetValue()));
    QLineEdit::focusInEvent(event);
    selectAll();
    // With a mouse click the press event follows and would place the caret, undoing selectAll; the
    // flag tells mousePressEvent to select again.
    selectOnMousePress_ = event->reason() == Qt::MouseFocusReason;
    ui::dispatch(this, [this] { OnEnter(this); });
}

void TNumEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    selectOnMousePress_ = false;
    // Another window taking the activation is no exit from the control.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason) {
        // The box is only repainted in its unfocused form; neither the range check nor OnExit
        // runs.
        update();
        return;
    }
    exitCheck();
}

void TNumEdit::exitCheck() {
    const double value = GetValue();
    // Both limits at 0 mean no limits; a range such as -5 to 0 is still checked. The bounds are
    // inclusive.
    if ((maxValue_ == 0 && minValue_ == 0) || (value <= maxValue_ && value >= minValue_)) {
        update();
        ui::dispatch(this, [this] { OnExit(this); });
        return;
    }
    if (OnOutOfRange) {
        ui::dispatch(this, [this] { OnOutOfRange(this); });
    } else {
        ui::messages().beep();
    }
    selectAll();
    // OnExit is not raised on this path. Regaining the focus runs focusInEvent, so OnEnter is
    // raised again.
    setFocus(Qt::OtherFocusReason);
}

void TNumEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // The first click into the control selects the whole number.
    if (selectOnMousePress_ && event->button() == Qt::LeftButton) selectAll();
    // Any button uses up the flag, so later clicks place the caret normally.
    selectOnMousePress_ = false;
}

void TNumEdit::paintEvent(QPaintEvent* event) {
    if (hasFocus()) {
        QLineEdit::paintEvent(event);
        return;
    }
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
    QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    area = area.marginsRemoved(textMargins());
    area.adjust(2, 1, -2, -1);  // the edit's own text margins
    painter.setFont(font());
    // An enabled box uses the Active colours even in an inactive window; the Disabled group is
    // what greys the number.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.drawText(area, qtAlignment(alignment_), DisplayText());
}

}  // namespace vorna::framework
