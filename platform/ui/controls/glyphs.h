#pragma once
// Small pictures for the tool-bar commands, drawn rather than shipped.
#include <QIcon>

namespace vorna::ui {

enum class Glyph { None, New, Edit, Delete, Find, Filter, Print, Save, Exit, Ok, Cancel, Add };

// A 12 x 12 icon; its disabled state is the greyed normal one.
QIcon glyphIcon(Glyph glyph);

}  // namespace vorna::ui
