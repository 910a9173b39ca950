/*
 * Stands in for the user in tests. Every message and question goes through record, which stores it
 * and then runs the callback; a question takes its result from answer only afterwards. A callback
 * can therefore inspect the question and queue the answer to it while it is being asked.
 */
#include "platform/ui/testing/scripted_messages.h"

namespace vorna::ui {

void ScriptedMessages::record(MessageKind kind, const QString& text, const QString& caption,
                              MessageIcon icon) {
    entries_.append({kind, text, caption, icon});
    if (onMessage_) onMessage_(entries_.back());
}

// A queued answer is returned as it is, without a check that the question offers that button. With
// an empty queue the fallback is returned and counted, so a test can detect a question it did not
// expect.
ModalResult ScriptedMessages::answer(ModalResult fallback) {
    if (answers_.empty()) {
        ++unanswered_;
        return fallback;
    }
    const ModalResult next = answers_.front();
    answers_.pop_front();
    return next;
}

void ScriptedMessages::error(const QString& text) {
    record(MessageKind::Error, text, errorCaption(), MessageIcon::Error);
}

void ScriptedMessages::warning(const QString& text) {
    record(MessageKind::Warning, text, warningCaption(), MessageIcon::Warning);
}

void ScriptedMessages::warningBox(const QString& text) {
    record(MessageKind::WarningBox, text, QString::fromUtf8(kWarningBoxCaption), MessageIcon::Warning);
}

void ScriptedMessages::information(const QString& text) {
    record(MessageKind::Information, text, informationCaption(), MessageIcon::Information);
}

ModalResult ScriptedMessages::askYesNo(const QString& text, const QString& caption, MessageIcon icon) {
    record(MessageKind::YesNo, text, caption.isEmpty() ? confirmationCaption() : caption, icon);
    return answer(mrNo);
}

ModalResult ScriptedMessages::askYesNoCancel(const QString& text, const QString& caption,
                                             MessageIcon icon) {
    record(MessageKind::YesNoCancel, text, caption.isEmpty() ? confirmationCaption() : caption, icon);
    return answer(mrCancel);
}

QStringList ScriptedMessages::texts() const {
    QStringList out;
    for (const Entry& entry : entries_) out.append(entry.text);
    return out;
}

int ScriptedMessages::count(MessageKind kind) const {
    int n = 0;
    for (const Entry& entry : entries_) n += entry.kind == kind ? 1 : 0;
    return n;
}

// Drops unused answers too, so they cannot reach a later question; the callback stays installed.
void ScriptedMessages::clear() {
    entries_.clear();
    answers_.clear();
    beeps_ = 0;
    unanswered_ = 0;
}

}  // namespace vorna::ui
