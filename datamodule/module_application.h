#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace vorna::ui {
class Form;
}

namespace vorna::plugin {

// The module's own application object: owns the module's long-lived forms
// (as Qt children) and its hidden window; destroyed at unload with whatever
// it still owns.
class TModuleApplication : public QObject {
public:
    TModuleApplication();
    ~TModuleApplication() override;

    // The hidden window, created on first use.
    QWidget* handle();

    // Takes a top-level form into the application's ownership: a form still
    // alive when the application object goes is released with it (forms
    // cannot be Qt children of a non-widget). Returns the form.
    template <class T>
    T* own(T* form) {
        ownForm(form);
        return form;
    }

    // The forms it owns, in the order they were taken (released ones are null).
    const std::vector<QPointer<vorna::ui::Form>>& forms() const { return forms_; }

private:
    void ownForm(vorna::ui::Form* form);

    QPointer<QWidget> window_;
    std::vector<QPointer<vorna::ui::Form>> forms_;
};

}  // namespace vorna::plugin
