#pragma once
// A table view whose columns stand under bands: the header shows a row of
// band captions, each spanning its columns, over the columns' captions.
// Columns are added band after band; a band spans each run of its visible
// columns.
#include "platform/ui/grid/table_view.h"

#include <QHeaderView>
#include <memory>
#include <vector>

namespace vorna::ui {

class BandedTableView;

class GridBand {
public:
    GridBand(const GridBand&) = delete;
    GridBand& operator=(const GridBand&) = delete;

    BandedTableView* view() const { return view_; }
    int index() const { return index_; }
    QString caption() const { return caption_; }
    void setCaption(const QString& caption);
    // The band's columns in view order.
    std::vector<TableColumn*> columns() const;

private:
    friend class BandedTableView;
    GridBand(BandedTableView& view, int index, QString caption)
        : view_(&view), index_(index), caption_(std::move(caption)) {}

    BandedTableView* view_;
    int index_;
    QString caption_;
};

// The header of a banded view: band captions over the column captions.
class BandedHeader : public QHeaderView {
public:
    explicit BandedHeader(BandedTableView& view);

    int bandRowHeight() const;
    QSize sizeHint() const override;
    // The view is going away: the header, a child it outlives for a moment,
    // paints and measures only its column captions from then on.
    void detach() { view_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    bool inBandRow(const QMouseEvent* event) const;
    BandedTableView* view_;
    bool bandPress_ = false;
};

class BandedTableView : public TableView {
    Q_OBJECT
public:
    explicit BandedTableView(QWidget* parent = nullptr);
    ~BandedTableView() override;

    GridBand* addBand(const QString& caption);
    int bandCount() const { return static_cast<int>(bands_.size()); }
    GridBand* band(int index) const;
    // A column under a band (appended after the columns added before it).
    TableColumn* addColumn(GridBand* band, const QString& fieldName, const QString& caption = {}, int width = 64);
    using TableView::addColumn;

    BandedHeader* bandedHeader() const { return header_; }

private:
    friend class GridBand;
    BandedHeader* header_;
    std::vector<std::unique_ptr<GridBand>> bands_;
};

}  // namespace vorna::ui
