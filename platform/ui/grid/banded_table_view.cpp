/*
 * Draws a row of band captions above the ordinary column captions and keeps mouse input in that
 * row away from Qt's sorting and resizing. The view owns the bands and a column only points to its
 * own, so the header works out each band's extent from the columns whenever it paints. The row has
 * a height only once a band exists, which is why adding a band refreshes the geometry. The view's
 * destructor cuts the header's link back to it, and from then on the band height is zero.
 */
#include "platform/ui/grid/banded_table_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionHeader>

namespace vorna::ui {

// ---------------------------------------------------------------- bands

void GridBand::setCaption(const QString& caption) {
    caption_ = caption;
    view_->header_->viewport()->update();
}

std::vector<TableColumn*> GridBand::columns() const {
    std::vector<TableColumn*> out;
    for (int i = 0; i < view_->columnCount(); ++i)
        if (view_->column(i)->band() == this) out.push_back(view_->column(i));
    return out;
}

// ---------------------------------------------------------------- header

BandedHeader::BandedHeader(BandedTableView& view) : QHeaderView(Qt::Horizontal, &view), view_(&view) {}

int BandedHeader::bandRowHeight() const {
    // Zero after detach() as well as without bands; paintEvent relies on this to return before it
    // reads the view.
    if (!view_ || view_->bandCount() == 0) return 0;
    return fontMetrics().height() + 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this) + 2;
}

QSize BandedHeader::sizeHint() const {
    QSize size = QHeaderView::sizeHint();
    size.setHeight(size.height() + bandRowHeight());
    return size;
}

void BandedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // The column captions take the lower part; the bands are painted over the rest.
    QHeaderView::paintSection(painter, rect.adjusted(0, bandRowHeight(), 0, 0), logicalIndex);
}

void BandedHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    const int bandHeight = bandRowHeight();
    if (bandHeight == 0) return;
    QPainter painter(viewport());
    // One section per run of visible columns under the same band.
    int i = 0;
    const int count = view_->columnCount();
    while (i < count) {
        TableColumn* first = view_->column(i);
        if (!first->visible() || isSectionHidden(i)) {
            ++i;
            continue;
        }
        GridBand* band = first->band();
        int last = i;
        // Hidden columns neither end a run nor extend it, because last moves only on a visible
        // column. With bands A, A, hidden B, A the run covers columns 0 to 3 as one section.
        for (int j = i + 1; j < count; ++j) {
            TableColumn* c = view_->column(j);
            if (!c->visible() || isSectionHidden(j)) continue;
            if (c->band() != band) break;
            last = j;
        }
        const int left = sectionViewportPosition(i);
        const int right = sectionViewportPosition(last) + sectionSize(last);
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.rect = QRect(left, 0, right - left, bandHeight);
        option.section = i;
        option.text = band ? band->caption() : QString();
        option.textAlignment = Qt::AlignCenter;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
        i = last + 1;
        while (i < count && (!view_->column(i)->visible() || isSectionHidden(i))) ++i;
    }
}

bool BandedHeader::inBandRow(const QMouseEvent* event) const {
    return event->position().y() < bandRowHeight();
}

// The band row is a caption only: it neither sorts nor resizes.
void BandedHeader::mousePressEvent(QMouseEvent* event) {
    // Remembered because the release may come with the pointer outside the band row; it must be
    // swallowed by where the press began, or the base would see a release without its press.
    bandPress_ = inBandRow(event);
    if (bandPress_) return event->accept();
    QHeaderView::mousePressEvent(event);
}

void BandedHeader::mouseReleaseEvent(QMouseEvent* event) {
    if (bandPress_) {
        bandPress_ = false;
        return event->accept();
    }
    QHeaderView::mouseReleaseEvent(event);
}

void BandedHeader::mouseDoubleClickEvent(QMouseEvent* event) {
    if (inBandRow(event)) return event->accept();
    QHeaderView::mouseDoubleClickEvent(event);
}

void BandedHeader::mouseMoveEvent(QMouseEvent* event) {
    // Moves with a button held go on to the base, so a resize begun on the column captions
    // continues when the pointer strays up into the band row.
    if (inBandRow(event) && event->buttons() == Qt::NoButton) {
        unsetCursor();
        return event->accept();
    }
    QHeaderView::mouseMoveEvent(event);
}

// ---------------------------------------------------------------- view

BandedTableView::BandedTableView(QWidget* parent) : TableView(parent), header_(new BandedHeader(*this)) {
    installTitleHeader(header_);
}

// The header is a child widget, deleted by the QWidget destructor after bands_ is already gone.
BandedTableView::~BandedTableView() { header_->detach(); }

GridBand* BandedTableView::addBand(const QString& caption) {
    // bandCount() is read before the push, so the first band gets index 0.
    bands_.push_back(std::unique_ptr<GridBand>(new GridBand(*this, bandCount(), caption)));
    updateGeometries();
    return bands_.back().get();
}

GridBand* BandedTableView::band(int index) const {
    return index >= 0 && index < bandCount() ? bands_[static_cast<std::size_t>(index)].get() : nullptr;
}

TableColumn* BandedTableView::addColumn(GridBand* band, const QString& fieldName, const QString& caption, int width) {
    TableColumn* c = TableView::addColumn(fieldName, caption, width);
    c->band_ = band;
    header_->viewport()->update();
    return c;
}

}  // namespace vorna::ui
