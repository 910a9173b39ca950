/*
 * Extends a data-bound grid with column editors, edit rules, sort marks, shared widths, a summary
 * footer and its own painting of the focused row. Reads pass through cellData, which turns stored
 * values into check states or list captions. Writes pass through setCellData, which asks the
 * column's rule, stores through the base, reports the change and then posts or leaves the post to
 * closeEditor. While the current cell is changing, a post is only noted, and currentChanged
 * carries it out afterwards. Layout runs from updateGeometries and resizeEvent, which both put the
 * footer back in its place.
 */
#include "platform/ui/grid/table_view.h"

#include "platform/ui/data/db_controls.h"

#include "platform/db/dataset/dataset.h"
#include "platform/db/dataset/field.h"
#include "platform/db/dataset/format.h"
#include "platform/ui/abort.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/grid/table_footer.h"
#include "platform/ui/grid_texts.h"
#include "platform/ui/languages.h"
#include "platform/ui/messages.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QTimer>

#include <cmath>

namespace vorna::ui {

namespace {

// The drop-down list editor: tells when its list closes.
class ComboEditor : public QComboBox {
public:
    using QComboBox::QComboBox;
    std::function<void()> closedUp;

    void hidePopup() override {
        // Qt also calls this when the editor itself is hidden (closed): only
        // a list that was open closes up.
        const bool open = view() && view()->isVisible();
        QComboBox::hidePopup();
        if (!open) return;
        // The choice is made after the list hides: report it once it is in.
        QTimer::singleShot(0, this, [this] {
            if (closedUp) closedUp();
        });
    }
};

// The side is the font's height and the colour comes from the widget's palette, so the dots match
// the text of the editor they sit in.
QIcon ellipsisIcon(const QWidget& widget) {
    const int side = widget.fontMetrics().height();
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(widget.palette().color(QPalette::ButtonText));
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QStringLiteral("\u2026"));
    return QIcon(pixmap);
}

}  // namespace

// ---------------------------------------------------------------- columns

TableView* TableColumn::view() const { return static_cast<TableView*>(grid()); }

void TableColumn::setSortOrder(SortOrder order) {
    // Stored before the view is told, because sortOrderChanged reads it to decide whether the
    // other columns lose their order.
    sortOrder_ = order;
    view()->sortOrderChanged(this);
}

// Counts the visible columns standing before this one: with visible, hidden, visible, the third
// column gives 1. A hidden column has no position and gives -1.
int TableColumn::visibleIndex() const {
    if (!visible()) return -1;
    int position = 0;
    for (int i = 0; i < index(); ++i)
        if (grid()->column(i)->visible()) ++position;
    return position;
}

void TableColumn::setEditor(ColumnEditor editor) {
    editor_ = editor;
    view()->repaintCells();
}

void TableColumn::setItems(std::vector<ComboItem> items) {
    items_ = std::move(items);
    view()->repaintCells();
}

void TableColumn::setCheckValues(const QString& checked, const QString& unchecked) {
    checked_ = checked;
    unchecked_ = unchecked;
    view()->repaintCells();
}

// ---------------------------------------------------------------- view

TableView::TableView(QWidget* parent) : DBGrid(parent), footer_(new TableFooter(*this)) {
    languageDispatcher().addCatalogue(QStringLiteral("vorna_ui_grid"));
    setIndicatorVisible(false);
    horizontalHeader()->setSortIndicatorShown(false);
    footer_->follow(horizontalHeader());
    footer_->hide();
}

void TableView::installTitleHeader(QHeaderView* header) {
    // A replacement header needs the same set-up the constructor gave the default one: no sort
    // arrow yet, and the footer listening to its resizes.
    setTitleHeader(header);
    header->setSortIndicatorShown(false);
    footer_->follow(header);
}

TableView::~TableView() = default;

std::unique_ptr<DBGridColumn> TableView::createColumn(int index, const QString& fieldName) {
    // The static casts in column(), addColumn() and the cell hooks rely on this factory making a
    // TableColumn.
    return std::unique_ptr<DBGridColumn>(new TableColumn(*this, index, fieldName));
}

TableColumn* TableView::addColumn(const QString& fieldName, const QString& caption, int width) {
    return static_cast<TableColumn*>(DBGrid::addColumn(fieldName, caption, width));
}

TableColumn* TableView::column(int index) const { return static_cast<TableColumn*>(DBGrid::column(index)); }

// Field names match without regard to case. If several columns show the same field, the first in
// column order is returned; without a match the result is null.
TableColumn* TableView::columnByField(const QString& fieldName) const {
    for (int i = 0; i < columnCount(); ++i)
        if (column(i)->fieldName().compare(fieldName, Qt::CaseInsensitive) == 0) return column(i);
    return nullptr;
}

void TableView::setColumnAutoWidth(bool on) {
    autoWidth_ = on;
    // With shared widths the sections are fixed, since a width dragged by the user would be
    // overwritten by the next layout.
    horizontalHeader()->setSectionResizeMode(on ? QHeaderView::Fixed : QHeaderView::Interactive);
    applyColumnLayout();
}

void TableView::setFocusedRowColors(const QColor& background, const QColor& foreground) {
    focusedBackground_ = background;
    focusedForeground_ = foreground;
    viewport()->update();
}

int TableView::focusedRow() const {
    db::DataSet* ds = dataSet();
    return ds && ds->active() ? ds->currentRow() : -1;
}

void TableView::setFocusedColumn(TableColumn* c) {
    if (!c || !c->visible()) return;
    // Without a current cell the dataset's row is used. That can be -1 when the dataset is closed,
    // which the range check below turns into no move.
    const int row = currentIndex().isValid() ? currentIndex().row() : focusedRow();
    if (row >= 0 && row < model()->rowCount()) setCurrentIndex(model()->index(row, c->index()));
}

db::Value TableView::rowValue(int row, const QString& fieldName) const {
    db::DataSet* ds = dataSet();
    // A closed dataset, a row out of range or an unknown field gives a default value instead of an
    // error, so callers need not check first.
    if (!ds || !ds->active() || row < 0 || row >= ds->rowCount()) return {};
    const db::Field* f = ds->findField(fieldName.toStdString());
    return f ? ds->valueAt(row, f->index()) : db::Value();
}

// ---------------------------------------------------------------- cells

QVariant TableView::cellData(const DBGridColumn& base, const db::Field& field, int row, int role) const {
    const auto& c = static_cast<const TableColumn&>(base);
    if (c.editor_ == ColumnEditor::CheckBox) {
        if (role == Qt::CheckStateRole) {
            // The comparison is exact and only against the checked text, so a stored value that is
            // neither of the two texts shows as unticked.
            const QString text = DBGrid::cellData(c, field, row, Qt::EditRole).toString();
            return text == c.checked_ ? Qt::Checked : Qt::Unchecked;
        }
        if (role == Qt::DisplayRole) return {};
    }
    // A value missing from the items falls through to the base's own text. With an item of value
    // "1" and caption "Yes", a stored "1" shows "Yes" while a stored "7" is left to the base. For
    // duplicate values the first item wins.
    if (c.editor_ == ColumnEditor::ComboList && role == Qt::DisplayRole) {
        const QString value = DBGrid::cellData(c, field, row, Qt::EditRole).toString();
        for (const ComboItem& item : c.items_)
            if (item.value == value) return item.caption;
    }
    return DBGrid::cellData(c, field, row, role);
}

Qt::ItemFlags TableView::cellFlags(const DBGridColumn& base, int row) const {
    const auto& c = static_cast<const TableColumn&>(base);
    Qt::ItemFlags flags = DBGrid::cellFlags(c, row);
    if (c.editor_ == ColumnEditor::Label) flags &= ~Qt::ItemIsEditable;
    // The handler is asked only while the cell is still editable, so labels and cells the base
    // already locks do not run it. For a check box the answer then moves from the editable flag to
    // the checkable one, which is what toggleCheck and cellEvent test.
    if ((flags & Qt::ItemIsEditable) && !rowEditable(c, row)) flags &= ~Qt::ItemIsEditable;
    if (c.editor_ == ColumnEditor::CheckBox) {
        // The box is clicked, never edited as text.
        if (flags & Qt::ItemIsEditable) flags |= Qt::ItemIsUserCheckable;
        flags &= ~Qt::ItemIsEditable;
    }
    return flags;
}

bool TableView::rowEditable(const TableColumn& c, int row) const {
    if (!c.OnCellEditable) return true;
    // Starts as true, so a handler that leaves it alone permits the edit.
    bool editable = true;
    try {
        c.OnCellEditable(const_cast<TableColumn*>(&c), row, editable);
    } catch (const std::exception&) {
        return false;  // asked while painting: no message, and no edit on a row that cannot say
    }
    return editable;
}

bool TableView::setCellData(DBGridColumn& base, int row, const QVariant& value, int role) {
    auto& c = static_cast<TableColumn&>(base);
    // A value set on the model directly meets the same rule as the editor.
    if (!rowEditable(c, row)) return false;
    bool written = false;
    if (role == Qt::CheckStateRole) {
        const bool checked = value.toInt() == Qt::Checked;
        // The tick is stored as the column's own text under EditRole, the same text cellData
        // compares when it reads the state back.
        written = DBGrid::setCellData(c, row, checked ? c.checked_ : c.unchecked_, Qt::EditRole);
    } else {
        written = DBGrid::setCellData(c, row, value, role);
    }
    // A refused write raises no change event and leads to no post from here.
    if (!written) return false;
    // The value is in: what follows (the handler, the post) no longer concerns the editor.
    dispatch(this, [&] { c.OnEditValueChanged(&c); });
    // A value from an open editor is posted when the edit ends (closeEditor);
    // a check box's click is an edit that ends at once.
    if (c.immediatePost_ || (postOnEditEnd_ && !openEditor())) postEdited();
    return true;
}

void TableView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    DBGrid::closeEditor(editor, hint);
    // RevertModelCache is the hint for a cancelled edit, so nothing is posted then. For the other
    // hints the post comes after the base has closed the editor.
    if (postOnEditEnd_ && hint != QAbstractItemDelegate::RevertModelCache) postEdited();
}

void TableView::writeCell(DBGridColumn& base, const QString& text) {
    auto& c = static_cast<TableColumn&>(base);
    // Upper case is applied before validation, so the handler judges the text in the form that
    // would be stored. What it leaves in value is what gets written, and it is not upper-cased
    // again.
    QVariant value = c.charCase_ == CharCase::Upper ? text.toUpper() : text;
    if (c.OnValidate) {
        bool error = false;
        QString errorText;
        c.OnValidate(&c, value, error, errorText);
        if (error) {
            // A handler can reject the value without a message by setting the error and leaving
            // the text empty.
            if (!errorText.isEmpty()) messages().error(errorText);
            vorna::ui::abort();
        }
    }
    // A null value left by the handler is written as an empty string.
    DBGrid::writeCell(c, value.isNull() ? QString() : value.toString());
}

void TableView::postEdited() {
    // The flag is up while currentChanged lets the base handle a move. Several requests made in
    // that time collapse into one, since only a flag is kept.
    if (inCurrentChange_) {
        postPending_ = true;  // once the view has moved on (see currentChanged)
        return;
    }
    dispatch(this, [this] {
        db::DataSet* ds = dataSet();
        // A dataset that is no longer in an edit state is left alone, so a second call after the
        // row was posted does nothing.
        if (ds && ds->active() && ds->editing()) ds->post();
    });
}

// ---------------------------------------------------------------- editors

QWidget* TableView::createCellEditor(QWidget* parent, DBGridColumn& base) {
    auto& c = static_cast<TableColumn&>(base);
    if (c.editor_ == ColumnEditor::ComboList) {
        auto* combo = new ComboEditor(parent);
        // The stored value travels as the entry's user data: setCellEditorData searches by it and
        // cellEditorText returns it. The caption is for display only.
        for (const ComboItem& item : c.items_) combo->addItem(item.caption, item.value);
        combo->closedUp = [this, combo, column = &c] { closedUp(combo, column); };
        return combo;
    }
    QWidget* editor = DBGrid::createCellEditor(parent, c);
    auto* line = qobject_cast<QLineEdit*>(editor);
    // Qt hands out the validator as const, hence the cast to switch it to upper case. writeCell
    // converts the text again, which covers text that did not pass through this validator.
    if (line && c.charCase_ == CharCase::Upper)
        if (auto* limit = qobject_cast<TextLimit*>(const_cast<QValidator*>(line->validator()))) limit->setUpperCase(true);
    if (line && c.editor_ == ColumnEditor::ButtonText) {
        QAction* button = line->addAction(ellipsisIcon(*line), QLineEdit::TrailingPosition);
        button->setObjectName(QStringLiteral("lookupButton"));
        connect(button, &QAction::triggered, this, [this, line, column = &c] { buttonClicked(line, column); });
    }
    return editor;
}

bool TableView::setCellEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) return false;
    // EditRole gives the stored value, not the caption that cellData shows. A value absent from
    // the list selects no entry, and cellEditorText then reports no text, so opening and closing
    // the list does not erase it.
    const QString value = model()->data(index, Qt::EditRole).toString();
    // An empty cell opens the list at its top, not on a blank entry at its end.
    combo->setCurrentIndex(value.isEmpty() ? -1 : combo->findData(value));
    return true;
}

bool TableView::cellEditorText(const QWidget* editor, QString& text) const {
    if (auto* combo = qobject_cast<const QComboBox*>(editor)) {
        // No entry chosen keeps the stored value.
        if (combo->currentIndex() < 0) return false;
        text = combo->currentData().toString();
        return true;
    }
    return DBGrid::cellEditorText(editor, text);
}

void TableView::closedUp(QWidget* editor, TableColumn* c) {
    // Committed before the handler runs, so that OnCloseUp finds the new choice in the field. The
    // call comes through a timer, so the editor may no longer be the open one by then; in that
    // case nothing is committed.
    if (editor == openEditor()) commitData(editor);
    dispatch(this, [&] { c->OnCloseUp(c); });
}

void TableView::buttonClicked(QWidget* editor, TableColumn* c) {
    // The handler may close the editor and so destroy it. The guarded pointer becomes null then,
    // and the refresh below is skipped.
    QPointer<QWidget> guard(editor);
    dispatch(this, [&] { c->OnButtonClick(c); });
    // The handler may have written the field: the editor shows what is there now.
    if (guard && guard == openEditor()) itemDelegate()->setEditorData(guard, currentIndex());
}

bool TableView::cellEditorEvent(QWidget* editor, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    TableColumn* c = focusedColumn();
    // The handler swallows the key by setting this copy to 0. Changing it to another key has no
    // effect here, as the tests below read the event itself.
    int key = keyEvent->key();
    dispatch(this, [&] { OnEditKeyDown(this, c, key, keyEvent->modifiers()); });
    if (key == 0) return true;
    // The keypad modifier is ignored, but Tab with Ctrl, Alt or Shift does not count as a move to
    // the next cell.
    if (key == Qt::Key_Tab && !(keyEvent->modifiers() & ~Qt::KeypadModifier) && tabMoves_) {
        focusNextCell(true);
        return true;
    }
    (void)editor;
    return false;
}

bool TableView::toggleCheck(const QModelIndex& index) {
    // cellFlags gives this flag only to check box cells that may be edited, so a locked row is
    // refused here.
    if (!(model()->flags(index) & Qt::ItemIsUserCheckable)) return false;
    const bool checked = model()->data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
    model()->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    return true;
}

bool TableView::cellEvent(QEvent* event, QAbstractItemModel* itemModel, const QStyleOptionViewItem& option,
                          const QModelIndex& index) {
    const TableColumn* c = column(index.column());
    if (c && c->editor_ == ColumnEditor::CheckBox && (itemModel->flags(index) & Qt::ItemIsUserCheckable)) {
        switch (event->type()) {
        case QEvent::MouseButtonRelease: {
            // A click anywhere in the cell ticks or unticks the box.
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !option.rect.contains(mouse->position().toPoint())) return false;
            return toggleCheck(index);
        }
        // Consumed so that the press does not reach the base; the tick itself changes on the
        // release.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) return toggleCheck(index);
            return false;
        default: return false;
        }
    }
    return DBGrid::cellEvent(event, itemModel, option, index);
}

void TableView::initCellStyle(QStyleOptionViewItem& option, const QModelIndex& index) const {
    CellStyle style;
    // The colours are settled in three layers: the focused row's first, then whatever
    // OnCustomDrawCell changes, then those of the focused cell. The handler can therefore restyle
    // the focused row but not the one cell the keys act on.
    style.focused = index.row() == focusedRow();
    if (style.focused) {
        style.background = focusedBackground_.isValid() ? focusedBackground_ : palette().color(QPalette::Highlight);
        style.foreground = focusedForeground_.isValid() ? focusedForeground_
                                                        : palette().color(QPalette::HighlightedText);
    }
    try {
        OnCustomDrawCell(const_cast<TableView*>(this), index.row(), column(index.column()), style);
    } catch (const std::exception&) {
        // painting shows no message
    }
    // The focused row is painted whole here, not as Qt's selection.
    option.state &= ~QStyle::State_Selected;
    if (focusedCellShown(index)) {
        // The cell the keys act on stands out of its row: light, framed (see paintCell).
        style.background = palette().color(QPalette::Base);
        style.foreground = palette().color(QPalette::Text);
    }
    // An invalid colour means that none was chosen, and the option keeps what it came with.
    if (style.background.isValid()) option.backgroundBrush = style.background;
    if (style.foreground.isValid()) {
        option.palette.setColor(QPalette::Text, style.foreground);
        option.palette.setColor(QPalette::WindowText, style.foreground);
    }
}

bool TableView::focusedCellShown(const QModelIndex& index) const {
    // When whole rows are selected, or the grid is not editable, no single cell is singled out.
    return editable() && index.isValid() && index == currentIndex() && selectionBehavior() != SelectRows;
}

bool TableView::paintCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const TableColumn* c = column(index.column());
    const bool check = c && c->editor_ == ColumnEditor::CheckBox;
    const bool framed = focusedCellShown(index);
    if (!check && !framed) return false;
    QStyle* st = option.widget ? option.widget->style() : style();
    // The panel supplies the background and any text. For a check box column its indicator and
    // text are removed, because the style would place the box beside the text and not in the
    // middle; the box is drawn separately below.
    QStyleOptionViewItem panel = option;
    if (check) {
        panel.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        panel.text.clear();
    }
    panel.state &= ~QStyle::State_HasFocus;
    st->drawControl(QStyle::CE_ItemViewItem, &panel, painter, option.widget);
    if (check) {
        // A check box stands in the middle of its cell, drawn in the view's own
        // colours: on the focused row's the tick would vanish in its text colour.
        QStyleOptionViewItem box = option;
        box.palette = palette();
        const QSize size(st->pixelMetric(QStyle::PM_IndicatorWidth, &option, option.widget),
                         st->pixelMetric(QStyle::PM_IndicatorHeight, &option, option.widget));
        box.rect = QStyle::alignedRect(option.direction, Qt::AlignCenter, size, option.rect);
        box.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected);
        // The state flag is set from the option's checkState, since the primitive reads On or Off
        // and not the item's check state.
        box.state |= option.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        st->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, option.widget);
    }
    if (framed) {
        painter->save();
        QPen pen(focusedBackground_.isValid() ? focusedBackground_ : palette().color(QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // A pen of width 2 straddles its path, so the inset of 1 keeps the frame inside the cell:
        // for a cell spanning 0 to 50, the lines cover 0 to 2 and 48 to 50.
        painter->drawRect(QRectF(option.rect).adjusted(1, 1, -1, -1));
        painter->restore();
    }
    return true;
}

// ---------------------------------------------------------------- moving

bool TableView::focusNextCell(bool openEditor) {
    const QModelIndex cur = currentIndex();
    if (!cur.isValid()) return false;
    // Looks to the right first, then from the start of the next row. With column 1 of three
    // hidden, column 0 leads to 2, and 2 leads to 0 one row down. On the last row the result is
    // false and the current cell stays.
    int row = cur.row();
    int next = -1;
    for (int i = cur.column() + 1; i < columnCount() && next < 0; ++i)
        if (column(i)->visible()) next = i;
    if (next < 0) {
        if (row + 1 >= model()->rowCount()) return false;
        ++row;
        for (int i = 0; i < columnCount() && next < 0; ++i)
            if (column(i)->visible()) next = i;
        if (next < 0) return false;
    }
    const QModelIndex target = model()->index(row, next);
    setCurrentIndex(target);
    if (currentIndex() != target) return false;  // the dataset refused to move
    if (openEditor) showEditor();
    return true;
}

void TableView::showEditor() {
    const QModelIndex cur = currentIndex();
    // A check box cell opens no editor here, because cellFlags takes its editable flag away.
    if (cur.isValid() && (model()->flags(cur) & Qt::ItemIsEditable)) edit(cur);
}

void TableView::setSelectedIndex(int index) {
    const int from = currentIndex().isValid() ? currentIndex().column() : selectedIndex();
    // Enter asks for the next column, or the first one from the last; a call
    // for a hidden column (the layout passing over it) is no move.
    const TableColumn* here = column(from);
    // With five columns, 3 asked from column 2 counts as such a move, and so does 0 asked from
    // column 4. Other targets go straight to the base.
    const bool enterMove = here && here->visible() && (index == from + 1 || (index == 0 && from == columnCount() - 1));
    if (!enterMove || !currentIndex().isValid()) {
        DBGrid::setSelectedIndex(index);
        return;
    }
    // focusNextCell takes over because it skips hidden columns and steps to the next row, which a
    // bare column index cannot express. editing() decides whether the target cell opens an editor.
    focusNextCell(editing());
}

void TableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    // Handling one move can set off another. Only the outermost call lowers the flag and makes the
    // pending post, so a nested call cannot post while the first move is still under way.
    const bool outer = !inCurrentChange_;
    inCurrentChange_ = true;
    DBGrid::currentChanged(current, previous);
    if (!outer) return;
    inCurrentChange_ = false;
    if (postPending_) {
        // Lowered before the post, so that a request raised during it is kept and not wiped out
        // afterwards.
        postPending_ = false;
        postEdited();
    }
    viewport()->update();  // the focused row's painting moves with it
}

bool TableView::event(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) viewport()->update();  // the empty view's text
    // Tab comes here before the widget's focus chain would take it.
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Tab && !(k->modifiers() & ~Qt::KeypadModifier)) {
            int key = k->key();
            dispatch(this, [&] { OnKeyDown(this, key, k->modifiers()); });
            // A handler that zeroes the key stops the move as well. When focusNextCell finds no
            // further cell, Tab goes on to the base like other keys.
            if (key == 0 || (tabMoves_ && focusNextCell(false))) {
                k->accept();
                return true;
            }
        }
    }
    return DBGrid::event(e);
}

void TableView::keyPressEvent(QKeyEvent* e) {
    int key = e->key();
    dispatch(this, [&] { OnKeyDown(this, key, e->modifiers()); });
    // Zero means that the handler has dealt with the key, so the base must not act on it.
    if (key == 0) {
        e->accept();
        return;
    }
    DBGrid::keyPressEvent(e);
}

void TableView::titleClicked(DBGridColumn* c) {
    // The base deals with the click first, so the handler runs after whatever the base did with
    // it.
    DBGrid::titleClicked(c);
    OnColumnHeaderClick(this, static_cast<TableColumn*>(c));
}

void TableView::sortOrderChanged(TableColumn* changed) {
    // At most one column stays sorted. The others are reset through the field and not through
    // setSortOrder, which would call back into this method for each of them. Setting a column to
    // None leaves the rest untouched.
    if (changed->sortOrder_ != SortOrder::None) {
        for (int i = 0; i < columnCount(); ++i)
            if (column(i) != changed) column(i)->sortOrder_ = SortOrder::None;
    }
    QHeaderView* header = horizontalHeader();
    TableColumn* sorted = nullptr;
    for (int i = 0; i < columnCount() && !sorted; ++i)
        if (column(i)->sortOrder_ != SortOrder::None) sorted = column(i);
    header->setSortIndicatorShown(sorted != nullptr);
    if (sorted)
        header->setSortIndicator(sorted->index(), sorted->sortOrder_ == SortOrder::Ascending ? Qt::AscendingOrder
                                                                                             : Qt::DescendingOrder);
    header->viewport()->update();
}

// ---------------------------------------------------------------- layout

void TableView::applyColumnLayout() {
    DBGrid::applyColumnLayout();
    if (!autoWidth_) return;
    // The designed widths stay the columns' own (a listing prints them); the
    // view shares its width among the visible columns in their proportion.
    int total = 0;
    // A width below 1 counts as 1, so a visible column still takes part and the total cannot be
    // zero while one exists.
    for (int i = 0; i < columnCount(); ++i)
        if (column(i)->visible()) total += std::max(column(i)->width(), 1);
    const int available = viewport()->width();
    if (total <= 0 || available <= 0) return;
    applyingLayout_ = true;
    int used = 0, last = -1;
    for (int i = 0; i < columnCount(); ++i) {
        if (!column(i)->visible()) continue;
        // Multiplying before dividing keeps the proportion in whole numbers, and the remainder is
        // dropped. Widths 50, 100 and 50 in 301 pixels become 75, 150 and 75.
        const int w = std::max(column(i)->width(), 1) * available / total;
        setColumnWidth(i, w);
        used += w;
        last = i;
    }
    // The pixels lost to rounding go to the last visible column, so the columns fill the view
    // exactly: in the example above it grows from 75 to 76.
    if (last >= 0) setColumnWidth(last, columnWidth(last) + available - used);
    applyingLayout_ = false;
}

void TableView::resizeEvent(QResizeEvent* e) {
    DBGrid::resizeEvent(e);
    if (autoWidth_) applyColumnLayout();
    placeFooter();
}

void TableView::updateGeometries() {
    // The base sets the margins for the headers and none at the bottom: the
    // footer's margin goes back on each time (the base's own relayout is
    // blocked while it runs, so this settles at once).
    DBGrid::updateGeometries();
    const int bottom = footerVisible_ ? footer_->sizeHint().height() : 0;
    const QMargins margins = viewportMargins();
    // Set only when it differs, since changing the margins resizes the viewport and starts another
    // round of layout.
    if (margins.bottom() != bottom) setViewportMargins(margins.left(), margins.top(), margins.right(), bottom);
    placeFooter();
}

void TableView::paintEvent(QPaintEvent* e) {
    DBGrid::paintEvent(e);
    if (model()->rowCount() > 0) return;
    QPainter painter(viewport());
    painter.setPen(palette().color(QPalette::PlaceholderText));
    const QRect area = viewport()->rect().adjusted(4, 4, -4, -4);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignTop, noDataText());
}

QString TableView::noDataText() const {
    // Without a localiser file the built-in text follows the interface language.
    return gridTexts().text(QStringLiteral("NoData"),
                            QCoreApplication::translate("vorna::ui::TableView", "<Nenhum dado para exibir>"));
}

// ---------------------------------------------------------------- footer

void TableView::setFooterVisible(bool on) {
    // Set before updateGeometries runs, which reads it to decide whether to reserve the bottom
    // margin.
    footerVisible_ = on;
    footer_->setVisible(on);
    updateGeometries();
}

void TableView::addSummary(TableColumn* c, SummaryKind kind, const QString& format) {
    summaries_.push_back({c, kind, format});
    footer_->invalidate();
}

double TableView::summaryValue(int index) const {
    const FooterSummary& s = summary(index);
    db::DataSet* ds = dataSet();
    if (!ds || !ds->active()) return 0;
    // Counting needs no column; any other kind adds up the column's field.
    if (s.kind == SummaryKind::Count) return ds->rowCount();
    const int field = s.column ? fieldIndexOf(*s.column) : -1;
    if (field < 0) return 0;
    double sum = 0;
    // Walks the whole dataset on each call, and the footer asks again on each paint. Values that
    // are not numbers, such as nulls, add nothing.
    for (int row = 0; row < ds->rowCount(); ++row) {
        const db::Value v = ds->valueAt(row, field);
        if (v.isNumber()) sum += v.asFloat();
    }
    return sum;
}

QString TableView::summaryText(int index) const {
    const FooterSummary& s = summary(index);
    const double value = summaryValue(index);
    if (s.format.isEmpty()) return QString::fromStdString(db::formatNumberGeneral(value));
    return QString::fromStdString(db::formatNumber(value, s.format.toStdString()));
}

// Only a repaint is requested; the sums are taken again when the footer paints.
void TableView::contentsChanged() { footer_->invalidate(); }

void TableView::placeFooter() {
    if (!footerVisible_) return;
    const QRect rows = viewport()->geometry();
    // QRect::bottom() is the last row inside the rectangle, hence the 1: a viewport at top 20 with
    // height 100 has its bottom at 119, and the footer starts at 120. It fills the margin that
    // updateGeometries reserved.
    footer_->setGeometry(rows.left(), rows.bottom() + 1, rows.width(), footer_->sizeHint().height());
}

}  // namespace vorna::ui
