#pragma once
// The page viewer: Qt's print preview over a laid-out document, with grey
// dead space around white pages, a status text and the scroll positions of
// each page's top and bottom (for keys that move within and across pages).
// The pages are replayed from their primitives, never kept as images.
#include "platform/report/document.h"

#include <QPrintPreviewWidget>

#include <memory>

class QGraphicsView;
class QPrinter;
class QScrollBar;

namespace vorna::report {

class PageViewer : public QPrintPreviewWidget {
    Q_OBJECT
public:
    explicit PageViewer(QWidget* parent = nullptr);
    ~PageViewer() override;

    // Shows the document (null clears the viewer) on its first page.
    void setDocument(std::shared_ptr<const Document> document);
    const std::shared_ptr<const Document>& document() const { return document_; }
    bool hasDocument() const { return document_ != nullptr; }

    // Dead space around the pages, in pixels.
    int deadSpace() const { return deadSpace_; }
    void setDeadSpace(int pixels);

    // "Página 1 de 3"; empty without a document.
    QString statusText() const;

    // The scroll area of the pages and its scroll bars.
    QGraphicsView* scrollBox() const { return view_; }
    QScrollBar* verticalBar() const;
    QScrollBar* horizontalBar() const;
    // Vertical scroll values that show the top of a page, or its bottom at
    // the bottom of the window (1-based page numbers).
    int pageTopPosition(int page) const;
    int pageBottomPosition(int page) const;
    void showPageTop();
    void showPageBottom();
    // A new document opens at the top of its first page, and stays there
    // while the window finds its size (maximised, fitted to the width),
    // until the user or a call moves it.
    bool keepsFirstPageTop() const { return keepTop_; }
    void letGoOfFirstPageTop() { keepTop_ = false; }

signals:
    void pageChanged(int page);
    void statusChanged(const QString& text);

private:
    PageViewer(QPrinter* printer, QWidget* parent);
    void paintPages(QPrinter* printer);
    void changed();
    QRectF pageRectInView(int page) const;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPrinter* printer_;
    QGraphicsView* view_ = nullptr;
    std::shared_ptr<const Document> document_;
    int deadSpace_ = 30;
    int lastPage_ = 0;
    bool keepTop_ = false;
    QString lastStatus_;
};

}  // namespace vorna::report
