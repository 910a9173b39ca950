#pragma once
// A band report: page size, orientation and margins in millimetres, bands and
// their printables in the report's units. generate() lays it out once, over
// one pass of the dataset's rows, into a Document of pages of primitives;
// painter.h paints those pages to PDF or a printer, page_viewer.h on screen.
//
// Per page: page header, title (first page only), column header, one detail
// per dataset row (taller when a stretching text needs it), summary after the
// last row, page footer at the bottom of the page.
//
// Designed reports set unit = Unit::Millimetre and give positions as
// designed; run-time listings keep the designer's pixels. To show a report:
// framework::TF_Preview::Execute(report); to print it:
// report::printWithDialog(report.generate(), parent); to file it:
// report::writePdf(report.generate(), path).
#include "platform/report/document.h"
#include "platform/report/progress.h"
#include "platform/ui/event.h"

#include <QDateTime>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace vorna::db {
class DataSet;
}

namespace vorna::report {

class Band;
class Report;

enum class BandType { PageHeader, Title, ColumnHeader, Detail, Summary, PageFooter };

// What a printable sees while a band is laid out.
struct PrintContext {
    const Report& report;
    int row;   // dataset row of a detail band, -1 elsewhere
    int page;  // 1-based
    QDateTime printedAt;
};

class Printable {
public:
    virtual ~Printable() = default;
    Printable(const Printable&) = delete;
    Printable& operator=(const Printable&) = delete;

    QString name;
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    bool enabled = true;
    int tag = 0;

    double right() const { return left + width; }
    Band* band() const { return band_; }

    // Called once per generation before anything is placed (fonts, fields).
    virtual void prepare(Document& document) {}
    // The height of band this printable needs: only a stretching text asks
    // for more than the band's own; anything else is cut at the band's end.
    virtual double heightNeeded(const PrintContext& context) const;
    // Adds the primitives at the band's position on the page.
    virtual void place(const PrintContext& context, QPointF bandOrigin, double bandHeight, Document& document,
                      Page& page) const = 0;

protected:
    Printable() = default;

private:
    friend class Band;
    Band* band_ = nullptr;
};

// Text with a font and alignment; the base of labels, data texts and system data.
class TextPrintable : public Printable {
public:
    QFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor color = Qt::black;
    QColor background;  // invalid: transparent
    bool autoSize = true;  // the width follows the text (kept right edge when right-aligned)
    bool wordWrap = false;
    bool autoStretch = false;  // the band grows to show every wrapped line

    // The text printed in that context.
    virtual QString textFor(const PrintContext& context) const = 0;

    void prepare(Document& document) override;
    double heightNeeded(const PrintContext& context) const override;
    void place(const PrintContext& context, QPointF bandOrigin, double bandHeight, Document& document,
              Page& page) const override;

private:
    double measure(const QString& text) const;
    double wrappedHeight(const QString& text, double boxWidth) const;

    Unit unit_ = Unit::ScreenPixel;
    int fontIndex_ = 0;
    double lineHeight_ = 0;
    double maxCharWidth_ = 0;
    std::optional<QFontMetricsF> metrics_;
};

class Label : public TextPrintable {
public:
    QString text;
    QString textFor(const PrintContext&) const override { return text; }
};

// The text of a field of the report's row, as the field displays it.
class DBText : public TextPrintable {
public:
    db::DataSet* dataSet = nullptr;  // the report's dataset when null
    QString dataField;
    QString textFor(const PrintContext& context) const override;
    void prepare(Document& document) override;

private:
    db::DataSet* source_ = nullptr;
    int fieldIndex_ = -1;
};

class SysData : public TextPrintable {
public:
    enum class Kind { DateTime, Date, Time, PageNumber };
    Kind data = Kind::DateTime;
    QString text;  // printed before the data
    QString textFor(const PrintContext& context) const override;
};

class Image : public Printable {
public:
    QImage picture;  // empty: nothing is drawn
    bool stretch = true;
    void place(const PrintContext& context, QPointF bandOrigin, double bandHeight, Document& document,
              Page& page) const override;
};

class Shape : public Printable {
public:
    enum class Kind { HorizontalLine, VerticalLine, Rectangle };
    Kind shape = Kind::HorizontalLine;
    double penWidth = 1;
    QColor penColor = Qt::black;
    QColor fill;  // invalid: not filled
    void place(const PrintContext& context, QPointF bandOrigin, double bandHeight, Document& document,
              Page& page) const override;
};

struct FrameLines {
    bool top = false;
    bool bottom = false;
    bool left = false;
    bool right = false;
    double width = 1;
    QColor color = Qt::black;
};

class Band {
public:
    Band(Report& report, BandType type, double bandHeight) : height(bandHeight), report_(&report), type_(type) {}
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    QString name;
    double height = 0;
    bool enabled = true;
    QColor color;  // invalid: transparent
    FrameLines frame;

    BandType type() const { return type_; }
    Report& report() const { return *report_; }
    // The band spans the printable width of the page.
    double width() const;

    // Before the band is laid out; clear `print` to leave it out this time.
    ui::Event<Band&, bool&> BeforePrint;

    template <class T>
    T* add(const QString& printableName = {}) {
        auto item = std::make_unique<T>();
        item->name = printableName;
        T* raw = item.get();
        adopt(std::move(item));
        return raw;
    }
    void remove(Printable* printable);
    const std::vector<std::unique_ptr<Printable>>& printables() const { return items_; }
    // Right edge of the rightmost printable; 0 without printables.
    double rightmostEdge() const;

    // The height of the band in that context (stretching texts grow it).
    double heightFor(const PrintContext& context) const;
    void place(const PrintContext& context, double top, double height, Document& document, Page& page) const;

private:
    void adopt(std::unique_ptr<Printable> item);

    Report* report_;
    BandType type_;
    std::vector<std::unique_ptr<Printable>> items_;
};

class Report {
public:
    Report();
    virtual ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    Unit unit = Unit::ScreenPixel;
    QString title;
    QSizeF paperMm{210, 297};  // A4
    QMarginsF marginsMm{10, 10, 10, 10};
    QFont font;  // the font new printables start from
    db::DataSet* dataSet = nullptr;

    QPageLayout::Orientation orientation() const { return orientation_; }
    void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }

    // The printable area of a page in the report's units.
    double contentWidth() const;
    double contentHeight() const;

    Band* addBand(BandType type, double height, const QString& name = {});
    // The first band of that type, or null.
    Band* band(BandType type) const;
    const std::vector<std::unique_ptr<Band>>& bands() const { return bands_; }

    // Before the report is laid out.
    ui::Event<Report&> BeforePrint;

    // Lays the report out. Each call runs the events and reads the dataset anew.
    Document generate();
    // The same, reporting each row placed (count: the pages so far); nothing
    // when the progress stopped it.
    std::optional<Document> generate(const Progress& progress);

    // A text box of a printable inherits the report's font until given its own.
    template <class T>
    T* addText(Band& band, const QString& name, double left, double top) {
        T* item = band.add<T>(name);
        item->font = font;
        item->left = left;
        item->top = top;
        return item;
    }

private:
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    std::vector<std::unique_ptr<Band>> bands_;
};

// A field's value at a row of a dataset as a data text prints it (and the
// grid shows it): display format and separators of the dataset's database;
// a null or a large object prints nothing.
QString fieldText(const db::DataSet& source, int fieldIndex, int row);

// The height of one line of text of a font, in units.
double lineHeight(const QFont& font, Unit unit);
// The width of a text in a font, in units.
double textWidth(const QFont& font, const QString& text, Unit unit);

}  // namespace vorna::report
