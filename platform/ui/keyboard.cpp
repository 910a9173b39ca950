/*
 * Turns Enter into a move to the next grid column or the next control, climbing from the focused
 * widget to find an enclosing grid.
 */
#include "platform/ui/keyboard.h"

#include "platform/ui/form.h"

#include <QPlainTextEdit>
#include <QTextEdit>

namespace vorna::ui {

DataGridColumns* dataGridOf(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
        if (auto* grid = dynamic_cast<DataGridColumns*>(w)) return grid;
        // Checked after the cast, so a window that is itself a grid is still found.
        if (w->isWindow()) break;
    }
    return nullptr;
}

bool isMemo(const QWidget* control) {
    return qobject_cast<const QPlainTextEdit*>(control) || qobject_cast<const QTextEdit*>(control);
}

void enterMovesFocus(Form& form, QChar& key, MemoEnter memo) {
    if (key != QChar(13)) return;
    QWidget* focused = form.activeControl();
    if (DataGridColumns* grid = dataGridOf(focused)) {
        const int next = grid->selectedIndex() + 1;
        // With three columns, index 2 gives next = 3, which wraps to 0.
        grid->setSelectedIndex(next < grid->columnCount() ? next : 0);
        return;
    }
    if (memo == MemoEnter::BreaksLine && isMemo(focused)) return;
    key = QChar(0);
    form.selectNext(true);
}

}  // namespace vorna::ui
