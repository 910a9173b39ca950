/*
 * Paints one line of summaries beneath a table view, asking the view for the texts and its header
 * for the positions at paint time. Nothing is cached here, so a plain update() is enough after a
 * scroll, a column resize or a data change.
 */
#include "platform/ui/grid/table_footer.h"

#include "platform/ui/grid/table_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

namespace vorna::ui {

TableFooter::TableFooter(TableView& view) : QWidget(&view), view_(view) {
    setObjectName(QStringLiteral("footer"));
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
    connect(view.horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { update(); });
}

void TableFooter::follow(QHeaderView* header) {
    // Only one header is followed at a time: the earlier connection goes before the new one is
    // made. On the first call there is none, and disconnecting does nothing.
    disconnect(resized_);
    resized_ = connect(header, &QHeaderView::sectionResized, this, [this] { update(); });
}

void TableFooter::invalidate() {
    if (isVisible()) update();
}

QSize TableFooter::sizeHint() const { return {0, fontMetrics().height() + 8}; }

void TableFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(palette().color(QPalette::ButtonText));
    const QHeaderView* header = view_.horizontalHeader();
    for (int i = 0; i < view_.summaryCount(); ++i) {
        const FooterSummary& s = view_.summary(i);
        if (!s.column || !s.column->visible()) continue;
        const int section = s.column->index();
        const QRect cell(header->sectionViewportPosition(section), 1, header->sectionSize(section), height() - 1);
        painter.drawText(cell.adjusted(3, 0, -3, 0), int(s.column->alignment()), view_.summaryText(i));
    }
}

}  // namespace vorna::ui
