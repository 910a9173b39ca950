/*
 * Builds a horizontal strip whose controls stay packed to the left by a stretch kept at the end of
 * the layout. The methods that add buttons, gaps and dividers create a child, name it and hand it
 * to addControl, which places it before that stretch. Gaps and dividers take their height from the
 * stored button size.
 */
#include "platform/ui/controls/tool_bar.h"

#include "platform/ui/controls/speed_button.h"

#include <QHBoxLayout>
#include <QPainter>

namespace vorna::ui {

namespace {

class Divider : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // For a width of 8, grey falls at x = 3 and white at x = 4, which gives the etched look.
        const int x = width() / 2 - 1;
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawLine(x, 1, x, height() - 2);
        painter.setPen(Qt::white);
        painter.drawLine(x + 1, 1, x + 1, height() - 2);
    }
};

}  // namespace

ToolBar::ToolBar(QWidget* parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    // Without this the Window colour chosen in setColor would not be painted.
    setAutoFillBackground(true);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addStretch(1);
}

void ToolBar::setColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

// Affects separators and dividers added later; those already in the strip keep their fixed height.
void ToolBar::setButtonSize(int width, int height) { buttonSize_ = QSize(width, height); }

SpeedButton* ToolBar::addButton(const QString& name, const QString& caption, const QString& hint,
                                Glyph glyph) {
    auto* button = new SpeedButton(this);
    button->setObjectName(name);
    button->setText(caption);
    button->setHint(hint);
    button->setGlyph(glyphIcon(glyph));
    applyToolButtonStyle(button);
    addControl(button);
    return button;
}

// The last layout item is the stretch: with three controls the count is 4 and the new one goes in
// at 3.
void ToolBar::addControl(QWidget* control) { insertControl(layout_->count() - 1, control); }

void ToolBar::insertControl(int index, QWidget* control) {
    layout_->insertWidget(index, control, 0, Qt::AlignTop);
}

int ToolBar::indexOf(QWidget* control) const { return layout_->indexOf(control); }

QWidget* ToolBar::addSeparator(const QString& name, int width) {
    auto* gap = new QWidget(this);
    gap->setObjectName(name);
    gap->setFixedSize(width, buttonSize_.height());
    addControl(gap);
    return gap;
}

QWidget* ToolBar::addDivider(const QString& name, int width) {
    auto* divider = new Divider(this);
    divider->setObjectName(name);
    divider->setFixedSize(width, buttonSize_.height());
    addControl(divider);
    return divider;
}

}  // namespace vorna::ui
