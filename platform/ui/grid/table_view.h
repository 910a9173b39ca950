#pragma once
// Table views over a dataset: the data grid (DBGrid: the same model, dataset
// link and item delegate) with what the screens' grids add to it: captions
// and alignments per column, a sort order flag, in-place editors of several
// kinds, Enter and Tab moving to the next cell, posting a row as soon as a
// cell's edit ends, a footer with summaries, and painting hooks for rows.
// There is no group-by box. Rows are read from the dataset as they are shown.
//
// Walking the columns (what a printed listing needs):
//   for (int i = 0; i < view.columnCount(); ++i) {
//       TableColumn* c = view.column(i);   // caption(), fieldName(), width(),
//   }                                      // visible(), alignment(), band()
#include "platform/db/value.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/event.h"

#include <QColor>
#include <QVariant>
#include <vector>

namespace vorna::ui {

class GridBand;
class TableFooter;
class TableView;

enum class SortOrder { None, Ascending, Descending };

// The in-place editor of a column.
enum class ColumnEditor {
    Text,        // a line edit
    ButtonText,  // a line edit with a button that raises OnButtonClick
    ComboList,   // a drop-down list of value/caption pairs; the value is stored
    CheckBox,    // a check box storing its checked or unchecked value ("1"/"0")
    Label,       // shown only: the column is read-only
};

enum class CharCase { Normal, Upper };

struct ComboItem {
    QString value;
    QString caption;
};

class TableColumn : public DBGridColumn {
public:
    TableView* view() const;

    // The header text (the data grid's title).
    QString caption() const { return title(); }
    void setCaption(const QString& caption) { setTitle(caption); }
    // The header's alignment is titleAlignment(); the cells' is alignment().

    // A flag the owner keeps (the list template toggles it on a title click);
    // the header shows it. Setting an order on one column clears the others.
    SortOrder sortOrder() const { return sortOrder_; }
    void setSortOrder(SortOrder order);

    // The band over the column (banded views), or null.
    GridBand* band() const { return band_; }
    // Position among the visible columns, or -1 when hidden.
    int visibleIndex() const;

    ColumnEditor editor() const { return editor_; }
    void setEditor(ColumnEditor editor);
    // The drop-down list's entries, in list order.
    const std::vector<ComboItem>& items() const { return items_; }
    void setItems(std::vector<ComboItem> items);
    // The check box's stored values.
    QString checkedValue() const { return checked_; }
    QString uncheckedValue() const { return unchecked_; }
    void setCheckValues(const QString& checked, const QString& unchecked);
    // Typed text forced to upper case.
    CharCase charCase() const { return charCase_; }
    void setCharCase(CharCase charCase) { charCase_ = charCase; }
    // The row is posted as soon as this column's value changes (check boxes).
    bool immediatePost() const { return immediatePost_; }
    void setImmediatePost(bool on) { immediatePost_ = on; }

    // The editor's button (ButtonText) was clicked. The editor shows the
    // cell's value again afterwards, so a handler may write the field.
    Event<TableColumn*> OnButtonClick;
    // A value typed or chosen, before it is written (the text; a null
    // QVariant clears the field). The handler may change it, or refuse it by
    // setting error: the error text, when given, is shown as an error, and the
    // editor stays open with what was typed.
    Event<TableColumn*, QVariant&, bool&, QString&> OnValidate;
    // The drop-down list closed (its choice is written already).
    Event<TableColumn*> OnCloseUp;
    // A value of the column was written from its editor or check box.
    Event<TableColumn*> OnEditValueChanged;
    // Whether this column's cell of a row may be edited (or ticked), asked as
    // the cell is painted, clicked or opened: setting false makes that row's
    // cell read-only. Asked often: read the row with view()->rowValue().
    Event<TableColumn*, int, bool&> OnCellEditable;

protected:
    TableColumn(DBGrid& grid, int index, QString fieldName) : DBGridColumn(grid, index, std::move(fieldName)) {}

private:
    friend class TableView;
    friend class BandedTableView;

    SortOrder sortOrder_ = SortOrder::None;
    GridBand* band_ = nullptr;
    ColumnEditor editor_ = ColumnEditor::Text;
    std::vector<ComboItem> items_;
    QString checked_ = QStringLiteral("1");
    QString unchecked_ = QStringLiteral("0");
    CharCase charCase_ = CharCase::Normal;
    bool immediatePost_ = false;
};

// How one cell is painted: the hook may change the colours.
struct CellStyle {
    QColor background;  // invalid: the view's own
    QColor foreground;
    bool focused = false;  // the cell is on the focused row
};

enum class SummaryKind { Count, Sum };

struct FooterSummary {
    TableColumn* column;
    SummaryKind kind;
    QString format;  // a display format ("Total:,0"); the plain number when empty
};

class TableView : public DBGrid {
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);
    ~TableView() override;

    TableColumn* addColumn(const QString& fieldName, const QString& caption = {}, int width = 64);
    TableColumn* column(int index) const;
    TableColumn* columnByField(const QString& fieldName) const;

    // Options.
    bool editable() const { return !readOnly(); }
    void setEditable(bool on) { setReadOnly(!on); }
    // A row is posted as soon as the edit of one of its cells ends.
    bool postOnEditEnd() const { return postOnEditEnd_; }
    void setPostOnEditEnd(bool on) { postOnEditEnd_ = on; }
    // Tab moves to the next cell (and the editor stays open while editing).
    bool tabMovesToNextCell() const { return tabMoves_; }
    void setTabMovesToNextCell(bool on) { tabMoves_ = on; }
    // The visible columns share the view's width in proportion to their widths.
    bool columnAutoWidth() const { return autoWidth_; }
    void setColumnAutoWidth(bool on);
    // The focused row's colours (the palette's highlight when not set).
    void setFocusedRowColors(const QColor& background, const QColor& foreground);

    // Footer with summaries.
    bool footerVisible() const { return footerVisible_; }
    void setFooterVisible(bool on);
    void addSummary(TableColumn* column, SummaryKind kind, const QString& format = {});
    int summaryCount() const { return static_cast<int>(summaries_.size()); }
    const FooterSummary& summary(int index) const { return summaries_.at(static_cast<std::size_t>(index)); }
    // The summary over every row of the dataset: the count, or the sum of the
    // non-null values.
    double summaryValue(int index) const;
    // The summary as the footer shows it.
    QString summaryText(int index) const;

    // Focus.
    TableColumn* focusedColumn() const { return column(currentIndex().column()); }
    void setFocusedColumn(TableColumn* column);
    int focusedRow() const;
    // To the next visible column, or the first of the next row; false at the
    // last cell. With openEditor the new cell's editor opens (when editable).
    bool focusNextCell(bool openEditor);
    // Opens the focused cell's editor (when editable).
    void showEditor();

    // What an empty view shows (the grid texts' "NoData", translated by the
    // localiser file when one is active).
    QString noDataText() const;

    // A value of a row (for painting hooks), without moving the dataset.
    db::Value rowValue(int row, const QString& fieldName) const;

    // The Enter key (DataGridColumns): moves to the next cell, from the last
    // visible column on to the next row; an open editor moves along.
    void setSelectedIndex(int index) override;

    // A column header was clicked.
    Event<TableView*, TableColumn*> OnColumnHeaderClick;
    // A key in the view; 0 swallows it.
    Event<TableView*, int&, Qt::KeyboardModifiers> OnKeyDown;
    // A key in a cell editor; 0 swallows it.
    Event<TableView*, TableColumn*, int&, Qt::KeyboardModifiers> OnEditKeyDown;
    // A cell is being painted: row, column and its style.
    Event<TableView*, int, TableColumn*, CellStyle&> OnCustomDrawCell;

protected:
    std::unique_ptr<DBGridColumn> createColumn(int index, const QString& fieldName) override;
    QVariant cellData(const DBGridColumn& column, const db::Field& field, int row, int role) const override;
    Qt::ItemFlags cellFlags(const DBGridColumn& column, int row) const override;
    bool setCellData(DBGridColumn& column, int row, const QVariant& value, int role) override;
    void writeCell(DBGridColumn& column, const QString& text) override;
    QWidget* createCellEditor(QWidget* parent, DBGridColumn& column) override;
    bool setCellEditorData(QWidget* editor, const QModelIndex& index) const override;
    bool cellEditorText(const QWidget* editor, QString& text) const override;
    void initCellStyle(QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool cellEditorEvent(QWidget* editor, QEvent* event) override;
    bool cellEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
    void contentsChanged() override;
    void titleClicked(DBGridColumn* column) override;
    void applyColumnLayout() override;

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void updateGeometries() override;
    // A title header of the view's own (the banded header), footer included.
    void installTitleHeader(QHeaderView* header);

private:
    friend class TableColumn;
    friend class TableFooter;

    void sortOrderChanged(TableColumn* column);
    void postEdited();
    void closedUp(QWidget* editor, TableColumn* column);
    void buttonClicked(QWidget* editor, TableColumn* column);
    bool toggleCheck(const QModelIndex& index);
    bool rowEditable(const TableColumn& column, int row) const;
    // The current cell of an editable view is painted apart from its row.
    bool focusedCellShown(const QModelIndex& index) const;
    void placeFooter();

    TableFooter* footer_;
    std::vector<FooterSummary> summaries_;
    QColor focusedBackground_, focusedForeground_;
    bool postOnEditEnd_ = false;
    bool tabMoves_ = true;
    bool autoWidth_ = false;
    bool footerVisible_ = false;
    bool inCurrentChange_ = false;
    bool postPending_ = false;
};

}  // namespace vorna::ui
