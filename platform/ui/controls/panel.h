#pragma once
// A plain container with its own colour and an optional outer bevel.
#include <QColor>
#include <QFrame>

namespace vorna::ui {

class Panel : public QFrame {
    Q_OBJECT
public:
    enum class BevelKind { None, Raised, Lowered };

    explicit Panel(QWidget* parent = nullptr);

    void setColor(const QColor& color);
    QColor color() const;
    void setBevelOuter(BevelKind kind);
    BevelKind bevelOuter() const { return bevel_; }

private:
    BevelKind bevel_ = BevelKind::Raised;
};

// A line or box drawn with the shadow and highlight colours.
class Bevel : public QWidget {
    Q_OBJECT
public:
    enum class Shape { Box, Frame, TopLine, BottomLine, LeftLine, RightLine };
    enum class Style { Lowered, Raised };

    explicit Bevel(QWidget* parent = nullptr);

    void setShape(Shape shape);
    Shape shape() const { return shape_; }
    void setStyle(Style style);
    Style style() const { return style_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Shape shape_ = Shape::Box;
    Style style_ = Style::Lowered;
};

}  // namespace vorna::ui
