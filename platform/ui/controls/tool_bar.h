#pragma once
// A strip of commands laid out from the left: speed buttons, blank
// separators and etched dividers, each a named child.
#include "platform/ui/controls/glyphs.h"

#include <QWidget>

class QHBoxLayout;

namespace vorna::ui {

class SpeedButton;

class ToolBar : public QWidget {
    Q_OBJECT
public:
    explicit ToolBar(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    // Nominal button size of the strip (speed buttons keep their own).
    void setButtonSize(int width, int height);
    QSize buttonSize() const { return buttonSize_; }
    void setFlat(bool flat) { flat_ = flat; }
    bool flat() const { return flat_; }

    // A command in the shared tool-bar style, appended at the right.
    SpeedButton* addButton(const QString& name, const QString& caption, const QString& hint,
                           Glyph glyph = Glyph::None);
    // Any control, appended at the right or inserted at a position.
    void addControl(QWidget* control);
    void insertControl(int index, QWidget* control);
    int indexOf(QWidget* control) const;
    // A blank gap of the given width.
    QWidget* addSeparator(const QString& name, int width);
    // A gap with an etched vertical line in its middle.
    QWidget* addDivider(const QString& name, int width);

private:
    QHBoxLayout* layout_;
    QSize buttonSize_{23, 22};
    bool flat_ = false;
};

}  // namespace vorna::ui
