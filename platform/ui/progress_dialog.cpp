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
    : dialog_(std::make_unique<QProgressDialog>(parent)), text_(text) {
    dialog_->setObjectName(QStringLiteral("ProgressDialog"));
    dialog_->setWindowTitle(title);
    dialog_->setCancelButtonText(tr("Cancela"));
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(kShowAfterMs);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumWidth(320);
    dialog_->setLabelText(this->text());
    // Starts the clock of the half second.
    dialog_->setValue(0);
    clock_.start();
}

ProgressDialog::~ProgressDialog() = default;

bool ProgressDialog::step(int done, int total, int count) {
    done_ = done;
    total_ = total;
    count_ = count;
    // A test cancels here as the user would with the button.
    if (ModalRunner* runner = modalRunner()) runner->progress(*this);
    if (clock_.elapsed() >= nextRefresh_) {
        refresh();
        nextRefresh_ = clock_.elapsed() + kRefreshMs;
    }
    return !dialog_->wasCanceled();
}

void ProgressDialog::refresh() {
    if (dialog_->maximum() != total_) dialog_->setMaximum(total_);
    dialog_->setLabelText(text());
    // Shows the dialog once the work lasts; once shown, a modal progress
    // dialog lets the events through here: it paints and takes the click.
    dialog_->setValue(std::clamp(done_, 0, std::max(total_, 0)));
}

void ProgressDialog::cancel() { dialog_->cancel(); }

bool ProgressDialog::cancelled() const { return dialog_->wasCanceled(); }

QString ProgressDialog::text() const {
    return QString(text_)
        .replace(QLatin1String("%1"), QString::number(count_))
        .replace(QLatin1String("%2"), QString::number(total_));
}

bool ProgressDialog::shown() const { return dialog_->isVisible(); }

}  // namespace vorna::ui
