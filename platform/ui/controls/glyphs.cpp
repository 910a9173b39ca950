/*
 * Paints the command pictures on a transparent 12 x 12 pixmap and returns them as icons. glyphIcon
 * prepares the pixmap and the painter, draw chooses the shapes, and drawPage supplies the sheet
 * under New, Add and Edit. All coordinates are pixels of that square with y growing downwards, and
 * nothing is scaled, so another pixmap size would need new shapes. Pen and brush persist in the
 * painter, so the order of the calls matters.
 */
#include "platform/ui/controls/glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace vorna::ui {

namespace {

const QColor kOutline(0x30, 0x30, 0x30);
const QColor kGreen(0x1E, 0x8C, 0x2E);
const QColor kRed(0xC8, 0x1E, 0x1E);
const QColor kBlue(0x2A, 0x5C, 0xAA);

void drawPage(QPainter& p) {
    QPainterPath page;
    // The halves keep thin lines sharp under antialiasing: a one-pixel pen centred on x = 1.5
    // covers exactly 1 to 2, whereas at x = 1 it would blur over two columns.
    page.moveTo(1.5, 0.5);
    page.lineTo(6.5, 0.5);
    page.lineTo(9.5, 3.5);
    page.lineTo(9.5, 11.5);
    page.lineTo(1.5, 11.5);
    page.closeSubpath();
    p.setPen(kOutline);
    p.setBrush(Qt::white);
    p.drawPath(page);
    // These two lines close the corner cut off between (6.5, 0.5) and (9.5, 3.5) into a folded
    // triangle.
    p.drawLine(QPointF(6.5, 0.5), QPointF(6.5, 3.5));
    p.drawLine(QPointF(6.5, 3.5), QPointF(9.5, 3.5));
}

void draw(QPainter& p, Glyph glyph) {
    switch (glyph) {
        case Glyph::New:
        case Glyph::Add:
            drawPage(p);
            // The plus is drawn after the page because it lies across the page's lower right edge.
            p.setPen(QPen(kGreen, 2));
            p.drawLine(QPointF(8.5, 5), QPointF(8.5, 12));
            p.drawLine(QPointF(5, 8.5), QPointF(12, 8.5));
            break;
        case Glyph::Edit: {
            drawPage(p);
            p.setPen(QPen(QColor(0xD9, 0xA4, 0x1A), 2.5));
            p.drawLine(QPointF(4, 9), QPointF(10.5, 2.5));
            // The thin dark stroke continues the thick one along the same diagonal and forms the
            // tip.
            p.setPen(QPen(kOutline, 1));
            p.drawLine(QPointF(2.5, 10.5), QPointF(4, 9));
            break;
        }
        case Glyph::Delete:
        case Glyph::Cancel:
            p.setPen(QPen(kRed, 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(2, 2), QPointF(10, 10));
            p.drawLine(QPointF(10, 2), QPointF(2, 10));
            break;
        case Glyph::Find:
            p.setPen(QPen(kOutline, 1.2));
            p.setBrush(QColor(0xCF, 0xE6, 0xFA));
            p.drawEllipse(QRectF(0.8, 0.8, 7, 7));
            // The circle has its centre at 4.3 and radius 3.5, so its rim crosses the diagonal
            // near 6.8; the handle starts at 7.2, and its round cap closes the gap.
            p.setPen(QPen(kOutline, 2.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(7.2, 7.2), QPointF(11, 11));
            break;
        case Glyph::Filter: {
            QPainterPath funnel;
            funnel.moveTo(0.5, 1.5);
            funnel.lineTo(11.5, 1.5);
            funnel.lineTo(7, 6.5);
            funnel.lineTo(7, 11.5);
            funnel.lineTo(5, 10);
            funnel.lineTo(5, 6.5);
            funnel.closeSubpath();
            p.setPen(kOutline);
            p.setBrush(kBlue);
            p.drawPath(funnel);
            break;
        }
        case Glyph::Print:
            p.setPen(kOutline);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5, 0.5, 5, 4));
            p.setBrush(QColor(0xA0, 0xA0, 0xA0));
            p.drawRect(QRectF(0.5, 4.5, 11, 5));
            p.setBrush(Qt::white);
            // Drawn last so that it covers the body's lower edge, which runs at y = 9.5.
            p.drawRect(QRectF(3.5, 7.5, 5, 4));
            break;
        case Glyph::Save:
            p.setPen(kOutline);
            p.setBrush(kBlue);
            p.drawRect(QRectF(0.5, 0.5, 11, 11));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(2.5, 0.5, 7, 4));
            p.setBrush(QColor(0xC0, 0xC0, 0xC0));
            p.drawRect(QRectF(3.5, 7.5, 5, 4));
            break;
        case Glyph::Exit: {
            p.setPen(kOutline);
            p.setBrush(QColor(0xE8, 0xE8, 0xE8));
            p.drawRect(QRectF(0.5, 0.5, 6, 11));
            QPainterPath door;
            door.moveTo(0.5, 0.5);
            door.lineTo(4.5, 2);
            door.lineTo(4.5, 11.5);
            door.lineTo(0.5, 11.5);
            door.closeSubpath();
            // The door shares the frame's left edge but is 4 wide against 6, and its sloping top
            // makes it look ajar.
            p.setBrush(QColor(0x9A, 0x5B, 0x2A));
            p.drawPath(door);
            p.setPen(QPen(kGreen, 1.8, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(6.5, 6), QPointF(11, 6));
            p.drawLine(QPointF(9, 3.8), QPointF(11.2, 6));
            p.drawLine(QPointF(9, 8.2), QPointF(11.2, 6));
            break;
        }
        case Glyph::Ok:
            p.setPen(QPen(kGreen, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // One polyline rather than two lines, so that the round join applies at the corner
            // (4.5, 9.5).
            p.drawPolyline(QPolygonF({QPointF(1.5, 6.5), QPointF(4.5, 9.5), QPointF(10.5, 2.5)}));
            break;
        case Glyph::None: break;
    }
}

}  // namespace

QIcon glyphIcon(Glyph glyph) {
    // No glyph gives a null icon, not a blank picture.
    if (glyph == Glyph::None) return {};
    QPixmap pixmap(12, 12);
    // A new pixmap has undefined contents; without the fill they would show around the shapes.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter, glyph);
    // Painting must be finished before the icon takes its copy of the pixmap.
    painter.end();
    return QIcon(pixmap);
}

}  // namespace vorna::ui
