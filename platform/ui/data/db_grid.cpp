/*
 * Shows a dataset's rows in a Qt table view and ties the view's current cell to the dataset's
 * current record. Dataset notifications enter through DBGrid::Link, which re-resolves field
 * indexes and has the grid reset or repaint the model; painting then pulls values back through
 * cellData. User edits travel the other way: the delegate opens an editor, its text goes through
 * the model's setData to setCellData and writeCell, and from there into the field. Two flags break
 * the feedback loops: syncing_ while the code moves Qt's current index, applyingLayout_ while it
 * sets column widths. Columns must have their field indexes resolved before the model repaints.
 */
#include "platform/ui/data/db_grid.h"

#include "platform/ui/data/db_controls.h"
#include "platform/ui/data/typed_text.h"

#include "platform/db/dataset/database.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/format.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/messages.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTimer>

namespace vorna::ui {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

bool isNumber(db::FieldType type) { return type == db::FieldType::Float || type == db::FieldType::Integer; }

// An alignment as an int, as Qt's own views read it. A QVariant of
// Qt::Alignment made here would register this library's copy of that type
// with Qt's process-wide type registry, left dangling when the host unloads
// the module.
QVariant alignmentData(Qt::Alignment alignment) { return QVariant(int(alignment)); }
}  // namespace

// ---------------------------------------------------------------- model

// Rows are read from the dataset as they are painted. The row count is kept
// so that Qt only sees it change together with a reset.
class DBGridModel : public QAbstractTableModel {
public:
    explicit DBGridModel(DBGrid& grid) : QAbstractTableModel(&grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    // Unlike the row count this is read live from the grid, so a change to the set of columns has
    // to be followed by a model reset, as columnsChanged does.
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : grid_.columnCount();
    }

    QVariant data(const QModelIndex& index, int role) const override {
        db::DataSet* ds = grid_.dataSet();
        const DBGridColumn* column = grid_.column(index.column());
        // A column whose field name matched nothing has fieldIndex_ -1 and shows empty cells.
        if (!ds || !ds->active() || !column || column->fieldIndex_ < 0) return {};
        // rows_ may still hold the old count when the dataset has already lost rows, so the row is
        // checked against the dataset itself.
        if (index.row() < 0 || index.row() >= ds->rowCount()) return {};
        try {
            return grid_.cellData(*column, ds->field(column->fieldIndex_), index.row(), role);
        } catch (const std::exception&) {
            return {};  // painting shows no message; the cell stays empty
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal) {
            const DBGridColumn* column = grid_.column(section);
            if (!column) return {};
            if (role == Qt::DisplayRole) return column->title();
            if (role == Qt::TextAlignmentRole) return alignmentData(column->titleAlignment());
            return {};
        }
        if (role != Qt::DisplayRole) return {};
        db::DataSet* ds = grid_.dataSet();
        // The vertical header carries a mark on the dataset's current row alone; the other
        // sections stay blank.
        if (!ds || !ds->active() || section != ds->currentRow()) return {};
        // The record indicator: browsing, editing, inserting.
        switch (ds->state()) {
        case db::DataSetState::Edit: return QStringLiteral("I");
        case db::DataSetState::Insert: return QStringLiteral("*");
        default: return QStringLiteral("\u25B6");
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        const DBGridColumn* column = grid_.column(index.column());
        if (!column) return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
        return grid_.cellFlags(*column, index.row());
    }

    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (!index.isValid()) return false;
        DBGridColumn* column = grid_.column(index.column());
        if (!column || !grid_.dataSet()) return false;
        bool written = false;
        // written stays false when setCellData raises, because the assignment is then not reached.
        // The delegate takes that false as a refused text and reopens the editor.
        dispatch(&grid_, [&] { written = grid_.setCellData(*column, index.row(), value, role); });
        return written;
    }

    void reset(int rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }

    void changed() {
        // With no rows or no columns there is no last cell to name. Otherwise 5 rows and 3 columns
        // announce cells (0, 0) to (4, 2) and header sections 0 to 4.
        if (rows_ == 0 || grid_.columnCount() == 0) return;
        emit dataChanged(index(0, 0), index(rows_ - 1, grid_.columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, 0, rows_ - 1);
    }

    void rowChanged(int row) {
        // Callers pass computed rows, such as the current row less a scroll distance, so a row
        // outside the model is ignored here instead of at each call.
        if (row < 0 || row >= rows_) return;
        if (grid_.columnCount() > 0) emit dataChanged(index(row, 0), index(row, grid_.columnCount() - 1));
        emit headerDataChanged(Qt::Vertical, row, row);
    }

    void columnTitlesChanged() {
        if (grid_.columnCount() > 0) emit headerDataChanged(Qt::Horizontal, 0, grid_.columnCount() - 1);
    }

    int rows() const { return rows_; }

private:
    DBGrid& grid_;
    int rows_ = 0;
};

// ---------------------------------------------------------------- delegate

// Puts the dataset in edit state when a cell editor opens, and keeps a text
// the field refused in the editor. What the editor is and how cells paint is
// the grid's to say (its hooks).
class DBGridDelegate : public QStyledItemDelegate {
public:
    explicit DBGridDelegate(DBGrid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    // Opening an editor first brings the dataset to the cell's row, then asks for edit state; a
    // null result tells the view that no editor opens. The order matters because edit state
    // applies to the current record.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        db::DataSet* ds = grid_.dataSet();
        DBGridColumn* column = grid_.column(index.column());
        if (!ds || !column) return nullptr;
        bool editing = false;
        const bool ok = dispatch(&grid_, [&] {
            // Rows count from 0 and record numbers from 1, so row 4 is record 5.
            if (index.row() != ds->currentRow()) ds->setRecNo(index.row() + 1);
            editing = grid_.editDataSet();
        });
        if (!editing) {
            // The beep marks a plain refusal. When dispatch itself reports failure there is no
            // beep on top of it.
            if (ok) messages().beep();
            return nullptr;
        }
        QWidget* editor = grid_.createCellEditor(parent, *column);
        // Kept for commitEditor and openEditor. It is a QPointer, so it turns null by itself when
        // the view deletes the editor.
        grid_.editor_ = editor;
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        // A reopened editor starts with the refused text instead of the field's value. The index
        // is cleared on use, so a later fill of the same cell reads the field again.
        if (grid_.pendingIndex_.isValid() && grid_.pendingIndex_ == index) {
            if (auto* line = qobject_cast<QLineEdit*>(editor)) {
                line->setText(grid_.pendingText_);
                grid_.pendingIndex_ = QPersistentModelIndex();
                return;
            }
        }
        if (!grid_.setCellEditorData(editor, index)) QStyledItemDelegate::setEditorData(editor, index);
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        QString text;
        // An editor that holds no text of its own for the cell is left to Qt's standard transfer.
        if (!grid_.cellEditorText(editor, text)) {
            QStyledItemDelegate::setModelData(editor, model, index);
            return;
        }
        // Unchanged text writes nothing: merely opening an editor changes no field.
        if (text == model->data(index, Qt::EditRole).toString()) return;
        // False covers both a raised error and a refused edit state; either way the typed text is
        // kept and offered again.
        if (!model->setData(index, text, Qt::EditRole)) grid_.reopenEditor(index, text);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem complete = option;
        initStyleOption(&complete, index);
        // The hook gets the completed style. The base class gets the untouched option, since its
        // paint calls initStyleOption itself and so reaches the override below anyway.
        if (!grid_.paintCell(painter, complete, index)) QStyledItemDelegate::paint(painter, option, index);
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        // Runs after Qt has filled the option, so what the hook sets wins over the model's values.
        grid_.initCellStyle(*option, index);
    }

    bool eventFilter(QObject* object, QEvent* event) override {
        auto* editor = qobject_cast<QWidget*>(object);
        // The grid's hook sees the event before Qt's own handling of keys such as Tab, Enter and
        // Escape; returning true keeps it from that handling.
        if (editor && grid_.cellEditorEvent(editor, event)) return true;
        return QStyledItemDelegate::eventFilter(object, event);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        return grid_.cellEvent(event, model, option, index);
    }

public:
    bool baseEditorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                         const QModelIndex& index) {
        // Names the base class explicitly. DBGrid::cellEvent ends up here, and a virtual call to
        // editorEvent would lead back to cellEvent without end.
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    }

private:
    DBGrid& grid_;
};

// ---------------------------------------------------------------- link

class DBGrid::Link : public DataSourceLink {
public:
    explicit Link(DBGrid& grid) : grid_(grid) {}

protected:
    void activeChanged() override {
        // Generated columns follow the dataset's fields, so they are rebuilt before the names are
        // resolved. Columns added by addColumn stay and are merely bound again.
        if (!grid_.ownColumns_) grid_.defaultColumns();
        grid_.resolveFields();
        grid_.refresh(true);
    }
    void dataSetChanged() override {
        grid_.resolveFields();
        // The columns stay as they are, so a reset happens only if the row count differs.
        grid_.refresh(false);
    }
    void dataSetScrolled(int distance) override { grid_.currentRecordChanged(distance); }
    void recordChanged(db::Field*) override {
        // The whole row is repainted whichever field changed, because cells of other columns may
        // show the same field.
        if (db::DataSet* ds = dataSet()) grid_.model_->rowChanged(ds->currentRow());
        grid_.contentsChanged();
    }
    void stateChanged() override { grid_.rowStateChanged(); }
    void updateData() override { grid_.commitEditor(); }

private:
    DBGrid& grid_;
};

// ---------------------------------------------------------------- columns

void DBGridColumn::setFieldName(const QString& name) {
    fieldName_ = name;
    grid_->resolveFields();
    grid_->model_->changed();
    // A column without a title of its own shows its field name, so the header has to be read again
    // too.
    grid_->model_->columnTitlesChanged();
}

db::Field* DBGridColumn::field() const {
    db::DataSet* ds = grid_->dataSet();
    // fieldIndex_ was stored by the last resolveFields; the range check covers a dataset that has
    // since opened with fewer fields.
    return ds && ds->active() && fieldIndex_ >= 0 && fieldIndex_ < ds->fieldCount() ? &ds->field(fieldIndex_) : nullptr;
}

void DBGridColumn::setTitle(const QString& title) {
    title_ = title;
    grid_->model_->columnTitlesChanged();
}

void DBGridColumn::setTitleAlignment(Qt::Alignment alignment) {
    titleAlignment_ = alignment;
    grid_->model_->columnTitlesChanged();
}

Qt::Alignment DBGridColumn::alignment() const {
    // No flags at all means no alignment was set, so setAlignment with an empty value returns the
    // column to the automatic choice.
    if (alignment_) return alignment_;
    const db::Field* f = field();
    // An Integer or Float field gives right and vertically centred. Without an open dataset
    // field() is null and the cell falls to the left.
    return (f && isNumber(f->dataType()) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

void DBGridColumn::setAlignment(Qt::Alignment alignment) {
    alignment_ = alignment;
    grid_->model_->changed();
}

void DBGridColumn::setDisplayFormat(const QString& format) {
    displayFormat_ = format;
    grid_->model_->changed();
}

void DBGridColumn::setWidth(int width) {
    width_ = width;
    grid_->applyColumnLayout();
}

void DBGridColumn::setVisible(bool visible) {
    visible_ = visible;
    grid_->applyColumnLayout();
}

// ---------------------------------------------------------------- grid

DBGrid::DBGrid(QWidget* parent)
    : QTableView(parent), link_(std::make_unique<Link>(*this)), model_(new DBGridModel(*this)) {
    // link_ and model_ are built before columns_ and the members declared after it, so the Link
    // and DBGridModel constructors may keep the reference to the grid but must not use those
    // members.
    setModel(model_);
    setItemDelegate(new DBGridDelegate(*this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setTabKeyNavigation(false);
    QHeaderView* rows = verticalHeader();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(fontMetrics().height() + 4);
    rows->setMinimumWidth(12);
    rows->setDefaultAlignment(Qt::AlignCenter);
    setTitleHeader(horizontalHeader());
    // readOnly_ is already false; the call is made for the edit triggers it installs.
    setReadOnly(false);
}

void DBGrid::setTitleHeader(QHeaderView* titles) {
    // Setting a new header makes the view delete the old one, and its connections go with it.
    // Passing the same header twice would connect it twice and report each click twice.
    if (titles != horizontalHeader()) setHorizontalHeader(titles);
    titles->setSectionsClickable(true);
    titles->setHighlightSections(false);
    connect(titles, &QHeaderView::sectionClicked, this, [this](int section) {
        dispatch(this, [this, section] {
            if (DBGridColumn* c = column(section)) titleClicked(c);
        });
    });
    connect(titles, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        // Sizes set by applyColumnLayout are not the user's. Hiding a section is reported as size
        // 0, and storing that would lose the width needed when the column is shown again.
        if (applyingLayout_ || size == 0) return;
        if (DBGridColumn* c = column(section)) c->width_ = size;
    });
}

void DBGrid::titleClicked(DBGridColumn* column) { OnTitleClick(column); }

void DBGrid::setIndicatorVisible(bool on) { verticalHeader()->setVisible(on); }

std::unique_ptr<DBGridColumn> DBGrid::createColumn(int index, const QString& fieldName) {
    // The column's constructor is protected and open to DBGrid as a friend, which std::make_unique
    // is not.
    return std::unique_ptr<DBGridColumn>(new DBGridColumn(*this, index, fieldName));
}

QVariant DBGrid::cellData(const DBGridColumn& column, const db::Field& f, int row, int role) const {
    // Answered before the value is read, as the alignment depends on the column and the field's
    // type, not on the row.
    if (role == Qt::TextAlignmentRole) return alignmentData(column.alignment());
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    db::DataSet* ds = dataSet();
    const db::Value v = ds->valueAt(row, column.fieldIndex_);
    // The editor gets the text without display format, as the field reads it back.
    const db::FormatSettings& settings = db::Database::formatSettingsOf(*ds);
    if (role == Qt::EditRole) return q(db::displayTextOf(v, f.dataType(), std::string_view(), settings));
    // The column's own format wins; an empty one falls back to the field's.
    const std::string format = column.displayFormat_.isEmpty() ? f.displayFormat() : column.displayFormat_.toStdString();
    return q(db::displayTextOf(v, f.dataType(), format, settings));
}

Qt::ItemFlags DBGrid::cellFlags(const DBGridColumn& column, int) const {
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const db::Field* f = column.field();
    // Grid, column and field must all permit writing. An unbound column has no field and is
    // therefore not editable.
    if (!readOnly() && f && !column.readOnly() && !f->readOnly()) flags |= Qt::ItemIsEditable;
    return flags;
}

bool DBGrid::setCellData(DBGridColumn& column, int row, const QVariant& value, int role) {
    if (role != Qt::EditRole) return false;
    db::DataSet* ds = dataSet();
    // field() is also null without an open dataset, so past this check ds can be used without a
    // test of its own.
    if (!column.field()) return false;
    // The write goes to the current record, so the dataset must stand on the cell's row first.
    if (row != ds->currentRow()) ds->setRecNo(row + 1);
    if (!editDataSet()) {
        messages().beep();
        return false;
    }
    writeCell(column, value.toString());
    return true;
}

void DBGrid::writeCell(DBGridColumn& column, const QString& text) {
    if (db::Field* f = column.field()) writeTyped(*f, text, column.title());
}

QWidget* DBGrid::createCellEditor(QWidget* parent, DBGridColumn& column) {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // A cell is one line of its column's width, as the form's edits are.
    auto* limit = new TextLimit(true, editor);
    const db::Field* f = column.field();
    // A Text field of size 20 takes at most 20 characters; other types, and a Text field of size
    // 0, set no limit here.
    if (f && f->dataType() == db::FieldType::Text && f->size() > 0) limit->setMaxCharacters(f->size());
    editor->setValidator(limit);
    return editor;
}

bool DBGrid::setCellEditorData(QWidget*, const QModelIndex&) const { return false; }

bool DBGrid::cellEditorText(const QWidget* editor, QString& text) const {
    auto* line = qobject_cast<const QLineEdit*>(editor);
    if (!line) return false;
    text = line->text();
    return true;
}

void DBGrid::initCellStyle(QStyleOptionViewItem&, const QModelIndex&) const {}

bool DBGrid::paintCell(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const { return false; }

bool DBGrid::cellEditorEvent(QWidget*, QEvent*) { return false; }

bool DBGrid::cellEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                       const QModelIndex& index) {
    // The cast relies on the delegate installed in the constructor; putting another kind of
    // delegate on the grid would break it.
    return static_cast<DBGridDelegate*>(itemDelegate())->baseEditorEvent(event, model, option, index);
}

void DBGrid::repaintCells() {
    // No reset is involved, so the current index and the column layout stay as they are.
    model_->changed();
    model_->columnTitlesChanged();
}

DBGrid::~DBGrid() {
    // The link goes first: no notification may reach a half-destroyed grid;
    // nor may the view ask the model about columns that are gone.
    link_.reset();
    // The model is a QObject child and is deleted by the base destructor, after columns_ has been
    // destroyed.
    setModel(nullptr);
}

void DBGrid::setDataSource(DataSource* source) { link_->setDataSource(source); }

// link_ is null once the destructor has reset it, so calls during teardown see no dataset.
db::DataSet* DBGrid::dataSet() const { return link_ ? link_->dataSet() : nullptr; }

DataSource* DBGrid::dataSource() const { return link_ ? link_->dataSource() : nullptr; }

DBGridColumn* DBGrid::addColumn(const QString& fieldName, const QString& title, int width) {
    // The first column added replaces the generated ones: a grid showing 5 fields is left with
    // this single column, at index 0.
    if (!ownColumns_) columns_.clear();
    ownColumns_ = true;
    std::unique_ptr<DBGridColumn> column = createColumn(columnCount(), fieldName);
    // Set directly, because the setters would notify the model and lay out the view before the
    // column is in columns_.
    column->title_ = title;
    column->width_ = width;
    // The vector holds pointers to the columns, so the returned address survives further
    // additions. It ends with clearColumns.
    DBGridColumn* added = column.get();
    columns_.push_back(std::move(column));
    columnsChanged();
    return added;
}

void DBGrid::clearColumns() {
    columns_.clear();
    ownColumns_ = false;
    // Back to one column per field, or none while the dataset is closed.
    defaultColumns();
    columnsChanged();
}

DBGridColumn* DBGrid::column(int index) const {
    return index >= 0 && index < columnCount() ? columns_[static_cast<std::size_t>(index)].get() : nullptr;
}

void DBGrid::columnsChanged() {
    resolveFields();
    refresh(true);
}

void DBGrid::defaultColumns() {
    // Cleared before the check, so a closed dataset leaves no generated columns. The caller must
    // reset the model afterwards.
    columns_.clear();
    db::DataSet* ds = dataSet();
    if (!ds || !ds->active()) return;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const db::Field& f = ds->field(i);
        std::unique_ptr<DBGridColumn> column = createColumn(i, q(f.fieldName()));
        // Text fields count their size up to 30 characters, the rest count 10. A Text field of
        // size 50 named "Name" gives max(30, 4) + 2 = 32 average characters, or 224 pixels at 7
        // pixels each; a longer field name widens the column.
        const int chars = f.dataType() == db::FieldType::Text && f.size() > 0 ? std::min(f.size(), 30) : 10;
        column->width_ = fontMetrics().averageCharWidth() * (std::max(chars, int(f.fieldName().size())) + 2);
        columns_.push_back(std::move(column));
    }
}

void DBGrid::resolveFields() {
    db::DataSet* ds = dataSet();
    for (auto& c : columns_) {
        // Fields are bound by name, so columns keep working when the dataset reopens with its
        // fields in another order.
        const db::Field* f = ds && ds->active() ? ds->findField(c->fieldName_.toStdString()) : nullptr;
        c->fieldIndex_ = f ? f->index() : -1;
    }
}

void DBGrid::applyColumnLayout() {
    // While this is set the sectionResized handler ignores the sizes, which would otherwise come
    // back into width_.
    applyingLayout_ = true;
    for (auto& c : columns_) {
        setColumnWidth(c->index_, c->width_);
        setColumnHidden(c->index_, !c->visible_);
    }
    applyingLayout_ = false;
    // The selected column must stay a visible one.
    if (DBGridColumn* c = column(selectedColumn_); c && !c->visible_) setSelectedIndex(selectedColumn_);
}

void DBGrid::setReadOnly(bool on) {
    readOnly_ = on;
    setEditTriggers(on ? QAbstractItemView::NoEditTriggers
                       : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
}

void DBGrid::setRowSelect(bool on) {
    setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
}

void DBGrid::refresh(bool structure) {
    db::DataSet* ds = dataSet();
    const int rows = ds && ds->active() ? ds->rowCount() : 0;
    // An unchanged row count needs just a repaint, which keeps the view's state; a new count or
    // new columns need a reset.
    if (structure || rows != model_->rows()) {
        // The previous value is restored instead of false, so a call nested inside another sync
        // does not end the outer one early.
        const bool wasSyncing = syncing_;
        syncing_ = true;  // a reset moves Qt's current index, not the dataset
        model_->reset(rows);
        syncing_ = wasSyncing;
        // Follows the reset because the header must know new columns before they can be given
        // widths.
        applyColumnLayout();
    } else {
        model_->changed();
    }
    syncCurrent();
    contentsChanged();
}

void DBGrid::syncCurrent() {
    db::DataSet* ds = dataSet();
    if (!ds || !ds->active()) return;
    const int row = ds->currentRow();
    // The model may not have caught up with the dataset's rows yet; the index is set by the
    // refresh that follows a new count.
    if (row < 0 || row >= model_->rows()) return;
    // The inner max keeps the upper bound from falling below 0 when there are no columns, which
    // std::clamp does not allow. With 4 columns a selected column of 7 becomes 3.
    const int col = std::clamp(selectedColumn_, 0, std::max(columnCount() - 1, 0));
    const QModelIndex target = model_->index(row, col);
    if (currentIndex() == target) return;
    const bool wasSyncing = syncing_;
    // currentChanged still records the column while this is set, but does not move the dataset.
    syncing_ = true;
    setCurrentIndex(target);
    syncing_ = wasSyncing;
}

void DBGrid::currentRecordChanged(int distance) {
    // Only the record indicator moves: a post on the way has refreshed the rows already.
    if (db::DataSet* ds = dataSet(); ds && distance != 0) {
        // With the dataset now on row 7 after a distance of 3, rows 4 and 7 are repainted: the
        // mark leaves one and appears on the other.
        model_->rowChanged(ds->currentRow() - distance);
        model_->rowChanged(ds->currentRow());
    } else {
        model_->changed();
    }
    syncCurrent();
    contentsChanged();
}

void DBGrid::rowStateChanged() {
    // The row's indicator depends on the dataset's state, so it is redrawn when browsing turns to
    // editing or inserting.
    if (db::DataSet* ds = dataSet()) model_->rowChanged(ds->currentRow());
    contentsChanged();
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // An invalid index leaves selectedColumn_ alone, so the selected column outlives a model
    // reset.
    if (!current.isValid()) return;
    selectedColumn_ = current.column();
    if (syncing_) return;
    db::DataSet* ds = dataSet();
    // A move within the row changes the column alone and must not post the record.
    if (!ds || !ds->active() || current.row() == ds->currentRow()) return;
    // The user moved to another row: the dataset follows (posting an edited
    // record). When it cannot, the grid goes back to the dataset's record.
    dispatch(this, [&] { ds->setRecNo(current.row() + 1); });
    if (ds->currentRow() != current.row()) syncCurrent();
}

void DBGrid::setSelectedIndex(int index) {
    const int count = columnCount();
    if (count == 0) return;
    index = std::clamp(index, 0, count - 1);
    // Hidden columns are passed over, wrapping to the first visible one.
    for (int tried = 0; tried < count && !columns_[static_cast<std::size_t>(index)]->visible_; ++tried)
        index = (index + 1) % count;
    // With 4 columns and the last one hidden, asking for 3 wraps to 0. If every column is hidden
    // the loop stops after count steps, back on the clamped index.
    selectedColumn_ = index;
    const QModelIndex cur = currentIndex();
    // The view's own row is preferred; the dataset's serves when the view has no current cell, as
    // after a reset.
    const int row = cur.isValid() ? cur.row() : (dataSet() && dataSet()->active() ? dataSet()->currentRow() : -1);
    if (row >= 0 && row < model_->rows()) setCurrentIndex(model_->index(row, index));
}

db::Field* DBGrid::selectedField() const {
    const DBGridColumn* c = column(selectedColumn_);
    return c ? c->field() : nullptr;
}

void DBGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The base class goes first, so a double click that opens an editor has done so before the
    // handlers run. The event is raised for a click beside the cells as well.
    QTableView::mouseDoubleClickEvent(event);
    dispatch(this, [this] { OnDblClick(this); });
}

// A refusal comes back as false and an error as an exception, so the callers run this inside
// dispatch.
bool DBGrid::editDataSet() { return link_->edit(); }

void DBGrid::commitEditor() {
    // A post while a cell editor is open takes its text; a text the field
    // refuses fails the post (the editor stays open with it).
    QString text;
    // editing() is checked besides editor_, because Qt deletes a closed editor later and the
    // pointer can outlast the editing.
    if (!editor_ || !editing() || !cellEditorText(editor_, text)) return;
    const QModelIndex index = currentIndex();
    DBGridColumn* c = column(index.column());
    if (!c || !c->field() || text == model_->data(index, Qt::EditRole).toString()) return;
    // Written straight to the field and not through the model's setData, whose dispatch would
    // stand between a raised error and the post that has to fail.
    writeCell(*c, text);
}

void DBGrid::reopenEditor(const QModelIndex& index, const QString& text) {
    pendingIndex_ = index;
    pendingText_ = text;
    // The editor in hand is being closed by the view: open a new one after that.
    QTimer::singleShot(0, this, [this, cell = QPersistentModelIndex(index)] {
        if (!cell.isValid()) return;
        // Made current before editing, so the dataset returns to this row first; edit then leads
        // to setEditorData, which puts pendingText_ into the new editor.
        setCurrentIndex(cell);
        edit(cell);
    });
}

}  // namespace vorna::ui
