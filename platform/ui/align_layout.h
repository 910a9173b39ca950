#pragma once
// Lays children out the way the forms are designed: controls aligned to the
// top, bottom, left or right take a band of their extent in the order they
// were added, one control may fill what is left, the others keep their own
// geometry. A band may overlap the previous one when the space runs out, as
// designed strips do (a bottom line under a tool bar).
#include <QLayout>
#include <QList>

namespace vorna::ui {

enum class Align { None, Top, Bottom, Left, Right, Client };

class AlignLayout : public QLayout {
public:
    explicit AlignLayout(QWidget* parent = nullptr);
    ~AlignLayout() override;

    // extent: the height of a top or bottom band, the width of a left or right
    // one; -1 takes the widget's size hint.
    void addWidget(QWidget* widget, Align align, int extent = -1);
    // Changes the alignment of a widget already in the layout.
    void setAlign(QWidget* widget, Align align, int extent = -1);
    Align alignOf(const QWidget* widget) const;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item;
        Align align;
        int extent;
    };
    int extentOf(const Entry& entry) const;
    QList<Entry> entries_;
};

// Aligns a child inside its parent, giving the parent an align layout when it
// has no layout yet (a parent with another kind of layout is a usage error).
void setAlign(QWidget* child, Align align, int extent = -1);

}  // namespace vorna::ui
