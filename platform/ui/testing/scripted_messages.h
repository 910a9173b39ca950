#pragma once
// A messages service for tests: records every message, question and beep,
// and answers questions from a queue.
#include "platform/ui/messages.h"

#include <QList>
#include <QString>
#include <deque>
#include <functional>

namespace vorna::ui {

class ScriptedMessages final : public Messages {
public:
    struct Entry {
        MessageKind kind;
        QString text;
        QString caption;
        MessageIcon icon;
    };

    void error(const QString& text) override;
    void warning(const QString& text) override;
    void warningBox(const QString& text) override;
    void information(const QString& text) override;
    ModalResult askYesNo(const QString& text, const QString& caption = {},
                         MessageIcon icon = MessageIcon::Question) override;
    ModalResult askYesNoCancel(const QString& text, const QString& caption = {},
                               MessageIcon icon = MessageIcon::Question) override;
    void beep() override { ++beeps_; }

    // Answers for the next questions, in order. A question without a queued
    // answer gets No (Cancel for the three-button one) and counts as unanswered.
    void queueAnswer(ModalResult answer) { answers_.push_back(answer); }
    // Runs with every message as it is shown (while the caller waits for it).
    void onMessage(std::function<void(const Entry&)> fn) { onMessage_ = std::move(fn); }

    const QList<Entry>& entries() const { return entries_; }
    QStringList texts() const;
    int count(MessageKind kind) const;
    int beeps() const { return beeps_; }
    int unanswered() const { return unanswered_; }
    int pendingAnswers() const { return static_cast<int>(answers_.size()); }
    void clear();

private:
    void record(MessageKind kind, const QString& text, const QString& caption, MessageIcon icon);
    ModalResult answer(ModalResult fallback);

    QList<Entry> entries_;
    std::deque<ModalResult> answers_;
    std::function<void(const Entry&)> onMessage_;
    int beeps_ = 0;
    int unanswered_ = 0;
};

}  // namespace vorna::ui
