/*
 * Paints a compact button with its glyph and caption stacked and centred, and routes its clicks to
 * OnClick. A Qt click passes through the dispatcher to Click, whereas a direct call to Click skips
 * it. The panel drawn depends on the flat, pressed and hover states, which are read afresh at each
 * paint.
 */
#include "platform/ui/controls/speed_button.h"

#include "platform/ui/dispatch.h"
#include "platform/ui/style.h"

#include <QPainter>
#include <QStyle>
#include <qdrawutil.h>

namespace vorna::ui {

SpeedButton::SpeedButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    // Hover repaints the button as the mouse enters and leaves, which a flat button needs to show
    // and drop its panel.
    setAttribute(Qt::WA_Hover);
    setIconSize(QSize(12, 12));
    connect(this, &QAbstractButton::clicked, this, [this] { dispatch(this, [this] { Click(); }); });
}

void SpeedButton::Click() { OnClick(this); }

void SpeedButton::setFlat(bool flat) {
    flat_ = flat;
    update();
}

QSize SpeedButton::sizeHint() const { return {23, 22}; }

void SpeedButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const bool pressed = isDown() || isChecked();
    // A disabled flat button gets no panel, even when checked.
    const bool hot = isEnabled() && (pressed || underMouse());
    if (!flat_ || hot) qDrawShadePanel(&painter, rect(), palette(), pressed, 1);

    const int shift = pressed ? 1 : 0;
    const bool hasGlyph = !icon().isNull();
    const QFontMetrics metrics(font());
    const int textHeight = text().isEmpty() ? 0 : metrics.height();
    const int glyphHeight = hasGlyph ? iconSize().height() : 0;
    const int spacing = hasGlyph && textHeight ? 1 : 0;
    // In a height of 26, a 12-pixel glyph, 1 of spacing and 11 of text leave 2, so top is 1, or 2
    // when pressed.
    const int top = (height() - (glyphHeight + spacing + textHeight)) / 2 + shift;
    if (hasGlyph) {
        const QPixmap pixmap =
            icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        painter.drawPixmap((width() - iconSize().width()) / 2 + shift, top, pixmap);
    }
    if (textHeight) {
        const QRect textRect(shift, top + glyphHeight + spacing, width(), textHeight);
        style()->drawItemText(&painter, textRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic,
                              palette(), isEnabled(), text(), QPalette::ButtonText);
    }
}

void applyToolButtonStyle(SpeedButton* button) {
    button->setFlat(true);
    button->setFixedSize(65, 26);
    QFont font = formFont(8);
    font.setBold(true);
    button->setFont(font);
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colors::navy);
    // Must follow the call above, which sets the colour for all groups, the disabled one included.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, colors::grayText);
    button->setPalette(palette);
}

}  // namespace vorna::ui
