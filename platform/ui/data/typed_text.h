#pragma once
// What a user typed, written into its field. A number the field cannot read
// is refused in the user's words: the control's caption, what it takes, in
// the workstation's separators.
#include <QString>

class QWidget;

namespace vorna::db {
class Field;
}

namespace vorna::ui {

// The caption a user knows a control by: its accessible name, else the text
// of the label that names it (QLabel::buddy), without '&' and a final ':'.
QString captionOf(const QWidget& control);

// Field::setText, with a refused number reworded (same error category).
void writeTyped(db::Field& field, const QString& text, const QString& caption);

}  // namespace vorna::ui
