#pragma once
// A captioned group of radio buttons in columns, one of which is chosen.
#include "platform/ui/event.h"

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace vorna::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget* parent = nullptr);

    // Runs when the chosen item changes, by the user or by setItemIndex.
    Event<QObject*> OnClick;

    void setItems(const QStringList& items);
    QStringList items() const { return items_; }
    void setColumns(int columns);
    int columns() const { return columns_; }

    int itemIndex() const { return itemIndex_; }
    // -1 chooses none. A change runs OnClick (exceptions pass to the caller).
    void setItemIndex(int index);
    // Sets the initial choice without running OnClick, as a designed form does.
    void initItemIndex(int index);

    QRadioButton* button(int index) const;

private:
    void rebuild();
    void check(int index);

    QStringList items_;
    int columns_ = 1;
    int itemIndex_ = -1;
    QButtonGroup* group_;
    QGridLayout* grid_;
    QList<QRadioButton*> buttons_;
};

}  // namespace vorna::ui
