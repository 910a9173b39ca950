#include "platform/ui/progress_dialog.h"

#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include <algorithm>

namespace vorna::ui {

namespace {

// Often enough for the bar to move and the cancel button to answer.
constexpr qint64 kRefreshMs = 50;

QString tr(const char* text) { return QCoreApplication::translate("vorna::ui::ProgressDialog", text); }

}  // namespace

ProgressDialog::ProgressDialog(QWidget* parent, const QString& title, const QString& text)
    : parent_(parent), title_(title), text_(text) {
    clock_.start();
}

ProgressDialog::~ProgressDialog() = default;

bool ProgressDialog::step(int done, int total, int count) {
    done_ = done;
    total_ = total;
    count_ = count;
    // A test cancels here as the user would with the button.
    if (ModalRunner* runner = modalRunner()) runner->progress(*this);
    if (cancelled_) return false;
    // The clock is read about once a millisecond, whether a step takes a
    // microsecond (a CSV row) or many (a PDF page).
    if (++unchecked_ < stride_) return true;
    unchecked_ = 0;
    const qint64 now = clock_.elapsed();
    if (now - lastCheck_ < 1 && stride_ < 1024) {
        stride_ *= 2;
    } else if (now - lastCheck_ > 4 && stride_ > 1) {
        stride_ /= 2;
    }
    lastCheck_ = now;
    if (now >= nextRefresh_) {
        refresh();
        nextRefresh_ = clock_.elapsed() + kRefreshMs;
    }
    return !cancelled();
}

void ProgressDialog::refresh() {
    // Short work never makes the dialog: no window flashes, nothing to pay.
    if (!dialog_) {
        if (clock_.elapsed() < kShowAfterMs) return;
        dialog_ = std::make_unique<QProgressDialog>(parent_);
        dialog_->setObjectName(QStringLiteral("ProgressDialog"));
        dialog_->setWindowTitle(title_);
        dialog_->setCancelButtonText(tr("Cancela"));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        dialog_->setAutoReset(false);
        dialog_->setAutoClose(false);
        dialog_->setMinimumWidth(320);
    }
    if (dialog_->maximum() != total_) dialog_->setMaximum(std::max(total_, 0));
    dialog_->setLabelText(text());
    dialog_->setValue(std::clamp(done_, 0, std::max(total_, 0)));
    if (!dialog_->isVisible()) dialog_->show();
    // Lets the dialog paint and take the cancel click.
    QCoreApplication::processEvents();
}

void ProgressDialog::cancel() {
    cancelled_ = true;
    if (dialog_) dialog_->cancel();
}

bool ProgressDialog::cancelled() const { return cancelled_ || (dialog_ && dialog_->wasCanceled()); }

QString ProgressDialog::text() const {
    return QString(text_)
        .replace(QLatin1String("%1"), QString::number(count_))
        .replace(QLatin1String("%2"), QString::number(total_));
}

bool ProgressDialog::shown() const { return dialog_ && dialog_->isVisible(); }

}  // namespace vorna::ui
