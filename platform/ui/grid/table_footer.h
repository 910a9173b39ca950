#pragma once
// The footer of a table view: one row of summaries under the columns they
// belong to, following the columns' widths and the horizontal scroll.
#include <QMetaObject>
#include <QWidget>

class QHeaderView;

namespace vorna::ui {

class TableView;

class TableFooter : public QWidget {
    Q_OBJECT
public:
    explicit TableFooter(TableView& view);

    // The rows changed: the summaries are computed again when painted.
    void invalidate();
    // Repaints as the sections of this header move or resize.
    void follow(QHeaderView* header);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TableView& view_;
    QMetaObject::Connection resized_;
};

}  // namespace vorna::ui
