#pragma once
// The one service through which every message and question reaches the user.
// Production shows Qt message boxes; tests install a scripted service.
#include "platform/ui/modal_result.h"

#include <QString>

namespace vorna::ui {

enum class MessageKind {
    Error,        // the platform's message dialog, error type, one OK
    Warning,      // the same, warning type
    WarningBox,   // the system message box ".:: Advertência ::.", warning icon, OK
    Information,  // information dialog, OK
    YesNo,        // question with Yes and No
    YesNoCancel,  // question with Yes, No and Cancel
};

enum class MessageIcon { None, Information, Warning, Error, Question };

// Caption of the warning box; the system's own text, never translated.
inline constexpr const char* kWarningBoxCaption = ".:: Advertência ::.";

class Messages {
public:
    virtual ~Messages() = default;

    virtual void error(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void warningBox(const QString& text) = 0;
    virtual void information(const QString& text) = 0;

    // An empty caption means the dialog's own ("Confirmação"). Answers are
    // mrYes, mrNo and, for the three-button question, mrCancel.
    virtual ModalResult askYesNo(const QString& text, const QString& caption = {},
                                 MessageIcon icon = MessageIcon::Question) = 0;
    virtual ModalResult askYesNoCancel(const QString& text, const QString& caption = {},
                                       MessageIcon icon = MessageIcon::Question) = 0;

    // The system's default message beep.
    virtual void beep() = 0;
};

// The service in use: the one installed, else the Qt message boxes.
Messages& messages();

// Installs a service (not owned; nullptr restores the Qt one); returns the previous.
Messages* setMessages(Messages* service);

// Installs a service for the lifetime of the guard.
class ScopedMessages {
public:
    explicit ScopedMessages(Messages& service) : previous_(setMessages(&service)) {}
    ~ScopedMessages() { setMessages(previous_); }
    ScopedMessages(const ScopedMessages&) = delete;
    ScopedMessages& operator=(const ScopedMessages&) = delete;

private:
    Messages* previous_;
};

// The translated default captions of the dialogs.
QString errorCaption();        // "Erro"
QString warningCaption();      // "Advertência"
QString informationCaption();  // "Informação"
QString confirmationCaption(); // "Confirmação"
// The question boxes' Cancel button: "Cancela", the templates' own word
// (Qt's Portuguese says "Cancelar").
QString cancelButtonText();

}  // namespace vorna::ui
