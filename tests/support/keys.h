#pragma once
// Keys as the user types them: to the focused control of a window (or to the
// window when no control has the focus), which is where Qt delivers them.
// And a click on a grid's column title, as the user makes it.
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace vorna::testing {

inline QWidget* keyTarget(QWidget& window) {
    QWidget* focused = window.focusWidget();
    return focused ? focused : &window;
}

inline void pressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(window), key, modifiers);
}

inline void typeChar(QWidget& window, char c, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(keyTarget(window), c, modifiers);
}

inline void typeText(QWidget& window, const char* text) {
    for (const char* p = text; *p; ++p) typeChar(window, *p);
}

inline void clickTitle(QTableView& grid, int column) {
    QHeaderView* header = grid.horizontalHeader();
    const int x = header->sectionViewportPosition(column) + header->sectionSize(column) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
}

}  // namespace vorna::testing
