#pragma once
// A speed button: never takes the focus, draws its glyph above the caption,
// flat until the mouse is over it. Its caption's accelerator ("&Sair" gives
// Alt+S) clicks it.
#include "platform/ui/event.h"

#include <QAbstractButton>

namespace vorna::ui {

class SpeedButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);

    Event<QObject*> OnClick;

    // Runs the handler bound now; exceptions pass to the caller. A click by
    // the user (or click()) comes here through the dispatcher.
    void Click();

    QString hint() const { return toolTip(); }
    void setHint(const QString& hint) { setToolTip(hint); }
    bool flat() const { return flat_; }
    void setFlat(bool flat);
    // Two states: the icon's normal and disabled pixmaps.
    void setGlyph(const QIcon& glyph) { setIcon(glyph); }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool flat_ = false;
};

// The style every tool-bar command shares: flat, 65 x 26, bold navy caption.
void applyToolButtonStyle(SpeedButton* button);

}  // namespace vorna::ui
