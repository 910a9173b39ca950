#include "platform/ui/data/db_controls.h"
#include "platform/ui/data/typed_text.h"

#include "platform/ui/dispatch.h"
#include "platform/ui/messages.h"

#include <QButtonGroup>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTextCursor>

#include <algorithm>

namespace vorna::ui {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The key changes the text of an edit (so the dataset must be editing first).
bool changesText(const QKeyEvent& e, bool multiLine) {
    if (e.matches(QKeySequence::Paste) || e.matches(QKeySequence::Cut) || e.matches(QKeySequence::Undo) ||
        e.matches(QKeySequence::Redo) || e.matches(QKeySequence::DeleteEndOfWord) ||
        e.matches(QKeySequence::DeleteStartOfWord) || e.matches(QKeySequence::DeleteEndOfLine))
        return true;
    switch (e.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return multiLine;
    default:
        break;
    }
    const QString text = e.text();
    return !text.isEmpty() && text.at(0).isPrint() && !(e.modifiers() & Qt::ControlModifier);
}

// Focus leaving the window (another window or a popup came up) is no exit
// from the control: nothing is written then.
bool leavesControl(const QFocusEvent& e) {
    return e.reason() != Qt::ActiveWindowFocusReason && e.reason() != Qt::PopupFocusReason;
}

// The first key that changes a control's text puts the dataset in edit state.
// False when it cannot: the key is dropped, with a beep unless an error was shown.
bool beginEdit(QObject* control, FieldDataLink& link) {
    if (link.editing()) return true;
    bool editing = false;
    const bool ok = dispatch(control, [&] { editing = link.edit(); });
    if (!editing && ok) messages().beep();
    return editing;
}

}  // namespace

// ---------------------------------------------------------------- TextLimit

namespace {

// Characters that have no place in a single line: C0 and C1 controls (tab,
// line breaks, 0x01, DEL) and the Unicode line and paragraph separators.
bool controlCharacter(QChar c) {
    return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
           c.category() == QChar::Separator_Paragraph;
}

}  // namespace

QValidator::State TextLimit::validate(QString& text, int& cursor) const {
    if (singleLine_) {
        // A line break or tab pasted into one line separates words: a blank,
        // one for a CR LF pair; the other controls go.
        for (qsizetype i = 0; i < text.size();) {
            const QChar c = text.at(i);
            if (!controlCharacter(c)) {
                ++i;
                continue;
            }
            const bool separa = c == u'\n' || c == u'\r' || c == u'\t' || c.category() == QChar::Separator_Line ||
                                c.category() == QChar::Separator_Paragraph;
            if (separa && !(c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')) {
                text[i] = u' ';
                ++i;
                continue;
            }
            text.remove(i, 1);
            if (i < cursor) --cursor;
        }
    }
    if (upperCase_) text = text.toUpper();
    if (maxCharacters_ > 0) {
        // the database counts code points: a pair of surrogates is one
        qsizetype count = 0;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (!text.at(i).isLowSurrogate() || i == 0 || !text.at(i - 1).isHighSurrogate()) ++count;
        // what is too much goes from just before the cursor: the end of what
        // was typed or pasted, never the text after it
        while (count > maxCharacters_ && text.size() > 0) {
            qsizetype at = cursor > 0 ? cursor - 1 : text.size() - 1;
            qsizetype width = 1;
            if (text.at(at).isLowSurrogate() && at > 0 && text.at(at - 1).isHighSurrogate()) {
                --at;
                width = 2;
            }
            text.remove(at, width);
            if (at < cursor) cursor = static_cast<int>(at);
            --count;
        }
    }
    return Acceptable;
}

// ---------------------------------------------------------------- DBEdit

DBEdit::DBEdit(QWidget* parent) : QLineEdit(parent), limit_(true, this) {
    setValidator(&limit_);
    link_.onDataChange = [this] { showField(); };
    link_.onUpdateData = [this] { writeTyped(*link_.field(), valueText(), captionOf(*this)); };
    link_.onEditingChange = [this] { updateEditable(); };
    connect(this, &QLineEdit::textEdited, this, [this](const QString&) {
        // A change that came without a key (the context menu's paste).
        dispatch(this, [this] {
            if (!link_.editing() && !link_.edit()) {
                link_.reset();
                return;
            }
            link_.setModified();
        });
    });
    updateEditable();
}

void DBEdit::revertText() {
    refused_ = false;
    link_.reset();
    selectAll();
}

void DBEdit::showField() {
    const db::Field* f = link_.field();
    QString shown;
    if (f) shown = q(hasFocus() && link_.canModify() ? f->editText() : f->text());
    // The limit counts characters as the database does; the edit's own length
    // (UTF-16 units) only has to leave room for them.
    const bool sized = f && f->dataType() == db::FieldType::Text && f->size() > 0;
    limit_.setMaxCharacters(sized ? f->size() : 0);
    setMaxLength(sized ? std::min(2 * f->size(), 32767) : 32767);
    if (text() != shown) setText(shown);
}

void DBEdit::updateEditable() { QLineEdit::setReadOnly(!link_.canModify()); }

void DBEdit::keyPressEvent(QKeyEvent* event) {
    int key = event->key();
    if (OnKeyDown) {
        if (!dispatch(this, [&] { OnKeyDown(this, key, event->modifiers()); }) || key == 0) {
            event->accept();
            return;
        }
    }
    if (!isReadOnly() && changesText(*event, false) && !beginEdit(this, link_)) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DBEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!link_.modified()) showField();  // the text to edit, without display format
    if (leavesControl(*event)) dispatch(this, [this] { OnEnter(this); });
}

void DBEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (!leavesControl(*event)) return;
    if (!dispatch(this, [this] { link_.updateRecord(); })) {
        refused_ = true;
        selectAll();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    refused_ = false;
    if (!link_.modified()) showField();
    dispatch(this, [this] { OnExit(this); });
}

QString DBMaskedEdit::valueText() const {
    const QString t = text();
    for (const QChar c : t)
        if (c.isLetterOrNumber()) return t;
    return {};
}

// ---------------------------------------------------------------- DBMemo

DBMemo::DBMemo(QWidget* parent) : QPlainTextEdit(parent), limit_(false, this) {
    link_.onDataChange = [this] { showField(); };
    link_.onUpdateData = [this] { link_.field()->setText(toPlainText().toStdString()); };
    link_.onEditingChange = [this] { updateEditable(); };
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (loading_) return;
        keepWithinLimit();
        dispatch(this, [this] {
            if (!link_.editing() && !link_.edit()) {
                link_.reset();
                return;
            }
            link_.setModified();
        });
    });
    updateEditable();
}

void DBMemo::showField() {
    const db::Field* f = link_.field();
    const QString shown = f ? q(f->text()) : QString();
    if (toPlainText() == shown) return;
    loading_ = true;
    setPlainText(shown);
    loading_ = false;
}

void DBMemo::updateEditable() { QPlainTextEdit::setReadOnly(!link_.canModify()); }

// A memo has no validator: what was typed or pasted beyond a text column's
// size is taken back the same way an edit's limit does it, as one more step
// of the same undo.
void DBMemo::keepWithinLimit() {
    const db::Field* f = link_.field();
    limit_.setMaxCharacters(f && f->dataType() == db::FieldType::Text && f->size() > 0 ? f->size() : 0);
    if (limit_.maxCharacters() == 0) return;
    QString text = toPlainText();
    const int at = textCursor().position();
    int cursor = at;
    const QString before = text;
    limit_.validate(text, cursor);
    if (text == before) return;
    // the removed characters are one run: just before the cursor, or at the
    // end when the cursor stood at the start
    const int removed = static_cast<int>(before.size() - text.size());
    const int from = at == 0 ? static_cast<int>(text.size()) : cursor;
    QTextCursor c = textCursor();
    loading_ = true;
    c.setPosition(from);
    c.setPosition(from + removed, QTextCursor::KeepAnchor);
    c.removeSelectedText();
    setTextCursor(c);
    loading_ = false;
}

void DBMemo::keyPressEvent(QKeyEvent* event) {
    if (!isReadOnly() && changesText(*event, true) && !beginEdit(this, link_)) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void DBMemo::focusOutEvent(QFocusEvent* event) {
    QPlainTextEdit::focusOutEvent(event);
    if (!leavesControl(*event)) return;
    if (!dispatch(this, [this] { link_.updateRecord(); })) {
        setFocus(Qt::OtherFocusReason);
        return;
    }
    dispatch(this, [this] { OnExit(this); });
}

// ---------------------------------------------------------------- DBCheckBox

DBCheckBox::DBCheckBox(QWidget* parent) : DBCheckBox(QString(), parent) {}

DBCheckBox::DBCheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {
    link_.onDataChange = [this] { showField(); };
}

void DBCheckBox::setValueChecked(const QString& value) {
    valueChecked_ = value;
    showField();
}

void DBCheckBox::setValueUnchecked(const QString& value) {
    valueUnchecked_ = value;
    showField();
}

void DBCheckBox::showField() {
    const db::Field* f = link_.field();
    // The text to edit: a number's display format must not hide a stored 1.
    setChecked(f && q(f->editText()) == valueChecked_);
}

void DBCheckBox::nextCheckState() {
    // The state follows the field only: a click that cannot write changes nothing.
    dispatch(this, [this] {
        if (!link_.canModify()) return;
        if (!link_.edit()) {
            messages().beep();
            return;
        }
        const bool tick = !isChecked();
        link_.field()->setText((tick ? valueChecked_ : valueUnchecked_).toStdString());
        showField();
        OnClick(this);
    });
}

// ---------------------------------------------------------------- DBRadioGroup

DBRadioGroup::DBRadioGroup(QWidget* parent) : RadioGroup(parent) {
    link_.onDataChange = [this] { showField(); };
    // Connected after the group's own handler, so the item is already chosen.
    if (auto* group = findChild<QButtonGroup*>())
        connect(group, &QButtonGroup::idClicked, this, [this](int) { chosen(); });
}

void DBRadioGroup::setItems(const QStringList& items) {
    RadioGroup::setItems(items);
    showField();
}

void DBRadioGroup::setValues(const QStringList& values) {
    values_ = values;
    showField();
}

QString DBRadioGroup::valueOf(int index) const {
    if (index < 0) return {};
    if (index < values_.size()) return values_[index];
    return index < items().size() ? items()[index] : QString();
}

void DBRadioGroup::showField() {
    const db::Field* f = link_.field();
    int index = -1;
    if (f && !f->isNull()) {
        const QString v = q(f->editText());
        for (int i = 0; i < items().size() && index < 0; ++i)
            if (valueOf(i) == v) index = i;
    }
    initItemIndex(index);
}

void DBRadioGroup::chosen() {
    const bool ok = dispatch(this, [this] {
        if (!link_.canModify()) {
            showField();
            return;
        }
        const QString v = value();
        if (!link_.edit()) {
            messages().beep();
            showField();
            return;
        }
        link_.field()->setText(v.toStdString());
    });
    if (!ok) showField();
}

}  // namespace vorna::ui
