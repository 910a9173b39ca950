/*
 * Implements widgets that edit a dataset through its data source and are redrawn from it. A choice
 * in DBComboBox is written to the field at once, or undone on screen if the dataset refuses it.
 * DBCtrlGrid keeps a window of rows starting at top_: follow() brings that window, the scroll bar
 * and the single live panel in line with the current record, and paintEvent() draws the other rows
 * from the dataset. Clicks, scrolling and DBNavigator move or change the dataset, whose
 * notifications lead back to follow().
 */
#include "framework/filtro_controls.h"

#include "platform/ui/controls/glyphs.h"
#include "platform/ui/dispatch.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>

namespace vorna::framework {

// ---------------------------------------------------------------- DBComboBox

DBComboBox::DBComboBox(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    link_.onDataChange = [this] { showField(); };
    // activated fires for the user's choices and not for setCurrentIndex(), so showing a field's
    // value does not write it back.
    connect(this, &QComboBox::activated, this, [this](int index) { ui::dispatch(this, [&] { chosen(index); }); });
}

void DBComboBox::setItems(const std::vector<Item>& items) {
    {
        // clear() and addItem() move the current index, which must not reach listeners;
        // showField() then selects the field's item in the new list.
        const QSignalBlocker quiet(this);
        clear();
        for (const Item& item : items) addItem(item.caption, item.value);
    }
    showField();
}

// Items added without data, as through addItems(), store their caption. An index out of range
// gives an empty text.
QString DBComboBox::valueAt(int index) const {
    const QVariant value = itemData(index);
    return value.isValid() ? value.toString() : itemText(index);
}

int DBComboBox::indexOfValue(const QString& value) const {
    for (int i = 0; i < count(); ++i)
        if (valueAt(i) == value) return i;
    return -1;
}

QString DBComboBox::captionOf(const QString& value) const {
    const int index = indexOfValue(value);
    return index >= 0 ? itemText(index) : value;
}

void DBComboBox::showField() {
    const QSignalBlocker quiet(this);
    const db::Field* f = link_.field();
    setCurrentIndex(f ? indexOfValue(QString::fromStdString(f->asString()).trimmed()) : -1);
}

// Calls chosen() itself since setCurrentIndex() does not emit activated. An unknown item ends as
// -1, and chosen() then puts the field's value back.
void DBComboBox::choose(const QString& item) {
    int index = indexOfValue(item);
    if (index < 0) index = findText(item);
    setCurrentIndex(index);
    chosen(index);
}

// The list already displays the new choice when this runs, so each refusal calls showField() to
// return to the stored value. OnChange comes after the write, and its handlers can read the new
// value from the field.
void DBComboBox::chosen(int index) {
    if (index < 0 || !link_.dataSet() || !link_.dataSet()->active() || link_.readOnly()) {
        showField();
        return;
    }
    if (!link_.editing() && !link_.edit()) {
        showField();
        return;
    }
    db::Field* f = link_.field();
    if (!f || f->readOnly()) {
        showField();
        return;
    }
    f->setAsString(valueAt(index).toStdString());
    OnChange(this);
}

// ---------------------------------------------------------------- DBClickEdit

void DBClickEdit::mouseReleaseEvent(QMouseEvent* event) {
    ui::DBEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        ui::dispatch(this, [this] { OnClick(this); });
}

void DBClickEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    ui::DBEdit::mouseDoubleClickEvent(event);
    // Qt sends a release before and after the double click, so OnClick fires around OnDblClick
    // too.
    ui::dispatch(this, [this] { OnDblClick(this); });
}

// ---------------------------------------------------------------- DBCtrlGrid

class DBCtrlGrid::Link : public ui::DataSourceLink {
public:
    explicit Link(DBCtrlGrid& grid) : grid_(grid) {}

protected:
    void activeChanged() override { grid_.follow(); }
    void dataSetChanged() override { grid_.follow(); }
    void dataSetScrolled(int) override { grid_.follow(); }
    // A changed value moves no row, so a repaint is enough.
    void recordChanged(db::Field*) override { grid_.update(); }
    void stateChanged() override { grid_.follow(); }

private:
    DBCtrlGrid& grid_;
};

DBCtrlGrid::DBCtrlGrid(QWidget* parent)
    : QWidget(parent), link_(std::make_unique<Link>(*this)), panel_(new QWidget(this)), scroll_(new QScrollBar(Qt::Vertical, this)) {
    panel_->setObjectName(QStringLiteral("Panel"));
    panel_->setAutoFillBackground(true);
    scroll_->hide();
    connect(scroll_, &QScrollBar::valueChanged, this, [this](int value) {
        // follow() sets the range and value of the bar itself; without this check it would be
        // entered again through the signal.
        if (following_) return;
        ui::dispatch(this, [&] {
            // With 8 panels and the current row at 1, scrolling to 3 gives clamp(1, 3, 10) = 3 and
            // moves the record by 2. Without that move follow() would pull top_ back to row 1.
            top_ = value;
            db::DataSet* d = dataSet();
            const int cur = d ? d->currentRow() : -1;
            // The current record stays on a visible panel, as the user scrolls.
            if (cur >= 0 && (cur < top_ || cur >= top_ + rowCount_))
                d->moveBy(std::clamp(cur, top_, top_ + rowCount_ - 1) - cur);
            follow();
        });
    });
    setFocusPolicy(Qt::NoFocus);
    follow();
}

DBCtrlGrid::~DBCtrlGrid() = default;

void DBCtrlGrid::setDataSource(ui::DataSource* source) {
    link_->setDataSource(source);
    follow();
}

db::DataSet* DBCtrlGrid::dataSet() const { return link_->dataSet(); }

void DBCtrlGrid::setRowCount(int rows) {
    rowCount_ = std::max(1, rows);
    follow();
}

void DBCtrlGrid::setPanelHeight(int height) {
    // At least 1, because mousePressEvent() divides by it.
    panelHeight_ = std::max(1, height);
    follow();
}

int DBCtrlGrid::panelWidth() const { return width() - (scroll_->isVisible() ? scroll_->width() : 0); }

void DBCtrlGrid::addPaintedEditor(QWidget* editor, const QString& fieldName) {
    // Only pointers are kept: the editors must outlive the painting, and their geometry is read
    // relative to the panel.
    painted_.push_back({editor, fieldName});
    update();
}

int DBCtrlGrid::panelOfRow(int row) const {
    return row >= top_ && row < top_ + rowCount_ ? row - top_ : -1;
}

void DBCtrlGrid::selectPanel(int index) {
    db::DataSet* d = dataSet();
    if (!d || !d->active() || index < 0 || index >= rowCount_) return;
    const int row = top_ + index;
    const int cur = d->currentRow();
    if (row >= d->rowCount() || cur < 0 || row == cur) return;
    d->moveBy(row - cur);
}

// Recomputes the view from the dataset. With 8 panels, top_ 0 and current row 10, top_ becomes 10
// - 8 + 1 = 3 and the panel goes to index 7. The clamp then pulls top_ back when rows were
// deleted, so no panels stay empty while earlier rows are hidden.
void DBCtrlGrid::follow() {
    following_ = true;
    db::DataSet* d = dataSet();
    const bool open = d && d->active();
    const int rows = open ? d->rowCount() : 0;
    const int cur = open ? d->currentRow() : -1;
    if (cur >= 0) {
        if (cur < top_) top_ = cur;
        if (cur >= top_ + rowCount_) top_ = cur - rowCount_ + 1;
    }
    top_ = std::clamp(top_, 0, std::max(0, rows - rowCount_));
    scroll_->setRange(0, std::max(0, rows - rowCount_));
    scroll_->setPageStep(rowCount_);
    scroll_->setValue(top_);
    // Set before the panel is placed, since panelWidth() depends on the bar being visible.
    scroll_->setVisible(rows > rowCount_);
    scroll_->setGeometry(width() - scroll_->sizeHint().width(), 0, scroll_->sizeHint().width(),
                         rowCount_ * panelHeight_);
    // An open dataset without rows still shows one panel to type into.
    const int panelIndex = cur >= 0 ? cur - top_ : 0;
    panel_->setGeometry(0, panelIndex * panelHeight_, panelWidth(), panelHeight_);
    panel_->setVisible(open);
    following_ = false;
    update();
}

void DBCtrlGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::Mid));
    for (int i = 1; i <= rowCount_; ++i) painter.drawLine(0, i * panelHeight_ - 1, panelWidth(), i * panelHeight_ - 1);
    db::DataSet* d = dataSet();
    if (!d || !d->active()) return;
    const int rows = d->rowCount();
    const int cur = d->currentRow();
    for (int row = top_; row < std::min(rows, top_ + rowCount_); ++row) {
        if (row == cur) continue;
        const int y = (row - top_) * panelHeight_;
        for (const Painted& p : painted_) {
            const db::Field* f = d->findField(p.fieldName.toStdString());
            if (!f) continue;
            // The editor's place on the live panel, shifted down to this row's panel, keeps
            // painted and real boxes aligned.
            const QRect box = p.editor->geometry().translated(0, y);
            painter.setPen(palette().color(QPalette::Mid));
            painter.fillRect(box, palette().color(QPalette::Base));
            painter.drawRect(box.adjusted(0, 0, -1, -1));
            painter.setPen(palette().color(QPalette::Text));
            QString text = QString::fromStdString(d->valueAt(row, f->index()).asString()).trimmed();
            if (const auto* combo = qobject_cast<const DBComboBox*>(p.editor)) text = combo->captionOf(text);
            painter.drawText(box.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        }
    }
}

void DBCtrlGrid::mousePressEvent(QMouseEvent* event) {
    // With panels 26 high, y = 60 gives index 2; an index beyond the rows is ignored by
    // selectPanel().
    const int index = static_cast<int>(event->position().y()) / panelHeight_;
    ui::dispatch(this, [&] { selectPanel(index); });
}

void DBCtrlGrid::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y() / 120;
    // Goes through valueChanged, so the wheel also moves the current record when it would leave
    // the window.
    if (steps != 0 && scroll_->isVisible()) scroll_->setValue(scroll_->value() - steps);
}

void DBCtrlGrid::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    follow();
}

// ---------------------------------------------------------------- DBNavigator

DBNavigator::DBNavigator(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    btInsert = new QToolButton(this);
    btInsert->setObjectName(QStringLiteral("btInsert"));
    btInsert->setIcon(ui::glyphIcon(ui::Glyph::Add));
    btDelete = new QToolButton(this);
    btDelete->setObjectName(QStringLiteral("btDelete"));
    btDelete->setIcon(ui::glyphIcon(ui::Glyph::Delete));
    for (QToolButton* button : {btInsert, btDelete}) {
        button->setFixedSize(25, 25);
        // Reached by Tab and pressed with Space, as any button.
        button->setFocusPolicy(Qt::TabFocus);
        layout->addWidget(button);
    }
    connect(btInsert, &QToolButton::clicked, this, [this] { ui::dispatch(this, [this] { Insert(); }); });
    connect(btDelete, &QToolButton::clicked, this, [this] { ui::dispatch(this, [this] { Delete(); }); });
}

void DBNavigator::Insert() {
    db::DataSet* d = source_ ? source_->dataSet() : nullptr;
    if (!d || !d->active()) return;
    // The row being typed is kept; the new one comes below it.
    d->checkBrowseMode();
    // insert() places the row before the current one, so next() steps down first. On the last row
    // there is nothing to step to, and append() is used.
    if (d->isEmpty() || d->currentRow() + 1 >= d->rowCount()) {
        d->append();
    } else {
        d->next();
        d->insert();
    }
}

void DBNavigator::Delete() {
    db::DataSet* d = source_ ? source_->dataSet() : nullptr;
    if (!d || !d->active()) return;
    // A row still being inserted is not stored yet, so it is cancelled rather than deleted.
    if (d->state() == db::DataSetState::Insert) d->cancel();
    else if (!d->isEmpty()) d->deleteRecord();
}

}  // namespace vorna::framework
