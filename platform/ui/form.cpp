#include "platform/ui/form.h"

#include "platform/ui/controls/page_control.h"
#include "platform/ui/controls/popup_menu.h"
#include "platform/ui/data/db_controls.h"
#include "platform/ui/data/db_grid.h"
#include "platform/ui/dispatch.h"
#include "platform/ui/file_browsing.h"
#include "platform/ui/modal.h"
#include "platform/ui/shortcut.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

namespace vorna::ui {

Form::Form(QWidget* parent) : QDialog(parent), layout_(new AlignLayout(this)) {
    applyWindowFlags();
    // Keys are seen before the focused control (menu shortcuts, key preview).
    qApp->installEventFilter(this);
    keepFileViewsFromReadingFiles();
}

Form::~Form() {
    if (QCoreApplication::instance()) qApp->removeEventFilter(this);
}

void Form::setPopupMenu(PopupMenu* menu) {
    popupMenu_ = menu;
    if (menu) menu->attachTo(this);
}

void Form::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    if (style == BorderStyle::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else if (shownOnce_) {
        setFixedSize(size());
    }
    applyWindowFlags();
}

void Form::setBorderIcons(int icons) {
    borderIcons_ = icons;
    applyWindowFlags();
}

void Form::setClientSize(int width, int height) {
    if (borderStyle_ == BorderStyle::Sizeable) {
        resize(width, height);
    } else {
        setFixedSize(width, height);
    }
}

void Form::applyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint;
    if (borderStyle_ == BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (borderIcons_ & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_ & biMinimize) flags |= Qt::WindowMinimizeButtonHint;
        if ((borderIcons_ & biMaximize) && borderStyle_ == BorderStyle::Sizeable)
            flags |= Qt::WindowMaximizeButtonHint;
    }
    if (flags == windowFlags()) return;
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible) show();
}

void Form::runCreate() {
    if (created_) return;
    created_ = true;
    OnCreate(this);
}

void Form::runDestroy() noexcept {
    if (destroyed_) return;
    destroyed_ = true;
    dispatch(this, [this] { OnDestroy(this); });
}

void Form::release() {
    runDestroy();
    deleteLater();
}

int Form::showModal() {
    runCreate();
    modalResult_ = mrNone;
    freeAfterModal_ = false;
    inModal_ = true;
    QPointer<Form> self(this);
    struct EndRun {
        QPointer<Form>& form;
        ~EndRun() {
            if (form) form->inModal_ = false;
        }
    } endRun{self};
    if (ModalRunner* runner = modalRunner()) {
        runner->run(*this);
    } else {
        exec();
    }
    if (!self) return mrCancel;
    const int result = modalResult_;
    inModal_ = false;
    if (freeAfterModal_) release();
    return result;
}

void Form::setModalResult(int result) {
    modalResult_ = result;
    if (inModal_ && result != mrNone && isVisible()) close();
}

void Form::done(int result) {
    if (inModal_) {
        setModalResult(result == QDialog::Rejected ? mrCancel : result);
    } else {
        close();
    }
}

void Form::accept() { done(mrOk); }

void Form::reject() { done(QDialog::Rejected); }

QWidget* Form::activeControl() const { return focusWidget(); }

void Form::setActiveControl(QWidget* control) {
    if (control) {
        control->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* focused = focusWidget()) {
        focused->clearFocus();
    }
}

void Form::selectNext(bool forward) { focusNextPrevChild(forward); }

bool Form::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    switch (event->type()) {
        case QEvent::WindowActivate: dispatch(this, [this] { OnActivate(this); }); break;
        case QEvent::WindowDeactivate: dispatch(this, [this] { OnDeactivate(this); }); break;
        default: break;
    }
    return handled;
}

void Form::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    dispatch(this, [this] { runCreate(); });
    if (!shownOnce_) {
        shownOnce_ = true;
        if (position_ == FormPosition::ScreenCenter) {
            QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
            if (where) move(where->availableGeometry().center() - rect().center());
        }
        if (borderStyle_ != BorderStyle::Sizeable) setFixedSize(size());
    }
    dispatch(this, [this] { OnShow(this); });
}

void Form::closeEvent(QCloseEvent* event) {
    bool canClose = true;
    CloseAction action = CloseAction::Hide;
    const bool ran = dispatch(this, [&] {
        OnCloseQuery(this, canClose);
        if (canClose) OnClose(this, action);
    });
    if (!ran || !canClose || action == CloseAction::None) {
        event->ignore();
        if (inModal_) modalResult_ = mrNone;
        return;
    }
    if (inModal_) {
        if (modalResult_ == mrNone) modalResult_ = mrCancel;
        freeAfterModal_ = action == CloseAction::Free;
        setResult(modalResult_);
        event->accept();  // hiding ends the modal run
        return;
    }
    switch (action) {
        case CloseAction::Minimize:
            event->ignore();
            showMinimized();
            break;
        case CloseAction::Free:
            event->accept();
            release();
            break;
        default: event->accept(); break;
    }
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Not QDialog's: Escape and Enter mean only what the form binds to them.
    QWidget::keyPressEvent(event);
}

void Form::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) dispatch(this, [this] { retranslateUi(); });
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || resending_ || event == passing_ || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != this) return false;
    // Only the first delivery, to the focused control (or to the form when no
    // control has the focus); what Qt passes on to the parents was seen here.
    QWidget* focused = focusWidget();
    if (widget != (focused ? focused : this)) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    QPointer<QWidget> receiver(widget);
    bool consumed = true;
    dispatch(this, [&] { consumed = processKey(widget, *key); });
    if (consumed || focusWidget() == focused) return consumed;
    if (!receiver) {
        event->accept();
        return true;
    }
    // The form's handling moved the focus (Enter closed a cell editor and gave
    // the focus back to its grid): the key goes on to its receiver here, so
    // that Qt passing it on to the parents cannot deliver it to the newly
    // focused control as a key of its own, handled a second time.
    QEvent* outer = passing_;
    passing_ = event;
    QCoreApplication::sendEvent(widget, event);
    passing_ = outer;
    event->accept();
    return true;
}

namespace {

// The key goes to a grid's open cell editor: Escape there cancels the cell's
// edit and must not reach the form's Escape (which closes it).
bool cancelsCellEdit(QWidget* receiver, const QKeyEvent& event) {
    if (event.key() != Qt::Key_Escape) return false;
    for (QWidget* w = receiver ? receiver->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* grid = qobject_cast<DBGrid*>(w)) return grid->editing();
    return false;
}

}  // namespace

bool Form::processKey(QWidget* receiver, QKeyEvent& event) {
    if (cancelsCellEdit(receiver, event)) return false;
    // Escape in an edit holding a text its field refused takes the field's
    // value back, instead of closing a form the refusal would hold open.
    if (auto* edit = qobject_cast<DBEdit*>(receiver);
        edit && event.key() == Qt::Key_Escape && event.modifiers() == Qt::NoModifier && edit->textRefused()) {
        edit->revertText();
        return true;
    }
    if (const auto forward = pageSwitchDirection(event)) {
        // Inside pages, the innermost page control takes the key as it goes
        // up; from any other control (a header's edit), the form's pages.
        for (QWidget* w = receiver; w && w != this; w = w->parentWidget())
            if (qobject_cast<PageControl*>(w)) return false;
        for (PageControl* pages : findChildren<PageControl*>()) {
            bool outermost = pages->window() == this;
            for (QWidget* w = pages->parentWidget(); outermost && w && w != this; w = w->parentWidget())
                outermost = !qobject_cast<PageControl*>(w);
            if (!outermost) continue;
            pages->selectNextPage(*forward);
            return true;
        }
    }
    if (const int code = shortCutOfKeyEvent(event)) {
        for (QWidget* w = receiver; w; w = w->parentWidget()) {
            if (PopupMenu* menu = popupMenuOf(w)) {
                if (MenuItem* item = menu->findShortCut(code)) {
                    item->Click();  // a disabled item swallows its key too
                    return true;
                }
            }
            if (w == this) break;
        }
    }
    if (!keyPreview_) return false;
    int key = event.key();
    OnKeyDown(this, key, event.modifiers());
    if (key == 0) return true;
    const auto typed = keyChar(event);
    if (!typed) return false;
    QChar c = *typed;
    OnKeyPress(this, c);
    if (c.isNull()) return true;
    if (c != *typed) {
        // The handler changed the character: the control gets the new one.
        QKeyEvent changed(QEvent::KeyPress, event.key(), event.modifiers() & ~Qt::ControlModifier,
                          QString(c), event.isAutoRepeat(), event.count());
        resending_ = true;
        QCoreApplication::sendEvent(receiver, &changed);
        resending_ = false;
        return true;
    }
    return false;
}

void FormDeleter::operator()(Form* form) const noexcept {
    if (!form) return;
    form->runDestroy();
    delete form;
}

}  // namespace vorna::ui
