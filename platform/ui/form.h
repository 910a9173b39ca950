#pragma once
// The platform form: a top-level window with the events, close protocol,
// modal result and key preview that the form templates build on.
//
// Close protocol (close(), the window's close button, Escape through a menu
// item, setModalResult): OnCloseQuery may refuse; OnClose chooses what
// happens (hide by default, free, minimise, or nothing: the form stays open).
// A modal form ends its modal run with its modal result (Cancel when none
// was set). Key pipeline for a key pressed anywhere in the form: shortcuts of
// the popup menus attached from the focused control up to the form, then,
// with key preview, OnKeyDown and OnKeyPress of the form, then the control.
#include "platform/ui/align_layout.h"
#include "platform/ui/event.h"
#include "platform/ui/modal_result.h"

#include <QChar>
#include <QDialog>
#include <memory>
#include <utility>

namespace vorna::ui {

class PopupMenu;

enum class CloseAction { None, Hide, Free, Minimize };
enum class BorderStyle { Sizeable, Single, Dialog, None };
enum class FormPosition { Designed, ScreenCenter };

enum BorderIcon {
    biSystemMenu = 1,
    biMinimize = 2,
    biMaximize = 4,
};

class Form : public QDialog {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    Event<QObject*> OnCreate;
    Event<QObject*> OnShow;
    Event<QObject*> OnActivate;
    Event<QObject*> OnDeactivate;
    Event<QObject*> OnDestroy;
    Event<QObject*, bool&> OnCloseQuery;
    Event<QObject*, CloseAction&> OnClose;
    // With key preview: the Qt key code (0 swallows the key) and its modifiers.
    Event<QObject*, int&, Qt::KeyboardModifiers> OnKeyDown;
    // With key preview: the character typed (see keyChar); 0 swallows it.
    Event<QObject*, QChar&> OnKeyPress;

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    PopupMenu* popupMenu() const { return popupMenu_; }
    void setPopupMenu(PopupMenu* menu);

    BorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(BorderStyle style);
    int borderIcons() const { return borderIcons_; }
    void setBorderIcons(int icons);
    void setPosition(FormPosition position) { position_ = position; }
    FormPosition position() const { return position_; }
    void setClientSize(int width, int height);

    // The form's own layout; designed children are aligned in it.
    AlignLayout* alignLayout() const { return layout_; }

    // Runs OnCreate once; createForm() calls it after the most derived
    // constructor has bound its handlers (showing does it too, at the latest).
    void runCreate();

    // Shows the form modally through the installed modal runner and returns
    // its modal result.
    int showModal();
    bool inModalRun() const { return inModal_; }
    int modalResult() const { return modalResult_; }
    // A result other than mrNone closes a modal form (if the close protocol
    // lets it); on a modeless form it is only stored.
    void setModalResult(int result);

    // Runs OnDestroy (once) and deletes the form later.
    void release();
    // Runs OnDestroy once; the deleter of createForm() calls it.
    void runDestroy() noexcept;

    // The control that has (or will get when the form is active) the focus.
    QWidget* activeControl() const;
    // nullptr takes the focus away from every control.
    void setActiveControl(QWidget* control);
    // Moves the focus to the next (or previous) control in tab order, as Tab does.
    void selectNext(bool forward = true);

    // QDialog's own endings go through the close protocol too.
    void done(int result) override;
    void accept() override;
    void reject() override;

protected:
    // Texts of the form in the active language; called on every language change.
    virtual void retranslateUi() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool processKey(QWidget* receiver, QKeyEvent& event);
    void applyWindowFlags();

    AlignLayout* layout_;
    PopupMenu* popupMenu_ = nullptr;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    int borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    FormPosition position_ = FormPosition::Designed;
    bool keyPreview_ = false;
    bool created_ = false;
    bool destroyed_ = false;
    bool shownOnce_ = false;
    bool inModal_ = false;
    bool freeAfterModal_ = false;
    bool resending_ = false;
    QEvent* passing_ = nullptr;  // the key the form hands on to its receiver itself
    int modalResult_ = mrNone;
};

// Deletes a form after running its OnDestroy.
struct FormDeleter {
    void operator()(Form* form) const noexcept;
};

template <class T>
using FormPtr = std::unique_ptr<T, FormDeleter>;

// Creates a form and runs its OnCreate, as the platform creates forms.
template <class T, class... Args>
FormPtr<T> createForm(Args&&... args) {
    FormPtr<T> form(new T(std::forward<Args>(args)...));
    form->runCreate();
    return form;
}

}  // namespace vorna::ui
