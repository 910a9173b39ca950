#pragma once
// The one look of the forms: colours and the form font.
#include <QColor>
#include <QFont>

namespace vorna::ui {

namespace colors {
inline const QColor navy{0x00, 0x00, 0x80};
inline const QColor black{0x00, 0x00, 0x00};
inline const QColor white{0xFF, 0xFF, 0xFF};
inline const QColor buttonFace{0xF0, 0xF0, 0xF0};
inline const QColor windowFrame{0x64, 0x64, 0x64};
inline const QColor grayText{0x6D, 0x6D, 0x6D};
}  // namespace colors

// "MS Sans Serif" at the given size, with the usual substitutes on Linux.
QFont formFont(int pointSize = 8);

}  // namespace vorna::ui
