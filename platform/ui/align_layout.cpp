/*
 * Lays children out as bands cut from the edges of a rectangle that shrinks with each band. The
 * entries sit in one list in the order they were added, and setGeometry walks it once per
 * alignment, so top and bottom bands take the full width before left and right bands share the
 * height between them. What remains goes to the client entries. sizeHint skips the same hidden
 * entries and measures bands through the same extentOf. The free setAlign finds the parent's
 * layout, or creates it, and hands the child over.
 */
#include "platform/ui/align_layout.h"

#include <QWidget>
#include <algorithm>
#include <stdexcept>

namespace vorna::ui {

namespace {

// A control hidden on purpose takes no space; one that is only waiting for
// its window to be shown does.
bool takesNoSpace(const QLayoutItem* item) {
    // isVisibleTo tells whether the child would show once its parent does. Plain isVisible is
    // false for every child of a form not shown yet, and a layout done at that point would give
    // out no bands.
    if (const QWidget* widget = item->widget())
        return widget->isWindow() ||
               (widget->parentWidget() && !widget->isVisibleTo(widget->parentWidget()));
    return item->isEmpty();
}

QSize hintOf(const QLayoutItem* item) {
    if (const QWidget* widget = item->widget()) return widget->sizeHint();
    return item->sizeHint();
}

// QWidgetItem ignores widgets not shown yet; the band is theirs all the same.
void place(QLayoutItem* item, const QRect& rect) {
    if (QWidget* widget = item->widget()) {
        widget->setGeometry(rect);
    } else {
        item->setGeometry(rect);
    }
}

}  // namespace

AlignLayout::AlignLayout(QWidget* parent) : QLayout(parent) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(0);
}

// Deletes the items only: a QWidgetItem does not own its widget, which stays with its parent
// widget.
AlignLayout::~AlignLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void AlignLayout::addWidget(QWidget* widget, Align align, int extent) {
    // Makes the widget a child of the widget this layout manages, so that the geometry set later
    // is in that widget's coordinates.
    addChildWidget(widget);
    entries_.append({new QWidgetItem(widget), align, extent});
    invalidate();
}

// A widget already listed keeps its place in the list, and so its order among bands of the same
// alignment. One not listed yet is appended as the last.
void AlignLayout::setAlign(QWidget* widget, Align align, int extent) {
    for (Entry& entry : entries_) {
        if (entry.item->widget() == widget) {
            entry.align = align;
            entry.extent = extent;
            invalidate();
            return;
        }
    }
    addWidget(widget, align, extent);
}

Align AlignLayout::alignOf(const QWidget* widget) const {
    for (const Entry& entry : entries_)
        if (entry.item->widget() == widget) return entry.align;
    return Align::None;
}

// Items that come through the general QLayout interface are not aligned, so setGeometry leaves
// them where they are until setAlign names their widget.
void AlignLayout::addItem(QLayoutItem* item) { entries_.append({item, Align::None, -1}); }

int AlignLayout::count() const { return static_cast<int>(entries_.size()); }

QLayoutItem* AlignLayout::itemAt(int index) const {
    return index >= 0 && index < entries_.size() ? entries_[index].item : nullptr;
}

// The caller owns the returned item. The nullptr for an index past the end is also what stops the
// destructor's loop.
QLayoutItem* AlignLayout::takeAt(int index) {
    if (index < 0 || index >= entries_.size()) return nullptr;
    QLayoutItem* item = entries_[index].item;
    entries_.removeAt(index);
    invalidate();
    return item;
}

// An extent of 0 is a real, empty band; only a negative one falls back to the size hint.
int AlignLayout::extentOf(const Entry& entry) const {
    if (entry.extent >= 0) return entry.extent;
    const QSize hint = hintOf(entry.item);
    return entry.align == Align::Left || entry.align == Align::Right ? hint.width() : hint.height();
}

// Only the extent of a band counts, not its length. With a top band 30 high, a left band 100 wide
// and a client hinting 400 x 300, the result is 500 x 330.
QSize AlignLayout::sizeHint() const {
    int width = 0, height = 0;
    for (const Entry& entry : entries_) {
        if (takesNoSpace(entry.item)) continue;
        switch (entry.align) {
            case Align::Top:
            case Align::Bottom: height += extentOf(entry); break;
            case Align::Left:
            case Align::Right: width += extentOf(entry); break;
            case Align::Client: {
                const QSize hint = hintOf(entry.item);
                width += hint.width();
                height += hint.height();
                break;
            }
            case Align::None: break;
        }
    }
    return {width, height};
}

// Designed forms have their own size; the layout never forces a minimum.
QSize AlignLayout::minimumSize() const { return {0, 0}; }

void AlignLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    int left = rect.left(), top = rect.top();
    // Computed from the width because QRect::right() is left + width - 1, which would lose a pixel
    // here.
    int right = rect.left() + rect.width();   // exclusive
    int bottom = rect.top() + rect.height();  // exclusive
    const Align order[] = {Align::Top, Align::Bottom, Align::Left, Align::Right, Align::Client};
    for (Align pass : order) {
        for (const Entry& entry : entries_) {
            if (entry.align != pass || takesNoSpace(entry.item)) continue;
            // The remaining space is clamped at zero, the bands' extents are not. In a height of
            // 25, a top band of 20 and a bottom band of 10 overlap by 5: the bottom one starts at
            // 15, and left and right bands then get height 0.
            const int width = std::max(0, right - left), height = std::max(0, bottom - top);
            switch (pass) {
                case Align::Top: {
                    const int extent = extentOf(entry);
                    place(entry.item, QRect(left, top, width, extent));
                    top += extent;
                    break;
                }
                case Align::Bottom: {
                    const int extent = extentOf(entry);
                    place(entry.item, QRect(left, bottom - extent, width, extent));
                    bottom -= extent;
                    break;
                }
                case Align::Left: {
                    const int extent = extentOf(entry);
                    place(entry.item, QRect(left, top, extent, height));
                    left += extent;
                    break;
                }
                case Align::Right: {
                    const int extent = extentOf(entry);
                    place(entry.item, QRect(right - extent, top, extent, height));
                    right -= extent;
                    break;
                }
                // Takes nothing from the remaining space, so a second client entry would get the
                // same rectangle.
                case Align::Client: place(entry.item, QRect(left, top, width, height)); break;
                case Align::None: break;
            }
        }
    }
}

void setAlign(QWidget* child, Align align, int extent) {
    QWidget* parent = child->parentWidget();
    if (!parent) throw std::logic_error("setAlign: the widget has no parent");
    auto* layout = dynamic_cast<AlignLayout*>(parent->layout());
    if (!layout) {
        if (parent->layout()) throw std::logic_error("setAlign: the parent has another layout");
        // Constructing the layout with a parent installs it there, and the parent then owns it.
        // Children not passed to setAlign stay outside it.
        layout = new AlignLayout(parent);
    }
    layout->setAlign(child, align, extent);
}

}  // namespace vorna::ui
