#pragma once
// A laid-out report: pages of simple positioned primitives (text box, line,
// rectangle, image), ready to be painted on any device. Positions are in the
// report's units, measured from the top left of the printable area (inside
// the margins), as bands place their printables.
#include "platform/report/units.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <variant>
#include <vector>

namespace vorna::report {

struct TextBox {
    QRectF rect;
    QString text;
    int font = 0;  // index into Document::fonts
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
    bool wordWrap = false;
    bool clip = false;  // the text is wider or taller than its box
    QRgb color = qRgb(0, 0, 0);
};

struct Line {
    QPointF from;
    QPointF to;
    double width = 1;  // in units
    QRgb color = qRgb(0, 0, 0);
};

struct Box {
    QRectF rect;
    QRgb fill = qRgb(255, 255, 255);
    bool filled = true;
    double penWidth = 0;  // 0: no outline
    QRgb penColor = qRgb(0, 0, 0);
};

struct Picture {
    QRectF rect;
    QImage image;  // shared, not copied, between pages
    bool stretch = true;  // scaled into the box keeping its proportions
};

using Primitive = std::variant<TextBox, Line, Box, Picture>;

struct Page {
    std::vector<Primitive> items;
};

class Document {
public:
    Unit unit = Unit::ScreenPixel;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paperMm{210, 297};  // portrait size of the paper
    QMarginsF marginsMm{10, 10, 10, 10};
    QString title;
    std::vector<QFont> fonts;
    std::vector<Page> pages;

    int pageCount() const { return static_cast<int>(pages.size()); }
    // The paper as it lies (landscape swaps the sides), in millimetres.
    QSizeF pageSizeMm() const;
    // The printable area, in the document's units.
    QSizeF contentSize() const;
    QPageLayout pageLayout() const;

    // Index of a font, added when new.
    int fontIndex(const QFont& font);

    // Every text box of a page, in the order they were laid out.
    std::vector<const TextBox*> texts(int page) const;
    // The first text box of a page whose text is exactly `text`, or null.
    const TextBox* findText(int page, const QString& text) const;
};

}  // namespace vorna::report
