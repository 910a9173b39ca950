/*
 * Turns a report's bands into pages of boxes, lines, texts and pictures. A generation first
 * prepares the printables, then walks the bands down the page: a band asks its printables how much
 * height they need, then has them append their primitives to the page. Preparing has to come
 * first, because texts measure with the metrics and font index cached there. The layout steps
 * share one vertical position and one context, whose row is -1 outside detail bands. Lengths stay
 * in the report's units; device pixels appear only while text is measured.
 */
#include "platform/report/report.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/format.h"

#include <QFontMetricsF>

#include <algorithm>
#include <unordered_map>

namespace vorna::report {

namespace {

// Texts are measured at print resolution, not the screen's, so that what
// fits on paper decides where lines break and texts are clipped.
constexpr double kMeasureDpi = 1200;

// One pixel is enough because nothing is drawn here; the font metrics only read its resolution.
// QImage keeps dots per metre, so 1200 per inch becomes 47244.
const QImage& measureDevice() {
    static const QImage device = [] {
        QImage image(1, 1, QImage::Format_RGB32);
        const int dotsPerMeter = qRound(kMeasureDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

QFontMetricsF metricsOf(const QFont& font) { return QFontMetricsF(font, &measureDevice()); }

// For example, 300 device pixels are a quarter of an inch: 24 screen pixels or 6.35 mm.
double toUnits(double devicePixels, Unit unit) { return devicePixels / kMeasureDpi * unitsPerInch(unit); }
double toDevice(double units, Unit unit) { return units / unitsPerInch(unit) * kMeasureDpi; }

QRgb rgbOf(const QColor& color) { return color.isValid() ? color.rgb() : qRgb(0, 0, 0); }

}  // namespace

double lineHeight(const QFont& font, Unit unit) { return toUnits(metricsOf(font).height(), unit); }

double textWidth(const QFont& font, const QString& text, Unit unit) {
    return toUnits(metricsOf(font).horizontalAdvance(text), unit);
}

// ---- printables

double Printable::heightNeeded(const PrintContext&) const { return 0; }

// Caches what belongs to this document and font. It must run before any measuring, since metrics_
// is dereferenced without a check; a font changed later counts from the next generation.
void TextPrintable::prepare(Document& document) {
    unit_ = document.unit;
    fontIndex_ = document.fontIndex(font);
    metrics_.emplace(metricsOf(font));
    lineHeight_ = toUnits(metrics_->height(), unit_);
    maxCharWidth_ = toUnits(metrics_->maxWidth(), unit_);
}

double TextPrintable::measure(const QString& text) const {
    return toUnits(metrics_->horizontalAdvance(text), unit_);
}

double TextPrintable::wrappedHeight(const QString& text, double boxWidth) const {
    // The huge height leaves the width as the only limit, so the result is the full height of the
    // wrapped lines.
    const QRectF box(0, 0, toDevice(boxWidth, unit_), 1e9);
    return toUnits(metrics_->boundingRect(box, Qt::TextWordWrap | alignment, text).height(), unit_);
}

double TextPrintable::heightNeeded(const PrintContext& context) const {
    if (!(autoStretch && wordWrap)) return 0;
    const double own = height > 0 ? height : lineHeight_;
    // Counted from the band's top, so the offset is included: top 4, own height 16 and wrapped
    // text of 48 ask for 52. The 0 above means no demand.
    return top + std::max(own, wrappedHeight(textFor(context), width));
}

void TextPrintable::place(const PrintContext& context, QPointF bandOrigin, double bandHeight, Document& document,
                          Page& page) const {
    TextBox box;
    box.text = textFor(context);
    box.font = fontIndex_;
    box.alignment = alignment;
    if (!(alignment & Qt::AlignVertical_Mask)) box.alignment |= Qt::AlignTop;
    box.wordWrap = wordWrap;
    box.color = rgbOf(color);

    double boxLeft = left;
    double boxWidth = width;
    double boxHeight = height > 0 ? height : lineHeight_;
    // The box is refitted to the text, keeping the aligned edge. With left 10, width 100 and a
    // text of 130, right alignment starts at -20 and still ends at 110; centring starts at -5.
    if (autoSize && !wordWrap) {
        const double needed = measure(box.text);
        if (alignment & Qt::AlignRight) boxLeft = left + width - needed;
        else if (alignment & Qt::AlignHCenter) boxLeft = left + (width - needed) / 2;
        boxWidth = needed;
    } else if (wordWrap) {
        const double needed = wrappedHeight(box.text, boxWidth);
        if (autoStretch) boxHeight = std::max(boxHeight, needed);
        // The small tolerance keeps rounding in the unit conversion from clipping a text that fits
        // exactly.
        box.clip = needed > boxHeight + 1e-6;
    } else if (box.text.size() * maxCharWidth_ > boxWidth) {
        // Only a text that might not fit is measured.
        box.clip = measure(box.text) > boxWidth + 1e-6;
    }
    // Cuts the box at the band's end: top 12 and height 16 in a band of 20 leave 8. A box that
    // starts below the end gets height 0, not a negative one.
    if (top + boxHeight > bandHeight) {
        boxHeight = std::max(0.0, bandHeight - top);
        box.clip = true;
    }
    box.rect = QRectF(bandOrigin.x() + boxLeft, bandOrigin.y() + top, boxWidth, boxHeight);
    // Added before the text so that painting in list order puts it underneath, and before box is
    // moved from.
    if (background.isValid()) page.items.emplace_back(Box{box.rect, background.rgb(), true, 0, 0});
    page.items.emplace_back(std::move(box));
}

// Row and index are passed on unchecked, so the caller must keep them in range, as DBText::textFor
// does.
QString fieldText(const db::DataSet& source, int fieldIndex, int row) {
    const db::Field& field = source.field(fieldIndex);
    const db::Value value = source.valueAt(row, fieldIndex);
    if (value.isNull() || field.dataType() == db::FieldType::Blob) return {};
    return QString::fromStdString(db::displayTextOf(value, field.dataType(), field.displayFormat(),
                                                    db::Database::formatSettingsOf(source)));
}

QString DBText::textFor(const PrintContext& context) const {
    if (!source_ || fieldIndex_ < 0 || !source_->active()) return {};
    // Outside detail bands the row is -1 and the dataset's current row is printed instead. The
    // range check below also covers a text whose own dataset has fewer rows than the report's.
    const int row = context.row >= 0 ? context.row : source_->currentRow();
    if (row < 0 || row >= source_->rowCount()) return {};
    return fieldText(*source_, fieldIndex_, row);
}

// Resolves dataset and field once per generation rather than per row. An inactive dataset or
// unknown field leaves the index at -1, which textFor prints as empty text.
void DBText::prepare(Document& document) {
    TextPrintable::prepare(document);
    source_ = dataSet ? dataSet : (band() ? band()->report().dataSet : nullptr);
    fieldIndex_ = -1;
    if (source_ && source_->active())
        if (const db::Field* field = source_->findField(dataField.toStdString())) fieldIndex_ = field->index();
}

// The time comes from the context, which is filled once per generation, so all pages show the same
// moment.
QString SysData::textFor(const PrintContext& context) const {
    switch (data) {
        case Kind::DateTime: return text + context.printedAt.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
        case Kind::Date: return text + context.printedAt.toString(QStringLiteral("dd/MM/yyyy"));
        case Kind::Time: return text + context.printedAt.toString(QStringLiteral("hh:mm:ss"));
        case Kind::PageNumber: return text + QString::number(context.page);
    }
    return text;
}

void Image::place(const PrintContext&, QPointF bandOrigin, double bandHeight, Document&, Page& page) const {
    if (picture.isNull()) return;
    // Cut at the band's end; a picture that starts below it gets height 0.
    const double h = std::min(height, std::max(0.0, bandHeight - top));
    page.items.emplace_back(Picture{QRectF(bandOrigin.x() + left, bandOrigin.y() + top, width, h), picture, stretch});
}

void Shape::place(const PrintContext&, QPointF bandOrigin, double bandHeight, Document&, Page& page) const {
    // A shape without a width spans the band from its left.
    const double w = width > 0 ? width : (band() ? band()->width() - left : 0);
    const double h = std::min(height, std::max(0.0, bandHeight - top));
    const QRectF r(bandOrigin.x() + left, bandOrigin.y() + top, w, h);
    const QRgb pen = rgbOf(penColor);
    // Lines run through the middle of the shape's rectangle: a horizontal one with top 10 and
    // height 4 lies 12 below the band's top.
    switch (shape) {
        case Kind::HorizontalLine:
            page.items.emplace_back(Line{QPointF(r.left(), r.center().y()), QPointF(r.right(), r.center().y()),
                                         penWidth, pen});
            break;
        case Kind::VerticalLine:
            page.items.emplace_back(Line{QPointF(r.center().x(), r.top()), QPointF(r.center().x(), r.bottom()),
                                         penWidth, pen});
            break;
        case Kind::Rectangle:
            // The white given for an invalid fill is a filler; the flag after it says whether the
            // box is filled.
            page.items.emplace_back(Box{r, fill.isValid() ? fill.rgb() : qRgb(255, 255, 255), fill.isValid(),
                                        penWidth, pen});
            break;
    }
}

// ---- bands

double Band::width() const { return report_->contentWidth(); }

// Takes ownership and sets the back pointer through which shapes find the band's width and data
// texts the report's dataset.
void Band::adopt(std::unique_ptr<Printable> item) {
    item->band_ = this;
    items_.push_back(std::move(item));
}

// Destroys the printable, so pointers to it end here; one that is not in this band is ignored.
void Band::remove(Printable* printable) {
    std::erase_if(items_, [printable](const std::unique_ptr<Printable>& item) { return item.get() == printable; });
}

double Band::rightmostEdge() const {
    double edge = 0;
    for (const auto& item : items_) edge = std::max(edge, item->right());
    return edge;
}

// The designed height is the minimum, and disabled printables do not stretch the band.
double Band::heightFor(const PrintContext& context) const {
    double h = height;
    for (const auto& item : items_)
        if (item->enabled) h = std::max(h, item->heightNeeded(context));
    return h;
}

// Appends background, printables and frame in that order, so that painting in sequence leaves the
// frame on top.
void Band::place(const PrintContext& context, double top, double bandHeight, Document& document, Page& page) const {
    const double w = width();
    if (color.isValid()) page.items.emplace_back(Box{QRectF(0, top, w, bandHeight), color.rgb(), true, 0, 0});
    const QPointF origin(0, top);
    for (const auto& item : items_)
        if (item->enabled) item->place(context, origin, bandHeight, document, page);
    const QRgb pen = rgbOf(frame.color);
    if (frame.top) page.items.emplace_back(Line{QPointF(0, top), QPointF(w, top), frame.width, pen});
    if (frame.bottom)
        page.items.emplace_back(Line{QPointF(0, top + bandHeight), QPointF(w, top + bandHeight), frame.width, pen});
    if (frame.left) page.items.emplace_back(Line{QPointF(0, top), QPointF(0, top + bandHeight), frame.width, pen});
    if (frame.right) page.items.emplace_back(Line{QPointF(w, top), QPointF(w, top + bandHeight), frame.width, pen});
}

// ---- the report

Report::Report() {
    font = QFont(QStringLiteral("Arial"));
    font.setPointSizeF(10);
}

Report::~Report() = default;

// Landscape swaps the paper's sides but not the margins. A4 with 10 mm margins gives 190 mm, about
// 718 screen pixels, in portrait and 277 mm in landscape.
double Report::contentWidth() const {
    const double paper = orientation_ == QPageLayout::Portrait ? paperMm.width() : paperMm.height();
    return mmToUnits(paper - marginsMm.left() - marginsMm.right(), unit);
}

double Report::contentHeight() const {
    const double paper = orientation_ == QPageLayout::Portrait ? paperMm.height() : paperMm.width();
    return mmToUnits(paper - marginsMm.top() - marginsMm.bottom(), unit);
}

// Bands are held by pointer, so the returned one stays valid as more are added. Several bands may
// share a type and are then placed in the order added.
Band* Report::addBand(BandType type, double height, const QString& name) {
    bands_.push_back(std::make_unique<Band>(*this, type, height));
    bands_.back()->name = name;
    return bands_.back().get();
}

Band* Report::band(BandType type) const {
    for (const auto& b : bands_)
        if (b->type() == type) return b.get();
    return nullptr;
}

// Dereferencing is sound because an empty progress cannot stop the layout.
Document Report::generate() { return *generate(Progress{}); }

std::optional<Document> Report::generate(const Progress& progress) {
    // Runs before anything is read, so a handler can still change paper, bands or dataset for this
    // generation.
    BeforePrint(*this);

    Document document;
    document.unit = unit;
    document.orientation = orientation_;
    document.paperMm = paperMm;
    document.marginsMm = marginsMm;
    document.title = title;
    // Disabled bands and printables are prepared too, so a band's event may enable a printable
    // later. Text printables must exist by now, or they would be placed without metrics.
    for (const auto& b : bands_)
        for (const auto& item : b->printables()) item->prepare(document);

    // Enabled bands are collected once, before any band event runs; a handler that wants to skip a
    // band later has to clear its print flag.
    auto bandsOf = [this](BandType type) {
        std::vector<Band*> out;
        for (const auto& b : bands_)
            if (b->type() == type && b->enabled) out.push_back(b.get());
        return out;
    };
    const auto pageHeaders = bandsOf(BandType::PageHeader);
    const auto titles = bandsOf(BandType::Title);
    const auto columnHeaders = bandsOf(BandType::ColumnHeader);
    const auto details = bandsOf(BandType::Detail);
    const auto summaries = bandsOf(BandType::Summary);
    const auto footers = bandsOf(BandType::PageFooter);

    PrintContext context{*this, -1, 0, QDateTime::currentDateTime()};
    const double pageBottom = contentHeight();
    double y = 0;
    double bodyTop = 0;  // where the first detail of the page goes

    // Places a band if its event lets it; false when it was left out.
    auto placeBand = [&](Band& band, double maxHeight) {
        // The event comes before the height is taken, so texts changed by a handler are measured
        // as they will print.
        bool print = true;
        band.BeforePrint(band, print);
        if (!print) return;
        const double h = std::min(band.heightFor(context), std::max(0.0, maxHeight));
        band.place(context, y, h, document, document.pages.back());
        y += h;
    };
    // Reserves the designed heights, even for a footer whose event leaves it out: with 1000 units
    // of page and footers of 30 and 20, the body ends at 950.
    auto footerHeight = [&] {
        double h = 0;
        for (Band* band : footers) h += band->height;
        return h;
    };
    const double bodyBottom = pageBottom - footerHeight();
    auto startPage = [&] {
        document.pages.emplace_back();
        ++context.page;
        y = 0;
        // A page can break in the middle of a detail row, so the row is set aside while the
        // headers print and restored for the waiting band.
        const int row = context.row;
        context.row = -1;
        for (Band* band : pageHeaders) placeBand(*band, bodyBottom - y);
        if (context.page == 1)
            for (Band* band : titles) placeBand(*band, bodyBottom - y);
        for (Band* band : columnHeaders) placeBand(*band, bodyBottom - y);
        context.row = row;
        bodyTop = y;
    };
    auto finishPage = [&] {
        const int row = context.row;
        context.row = -1;
        // Footers start at the reserved space, however little of the body was filled.
        y = bodyBottom;
        for (Band* band : footers) placeBand(*band, pageBottom - y);
        context.row = row;
    };
    // A band that does not fit goes to a new page; one taller than an empty
    // page is cut at the page's end rather than pushed on forever.
    auto placeFlowing = [&](Band& band) {
        bool print = true;
        band.BeforePrint(band, print);
        if (!print) return;
        double h = band.heightFor(context);
        // With a body from 100 to 950, a band of 40 at 930 moves to a new page. One of 900 at 100
        // stays, since a new page would offer no more room, and is cut to 850 below.
        if (y + h > bodyBottom + 1e-6 && y > bodyTop) {
            finishPage();
            startPage();
        }
        h = std::min(h, std::max(0.0, bodyBottom - y));
        band.place(context, y, h, document, document.pages.back());
        y += h;
    };

    // Started before the rows are looked at, so a report without rows still yields a page with its
    // headers, summary and footer.
    startPage();
    const int rows = dataSet && dataSet->active() ? dataSet->rowCount() : 0;
    if (!details.empty()) {
        for (int row = 0; row < rows; ++row) {
            context.row = row;
            for (Band* band : details) placeFlowing(*band);
            // Called after the row's detail bands are placed; stopping discards the pages laid out
            // so far.
            if (progress && !progress(row + 1, rows, document.pageCount())) return std::nullopt;
        }
    }
    context.row = -1;
    for (Band* band : summaries) placeFlowing(*band);
    // Closes the last page, which is still open because a page is finished only when another band
    // needs a new one or here.
    finishPage();
    return document;
}

}  // namespace vorna::report
