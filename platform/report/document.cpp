/*
 * Answers questions about a laid-out document: its page geometry, its font table and the texts on
 * a page. Sizes are kept in millimetres for portrait paper and are turned or converted when asked
 * for. Page numbers count from 0 here.
 */
#include "platform/report/document.h"

#include <QPageSize>

namespace vorna::report {

QSizeF Document::pageSizeMm() const {
    return orientation == QPageLayout::Portrait ? paperMm : paperMm.transposed();
}

QSizeF Document::contentSize() const {
    const QSizeF page = pageSizeMm();
    // Margins come off in millimetres before the conversion: 210 wide with 10 on each side leaves
    // 190 mm.
    return {mmToUnits(page.width() - marginsMm.left() - marginsMm.right(), unit),
            mmToUnits(page.height() - marginsMm.top() - marginsMm.bottom(), unit)};
}

QPageLayout Document::pageLayout() const {
    // Margins are painted by the document itself: the device's are zero.
    return QPageLayout(QPageSize(paperMm, QPageSize::Millimeter), orientation, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

// Fonts are appended at the end, so indexes handed out earlier stay valid.
int Document::fontIndex(const QFont& font) {
    for (std::size_t i = 0; i < fonts.size(); ++i)
        if (fonts[i] == font) return static_cast<int>(i);
    fonts.push_back(font);
    return static_cast<int>(fonts.size() - 1);
}

// The pointers lead into the page's own items and hold until those change. A page out of range
// gives an empty list.
std::vector<const TextBox*> Document::texts(int page) const {
    std::vector<const TextBox*> out;
    if (page < 0 || page >= pageCount()) return out;
    for (const Primitive& item : pages[static_cast<std::size_t>(page)].items)
        if (const auto* text = std::get_if<TextBox>(&item)) out.push_back(text);
    return out;
}

const TextBox* Document::findText(int page, const QString& text) const {
    for (const TextBox* box : texts(page))
        if (box->text == text) return box;
    return nullptr;
}

}  // namespace vorna::report
