#pragma once
// Keys as the user types them: to the focused control of a window (or to the
// window when no control has the focus), which is where Qt delivers them.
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

}  // namespace vorna::testing
