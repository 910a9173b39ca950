/*
 * Shows a Document in Qt's print preview by painting it on the preview's printer whenever the
 * widget asks for its pages. A new document has the preview made again, and the base's signals and
 * the vertical scroll bar then lead to changed(), which announces page and status. Scroll
 * positions are worked out from where the page items lie in the preview's scene. The keepTop_ flag
 * ties the resize handling to the user's scrolling and to the calls that move the view.
 */
#include "platform/report/page_viewer.h"

#include "platform/report/painter.h"
#include "platform/report/translations.h"
#include "platform/ui/dispatch.h"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLayout>
#include <QPainter>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace vorna::report {

PageViewer::PageViewer(QWidget* parent) : PageViewer(new QPrinter(QPrinter::HighResolution), parent) {}

// The base does not own a printer it is given; this viewer frees it.
PageViewer::PageViewer(QPrinter* printer, QWidget* parent) : QPrintPreviewWidget(printer, parent), printer_(printer) {
    useReportTranslations();
    connect(this, &QPrintPreviewWidget::paintRequested, this,
            ui::guarded(this, [this](QPrinter* printer) { paintPages(printer); }));
    connect(this, &QPrintPreviewWidget::previewChanged, this, ui::guarded(this, [this] { changed(); }));
    // The preview widget has no accessor for its inner view, so it is looked up among the
    // children; the other methods check for null.
    view_ = findChild<QGraphicsView*>();
    // Moving to a page scrolls without telling: the scroll tells.
    if (view_) {
        connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, this, ui::guarded(this, [this](int) { changed(); }));
        // The user scrolling (bar, wheel) lets go of the first page's top.
        for (QScrollBar* bar : {view_->verticalScrollBar(), view_->horizontalScrollBar()})
            connect(bar, &QAbstractSlider::actionTriggered, this, [this](int) { keepTop_ = false; });
        view_->viewport()->installEventFilter(this);
    }
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::gray);
    setPalette(p);
    setDeadSpace(deadSpace_);
    setZoomMode(QPrintPreviewWidget::FitToWidth);
    setViewMode(QPrintPreviewWidget::SinglePageView);
}

PageViewer::~PageViewer() {
    delete printer_;
}

void PageViewer::setDeadSpace(int pixels) {
    deadSpace_ = std::max(0, pixels);
    // The dead space is the layout's margin, where this widget's grey background shows through.
    if (layout()) layout()->setContentsMargins(deadSpace_, deadSpace_, deadSpace_, deadSpace_);
}

void PageViewer::setDocument(std::shared_ptr<const Document> document) {
    document_ = std::move(document);
    // Forgetting the last page makes page 1 of the new document be announced even when the old one
    // stood on page 1 too.
    lastPage_ = 0;
    if (document_) setOrientation(document_->orientation);
    updatePreview();
    setCurrentPage(1);
    showPageTop();
    // Set after showPageTop, which may clear it.
    keepTop_ = document_ != nullptr;
    changed();
}

bool PageViewer::eventFilter(QObject* watched, QEvent* event) {
    // The fit to the new size scrolls after this resize: the top is shown
    // again once it has.
    if (keepTop_ && view_ && watched == view_->viewport() && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, [this] {
            // This runs on a later turn of the event loop, when the user may have scrolled or the
            // document may be gone, so both are checked again.
            if (!keepTop_ || !document_) return;
            setCurrentPage(1);
            if (QScrollBar* bar = verticalBar()) bar->setValue(pageTopPosition(1));
            if (QScrollBar* bar = horizontalBar()) bar->setValue(bar->minimum());
        });
    return QPrintPreviewWidget::eventFilter(watched, event);
}

void PageViewer::paintPages(QPrinter* printer) {
    if (!document_) return;
    // Full page puts the origin at the paper's corner, as paintPage adds the margins itself.
    printer->setFullPage(true);
    printer->setPageLayout(document_->pageLayout());
    QPainter painter(printer);
    for (int i = 0; i < document_->pageCount(); ++i) {
        // A break goes between pages and not after the last, which would add a blank one.
        if (i > 0) printer->newPage();
        paintPage(*document_, i, painter);
    }
}

QString PageViewer::statusText() const {
    if (!document_) return {};
    return QCoreApplication::translate("vorna::report::PageViewer", "Página %1 de %2")
        .arg(currentPage())
        .arg(pageCount());
}

// Several signals can report the same move, so each value is compared with the last one sent and
// emitted only when it differs. Without a document the page is 0 and the status empty.
void PageViewer::changed() {
    const int page = document_ ? currentPage() : 0;
    if (page != lastPage_) {
        lastPage_ = page;
        emit pageChanged(page);
    }
    const QString status = statusText();
    if (status != lastStatus_) {
        lastStatus_ = status;
        emit statusChanged(status);
    }
}

QScrollBar* PageViewer::verticalBar() const { return view_ ? view_->verticalScrollBar() : nullptr; }
QScrollBar* PageViewer::horizontalBar() const { return view_ ? view_->horizontalScrollBar() : nullptr; }

QRectF PageViewer::pageRectInView(int page) const {
    if (!view_ || !view_->scene()) return {};
    QList<QGraphicsItem*> pages = view_->scene()->items();
    // The scene lists its items in stacking order. Sorting by top, then left, gives reading order,
    // so that page n is item n - 1.
    std::sort(pages.begin(), pages.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
        return a->pos().y() < b->pos().y() || (a->pos().y() == b->pos().y() && a->pos().x() < b->pos().x());
    });
    if (page < 1 || page > pages.size()) return {};
    // A page seen 200 above the window's top while the bar stands at 500 lies at -200 + 500 = 300.
    const QRectF r = view_->viewportTransform().mapRect(pages.at(page - 1)->sceneBoundingRect());
    // In content coordinates: independent of the current scroll position.
    return r.translated(view_->horizontalScrollBar()->value(), view_->verticalScrollBar()->value());
}

int PageViewer::pageTopPosition(int page) const {
    QScrollBar* bar = verticalBar();
    if (!bar) return 0;
    return std::clamp(static_cast<int>(pageRectInView(page).top()), bar->minimum(), bar->maximum());
}

int PageViewer::pageBottomPosition(int page) const {
    QScrollBar* bar = verticalBar();
    if (!bar) return 0;
    // A page ending at 1500 in a window 600 high needs the bar at 900.
    const int bottom = static_cast<int>(pageRectInView(page).bottom()) - view_->viewport()->height();
    // A page shorter than the window would scroll past its own top: from 100 to 400 in a window of
    // 600 gives -200, which is raised to 100.
    return std::clamp(std::max(bottom, pageTopPosition(page)), bar->minimum(), bar->maximum());
}

void PageViewer::showPageTop() {
    // Going to the top of page 1 keeps the hold on it; any other page lets go.
    if (currentPage() != 1) keepTop_ = false;
    if (QScrollBar* bar = verticalBar()) bar->setValue(pageTopPosition(currentPage()));
}

void PageViewer::showPageBottom() {
    keepTop_ = false;
    if (QScrollBar* bar = verticalBar()) bar->setValue(pageBottomPosition(currentPage()));
}

}  // namespace vorna::report
