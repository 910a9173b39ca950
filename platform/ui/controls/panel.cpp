/*
 * Provides a coloured container and a two-tone line or box. Panel leaves its painting to QFrame:
 * the bevel kind becomes a frame style, and the colour is kept in the palette's Window role. Bevel
 * paints itself from its stored shape and style, and its setters request a repaint.
 */
#include "platform/ui/controls/panel.h"

#include <QPainter>

namespace vorna::ui {

namespace {
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kHighlight(0xFF, 0xFF, 0xFF);
}  // namespace

Panel::Panel(QWidget* parent) : QFrame(parent) {
    // Without this a child widget does not fill its own background, and the colour from setColor
    // would not show.
    setAutoFillBackground(true);
    setBevelOuter(BevelKind::Raised);
}

void Panel::setColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
}

QColor Panel::color() const { return palette().color(QPalette::Window); }

void Panel::setBevelOuter(BevelKind kind) {
    bevel_ = kind;
    switch (kind) {
        case BevelKind::None: setFrameStyle(QFrame::NoFrame); break;
        case BevelKind::Raised: setFrameStyle(QFrame::Panel | QFrame::Raised); break;
        case BevelKind::Lowered: setFrameStyle(QFrame::Panel | QFrame::Sunken); break;
    }
    setLineWidth(1);
}

Bevel::Bevel(QWidget* parent) : QWidget(parent) {}

void Bevel::setShape(Shape shape) {
    shape_ = shape;
    update();
}

void Bevel::setStyle(Style style) {
    style_ = style;
    update();
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Raised is Lowered with the two colours swapped; the shapes below need only one set of
    // coordinates.
    const QColor first = style_ == Style::Lowered ? kShadow : kHighlight;
    const QColor second = style_ == Style::Lowered ? kHighlight : kShadow;
    const int w = width(), h = height();
    auto line = [&](const QColor& color, int x1, int y1, int x2, int y2) {
        painter.setPen(color);
        painter.drawLine(x1, y1, x2, y2);
    };
    switch (shape_) {
        case Shape::BottomLine:
            // Each line shape is two adjacent one-pixel lines at the widget's edge: for a height
            // of 20, rows 18 and 19.
            line(first, 0, h - 2, w - 1, h - 2);
            line(second, 0, h - 1, w - 1, h - 1);
            break;
        case Shape::TopLine:
            line(first, 0, 0, w - 1, 0);
            line(second, 0, 1, w - 1, 1);
            break;
        case Shape::LeftLine:
            line(first, 0, 0, 0, h - 1);
            line(second, 1, 0, 1, h - 1);
            break;
        case Shape::RightLine:
            line(first, w - 2, 0, w - 2, h - 1);
            line(second, w - 1, 0, w - 1, h - 1);
            break;
        case Shape::Box:
            painter.setPen(first);
            // A one-pixel outline reaches one pixel beyond the size given, so w - 1 ends on the
            // last column.
            painter.drawRect(0, 0, w - 1, h - 1);
            break;
        case Shape::Frame:
            painter.setPen(first);
            // Two outlines shifted by one pixel make the groove: at width 50 the first spans
            // columns 0 to 48 and the second 1 to 49, painting over the first where they cross.
            painter.drawRect(0, 0, w - 2, h - 2);
            painter.setPen(second);
            painter.drawRect(1, 1, w - 2, h - 2);
            break;
    }
}

}  // namespace vorna::ui
