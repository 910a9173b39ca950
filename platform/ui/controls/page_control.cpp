/*
 * Separates the user's page changes from the program's. addPage, setActivePage and setTabVisible
 * hold a ProgramChange while they touch the tabs, and the currentChanged handler dispatches
 * OnChange only when none is held. selectPage and selectNextPage take no guard, so they count as
 * the user's choice, as do the keys that keyPressEvent maps through pageSwitchDirection.
 */
#include "platform/ui/controls/page_control.h"

#include "platform/ui/dispatch.h"

#include <QKeyEvent>

namespace vorna::ui {

namespace {

// Counts instead of setting a flag, so that the end of a nested change does not let OnChange
// through while the outer one is still running. The destructor also restores the count when an
// exception leaves the scope.
struct ProgramChange {
    explicit ProgramChange(int& depth) : depth(depth) { ++depth; }
    ~ProgramChange() { --depth; }
    ProgramChange(const ProgramChange&) = delete;
    ProgramChange& operator=(const ProgramChange&) = delete;
    int& depth;
};

}  // namespace

std::optional<bool> pageSwitchDirection(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier)) return std::nullopt;
    switch (event.key()) {
        // Shift+Tab can arrive as Key_Tab with the Shift modifier or as Key_Backtab; both mean
        // backwards.
        case Qt::Key_Tab: return !(event.modifiers() & Qt::ShiftModifier);
        case Qt::Key_Backtab: return false;
        case Qt::Key_PageDown: return true;
        case Qt::Key_PageUp: return false;
        default: return std::nullopt;
    }
}

PageControl::PageControl(QWidget* parent) : QTabWidget(parent) {
    connect(this, &QTabWidget::currentChanged, this, [this](int) {
        if (programChanging_ == 0) dispatch(this, [this] { OnChange(this); });
    });
}

TabSheet* PageControl::addPage(const QString& name, const QString& caption) {
    auto* sheet = new TabSheet(this);
    sheet->setObjectName(name);
    // Needed because adding the first tab makes it current, which emits currentChanged.
    ProgramChange program(programChanging_);
    addTab(sheet, caption);
    return sheet;
}

TabSheet* PageControl::page(int index) const { return qobject_cast<TabSheet*>(widget(index)); }

TabSheet* PageControl::activePage() const { return qobject_cast<TabSheet*>(currentWidget()); }

void PageControl::setActivePage(TabSheet* sheet) {
    ProgramChange program(programChanging_);
    setCurrentWidget(sheet);
}

void PageControl::selectPage(TabSheet* sheet) {
    const int index = indexOf(sheet);
    // indexOf gives -1 for a sheet that is not in this control, and selectable refuses it.
    if (selectable(index)) setCurrentIndex(index);
}

bool PageControl::selectNextPage(bool forward) {
    const int n = count();
    for (int step = 1; step < n; ++step) {
        // The remainder of a negative number is negative in C++, hence the added n: from page 0 of
        // 4 going back, -1 % 4 is -1, plus 4 is 3, the last page.
        const int next = ((currentIndex() + (forward ? step : -step)) % n + n) % n;
        if (selectable(next)) {
            setCurrentIndex(next);
            return true;
        }
    }
    return false;
}

bool PageControl::tabVisible(TabSheet* sheet) const { return isTabVisible(indexOf(sheet)); }

void PageControl::setTabVisible(TabSheet* sheet, bool visible) {
    const int index = indexOf(sheet);
    if (index < 0) return;
    ProgramChange program(programChanging_);
    QTabWidget::setTabVisible(index, visible);
    // Looks onward from the hidden page, round the end, only if that page is still current. With
    // no other visible page the current index stays.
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

void PageControl::keyPressEvent(QKeyEvent* event) {
    // Qt's own handling skips disabled pages but not hidden ones.
    if (const auto forward = pageSwitchDirection(*event)) {
        selectNextPage(*forward);
        // Accepted even when there was no other page to go to.
        event->accept();
        return;
    }
    QTabWidget::keyPressEvent(event);
}

}  // namespace vorna::ui
