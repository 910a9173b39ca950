#pragma once
// Popup menus whose items mirror tool-bar commands. An item's shortcut works
// while the focus is inside the widget the menu is attached to (the form, or
// a grid); the menu of the innermost widget wins, as the forms expect.
#include "platform/ui/event.h"

#include <QAction>
#include <QMenu>

namespace vorna::ui {

class MenuItem : public QAction {
    Q_OBJECT
public:
    explicit MenuItem(QObject* parent = nullptr);

    Event<QObject*> OnClick;

    // Runs the handler bound now, when the item is enabled; exceptions pass
    // to the caller. Choosing the item or pressing its shortcut comes here
    // through the dispatcher.
    void Click();

    int shortCut() const { return shortCut_; }
    // A shortcut code (see shortcut.h); 0 removes it.
    void setShortCut(int code);

private:
    int shortCut_ = 0;
};

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    MenuItem* addItem(const QString& name, const QString& caption, int shortCut = 0);
    QAction* addSeparatorItem(const QString& name);

    // Attaches the menu to a widget: right click shows it there and its
    // shortcuts work while the focus is in the widget or its children.
    void attachTo(QWidget* widget);

    // The item carrying a shortcut code, or nullptr.
    MenuItem* findShortCut(int code) const;
};

// The menu attached to a widget, or nullptr.
PopupMenu* popupMenuOf(const QWidget* widget);

}  // namespace vorna::ui
