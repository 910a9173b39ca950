#pragma once
// Tabbed pages whose tabs can be hidden while the page object stays.
#include "platform/ui/event.h"

#include <QTabWidget>

#include <optional>

namespace vorna::ui {

class TabSheet : public QWidget {
    Q_OBJECT
public:
    explicit TabSheet(QWidget* parent = nullptr) : QWidget(parent) {}
};

class PageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit PageControl(QWidget* parent = nullptr);

    // Runs after the user chose another page (a tab clicked, the tab bar's
    // keys, Ctrl+Tab, a page's mnemonic). A page the program activates, or
    // one that becomes active because the active one was hidden, does not
    // run it: the handler is the user's.
    Event<QObject*> OnChange;

    TabSheet* addPage(const QString& name, const QString& caption);
    TabSheet* page(int index) const;
    int pageCount() const { return count(); }

    TabSheet* activePage() const;
    // The program's choice of page: OnChange does not run.
    void setActivePage(TabSheet* page);
    // The user's choice of page, as a click on its tab: OnChange runs. A
    // hidden or disabled page cannot be chosen.
    void selectPage(TabSheet* page);
    // The next (or previous) visible, enabled page after the active one, round
    // the end, as the user's choice; false when there is no other.
    bool selectNextPage(bool forward);

    bool tabVisible(TabSheet* page) const;
    // A hidden page keeps its controls; its tab disappears. Hiding the active
    // page activates the next visible one.
    void setTabVisible(TabSheet* page, bool visible);

protected:
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDn and Ctrl+PgUp go over the visible pages only.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool selectable(int index) const { return index >= 0 && isTabVisible(index) && isTabEnabled(index); }
    int programChanging_ = 0;
};

// Ctrl+Tab and its siblings as a page control takes them; the key's direction
// (true: forward), or nothing for another key.
std::optional<bool> pageSwitchDirection(const QKeyEvent& event);

}  // namespace vorna::ui
