#pragma once
// Enter moves the focus on as Tab does. The form templates call this from
// their key-press handler (the form sees every key first).
#include <QChar>

class QWidget;

namespace vorna::ui {

class Form;

// What a data grid offers to the Enter key: its columns and the selected one.
// The data grid implements it; in-place editors are found through their grid.
class DataGridColumns {
public:
    virtual ~DataGridColumns() = default;
    virtual int columnCount() const = 0;
    virtual int selectedIndex() const = 0;
    virtual void setSelectedIndex(int index) = 0;
};

enum class MemoEnter {
    BreaksLine,  // single and detail forms: Enter in a memo inserts a line break
    MovesOn,     // list forms: Enter in a memo moves the focus on as well
};

// key is the character being typed (13 for Enter; any other passes untouched).
// In a data grid the selected column moves one to the right, wrapping to the
// first, and the key stays for the grid. In a memo (when memo is BreaksLine)
// nothing happens. Otherwise the key is swallowed (set to 0) and the focus
// moves to the next control in tab order.
void enterMovesFocus(Form& form, QChar& key, MemoEnter memo);

// The data grid the control belongs to (itself or an ancestor up to its
// window), or nullptr.
DataGridColumns* dataGridOf(QWidget* control);

// A multi-line text control.
bool isMemo(const QWidget* control);

}  // namespace vorna::ui
