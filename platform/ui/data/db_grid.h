#pragma once
// A grid over the rows of a data source's dataset. The model reads the rows
// it paints on demand (nothing is copied), so large datasets stay fast. The
// grid's current row is the dataset's current record both ways; editing a
// cell writes through the field on the current record (edit state on the
// first key, posted by the dataset when the record changes). Enter moves to
// the next column and wraps (DataGridColumns).
//
// The model, the delegate and the dataset link are shared with the table
// views (platform/ui/grid): they extend the grid through the protected hooks
// below (cell data, editors, painting), never through a model of their own.
#include "platform/ui/data/data_source.h"
#include "platform/ui/event.h"
#include "platform/ui/keyboard.h"

#include <QPointer>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <memory>
#include <vector>

class QPainter;

namespace vorna::ui {

class DBGrid;
class DBGridModel;

class DBGridColumn {
public:
    virtual ~DBGridColumn() = default;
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

    // The cells' alignment: the one set, else right for numbers and left for the rest.
    Qt::Alignment alignment() const;
    void setAlignment(Qt::Alignment alignment);
    // A display format of the column's own; the field's when empty.
    QString displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format);

protected:
    DBGridColumn(DBGrid& grid, int index, QString fieldName) : grid_(&grid), index_(index), fieldName_(std::move(fieldName)) {}

private:
    friend class DBGrid;
    friend class DBGridModel;

    DBGrid* grid_;
    int index_;
    QString fieldName_;
    QString title_;
    Qt::Alignment titleAlignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    int width_ = 64;
    bool visible_ = true;
    bool readOnly_ = false;
    Qt::Alignment alignment_;
    QString displayFormat_;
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

    // The record indicator beside the rows.
    void setIndicatorVisible(bool on);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    // ---- hooks of the shared model and delegate (the table views extend them)
    // A new column object; the views make columns of their own kind.
    virtual std::unique_ptr<DBGridColumn> createColumn(int index, const QString& fieldName);
    // What the model answers for a cell of an open dataset.
    virtual QVariant cellData(const DBGridColumn& column, const db::Field& field, int row, int role) const;
    virtual Qt::ItemFlags cellFlags(const DBGridColumn& column, int row) const;
    // Writes a value into a cell of the current record; false when nothing
    // was written. Runs inside dispatch: raises what the field raises.
    virtual bool setCellData(DBGridColumn& column, int row, const QVariant& value, int role);
    // Writes an editor's text into the field (the dataset is in edit state).
    virtual void writeCell(DBGridColumn& column, const QString& text);
    // The in-place editor of a column (a line edit unless a view says otherwise).
    virtual QWidget* createCellEditor(QWidget* parent, DBGridColumn& column);
    // Fills an editor from its cell; false leaves it to the item delegate.
    virtual bool setCellEditorData(QWidget* editor, const QModelIndex& index) const;
    // The text an open editor holds for its cell; false when it holds none.
    virtual bool cellEditorText(const QWidget* editor, QString& text) const;
    // Last touches on the style of a painted cell (colours, check boxes).
    virtual void initCellStyle(QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Paints a cell itself (option is complete); false leaves it to the item delegate.
    virtual bool paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    // Editing events of the cell editors, through the item delegate.
    virtual bool cellEditorEvent(QWidget* editor, QEvent* event);
    virtual bool cellEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                           const QModelIndex& index);
    // The rows, the current record or the columns changed (footers follow it).
    virtual void contentsChanged() {}
    // A column title was clicked.
    virtual void titleClicked(DBGridColumn* column);
    // Widths and visibility of the columns into the view.
    virtual void applyColumnLayout();
    // Open editor: the one the delegate made last (null once closed).
    QWidget* openEditor() const { return editing() ? editor_.data() : nullptr; }
    // The shared model, for the views' own notifications.
    void cellsChanged(int row);
    // Re-reads every cell and title.
    void repaintCells();
    // Installs a title header (the banded views' own) and wires its clicks and widths.
    void setTitleHeader(QHeaderView* header);
    bool applyingLayout_ = false;
    // Field index of a column in the open dataset, or -1.
    static int fieldIndexOf(const DBGridColumn& column) { return column.fieldIndex_; }

private:
    friend class DBGridColumn;
    friend class DBGridModel;
    friend class DBGridDelegate;
    class Link;

    void columnsChanged();
    void resolveFields();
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
    int selectedColumn_ = 0;
    QPointer<QWidget> editor_;
    QPersistentModelIndex pendingIndex_;
    QString pendingText_;
};

}  // namespace vorna::ui
