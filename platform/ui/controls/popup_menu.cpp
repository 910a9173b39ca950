#include "platform/ui/controls/popup_menu.h"

#include "platform/ui/dispatch.h"
#include "platform/ui/shortcut.h"

#include <QVariant>
#include <QWidget>

namespace vorna::ui {

namespace {
constexpr const char* kMenuProperty = "vorna_popup_menu";
}

MenuItem::MenuItem(QObject* parent) : QAction(parent) {
    connect(this, &QAction::triggered, this, [this] { dispatch(this, [this] { Click(); }); });
}

void MenuItem::Click() {
    if (isEnabled()) OnClick(this);
}

void MenuItem::setShortCut(int code) {
    shortCut_ = code;
    // Shown in the menu; the key itself is matched by the form (see Form).
    setShortcut(keySequenceOfShortCut(code));
}

PopupMenu::PopupMenu(QWidget* parent) : QMenu(parent) {}

MenuItem* PopupMenu::addItem(const QString& name, const QString& caption, int shortCut) {
    auto* item = new MenuItem(this);
    item->setObjectName(name);
    item->setText(caption);
    item->setShortCut(shortCut);
    addAction(item);
    return item;
}

QAction* PopupMenu::addSeparatorItem(const QString& name) {
    QAction* separator = addSeparator();
    separator->setObjectName(name);
    return separator;
}

void PopupMenu::attachTo(QWidget* widget) {
    // A plain QObject*, a type Qt registers itself. A QVariant of a type
    // instantiated here (a QPointer, say) would register this library's copy
    // of the type in Qt's registry, which outlives the module when the host
    // unloads it. So the property is cleared by hand when the menu goes,
    // unless another menu took the widget since.
    widget->setProperty(kMenuProperty, QVariant::fromValue<QObject*>(this));
    connect(this, &QObject::destroyed, widget, [widget](QObject* menu) {
        if (widget->property(kMenuProperty).value<QObject*>() == menu) widget->setProperty(kMenuProperty, QVariant());
    });
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(widget, &QWidget::customContextMenuRequested, this,
            [this, widget](const QPoint& pos) { popup(widget->mapToGlobal(pos)); });
}

MenuItem* PopupMenu::findShortCut(int code) const {
    if (code == 0) return nullptr;
    for (QAction* action : actions())
        if (auto* item = qobject_cast<MenuItem*>(action); item && item->shortCut() == code) return item;
    return nullptr;
}

PopupMenu* popupMenuOf(const QWidget* widget) {
    const QVariant value = widget->property(kMenuProperty);
    if (!value.isValid()) return nullptr;
    return qobject_cast<PopupMenu*>(value.value<QObject*>());
}

}  // namespace vorna::ui
