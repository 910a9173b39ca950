#include "platform/ui/controls/page_control.h"

#include "platform/ui/dispatch.h"

namespace vorna::ui {

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this,
            [this](int) { dispatch(this, [this] { OnChange(this); }); });
}

TabSheet* PageControl::addPage(const QString& name, const QString& caption) {
    auto* sheet = new TabSheet(this);
    sheet->setObjectName(name);
    addTab(sheet, caption);
    return sheet;
}

TabSheet* PageControl::page(int index) const { return qobject_cast<TabSheet*>(widget(index)); }

TabSheet* PageControl::activePage() const { return qobject_cast<TabSheet*>(currentWidget()); }

void PageControl::setActivePage(TabSheet* sheet) { setCurrentWidget(sheet); }

bool PageControl::tabVisible(TabSheet* sheet) const { return isTabVisible(indexOf(sheet)); }

void PageControl::setTabVisible(TabSheet* sheet, bool visible) {
    const int index = indexOf(sheet);
    if (index < 0) return;
    QTabWidget::setTabVisible(index, visible);
    if (!visible && currentIndex() == index) {
        for (int step = 1; step < count(); ++step) {
            const int next = (index + step) % count();
            if (isTabVisible(next)) {
                setCurrentIndex(next);
                break;
            }
        }
    }
}

}  // namespace vorna::ui
