/*
 * Plays queued test scripts against modal forms: run shows the form, waits for activation through
 * showActive, calls the script and tidies up.
 */
#include "platform/ui/testing/scripted_modal.h"

#include "platform/ui/form.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPointer>
#include <stdexcept>

namespace vorna::ui {

void showActive(QWidget& window) {
    window.show();
    window.activateWindow();
    // Waits at most two seconds; on expiry it returns without an error, the window perhaps still
    // inactive.
    QDeadlineTimer deadline(2000);
    while (!window.isActiveWindow() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QCoreApplication::processEvents();
}

void ScriptedModal::run(Form& form) {
    const QString name = form.objectName();
    if (scripts_.empty())
        throw std::logic_error("no script for the modal form " + name.toStdString());
    // Taken off the queue before it runs, so a form shown by the script gets the next one.
    Script script = std::move(scripts_.front());
    scripts_.pop_front();
    shown_.append(name);

    QPointer<Form> guard(&form);
    // Cleans up even when the script throws; the guard is null if the script destroyed the form.
    struct Hide {
        QPointer<Form>& form;
        QStringList& leftOpen;
        QString name;
        ~Hide() {
            if (!form) return;
            if (form->isVisible()) {
                leftOpen.append(name);
                form->hide();
            }
            form->setWindowModality(Qt::NonModal);
        }
    } hide{guard, leftOpen_, name};

    form.setWindowModality(Qt::ApplicationModal);
    showActive(form);
    script(form);
}

}  // namespace vorna::ui
