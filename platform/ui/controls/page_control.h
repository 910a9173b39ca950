#pragma once
// Tabbed pages whose tabs can be hidden while the page object stays.
#include "platform/ui/event.h"

#include <QTabWidget>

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

    // Runs after the user or the program changed the active page.
    Event<QObject*> OnChange;

    TabSheet* addPage(const QString& name, const QString& caption);
    TabSheet* page(int index) const;
    int pageCount() const { return count(); }

    TabSheet* activePage() const;
    void setActivePage(TabSheet* page);

    bool tabVisible(TabSheet* page) const;
    // A hidden page keeps its controls; its tab disappears. Hiding the active
    // page activates the next visible one.
    void setTabVisible(TabSheet* page, bool visible);
};

}  // namespace vorna::ui
