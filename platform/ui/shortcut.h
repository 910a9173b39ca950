#pragma once
// Keyboard shortcuts as the forms declare them: a number whose low byte is
// the virtual-key code and whose high bits add Shift (0x2000), Ctrl (0x4000)
// and Alt (0x8000); 45 is Insert, 16454 Ctrl+F, 32883 Alt+F4.
#include <QKeySequence>
#include <optional>

class QKeyEvent;

namespace vorna::ui {

inline constexpr int scShift = 0x2000;
inline constexpr int scCtrl = 0x4000;
inline constexpr int scAlt = 0x8000;

// The Qt sequence of a shortcut code; empty for 0 or an unknown key.
QKeySequence keySequenceOfShortCut(int code);

// The shortcut code of a key press; 0 when the key has none.
int shortCutOfKeyEvent(const QKeyEvent& event);

// The character a key press types, as a control sees it in its key-press
// handler: Enter 13, Escape 27, Backspace 8, Ctrl+letter 1..26, printable
// characters themselves. Keys that type nothing (arrows, Delete, Tab, function
// keys, Alt combinations) give nullopt.
std::optional<QChar> keyChar(const QKeyEvent& event);

}  // namespace vorna::ui
