/*
 * Declares the messages service that asks the user through blocking Qt boxes; the questions return
 * the chosen button as a ModalResult.
 */
#pragma once
#include "platform/ui/messages.h"

namespace vorna::ui {

// The production service: Qt message boxes over the active window.
class QtMessages final : public Messages {
public:
    void error(const QString& text) override;
    void warning(const QString& text) override;
    void warningBox(const QString& text) override;
    void information(const QString& text) override;
    // An empty caption is replaced by the confirmation caption, here and in askYesNoCancel.
    ModalResult askYesNo(const QString& text, const QString& caption = {},
                         MessageIcon icon = MessageIcon::Question) override;
    ModalResult askYesNoCancel(const QString& text, const QString& caption = {},
                               MessageIcon icon = MessageIcon::Question) override;
    void beep() override;
};

}  // namespace vorna::ui
