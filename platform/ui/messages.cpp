/*
 * Keeps one replaceable pointer to the message service, falling back to the Qt message boxes while
 * it is null, and supplies the translated dialog captions.
 */
#include "platform/ui/messages.h"

#include "platform/ui/qt_messages.h"

#include <QCoreApplication>

namespace vorna::ui {

namespace {

Messages*& installed() {
    static Messages* service = nullptr;
    return service;
}

}  // namespace

Messages& messages() {
    static QtMessages qtMessages;
    Messages* service = installed();
    return service ? *service : qtMessages;
}

Messages* setMessages(Messages* service) {
    // Handing back the earlier service lets nested guards restore each other in reverse order.
    Messages* previous = installed();
    installed() = service;
    return previous;
}

// Translated on each call, so the caption follows a change of language.
QString errorCaption() { return QCoreApplication::translate("vorna::ui::Messages", "Erro"); }
QString warningCaption() { return QCoreApplication::translate("vorna::ui::Messages", "Advertência"); }
QString informationCaption() {
    return QCoreApplication::translate("vorna::ui::Messages", "Informação");
}
QString confirmationCaption() {
    return QCoreApplication::translate("vorna::ui::Messages", "Confirmação");
}
QString cancelButtonText() { return QCoreApplication::translate("vorna::ui::Messages", "Cancela"); }

}  // namespace vorna::ui
