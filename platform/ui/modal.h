#pragma once
// The one way a form is shown modally. Production runs the dialog's own
// loop; tests install a runner that plays a script with the shown form
// (and sees the steps of the progress dialogs of long work).
namespace vorna::ui {

class Form;
class ProgressDialog;

class ModalRunner {
public:
    virtual ~ModalRunner() = default;
    // Shows the form and returns when it is closed (or hidden).
    virtual void run(Form& form) = 0;
    // Every step of long work shown in a progress dialog passes here; a test
    // cancels the work from it as the user does with the dialog's button.
    virtual void progress(ProgressDialog& /*dialog*/) {}
};

// Installs a runner (not owned; nullptr restores the dialog's own loop);
// returns the previous one.
ModalRunner* setModalRunner(ModalRunner* runner);
ModalRunner* modalRunner();

class ScopedModalRunner {
public:
    explicit ScopedModalRunner(ModalRunner& runner) : previous_(setModalRunner(&runner)) {}
    ~ScopedModalRunner() { setModalRunner(previous_); }
    ScopedModalRunner(const ScopedModalRunner&) = delete;
    ScopedModalRunner& operator=(const ScopedModalRunner&) = delete;

private:
    ModalRunner* previous_;
};

}  // namespace vorna::ui
