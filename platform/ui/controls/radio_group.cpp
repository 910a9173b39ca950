/*
 * Keeps a chosen index and a set of radio buttons in step. A user's click goes from the button
 * group through the dispatcher into setItemIndex, the same path code takes, so both run OnClick
 * under the same conditions. Changing the items or columns recreates the buttons and then restores
 * the choice through check.
 */
#include "platform/ui/controls/radio_group.h"

#include "platform/ui/dispatch.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vorna::ui {

RadioGroup::RadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this)) {
    group_->setExclusive(true);
    grid_->setContentsMargins(6, 2, 6, 2);
    grid_->setVerticalSpacing(0);
    connect(group_, &QButtonGroup::idClicked, this, [this](int id) {
        dispatch(this, [this, id] { setItemIndex(id); });
    });
}

void RadioGroup::setItems(const QStringList& items) {
    items_ = items;
    // An index beyond the new list becomes -1 without OnClick; a smaller one is kept by position,
    // whatever the new caption there.
    if (itemIndex_ >= items_.size()) itemIndex_ = -1;
    rebuild();
}

void RadioGroup::setColumns(int columns) {
    columns_ = columns < 1 ? 1 : columns;
    rebuild();
}

void RadioGroup::rebuild() {
    qDeleteAll(buttons_);
    buttons_.clear();
    const int count = static_cast<int>(items_.size());
    // Rounds up: 5 items in 2 columns give 3 rows, so item 3 lands at row 0, column 1.
    const int rows = (count + columns_ - 1) / columns_;
    for (int i = 0; i < count; ++i) {
        auto* button = new QRadioButton(items_[i], this);
        group_->addButton(button, i);
        // Items fill the first column, then the next, as the designed groups do.
        grid_->addWidget(button, rows ? i % rows : 0, rows ? i / rows : 0);
        buttons_.append(button);
    }
    check(itemIndex_);
}

void RadioGroup::check(int index) {
    if (index >= 0 && index < buttons_.size()) {
        buttons_[index]->setChecked(true);
    } else if (QAbstractButton* checked = group_->checkedButton()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // that one step.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
    }
}

void RadioGroup::setItemIndex(int index) {
    if (index < -1) index = -1;
    // With 3 items, 7 becomes 2; with no items, 0 becomes -1.
    if (index >= items_.size()) index = static_cast<int>(items_.size()) - 1;
    if (index == itemIndex_) {
        check(index);
        return;
    }
    itemIndex_ = index;
    check(index);
    if (index >= 0) OnClick(this);
}

void RadioGroup::initItemIndex(int index) {
    // Out of range means no choice here, not the nearest item as in setItemIndex.
    itemIndex_ = index >= 0 && index < items_.size() ? index : -1;
    check(itemIndex_);
}

QRadioButton* RadioGroup::button(int index) const {
    return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

}  // namespace vorna::ui
