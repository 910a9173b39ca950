#pragma once
// A grid over the rows of a data source's dataset. The model reads the rows
// it paints on demand (nothing is copied), so large datasets stay fast. The
// grid's current row is the dataset's current record both ways; editing a
// cell writes through the field on the current record (edit state on the
// first key, posted by the dataset when the record changes). Enter moves to
// the next column and wraps (DataGridColumns).
#include "platform/ui/data/data_source.h"
#include "platform/ui/event.h"
#include "platform/ui/keyboard.h"

#include <QPointer>
#include <QTableView>
#include <memory>
#include <vector>

namespace vorna::ui {

class DBGrid;
class DBGridModel;

class DBGridColumn {
public:
    DBGridColumn(const DBGridColumn&) = delete;
    DBGridColumn& operator=(const DBGridColumn&) = delete;

    DBGrid* grid() const { return grid_; }
    int index() const { return index_; }

    QString fieldName() const { return fieldName_; }
    void setFieldName(const QString& name);
    // The bound field of the open dataset, or null.
    db::Field* field() const;

    // The title; the field name when none was given.
    QString title() const { return title_.isEmpty() ? fieldName_ : title_; }
    void setTitle(const QString& title);
    Qt::Alignment titleAlignment() const { return titleAlignment_; }
    void setTitleAlignment(Qt::Alignment alignment);

    int width() const { return width_; }
    void setWidth(int width);
    bool visible() const { return visible_; }
    void setVisible(bool visible);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

private:
    friend class DBGrid;
    friend class DBGridModel;
    DBGridColumn(DBGrid& grid, int index, QString fieldName) : grid_(&grid), index_(index), fieldName_(std::move(fieldName)) {}

    DBGrid* grid_;
    int index_;
    QString fieldName_;
    QString title_;
    Qt::Alignment titleAlignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    int width_ = 64;
    bool visible_ = true;
    bool readOnly_ = false;
    int fieldIndex_ = -1;
};

class DBGrid : public QTableView, public DataGridColumns {
    Q_OBJECT
public:
    explicit DBGrid(QWidget* parent = nullptr);
    ~DBGrid() override;

    void setDataSource(DataSource* source);
    DataSource* dataSource() const;
    db::DataSet* dataSet() const;

    // Columns. Without columns of its own the grid shows every field.
    DBGridColumn* addColumn(const QString& fieldName, const QString& title = {}, int width = 64);
    void clearColumns();
    DBGridColumn* column(int index) const;
    int columnCount() const override { return static_cast<int>(columns_.size()); }

    // A read-only grid opens no cell editor.
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool on);
    // Whole rows are selected (list grids).
    void setRowSelect(bool on);

    // The selected column (DataGridColumns); hidden columns are passed over.
    int selectedIndex() const override { return selectedColumn_; }
    void setSelectedIndex(int index) override;
    db::Field* selectedField() const;
    // A cell editor is open.
    bool editing() const { return state() == QAbstractItemView::EditingState; }

    // A column title was clicked.
    Event<DBGridColumn*> OnTitleClick;
    Event<QObject*> OnDblClick;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    friend class DBGridColumn;
    friend class DBGridModel;
    friend class DBGridDelegate;
    class Link;

    void columnsChanged();
    void resolveFields();
    void applyColumnLayout();
    void defaultColumns();
    void refresh(bool structure);
    void syncCurrent();
    void rowStateChanged();
    void currentRecordChanged(int distance);
    void commitEditor();
    // Edit state as the data source allows; raises what the dataset raises.
    bool editDataSet();
    // The editor could not write its text: open it again on the same cell, with that text.
    void reopenEditor(const QModelIndex& index, const QString& text);

    std::unique_ptr<Link> link_;
    DBGridModel* model_;
    std::vector<std::unique_ptr<DBGridColumn>> columns_;
    bool ownColumns_ = false;
    bool readOnly_ = false;
    bool syncing_ = false;
    bool applyingLayout_ = false;
    int selectedColumn_ = 0;
    QPointer<QWidget> editor_;
    QPersistentModelIndex pendingIndex_;
    QString pendingText_;
};

}  // namespace vorna::ui
