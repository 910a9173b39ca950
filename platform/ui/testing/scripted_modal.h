#pragma once
// A modal runner for tests: each form shown modally is shown (not blocking),
// made active, and handed to the next queued script, which reads and sets its
// controls, clicks its buttons and closes it. A form the script leaves open
// is hidden with the result it has (mrNone unless set) and recorded.
#include "platform/ui/modal.h"

#include <QStringList>
#include <QWidget>
#include <deque>
#include <functional>

namespace vorna::ui {

class ScriptedModal final : public ModalRunner {
public:
    using Script = std::function<void(Form& form)>;

    // Scripts run in the order the forms are shown (a form shown by a script
    // takes the next one).
    void queue(Script script) { scripts_.push_back(std::move(script)); }

    // Shows the form and plays the next script. Without a script it throws
    // std::logic_error naming the form.
    void run(Form& form) override;

    // Runs with every step of a progress dialog (none: the work goes on).
    using ProgressScript = std::function<void(ProgressDialog& dialog)>;
    void onProgress(ProgressScript script) { progress_ = std::move(script); }
    void progress(ProgressDialog& dialog) override {
        if (progress_) progress_(dialog);
    }

    // Object names of the forms shown, in order.
    const QStringList& shown() const { return shown_; }
    // Forms that a script left open.
    const QStringList& leftOpen() const { return leftOpen_; }
    int pending() const { return static_cast<int>(scripts_.size()); }

private:
    std::deque<Script> scripts_;
    QStringList shown_;
    QStringList leftOpen_;
    ProgressScript progress_;
};

// Shows a form and waits (briefly) until it is the active window, so that
// its shortcuts and focus behave as for the user.
void showActive(QWidget& window);

}  // namespace vorna::ui
